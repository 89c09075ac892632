#pragma once
// The scope engine of the legacy drives (Fenn, Galt), whose capture settings are ordinary
// drive attributes: each channel has an Input Signal (the signal code, 0 for none), a
// Scale Type and a manual Scale and Offset; the sweep and trigger have a Sample Period,
// Samples per division, a Trigger Source with its Trigger Threshold and a Trigger Status
// that the drive reports. The family arms the capture, reads a channel's blocks and
// keeps its samples; the engine does what both share: the signal a channel shows (its
// option, units and legend), the data flags, the poll that ends a capture, the values
// handed to the window and those loaded from a "ScopeData.csv" file (kept up to the
// capture length), and its observation of the settings.

#include "framework/model/TzScope.h"
#include "platform/Observer.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <cstdint>
#include <memory>
#include <vector>

class TzAttribute;
class TzChannelOption;
class TzIndexSelection;
class TzLongOptions;
class TzUlongAttribute;
class TzUnits;

class ParameterScope : public TzScope, public platform::Observer {
public:
    // Samples a channel holds: 8 blocks of 16 (Fenn), 4 of 32 (Galt).
    static constexpr int kSamples = 128;

    ParameterScope();
    ~ParameterScope() override;

    void Init() override;

    void EnableChannel(int channel, bool enable) override;
    // A channel with a signal chosen.
    bool IsChannelEnabled(int channel) override;
    bool IsChannelDataValid(int channel) override;
    // The samples of the last read (or of the file loaded since), at most data.size().
    void GetChannelData(int channel, std::vector<double>& data) override;
    // The file's samples, up to the capture length; the channel then counts as holding data.
    void SetChannelData(int channel, const std::vector<double>& data) override;
    int GetChannelCapacity() override { return kSamples; }
    // The chosen signal's name; "Unassigned" without one.
    std::string GetChannelLegend(int channel) override;
    double GetChannelOffset(int channel) override;
    double GetChannelScale(int channel) override;
    std::string GetChannelUnits(int channel) override;
    double GetSampleInterval() override;
    int GetSamplesPerDiv() override;
    // Refreshes the Trigger Status; true once when an armed capture reports it is done.
    bool PollTrigger() override;
    void ReadChannelData(int channel) override;

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    TzUlongAttribute* GetInputSignal(int channel) const;
    TzAttribute* GetScale(int channel) const;
    TzAttribute* GetOffset(int channel) const;
    TzAttribute* GetSamplePeriodAttr() const { return m_samplePeriod; }
    TzAttribute* GetSamplesPerDivision() const { return m_samplesPerDivision; }
    TzUlongAttribute* GetTriggerSource() const { return m_triggerSource; }
    TzAttribute* GetTriggerThreshold() const { return m_triggerThreshold; }
    TzIndexSelection* GetTriggerStatus() const { return m_triggerStatus; }
    // The chosen signal of the channel; null without one.
    TzChannelOption* GetChannelOption(int channel) const;
    TzUnits* GetTriggerUnits() const { return m_triggerUnits; }

protected:
    struct ChannelSlots {
        TzUlongAttribute* signal = nullptr;
        TzAttribute* scale = nullptr;
        TzAttribute* offset = nullptr;
    };
    // The family's attributes; the engine observes them.
    void BindChannel(int channel, ChannelSlots slotsOf);
    void BindSweep(TzAttribute* samplePeriod, TzAttribute* samplesPerDivision, TzUlongAttribute* triggerSource,
                   TzAttribute* triggerThreshold, TzIndexSelection* triggerStatus, int doneStatus);
    // The signal's scale object also goes to Scale, Offset and the Trigger Threshold (the
    // Fenn values are drive counts).
    void SetScaleObjectsFollowSignal(bool follow) { m_scaleObjectsFollow = follow; }
    void SetArmedFlag(bool armed) { SetArmed(armed); }
    // Stops observing what the engine bound (the family's destructor, before its members go).
    void Unbind();
    // Sets up the channel's Scale Type on its owner and id: "Auto", "Manual", then "Same As
    // ChA" ... for the channels before it; "Auto" chosen.
    void DefineScaleType(int channel, TzObject* owner, int id, int size);
    // A choice's options of that value size, (value, text) in order.
    static TzLongOptions* MakeOptions(TzObject* owner, int size,
                                      std::initializer_list<std::pair<int, const char*>> options);

    // The family's side of a channel's capture.
    virtual void SetCaptureOption(int channel, TzChannelOption* option) = 0;
    // Reads the channel's samples from the drive; false when the read failed.
    virtual bool ReadCapture(int channel) = 0;
    // The captured samples in display units into data (at most its size); nothing without
    // a signal.
    virtual void CaptureValues(int channel, std::vector<double>& data) = 0;
    // A family's own observed attributes; true when handled.
    virtual bool OnOwnUpdate(platform::Subject*, int) { return false; }

private:
    struct Channel {
        ChannelSlots bound;
        TzChannelOption* option = nullptr;
        TzUnits* units = nullptr;
        bool hasData = false;
        bool fromFile = false;
        std::vector<double> loaded;
    };
    void OnSignal(int channel);
    void OnTriggerSource();
    std::vector<TzAttribute*> Observed() const;

    std::array<Channel, kMaxChannels> m_channels;
    TzAttribute* m_samplePeriod = nullptr;
    TzAttribute* m_samplesPerDivision = nullptr;
    TzUlongAttribute* m_triggerSource = nullptr;
    TzAttribute* m_triggerThreshold = nullptr;
    TzIndexSelection* m_triggerStatus = nullptr;
    TzUnits* m_triggerUnits = nullptr;
    int m_doneStatus = 0;
    bool m_scaleObjectsFollow = false;
    bool m_bound = false;
};
