#pragma once
// The serial converter's EEPROM image as a page shows it: 23 byte texts (the byte to write
// in the value, the byte read back in the units) and 8 decimal texts composed from them
// (the resolution, six phase states, the hall input type). One body for the linear set-up
// and fully closed pages, with the converter commands of each (initialise, write in three
// steps, read).

#include "framework/model/TzStringAttribute.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class DriveCommand;
class TzObject;

namespace converter {

inline constexpr int kBytes = 23;
inline constexpr int kComposed = 8;
inline constexpr const char* kWriteEnableText =
    "Please Check a flag of 'Converter EEPROM Write Enable' or Driver Enabled status";
inline constexpr const char* kNoConverterText = "Please Check a Linear Converter";
inline constexpr const char* kWriteTimeoutText =
    "The converter did not confirm the EEPROM write within 20 seconds.";
// How long the write waits for the converter's "TOK".
inline constexpr int kWriteLimitMs = 20000;
// The pause between two polls of the write.
inline constexpr int kWritePollPauseMs = 100;

// The "&"-separated pieces of a reply, at most 23 (the rest are dropped).
std::vector<std::string> Pieces(const std::string& reply);
// The decimal value of the bytes' last two characters read as one hexadecimal number,
// first byte first; " " when any of them is not two hexadecimal digits.
std::string Compose(std::span<const std::string> bytes);

struct Mnemonics {
    const char* initialise;  // "ETC22"
    const char* writeStart;  // "CEW01" / "CWF01"
    const char* writePoll;   // "CEW02" / "CWF02"
    const char* writeResult; // "CEW03" / "CWF03"
    const char* read;        // "CER" / "CRF"
};

class Image {
public:
    // The attributes are not stored; they belong to `owner`.
    Image(TzObject* owner, TzDevice*& device);
    ~Image();

    TzStringAttribute& Byte(int k) { return *m_bytes[static_cast<std::size_t>(k)]; }
    TzStringAttribute& Composed(int j) { return *m_composed[static_cast<std::size_t>(j)]; }
    TzAttribute* Find(const std::string& name) const;

    // "ETC22"; on success, after 1000 ms, every value and units text becomes one blank.
    bool Initialise(const std::function<DriveCommand*(const char*)>& command, const Mnemonics& names);
    // Start, wait 1000 ms, poll until "TOK" (at most kWriteLimitMs, stopping at a failed
    // poll), then take the result bytes into the values; no result changes nothing.
    bool Write(const std::function<DriveCommand*(const char*)>& command, const Mnemonics& names);
    // The bytes read back into the units; a failed or empty read changes nothing.
    bool Read(const std::function<DriveCommand*(const char*)>& command, const Mnemonics& names);

    // Puts the reply's pieces into the values (or the units) and composes them there.
    void TakeValues(const std::string& reply);
    void TakeUnits(const std::string& reply);

private:
    void Take(const std::string& reply, bool units);

    std::vector<std::unique_ptr<TzStringAttribute>> m_bytes;
    std::vector<std::unique_ptr<TzStringAttribute>> m_composed;
};

} // namespace converter
