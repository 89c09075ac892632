#pragma once
// The fault page of every drive of the Vexa, linear and serial lines, written once and fed
// by a family record: the fault settings ("Following Error Limit", "AC Line Loss Fault
// Delay", on VexaT, Ostrel and Quen the two undervoltage settings), one flag per row of the
// family's fault and warning tables bound to the drive's status texts, the list of the
// faults set ("No Fault" when none; not on the serial line), the clear ("RST"), history
// ("EHY") and trace ("DIE") commands, and the fault-time trace of four channels that the
// fault detail window draws. VexaA and VexaN choose their tables by the drive's firmware
// version; Brenn adjusts its flags, trace signals and limit to it at every attach.

#include "app/factory/DriveCommand.h"
#include "app/factory/TzGridRowSource.h"
#include "drives/models/DriveParameterBuilder.h"
#include "drives/service/FaultRecords.h"
#include "drives/service/Faults.h"
#include "drives/service/VexaFaultTables.h"
#include "platform/Observer.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class TzAttribute;
class TzBoolAttribute;
class TzChannelOption;
class TzChannelOptionList;
class TzIndexSelection;

namespace fault_page {

enum class Kind : std::uint8_t {
    Vexa,   // the Vexa lines' pages
    Linear, // the Ostrel, Travex and Quen pages: the Vexa page with the linear line's values
    Serial, // the Solt, Brenn and Pramo pages: three-character codes, no current-fault list,
            // a history of codes only
};

// A firmware step: from that version on the family uses that column of its line's tables.
struct TableStep {
    std::uint32_t from;
    fault_table::Column column;
};

// Which channel option list the trace signals come from.
enum class Channels : std::uint8_t {
    None, VexaA, VexaAB, VexaAD, VexaT, VexaN, VexaNB, VexaNV, VexaND, Ostrel, Travex, Quen, Solt, Brenn, Pramo
};

struct Record {
    int classId;
    std::uint32_t version;
    Kind kind = Kind::Vexa;
    fault_table::Line line = fault_table::Line::Analog;
    std::vector<TableStep> steps; // highest first; the first the firmware reaches is used
    const char* followingErrorLimit = "41943040"; // its initial drive value
    const char* limitDefaultText = nullptr;       // the grid's Default text of it
    bool delayByFirmware = false; // "AC Line Loss Fault Delay" up to 2000 below 515
    bool undervoltage = false;    // VexaT's two undervoltage settings
    bool traceProperties = true;  // "Sample Period" and the channel signals are properties
    // VexaN: the limit is 999999999 below firmware 262 and in the HBR edition.
    bool oldFirmwareLimit = false;
    // The drives (class ids) whose fault page settings a copy takes: VexaN, VexaNB, VexaND
    // and the linear line from a VexaA or Brenn drive, Brenn from a Pramo drive.
    std::vector<int> copySources = {};
    Channels channels = Channels::None;
    std::uint32_t secondMask = 0x0000300C;
    std::uint32_t hbrSecondMask = 0;   // 0: as secondMask
    bool modbus = false;               // VexaT: the settings' Modbus registers
    // The settings: ids, ranges and the drive values they start with.
    int limitId = 320;
    double limitMax = 2147483647;
    int delayId = 504;
    double delayMax = 5000;
    // The trace: samples per channel (and the largest "Samples per division"); "Sample
    // Period" (data class and number; the four channels follow it) shown as drive value
    // divided by its scale, and the drive value it starts with.
    int tracePoints = 50;
    int traceClass = 6;
    int traceFirst = 604;
    double sampleScale = 8;
    int samplePrecision = 3;
    double sampleMax = 100;
    const char* sampleValue = "8";
    std::uint32_t traceMask = 0x997F7FFF; // the signal categories of the channel list
    const char* noFaultText = "No Fault"; // the current-fault list's first entry
    bool warningDisable = false;          // Quen: "Warning Disable Setting" and "CAP Warning Disable"
    bool rawHistoryCodes = false;         // Solt: a history field is the code's digits as they come
    // Brenn: the flags, the channel list and the limit follow the firmware at every attach.
    bool firmwareRules = false;
};

const Record& VexaA();
const Record& VexaAB();
const Record& VexaAD();
const Record& VexaT();
const Record& VexaN();
const Record& VexaNB();
const Record& VexaNV();
const Record& VexaND();
const Record& Quen();
const Record& Travex();
const Record& Ostrel();
const Record& Solt();
const Record& Brenn();
const Record& Pramo();

// A fault flag reads the status text's five characters from position 7 ("E0038" or
// "READY"; three characters, "E38" or "RDY", with the short codes).
inline constexpr int kCodeStart = 7;
inline constexpr int kCurrentFaults = 15;
inline constexpr int kChannels = 4;

} // namespace fault_page

class VexaAFaults : public Faults, public platform::Observer, public TzGridRowSource {
public:
    static constexpr int kClassId = -586;

    VexaAFaults();
    ~VexaAFaults() override;

    void Init() override;
    // From a page of its own class only (and, on the converting families, from a VexaA or
    // Brenn drive): the properties as text, no children.
    void Copy(TzObject* source, bool deep) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // The VexaN limit's default text follows the drive's firmware once more.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    // A channel's signal shows as a choice of the family's trace signals.
    TzGridRow* CreateChannelRow(TzAttribute* attribute) override;

    const fault_page::Record& GetRecord() const { return m_record; }
    DriveCommand& GetClearFaultCommand() { return m_clear; }
    DriveCommand& GetHistoryCommand() { return m_history; }
    DriveCommand& GetTraceCommand() { return m_trace; }

    TzAttribute& GetFollowingErrorLimit() const { return m_params.Get("Following Error Limit"); }
    // Brenn: the flags, the channel list and the limit follow the drive's firmware.
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;

    // Null where the record builds no such attribute.
    TzAttribute* Find(const std::string& name) const { return m_params.Find(name); }
    // The fault flags in table order, then the warning flags in bit order. None when the
    // page was made without its drive.
    const std::vector<TzBoolAttribute*>& GetFaultFlags() const { return m_flags; }
    // Entry 0 "No Fault", then up to 14 names of the set flags.
    const std::vector<TzBoolAttribute*>& GetCurrentFaults() const { return m_current; }
    // The table in force at the drive's present firmware version.
    fault_table::Table CurrentTable() const;

    // Reads the history from the drive and appends its report; nothing on a failure.
    void GetFaultHistory(std::string& report);
    // Decodes a trace reply into the channel's samples.
    void SetChannelData(int channel, const std::string& reply);
    // The family's trace signals, made on first use; null where the family has none yet.
    TzChannelOptionList* GetChannelOptionList();
    // Brenn: the variant of the channel list in use (0, 4, 12 or 28); -1 before it is made.
    int GetChannelVariant() const { return m_channelVariant; }

    TzAttribute* GetChannelSignal(int channel) const;
    TzAttribute* GetChannelScaleAttr(int channel) const;
    TzAttribute* GetChannelOffsetAttr(int channel) const;
    TzIndexSelection* GetSelectedSignalAttr(int channel) const;
    TzAttribute* GetSamplesPerDivisionAttr() const { return m_samplesPerDivision; }
    TzAttribute* GetSamplePeriodAttr() const { return m_samplePeriod; }
    const std::vector<float>& GetSamples(int channel) const { return Channel(channel).samples; }

    // Faults.
    bool IsTraceChannelValid(int channel) override;
    int GetTraceData(int channel, std::vector<float>& data) override;
    std::string GetTraceSignalName(int channel) override;
    std::string GetTraceUnits(int channel) override;
    double GetSamplePeriod() override;
    int GetNumTracePoints() override { return m_record.tracePoints; }
    double GetTraceScale(int channel) override;
    std::string GetTraceScaleTypeText(int channel) override;
    double GetTraceOffset(int channel) override;
    int GetSamplesPerDivision() override;
    TzBoolAttribute* GetTraceVisibleAttr(int channel) override;
    TzIndexSelection* GetTraceScaleTypeAttr(int channel) override;
    void ReadTraceChannel(int channel) override;

protected:
    explicit VexaAFaults(const fault_page::Record& record);

private:
    struct TraceChannel {
        TzAttribute* signal = nullptr;
        TzAttribute* scale = nullptr;
        TzAttribute* offset = nullptr;
        TzIndexSelection* scaleType = nullptr;
        TzBoolAttribute* visible = nullptr;
        TzIndexSelection* selected = nullptr;
        std::vector<float> samples;
        bool hasData = false;
        std::string reply;
    };

    void BuildSettings();
    void BuildTrace();
    void BuildFlags(const fault_table::Table& table);
    void ApplyFirmwareRules();
    void ReplaceChannelList(int variant);
    std::unique_ptr<TzChannelOptionList> MakeChannelList(int variant);
    void AddFlags(std::vector<drive_param::Def> flags, const std::vector<std::string>& trueTexts,
                  const std::vector<std::string>& falseTexts, const std::vector<std::string>& tips);
    void RebuildCurrentFaults();
    void OnSignal(int channel);
    TzChannelOption* OptionOf(int channel);
    bool CopyFromDrive(TzObject* source);
    const TraceChannel& Channel(int channel) const;
    TraceChannel* ChannelAt(int channel);
    void NotifyPage();

    const fault_page::Record& m_record;
    DriveCommand m_clear{GetDevice()};
    DriveCommand m_history{GetDevice()};
    DriveCommand m_trace{GetDevice()};
    // The trace signals outlive the attributes that use their units and scale objects.
    std::unique_ptr<TzChannelOptionList> m_optionList;
    bool m_optionListMade = false;
    // The records outlive the builder's attributes; the flags' names outlive their records.
    std::deque<std::vector<drive_param::Def>> m_defs;
    std::deque<std::string> m_names;
    drive_param::Builder m_params;
    std::vector<TzBoolAttribute*> m_flags;
    std::vector<TzBoolAttribute*> m_allFlags; // every flag built; m_flags those in force
    int m_channelVariant = -1;
    std::vector<TzBoolAttribute*> m_current;
    std::vector<TraceChannel> m_channels;
    TzAttribute* m_samplePeriod = nullptr;
    TzAttribute* m_samplesPerDivision = nullptr;
    bool m_renotifying = false;
};
