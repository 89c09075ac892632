/*
 * Answers false for the storage operations that a concrete storage may leave out, and keeps the
 * state of the read passes. A Fill raises the depth and, at the outermost level, the pass number;
 * FirstFailedRead compares that number and the copy's with the pair it last saw to know when its
 * remembered failures are stale. The Extract helpers take a bare pointer, so the caller must know
 * that enough bytes are there.
 */
#include "framework/model/TzStorage.h"

#include "framework/model/TzCopyScope.h"

#include <bit>
#include <cstring>

bool TzStorage::AddDir(const std::string&) { return false; }
bool TzStorage::DirExists(const std::string&) { return false; }
bool TzStorage::FileExists(const std::string&) { return false; }
bool TzStorage::GetDirList(const std::string&, std::vector<std::string>&, std::vector<std::string>&) { return false; }
bool TzStorage::ObjectExists(int, int) { return false; }
bool TzStorage::ReadBinary(int, int, int, Bytes&) { return false; }
bool TzStorage::ReadFile(const std::string&, Bytes&) { return false; }
bool TzStorage::RemoveDir(const std::string&) { return false; }
bool TzStorage::RemoveFile(const std::string&) { return false; }
bool TzStorage::Rename(const std::string&, const std::string&) { return false; }
bool TzStorage::WriteBinary(int, int, int, const Bytes&) { return false; }
bool TzStorage::WriteFile(const std::string&, const Bytes&) { return false; }

TzStorage::Fill::Fill(TzStorage* storage) : m_storage(storage)
{
    // A Fill opened inside another finds the depth above 0 and keeps the outer number, so both
    // belong to one pass.
    if (m_storage && m_storage->m_fillDepth++ == 0)
        ++m_storage->m_fillNumber;
}

TzStorage::Fill::~Fill()
{
    if (m_storage)
        --m_storage->m_fillDepth;
}

bool TzStorage::FirstFailedRead(int classId, int instance, int attribute)
{
    const std::pair<std::uint32_t, std::uint32_t> pass{GetFill(), TzCopyScope::Number()};
    // With neither a fill nor a copy under way nothing is recorded, so a repeated failure counts
    // as a first one again.
    if (pass == std::pair<std::uint32_t, std::uint32_t>{})
        return true;
    if (pass != m_failedPass) {
        m_failedReads.clear();
        m_failedPass = pass;
    }
    // The set refuses a triple it holds: a second failure of (5, 1, 7) in one pass gives false,
    // one of (5, 2, 7) still true.
    return m_failedReads.emplace(classId, instance, attribute).second;
}

void TzStorage::SetBaseDir(const std::string& path)
{
    m_baseDir = path;
}

std::int32_t TzStorage::ExtractLong(const std::uint8_t* bytes)
{
    // Bytes are widened to unsigned before the shift, so a high top byte never shifts into a sign
    // bit: FE FF FF FF gives 0xFFFFFFFE, which is -2.
    const std::uint32_t value = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                                std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    return static_cast<std::int32_t>(value);
}

float TzStorage::ExtractFloat(const std::uint8_t* bytes)
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(ExtractLong(bytes)));
}

std::string TzStorage::ExtractString(const std::uint8_t*& bytes)
{
    const char* text = reinterpret_cast<const char*>(bytes);
    const std::size_t length = std::strlen(text);
    bytes += length + 1;
    return std::string(text, length);
}
