#pragma once
// The cam table of a Galt drive (class 27), in its motion folder: the drive's cam memory,
// into which one cam at a time is loaded (command 146, the cam named by "File Name") and
// from which it is unloaded (147).

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "framework/model/TzCommand.h"

class TzCamTable : public TzDrivePage<27, legacy::kGaltVersion, legacy::TablePage> {
public:
    static constexpr int kLoadService = 146;
    static constexpr int kUnloadService = 147;

    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;

    TzCommand& GetLoad() { return m_load; }
    TzCommand& GetUnload() { return m_unload; }

private:
    TzCommand m_load{GetDevice()};
    TzCommand m_unload{GetDevice()};
};
