#pragma once
// Reads the little-endian records of an older drive's parameter file (".par"): words,
// double words, doubles and the class library's length-prefixed texts. The end of the file
// before a record is whole raises TzIvoArchive::Error with the offset reached.

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>

class TzIvoArchive {
public:
    class Error : public std::runtime_error {
    public:
        Error(const std::string& what, std::uint64_t offset) : std::runtime_error(what), offset(offset) {}
        std::uint64_t offset;
    };

    explicit TzIvoArchive(std::istream& in) : m_in(in) {}

    std::uint8_t Byte();
    std::uint16_t Word();
    std::uint32_t Dword();
    double Double();
    // A text: a length byte below 0xFF, or 0xFF and a word below 0xFFFF, or 0xFF, 0xFFFF
    // and a double word; 0xFF 0xFFFE first announces wide characters, narrowed to Latin-1
    // ("?" beyond it).
    std::string String();

    std::uint64_t Offset() const { return m_offset; }
    // Raises the error at the present offset.
    [[noreturn]] void Fail(const std::string& what) const { throw Error(what, m_offset); }

private:
    void Read(void* into, std::size_t size);
    std::uint32_t Length();

    std::istream& m_in;
    std::uint64_t m_offset = 0;
};
