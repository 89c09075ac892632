#pragma once
// Creates a model object from its class id (the factory type id). The application
// supplies the only concrete factory and installs it with TzObject::SetFactory.

#include "framework/model/TzModelExport.h"

#include <string>

class TzObject;

class TZTOOLS_API TzFactory {
public:
    virtual ~TzFactory() = default;
    // A new object, built but not initialised (the caller calls Init and owns it), or
    // null for an unknown class id. Never throws.
    virtual TzObject* CreateObject(int classId) = 0;
    // Whether the class is one of the program's: one made here, or a page an object makes
    // itself. A stored row of a class it does not know (a newer program's, or a damaged
    // one) stays out of the tree. Any by default.
    virtual bool Knows(int classId)
    {
        (void)classId;
        return true;
    }
    // Whether CreateObject makes an object of the class (a page only its owner makes is
    // known but not made here). Those it knows by default.
    virtual bool Makes(int classId) { return Knows(classId); }
    // The attribute a stored object of a class only its owner makes (not made here) keeps its
    // name under; -1 for one that keeps none. None by default.
    virtual int OwnerMadeNameAttribute(int classId)
    {
        (void)classId;
        return -1;
    }
    // The attribute a new object of the class keeps its name under and the name it has once
    // initialised (not attached; a TzError of its Init leaves the name it has then); false,
    // with both left as they are, when CreateObject makes none. Makes the object each time
    // by default.
    virtual bool NameOfMade(int classId, int& attribute, std::string& name);
    // Whether an object of the child's class may stand under one of the parent's class in
    // a tree; a stored link against it is damage. Any by default.
    virtual bool MayHold(int parentClass, int childClass)
    {
        (void)parentClass;
        (void)childClass;
        return true;
    }
};
