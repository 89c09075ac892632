#pragma once
// The "Archives" directory of a Galt drive (class -182 once the drive root sets it): the
// archived projects and loose C source and header files, listed as an archive folder is.

#include "app/programs/TzFolder.h"

class GaltArchiveFolder : public TzFolder {
public:
    static constexpr int kClassId = -200;

    GaltArchiveFolder();
    void Init() override { InitPlain("Archives"); }
    void AttachOnLineChildren() override;
    // Deletes every child in memory (the drive's directory is left as it is) and tells the
    // observers (reason 6).
    void Reset();
};
