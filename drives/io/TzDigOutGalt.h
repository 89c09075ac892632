#pragma once
// One digital output of a Galt drive (the drive's "Output" class), with the drive's two
// services that switch it on (128) and off (129). They are enabled only while the output
// is attached to, or created on, an on-line drive.

#include "drives/io/GaltPin.h"
#include "framework/model/TzCommand.h"

class TzDigOutGalt : public GaltPin {
public:
    static constexpr int kClassId = 3;
    static constexpr int kOnService = 128;
    static constexpr int kOffService = 129;

    TzDigOutGalt() : GaltPin(kClassId, "Output") {}
    void Init() override;
    void AttachPin(TzDevice* device, int instance) override;
    void Create(TzDevice* device) override;
    // The output's own values; it has no children.
    void Copy(TzObject* source, bool withChildren) override;

    TzCommand& OnCommand() { return m_on; }
    TzCommand& OffCommand() { return m_off; }
    // Reads the state, then switches the output the other way.
    bool Toggle();

private:
    void EnableCommands(TzDevice* device);

    TzCommand m_on{GetDevice()};
    TzCommand m_off{GetDevice()};
};
