#pragma once
// The owners of the group pages' entries: which object of a drive owns a list row, every
// attribute an owner defines, and the attributes a family's lists name that its owners do
// not define yet (on the owners the family record lists as such). Those are made from the
// list rows as parameter records (drive_param::Def): a whole parameter "G.NN" a numeric
// attribute with the id of its number (a hidden composite when the lists split it into
// digits), a digit "G.NN Dk" a one-character field of the one composite of that number
// (the drive's or a page's, else a hidden one made with the first digit's owner). A row
// its owner has, or another owner has by number and name, is left alone; ratio texts,
// bit rows and digit ranges are never made here.

#include "drives/models/DriveParameterBuilder.h"
#include "drives/params/GroupModeTables.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TzAttribute;
class TzObject;

namespace group_mode {

// The object of the drive that owns rows of that owner; null when the drive has none.
TzObject* OwnerObject(const Family& family, TzObject* drive, Owner owner);
// The text without the blanks at its ends (FT numbers and names).
std::string_view Trimmed(std::string_view text);
// An attribute's FT number, trimmed; for a one-digit field of a composite of data class 0
// the number it has once its composite is stored (before that it has none).
std::string NumberOf(TzAttribute& attribute);
// Every attribute an owner defines: the table-built ones (composites and their fields
// among them), then its lists.
std::vector<TzAttribute*> AttributesOf(TzObject* owner);

// The attributes of owners by FT number (NumberOf), each owner's read once, when it is first
// asked about: what a group page finds its rows by (a search of every attribute for each row
// cost most of a drive's tree). It holds as long as the owners gain and lose no attribute.
class NumberedAttributes {
public:
    // The owner's attributes of that number, in the order of AttributesOf.
    const std::vector<TzAttribute*>& Of(TzObject* owner, const std::string& ft);

private:
    std::unordered_map<TzObject*, std::unordered_map<std::string, std::vector<TzAttribute*>>> m_owners;
};

// The attributes a drive's group lists name and its owners lack, made and owned for the
// drive's life. Made after the drive and all its pages are initialised and before they
// are attached; the drive destroys it before its own attributes.
class ListedAttributes {
public:
    ListedAttributes(const Family& family, TzObject& drive);
    ~ListedAttributes();
    ListedAttributes(const ListedAttributes&) = delete;
    ListedAttributes& operator=(const ListedAttributes&) = delete;

    // The made attributes that only rows of special firmware name are read, written and
    // enabled only while the drive reports that firmware (`specials`: Special bits).
    void Gate(unsigned specials);

private:
    void Complete(const Family& family, TzObject& drive);

    std::deque<std::string> m_names; // the made composites' names and the composites' keys
    std::deque<std::vector<drive_param::Def>> m_tables; // outlive the builders' records
    std::vector<std::unique_ptr<drive_param::Builder>> m_builders; // drive's first
    std::vector<std::pair<TzAttribute*, std::uint8_t>> m_special;
};

// The listed attributes of a drive with a group mode folder; null for any other drive.
std::unique_ptr<ListedAttributes> CompleteOwners(TzObject& drive);

} // namespace group_mode
