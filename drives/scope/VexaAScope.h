#pragma once
// Oscilloscope page of the Vexa drives (VexaAB, VexaAD, VexaA, VexaT, VexaN, VexaNB, VexaNV,
// VexaND, Ostrel, Quen and Travex through their family record; the serial line's two-channel
// scopes are SerialScope): four channels, the sweep and the trigger, packed into parameter 958
// (channel signals and scale types, threshold, pretrigger, trigger mode and signal,
// samples per division, sample period) and parameter 959 (scale and offset of each
// channel); the capture cycle of VexaScopeCapture over the drive's "MOT" and "ESC"
// commands; the channel and trigger signal catalogues. It also keeps the drive's base
// sample interval "Sample Time" (monitor value 78), from which "Sample Period" is scaled.
//
// The Ostrel, Quen and Travex pages are network pages with their own family records.
// A page without a family record keeps only "Sample Time" and "Sample Period" and offers no
// capture.

#include "app/factory/DriveCommand.h"
#include "app/factory/TzGridRowSource.h"
#include "drives/scope/TzSnapShotTuning.h"
#include "drives/scope/VexaChannelCatalog.h"
#include "drives/scope/VexaScopeCapture.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzScope.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/Observer.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TzLongOptions;
class VexaADrive;

namespace vexa_scope {
// What a snapshot of a four-channel capture is made of.
struct SnapShotSource {
    TzScope& scope;                   // the legends, units and enabled channels
    const VexaScopeCapture& capture;  // the samples
    int points;                       // the rows shown (at most the snapshot's)
    double samplePeriod;              // ms
    bool captionsWithUnits;           // "Ch A: %s [%s]"
    bool numberedCaptions = false;    // "Ch1: %s" in place of "Ch A: %s"
    int channels = TzScope::kMaxChannels; // the page's channels (two on the serial line)
};
// A channel's scale types: "Auto", "Manual"; channel B also "Same As ChA" (2), D "Same As ChC" (4).
TzLongOptions* MakeScaleTypes(TzObject* owner, int channel);
// Copies the capture into a snapshot of `channels` shown channels.
void FillSnapShot(const SnapShotSource& source, TzSnapShot& shot, int channels);
// "Snap Shot": the channels' enabled flags, the capture and the window; false after a message
// (no channel enabled, or no window).
bool ShowSnapShot(const SnapShotSource& source, TzSnapShot& shot);
// A setting of a scope data file put into its attribute, only where it changes the value
// held (an empty text changes nothing): each change writes its composite once.
template <typename T>
void SetChanged(TzIntegerAttribute<T>& attribute, const std::string& text)
{
    if (!text.empty() && !attribute.Holds(text))
        attribute.SetAsString(text, TzValueOrigin::Held);
}
template <typename T>
void SetChanged(TzIntegerAttribute<T>& attribute, T value)
{
    if (attribute.GetInternalValue() != value)
        attribute.SetInternalValue(value);
}
// A setting of a scope data file checked as the same text typed into its row would be,
// only where it changes the value held: false with the refusal.
template <typename T>
bool CheckText(TzIntegerAttribute<T>& attribute, const std::string& row, const std::string& text,
               TzScope::Refusal& refusal)
{
    std::string reason;
    if (text.empty() || attribute.Holds(text) || attribute.Check(text, reason))
        return true;
    refusal = {row, text, reason.empty() ? "Invalid Entry" : reason};
    return false;
}
// A signal code of a scope data file: one of the list's that the attribute's characters
// hold, else false with the refusal.
bool CheckSignal(TzChannelOptionList* list, TzUlongAttribute& attribute, const std::string& row, int code,
                 TzScope::Refusal& refusal);
// The tact-time window, only when all four channels hold a capture; `inPositionSize` the
// drive's setting that gives the settling threshold (null: the window's default).
void ShowSnapShotTuning(const SnapShotSource& source, TzSnapShotTuning& shot, TzAttribute* inPositionSize);
} // namespace vexa_scope

// A settings parameter that takes only texts of its length in hexadecimal digits; any
// other text is refused with a message and the stored one stays.
class VexaScopeText : public TzCompositeAttribute {
public:
    VexaScopeText(TzDevice*& device, std::size_t length) : TzCompositeAttribute(device, true), m_length(length) {}
    bool SetInternalAsString(const std::string& text) override;
    void SetLength(std::size_t length) { m_length = length; }

protected:
    bool SetGivenAsString(const std::string& text) override;

private:
    bool Accepts(const std::string& text);
    std::size_t m_length;
};

class VexaAScope : public TzScope, public platform::Observer, public TzGridRowSource {
public:
    static constexpr int kClassId = -591;

    VexaAScope();
    ~VexaAScope() override;
    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void Copy(TzObject* source, bool children) override;

    // Re-reads the base interval and gives "Sample Period" its scale, step and default.
    // Does nothing in the WEXO edition, whose sample period is fixed.
    virtual void UpdateSampleTimeBase();
    static void SetFixedSamplePeriod(bool fixed) { s_fixedSamplePeriod = fixed; }
    static bool IsFixedSamplePeriod() { return s_fixedSamplePeriod; }

    TzLongAttribute& GetSampleTime() { return m_sampleTime; }
    // While a capture reads the drive, the tuning windows leave it alone.
    bool IsReading() override { return m_reading || m_capture.IsReading(); }
    void SetReading(bool reading) { m_reading = reading; }
    TzUlongAttribute& GetSamplePeriod() { return m_samplePeriod; }
    // "ESC": stops a capture in progress.
    DriveCommand& GetStopCaptureCommand() { return m_cmdEsc; }
    using TzScope::GetPretrigger;
    using TzScope::GetSamplesperdivision;
    using TzScope::GetTriggerMode;
    using TzScope::GetTriggerSignal;
    using TzScope::GetTriggerThreshold;

    // The family of the page; null when it offers no capture.
    const VexaScopeFamily* GetFamily() const { return m_family; }
    VexaScopeText& GetScopeConfig() { return m_config; }
    VexaScopeText& GetScopeScaling() { return m_scaling; }
    TzUlongAttribute& GetInputSignal(int channel) { return Channel(channel).inputSignal; }
    TzUlongAttribute& GetScale(int channel) { return Channel(channel).scale; }
    TzLongAttribute& GetOffset(int channel) { return Channel(channel).offset; }
    TzIndexSelection& GetIOMonitoringType(int channel) { return Channel(channel).ioType; }
    TzUlongAttribute& GetSamplesPerDivision() { return m_samplesPerDivision; }
    TzIndexSelection& GetTriggerModeAttr() { return m_triggerMode; }
    TzUlongAttribute& GetPretriggerAttr() { return m_pretrigger; }
    TzUlongAttribute& GetTriggerSignalAttr() { return m_triggerSignal; }
    TzLongAttribute& GetTriggerThresholdAttr() { return m_triggerThreshold; }
    TzIndexSelection& GetTriggerStatus() { return m_triggerStatus; }
    VexaScopeCapture& GetCapture() { return m_capture; }
    // The settings as parameters 958 and 959 hold them.
    VexaScopeSettings GetSettings();
    // The range checks of Sample Period, Samples per division and Pretrigger, made anew
    // (each opening of the window).
    void ResetValidations();

    // "Stop Triggering" and closing: the stop flag, and "ESC" once no exchange is in flight.
    void StopTriggering();
    // "ESC" to the drive (before the window opens).
    void SendEscape() { m_cmdEsc.Execute(true); }
    // The snapshots of the capture (rows of samples A, B, C, D, legends, shown channels),
    // filled anew before each opening.
    const TzSnapShot& GetLastSnapShot() const { return m_snapShot; }
    const TzSnapShotTuning& GetSnapShotTuning() const { return m_snapShotTuning; }
    // "Snap Shot": fills the snapshot and opens its window; false when nothing was shown. A
    // two-channel scope shows only a capture both channels hold, and says nothing otherwise.
    bool ShowSnapShot();
    void ShowSnapShotTuning() override;
    // A two-channel scope has no tact-time capture: the scope's own arm command, which the
    // drive does not support, says so and sends nothing; armed and tuning stay as they were.
    void ArmTuningTrigger() override;
    void SetRunContinuous(bool run) override;
    // The scope log: after each read channel A goes to `publish`; with a count, each of
    // that many captures after run continuous adds its rows to "ScopeLog.txt". With
    // `readTime` (the shared record's time stamp) an idle scope arms when it reads 3.14.
    static void SetScopeLog(int count, std::function<void(const std::vector<double>&)> publish,
                            std::function<bool(double&)> readTime = {});
    TzChannelOptionList* GetTriggerOptionList();
    // "Re-Collection": the drive still holds a finished capture (it answers "TOK" to "MOT").
    // Off line, or on a refused exchange, the command reports its failure and this is false.
    bool IsCaptureInDrive();

    // The parent drive's firmware (an analog or network Vexa drive); 0 without one.
    std::uint32_t DriveFirmware() const;
    // The sample count and read blocks of this scope from its drive's firmware, as Init sets
    // them; each scope keeps its own.
    void UpdateCaptureLength();

    // The capture, as the scope view drives it.
    void ArmTrigger() override;
    void EnableChannel(int channel, bool enable) override;
    bool IsChannelEnabled(int channel) override;
    bool IsChannelDataValid(int channel) override;
    void GetChannelData(int channel, std::vector<double>& data) override;
    void SetChannelData(int channel, const std::vector<double>& data) override;
    // A capture's length (at most 300), or any length on a family whose capture follows
    // the firmware.
    int GetChannelCapacity() override;
    std::string GetChannelLegend(int channel) override;
    double GetChannelOffset(int channel) override;
    TzChannelOptionList* GetChannelOptionList() override;
    double GetChannelScale(int channel) override;
    std::string GetChannelUnits(int channel) override;
    double GetSampleInterval() override;
    int GetNumDataPoints() override { return m_capture.GetPoints(); }
    void Idle() override;
    bool PollTrigger() override;
    // The first enabled channel reads all four.
    void ReadChannelData(int channel) override;
    int GetSamplesPerDiv() override;
    void UpdateSweepParameters(int direction) override;
    // Each setting the loaded record changes, against its row's range and characters, each
    // signal code against the channel and trigger catalogues.
    bool CheckSweepParameters(Refusal& refusal) override;

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // The channel row of a channel's Input Signal (over the channel catalogue, marked as a
    // channel's) or of the Trigger Signal (over the trigger catalogue); null for others.
    TzGridRow* CreateChannelRow(TzAttribute* attribute) override;
    // The name of the first function the digital input (output) page of `drive` (a Vexa
    // drive of either line) assigns to that pin; empty when none does.
    static std::string PinFunction(const TzObject* drive, bool input, int pin);

protected:
    int Channels() const { return GetChannelsNum(); }
    // The channel (trigger) signal list of the parent drive; null when the page has none.
    virtual std::unique_ptr<VexaChannelCatalog> MakeOptionList(bool trigger);
    // Both lists made anew (a firmware or edition that offers other signals): the old ones
    // stay alive until the page goes, for rows that still show them, and the channels and
    // the threshold take their scales and units from the new ones.
    void RebuildOptionLists();
    bool HasOptionLists() const { return m_channelList || m_triggerList; }
    // Refreshes "Sample Time" (0 counts as 125) and sets the scale 1000 / base (whole
    // number) and the step base / 1000 of "Sample Period", with its default text or not.
    void RescaleSamplePeriod(bool withDefault);

private:
    struct ChannelAttributes {
        explicit ChannelAttributes(TzDevice*& device)
            : scale(device, 4), offset(device, 4), inputSignal(device, 4), ioType(device)
        {
        }
        TzUlongAttribute scale;
        TzLongAttribute offset;
        TzUlongAttribute inputSignal;
        TzIndexSelection ioType;
    };
    class Link;

    ChannelAttributes& Channel(int channel) { return *m_channels[static_cast<std::size_t>(channel)]; }
    TzAttribute* DriveAttribute(const std::string& name) const;
    void InitCapture();
    // A Brenn drive's scope settings, converted to four channels.
    void CopyFromBrenn(TzObject& drive);
    void BindChannel(int channel);
    void OnInputSignal(int channel, bool rearm);
    void OnTriggerSignal();
    void RearmIfCapturing();
    void SyncStatus();
    std::uint32_t IOMask(int channel);
    void WriteScopeLog();

    TzLongAttribute m_sampleTime{GetDevice(), 4};
    TzUlongAttribute m_samplePeriod{GetDevice(), 4};
    static bool s_fixedSamplePeriod;
    bool m_reading = false;

    const VexaScopeFamily* m_family = nullptr;
    VexaScopeText m_config{GetDevice(), 32};
    VexaScopeText m_scaling{GetDevice(), 64};
    std::array<std::unique_ptr<ChannelAttributes>, 4> m_channels;
    TzUlongAttribute m_samplesPerDivision{GetDevice(), 4};
    TzIndexSelection m_triggerMode{GetDevice()};
    TzUlongAttribute m_pretrigger{GetDevice(), 4};
    TzUlongAttribute m_triggerSignal{GetDevice(), 4};
    TzLongAttribute m_triggerThreshold{GetDevice(), 4};
    TzIndexSelection m_triggerStatus{GetDevice()};
    DriveCommand m_cmdEsc{GetDevice()};
    DriveCommand m_cmdMot{GetDevice()};
    DriveCommand m_cmdMotResponse{GetDevice()};
    std::unique_ptr<Link> m_link;
    VexaScopeCapture m_capture;
    std::unique_ptr<VexaChannelCatalog> m_channelList;
    std::unique_ptr<VexaChannelCatalog> m_triggerList;
    std::vector<std::unique_ptr<VexaChannelCatalog>> m_replacedLists;
    vexa_scope::SnapShotSource SnapShotOf();
    TzSnapShot m_snapShot;
    TzSnapShotTuning m_snapShotTuning;
    int m_logCaptures = -1; // captures written to the scope log; -1 logging off
    int m_logRow = -1;      // the number of the next row
    static int s_logCount;
    static std::function<void(const std::vector<double>&)> s_publish;
    static std::function<bool(double&)> s_readLogTime;
    bool m_guard = false; // set while the page passes units and states to its own rows
};
