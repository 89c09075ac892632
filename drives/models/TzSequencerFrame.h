#pragma once
// One of the four sequencer frames of a Galt drive (class 25): the processor load of the
// frame ("Load", 128) and its peak ("Peak Load", 129), and the command that resets the
// peak (service 128). Supported from drive firmware 0x10102.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "framework/model/TzCommand.h"

class TzFloatAttribute;

class TzSequencerFrame : public TzDrivePage<25, 1, legacy::TablePage> {
public:
    static constexpr std::uint32_t kFirstFirmware = 0x10102;

    TzSequencerFrame() { SetFirstVersion(kFirstFirmware); }
    void Init() override;
    TzAttribute& GetLoad() const { return Attr("Load"); }
    TzAttribute& GetPeakLoad() const { return Attr("Peak Load"); }
    TzCommand& GetResetCommand() { return m_reset; }

private:
    TzCommand m_reset{GetDevice()};
};
