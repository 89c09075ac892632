#pragma once
// The object behind an oscilloscope page: up to four channels of drive signals, the sweep
// and trigger settings, and the capture sequence the scope view drives (arm, poll for the
// finished capture, read the enabled channels, re-arm or go idle). The families implement
// the drive side (arm, poll, upload, abort) in their scope classes.

#include "framework/model/TzCommand.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzObject.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

class TzChannelOptionList;
class TzIndexSelection;

class TZTOOLS_API TzScope : public TzObject {
public:
    // The internal values of a channel's scale-type selection; 2 to 5 borrow the range
    // of channel A to D.
    enum ScaleType : int { kAutomatic = 0, kManual = 1, kSameAsA = 2 };
    static constexpr int kMaxChannels = 4;

    TzScope();
    ~TzScope() override;

    void Init() override;

    // The capture and channel operations; see the family classes for the drive side.
    virtual void ArmTrigger();
    virtual void EnableChannel(int channel, bool enable) = 0;
    virtual bool IsChannelEnabled(int channel) = 0;
    virtual bool IsChannelDataValid(int channel) = 0;
    // Copies the channel's values in display units, at most data.size() of them.
    virtual void GetChannelData(int channel, std::vector<double>& data) = 0;
    virtual void SetChannelData(int channel, const std::vector<double>& data);
    // The most samples a channel keeps of a data file (SetChannelData); the view refuses a
    // file of more rows, so that nothing of it is shown or saved again as zeros or cut off.
    static constexpr int kAnyLength = std::numeric_limits<int>::max();
    virtual int GetChannelCapacity() { return kAnyLength; }
    // "Channel A" to "Channel D".
    virtual std::string GetChannelLegend(int channel);
    virtual double GetChannelOffset(int channel);
    virtual TzChannelOptionList* GetChannelOptionList() = 0;
    // The channel's manual scale per division.
    virtual double GetChannelScale(int channel);
    virtual std::string GetChannelUnits(int channel) = 0;
    // Milliseconds between two samples.
    virtual double GetSampleInterval() = 0;
    virtual int GetNumDataPoints() { return 300; }
    virtual void Idle() {}
    // True exactly once when an armed capture has completed; must return quickly.
    virtual bool PollTrigger() = 0;
    virtual void ReadChannelData(int channel) = 0;
    virtual std::string GetScaleType(int channel);
    virtual void SetRunContinuous(bool run) { m_bRunContinuous = run; }
    virtual int GetSamplesPerDiv() = 0;
    // 0: fill the sweep texts and numbers from the attributes (before a save); 1: write
    // the ones just loaded from a file back (after a load).
    virtual void UpdateSweepParameters(int) {}
    // A setting of the record just loaded from a file that the scope cannot take as it
    // stands (out of its row's range, too wide for its characters, a signal the drive does
    // not have): false with the row, the file's value and why. Nothing is written.
    struct Refusal {
        std::string row;
        std::string value;
        std::string reason;
    };
    virtual bool CheckSweepParameters(Refusal&) { return true; }
    virtual bool IsReading() { return false; }
    virtual void ArmTuningTrigger();
    virtual void ShowSnapShotTuning() {}

    // Sweep texts of the scope data file.
    void SetSamplePeriod(const std::string& text) { m_sweep[0] = text; }
    void SetSamplesperdivision(const std::string& text) { m_sweep[1] = text; }
    void SetTriggerSignal(const std::string& text) { m_sweep[2] = text; }
    void SetTriggerMode(const std::string& text) { m_sweep[3] = text; }
    void SetTriggerThreshold(const std::string& text) { m_sweep[4] = text; }
    void SetPretrigger(const std::string& text) { m_sweep[5] = text; }
    const std::string& GetSamplePeriod() const { return m_sweep[0]; }
    const std::string& GetSamplesperdivision() const { return m_sweep[1]; }
    const std::string& GetTriggerSignal() const { return m_sweep[2]; }
    const std::string& GetTriggerMode() const { return m_sweep[3]; }
    const std::string& GetTriggerThreshold() const { return m_sweep[4]; }
    const std::string& GetPretrigger() const { return m_sweep[5]; }

    void SetChnName(int channel, const std::string& name);
    std::string GetChnName(int channel) const;
    void SetChnNameNum(int channel, int number);
    int GetChnNameNum(int channel) const;
    void SetTriggerSignalNum(int number) { m_triggerSignalNum = number; }
    int GetTriggerSignalNum() const { return m_triggerSignalNum; }
    void SetTriggerModeNum(int number) { m_triggerModeNum = number; }
    int GetTriggerModeNum() const { return m_triggerModeNum; }
    void SetNumSamples(int count) { m_numSamples = count; }
    int GetNumSamples() const { return m_numSamples; }

    TzFloatAttribute* GetCollectionDataProgress() { return &m_progress; }
    // Makes the progress a read-only, not stored attribute of the scope named by the id.
    void InitCollectionDataProgress(int stringId);
    TzCommand* GetArmTrigger() { return &m_armTrigger; }
    // Null for a channel outside 0 to 3.
    TzIndexSelection* GetChnScaleType(int channel) const;
    int GetChannelsNum() const { return m_channels; }
    // The selected option's data value of the channel's scale-type selection, whatever
    // the language of its texts.
    int GetScaleType_MultiLang(int channel);
    bool GetRunContinuous() const { return m_bRunContinuous; }
    bool IsArmed() const { return m_bArmed; }
    void SetSnapShotTuning() { m_snapShotTuning = 1; }
    void ResetSnapShotTuning() { m_snapShotTuning = 0; }
    int IsSnapShotTuning() const { return m_snapShotTuning; }

protected:
    void SetChannelsNum(int count) { m_channels = count; }
    void SetArmed(bool armed) { m_bArmed = armed; }

private:
    TzCommand m_armTrigger;
    bool m_bRunContinuous = false;
    bool m_bArmed = false;
    int m_channels = kMaxChannels;
    std::array<TzIndexSelection*, kMaxChannels> m_scaleTypes{};
    TzFloatAttribute m_progress;
    int m_snapShotTuning = 0;
    std::array<std::string, 6> m_sweep;
    std::array<std::string, kMaxChannels> m_chnNames;
    int m_triggerSignalNum = 0;
    int m_triggerModeNum = 0;
    std::array<int, kMaxChannels> m_chnNums{};
    int m_numSamples = 300;
};
