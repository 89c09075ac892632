#pragma once
// Analog-output page of a VexaA drive: a child of the drive object, created, initialised,
// attached and copied by it. Each of its two monitor outputs has a signal selection (the
// drive's code of the signal) and a scale in signal units per volt; the scale is shown
// through the scale of the selected signal and the drive's units object of its channel
// ("RPM/Volt" for a velocity signal). The signal list is made on first use and kept.
// The VexaAB and VexaAD pages share it; the VexaT page has outputs of its own numbering
// and keeps none of these.

#include "drives/models/DriveParameterBuilder.h"
#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <memory>

class TzChannelOptionList;
class TzValAttribute;

class VexaAAnalogOut : public TzObject, public platform::Observer {
public:
    static constexpr int kClassId = -587;

    VexaAAnalogOut();
    ~VexaAAnalogOut() override;
    void Init() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The signal list of the outputs; null under no VexaA drive.
    TzChannelOptionList* GetChannelOptionList();
    // The page's attribute of that name; null when there is none.
    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }

protected:
    // False for a page that keeps no output attributes.
    virtual bool HasMonitorOutputs() const { return true; }

private:
    // The scale of the selected signal goes to the channel's scale attribute.
    void ApplySignalScale(int channel);

    drive_param::Builder m_params;
    std::unique_ptr<TzChannelOptionList> m_signals;
    TzAttribute* m_selection[2] = {};
    TzValAttribute* m_scale[2] = {};
};
