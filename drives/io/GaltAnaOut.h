#pragma once
// One analog output of a Galt drive (the drive's "DAC" class): in "Auto" it follows the
// drive signal its "Source" names (a code of the drive scope's signal list), in "Manual"
// it puts out its manual value; scale and offset apply in both. The scale's units name
// the source's units while the output follows it.

#include "app/factory/TzGridRowSource.h"
#include "drives/models/LegacyPage.h"
#include "platform/Observer.h"

class TzChannelOptionList;

class GaltAnaOut : public legacy::TablePage, public platform::Observer, public TzGridRowSource {
public:
    static constexpr int kClassId = 23;
    static constexpr std::uint32_t kObjectVersion = 4;
    // The outputs are instances 1 and 2 of the drive's class.
    static constexpr int kFirstInstance = 1;
    // "Volts" padded to 29 characters (as defined) and to 32 (after a change).
    static constexpr const char* kInitialUnits = "Volts                        ";
    static constexpr const char* kVolts = "Volts                           ";

    GaltAnaOut();
    ~GaltAnaOut() override;
    void Init() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    void NameAs(int);
    void NameIfEmpty(int) {}
    void AttachPin(TzDevice* device, int instance) { Attach(device, instance, 0); }

    // The scale's units after a change of mode or source, from that signal list: "Volts / "
    // and the source's units in "Auto" when the list has the source with units, else the
    // padded "Volts"; the scale's rows are told.
    void FitScaleUnits(TzChannelOptionList* list);
    // The drive scope's signal list; null without a drive root or scope.
    TzChannelOptionList* ScopeSignals() const;
    // "Source": a scope channel row over the drive scope's signal list.
    TzGridRow* CreateChannelRow(TzAttribute* attribute) override;

private:
    TzAttribute* m_mode = nullptr;
    TzAttribute* m_source = nullptr;
};
