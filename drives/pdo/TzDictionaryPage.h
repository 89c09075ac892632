#pragma once
// One page of a network drive's CoE object dictionary (one index range): each row of its
// table is an attribute whose id says how the drive's storage reaches the object (index,
// subindex and access width: "PDR"/"PDW" on line, a row of the off-line database off line).
// The attributes come from three pools, unsigned, signed and text, sized from the table.
// A copy into a connected drive writes no masked entry (every entry, or the "ro" ones, as
// the range says), and on line the "ro" entries are never written.

#include "drives/pdo/TzPdoFamily.h"
#include "framework/model/TzObject.h"

#include <memory>
#include <string>
#include <vector>

class TzLongAttribute;
class TzStringAttribute;
class TzUlongAttribute;

class TzDictionaryPage : public TzObject {
public:
    explicit TzDictionaryPage(const TzDictionaryRange& range);
    ~TzDictionaryPage() override;

    // The framework's Init, the class id and range name, then the rows for the drive that
    // holds the page (the folder's parent); "Name" stays first among the properties only
    // where the range lists it.
    void Init() override;
    // One AddEntry per row of the range; a special row only when the drive has the special
    // firmware flag (no drive: clear). Rebuilding reuses the same attributes.
    void BuildEntries(const TzObject* drive);
    // Rebuilds the rows first where the range has special rows, then refreshes the page
    // (nothing while it has no instance yet) and attaches. A gated
    // range first hides for good every entry newer than the drive's firmware: not read,
    // not written, not shown.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    // It holds no stored rows: any the file gives it is kept and named.
    void AttachDBChildren() override { KeepStoredChildren(); }
    // On line the "ro" entries stop being writable.
    void AttachOnLineChildren() override;
    // From a page of the same class only, row by row, or by attribute id where the two
    // pages hold different rows (a row the source lacks keeps its value); masked entries (the range's mask and its
    // `alsoMasked` objects, but never its `copySet`) keep their former writable state after
    // the copy, cancelled or not.
    void Copy(TzObject* source, bool withChildren) override;

    // One row: its index and name go to the entry lists; a type with an attribute takes the
    // next one of its pool (unsigned: the unsigned types, BOOL and every hexadecimal entry;
    // signed: DINT, INT, SINT; text: STRING...); any other type gives no attribute. A row
    // beyond its pool is refused with std::length_error (and not listed).
    void AddEntry(int attributeId, int subindex, const std::string& access, const std::string& type,
                  const std::string& name, bool hex, const std::string& value, std::uint32_t firstVersion = 0);
    // No rows: the pools' used counts back to 0 and the entry lists empty.
    void ClearEntries();

    // Row i's index text ("1018:01") and name; empty at or past the end. A negative row is
    // refused with std::invalid_argument.
    std::string GetEntryIndex(int row) const;
    std::string GetEntryName(int row) const;
    int GetEntryCount() const { return static_cast<int>(m_rows.size()); }
    // Row i's first firmware version; 0 at or past the end.
    std::uint32_t GetEntryFirstVersion(int row) const;
    // The attribute of row i; null for a row whose type has none.
    TzAttribute* GetEntryAttribute(int row) const;
    // The first used attribute of that id: unsigned, then signed, then text.
    TzAttribute* FindEntry(int attributeId) const;

    const TzDictionaryRange& Range() const { return m_range; }
    // Counts the builds of the rows: a node laid out at another count regroups.
    unsigned Builds() const { return m_builds; }
    // The drive that holds the page (the folder's parent); null outside a folder.
    const TzObject* Drive() const;

    // The firmware version of the drive that holds the page (the folder's parent); 0 when
    // the page is not in a folder.
    std::uint32_t DriveFirmwareVersion() const;

    // The attribute id of a row: data class from access width and subindex, then the index
    // (or the row's own id where it travels otherwise).
    static int EntryId(const TzDictionaryEntry& entry);

private:
    struct Row {
        std::string index;
        std::string name;
        TzAttribute* attribute;
        std::uint32_t firstVersion;
    };
    enum class Pool { Unsigned, Signed, Text, None };
    static Pool PoolOf(const std::string& type, bool hex);
    // Every used attribute of the three pools.
    std::vector<TzAttribute*> Used() const;
    bool IsOnLine();

    const TzDictionaryRange& m_range;
    std::vector<std::unique_ptr<TzUlongAttribute>> m_unsigned;
    std::vector<std::unique_ptr<TzLongAttribute>> m_signed;
    std::vector<std::unique_ptr<TzStringAttribute>> m_texts;
    std::size_t m_usedUnsigned = 0;
    std::size_t m_usedSigned = 0;
    std::size_t m_usedTexts = 0;
    std::vector<Row> m_rows;
    bool m_hasSpecialRows = false;
    unsigned m_builds = 0;
    std::size_t m_baseProperties = 0;  // the properties before the rows (the page's own)
};

// A family's page class of one range: the family's record and the range's position in it.
template <const TzPdoFamily& (*FamilyOf)(), std::size_t RangeIndex>
class TzFamilyDictionaryPage : public TzDictionaryPage {
public:
    TzFamilyDictionaryPage() : TzDictionaryPage(FamilyOf().ranges[RangeIndex]) {}
};
