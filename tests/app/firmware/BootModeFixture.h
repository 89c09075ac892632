#pragma once
// A boot-mode pair of a family as the upgrade dialog gets it, over a recording storage:
// every exchange is logged in order ("SET702", "EFU", "ETC14", raw blocks as hex text),
// chosen exchanges are refused with a TzError code, the fixed waits are recorded instead
// of waited, every message box is recorded and answered from a list.

#include "drives/models/TzBootDrive.h"
#include "drives/models/TzBrokenNodeMgr.h"
#include "framework/model/TzError.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/MessagePump.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/RecordingStorage.h"

#include <QTreeWidgetItem>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tztest {

class RefusingStorage : public RecordingStorage {
public:
    // The exchange (command and data as logged) raises TzError with the code.
    std::map<std::string, int> refusals;

    bool Transact(std::string command, std::string data, std::string& reply, int kind, int timeout,
                  int retries) override
    {
        const auto refused = refusals.find(command + data);
        if (refused != refusals.end()) {
            log.push_back(command + data);
            throw TzError(refused->second, "refused");
        }
        return RecordingStorage::Transact(command, data, reply, kind, timeout, retries);
    }
};

// Records the fixed waits of the downloads for the life of the object.
class RecordedWaits {
public:
    RecordedWaits()
    {
        m_previous = boot_mode::SetWait([this](int ms) { waits.push_back(ms); });
    }
    ~RecordedWaits() { boot_mode::SetWait(m_previous); }
    std::vector<int> waits;

private:
    std::function<void(int)> m_previous;
};

// Decides engineering mode for the life of the object.
class EngineeringMode {
public:
    explicit EngineeringMode(bool on) { boot_mode::SetEngineeringMode(on ? 1 : 0); }
    ~EngineeringMode() { boot_mode::SetEngineeringMode(-1); }
};

// Runs a function at every pump of the download (the Cancel click of a user).
class PumpHook {
public:
    explicit PumpHook(std::function<void()> onPump)
    {
        m_previous = platform::SetMessagePump(std::move(onPump));
    }
    ~PumpHook() { platform::SetMessagePump(m_previous); }

private:
    std::function<void()> m_previous;
};

struct BootPair {
    BootPair() { storage.replies["SET702"] = "310"; }

    template <class Drive, class Node>
    void Make()
    {
        drive = std::make_unique<Drive>();
        drive->Init();
        drive->DoSetDevice(&device);
        item = new QTreeWidgetItem(&tree, {QStringLiteral("Boot")});
        node = std::make_unique<Node>(drive.get(), item, &tree);
        node->SetupNode();
    }
    ~BootPair()
    {
        node.reset();
        drive.reset();
    }

    // The log of exchanges with the raw blocks shortened to their size: "raw 128".
    std::vector<std::string> Sent()
    {
        std::vector<std::string> sent;
        for (const std::string& entry : storage.TakeLog()) {
            const bool hex = entry.size() >= 2 && entry.find_first_not_of("0123456789ABCDEF") == std::string::npos;
            sent.push_back(hex ? "raw " + std::to_string(entry.size() / 2) : entry);
        }
        return sent;
    }

    MessageRecorder boxes;
    RecordedWaits waits;
    RefusingStorage storage;
    TestDevice device{&storage, false};
    TzWorkspaceView tree;
    QTreeWidgetItem* item = nullptr;
    std::unique_ptr<TzBootDrive> drive;
    std::unique_ptr<TzBrokenNodeMgr> node;
};

// An image: the tag, zeros up to `size` bytes, bytes 252-255 set to `mark` when it fits.
inline std::string Image(const std::string& tag, std::size_t size, const std::string& mark = std::string(4, '\0'))
{
    std::string image = tag;
    image.resize(size, '\x11');
    if (size >= 256)
        image.replace(252, 4, mark);
    return image.substr(0, size);
}

} // namespace tztest
