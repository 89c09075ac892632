#pragma once
// One record of a linear motor module's pallet offset table: the pallet's number (1..600)
// and six signed values (ID, option, encoder A and B offsets and defaults). The values live
// only in the program: their attributes are built on a device pointer of the record's own,
// which stays empty, so they never reach a storage. They move to and from the drive's RAM
// only through the "EWR" and "ERD" exchanges whose texts the record makes and reads.

#include "framework/model/TzLongAttribute.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TzDevice;
class TzObject;

class TravexPalletRecord {
public:
    static constexpr int kFields = 6;
    // The field names in exchange order.
    static constexpr std::array<const char*, kFields> kFieldNames = {
        "Pallet ID", "Pallet Option", "Encoder A Offset", "Encoder B Offset", "Encoder A Default",
        "Encoder B Default"};

    TravexPalletRecord();
    TravexPalletRecord(const TravexPalletRecord&) = delete;
    TravexPalletRecord& operator=(const TravexPalletRecord&) = delete;

    // Defines the six values as enabled properties-to-be of the owner, each at 0, with FT
    // numbers "<prefix>:01" to "<prefix>:06" (prefix: `ftBase` + `index` in decimal).
    void Define(TzObject* owner, int index, int ftBase);

    int Index() const { return m_index; }
    TzLongAttribute& Field(int field) { return m_fields[static_cast<std::size_t>(field)]; }
    const TzLongAttribute& Field(int field) const { return m_fields[static_cast<std::size_t>(field)]; }

    // "007%12&0&-35&40&0&0": the argument of "EWR" that writes the record.
    std::string WriteArgument();
    // "007*": the argument of "ERD" that reads it.
    std::string ReadArgument() const;
    // Sets the six values from fields 0 to 5 of an "ERD" reply.
    void SetFrom(const std::string& reply);

    // The reply split at "&"; each field read as the C library's atoi does (leading blanks,
    // a sign, the leading digits; anything else 0). Missing fields are not there.
    static std::vector<std::int32_t> ReplyFields(const std::string& reply);

private:
    TzDevice* m_device = nullptr; // never set: the values are not stored
    int m_index = 0;
    std::array<TzLongAttribute, kFields> m_fields;
};
