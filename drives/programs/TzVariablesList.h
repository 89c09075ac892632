#pragma once
// The "Global Variables" list of a Galt drive (class -195): the drive program's global
// variables (TzVariable children).

#include "app/programs/TzFolder.h"

class TzVariable;

class TzVariablesList : public TzFolder {
public:
    static constexpr int kClassId = -195;

    TzVariablesList() { SetClass(kClassId); }
    void Init() override
    {
        InitPlain("Global Variables");
        SetClass(kClassId);
    }
    // The variable of that name; null when there is none.
    TzVariable* FindVariable(const std::string& name) const;
};
