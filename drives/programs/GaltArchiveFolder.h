#pragma once
// The "Archives" folder of a Galt drive (class -182, set by the drive root).

#include "app/programs/TzFolder.h"

class GaltArchiveFolder : public TzFolder {
public:
    void Init() override { InitPlain("Archives"); }
};
