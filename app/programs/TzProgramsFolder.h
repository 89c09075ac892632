#pragma once
// The "Programs" folder of a Galt drive (class -193); the drive's "Drivers" folder is one
// too, under class -158. It holds the drive's programs (TzProgram): its listing takes the
// drive's class-8 objects whose path lies in this folder.

#include "app/programs/TzFolder.h"

class TzProgramsFolder : public TzFolder {
public:
    static constexpr int kClassId = -193;

    TzProgramsFolder() { SetClass(kClassId); }
    // The name without checks and without the rename.
    void Init() override;
    void AttachOnLineChildren() override;
    // The child of that name; null when there is none.
    TzObject* FindNamed(const std::string& name);
};
