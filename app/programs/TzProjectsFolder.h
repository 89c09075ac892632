#pragma once
// A folder of the Galt drive holding archived projects and loose C files (class -194; the
// drive's archive folder is one under class -182). Its listing makes a project of each
// "<name>.prj" directory and a source or header file of each ".c" or ".h" file.

#include "app/programs/TzFolder.h"

class TzProjectsFolder : public TzFolder {
public:
    static constexpr int kClassId = -194;

    TzProjectsFolder();
    explicit TzProjectsFolder(int classId);
    void AttachOnLineChildren() override;
    // The listing of an archive directory: a project per "<name>.prj" directory, then a
    // source or header file per ".c" or ".h" file (extensions compared exactly).
    static void ListProjectsAndSources(TzFolder& folder);
};
