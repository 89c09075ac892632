#pragma once
// The cam folder of a Galt drive (class 18), a child of its motion folder: the drive's
// camming function (its state, cycle counters, master and slave motion; commands 128
// enable and 129 disable) and, as a folder of the drive's file system, the home of its
// cams: every file listed in its directory is a cam file (class -155).

#include "app/programs/TzFolder.h"
#include "drives/models/DriveParameterBuilder.h"
#include "framework/model/TzCommand.h"

class TzCamGalt : public TzFolder {
public:
    static constexpr int kClassId = 18;
    static constexpr int kStateId = 128;
    static constexpr int kEnableService = 128;
    static constexpr int kDisableService = 129;

    TzCamGalt();
    // The name "Cam" (no checks, no rename), the camming attributes and commands.
    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    // The stored cam files; a file of an earlier build gives each its bytes (below).
    void AttachDBChildren() override;

    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    TzCommand& GetEnable() { return m_enable; }
    TzCommand& GetDisable() { return m_disable; }

protected:
    int ListedFileClass() const override;

private:
    void AdoptSharedCams();

    drive_param::Builder m_params;
    TzCommand m_enable{GetDevice()};
    TzCommand m_disable{GetDevice()};
};
