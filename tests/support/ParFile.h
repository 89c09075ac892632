#pragma once
// Writes parameter files of the older Ivo and Jorn drives (".par") record by record, the
// main slots by the kinds the reader gives them, for tests and fuzz seeds.

#include "drives/programs/TzIvoConverter.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace tztest {

class ParFile {
public:
    ParFile& Word(std::uint16_t w)
    {
        bytes += static_cast<char>(w & 0xFF);
        bytes += static_cast<char>(w >> 8);
        return *this;
    }
    ParFile& Dword(std::uint32_t d) { return Word(static_cast<std::uint16_t>(d & 0xFFFF)).Word(static_cast<std::uint16_t>(d >> 16)); }
    ParFile& Byte(std::uint8_t b)
    {
        bytes += static_cast<char>(b);
        return *this;
    }
    ParFile& Double(double x)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        return Dword(static_cast<std::uint32_t>(bits)).Dword(static_cast<std::uint32_t>(bits >> 32));
    }
    ParFile& String(const std::string& text)
    {
        if (text.size() < 0xFF)
            Byte(static_cast<std::uint8_t>(text.size()));
        else
            Byte(0xFF).Word(static_cast<std::uint16_t>(text.size()));
        bytes += text;
        return *this;
    }
    // A main record of the slot's kind with that value (header word 9, defaults after it).
    ParFile& Main(const TzIvoValKind& kind, std::int64_t value)
    {
        Word(9);
        const int fields = kind.width == 1 ? 4 : 5;
        const std::int64_t values[5] = {value, kind.minimum, kind.maximum, kind.fourth, 0};
        for (int i = 0; i < fields; ++i) {
            const auto v = static_cast<std::uint64_t>(values[i]);
            if (kind.width == 1)
                Byte(static_cast<std::uint8_t>(v));
            else if (kind.width == 2)
                Word(static_cast<std::uint16_t>(v));
            else
                Dword(static_cast<std::uint32_t>(v));
        }
        if (kind.select)
            Byte(0);
        return *this;
    }
    void Save(const std::string& path) const { std::ofstream(path, std::ios::binary) << bytes; }

    std::string bytes;
};

// A whole file of format version 4 to 8: the model code, three unit records, the main
// values (by the kinds of a converter read with that model code; the values given, else
// 0), seven two-value records and twelve strings, string slot 1 the drive name.
inline ParFile MakeParFile(int version, int modelCode, const std::map<int, std::int64_t>& values,
                           const std::string& name = "Old Axis", int mainCount = TzIvoConverter::kMainSlots)
{
    ParFile file;
    file.Word(static_cast<std::uint16_t>(version << 1)).Word(static_cast<std::uint16_t>(modelCode)).Word(3);
    file.Double(1.0).String("revs").Double(1.0).String("rpm").Double(1.0).String("rpm/s");
    // The kinds as the reader will give them: a converter built for the model code.
    TzIvoConverter kinds;
    kinds.GetValues().modelCode = modelCode;
    ParFile probe;
    probe.Word(static_cast<std::uint16_t>(version << 1)).Word(static_cast<std::uint16_t>(modelCode)).Word(0).Word(0).Word(0).Word(0);
    std::istringstream in(probe.bytes);
    kinds.Load(in);
    file.Word(static_cast<std::uint16_t>(mainCount));
    for (int slot = 0; slot < mainCount; ++slot) {
        const auto found = values.find(slot);
        const TzIvoValKind& kind = slot < TzIvoConverter::kMainSlots ? kinds.GetMainSlot(slot).GetKind() : TzIvoVal::KindOf(1);
        file.Main(kind, found == values.end() ? 0 : found->second);
    }
    file.Word(7);
    for (int i = 0; i < 7 * 8; ++i)
        file.Word(0);
    file.Word(12);
    for (int i = 0; i < 12; ++i)
        file.String(i == 1 ? name : "").Word(0).String("");
    return file;
}

} // namespace tztest
