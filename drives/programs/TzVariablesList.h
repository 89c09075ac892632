#pragma once
// The "Global Variables" list of a Galt drive (class -195): the drive program's global
// variables (TzVariable children) in the drive's "Arrays" directory. On line it lists the
// variables the drive holds; off line the database's children are its variables.

#include "app/programs/TzFolder.h"

class TzVariable;

class TzVariablesList : public TzFolder {
public:
    static constexpr int kClassId = -195;

    TzVariablesList();
    void Init() override;
    // The parent's path, "/" when that is not empty, and "Arrays".
    std::string GetPath() override;
    void AttachOnLineChildren() override;
    // The variable of that name; null when there is none.
    TzVariable* FindVariable(const std::string& name) const;
};
