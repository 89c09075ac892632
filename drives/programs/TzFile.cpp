/*
 * Keeps a file's bytes in memory and moves them between the PC, this object and the device's
 * storage. LoadFromFile or Copy fills the contents, and SaveAll writes them under the path built
 * from the parent. Without a device or storage, the storage steps are skipped.
 */
#include "drives/programs/TzFile.h"

#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

TzFile::TzFile()
{
    SetClass(kClassId);
    SetVersion(1);
}

void TzFile::Init()
{
    TzObject::Init();
    GetName()->Define(2);
    GetName()->SetName("Name");
}

// A file without a parent, or whose parent's path is empty, gets its bare name, with no leading
// slash.
std::string TzFile::GetPath()
{
    std::string path = GetParent() ? GetParent()->GetPath() : std::string();
    if (!path.empty())
        path += '/';
    return path + (GetName() ? GetName()->GetValue() : std::string());
}

bool TzFile::GetSize(std::int32_t& size)
{
    size = static_cast<std::int32_t>(m_contents.size());
    return true;
}

void TzFile::SaveAll()
{
    TzObject::SaveAll();
    TzStorage* storage = GetDevice() ? GetDevice()->GetStorage() : nullptr;
    if (!storage)
        return;
    // A storage error is shown and not passed on; the properties are saved by then.
    try {
        storage->WriteFile(GetPath(), m_contents);
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage());
    }
}

void TzFile::Remove()
{
    TzStorage* storage = GetDevice() ? GetDevice()->GetStorage() : nullptr;
    if (storage) {
        try {
            // Runs before the base removal, because the path needs the parent. After an error the
            // object is still removed.
            storage->RemoveFile(GetPath());
        } catch (const TzError& error) {
            TzMsgBox().Show(error.GetComboMessage());
        }
    }
    TzObject::Remove();
}

void TzFile::Copy(TzObject* source, bool withChildren)
{
    TzObject::Copy(source, withChildren);
    // A source of another type leaves the contents unchanged.
    if (auto* file = dynamic_cast<TzFile*>(source))
        m_contents = file->m_contents;
}

void TzFile::LoadFromFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path + ": " + std::strerror(errno));
    m_contents.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error(path + ": " + std::strerror(errno));
}

bool TzFile::IsShortName(const std::string& name)
{
    const std::size_t period = name.rfind('.');
    if (period == std::string::npos)
        return false;
    // The last period divides the name: "MOTION01.PRG" gives 8 and 3.
    const std::size_t base = period;
    const std::size_t extension = name.size() - period - 1;
    return base >= 1 && base <= 8 && extension >= 1 && extension <= 3 &&
           name.find_first_of("/\\") == std::string::npos;
}

bool TzFile::CheckFileName(const std::string& name)
{
    if (IsShortName(name))
        return true;
    TzMsgBox().Show("File name not valid. File name must be 8 characters and a 3 character extension.");
    return false;
}
