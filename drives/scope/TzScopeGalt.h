#pragma once
// The oscilloscope of a Galt drive: the drive object of class 4, with its four channels as
// child objects of class 26 (instances 1 to 4). The settings are the objects' attributes
// (channel signal 0x80, scale type 0x83, scale 0x84, offset 0x85; sample period 0x81,
// samples per division 0x94, trigger mode 0x91 "Manual"/"Auto", trigger edge 0x92,
// threshold 0x93, source 0x90, status 0x80); a trigger choice kept on the PC ("Falling
// Edge", "Immediate", "Rising Edge") follows and sets the stored mode and edge. The scope's
// services arm (0x80, from "Idle"), stop (0x81) and re-arm (0x82, from any other state);
// a capture is done when the status reads "Displaying Data", and each chosen channel then
// reads as 4 blocks of 32 samples through the channel-data service 0x90.

#include "drives/scope/ParameterScope.h"
#include "drives/scope/TzChannelDataGalt.h"
#include "drives/scope/TzScopeChannelGalt.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <array>
#include <memory>

class TzChannelOptionListGalt;

class TzScopeGalt : public ParameterScope {
public:
    static constexpr int kClassId = 4;
    static constexpr std::uint32_t kObjectVersion = 3;
    static constexpr std::uint32_t kFirstVersion = 0x10105;
    static constexpr int kArmService = 0x80;
    static constexpr int kStopService = 0x81;
    static constexpr int kRearmService = 0x82;

    TzScopeGalt();
    ~TzScopeGalt() override;

    void Init() override;
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    void Copy(TzObject* source, bool withChildren) override;
    // The channel objects A to D in turn, then null (for class 26 only).
    TzObject* GetChild(int classId) override;

    // Says what is missing (a trigger source without "Immediate", any signal), else arms
    // or re-arms by the drive's status; armed only when the drive took the service.
    void ArmTrigger() override;
    // Stops the drive's scope unless it is idle.
    void Idle() override;
    TzChannelOptionList* GetChannelOptionList() override;

    TzScopeChannelGalt& GetChannel(int channel) { return *m_channels[static_cast<std::size_t>(channel)].object; }
    TzChannelDataGalt& GetChannelDataCommand(int channel) { return *m_channels[static_cast<std::size_t>(channel)].data; }
    TzIndexSelection* GetScaleTypeAttr(int channel) const { return GetChnScaleType(channel); }
    TzFloatAttribute& GetSamplePeriod() { return m_samplePeriod; }
    TzLongAttribute& GetSamplesPerDivisionAttr() { return m_samplesPerDivision; }
    TzIndexSelection& GetTriggerMode() { return m_triggerMode; }
    TzIndexSelection& GetTriggerEdge() { return m_triggerEdge; }
    // "Trigger Mode" as the window shows it; not stored.
    TzIndexSelection& GetTriggerChoice() { return m_triggerChoice; }
    TzFloatAttribute& GetTriggerThresholdAttr() { return m_triggerThreshold; }
    TzUlongAttribute& GetTriggerSourceAttr() { return m_triggerSource; }
    TzIndexSelection& GetTriggerStatusAttr() { return m_triggerStatus; }
    TzCommand& GetArmCommand() { return m_arm; }
    TzCommand& GetStopCommand() { return m_stop; }
    TzCommand& GetRearmCommand() { return m_rearm; }

protected:
    void SetCaptureOption(int channel, TzChannelOption* option) override;
    bool ReadCapture(int channel) override;
    void CaptureValues(int channel, std::vector<double>& data) override;
    bool OnOwnUpdate(platform::Subject* subject, int reason) override;

private:
    struct Channel {
        TzScopeChannelGalt* object = nullptr; // a child of the scope once Init ran
        std::unique_ptr<TzFloatAttribute> scale;
        std::unique_ptr<TzFloatAttribute> offset;
        std::unique_ptr<TzChannelDataGalt> data;
    };
    void InitChannel(int channel);
    int Status();

    std::array<Channel, kMaxChannels> m_channels;
    TzFloatAttribute m_samplePeriod;
    TzLongAttribute m_samplesPerDivision;
    TzIndexSelection m_triggerMode;
    TzIndexSelection m_triggerEdge;
    TzIndexSelection m_triggerChoice;
    TzFloatAttribute m_triggerThreshold;
    TzUlongAttribute m_triggerSource;
    TzIndexSelection m_triggerStatus;
    TzCommand m_arm;
    TzCommand m_stop;
    TzCommand m_rearm;
    std::unique_ptr<TzChannelOptionListGalt> m_options;
    std::size_t m_childPosition = 0;
    bool m_choiceToMode = false; // the choice is writing the mode and edge
    bool m_modeToChoice = false; // the mode or edge is setting the choice
    bool m_childrenAdded = false;
};
