#pragma once
// The cam folder of a Galt drive (class 18), a child of its motion folder: the drive's
// camming function and, as a folder of the drive's file system, the home of its cams. Its
// "State" (128) says whether camming runs.

#include "app/programs/TzFolder.h"
#include "drives/models/DriveParameterBuilder.h"

class TzCamGalt : public TzFolder {
public:
    static constexpr int kClassId = 18;
    static constexpr int kStateId = 128;

    TzCamGalt();
    // The name "Cam" (no checks, no rename) and the camming attributes.
    void Init() override;
    // The cam files of the directory are not listed here.
    void AttachOnLineChildren() override {}

    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }

private:
    drive_param::Builder m_params;
};
