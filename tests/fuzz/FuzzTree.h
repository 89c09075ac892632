/*
 * Gives the model targets a small object tree to work on. The factory turns a class id into a new
 * object, whose constructor sets that same id, and a page's Init registers its member attributes
 * under fixed ids, the numbers that start value lines such as "13:text".
 */
#pragma once
// The object classes the ".uxf" target reads into (and the first ".tdb" seed holds): a
// folder and a page that holds one attribute of each value kind, with the factory that
// makes them.

#include "framework/model/Tz3232Attribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDoubleAttribute.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzGearAttribute.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <initializer_list>

namespace tzfuzz {

constexpr int kFolder = -181;
constexpr int kPage = -100;

class Folder : public TzObject {
public:
    Folder() { SetClass(kFolder); }
};

class Page : public TzObject {
public:
    TzLongAttribute gain{GetDevice(), 2};
    TzUlongAttribute mask{GetDevice(), 4};
    TzBoolAttribute brake{GetDevice(), 4, 2};
    TzStringAttribute label{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    TzStringAttribute code{GetDevice(), 8, TzStringAttribute::Raw, ' '};
    TzFloatAttribute speed{GetDevice()};
    TzDoubleAttribute ratio{GetDevice()};
    TzGearAttribute gear{GetDevice()};
    Tz3232Attribute fixed{GetDevice()};

    Page()
    {
        SetClass(kPage);
        SetVersion(200);
    }
    void Init() override
    {
        TzObject::Init();
        // Ids follow the order of the list: gain 10, mask 11, brake 12, label 13 and so on to
        // fixed at 17. Moving an entry shifts the ids that the nesting target's text and existing
        // seeds use.
        int id = 10;
        for (TzAttribute* a : std::initializer_list<TzAttribute*>{&gain, &mask, &brake, &label, &code, &speed,
                                                                  &ratio, &fixed}) {
            a->SetObject(this);
            a->Define(id++);
            AddProperty(a);
        }
        gain.SetScale(10);
        // Kept out of the loop because this Define takes two ids.
        gear.SetObject(this);
        gear.Define(30, 31);
        AddProperty(&gear);
    }
};

class Factory : public TzFactory {
public:
    TzObject* CreateObject(int classId) override
    {
        if (classId == kFolder)
            return new Folder;
        if (classId == kPage)
            return new Page;
        // An unknown id, such as the nesting target's -55, gives null.
        return nullptr;
    }
};

} // namespace tzfuzz
