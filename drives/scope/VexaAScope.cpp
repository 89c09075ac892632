/*
 * Runs the oscilloscope page: it binds the scope's settings to fixed places in two hexadecimal
 * settings texts (attributes 958 and 959), arms captures from those texts, and hands the samples
 * to the display, the snapshots, the data file and a log. Init picks the family record by class
 * id, and without one the page has no capture. Changes to a setting come in through OnUpdate,
 * which refreshes units and observers and, where the drive's capture depends on the setting, stops
 * and re-arms it. The capture itself is kept by m_capture, which talks to the drive through Link;
 * after a call that can move its state, SyncStatus copies that state to the page's attributes.
 * m_guard marks the page's own writes, so that they do not come back as changes from outside.
 */
#include "drives/scope/VexaAScope.h"

#include "drives/models/BrennDrive.h"
#include "drives/models/VexaADefault.h"
#include "drives/models/VexaABDrive.h"
#include "drives/scope/VexaABChannelRow.h"
#include "drives/scope/VexaChannelRows.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/scope/VexaNetworkScope.h"
#include "drives/io/TzDigitalIOPage.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzScopeData.h"
#include "framework/model/TzUnits.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValRangeValidation.h"
#include "framework/model/TzValueNotes.h"
#include "platform/CText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

// When set, the period no longer follows the drive's base interval in
// VexaAScope::UpdateSampleTimeBase, and four-channel families that have the WEXO form count it in
// 1/16 ms.
bool VexaAScope::s_fixedSamplePeriod = false;
// The number of captures one log run takes. Zero or less switches off all of WriteScopeLog, the
// publishing included. The log's settings are static and so are shared by all scope pages.
int VexaAScope::s_logCount = 0;
std::function<void(const std::vector<double>&)> VexaAScope::s_publish;
std::function<bool(double&)> VexaAScope::s_readLogTime;

namespace {

// The signal code whose samples are a word of I/O bits. With this code the I/O monitoring type is
// shown and picks one bit of the word.
constexpr unsigned kDigitalIO = 15;

// The families' records by the page's class id.
const VexaScopeFamily* FamilyFor(int classId)
{
    // Null for a class id that no record carries; Init then leaves out InitCapture, and the
    // methods that need a capture test m_family first.
    for (const VexaScopeFamily* family :
         {&vexa_scope::kVexaAB, &vexa_scope::kVexaAD, &vexa_scope::kVexaA, &vexa_scope::kVexaT, &vexa_scope::kVexaN,
          &vexa_scope::kVexaNB, &vexa_scope::kVexaNV, &vexa_scope::kVexaND, &vexa_scope::kOstrel, &vexa_scope::kQuen,
          &vexa_scope::kTravex, &vexa_scope::kSolt, &vexa_scope::kPramo, &vexa_scope::kBrenn})
        if (family->classId == classId)
            return family;
    return nullptr;
}

// A table entry's position matters as much as its bit: the I/O type attribute holds the position,
// IOMask turns it into the bit, and GetChannelLegend tells inputs from outputs by ranges of
// positions. An entry added or moved in a table needs the numbers in GetChannelLegend changed with
// it.
struct IOOption {
    int value;
    const char* text;
};

// The I/O monitoring types: which bit of the drive's I/O word a digital channel shows.
constexpr IOOption kIOTypes[] = {
    {-1, "Full I/O Data"},        {1, "Digital Input #1"},      {2, "Digital Input #2"},
    {4, "Digital Input #3"},      {8, "Digital Input #4"},      {16, "Digital Input #5"},
    {32, "Digital Input #6"},     {64, "Digital Input #7"},     {128, "Digital Input #8"},
    {256, "Digital Input #9"},    {512, "Digital Input #10"},   {1024, "Emergency Stop Input"},
    {2048, "Digital Output #1"},  {4096, "Digital Output #2"},  {8192, "Digital Output #3"},
    {32768, "Digital Output #4"}, {65536, "Digital Output #5"}, {131072, "Digital Output #6"},
    {16384, "Alarm Output"},
};
// The network line's drives have five inputs besides 9, 10 and the emergency stop, and
// three outputs.
constexpr IOOption kNetworkIOTypes[] = {
    {-1, "Full I/O Data"},       {1, "Digital Input #1"},    {2, "Digital Input #2"},
    {4, "Digital Input #3"},     {8, "Digital Input #4"},    {16, "Digital Input #5"},
    {256, "Digital Input #9"},   {512, "Digital Input #10"}, {1024, "Emergency Stop Input"},
    {2048, "Digital Output #1"}, {4096, "Digital Output #2"}, {8192, "Digital Output #3"},
    {16384, "Alarm Output"},
};

std::span<const IOOption> IOTypes(const VexaScopeFamily* family)
{
    // A page without a family gets the longer table, the same choice GetChannelLegend makes when
    // it treats a missing family as not being on the network line.
    if (family && family->network)
        return kNetworkIOTypes;
    return kIOTypes;
}

void Tell(TzAttribute& attribute, int reason)
{
    // Sends a notice although the attribute's own value was not set. It is needed after a change
    // of scale or units, where the stored number stays the same but the text shown for it does
    // not.
    static_cast<TzMvcModel&>(attribute).UpdateAllObservers(reason);
}

// After a signal code the catalogue lacks was replaced: when the code came in with a new
// settings text, its field was still taking that text and dropped the member's write, so the
// replacement is written into the text here (the capture arms from the text). Runs outside
// the page's guard, so that the other fields' changes it brings are handled.
void WriteBackCode(TzUlongAttribute& attribute)
{
    // Does nothing when the attribute has no field in a text or when the text already holds the
    // code, so a code that went in normally is not written twice.
    const std::uint32_t code = attribute.GetInternalValue();
    TzAttributeField* field = attribute.GetField();
    std::uint32_t stored = 0;
    if (!field || !field->GetComposite() || (field->GetULong(stored) && stored == code))
        return;
    char text[16];
    // The code is padded with zeros to the field's width, so that it replaces the old characters
    // exactly: code 0 becomes "00" in a two-character signal field and "000" in the
    // three-character trigger field. A shorter text would leave digits of the old code behind.
    std::snprintf(text, sizeof text, "%0*X", field->GetFieldLength(), static_cast<unsigned>(code));
    field->GetComposite()->SetFieldAsString(text, field->GetFieldStartPos(), field->GetFieldLength());
}

} // namespace

// Both setters ask here before the base class sees the text, so a text of the wrong length or with
// other characters never reaches the fields that are cut from it by position. The refusal is
// reported in one of two ways: as a note while notes are being collected, otherwise at once in a
// message box.
bool VexaScopeText::Accepts(const std::string& text)
{
    if (VexaScopeSettings::IsHexText(text, m_length))
        return true;
    // Within a copy (or an import) the text is a line of the step's one message after it.
    if (TzValueNotes::Collecting()) {
        TzValueNotes::NotTaken(*this, {}, text, platform::FormatC("not %zu hexadecimal digits", m_length));
        return false;
    }
    char message[160];
    std::snprintf(message, sizeof message, "%s: \"%s\" is not %zu hexadecimal digits; the settings stay as they are.",
                  GetName().c_str(), text.c_str(), m_length);
    TzMsgBox().Show(message, 0, 0);
    return false;
}

bool VexaScopeText::SetGivenAsString(const std::string& text)
{
    return Accepts(text) && TzCompositeAttribute::SetGivenAsString(text);
}

bool VexaScopeText::SetInternalAsString(const std::string& text)
{
    return Accepts(text) && TzCompositeAttribute::SetInternalAsString(text);
}

// The page's drive commands as the capture cycle's link.
class VexaAScope::Link : public VexaScopeLink {
public:
    explicit Link(VexaAScope& scope) : m_scope(scope) {}
    // Arming sends the settings text with the "MOT" command that was defined for sending; Query
    // uses the second "MOT" command, from which the reply is read.
    bool Arm(const std::string& text) override { return m_scope.m_cmdMot.ExecuteWithData(text, true); }
    bool Query(const std::string& argument, std::string& reply) override
    {
        // The reply is copied even when the command failed, so a caller has to look at the result
        // before it trusts the text.
        const bool done = m_scope.m_cmdMotResponse.ExecuteWithData(argument, true);
        reply = m_scope.m_cmdMotResponse.GetReply();
        return done;
    }
    bool Escape() override { return m_scope.m_cmdEsc.Execute(true); }

private:
    VexaAScope& m_scope;
};

// The capture starts with the VexaA record merely because it needs one; InitCapture gives it the
// page's own. It is built from *m_link, so m_link has to be constructed before it. All channels
// are created here, which lets Channel(k) be used on a page that never gets a family.
VexaAScope::VexaAScope() : m_link(std::make_unique<Link>(*this)), m_capture(vexa_scope::kVexaA, *m_link)
{
    SetClass(kClassId);
    for (auto& channel : m_channels)
        channel = std::make_unique<ChannelAttributes>(GetDevice());
}

VexaAScope::~VexaAScope()
{
    // The catalogues' scales and units go before the attributes that show through them.
    for (auto& channel : m_channels)
        for (TzValAttribute* attribute : std::initializer_list<TzValAttribute*>{&channel->scale, &channel->offset}) {
            attribute->SetScaleObject(nullptr);
            attribute->SetUnitsObject(nullptr);
        }
    m_triggerThreshold.SetScaleObject(nullptr);
    m_triggerThreshold.SetUnitsObject(nullptr);
    // Observers are added in InitCapture and BindChannel, which run only with a family, so without
    // one there is nothing to take off. An attribute that gets this page as observer there has to
    // be named below as well, or it would keep a pointer to a destroyed page.
    if (!m_family)
        return;
    for (auto& channel : m_channels) {
        for (TzAttribute* attribute : std::initializer_list<TzAttribute*>{&channel->inputSignal, &channel->scale,
                                                                          &channel->offset})
            attribute->RemoveObserver(this);
    }
    for (int k = 0; k < kMaxChannels; ++k)
        GetChnScaleType(k)->RemoveObserver(this);
    for (TzAttribute* attribute : std::initializer_list<TzAttribute*>{
             &m_triggerSignal, &m_samplesPerDivision, &m_triggerMode, &m_samplePeriod, &m_pretrigger,
             &m_triggerThreshold})
        attribute->RemoveObserver(this);
}

// The parent's type decides where the firmware number comes from; a parent of none of these types
// gives 0. The number is passed to the capture ahead of the question how many points it takes.
std::uint32_t VexaAScope::DriveFirmware() const
{
    if (auto* drive = dynamic_cast<VexaADrive*>(GetParent()))
        return drive->FirmwareVersion();
    if (auto* drive = dynamic_cast<VexaNetworkDrive*>(GetParent()))
        return drive->FirmwareVersion();
    if (auto* drive = dynamic_cast<BrennDrive*>(GetParent()))
        return drive->FirmwareVersion();
    return 0;
}

// Finds an attribute of the drive by name for the two drive types that offer a search; for another
// parent, a BrennDrive included, the result is null and the caller has to do without.
TzAttribute* VexaAScope::DriveAttribute(const std::string& name) const
{
    if (auto* drive = dynamic_cast<VexaADrive*>(GetParent()))
        return drive->Find(name);
    if (auto* drive = dynamic_cast<VexaNetworkDrive*>(GetParent()))
        return drive->Find(name);
    return nullptr;
}

void VexaAScope::Init()
{
    // Read before SetClass below replaces it: the id the object carries on entry tells the family,
    // while afterwards the page goes by the common kClassId.
    const int classId = GetClass();
    TzScope::Init();
    SetClass(kClassId);
    // "ESC" also ends a capture when the jog window opens, on pages without a capture too.
    m_cmdEsc.SetObject(this);
    m_cmdEsc.Define("ESC", "", 0);
    m_sampleTime.SetObject(this);
    m_sampleTime.Define((4 << 16) | 78);
    m_sampleTime.SetName("Sample Time");
    // A starting value for the base interval in microseconds; RescaleSamplePeriod reads the
    // drive's own once the page is attached.
    m_sampleTime.SetValue(200, TzValueOrigin::Own);
    m_sampleTime.SetWritable(false);
    m_samplePeriod.SetObject(this);
    m_samplePeriod.Define(-1);
    m_samplePeriod.SetName("Sample Period");
    m_samplePeriod.SetUnits("ms");
    m_samplePeriod.SetPrecision(3);
    m_family = FamilyFor(classId);
    // The serial line's drives have no base sample interval.
    if (!m_family || m_family->channels == kMaxChannels)
        AddStatus(&m_sampleTime);
    // Has to come after the sample period's general set-up above, because InitCapture replaces its
    // units and precision with the family's.
    if (m_family)
        InitCapture();
}

void VexaAScope::InitCapture()
{
    // Sets up all that a capture needs, in an order that matters: the capture's family and
    // firmware before its point count, the two texts before the fields cut from them, the fields
    // before the starting values that go through them, and the handlers last, when all attributes
    // exist.
    const VexaScopeFamily& family = *m_family;
    GetName()->SetValue("Oscilloscope", TzValueOrigin::Own);
    m_capture.SetFamily(family);
    m_capture.SetFirmware(DriveFirmware());
    SetNumSamples(m_capture.GetPoints());
    SetChannelsNum(family.channels);

    // Characters of this text, counted from 0: scale types of D and C at 3 and 4, signals of D and
    // C at 5 and 7, threshold 9 to 16, pretrigger 17, trigger mode 18, trigger signal 19 to 21,
    // samples per division 22 and 23, sample period 24 and 25, scale types of B and A at 26 and
    // 27, signals of B and A at 28 and 30. The fields must not overlap; on a two-channel page
    // those of C and D are not bound.
    m_config.SetObject(this);
    m_config.Define(958);
    m_config.SetName("Scope Configuration");
    m_config.SetValue(family.default958, TzValueOrigin::Own);
    m_scaling.SetObject(this);
    m_scaling.Define(959);
    m_scaling.SetName("Scope Scaling");
    // Each channel takes 16 characters, 8 for the offset and 8 for the scale: 64 for four
    // channels, 32 for two.
    m_scaling.SetLength(16 * static_cast<std::size_t>(family.channels));
    m_scaling.SetValue(VexaScopeSettings::Default959(family.channels), TzValueOrigin::Own);

    // The WEXO edition's sample period goes in steps of 1/16 ms from 1 ms on the families
    // that have that form; the others and the serial line keep their own.
    const bool wexo = s_fixedSamplePeriod && family.channels == kMaxChannels && family.wexoSamplePeriod;
    m_samplePeriod.SetUnits(family.periodUnits);
    // The scale is the number of internal steps in one displayed unit. With 16, an internal value
    // of 16 reads as 1.0000 ms and one step is 1/16 = 0.0625 ms, which is why that form needs four
    // decimals.
    m_samplePeriod.SetScale(wexo ? 16 : family.periodScale);
    m_samplePeriod.SetIncrement(wexo ? 0.0625 : family.periodStep);
    m_samplePeriod.SetPrecision(wexo ? 4 : family.periodPrecision);
    char period[16];
    std::snprintf(period, sizeof period, "%5.3f", family.samplePeriod / static_cast<double>(family.periodScale));
    // The family's own default text goes first; without one the default is the family's starting
    // period divided by its scale, printed with three decimals.
    m_samplePeriod.SetDefaultValue(wexo ? "1.0000" : (family.periodDefault ? family.periodDefault : period));
    m_samplePeriod.SetField(new TzAttributeField(&m_samplePeriod, &m_config, 24, 2));
    m_samplePeriod.SetInternalValue(wexo ? 16 : family.samplePeriod);
    m_samplePeriod.AddRefreshAttribute(&m_config);

    for (int k = 0; k < family.channels; ++k)
        BindChannel(k);

    m_samplesPerDivision.SetObject(this);
    m_samplesPerDivision.Define(-1);
    m_samplesPerDivision.SetName("Samples per division");
    m_samplesPerDivision.SetField(new TzAttributeField(&m_samplesPerDivision, &m_config, 22, 2));
    m_samplesPerDivision.SetInternalValue(family.samplesPerDivision);
    m_samplesPerDivision.AddRefreshAttribute(&m_config);

    auto* modes = new TzLongOptions(this, 2);
    modes->Add(0, "Immediate");
    modes->Add(1, "Falling Edge");
    modes->Add(2, "Rising Edge");
    m_triggerMode.SetObject(this);
    m_triggerMode.Define(-1);
    m_triggerMode.SetName("Trigger Mode");
    m_triggerMode.SetOptions(modes);
    auto* modeField = new TzAttributeField(&m_triggerMode, &m_config, 18, 1);
    // The attribute and its field share one list, so that a mode chosen by the user and a mode
    // read from the text are looked up in the same entries.
    modeField->SetLongOptions(modes);
    m_triggerMode.SetField(modeField);
    m_triggerMode.SetValue(1, TzValueOrigin::Own);
    // The default is the new scope's edge, whatever the field took on its way in.
    m_triggerMode.SetDefaultValue(m_triggerMode.GetAsString());
    m_triggerMode.AddRefreshAttribute(&m_config);

    m_pretrigger.SetObject(this);
    m_pretrigger.Define(-1);
    m_pretrigger.SetName(family.pretriggerName);
    // A scale of 0.1 makes one internal step worth ten percent: the starting value 5 shows as 50 %
    // of the screen and still fits the single character the text has for it.
    m_pretrigger.SetScale(0.1);
    m_pretrigger.SetUnits("% of screen");
    m_pretrigger.SetField(new TzAttributeField(&m_pretrigger, &m_config, 17, 1));
    m_pretrigger.SetInternalValue(5);
    m_pretrigger.AddRefreshAttribute(&m_config);

    m_triggerSignal.SetObject(this);
    m_triggerSignal.Define(-1);
    m_triggerSignal.SetName(family.triggerSignalName);
    m_triggerSignal.SetField(new TzAttributeField(&m_triggerSignal, &m_config, 19, 3));
    m_triggerSignal.SetInternalValue(1);
    m_triggerSignal.AddRefreshAttribute(&m_config);

    m_triggerThreshold.SetObject(this);
    m_triggerThreshold.Define(-1);
    m_triggerThreshold.SetName("Trigger Threshold");
    m_triggerThreshold.SetField(new TzAttributeField(&m_triggerThreshold, &m_config, 9, 8));
    m_triggerThreshold.SetInternalValue(family.threshold);
    m_triggerThreshold.AddRefreshAttribute(&m_config);
    // Its default follows the drive's motor: the family's threshold for a rotary motor.
    const std::string rotary = std::to_string(family.threshold);
    // release() hands the default object over to the attribute. The second text, "0.100", is the
    // default for a motor that is not rotary. With a parent of neither type the threshold keeps no
    // such default.
    if (auto* drive = dynamic_cast<VexaADrive*>(GetParent()))
        m_triggerThreshold.SetDefaultObject(drive->MakeMotorDefault(rotary, "0.100").release());
    else if (auto* network = dynamic_cast<VexaNetworkDrive*>(GetParent()))
        m_triggerThreshold.SetDefaultObject(network->MakeMotorDefault(rotary, "0.100").release());

    // The numbers have to agree with VexaScopeCapture::Status, as SyncStatus casts the capture's
    // state straight to a value of this list, and PollTrigger takes 0 for idle.
    auto* states = new TzLongOptions(this, 2);
    states->Add(0, "Idle");
    states->Add(1, "Awaiting Trigger");
    states->Add(2, "Collecting Data");
    m_triggerStatus.SetObject(this);
    m_triggerStatus.Define(-1);
    m_triggerStatus.SetName("Trigger Status");
    m_triggerStatus.SetOptions(states);
    m_triggerStatus.SetValue(0, TzValueOrigin::Own);
    m_triggerStatus.SetWritable(false);

    InitCollectionDataProgress(0);
    GetCollectionDataProgress()->SetName("Data Collection Progress");
    // The limit for the samples per division is worked out from the capture's point count, so this
    // comes after the capture has its family and firmware.
    ResetValidations();

    m_cmdMot.SetObject(this);
    m_cmdMot.Define("MOT", "", 0);
    m_cmdMotResponse.SetObject(this);
    m_cmdMotResponse.Define("MOT", "", 2);

    // Only the two texts are made properties of the page. The settings above are views into them,
    // so reading or copying the texts carries all the settings that have a field.
    AddProperty(&m_config);
    AddProperty(&m_scaling);

    // These six are observed from here on, after their starting values are in, so that filling
    // them in does not run OnUpdate. The handlers called next do once, by hand, what a change
    // would have done.
    for (TzAttribute* attribute : std::initializer_list<TzAttribute*>{
             &m_samplePeriod, &m_samplesPerDivision, &m_triggerMode, &m_pretrigger, &m_triggerSignal,
             &m_triggerThreshold})
        attribute->AddObserver(this);
    OnTriggerSignal();
    for (int k = 0; k < family.channels; ++k)
        OnInputSignal(k, false);
    if (family.channels != kMaxChannels) {
        // No tuning capture: the base arm command stands for the drive's, which has none.
        GetArmTrigger()->SetObject(nullptr);
        GetArmTrigger()->Define(0);
        GetArmTrigger()->SetSupported(false);
    }
}

void VexaAScope::BindChannel(int k)
{
    // Ties one channel's attributes to their characters in the two texts. Channel k must be below
    // Channels(), because the place in the scaling text is counted back from the last channel.
    ChannelAttributes& channel = Channel(k);
    // Characters of 958 (scale type, signal) and of 959 (offset, scale) by channel A to D.
    constexpr int kScaleTypeAt[] = {27, 26, 4, 3};
    constexpr int kSignalAt[] = {30, 28, 7, 5};
    // The channels stand in reverse order in 959. With four channels A starts at 48, B at 32, C at
    // 16 and D at 0; with two, A starts at 16 and B at 0. The offset takes the first 8 characters
    // from there and the scale the next 8.
    const int at959 = (Channels() - 1 - k) * 16;
    const unsigned initialSignals[] = {0, 1, m_family->channelCSignal, m_family->channelDSignal};
    const unsigned initialSignal = initialSignals[k];

    TzIndexSelection& type = *GetChnScaleType(k);
    TzLongOptions* types = vexa_scope::MakeScaleTypes(this, k);
    type.SetObject(this);
    type.Define(-1);
    type.SetName("Scale Type");
    type.SetOptions(types);
    auto* typeField = new TzAttributeField(&type, &m_config, kScaleTypeAt[k], 1);
    typeField->SetLongOptions(types);
    type.SetField(typeField);
    // Position 0 is "Auto", in which the scale and offset below are hidden; OnUpdate shows them
    // when the type becomes "Manual".
    type.SetValue(0, TzValueOrigin::Own);
    type.AddObserver(this);

    channel.scale.SetObject(this);
    channel.scale.Define(-1);
    channel.scale.SetName("Scale");
    channel.scale.SetField(new TzAttributeField(&channel.scale, &m_scaling, at959 + 8, 8));
    channel.scale.SetInternalValue(m_family->initialScale);
    channel.scale.SetHidden(true);
    channel.scale.AddRefreshAttribute(&m_scaling);
    channel.scale.AddObserver(this);

    channel.offset.SetObject(this);
    channel.offset.Define(-1);
    channel.offset.SetName("Offset");
    channel.offset.SetField(new TzAttributeField(&channel.offset, &m_scaling, at959, 8));
    channel.offset.SetInternalValue(m_family->initialOffset);
    channel.offset.SetHidden(true);
    channel.offset.AddObserver(this);

    channel.inputSignal.SetObject(this);
    channel.inputSignal.Define(-1);
    channel.inputSignal.SetName("Input Signal");
    channel.inputSignal.SetField(new TzAttributeField(&channel.inputSignal, &m_config, kSignalAt[k], 2));
    channel.inputSignal.SetInternalValue(initialSignal);
    channel.inputSignal.AddRefreshAttribute(&m_config);
    channel.inputSignal.AddObserver(this);

    // The I/O type gets no field, so it is no part of the settings texts: it is applied to the
    // samples as they are read, and copying or arming does not carry it. It stays hidden until the
    // channel shows the digital I/O signal.
    auto* io = new TzLongOptions(this, 4);
    for (const IOOption& option : IOTypes(m_family))
        io->Add(option.value, option.text);
    channel.ioType.SetObject(this);
    channel.ioType.Define(-1);
    channel.ioType.SetName("I/O Monitoring Type");
    channel.ioType.SetOptions(io);
    channel.ioType.SetValue(0, TzValueOrigin::Own);
    channel.ioType.SetHidden(true);
}

void VexaAScope::UpdateCaptureLength()
{
    // While samples are being read the point count must not change under the read, so the call is
    // dropped then.
    if (!m_family || m_capture.IsReading())
        return;
    // The firmware number goes in before the points are asked for, and the limit that depends on
    // the points is renewed last.
    m_capture.SetFirmware(DriveFirmware());
    SetNumSamples(m_capture.GetPoints());
    ResetValidations();
}

void VexaAScope::ResetValidations()
{
    if (!m_family)
        return;
    // The old limits are deleted before new ones are set, as this runs again whenever the capture
    // length is updated. The limits count internal steps, not displayed units: for the pretrigger
    // 1 to 9 means 10 to 90 %.
    m_samplePeriod.DeleteAllValidation();
    auto* period = new TzValRangeValidation;
    period->SetMin(1);
    period->SetMax(m_family->periodMax);
    m_samplePeriod.SetRangeValidation(period);
    m_samplesPerDivision.DeleteAllValidation();
    auto* perDivision = new TzRangeValidation;
    perDivision->SetMin(1);
    perDivision->SetMax(VexaScopeSettings::MaxSamplesPerDivision(m_capture.GetPoints()));
    m_samplesPerDivision.SetRangeValidation(perDivision);
    m_pretrigger.DeleteAllValidation();
    auto* pretrigger = new TzValRangeValidation;
    pretrigger->SetMin(1);
    pretrigger->SetMax(9);
    m_pretrigger.SetRangeValidation(pretrigger);
}

void VexaAScope::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    // The base class attaches the page first, because the time base is then read from the drive.
    // The second call is virtual, which lets a derived page keep its own rule for when to re-read.
    TzScope::Attach(device, instance, version);
    UpdateSampleTimeBase();
}

void VexaAScope::UpdateSampleTimeBase()
{
    if (s_fixedSamplePeriod)
        return;
    RescaleSamplePeriod(true);
}

void VexaAScope::RescaleSamplePeriod(bool withDefault)
{
    // Takes the drive's base interval as the unit the sample period is counted in, so that a whole
    // number of intervals shows as milliseconds. The read is forced, since a remembered value
    // could give the wrong scale.
    m_sampleTime.Refresh(true);
    int base = static_cast<int>(m_sampleTime.GetValue());
    // A drive that reports 0 is treated as one with 125 microseconds; the step and the default
    // would be zero otherwise.
    if (base == 0)
        base = 125;
    // A base of 125 gives 1000 / 125 = 8 steps per millisecond, a base of 200 gives 5. The
    // division is in whole numbers: a base above 1000 gives 0, and so does a negative one, and the
    // scale is then left as it was.
    const int factor = base > 0 ? 1000 / base : 0;
    if (factor != 0)
        m_samplePeriod.SetScale(static_cast<double>(factor));
    m_samplePeriod.SetIncrement(base * 0.001);
    if (!withDefault)
        return;
    char text[32];
    // The default is eight base intervals: 1.000 ms for a base of 125, 1.600 ms for 200.
    std::snprintf(text, sizeof text, "%5.3f", 8 * base * 0.001);
    m_samplePeriod.SetDefaultValue(text);
}

std::unique_ptr<VexaChannelCatalog> VexaAScope::MakeOptionList(bool trigger)
{
    // The lists are made for a particular drive, so the parent's type picks the maker. For another
    // parent the result is null, and the signal handlers then return without touching codes,
    // scales or units.
    if (auto* drive = dynamic_cast<VexaADrive*>(GetParent()))
        return trigger ? vexa_catalog::MakeScopeTriggerList(*drive) : vexa_catalog::MakeScopeChannelList(*drive);
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(GetParent()))
        return trigger ? vexa_catalog::MakeScopeTriggerList(*network) : vexa_catalog::MakeScopeChannelList(*network);
    return nullptr;
}

TzChannelOptionList* VexaAScope::GetChannelOptionList()
{
    // Built at the first request and owned by the page; callers get a plain pointer.
    // RebuildOptionLists can put another list in its place, so the pointer should be asked for
    // again rather than kept.
    if (!m_channelList && m_family)
        m_channelList = MakeOptionList(false);
    return m_channelList.get();
}

TzChannelOptionList* VexaAScope::GetTriggerOptionList()
{
    if (!m_triggerList && m_family)
        m_triggerList = MakeOptionList(true);
    return m_triggerList.get();
}

void VexaAScope::RebuildOptionLists()
{
    if (!m_family)
        return;
    // The old lists are put aside, not destroyed: rows were given pointers to them, and the
    // attributes still use scales and units that belong to their options until the handlers below
    // set the new ones.
    for (auto* list : {&m_channelList, &m_triggerList})
        if (*list)
            m_replacedLists.push_back(std::move(*list));
    m_channelList = MakeOptionList(false);
    m_triggerList = MakeOptionList(true);
    OnTriggerSignal();
    for (int k = 0; k < Channels(); ++k)
        OnInputSignal(k, false);
}

void VexaAScope::OnInputSignal(int k, bool rearm)
{
    // Brings a channel in line with its signal code: scale and units, the validity of its samples,
    // the observers and the I/O type. It is called with rearm false during set-up and after a
    // rebuild of the lists, where no setting was changed by the user.
    ChannelAttributes& channel = Channel(k);
    TzChannelOptionList* list = GetChannelOptionList();
    if (!list)
        return;
    TzChannelOption* option = list->FindOption(channel.inputSignal.GetInternalValue());
    if (!option) {
        // A code this drive does not know becomes 0, written back.
        m_guard = true;
        // The guard keeps this write from coming back through OnUpdate into this same method. It
        // is lifted before WriteBackCode, whose change to the text may touch other fields that do
        // have to be handled.
        channel.inputSignal.SetInternalValue(0);
        m_guard = false;
        WriteBackCode(channel.inputSignal);
        option = list->FindOption(0);
    }
    // With no option, not even for code 0, both pointers are null, which takes the former signal's
    // scale and units off the attributes.
    TzChannelScale* scale = option ? option->GetScaleObject() : nullptr;
    TzUnits* units = option ? option->GetUnitsObject() : nullptr;
    for (TzValAttribute* attribute : std::initializer_list<TzValAttribute*>{&channel.scale, &channel.offset}) {
        attribute->SetScaleObject(scale);
        attribute->SetUnitsObject(units);
    }
    // The samples held were taken for the former signal and would now be shown with the wrong
    // scale and units.
    m_capture.Invalidate(k);
    UpdateAllObservers(TzUpdate::ValueChanged);
    UpdateAllObservers(TzUpdate::UnitsChanged);
    m_guard = true;
    // The rows showing scale and offset have to redraw, but the page itself observes both and
    // would answer each notice with one more of its own; the guard stops that.
    Tell(channel.scale, TzUpdate::ValueChanged);
    Tell(channel.offset, TzUpdate::ValueChanged);
    Tell(channel.scale, TzUpdate::UnitsChanged);
    Tell(channel.offset, TzUpdate::UnitsChanged);
    m_guard = false;
    channel.ioType.SetHidden(channel.inputSignal.GetInternalValue() != kDigitalIO);
    if (rearm)
        RearmIfCapturing();
}

void VexaAScope::OnTriggerSignal()
{
    // The trigger's counterpart to OnInputSignal: it gives the threshold the scale and units of
    // the trigger signal. Re-arming is left to OnUpdate, which knows whether the trigger mode
    // makes it necessary.
    TzChannelOptionList* list = GetTriggerOptionList();
    if (!list)
        return;
    TzChannelOption* option = list->FindOption(m_triggerSignal.GetInternalValue());
    if (!option) {
        m_guard = true;
        m_triggerSignal.SetInternalValue(0);
        m_guard = false;
        WriteBackCode(m_triggerSignal);
        option = list->FindOption(0);
    }
    // A signal that is not analog has no level to cross, so its threshold is hidden. When no
    // option is found at all, the threshold stays visible.
    m_triggerThreshold.SetHidden(option && !option->IsAnalogType());
    m_triggerThreshold.SetUnitsObject(option ? option->GetUnitsObject() : nullptr);
    m_triggerThreshold.SetScaleObject(option ? option->GetScaleObject() : nullptr);
    Tell(m_triggerThreshold, TzUpdate::UnitsChanged);
    Tell(m_triggerThreshold, TzUpdate::ValueChanged);
}

void VexaAScope::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // Changes the page makes itself under m_guard end here, and so do all changes on a page
    // without a family.
    if (m_guard || !m_family)
        return;
    const int reason = TzUpdate::ReasonOf(message);
    for (int k = 0; k < kMaxChannels; ++k) {
        ChannelAttributes& channel = Channel(k);
        TzIndexSelection& type = *GetChnScaleType(k);
        if (subject == &channel.inputSignal) {
            if (reason == TzUpdate::ValueChanged) {
                OnInputSignal(k, true);
            } else if (reason == TzUpdate::EnabledChanged) {
                // The channel's other settings follow its on or off state, under the guard so that
                // one switch leads to one notice from the page. The capture is not re-armed:
                // ReadChannelData reads the channels whether enabled or not, so a change here
                // affects the display alone.
                const bool enabled = channel.inputSignal.GetEnabled();
                m_guard = true;
                for (TzAttribute* dependent :
                     std::initializer_list<TzAttribute*>{&type, &channel.scale, &channel.offset, &channel.ioType})
                    dependent->SetEnabled(enabled);
                m_guard = false;
                UpdateAllObservers(TzUpdate::ValueChanged);
            }
            return;
        }
        if (subject == &type && reason == TzUpdate::ValueChanged) {
            // The text is compared, not the position. "Auto" and the "Same As" types all hide the
            // channel's own scale and offset.
            const bool manual = type.GetAsString() == "Manual";
            channel.scale.SetHidden(!manual);
            channel.offset.SetHidden(!manual);
            UpdateAllObservers(TzUpdate::ValueChanged);
            UpdateAllObservers(TzUpdate::UnitsChanged);
            return;
        }
        // Scale and offset change how the samples are drawn, not which are taken, so a redraw is
        // enough.
        if (subject == &channel.scale || subject == &channel.offset) {
            if (reason == TzUpdate::ValueChanged || reason == TzUpdate::UnitsChanged)
                UpdateAllObservers(TzUpdate::ValueChanged);
            return;
        }
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    if (subject == &m_triggerSignal) {
        OnTriggerSignal();
        // An immediate capture does not wait for the trigger signal, so a new one leaves it alone.
        // The same test is made for the pretrigger and the threshold below, while the sample
        // period and the trigger mode always count.
        if (!m_capture.IsImmediate())
            RearmIfCapturing();
    } else if (subject == &m_samplesPerDivision) {
        UpdateAllObservers(TzUpdate::ValueChanged);
    } else if (subject == &m_samplePeriod || subject == &m_triggerMode) {
        RearmIfCapturing();
    } else if (subject == &m_pretrigger || subject == &m_triggerThreshold) {
        if (!m_capture.IsImmediate())
            RearmIfCapturing();
    }
}

VexaScopeSettings VexaAScope::GetSettings()
{
    // The settings are taken from the texts and not from the attributes, so a capture is armed
    // with exactly what the texts hold. This is why WriteBackCode must put a replaced code into
    // the text.
    VexaScopeSettings settings;
    settings.channels = Channels();
    settings.Parse958(m_config.GetValue());
    settings.Parse959(m_scaling.GetValue());
    return settings;
}

void VexaAScope::SyncStatus()
{
    // Has to follow calls that can change the capture's state, such as Arm, Stop, Poll and Read;
    // the attributes and the armed flag stay at the old state until then.
    m_triggerStatus.SetValue(static_cast<int>(m_capture.GetStatus()), TzValueOrigin::Own);
    GetCollectionDataProgress()->SetValue(static_cast<float>(m_capture.GetProgress()), TzValueOrigin::Own);
    SetArmed(m_capture.IsArmed());
}

void VexaAScope::RearmIfCapturing()
{
    // With no capture under way a changed setting simply waits for the next arming.
    if (m_capture.GetStatus() == VexaScopeCapture::Status::Idle)
        return;
    m_capture.Stop();
    SyncStatus();
    // A change can arrive in the middle of a read. The stop is then all that happens here, as a
    // new arming would start a capture while the old samples are still coming in.
    if (!m_capture.IsReading())
        ArmTrigger();
}

void VexaAScope::ArmTrigger()
{
    if (!m_family)
        return;
    // An ordinary capture clears the tuning mark, so that its samples are not taken for a tact
    // time measurement.
    ResetSnapShotTuning();
    m_capture.Arm(GetSettings());
    SyncStatus();
}

void VexaAScope::StopTriggering()
{
    m_capture.Stop();
    SyncStatus();
}

bool VexaAScope::IsCaptureInDrive()
{
    std::string reply;
    // The query goes out with an empty argument, and only the exact reply "TOK" counts; a failed
    // command or another reply gives false.
    return m_family && m_link->Query("", reply) && reply == "TOK";
}

void VexaAScope::Idle()
{
    m_capture.Idle();
    SyncStatus();
}

bool VexaAScope::PollTrigger()
{
    // An outside program asks for a capture by the time stamp 3.14 in the scope log's
    // shared record; on the analog line that also starts writing the log.
    double stamp = 0;
    // The conditions run from left to right: the shared record is read only when the family
    // publishes its log, a reader is set and the page is idle, so a request cannot break into a
    // running capture. The stamp is compared exactly.
    if (m_family && m_family->publishesLog && s_readLogTime && m_triggerStatus.GetValue() == 0 &&
        s_readLogTime(stamp) && stamp == 3.14) {
        ArmTrigger();
        // -1 means that no log run is on. A run already going keeps its count and row number.
        if (!m_family->network && m_logCaptures == -1) {
            m_logCaptures = 0;
            m_logRow = std::max(m_logRow, 0); // rows are numbered from 0
        }
    }
    // The poll follows in the same call, also right after an arming. Its result tells the caller
    // that the capture has finished; the samples are fetched separately by ReadChannelData.
    const bool finished = m_capture.Poll();
    SyncStatus();
    return finished;
}

std::uint32_t VexaAScope::IOMask(int k)
{
    // A mask of 0 stands for the whole value: for other signals, for "Full I/O Data" at position 0
    // and for a position outside the table. Otherwise the position gives the bit: 4 gives 8
    // (Digital Input #4), and 12 gives 2048 in the longer table, where the network table has the
    // same bit at 9.
    if (Channel(k).inputSignal.GetInternalValue() != kDigitalIO)
        return 0;
    const int index = Channel(k).ioType.GetValue();
    const std::span<const IOOption> types = IOTypes(m_family);
    if (index <= 0 || index >= static_cast<int>(types.size()))
        return 0;
    return static_cast<std::uint32_t>(types[static_cast<std::size_t>(index)].value);
}

void VexaAScope::ReadChannelData(int channel)
{
    // The first enabled channel reads all four.
    for (int k = 0; k < channel; ++k)
        if (IsChannelEnabled(k))
            return;
    // All four entries are filled, on two-channel pages too, because the array has a fixed size.
    std::array<VexaScopeCapture::ChannelDecode, 4> decode{};
    TzChannelOptionList* list = GetChannelOptionList();
    for (int k = 0; k < kMaxChannels; ++k) {
        TzChannelOption* option = list ? list->FindOption(Channel(k).inputSignal.GetInternalValue()) : nullptr;
        double factor = 1.0;
        // The factor stays 1 without an option or scale object, and a scale factor of 0 is
        // replaced by 1.
        if (option && option->GetScaleObject() && option->GetScaleObject()->GetScaleFactor(factor) && factor == 0)
            factor = 1.0;
        decode[static_cast<std::size_t>(k)] = {factor, IOMask(k)};
    }
    // Two channels showing one signal: the drive sends that signal's samples once.
    m_capture.SetSameSignal(Channels() == 2 &&
                            Channel(0).inputSignal.GetInternalValue() == Channel(1).inputSignal.GetInternalValue());
    // The callback keeps the status and the progress current while the samples come in; without it
    // they would change only at the end.
    m_capture.Read(decode, [this] { SyncStatus(); });
    SyncStatus();
    WriteScopeLog();
}

void VexaAScope::SetScopeLog(int count, std::function<void(const std::vector<double>&)> publish,
                             std::function<bool(double&)> readTime)
{
    // The three settings hold for all scope pages from here on. A count of 0 or less ends logging,
    // but leaves each page's own row number and capture count as they are.
    s_logCount = count;
    s_publish = std::move(publish);
    s_readLogTime = std::move(readTime);
}

void VexaAScope::WriteScopeLog()
{
    if (s_logCount <= 0 || !m_family->writesScopeLog)
        return;
    // The published list always has the full length of a capture: channel A's samples in front and
    // zeros behind them when it holds fewer.
    std::vector<double> first(m_capture.GetPoints(), 0.0);
    const std::vector<double>& a = m_capture.GetData(0);
    std::copy_n(a.begin(), std::min(a.size(), first.size()), first.begin());
    if (s_publish && m_family->publishesLog)
        s_publish(first);
    // Comes after the publishing, so the samples are passed on even when no log run is on; what
    // follows concerns the text file alone.
    if (m_logCaptures == -1)
        return;
    // The run ends at the capture after its last. With a count of 3, captures 0, 1 and 2 are
    // written; the fourth writes nothing and sets both numbers to -1.
    if (m_logCaptures >= s_logCount) {
        m_logCaptures = -1;
        m_logRow = -1;
        return;
    }
    // Each line takes one sample from every channel, so the shortest channel sets the number of
    // lines; the indexing below relies on it.
    std::size_t rows = a.size();
    for (int k = 1; k < Channels(); ++k)
        rows = std::min(rows, m_capture.GetData(k).size());
    // Opened for appending, so later captures and runs add to the file. If it cannot be opened the
    // rows are lost, but the capture still counts towards the run.
    if (std::FILE* file = std::fopen("ScopeLog.txt", "a")) {
        for (std::size_t j = 0; j < rows; ++j) {
            std::fprintf(file, "%d", m_logRow++);
            for (int k = 0; k < Channels(); ++k) {
                const double sample = m_capture.GetData(k)[j];
                if (m_family->logsDoubles)
                    std::fprintf(file, ",\t%g", sample);
                else
                    std::fprintf(file, ",\t%ld", static_cast<long>(sample));
            }
            std::fputc('\n', file);
        }
        std::fclose(file);
    }
    ++m_logCaptures;
    // The row number goes on from capture to capture, so the run is ended shortly before an int
    // would overflow. The limit leaves 3647 numbers below 2147483647 for one more capture.
    if (m_logRow > 2147480000) {
        m_logCaptures = -1;
        m_logRow = -1;
    }
}

void VexaAScope::SetRunContinuous(bool run)
{
    TzScope::SetRunContinuous(run);
    m_capture.SetRunContinuous(run);
    // Switching continuous running either on or off starts a new log run at row 0.
    m_logCaptures = 0;
    m_logRow = 0;
}

void VexaAScope::ArmTuningTrigger()
{
    if (!m_family)
        return;
    // Two-channel pages use the base class's arm command and take the tuning mark only if it
    // succeeds. InitCapture has marked that command as not supported for their families.
    if (Channels() != kMaxChannels) {
        if (GetArmTrigger()->Execute(true)) {
            SetArmed(true);
            SetSnapShotTuning();
        }
        return;
    }
    // Channels A and B supply the command and the error that the tact time is read from. C and D
    // repeat them, since ShowSnapShotTuning asks for valid samples on all four channels.
    constexpr unsigned kSignals[] = {5, 6, 5, 6};
    for (int k = 0; k < kMaxChannels; ++k) {
        // The user's own choice of signals and scale types is overwritten here and not put back
        // afterwards.
        Channel(k).inputSignal.SetEnabled(true);
        Channel(k).inputSignal.SetInternalValue(kSignals[k]);
        GetChnScaleType(k)->SetValue(0, TzValueOrigin::Own);
    }
    // The mark is cleared first and set only after a successful arming, so a failed attempt does
    // not leave a mark from an earlier one.
    ResetSnapShotTuning();
    if (m_capture.Arm(GetSettings()))
        SetSnapShotTuning();
    SyncStatus();
}

vexa_scope::SnapShotSource VexaAScope::SnapShotOf()
{
    // The values follow the order of SnapShotSource's members. Page and capture are passed as the
    // objects themselves, so the result is meant for use at once. Without a family it describes
    // four channels.
    return {*this,
            m_capture,
            m_capture.GetPoints(),
            m_samplePeriod.GetValue(),
            m_family && m_family->captionsWithUnits,
            m_family && m_family->numberedCaptions,
            m_family ? Channels() : kMaxChannels};
}

namespace vexa_scope {

TzLongOptions* MakeScaleTypes(TzObject* owner, int channel)
{
    // The first argument of Add is the code kept for the entry, not its position: on channel D
    // "Same As ChC" is the third entry but has code 4. Only B and D can follow another channel,
    // the one just before them.
    auto* types = new TzLongOptions(owner, 2);
    types->Add(0, "Auto");
    types->Add(1, "Manual");
    if (channel == 1)
        types->Add(2, "Same As ChA");
    if (channel == 3)
        types->Add(4, "Same As ChC");
    return types;
}

void FillSnapShot(const SnapShotSource& source, TzSnapShot& shot, int channels)
{
    // The point count is capped at what the snapshot's buffer can take, before any row is laid
    // out.
    const int points = std::min(source.points, TzSnapShot::kMaxPoints);
    shot.channelCount = channels;
    shot.samplePeriod = source.samplePeriod;
    // The rows the channels hold (a file opened may hold fewer than a capture), no more:
    // a row none of them holds would show as zeros.
    std::size_t rows = static_cast<std::size_t>(points);
    for (int k = 0; k < source.channels; ++k) {
        std::string& caption = shot.captions[static_cast<std::size_t>(k)];
        caption = (source.numberedCaptions ? "Ch" + std::to_string(k + 1) : std::string("Ch ") + static_cast<char>('A' + k)) +
                  ": " + source.scope.GetChannelLegend(k);
        if (source.captionsWithUnits)
            caption += " [" + source.scope.GetChannelUnits(k) + "]";
        // A channel without samples does not shorten the others; its column stays at zero. If one
        // holds 300 samples and another 250, the snapshot gets 250 rows.
        if (const std::size_t held = source.capture.GetData(k).size(); held > 0)
            rows = std::min(rows, held);
    }
    shot.pointCount = static_cast<int>(rows);
    // The buffer is laid out row by row with four values in each, on two-channel pages too, so
    // channel k of row n is at 4 * n + k: channel C of row 10 is value 42.
    std::vector<double> buffer(rows * 4, 0.0);
    for (int k = 0; k < source.channels; ++k) {
        const std::vector<double>& data = source.capture.GetData(k);
        for (std::size_t n = 0; n < rows && n < data.size(); ++n)
            buffer[4 * n + static_cast<std::size_t>(k)] = data[n];
    }
    // The length is given in bytes: 250 rows make 1000 values, or 8000 bytes with 8-byte doubles.
    shot.SetChannelData(buffer.data(), static_cast<int>(buffer.size() * sizeof(double)));
}

bool CheckSignal(TzChannelOptionList* list, TzUlongAttribute& attribute, const std::string& row, int code,
                 TzScope::Refusal& refusal)
{
    // An unchanged code passes without any test, even one the list lacks, since nothing would be
    // written for it. The sign is tested first because a negative number would turn into a large
    // code in the cast.
    if (code >= 0 && static_cast<std::uint32_t>(code) == attribute.GetInternalValue())
        return true;
    std::string reason;
    if (code < 0 || (list && !list->FindOption(static_cast<std::uint32_t>(code))))
        reason = "this drive has no signal of that code";
    else if (!attribute.Check(std::to_string(code), reason) && reason.empty())
        reason = "Invalid Entry";
    if (reason.empty())
        return true;
    refusal = {row, std::to_string(code), reason};
    return false;
}

bool ShowSnapShot(const SnapShotSource& source, TzSnapShot& shot)
{
    // A two-channel page shows its snapshot only when both channels hold a capture.
    if (source.channels != TzScope::kMaxChannels) {
        // One channel without samples is enough to refuse, and this happens without a message.
        // Channels beyond the page's own are switched off below, as the snapshot always has four.
        for (int k = 0; k < source.channels; ++k)
            if (!source.capture.IsValid(k))
                return false;
        for (int k = 0; k < TzScope::kMaxChannels; ++k)
            shot.SetChannelEnabled(k, k < source.channels);
        FillSnapShot(source, shot, source.channels);
        if (shot.DoModal() == TzSnapShot::kNotShown) {
            TzMsgBox().Show("Snap Shot is not available in this build.", 0, 0);
            return false;
        }
        return true;
    }
    // A four-channel page goes by what is enabled, not by what holds samples: at least one channel
    // has to be on, and a channel that is off is passed on as off.
    bool any = false;
    for (int k = 0; k < TzScope::kMaxChannels; ++k) {
        shot.SetChannelEnabled(k, source.scope.IsChannelEnabled(k));
        any = any || source.scope.IsChannelEnabled(k);
    }
    if (!any) {
        TzMsgBox().Show("All Channel are disabled, Please enable channel!", 0, 0);
        return false;
    }
    FillSnapShot(source, shot, TzScope::kMaxChannels);
    if (shot.DoModal() == TzSnapShot::kNotShown) {
        TzMsgBox().Show("Snap Shot is not available in this build.", 0, 0);
        return false;
    }
    return true;
}

void ShowSnapShotTuning(const SnapShotSource& source, TzSnapShotTuning& shot, TzAttribute* inPositionSize)
{
    // All four channels must hold samples, although the window is given two, because a tuning
    // capture fills all of them.
    for (int k = 0; k < TzScope::kMaxChannels; ++k)
        if (!source.capture.IsValid(k))
            return;
    FillSnapShot(source, shot, 2);
    // The threshold is set anew at each opening. The drive's in-position size replaces the default
    // of 10 when there is such an attribute; strtod reads the number at the front of its text and
    // gives 0 if there is none.
    shot.settleThreshold = TzSnapShotTuning::kDefaultThreshold;
    if (inPositionSize)
        shot.settleThreshold = std::strtod(inPositionSize->GetAsString().c_str(), nullptr);
    if (shot.DoModal() == TzSnapShot::kNotShown)
        TzMsgBox().Show("Tact Time is not available in this build.", 0, 0);
}

} // namespace vexa_scope

bool VexaAScope::ShowSnapShot()
{
    return vexa_scope::ShowSnapShot(SnapShotOf(), m_snapShot);
}

void VexaAScope::ShowSnapShotTuning()
{
    // The mark is used up before the window opens, so it is gone whether or not the snapshot could
    // be shown.
    ResetSnapShotTuning();
    vexa_scope::ShowSnapShotTuning(SnapShotOf(), m_snapShotTuning, DriveAttribute("In Position Size"));
}

void VexaAScope::EnableChannel(int channel, bool enable)
{
    // Other numbers are ignored. The change of state comes back through OnUpdate, which passes it
    // on to the channel's scale type, scale, offset and I/O type.
    if (channel >= 0 && channel < kMaxChannels)
        Channel(channel).inputSignal.SetEnabled(enable);
}

bool VexaAScope::IsChannelEnabled(int channel)
{
    return m_family && channel >= 0 && channel < kMaxChannels && Channel(channel).inputSignal.GetEnabled();
}

bool VexaAScope::IsChannelDataValid(int channel)
{
    return channel >= 0 && channel < kMaxChannels && m_capture.IsValid(channel);
}

void VexaAScope::GetChannelData(int channel, std::vector<double>& data)
{
    const std::vector<double>& samples = m_capture.GetData(channel);
    // The caller sets the size of data beforehand; at most that many samples are copied, and
    // entries past the last sample keep what they held.
    const std::size_t count = std::min({data.size(), samples.size(), static_cast<std::size_t>(GetChannelCapacity())});
    std::copy_n(samples.begin(), count, data.begin());
}

int VexaAScope::GetChannelCapacity()
{
    // Families whose point count goes by firmware use the capture's full file capacity; the others
    // stop at 300 even if the capacity is larger.
    if (m_family && m_family->pointsByFirmware)
        return m_capture.FileCapacity();
    return std::min(m_capture.FileCapacity(), 300);
}

void VexaAScope::SetChannelData(int channel, const std::vector<double>& data)
{
    m_capture.SetData(channel, data);
}

std::string VexaAScope::GetChannelLegend(int channel)
{
    TzChannelOptionList* list = GetChannelOptionList();
    const unsigned code = Channel(channel).inputSignal.GetInternalValue();
    TzChannelOption* option = list ? list->FindOption(code) : nullptr;
    if (!option)
        return "Unassigned";
    // Only the digital I/O signal needs more than its name, since its legend depends on the chosen
    // bit.
    if (code != kDigitalIO)
        return option->GetName();
    const int index = Channel(channel).ioType.GetValue();
    const bool network = m_family && m_family->network;
    // The emergency stop input and the alarm output name their bit after the signal.
    if (index == (network ? 8 : 11) || index == (network ? 12 : 18))
        return option->GetName() + " : " + Channel(channel).ioType.GetAsString();
    // An input or output pin: the function the drive's digital page assigns to it, else the pin.
    int input = 0;
    int output = 0;
    if (network) {
        // Turns the table position into a pin number. On the network line positions 1 to 5 are
        // inputs 1 to 5, positions 6 and 7 are inputs 9 and 10, and 9 to 11 are outputs 1 to 3. In
        // the longer table 1 to 10 are the inputs, and 12 to 17 are outputs 1 to 6. At most one of
        // the two numbers is set; 0 means none.
        input = index >= 1 && index <= 5 ? index : (index == 6 || index == 7 ? index + 3 : 0);
        output = index >= 9 && index <= 11 ? index - 8 : 0;
    } else {
        input = index >= 1 && index <= 10 ? index : 0;
        output = index >= 12 && index <= 17 ? index - 11 : 0;
    }
    // Reached with "Full I/O Data", where no single pin is meant.
    if (input == 0 && output == 0)
        return option->GetName();
    const std::string function = PinFunction(GetParent(), input != 0, input != 0 ? input : output);
    return function.empty() ? Channel(channel).ioType.GetAsString() : function;
}

std::string VexaAScope::PinFunction(const TzObject* owner, bool input, int pin)
{
    TzObject* page = nullptr;
    if (auto* drive = dynamic_cast<const VexaADrive*>(owner))
        page = input ? static_cast<TzObject*>(drive->GetDigIn()) : static_cast<TzObject*>(drive->GetDigOut());
    else if (auto* drive = dynamic_cast<const VexaNetworkDrive*>(owner))
        page = drive->GetPage(input ? VexaNetworkDrive::Page::DigIn : VexaNetworkDrive::Page::DigOut);
    auto* digital = dynamic_cast<TzDigitalIOPage*>(page);
    // Also covers an owner of another type and a drive without the page, as the cast of a null
    // pointer gives null. The empty text makes the legend fall back to the pin's own name.
    if (!digital)
        return {};
    for (int j = 0; j < digital->GetFunctionCount(); ++j) {
        TzIndexSelection& function = digital->GetFunction(j);
        auto* pins = dynamic_cast<TzLongOptions*>(function.GetOptions());
        // The chosen entry's data is the pin number, not its position in the list. The first
        // function assigned to the pin gives the name; later ones on the same pin are passed over.
        if (pins && function.GetValue() >= 0 && pins->GetData(function.GetValue()) == pin)
            return function.GetName();
    }
    return {};
}

double VexaAScope::GetChannelOffset(int channel)
{
    return Channel(channel).offset.GetValue();
}

double VexaAScope::GetChannelScale(int channel)
{
    return Channel(channel).scale.GetValue();
}

std::string VexaAScope::GetChannelUnits(int channel)
{
    TzChannelOptionList* list = GetChannelOptionList();
    TzChannelOption* option = list ? list->FindOption(Channel(channel).inputSignal.GetInternalValue()) : nullptr;
    return option && option->GetUnitsObject() ? option->GetUnitsObject()->GetUnits() : std::string();
}

double VexaAScope::GetSampleInterval()
{
    return m_samplePeriod.GetValue();
}

int VexaAScope::GetSamplesPerDiv()
{
    return static_cast<int>(m_samplesPerDivision.GetValue());
}

void VexaAScope::UpdateSweepParameters(int direction)
{
    if (!m_family)
        return;
    // Direction 0 copies the page's settings into the scope data for a file; any other value takes
    // the scope data back into the page. The trigger mode and the signals are kept both as text
    // and as number, and the way back uses the numbers.
    if (direction == 0) {
        SetSamplePeriod(m_samplePeriod.GetAsString());
        SetSamplesperdivision(m_samplesPerDivision.GetAsString());
        SetTriggerMode(m_triggerMode.GetAsString());
        SetTriggerModeNum(m_triggerMode.GetValue());
        // The data file names the trigger signal as the trigger list does.
        const auto code = m_triggerSignal.GetInternalValue();
        TzChannelOptionList* triggers = GetTriggerOptionList();
        TzChannelOption* trigger = triggers ? triggers->FindOption(code) : nullptr;
        SetTriggerSignal(trigger ? trigger->GetName() : m_triggerSignal.GetAsString());
        SetTriggerSignalNum(static_cast<int>(code));
        SetTriggerThreshold(m_triggerThreshold.GetAsString());
        SetPretrigger(m_pretrigger.GetAsString());
        for (int k = 0; k < Channels(); ++k) {
            SetChnName(k, GetChannelLegend(k));
            SetChnNameNum(k, static_cast<int>(Channel(k).inputSignal.GetInternalValue()));
        }
        return;
    }
    // Each setting that the file changes goes to the drive once, in this order: the trigger
    // signal before the threshold, which is read in that signal's units.
    using vexa_scope::SetChanged;
    // The base class is named because its GetSamplePeriod gives the text from the scope data.
    SetChanged(m_samplePeriod, TzScope::GetSamplePeriod());
    SetChanged(m_samplesPerDivision, GetSamplesperdivision());
    SetChanged(m_triggerSignal, static_cast<std::uint32_t>(GetTriggerSignalNum()));
    if (m_triggerMode.GetValue() != GetTriggerModeNum())
        m_triggerMode.SetValue(GetTriggerModeNum(), TzValueOrigin::Own);
    SetChanged(m_triggerThreshold, GetTriggerThreshold());
    SetChanged(m_pretrigger, GetPretrigger());
    for (int k = 0; k < Channels(); ++k)
        SetChanged(Channel(k).inputSignal, static_cast<std::uint32_t>(GetChnNameNum(k)));
}

bool VexaAScope::CheckSweepParameters(Refusal& refusal)
{
    if (!m_family)
        return true;
    using vexa_scope::CheckText;
    // Tests what UpdateSweepParameters would write, in nearly the same order, and writes nothing
    // itself. The first refusal ends the check and is the one reported, so a file can be turned
    // down before any setting has changed.
    if (!CheckText(m_samplePeriod, "Sample Period", TzScope::GetSamplePeriod(), refusal) ||
        !CheckText(m_samplesPerDivision, "Samples per division", GetSamplesperdivision(), refusal) ||
        !vexa_scope::CheckSignal(GetTriggerOptionList(), m_triggerSignal, "Trigger Signal", GetTriggerSignalNum(),
                                 refusal))
        return false;
    if (const int mode = GetTriggerModeNum(); mode != m_triggerMode.GetValue()) {
        TzOptions* modes = m_triggerMode.GetOptions();
        // A number counts as a mode only if the list calls it valid and also has a text for it.
        // The mode already set passes without this test.
        if (!modes || !modes->IsValid(mode) || modes->GetAsString(mode) == TzOptions::kInvalidText) {
            refusal = {"Trigger Mode", std::to_string(mode), "no such trigger mode"};
            return false;
        }
    }
    // The threshold is read in the trigger signal's units as they stand.
    if (!CheckText(m_triggerThreshold, "Trigger Threshold", GetTriggerThreshold(), refusal) ||
        !CheckText(m_pretrigger, "Pretrigger", GetPretrigger(), refusal))
        return false;
    for (int k = 0; k < Channels(); ++k)
        if (!vexa_scope::CheckSignal(GetChannelOptionList(), Channel(k).inputSignal, TzScopeData::SignalRow(k),
                                     GetChnNameNum(k), refusal))
            return false;
    return true;
}

void VexaAScope::Copy(TzObject* source, bool children)
{
    if (!source)
        return;
    // A source of the page's own class is copied the ordinary way, as is any source for a page
    // without a family. In the cases below the source is a drive, and the scope page has to be
    // found in it.
    if (!m_family || source->GetClass() == GetClass()) {
        TzObject::Copy(source, false);
        return;
    }
    (void)children;
    if (source->GetClass() == BrennDrive::kClassId) {
        if (m_family->copiesFromBrenn)
            CopyFromBrenn(*source);
        return;
    }
    // A drive of the other line: its scope's two settings texts, when its page keeps them.
    if (m_family->copySourceDrive == 0 || source->GetClass() != m_family->copySourceDrive)
        return;
    VexaAScope* from = nullptr;
    if (auto* drive = dynamic_cast<VexaADrive*>(source))
        from = drive->GetScopePage();
    else if (auto* drive = dynamic_cast<VexaNetworkDrive*>(source))
        from = drive->GetScopePage();
    else
        for (TzObject* page : source->GetChildren())
            if (auto* scope = dynamic_cast<VexaAScope*>(page); scope && scope->GetFamily())
                from = scope;
    if (!from || !from->GetFamily())
        return;
    // The source is refreshed first, so that the texts copied are its present ones. The two texts
    // are enough, because the single settings are read from them through their fields.
    from->Refresh();
    m_config.SetValue(from->m_config.GetValue(), TzValueOrigin::Held);
    m_scaling.SetValue(from->m_scaling.GetValue(), TzValueOrigin::Held);
}

void VexaAScope::CopyFromBrenn(TzObject& drive)
{
    // The Brenn scope is the drive's page that keeps both settings texts.
    for (TzObject* page : drive.GetChildren()) {
        TzAttribute* config = nullptr;
        TzAttribute* scaling = nullptr;
        // The page is recognised by its properties and not by its type: both attribute numbers
        // have to be on the same page, otherwise the search goes on to the next one.
        for (TzAttribute* attribute : page->GetProperties()) {
            if (attribute->GetAttribute() == 958)
                config = attribute;
            else if (attribute->GetAttribute() == 959)
                scaling = attribute;
        }
        if (!config || !scaling)
            continue;
        page->Refresh();
        std::string text958 = config->GetAsString();
        std::string text959 = scaling->GetAsString();
        // Both texts are converted in place and together before this page takes them, as the Brenn
        // form differs from the one the fields here are cut from.
        VexaScopeSettings::ConvertBrennTexts(text958, text959);
        m_config.SetValue(text958, TzValueOrigin::Held);
        m_scaling.SetValue(text959, TzValueOrigin::Held);
        return;
    }
}

TzGridRow* VexaAScope::CreateChannelRow(TzAttribute* attribute)
{
    // Null tells the caller that the page has no special row for the attribute. The match is by
    // address, so it must be one of this page's own attributes. The last argument gives the check
    // box to the channel rows and withholds it from the trigger signal's row, which uses the
    // trigger list.
    if (!m_family)
        return nullptr;
    for (int k = 0; k < kMaxChannels; ++k)
        if (attribute == &Channel(k).inputSignal)
            return vexa_scope::MakeChannelRow(m_family->name, attribute, GetChannelOptionList(), true);
    if (attribute == &m_triggerSignal)
        return vexa_scope::MakeChannelRow(m_family->name, attribute, GetTriggerOptionList(), false);
    return nullptr;
}
