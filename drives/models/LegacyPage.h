#pragma once
// The page objects of the legacy drives (Fenn, Galt) whose own parameters belong to their
// page kinds (their identity is TzDrivePage's): for an object that owns pages of its own,
// the attach and copy of those member pages by class id; a page built from a table.

#include "drives/models/DriveParameterBuilder.h"
#include "framework/model/TzCommand.h"
#include "framework/model/TzObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace legacy {

// The firmware version an off-line Fenn object assumes.
constexpr std::uint32_t kFennVersion = 0x13301;
// The object version of the Galt pages that have none of their own.
constexpr std::uint32_t kGaltVersion = 1;

// An object whose children are its own members, made with it: rows read from the
// off-line database attach to the member of their class (the k-th row of a class to the
// k-th member of that class), on line every member attaches with `OnLineInstance`, and
// a copy copies member into member of the same class.
class MemberPages : public TzObject {
public:
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    void Copy(TzObject* source, bool withChildren) override;
    // The member of the class (an exchange file's child goes into it); else the framework's.
    TzObject* GetChild(int classId) override;

protected:
    // The members in child order (every member is also a child once Init ran).
    virtual std::vector<TzObject*> Members() const = 0;
    virtual int OnLineInstance(const TzObject&) const { return 1; }
    // The message for a stored child link that the database cannot resolve.
    virtual const char* CorruptText() const { return "Corrupted data file. Data may have been lost."; }
};

// The stored value of the option a choice (TzIndexSelection with integer options) has
// chosen; -1 without a choice or for another kind of attribute.
int OptionValue(TzAttribute* attribute);
// Chooses the option that stores the value; false when no option does.
bool SelectValue(TzAttribute* attribute, int value);
// The first property or status value of the object with that name; null when it has none
// (or there is no object).
TzAttribute* AttributeNamed(TzObject* object, const std::string& name);

// A page whose attributes come from a table of records (drive_param::Def).
class TablePage : public TzObject {
public:
    TablePage() : m_params(this, GetDevice()) {}
    ~TablePage() override;

    // The page's attribute of that name (the first one); null when there is none.
    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    TzAttribute* Find(const std::string& name, int id) const { return m_params.Find(name, id); }
    TzAttribute& Attr(const std::string& name) const { return m_params.Get(name); }
    // Gives the records' named units and scale objects (the owning drive's) to the attributes.
    void AssignUnitObjects(std::function<TzUnits*(const char*)> unitsOf, std::function<TzScale*(const char*)> scaleOf);
    // The page's command of that service; null when it has none.
    TzCommand* CommandOf(int service) const;

protected:
    // Builds the records, then lists the named ones as properties and as status values.
    void Define(std::span<const drive_param::Def> table, std::span<const char* const> properties,
                std::span<const char* const> status);
    // One command per service of the page's object, in its command list in this order.
    void DefineCommands(std::span<const int> services);

    drive_param::Builder m_params;

private:
    std::vector<std::unique_ptr<TzCommand>> m_ownCommands;
};

} // namespace legacy
