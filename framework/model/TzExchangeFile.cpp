/*
 * Writes an object as text lines and reads one back beneath a parent. An export to a path goes
 * through a partial file beside the target: write, ask the caller, flush to disk, rename. An
 * import checks the opening lines, has the factory make the object, lets that object read its own
 * body, checks the closing line and hands the object to the parent. File-level variables keep the
 * importing file's name, the notes folder and the attribute lister between calls, so the setters
 * must run before the calls that depend on them.
 */
#include "framework/model/TzExchangeFile.h"

#include "framework/model/TzError.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringTable.h"
#include "framework/model/TzValueNotes.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <string_view>

namespace {

// The file an import reads, for its message; empty for a stream of no file.
std::string g_importName;

// Notes the values the import could not take and those it kept past their rows' ranges, for
// as long as it runs.
class ImportNotes {
public:
    // Says which values were left out and which were kept past their ranges, in one
    // message, once the object is in place.
    void Tell()
    {
        // The name goes in quotes when there is one, so a path of a.uxf starts the message with
        // "a.uxf" in quotes; an import from a bare stream gets the general wording.
        const std::string file = g_importName.empty() ? std::string("The import file") : "\"" + g_importName + "\"";
        const TzValueNotes::Message message =
            TzValueNotes::Compose({{TzExchangeFile::kValuesLeft, {file}, m_notes.Lines(TzValueNotes::Kind::NotTaken)},
                                   {TzExchangeFile::kValuesPastRange, {file}, m_notes.Lines(TzValueNotes::Kind::PastRange)}});
        if (!message.empty())
            platform::ShowMessageBoxWithDetails(message.text, message.details);
    }

private:
    TzValueNotes m_notes;
};

TzExchangeFile::AttributeLister s_lister = nullptr;
std::string s_notesFolder;
constexpr const char* kNoteExtension = ".export";

// The note of the partial file an export writes, for as long as the export runs.
class PartialNote {
public:
    explicit PartialNote(const std::filesystem::path& partial)
    {
        if (s_notesFolder.empty())
            return;
        static int s_number = 0;
        // The counter gives each export of the run its own note, 1.export, then 2.export, so one
        // export's destructor cannot remove another's note.
        m_note = std::filesystem::path(s_notesFolder) / (std::to_string(++s_number) + kNoteExtension);
        // The path is stored absolute because a later run that reads the note may have another
        // working directory.
        std::ofstream(m_note, std::ios::binary | std::ios::trunc) << std::filesystem::absolute(partial).string();
    }
    ~PartialNote()
    {
        std::error_code ignored;
        if (!m_note.empty())
            std::filesystem::remove(m_note, ignored);
    }
    // A copy's destructor would remove the note while the export it stands for is still writing.
    PartialNote(const PartialNote&) = delete;
    PartialNote& operator=(const PartialNote&) = delete;

private:
    std::filesystem::path m_note;
};

} // namespace

void TzExchangeFile::SetNotesFolder(const std::string& folder)
{
    s_notesFolder = folder;
}

void TzExchangeFile::RemoveLeftovers(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // The notes are collected first and removed afterwards, so the folder does not change under
    // the iterator.
    std::vector<fs::path> notes;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == kNoteExtension)
            notes.push_back(it->path());
    for (const fs::path& note : notes) {
        std::string partial;
        {
            std::ifstream in(note, std::ios::binary);
            std::getline(in, partial);
        }
        struct stat info {};
        // lstat does not follow a symbolic link, so a link fails the regular-file test and stays.
        // The size test asks for more than the bare suffix. When a condition fails, only the note
        // is removed.
        if (partial.size() > 5 && partial.ends_with(".part") && ::lstat(partial.c_str(), &info) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            fs::remove(partial, ec);
        fs::remove(note, ec);
    }
}

void TzExchangeFile::SetAttributeLister(AttributeLister lister)
{
    s_lister = lister;
}

std::vector<TzAttribute*> TzExchangeFile::AttributesOf(TzObject& object)
{
    // An installed lister replaces the default list entirely; it has to name the statuses and
    // other attributes itself if they are to be carried.
    if (s_lister)
        return s_lister(object);
    std::vector<TzAttribute*> all(object.GetStatus().begin(), object.GetStatus().end());
    all.insert(all.end(), object.GetMiscAttributes().begin(), object.GetMiscAttributes().end());
    return all;
}

bool TzExchangeFile::ReadLine(std::istream& in, std::string& line)
{
    // A last line without a line feed still counts as a line; false comes only when nothing is
    // left to read.
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

bool TzExchangeFile::SplitLine(const std::string& line, std::string& key, std::string& value)
{
    // Only the first colon separates, so a value may contain more of them: "A:b:c" gives the key
    // "A" and the value "b:c".
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
        key = line;
        value.clear();
        return false;
    }
    key = line.substr(0, colon);
    value = line.substr(colon + 1);
    return true;
}

namespace {

constexpr char kPlaceMark = '#';
constexpr std::string_view kHeldMark = "Held=";

// A whole number making up the whole text; false otherwise.
template <typename Number>
bool ParseWhole(std::string_view text, Number& number)
{
    // from_chars skips no blanks and takes no plus sign. "12x" fails because reading stops before
    // the end, and a number too large for the type fails with an error. The caller's number is
    // assigned only on success.
    const char* end = text.data() + text.size();
    Number value{};
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end || text.empty())
        return false;
    number = value;
    return true;
}

} // namespace

std::string TzExchangeFile::SharedKey(const std::string& key, std::size_t place)
{
    return key + kPlaceMark + std::to_string(place);
}

bool TzExchangeFile::ParseSharedKey(const std::string& text, std::string& key, std::size_t& place)
{
    // The last mark counts, so a key may itself contain one: "a#b#2" gives the key "a#b" and place
    // 2. An empty key or place 0 is refused, and the outputs are then left as they were.
    const std::size_t mark = text.rfind(kPlaceMark);
    std::size_t number = 0;
    if (mark == std::string::npos || mark == 0 || !ParseWhole(std::string_view(text).substr(mark + 1), number) ||
        number == 0)
        return false;
    key = text.substr(0, mark);
    place = number;
    return true;
}

std::string TzExchangeFile::HeldText(std::int64_t value)
{
    return std::string(kHeldMark) + std::to_string(value);
}

bool TzExchangeFile::ParseHeld(const std::string& text, std::int64_t& value)
{
    // "Held=12" gives 12, while "Held=" alone is refused because no digits follow the mark.
    return text.starts_with(kHeldMark) && ParseWhole(std::string_view(text).substr(kHeldMark.size()), value);
}

bool TzExchangeFile::ParseClassId(const std::string& text, int& classId)
{
    return ParseWhole(std::string_view(text), classId);
}

// ---- Writing -----------------------------------------------------------------------------

void TzExchangeFile::Export(std::ostream& out, TzObject& object)
{
    out << "ExportFileVersion:" << TzStringTable::Load(kVersionTextId) << '\n';
    out << "BeginObject:" << object.GetClass() << '\n';
    object.Export(out);
    out << "EndObject:\n";
}

bool TzExchangeFile::Export(const std::string& path, TzObject& object, const std::function<bool()>& whole)
{
    // Written beside the target and renamed over it, so a failed export leaves an older
    // file of the same name as it was.
    const std::filesystem::path target(path);
    const std::filesystem::path partial = target.string() + ".part";
    // Declared before the stream opens, so the note exists before the partial file does. It is
    // destroyed on leaving the function, after the failure paths have removed that file.
    const PartialNote note(partial);
    // Always throws, so the code after a call to it runs only when the step succeeded.
    auto fail = [&](const std::string& text) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw TzError(0, text + path + ".");
    };
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out)
            fail("Unable to create the file ");
        // The exception is passed on unchanged instead of through fail, so the caller sees the
        // type and message that the object's export threw.
        try {
            Export(out, object);
        } catch (...) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            throw;
        }
        // Closing writes out what the stream still buffers, and a failure there sets the stream's
        // error state. Testing before the close would miss a disk that fills up at the last
        // moment.
        out.close();
        if (!out)
            fail("Unable to write the file ");
    }
    if (whole && !whole()) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return false;
    }
    // On disk before it takes the old file's place, so a crash after the rename cannot
    // leave an empty or half-written file under the name.
    const int fd = ::open(partial.c_str(), O_RDONLY | O_CLOEXEC);
    // The stream offers no descriptor, so the finished file is opened again; fsync flushes the
    // file's data whichever descriptor wrote it.
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!synced)
        fail("Unable to write the file ");
    std::error_code error;
    // The partial file lies in the target's own folder, so the rename stays on one file system and
    // replaces an older file in a single step.
    std::filesystem::rename(partial, target, error);
    if (error)
        fail("Unable to write the file ");
    return true;
}

// ---- Reading -----------------------------------------------------------------------------

TzObject* TzExchangeFile::Import(std::istream& in, TzObject& parent, const ImportRules& rules)
{
    std::string line;
    std::string key;
    std::string value;
    // SplitLine runs here for its outputs, and its result is ignored. The empty-key test refuses a
    // blank line as well as one starting with a colon.
    if (!ReadLine(in, line) || (SplitLine(line, key, value), key.empty())) {
        platform::ShowMessageBox(kWrongFormat);
        return nullptr;
    }
    if (key == "ExportFileVersion") {
        float version = 1.0f;
        if (platform::ScanC(value, "%f", &version) != 1)
            version = 1.0f;
        // The import version is shared by all objects and must be set before the body is read.
        // Both branches set it, or the version of an earlier import would still apply.
        TzObject::SetImportVersion(version);
        if (!ReadLine(in, line)) {
            platform::ShowMessageBox(kWrongFormat);
            return nullptr;
        }
        // Moves on to the line that should hold BeginObject. In a file without a version line, the
        // first line read is already that one.
        SplitLine(line, key, value);
    } else {
        TzObject::SetImportVersion(1.0f);
    }

    int classId = 0;
    if (key != "BeginObject" || !ParseClassId(value, classId)) {
        platform::ShowMessageBox(kWrongFormat);
        return nullptr;
    }
    TzFactory* factory = TzObject::GetFactory();
    if ((rules.canImport && !rules.canImport(classId)) || !factory) {
        platform::ShowMessageBox(kWrongType);
        return nullptr;
    }
    // The pointer owns the object until the parent has adopted it, so each early return below
    // deletes it.
    std::unique_ptr<TzObject> object(factory->CreateObject(classId));
    if (!object) {
        // The node takes the class, but this program cannot make it.
        platform::ShowMessageBox(kWrongType);
        return nullptr;
    }
    object->Init();
    // Created before the body is read and alive until the return, so it spans both the reading and
    // the adoption.
    ImportNotes notes;
    if (!object->Import(in))
        return nullptr;
    // The result of SplitLine is ignored, so "EndObject" is accepted with or without its colon.
    if (!ReadLine(in, line) || (SplitLine(line, key, value), key != "EndObject")) {
        platform::ShowMessageBox(kCorrupted);
        return nullptr;
    }
    if (rules.beforeAdopt)
        rules.beforeAdopt(*object);

    // Kept as a plain pointer because it is still needed after the owner releases the object.
    TzObject* added = object.get();
    try {
        parent.AddChild(added, true);
    } catch (const TzError& error) {
        platform::ShowMessageBox(error.GetComboMessage());
        platform::ShowMessageBox(kImportFailed);
        // Whatever part of the subtree reached the storage goes with it.
        try {
            // The owner still holds the object during this cleanup and deletes it on return,
            // unless both removals throw and it is released to the parent.
            added->Remove();
        } catch (const TzError&) {
            try {
                parent.RemoveChild(added);
            } catch (const TzError&) {
                // The storage refuses even that: the object stays the parent's to delete.
                object.release();
            }
        }
        return nullptr;
    }
    // AddChild succeeded, so the parent owns the object from here; without the release it would be
    // deleted on return while still in the tree.
    object.release();
    notes.Tell();
    return added;
}

TzObject* TzExchangeFile::Import(const std::string& path, TzObject& parent, const ImportRules& rules)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        platform::ShowMessageBox("Unable to open the file " + path + ".");
        return nullptr;
    }
    // Set only around the call, so the message about noted values can name the file and a later
    // import from a bare stream does not show this name.
    g_importName = path;
    TzObject* added = Import(in, parent, rules);
    g_importName.clear();
    return added;
}
