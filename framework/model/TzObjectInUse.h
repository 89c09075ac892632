#pragma once
// Marks an object as worked on by a long operation over it and its children (a copy, a
// report), for the life of the guard. Such an operation lets the window messages run (its
// progress meter stays live), and an idle step run meanwhile must not free the object or
// the drive it belongs to: whoever frees objects at idle asks IsInUse and waits until the
// operation has returned.

#include "framework/model/TzModelExport.h"

#include <initializer_list>
#include <vector>

class TzObject;

class TZTOOLS_API TzObjectInUse {
public:
    // Null objects are passed over.
    explicit TzObjectInUse(TzObject* object);
    TzObjectInUse(std::initializer_list<TzObject*> objects);
    explicit TzObjectInUse(const std::vector<TzObject*>& objects);
    ~TzObjectInUse();
    TzObjectInUse(const TzObjectInUse&) = delete;
    TzObjectInUse& operator=(const TzObjectInUse&) = delete;

    // Whether a guard holds the object or one of the objects under it. A held object
    // that was freed meanwhile is only compared, never read.
    static bool IsInUse(const TzObject* object);

private:
    std::vector<TzObject*> m_objects;
};
