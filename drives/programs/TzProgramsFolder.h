#pragma once
// The "Programs" folder of a Galt drive (class -193); the drive's "Drivers" folder is one
// too, under class -158. It holds the drive's programs (TzProgram).

#include "drives/programs/TzFolder.h"

class TzProgramsFolder : public TzFolder {
public:
    static constexpr int kClassId = -193;

    TzProgramsFolder() { SetClass(kClassId); }
    void Init() override;
    // The child of that name; null when there is none.
    TzObject* FindNamed(const std::string& name);
};
