#pragma once
// Creates every model object of the program from its type id (its class id). The ids are
// a stored format: the Class column of the off-line database and the class of a ".uxf"
// object name them, so an id always names the same class.
//
// The table of all ids is data (TypeIds); a class takes part once it is registered for its
// id, which each family does with one line in RegisterBuiltClasses (TzMasterFactory.cpp).
// An id of the table whose class is not registered yet, and any id outside the table,
// creates nothing. The table also holds the ids of the pages an owner makes itself (a
// drive's group and mode folders, its control panels), flagged so: they are the program's
// classes, but never made here.

#include "framework/model/TzFactory.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class TzObject;

class TzMasterFactory : public TzFactory {
public:
    static constexpr int kLowestId = -1500;
    static constexpr int kHighestId = 27;

    // Builds a new object for the id; the argument is the requested type id.
    using Creator = TzObject* (*)(int typeId);

    // One id of the table.
    struct TypeId {
        int id;
        std::string className;
        // The class serves several ids or its constructor sets another number: the new
        // object's class id is set to the id it was created for.
        bool stamp;
        // Objects of the class are made by their owner only (a stored row of it is read by
        // that owner); no class is registered for the id.
        bool ownerMade = false;
    };

    // Registers every class that is built.
    TzMasterFactory();
    ~TzMasterFactory() override = default;

    // A new object of the id's class (not attached, not initialised; the caller owns it),
    // or null. Never throws for an unknown id.
    TzObject* CreateObject(int typeId) override;

    // Makes the class of the id available; the id must be one of the table's that an owner
    // does not make (a std::logic_error otherwise, so a typing slip cannot go unnoticed).
    void Register(int typeId, Creator creator);
    template <typename T>
    void Register(int typeId)
    {
        Register(typeId, [](int) -> TzObject* { return new T; });
    }
    // For the classes constructed with their type id.
    template <typename T>
    void RegisterWithId(int typeId)
    {
        Register(typeId, [](int id) -> TzObject* { return new T(id); });
    }

    bool IsRegistered(int typeId) const;
    // The classes made, by slot of their id: two factories with the same make the same objects.
    using Creators = std::array<Creator, kHighestId - kLowestId + 1>;
    const Creators& GetCreators() const { return m_creators; }
    // A class is known when it is made here or is one of the pages an owner makes itself
    // (flagged in the table; beside them only the Galt drive's encoder output, 28, which
    // its owner's own pages tell). Any other id, a gap of the stored range or one outside
    // it, is a newer program's, or damage.
    bool Knows(int typeId) override;
    bool Makes(int typeId) override { return IsRegistered(typeId); }
    // As the drive that makes the page names it (`class_names::NameAttributeOf`).
    int OwnerMadeNameAttribute(int typeId) override;
    // Made once for each class (`class_names::NameOfMade`).
    bool NameOfMade(int typeId, int& attribute, std::string& name) override;
    // Every legacy and shared class that holds stored rows has its rule in one table
    // (TzMasterFactory.cpp): the workspace's root and its folders hold drives, projects and
    // folders, a Galt drive's folders the files, programs, variables and cams a user adds to
    // them, an owner the pages it makes; such a class without a rule holds nothing. A class
    // of a drive family's block holds only its own family's (a page of one family's drive
    // under another family's is a damaged link) and the network drives' index table.
    bool MayHold(int parentClass, int childClass) override;
    // The family whose block (of the factory's classes, or of the pages a drive makes itself)
    // holds the id: its column in the blocks; -1 for the legacy and shared classes and ids
    // outside the table.
    static int FamilyOf(int typeId);
    // Every id of the table, family blocks first.
    static const std::vector<TypeId>& TypeIds();
    // The table row of the id; null when the id is not in the table.
    static const TypeId* FindTypeId(int typeId);

private:
    void RegisterBuiltClasses();
    static std::size_t Slot(int typeId) { return static_cast<std::size_t>(typeId - kLowestId); }

    Creators m_creators{};
};
