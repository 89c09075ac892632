#pragma once
// The black-box recorder of an Ostrel or Quen axis: the drive arms its recorder on "ETC27"
// and records by itself; the page keeps the recorder's settings (6.04: pretrigger and sample
// period; 6.05 to 6.08: the four input signals; 959 stored as it is) and its state
// ("Trigger Status": "Disable", "Ready", "Captured"), and fetches a held recording on Recall:
// "MOX" must answer "TOK", then blocks "MOX00" on are read until channel D holds 300
// samples. Outside a recall the blocks are read with "MOT". There is no arm text.
//
// The read runs the capture cycle of VexaScopeCapture: a refused block or a bad word ends the
// read with nothing kept. The first enabled channel reads all four; with no channel enabled
// nothing is read. Closing the window on line sets the stop flag and sends "ESC"; Recall and
// the next opening clear it again, so a recall after a close reads anew.
//
// Each channel also has its Scale Type, Scale and Offset for the plot (not stored), shown in
// the units of its signal; a signal code the channel list lacks becomes 0, and a change of a
// channel's signal drops only that channel's recording.

#include "app/factory/DriveCommand.h"
#include "drives/scope/VexaChannelCatalog.h"
#include "drives/scope/VexaScopeCapture.h"
#include "drives/scope/VexaScopeFamily.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzScope.h"
#include "framework/model/TzUlongAttribute.h"
#include "drives/scope/TzSnapShotTuning.h"
#include "drives/scope/VexaAScope.h"
#include "platform/Observer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vexa_scope {
// What the two recorders differ in.
struct BlackboxFamily {
    VexaScopeFamily capture; // identity and the 300-sample read
    unsigned pretrigger;     // initial drive value (tens of percent)
    const char* pretriggerDefault; // null: none
    VexaChannelCatalog::Masks channelMasks;
    const char* rowFamily; // the family whose channel row the window shows
};
} // namespace vexa_scope

class VexaBlackbox : public TzScope, public platform::Observer {
public:
    explicit VexaBlackbox(const vexa_scope::BlackboxFamily& family);
    ~VexaBlackbox() override;
    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    // Only another recorder of the same class.
    void Copy(TzObject* source, bool children) override;

    VexaScopeText& GetSettingsWord() { return m_settings; }
    VexaScopeText& GetScopeScaling() { return m_scaling; }
    TzUlongAttribute& GetSamplePeriod() { return m_samplePeriod; }
    TzUlongAttribute& GetPretrigger() { return m_pretrigger; }
    TzUlongAttribute& GetInputSignal(int channel) { return *m_signals[static_cast<std::size_t>(channel)]; }
    TzIndexSelection& GetIOMonitoringType(int channel) { return *m_ioTypes[static_cast<std::size_t>(channel)]; }
    TzUlongAttribute& GetScale(int channel) { return *m_scales[static_cast<std::size_t>(channel)]; }
    TzLongAttribute& GetOffset(int channel) { return *m_offsets[static_cast<std::size_t>(channel)]; }
    const vexa_scope::BlackboxFamily& GetFamily() const { return m_family; }
    TzIndexSelection& GetTriggerStatus() { return m_triggerStatus; }
    TzLongAttribute& GetSampleTime() { return m_sampleTime; }
    VexaScopeCapture& GetCapture() { return m_capture; }

    // "Start": "ETC27" on line; nothing off line.
    bool Start();
    // Recall mode and "MOX"; true only when the drive answers "TOK". Clears the stop flag.
    bool PrepareRecall();
    // Reads the recording on the first enabled channel; true when all four are complete.
    bool ReadRecording(int channel);
    // Opening the window on line: "ESC", and the stop flag cleared.
    void OnOpen();
    // Closing it on line: the stop flag and "ESC".
    void OnClose();
    const std::vector<double>& GetSamples(int channel) const { return m_capture.GetData(channel); }
    // "Snap Shot": the recording in the snapshot window; false when nothing was shown.
    bool ShowSnapShot();
    const TzSnapShot& GetLastSnapShot() const { return m_snapShot; }
    const TzSnapShotTuning& GetSnapShotTuning() const { return m_snapShotTuning; }

    // The recording as the scope window plots it. The recorder never arms, polls or runs
    // continuously: the drive decides when it records.
    void ArmTrigger() override;
    void EnableChannel(int channel, bool enable) override;
    bool IsChannelEnabled(int channel) override;
    bool IsChannelDataValid(int channel) override;
    void GetChannelData(int channel, std::vector<double>& data) override;
    void SetChannelData(int channel, const std::vector<double>& data) override;
    // A recording's 300 samples.
    int GetChannelCapacity() override;
    std::string GetChannelLegend(int channel) override;
    double GetChannelOffset(int channel) override;
    double GetChannelScale(int channel) override;
    TzChannelOptionList* GetChannelOptionList() override;
    std::string GetChannelUnits(int channel) override;
    double GetSampleInterval() override;
    void Idle() override;
    bool PollTrigger() override { return false; }
    void ReadChannelData(int channel) override { ReadRecording(channel); }
    void SetRunContinuous(bool) override {}
    int GetSamplesPerDiv() override { return 0; }
    bool IsReading() override { return m_capture.IsReading(); }
    void ArmTuningTrigger() override {}
    void ShowSnapShotTuning() override;
    // 0: keeps the pretrigger text and the four signal codes; 1: puts them back.
    void UpdateSweepParameters(int direction) override;
    // The pretrigger against its range and characters, the signal codes against the catalogue.
    bool CheckSweepParameters(Refusal& refusal) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // Sample Period: 1000 / "Sample Time" (0 counts as 125) as its scale, the base in ms as its step.
    void UpdateSampleTimeBase();

private:
    class Link;
    bool OnLine();
    TzChannelOption* Option(int channel);
    // The channel's signal: an unknown code becomes 0; Scale and Offset take its scale and
    // units; the channel's recording is dropped.
    void OnInputSignal(int channel);
    vexa_scope::SnapShotSource SnapShotOf();

    const vexa_scope::BlackboxFamily& m_family;
    VexaScopeText m_settings{GetDevice(), 4};
    VexaScopeText m_scaling{GetDevice(), 64};
    TzUlongAttribute m_samplePeriod{GetDevice(), 4};
    TzUlongAttribute m_pretrigger{GetDevice(), 4};
    std::array<std::unique_ptr<TzUlongAttribute>, 4> m_signals;
    std::array<std::unique_ptr<TzIndexSelection>, 4> m_ioTypes;
    std::array<std::unique_ptr<TzUlongAttribute>, 4> m_scales;
    std::array<std::unique_ptr<TzLongAttribute>, 4> m_offsets;
    TzIndexSelection m_triggerStatus{GetDevice()};
    TzLongAttribute m_sampleTime{GetDevice(), 4};
    DriveCommand m_cmdStart{GetDevice()};
    DriveCommand m_cmdMox{GetDevice()};
    DriveCommand m_cmdMot{GetDevice()};
    DriveCommand m_cmdEsc{GetDevice()};
    bool m_recall = false;
    std::unique_ptr<Link> m_link;
    VexaScopeCapture m_capture;
    std::unique_ptr<VexaChannelCatalog> m_channelList;
    TzSnapShot m_snapShot;
    TzSnapShotTuning m_snapShotTuning;
    bool m_guard = false; // set while the page tells its own attributes' observers
};

namespace vexa_scope {
// clang-format off
inline constexpr BlackboxFamily kOstrelBlackbox{
    {.name = "OstrelBlackbox", .classId = -1165, .version = 256, .default958 = "", .network = true,
     .pointsByFirmware = false, .channelCSignal = 11, .samplesPerDivision = 0, .samplePeriod = 10, .threshold = 0,
     .copiesFromBrenn = false, .copySourceDrive = 0, .writesScopeLog = false},
    5, nullptr, {0x99FFFFFF, 0x7FFFF3FC, 0}, "Ostrel"};
inline constexpr BlackboxFamily kQuenBlackbox{
    {.name = "QuenBlackbox", .classId = -965, .version = 260, .default958 = "", .network = true,
     .pointsByFirmware = false, .channelCSignal = 11, .samplesPerDivision = 0, .samplePeriod = 10, .threshold = 0,
     .copiesFromBrenn = false, .copySourceDrive = 0, .writesScopeLog = false, .captionsWithUnits = true},
    9, "90", {0x99FFFFFF, 0x7801F3FC, 0}, "Quen"};
// clang-format on
} // namespace vexa_scope
