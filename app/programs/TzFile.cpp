/*
 * Keeps the bytes of one named file in memory and in step with a storage, either a drive's file
 * system or the off-line database. GetPath builds the storage address from the parent's path and
 * the name, and reads and writes of the contents go through that address. Because the address
 * changes with the name, m_oldName remembers the name the storage still uses, and OnUpdate moves
 * the stored file from it when the observed name changes. Init has to run before renames are
 * followed. The rest turns the bytes into exchange text and back, passes them through an editing
 * copy or a PC file, and checks 8.3 names.
 */
#include "app/programs/TzFile.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/TzProject.h"
#include "app/shell/TzModalDialog.h"
#include "app/shell/TzValFileNameLength.h"
#include "drives/models/LumeqStorage.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzExchangeFile.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValIllegalChars.h"
#include "framework/model/TzValUniqueName.h"
#include "framework/views/TzStringEntry.h"
#include "platform/MessageBox.h"

#include <QDialog>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>

namespace {

constexpr const char* kReadErrorText = "Error trying to read the file %s.\n%s";

// Null both for an object without a device and for a device without a storage, so callers need a
// single test.
TzStorage* StorageOf(TzObject& object)
{
    return object.GetDevice() ? object.GetDevice()->GetStorage() : nullptr;
}

} // namespace

TzFile::TzFile()
{
    SetClass(kClassId);
    SetVersion(1);
}

TzFile::~TzFile()
{
    // This runs before the TzObject part is torn down, so the name cannot send a message to a file
    // that is already half destroyed.
    StopObservingName();
}

// Generic files are checked with an empty extension, which is different from the false that
// kPlainClass and other ids get: false means no length check is added at all.
bool TzFile::LengthCheckExtension(std::string& extension) const
{
    switch (GetClass()) {
    case kClassId: extension = "prj"; return true;
    case kGenericClass: extension.clear(); return true;
    case kHeaderClass: extension = "h"; return true;
    case kSourceClass: extension = "c"; return true;
    default: return false;
    }
}

// The class id must already be set here, because LengthCheckExtension chooses by it whether the
// name gets a length check. A class id changed later does not alter the validations added now.
void TzFile::Init()
{
    TzObject::Init();
    TzStringAttribute* name = GetName();
    name->Define(2);
    name->SetName("Name");
    name->AddValidation(new TzValIllegalChars());
    std::string extension;
    if (LengthCheckExtension(extension))
        name->SetLengthValidation(new TzValFileNameLength(extension, 8, 1));
    name->AddValidation(new TzValUniqueName());
    // Lets go of the attribute observed so far, so that a repeated Init does not leave this file
    // registered twice or with an earlier name.
    StopObservingName();
    m_pObservedName = name;
    name->AddObserver(this);
    m_oldName = name->GetValue();
}

void TzFile::StopObservingName()
{
    if (m_pObservedName)
        m_pObservedName->RemoveObserver(this);
    m_pObservedName = nullptr;
}

std::string TzFile::GetPath()
{
    // An empty parent path adds no slash: "main.c" below "pump" gives "pump/main.c", while without
    // a parent path it is just "main.c".
    std::string path = GetParent() ? GetParent()->GetPath() : std::string();
    if (!path.empty())
        path += '/';
    return path + (GetName() ? GetName()->GetValue() : std::string());
}

std::string TzFile::OldPath()
{
    std::string path = GetParent() ? GetParent()->GetPath() : std::string();
    if (!path.empty())
        path += '/';
    return path + m_oldName;
}

void TzFile::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (subject != m_pObservedName || !m_pObservedName)
        return;
    const int reason = TzUpdate::ReasonOf(message);
    // The attribute is going away, so the pointer is dropped here; otherwise the destructor would
    // call RemoveObserver on a dead object.
    if (reason == TzUpdate::Destroying) {
        StopObservingName();
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    // The name already holds its new value when this message arrives, so GetPath gives the new
    // path and only OldPath still finds the stored file.
    programs::RenameInStorage(*this, m_oldName, OldPath(), false, RenameFailureText());
    // Read back from the attribute instead of assumed, so the next rename starts from whatever
    // name the object carries after this one.
    m_oldName = GetName()->GetValue();
}

// The device is set first because the storage is reached through it. On line the contents are
// written before the children, and a failed write returns early: no child is stored and m_oldName
// stays as it was. WriteFailure then holds the reason; a refusal is only recorded, while a TzError
// is also shown to the user.
void TzFile::Create(TzDevice* device)
{
    SetDevice(device);
    if (!device || device->IsOffLine()) {
        TzObject::Create(device);
    } else if (TzStorage* storage = device->GetStorage()) {
        m_writeFailure.clear();
        try {
            if (!storage->WriteFile(GetPath(), m_contents)) {
                m_writeFailure = "The drive did not take the file " + GetPath() + ".";
                return;
            }
        } catch (const TzError& error) {
            m_writeFailure = error.GetMessage();
            programs::SayError("Error trying to write the file %s.\n%s", GetPath(), error);
            return;
        }
        for (TzObject* child : GetChildren())
            StoreChild(child);
    }
    // From here on the storage knows the file by this name, so a later rename has to start from
    // it.
    m_oldName = GetName() ? GetName()->GetValue() : std::string();
}

bool TzFile::ReadContents()
{
    TzStorage* storage = StorageOf(*this);
    if (!storage)
        return true;
    const std::string path = GetPath();
    // A file that is absent over a working link counts as success and leaves the contents alone;
    // the same answer over a broken link proves nothing, so it counts as a failure.
    if (!storage->FileExists(path))
        return !storage->IsBroken();
    // Read into a local buffer first, so that a failed read cannot damage the contents held so
    // far.
    TzStorage::Bytes bytes;
    if (!storage->ReadFile(path, bytes))
        return false;
    m_contents = std::move(bytes);
    return true;
}

void TzFile::Refresh()
{
    TzObject::Refresh();
    // Cleared before the attempt, so that an exception leaves it false without any extra code in
    // the handler.
    m_readWhole = false;
    try {
        m_readWhole = ReadContents();
    } catch (const TzError& error) {
        programs::SayError(kReadErrorText, GetPath(), error);
    }
}

void TzFile::SaveAll()
{
    TzObject::SaveAll();
    TzStorage* storage = StorageOf(*this);
    if (!storage)
        return;
    m_writeFailure.clear();
    try {
        if (!storage->WriteFile(GetPath(), m_contents))
            m_writeFailure = "The drive did not take the file " + GetPath() + ".";
    } catch (const TzError& error) {
        m_writeFailure = error.GetMessage();
        programs::SayError("Error trying to write the file %s.\n%s", GetPath(), error);
    }
}

void TzFile::Remove()
{
    // Storage and path are fetched before the base removal, so that deleting the stored file does
    // not depend on the device, parent or name the object has afterwards.
    TzStorage* storage = StorageOf(*this);
    const std::string path = storage ? GetPath() : std::string();
    TzObject::Remove();
    if (!storage)
        return;
    try {
        if (storage->FileExists(path))
            storage->RemoveFile(path);
    } catch (const TzError& error) {
        programs::SayError("Error trying to delete the file %s.\n%s", path, error);
    }
}

void TzFile::Copy(TzObject* source, bool withChildren)
{
    TzObject::Copy(source, withChildren);
    // Emptied first, so a source that is not a TzFile leaves this file without contents instead of
    // with its former ones.
    m_contents.clear();
    if (auto* file = dynamic_cast<TzFile*>(source)) {
        // An error while the source is read ends the copy (which says it and places nothing);
        // a link lost on the way is told by the copy's stop rule.
        try {
            file->ReadContents();
        } catch (const TzError& error) {
            throw TzError(0, programs::Format(kReadErrorText, file->GetPath(), error.GetComboMessage()));
        }
        m_contents = file->m_contents;
    }
}

bool TzFile::GetSize(std::int32_t& size)
{
    TzDevice* device = GetDevice();
    // A drive knows the size of its file; another storage has the contents here.
    if (auto* drive = device && !device->IsOffLine() ? dynamic_cast<LumeqStorage*>(device->GetStorage()) : nullptr) {
        try {
            return drive->GetFileSize(GetPath(), size);
        } catch (const TzError&) {
            return false;
        }
    }
    // Off line the size comes from the bytes in memory, so they are read again first. If that read
    // fails, Refresh tells the user and the size of the older contents is returned.
    if (device && device->IsOffLine())
        Refresh();
    size = static_cast<std::int32_t>(m_contents.size());
    return true;
}

bool TzFile::GetTransCount(std::int32_t& count)
{
    std::int32_t base = 0;
    if (!TzObject::GetTransCount(base))
        return false;
    std::int32_t size = 0;
    if (!GetSize(size))
        return false;
    // The division rounds down: 1000 bytes add 4 + 7 = 11 to the base count, and an empty file
    // still adds 7.
    count = base + size / 230 + 7;
    return true;
}

// ---- exchange text ----------------------------------------------------------------------------

void TzFile::WriteBlock(std::ostream& out, const std::vector<std::uint8_t>& bytes, const char* endMarker)
{
    // With 50 bytes a line, 120 bytes give lines of 100, 100 and 40 characters. Empty contents
    // give the end marker alone.
    for (std::size_t at = 0; at < bytes.size(); at += kBytesPerLine) {
        const std::size_t end = std::min(bytes.size(), at + kBytesPerLine);
        for (std::size_t k = at; k < end; ++k) {
            char pair[3];
            // Values below 16 are padded with a blank, not a zero: 10 becomes " a". Each byte
            // still fills two columns, and strtoul in ReadBlock skips the blank, so the pair reads
            // back as 10.
            std::snprintf(pair, sizeof pair, "%2x", static_cast<unsigned>(bytes[k]));
            out << pair;
        }
        out << '\n';
    }
    out << endMarker << '\n';
}

// The target is cleared at the start and filled as lines arrive, so when the marker is missing it
// holds what was read up to the end of the stream.
bool TzFile::ReadBlock(std::istream& in, std::vector<std::uint8_t>& bytes, const char* endMarker, bool textLines)
{
    bytes.clear();
    std::string line;
    while (TzExchangeFile::ReadLine(in, line)) {
        if (line == endMarker)
            return true;
        if (textLines) {
            bytes.insert(bytes.end(), line.begin(), line.end());
            bytes.push_back('\n');
            continue;
        }
        for (std::size_t at = 0; at < line.size(); at += 2) {
            const std::string pair = line.substr(at, 2);
            bytes.push_back(static_cast<std::uint8_t>(std::strtoul(pair.c_str(), nullptr, 16)));
        }
    }
    return false;
}

void TzFile::Export(std::ostream& out)
{
    TzObject::Export(out);
    out << "BeginFile:\n";
    WriteBlock(out, m_contents, "EndFile:");
}

bool TzFile::Import(std::istream& in)
{
    if (!TzObject::Import(in))
        return true;
    std::string line;
    // Exchange files with a version below 1.2 carry the contents as plain text lines, later ones
    // as hexadecimal pairs, so the import version decides how the block is read.
    if (TzExchangeFile::ReadLine(in, line) && line == "BeginFile:" &&
        ReadBlock(in, m_contents, "EndFile:", GetImportVersion() < 1.2f))
        return true;
    programs::Say(TzExchangeFile::kCorrupted);
    return false;
}

// ---- editing copy and PC files ----------------------------------------------------------------

bool TzFile::CreateTempFile()
{
    auto* db = GetDevice() ? dynamic_cast<DBStorage*>(GetDevice()->GetStorage()) : nullptr;
    if (!db)
        return false;
    try {
        // A project's file goes into the project's own folder on disk.
        if (auto* project = dynamic_cast<TzProject*>(GetParent()); project && !project->CreateTempDirectory())
            return false;
        return db->CreateTempFile(GetPath());
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
        return false;
    }
}

bool TzFile::SaveTempFile()
{
    auto* db = GetDevice() ? dynamic_cast<DBStorage*>(GetDevice()->GetStorage()) : nullptr;
    if (!db)
        return false;
    try {
        if (!db->SaveTempFile(GetPath()))
            return false;
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
        return false;
    }
    // The edited bytes are now in the database but not yet in memory, so they are read back. The
    // true below reports only the store; ReadWhole tells whether this read succeeded.
    Refresh();
    return true;
}

void TzFile::LoadFromFile(const std::string& path)
{
    // Binary mode keeps line ends as they are on disk, so the stored bytes match the PC file. When
    // the file cannot be opened, the present contents are untouched.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": " + std::strerror(errno));
    m_contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error(path + ": " + std::strerror(errno));
}

void TzFile::SaveToFile(const std::string& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // A stream that did not open skips the write and is caught by the same test as a failed write.
    if (out)
        out.write(reinterpret_cast<const char*>(m_contents.data()), static_cast<std::streamsize>(m_contents.size()));
    if (!out)
        throw std::runtime_error(path + ": " + std::strerror(errno));
}

std::string TzFile::ExtensionOf(const std::string& name)
{
    const std::size_t period = name.rfind('.');
    return period == std::string::npos ? std::string() : name.substr(period + 1);
}

std::string TzFile::BaseOf(const std::string& name)
{
    const std::size_t period = name.rfind('.');
    return period == std::string::npos ? name : name.substr(0, period);
}

// The caller's name is assigned only on success, so Cancel leaves it unchanged. "main" is accepted
// and comes back as "main.", whereas "controller.c" has a base of 10 characters and brings up the
// entry, filled with the refused name.
bool TzFile::CheckShortName(std::string& name)
{
    std::string base = BaseOf(name);
    std::string extension = ExtensionOf(name);
    for (;;) {
        if (!base.empty() && base.size() <= 8 && extension.size() <= 3) {
            name = base + "." + extension;
            return true;
        }
        programs::Say("File name not valid. File name must be 8 characters and a 3 character extension.");
        TzStringEntry entry("Name:", "File Properties");
        entry.m_strText = base + "." + extension;
        if (TzModalDialog::Exec(entry) != QDialog::Accepted)
            return false;
        base = BaseOf(entry.m_strText);
        extension = ExtensionOf(entry.m_strText);
    }
}

// Stricter than CheckShortName, since the extension may not be empty: "main.c" has a base of 4 and
// an extension of 1 and passes, while "main." and "main" fail. Path separators are refused too, so
// the name cannot point into another folder.
bool TzFile::IsShortName(const std::string& name)
{
    const std::size_t period = name.rfind('.');
    if (period == std::string::npos)
        return false;
    const std::size_t base = period;
    const std::size_t extension = name.size() - period - 1;
    return base >= 1 && base <= 8 && extension >= 1 && extension <= 3 &&
           name.find_first_of("/\\") == std::string::npos;
}

bool TzFile::CheckFileName(const std::string& name)
{
    if (IsShortName(name))
        return true;
    programs::Say("File name not valid. File name must be 8 characters and a 3 character extension.");
    return false;
}
