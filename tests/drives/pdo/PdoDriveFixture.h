#pragma once
// A VexaNB (or VexaN) drive on a simulated drive at a firmware version, with the parts of
// its EtherCAT objects folder at hand and every communication warning kept.

#include "comm/VexaNBComm.h"
#include "comm/VexaNComm.h"
#include "drives/models/VexaNBDevice.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNBStorage.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNStorage.h"
#include "drives/pdo/TzDictionaryPage.h"
#include "drives/pdo/TzPdoFolder.h"
#include "drives/pdo/TzPdoMapping.h"
#include "drives/pdo/TzPdoTestPanel.h"
#include "framework/model/TzCommWarning.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/support/TempDir.h"

#include <stdexcept>

#include <string>
#include <vector>

namespace tztest {

using VexaNBOnLineDrive = NetworkOnLine<VexaNBDrive, VexaNBStorage, VexaNBDevice>;
using VexaNOnLineDrive = NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice>;

inline TzPdoFolder& FolderOf(VexaNetworkDrive& drive)
{
    return *dynamic_cast<TzPdoFolder*>(drive.GetPage(VexaNetworkDrive::Page::EcatObjects));
}

// The communication warnings sent while the object lives.
struct WarningLog {
    std::vector<std::string> texts;
    WarningLog()
    {
        TzCommWarning::SetSink([this](const std::string& text) { texts.push_back(text); });
    }
    ~WarningLog() { TzCommWarning::SetSink({}); }
};

// "&00000000" `count` times: the empty entries that complete a map text.
inline std::string EmptyEntries(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "&00000000";
    return text;
}

// The commands of the frames received that start with `head`.
inline std::vector<std::string> Sent(const SimDriveLink& link, const std::string& head)
{
    std::vector<std::string> sent;
    for (const std::string& command : link.Commands())
        if (command.rfind(head, 0) == 0)
            sent.push_back(command);
    return sent;
}

// An off-line database behind a device.
struct DeviceOffLineFile {
    TempDir dir;
    DBStorage db{(dir.Path() / "work").string()};
    VexaNBDevice device;
    DeviceOffLineFile()
    {
        db.OpenDB();
        device.SetStorage(&db);
        device.SetOffLine(true);
    }
    std::vector<std::int32_t> Links(TzObject& parent)
    {
        std::vector<std::int32_t> links;
        db.GetChildren(parent.GetClass(), parent.GetInstance(), links);
        return links;
    }
    // Links a new stored object of `foreignClass` to the parent before its own links; the
    // parent's own links, in their order.
    std::vector<std::int32_t> LinkForeignFirst(TzObject& parent, int foreignClass)
    {
        const std::vector<std::int32_t> own = Links(parent);
        for (std::int32_t link : own)
            db.RemoveChild(parent.GetClass(), parent.GetInstance(), link);
        int instance = 0;
        int object = 0;
        db.Create(foreignClass, instance);
        if (!db.FindInstance(foreignClass, instance, object))
            throw std::runtime_error("the foreign object is not stored");
        db.AddChild(parent.GetClass(), parent.GetInstance(), object);
        for (std::int32_t link : own)
            db.AddChild(parent.GetClass(), parent.GetInstance(), link);
        return own;
    }
};

// The options the user can choose (the marker of a value without option is none).
inline std::vector<std::string> OptionChoices(TzIndexSelection& editor)
{
    std::vector<std::string> texts = editor.GetOptions()->GetStrings();
    std::erase(texts, TzOptions::kInvalidText);
    return texts;
}

// The attribute of a dictionary page's row of that index text ("1018:01").
inline TzAttribute& EntryOf(const TzDictionaryPage& page, const std::string& index)
{
    for (int row = 0; row < page.GetEntryCount(); ++row)
        if (page.GetEntryIndex(row) == index && page.GetEntryAttribute(row))
            return *page.GetEntryAttribute(row);
    throw std::out_of_range(index);
}

} // namespace tztest
