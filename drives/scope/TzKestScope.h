#pragma once
// The oscilloscope of a Fenn drive: every capture setting is a drive parameter read and
// written over the Kest protocol (channel signals 09F, scale types 1C1, scales 1B7,
// offsets 1B8, sample period 0A1, samples per division 1C2, trigger mode, threshold,
// source and position 0A2, 0A3, 0A0, 1CF, trigger status 0A5). The arm request is 0A41;
// the capture ends when the trigger status reads "Idle" again after an arm, and each
// chosen channel then reads as 8 blocks of 16 samples (parameter 0A6 for 16-bit signals,
// 109 for 32-bit ones, index 8 x channel + block). Firmware gates the scale types and
// samples per division (0x11D00), scale and offset (0x10C18) and the trigger position
// (0x12007).

#include "drives/scope/FennChannelData.h"
#include "drives/scope/ParameterScope.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzUlongAttribute.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TzChannelOption;
class TzKestChannelOptionList;

class TzKestScope : public ParameterScope {
public:
    static constexpr int kClassId = -164;
    static constexpr std::uint32_t kVersion = 0x13301;
    static constexpr int kArmRequest = 0x00A4FFFF;

    TzKestScope();
    ~TzKestScope() override;

    void Init() override;
    // Arms when a signal is chosen (the request 0A41); nothing otherwise.
    void ArmTrigger() override;
    // The owning drive's signal list, made on first use.
    TzChannelOptionList* GetChannelOptionList() override;

    TzIndexSelection* GetScaleTypeAttr(int channel) const { return GetChnScaleType(channel); }
    FennChannelData& GetChannelDataAttr(int channel) { return *m_channels[static_cast<std::size_t>(channel)].data; }
    TzUlongAttribute& GetSamplePeriod() { return m_samplePeriod; }
    TzUlongAttribute& GetSamplesPerDivisionAttr() { return m_samplesPerDivision; }
    TzIndexSelection& GetTriggerMode() { return m_triggerMode; }
    TzLongAttribute& GetTriggerThresholdAttr() { return m_triggerThreshold; }
    TzUlongAttribute& GetTriggerSourceAttr() { return m_triggerSource; }
    TzUlongAttribute& GetTriggerPosition() { return m_triggerPosition; }
    TzIndexSelection& GetTriggerStatusAttr() { return m_triggerStatus; }

protected:
    void SetCaptureOption(int channel, TzChannelOption* option) override;
    bool ReadCapture(int channel) override;
    void CaptureValues(int channel, std::vector<double>& data) override;

private:
    struct Channel {
        std::unique_ptr<TzUlongAttribute> signal;
        std::unique_ptr<TzLongAttribute> scale;
        std::unique_ptr<TzLongAttribute> offset;
        std::unique_ptr<FennChannelData> data;
    };
    void InitChannel(int channel);

    std::array<Channel, kMaxChannels> m_channels;
    TzUlongAttribute m_samplePeriod;
    TzUlongAttribute m_samplesPerDivision;
    TzIndexSelection m_triggerMode;
    TzLongAttribute m_triggerThreshold;
    TzUlongAttribute m_triggerSource;
    TzUlongAttribute m_triggerPosition;
    TzIndexSelection m_triggerStatus;
    std::unique_ptr<TzKestChannelOptionList> m_options;
};
