// The readers of nested structures, fed with inputs that a small grammar builds from the
// fuzzer's bytes, so that depths and counts far beyond what a byte-level mutation reaches
// in a short run are tried: a ".uxf" body into an off-line workspace, a ".qps" script
// through the converter, and a ".tdb" tree of stored links attached from its root.
//
// The first byte chooses the reader; then every step is two bytes, the first the kind of
// the step, the second its count (deep steps multiply it by 100). Whatever the input, each
// reader ends with a result or its own refusal, and the process runs on.

#include "app/programs/TzJxConverter.h"
#include "framework/model/TzError.h"
#include "framework/model/TzExchangeFile.h"
#include "tests/fuzz/FuzzWorkspace.h"
#include "tests/support/MessageRecorder.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The fuzzer's bytes as steps of the grammar; zeros after their end.
class Steps {
public:
    Steps(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_at < m_size; }
    std::uint8_t Next() { return m_at < m_size ? m_data[m_at++] : 0; }
    // A count of a step: 1 to 256, or with `deep` 100 to 25,600.
    std::size_t Count(bool deep) { return (std::size_t(Next()) + 1) * (deep ? 100 : 1); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// No input grows past this many bytes of text (a few MB), whatever its counts.
constexpr std::size_t kMaxText = 4u << 20;

std::string ExchangeFile(Steps& steps)
{
    static const char* kClasses[] = {"-181", "-100", "-55", "x"};
    std::string text = "ExportFileVersion:1.2\nBeginObject:-181\nBeginAttributes:\nEndAttributes:\nBeginChildren:\n";
    std::size_t depth = 0;
    while (steps.More() && text.size() < kMaxText) {
        const std::uint8_t kind = steps.Next() % 8;
        const std::size_t count = steps.Count(kind == 1);
        for (std::size_t i = 0; i < count && text.size() < kMaxText; ++i) {
            switch (kind) {
            case 0:
            case 1:  // one child inside the last, or many
                text += std::string("BeginChild:") + kClasses[count % 4] +
                        "\nBeginAttributes:\nEndAttributes:\nBeginChildren:\n";
                ++depth;
                break;
            case 2:  // the end of a child
                if (depth > 0) {
                    text += "EndChildren:\nEndChild:\n";
                    --depth;
                }
                break;
            case 3:  // a child with values
                text += "BeginChild:-100\nBeginAttributes:\n10:" + std::to_string(count) + "\n13:text\n-1:x\n"
                        "30:3/4\nEndAttributes:\nBeginChildren:\nEndChildren:\nEndChild:\n";
                break;
            case 4:  // a line out of place
                text += (count % 2) ? "EndAttributes:\n" : "BeginChild:\n";
                break;
            case 5:  // a long line
                text += std::string(count * 100, 'v') + "\n";
                break;
            case 6:  // the end of the file before its children end
                text += "EndObject:\n";
                break;
            default:  // a child whose class the factory does not know, read and discarded
                text += "BeginChild:-55\nBeginAttributes:\n1:2\nEndAttributes:\nBeginChildren:\nBeginChild:-181\n"
                        "BeginAttributes:\nEndAttributes:\nBeginChildren:\nEndChildren:\nEndChild:\nEndChildren:\n"
                        "EndChild:\n";
                break;
            }
        }
    }
    for (; depth > 0; --depth)
        text += "EndChildren:\nEndChild:\n";
    return text + "EndChildren:\nEndObject:\n";
}

std::string Script(Steps& steps)
{
    static const char* kOpen[] = {"IF I1 ON\n{\n", "WHILE V1 > 0\n{\n", "DO\n{\n", "LOOP 3\n", "IF V2 = 1\n"};
    static const char* kClose[] = {"}\n", "}\n", "}\nWHILE V1 > 2\n", "REPEAT\n", ""};
    std::string text = "PGMTYPE MAINPGM\n";
    std::vector<int> open;
    while (steps.More() && text.size() < kMaxText) {
        const std::uint8_t kind = steps.Next() % 6;
        const std::size_t count = steps.Count(kind == 1);
        for (std::size_t i = 0; i < count && text.size() < kMaxText; ++i) {
            switch (kind) {
            case 0:
            case 1: {
                const int block = static_cast<int>((count + i) % 5);
                text += kOpen[block];
                open.push_back(block);
                break;
            }
            case 2:
                if (!open.empty()) {
                    text += kClose[open.back()];
                    open.pop_back();
                }
                break;
            case 3:
                text += "V1 = V1 + " + std::to_string(count) + "\n";
                break;
            case 4:
                text += "ASSIGN A" + std::to_string(count % 8) + " A" + std::to_string((count + 1) % 8) + "\n";
                break;
            default:
                text += "}\n";
                break;
            }
        }
    }
    while (!open.empty()) {
        text += kClose[open.back()];
        open.pop_back();
    }
    return text + "END\n";
}

// Stores a tree of folders and pages by its links alone (objects made and linked as the
// steps say, children of the last folder made or of an earlier one, links to ancestors
// and to no object), then attaches a new root to it.
void StoredTree(Steps& steps, const std::string& tmp)
{
    tzfuzz::NewWorkspace workspace(tmp);
    DBStorage& db = workspace.db;
    std::vector<int> chain{1};  // the folders made, by instance; the root first
    int instances = 1;
    auto object = [&](int classId, int instance) {
        int number = 0;
        db.FindInstance(classId, instance, number);
        return number;
    };
    constexpr int kMaxObjects = 30000;
    while (steps.More() && instances < kMaxObjects) {
        const std::uint8_t kind = steps.Next() % 5;
        const std::size_t count = steps.Count(kind == 0);
        const std::size_t under = steps.Next();
        for (std::size_t i = 0; i < count && instances < kMaxObjects; ++i) try {
            const int parent = chain[chain.size() - 1 - (kind == 1 ? under % chain.size() : 0)];
            switch (kind) {
            case 0:
            case 1: {  // a folder under the last one, or under an earlier one
                int instance = ++instances;
                db.Create(tzfuzz::kFolder, instance);
                db.AddChild(tzfuzz::kFolder, parent, object(tzfuzz::kFolder, instance));
                chain.push_back(instance);
                break;
            }
            case 2: {  // a page
                int instance = 0;
                db.Create(tzfuzz::kPage, instance);
                db.AddChild(tzfuzz::kFolder, parent, object(tzfuzz::kPage, instance));
                ++instances;
                break;
            }
            case 3:  // a link back to a folder above
                db.AddChild(tzfuzz::kFolder, parent, object(tzfuzz::kFolder, chain[under % chain.size()]));
                break;
            default:  // a link to no object
                db.AddChild(tzfuzz::kFolder, parent, 1000000 + static_cast<int>(i));
                break;
            }
        } catch (const TzError&) {
            // A link the storage refuses (one it holds already, no instance left): the next step.
        }
    }
    tzfuzz::Folder root;
    root.Init();
    db.CollectLeftOut(true);
    try {
        root.Attach(&workspace.device, 1, 0);
    } catch (const TzError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static tzfuzz::FuzzFolder folder;
    static tzfuzz::Factory factory;
    static tztest::MessageRecorder boxes;
    TzObject::SetFactory(&factory);
    if (size == 0)
        return 0;
    Steps steps(data + 1, size - 1);
    boxes.Clear();
    try {
        switch (data[0] % 3) {
        case 0: {
            tzfuzz::NewWorkspace workspace(folder.File("tmp"));
            std::istringstream in(ExchangeFile(steps));
            TzExchangeFile::Import(in, workspace.root);
            break;
        }
        case 1: {
            std::istringstream in(Script(steps));
            TzJxConverter converter(nullptr);
            try {
                converter.Translate(in);
            } catch (const TzJxConverter::Abort&) {
            }
            break;
        }
        default:
            StoredTree(steps, folder.File("tmp"));
            break;
        }
    } catch (const TzError&) {
    }
    return 0;
}
