/*
 * Models a Fenn drive as one object: its own attributes, built from parameter tables, and page
 * objects for motor, tuning, encoders, inputs, outputs and faults. The constructor makes the pages
 * and Init builds and links the attributes; attaching to a live device or a stored file, copying
 * and importing an older parameter file rely on both. The DeviceNet page is always made, but
 * becomes a child only for some drives, which m_bDeviceNetAttached records. After Init the drive
 * observes its encoder and compare values, and OnUpdate hides, shows or computes the attributes
 * that depend on them.
 */
#include "drives/models/TzDrive.h"
#include "framework/model/TzCopyProperty.h"

#include "drives/motion/TzHoming.h"
#include "drives/motion/TzIndexing.h"

#include "app/shell/TzAppStrings.h"
#include "app/shell/TzMonitor.h"
#include "drives/io/FennAnalogOut.h"
#include "drives/io/TzDeviceNetFenn.h"
#include "drives/io/TzDigInFenn.h"
#include "drives/io/TzDigOutFenn.h"
#include "drives/models/DriveRules.h"
#include "drives/models/FennParameters.h"
#include "drives/models/FennRequests.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/programs/TzIvoConverter.h"
#include "drives/params/TzOperMode.h"
#include "drives/params/FennAnalog.h"
#include "drives/params/TzPreset.h"
#include "drives/scope/TzKestScope.h"
#include "drives/service/TzFaults.h"
#include "drives/service/TzServiceInfo.h"
#include "drives/tuning/TzTuning.h"
#include "drives/units/FennUnitObjects.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzIndexedName.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzScale.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"
#include "framework/model/TzValStringLength.h"
#include "framework/model/TzValUniqueName.h"
#include "platform/MessageBox.h"
#include "platform/Pause.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

namespace {

using platform::MsgAnswer::kYes;
namespace MsgType = platform::MsgType;

constexpr int kOffLineText = 33040;
constexpr int kNameId = 0x6FFFF;
constexpr std::uint32_t kMaxLong = 2147483647u;
// The second button, No, is the default, so pressing Enter by habit does not reset a drive.
constexpr unsigned kQuestion = MsgType::kYesNo | MsgType::kIconQuestion | MsgType::kDefButton2;
// Refused write: the value is out of the drive's range.
constexpr int kValueOutOfRange = 6;

// The drive's pauses after a reset or a command: a plain sleep, or what SetWait installed.
std::function<void(int)>& PauseFunction()
{
    // One function serves all drives, because the static belongs to the program and not to an
    // object. While it is empty, Wait falls back to platform::Pause.
    static std::function<void(int)> wait;
    return wait;
}

void SayOffLine()
{
    TzMsgBox().Show(TzAppStrings::Load(kOffLineText));
}

TzUlongAttribute* Ulong(TzAttribute* attribute)
{
    return dynamic_cast<TzUlongAttribute*>(attribute);
}

// The text of a choice or flag, for comparisons with option texts.
std::string TextOf(TzAttribute* attribute)
{
    return attribute ? attribute->GetAsString() : std::string();
}

// The settings of the drive's serial link, which a copy into a connected drive sends last.
bool IsLinkSetting(const TzAttribute& attribute)
{
    const std::string& name = attribute.GetName();
    return name == "Drive Address" || name == "Baud Rate" || name == "Frame Format";
}

bool IsSmartEncoder(const std::string& encoder)
{
    return encoder == "SRS/SRM" || encoder == "SKS/SKM";
}

// The low three bits of "Smart Encoder Type" name an SRS or SKS encoder.
bool IsSmartEncoderType(TzAttribute* type)
{
    auto* value = Ulong(type);
    // A missing attribute, or one of another kind, counts as 0 and so not as a smart encoder. A
    // value of 0x0C has the low bits 4 and is one.
    const std::uint32_t bits = value ? value->GetInternalValue() & 7u : 0u;
    return bits == 1 || bits == 4;
}

// A value of the file in drive units: the product rounded, at most 2147483647 (with the
// warning), never a value that is not a number.
std::uint32_t Clamped(double value, TzIvoConverter& converter, const char* warning)
{
    // Written as a negation because a value that is not a number fails every comparison: it lands
    // here, where a plain "greater than" test would let it through to the cast. The callers add
    // 0.5 beforehand, so the truncating cast rounds: 12.6 arrives as 13.1 and gives 13.
    if (!(value <= kMaxLong)) {
        converter.AddResultLine(warning);
        return kMaxLong;
    }
    return value < 0 ? 0u : static_cast<std::uint32_t>(value);
}

// The operation mode option value of a command source and command type pair.
int OperationModeValue(std::uint32_t source, std::uint32_t type)
{
    // Source 0 with types 0 and 1 gives 0 and 1, and source 1 with the same types gives 2 and 3.
    // From source 2 on the type no longer matters: source 2 gives 4 and source 3 gives 5.
    if (source == 0 && type <= 1)
        return static_cast<int>(type);
    if (source == 1 && type <= 1)
        return 2 + static_cast<int>(type);
    return static_cast<int>(source) + 2;
}

} // namespace

// ---- construction ---------------------------------------------------------------------------

TzDrive::TzDrive(int type)
    : m_type(type), m_params(this, GetDevice()),
      m_operMode(new TzOperMode(type == kClassId ? TzOperMode::kClassId : TzOperMode::kIndexingClassId)),
      m_deviceNet(new TzDeviceNetFenn), m_motor(new TzMotorFenn), m_tuning(new TzTuning),
      m_encoders(new TzEncodersFenn), m_digIn(new TzDigInFenn), m_digOut(new TzDigOutFenn),
      m_analogOut(new FennAnalogOut), m_faults(new TzFaults), m_monitor(new TzMonitor), m_scope(new TzKestScope),
      m_serviceInfo(new TzServiceInfo), m_unitObjects(std::make_unique<fenn::UnitObjects>(this))
{
    // The pages already exist but have no parent yet. They become children in Init, and until then
    // this object has to delete them itself.
    SetClass(type);
    SetVersion(kOffLineVersion);
}

// The order matters. The observers come off while the attributes still exist, and the two compare
// names go before the attributes they were made with. The monitor is never a child, so it is
// deleted here in any case. The DeviceNet page is deleted here only while it is not attached, the
// other pages only when Init never made them children; deleting them after that would free them
// twice.
TzDrive::~TzDrive()
{
    for (TzAttribute* attribute : m_ownObserved)
        attribute->RemoveObserver(this);
    for (TzAttribute** page : {&m_pEncoder, &m_pLines, &m_pSmartEncoderType, &m_pFeedbackSource, &m_pInterpolation})
        StopObserving(*page);
    m_compare1Name.reset();
    m_compare2Name.reset();
    delete m_monitor;
    if (!m_bDeviceNetAttached)
        delete m_deviceNet;
    if (!m_bInitialised)
        for (const PageSlot& slot : Pages())
            delete slot.page;
    // The attributes drop the scale and units objects as these go.
    m_unitObjects.reset();
}

// Built anew for each call, because the DeviceNet page joins the list only once it is attached.
// The monitor is left out: it has this drive as its parent but is not a page. The order is also
// the one in which Init adds the children.
std::vector<TzDrive::PageSlot> TzDrive::Pages() const
{
    std::vector<PageSlot> pages{{m_operMode->GetClass(), m_operMode},
                                {m_motor->GetClass(), m_motor},
                                {m_tuning->GetClass(), m_tuning},
                                {m_encoders->GetClass(), m_encoders},
                                {m_digIn->GetClass(), m_digIn},
                                {m_digOut->GetClass(), m_digOut},
                                {m_analogOut->GetClass(), m_analogOut},
                                {m_faults->GetClass(), m_faults},
                                {m_scope->GetClass(), m_scope},
                                {m_serviceInfo->GetClass(), m_serviceInfo}};
    if (m_bDeviceNetAttached)
        pages.push_back({TzDeviceNetFenn::kClassId, m_deviceNet});
    return pages;
}

// Both operation mode class ids lead to the one page this drive has, so a page from a drive of the
// other class still finds its counterpart. Null means the drive has no such page at present.
TzObject* TzDrive::PageOf(int classId) const
{
    if (classId == TzOperMode::kIndexingClassId || classId == TzOperMode::kClassId)
        return m_operMode;
    for (const PageSlot& slot : Pages())
        if (slot.classId == classId)
            return slot.page;
    return nullptr;
}

// For attributes that must exist: a wrong name raises std::out_of_range at once, where Find would
// give a null pointer. The id tells apart attributes that share a name, such as "Position Label"
// with 0x8FFFF and 0x17BFFFF.
TzAttribute& TzDrive::Attr(const std::string& name, int id) const
{
    TzAttribute* attribute = m_params.Find(name, id);
    if (!attribute)
        throw std::out_of_range("no attribute named " + name);
    return *attribute;
}

// Builds the drive in the order its parts depend on: the main parameters, the property and status
// lists that name them, the pages, the late parameters, and then the units and scale objects,
// whose sources must exist by that time. The drive registers as an observer at the very end, so
// values set during the build do not run the rules in OnUpdate on a half-built drive.
void TzDrive::Init()
{
    TzObject::Init();
    SetClass(m_type);
    TzStringAttribute* name = GetName();
    name->Define(kNameId);
    name->SetLengthValidation(new TzValStringLength(32, 0));
    name->AddValidation(new TzValUniqueName());
    name->SetPaddedLength(32);
    name->SetPadType(TzStringAttribute::PadRight);

    // The records name their scale and units objects; the attributes take them once the
    // objects observe their sources (below, when the pages exist).
    m_params.unitsObjectOf = [this](const char* kind) { return m_unitObjects->UnitsOf(kind); };
    m_params.scaleObjectOf = [this](const char* kind) { return m_unitObjects->ScaleOf(kind); };
    m_params.Build(fenn::Parameters(m_type));
    const std::uint32_t productType = m_productType;
    if (m_bProductTypeSet)
        Ulong(&Attr("Product Type"))->SetInternalValue(productType);
    // An id of 0 in these lists means that the name alone finds the attribute.
    for (const fenn::Listed& entry : fenn::Properties(m_type))
        AddProperty(entry.id ? &Attr(entry.name, entry.id) : &Attr(entry.name));
    for (const fenn::Listed& entry : fenn::Status())
        AddStatus(entry.id ? &Attr(entry.name, entry.id) : &Attr(entry.name));

    for (const PageSlot& slot : Pages())
        AddChild(slot.page, false);
    // From here on the pages are children, and the destructor no longer deletes them.
    m_bInitialised = true;
    if (m_bProductTypeSet && (productType & kDeviceNetBit))
        AttachDeviceNet();

    m_monitor->SetParent(this);
    // The DeviceNet page is initialised even when it is not a child, so that AttachDeviceNet can
    // add it later without further preparation.
    for (TzObject* page : std::initializer_list<TzObject*>{m_operMode, m_motor, m_tuning, m_encoders, m_digIn,
                                                           m_digOut, m_analogOut, m_faults, m_deviceNet, m_scope,
                                                           m_serviceInfo})
        page->Init();
    m_monitor->Init();
    // The pages are named as their nodes are.
    const std::pair<TzObject*, const char*> names[] = {
        {m_operMode, "Mode Configuration"}, {m_motor, "Motor"},           {m_tuning, "Tuning"},
        {m_encoders, "Encoders"},           {m_digIn, "Digital Inputs"},  {m_digOut, "Digital Outputs"},
        {m_analogOut, "Analog Outputs"},    {m_faults, "Faults"},         {m_scope, "Oscilloscope"},
        {m_serviceInfo, "Service Info"}};
    for (const auto& [page, text] : names)
        page->GetName()->SetValue(text, TzValueOrigin::Own);

    m_params.Build(fenn::LateParameters());
    // The indexing page follows the drive's turn-over flags, which exist from here on.
    if (TzIndexing* indexing = m_operMode->GetIndexing())
        indexing->ObserveDrive();
    m_unitObjects->ObserveAttributes();
    m_params.AssignUnitObjects();
    for (legacy::TablePage* page : std::initializer_list<legacy::TablePage*>{m_motor, m_tuning, m_encoders,
                                                                                m_analogOut, m_operMode->GetPreset(),
                                                                                m_operMode->GetAnalog(),
                                                                                m_operMode->GetHoming(), m_faults})
        if (page)
            page->AssignUnitObjects(m_params.unitsObjectOf, m_params.scaleObjectOf);
    // The monitor gets a pointer to this member. The destructor deletes the monitor in its body,
    // before the members go, so the pointer outlives its use.
    m_resetPeaks.SetObject(this);
    m_resetPeaks.Define(fenn::kResetPeaks);
    m_monitor->SetResetPeaks(&m_resetPeaks);
    m_defineHome.SetObject(this);
    m_defineHome.Define(fenn::kDefineHome);

    // The compare value is named after its type.
    const auto indexedName = [this](const std::string& value, int valueId) {
        // The cast relies on the "Type" attribute being a TzIndexSelection; a table entry of
        // another kind would break it unnoticed. With type 2 or 3 the value is called "Posn
        // Compare 1 Min", and with type 0 plain "Posn Compare 1".
        auto made = std::make_unique<TzIndexedName>(static_cast<TzIndexSelection*>(&Attr(value + " Type")),
                                                    &Attr(value, valueId), 4);
        made->AddName(0, value);
        made->AddName(1, value + " ");
        made->AddName(2, value + " Min");
        made->AddName(3, value + " Min");
        return made;
    };
    m_compare1Name = indexedName("Posn Compare 1", 0x15D0000);
    m_compare2Name = indexedName("Posn Compare 2", 0x15D0001);

    m_ownObserved = m_params.Observed();
    for (TzAttribute* attribute : m_ownObserved)
        attribute->AddObserver(this);
    ObservePageAttributes();
}

// These attributes belong to the motor and encoder pages, so the drive keeps bare pointers to
// them. One that is not found stays null and is skipped, and OnUpdate drops a pointer when its
// attribute is destroyed.
void TzDrive::ObservePageAttributes()
{
    m_pEncoder = m_motor->Find("Encoder");
    m_pSmartEncoderType = m_encoders->Find("Smart Encoder Type");
    m_pFeedbackSource = m_encoders->Find("Position Feedback Source");
    m_pInterpolation = m_encoders->Find("Motor Encoder Interpolation");
    m_pLines = m_motor->Find("Lines/Revolution");
    for (TzAttribute* attribute : {m_pEncoder, m_pSmartEncoderType, m_pFeedbackSource, m_pInterpolation, m_pLines})
        if (attribute)
            attribute->AddObserver(this);
}

// Takes the member by reference so that it can set it to null, which makes a second call for the
// same member do nothing.
void TzDrive::StopObserving(TzAttribute*& attribute)
{
    if (attribute)
        attribute->RemoveObserver(this);
    attribute = nullptr;
}

void TzDrive::Create(TzDevice* device)
{
    TzObject::Create(device);
}

// ---- product type -----------------------------------------------------------------------------

void TzDrive::SetProductType(int value)
{
    // Before Init the word is kept until the attribute exists.
    m_productType = static_cast<std::uint32_t>(value);
    if (auto* type = Ulong(Find("Product Type")))
        type->SetInternalValue(m_productType);
    m_bProductTypeSet = true;
}

// Refreshes the attribute before it is read, so HasProductBit and TakesCopyOf work with the
// attribute's present value and not with the word kept in m_productType.
int TzDrive::GetProductType()
{
    TzAttribute& type = Attr("Product Type");
    type.Refresh(false);
    return static_cast<int>(Ulong(&type)->GetInternalValue());
}

bool TzDrive::TakesCopyOf(TzDrive& other)
{
    return other.GetClass() == GetClass() && other.GetProductType() == GetProductType() &&
           other.GetServiceInfo()->GetDriveSizeCode() == GetServiceInfo()->GetDriveSizeCode();
}

// Names the same three things that TakesCopyOf compares, so the texts of two drives show why one
// does not take the other's copy.
std::string TzDrive::TypeText()
{
    TzIndexSelection& size = GetServiceInfo()->GetDriveSize();
    size.Refresh(false);
    return std::string(GetClass() == kIndexingClassId ? "indexing" : "non-indexing") + ", type " +
           std::to_string(GetClass()) + ", product type " + std::to_string(GetProductType()) + ", Drive Size \"" +
           size.GetAsString() + "\"";
}

bool TzDrive::HasProductBit(std::uint32_t bit)
{
    return (static_cast<std::uint32_t>(GetProductType()) & bit) != 0;
}

void TzDrive::AttachDeviceNet()
{
    // Callers need not check first: a second call does nothing, and the page is added as a child
    // once.
    if (m_bDeviceNetAttached)
        return;
    m_bDeviceNetAttached = true;
    AddChild(m_deviceNet, false);
}

// The code is an index into the table: 3 gives 30 and 10 gives 94. A negative code or one from 11
// up gives 7.5, the lowest rating, which keeps limits derived from it low.
double TzDrive::PeakCurrentOfSize(int code)
{
    static constexpr double kRatings[] = {7.5, 15, 30, 30, 75, 150, 14, 22, 46, 68, 94};
    if (code < 0 || code >= static_cast<int>(std::size(kRatings)))
        return 7.5;
    return kRatings[code];
}

double TzDrive::GetPeakCurrent()
{
    return PeakCurrentOfSize(m_serviceInfo->GetDriveSizeCode());
}

bool TzDrive::IsEnableActive()
{
    auto* active = dynamic_cast<TzBoolAttribute*>(&Attr("Enable Active"));
    active->Refresh(false);
    return active->GetValue();
}

TzObject* TzDrive::GetChild(int classId)
{
    // Asking for the DeviceNet page attaches it, whatever the product type says. Code that only
    // wants to look should use PageOf, which changes nothing.
    if (classId == TzDeviceNetFenn::kClassId) {
        AttachDeviceNet();
        return m_deviceNet;
    }
    return PageOf(classId);
}

// ---- attach -----------------------------------------------------------------------------------

void TzDrive::RefreshDisplayValues(bool withTemperatureScales)
{
    // Labels and scales appear twice under one name, with separate ids for the motor and the
    // auxiliary side, so both must be refreshed. The temperature scales are left out when the
    // values come from a stored file.
    m_serviceInfo->GetDriveSize().Refresh(false);
    for (const fenn::Listed& entry : std::initializer_list<fenn::Listed>{
             {"Displayed Units"}, {"Velocity Label", 0xAFFFF}, {"Velocity Scale", 0x9FFFF}, {"Velocity Precision"},
             {"Current Precision"}, {"Position Label", 0x8FFFF}, {"Position Scale", 0x7FFFF},
             {"Position Precision"}, {"Acceleration Label", 0xCFFFF}, {"Acceleration Scale", 0xBFFFF},
             {"Acceleration Precision"}, {"Velocity Label", 0x17DFFFF}, {"Velocity Scale", 0x17CFFFF},
             {"Position Label", 0x17BFFFF}, {"Position Scale", 0x17AFFFF}, {"Acceleration Label", 0x17FFFFF},
             {"Acceleration Scale", 0x17EFFFF}, {"Host Control Mode"}})
        (entry.id ? Attr(entry.name, entry.id) : Attr(entry.name)).Refresh(false);
    if (withTemperatureScales)
        for (int id : {fenn::kFirstTemperatureScale, fenn::kSecondTemperatureScale})
            Attr("", id).Refresh(false);
}

void TzDrive::AttachOnLineChildren()
{
    TzDevice* device = GetDevice();
    for (TzObject* page : std::initializer_list<TzObject*>{m_operMode, m_tuning, m_digOut, m_analogOut, m_faults,
                                                           m_scope})
        page->Attach(device, 1, 0);
    m_digIn->AttachToDrive(device, 1);
    m_encoders->AttachAndRefresh(device, 1);
    // After the encoder set: the motor's re-read takes its smart encoder type.
    m_motor->AttachAndRefresh(device, 1);
    if (HasProductBit(kDeviceNetBit)) {
        // Attached first: a page with its instance joins the children without being made anew.
        m_deviceNet->AttachDevice(device, 1);
        AttachDeviceNet();
    }
    m_serviceInfo->Attach(device, 1, 0);
    // The control values get their on-line ids here; AttachDBChildren has no such step, so a drive
    // opened from a file keeps the ids it was built with.
    for (const fenn::ControlId& control : fenn::ControlValues())
        Attr(control.name).Define(control.onLineId);
    m_monitor->Attach(device, -1, 0);
    RefreshDisplayValues(true);
    Attr("Product Type").SetWritable(false);
}

void TzDrive::AttachDBChildren()
{
    TzDevice* device = GetDevice();
    if (!device || !dynamic_cast<DBStorage*>(device->GetStorage()))
        return;
    // Decided once, before any row is read. The first function below gives a row its page, or null
    // when the drive has no place for it. The second lets a DeviceNet row be kept unseen, and only
    // after each page in Pages() has been given its row; an earlier one is treated as a row
    // without a place.
    const bool deviceNet = HasProductBit(kDeviceNetBit);
    // A drive whose product type lost the DeviceNet option (a copy of a drive without it
    // changes the type, not the pages) keeps its page's row in the file without showing it:
    // stored after the rows of all its pages. Before a row of each, it stands in the place of
    // a page: a row the drive has no place for, which the open names.
    std::unordered_set<const TzObject*> given;
    drive_rules::AttachStoredChildren(
        *this,
        [&](int classId) -> TzObject* {
            TzObject* page = classId != TzDeviceNetFenn::kClassId ? PageOf(classId)
                             : deviceNet                            ? m_deviceNet
                                                                    : nullptr;
            if (page)
                given.insert(page);
            return page;
        },
        [&](int classId) {
            return classId == TzDeviceNetFenn::kClassId && !deviceNet &&
                   std::ranges::all_of(Pages(), [&given](const PageSlot& slot) { return given.contains(slot.page); });
        });
    // After its row (if any) is read, so that the page is not stored a second time; one the
    // file gave no row for is a default page, which the open names where the file's row of it
    // was kept out.
    if (deviceNet && !m_bDeviceNetAttached) {
        m_bDeviceNetAttached = true;
        StoreDefaultPage(m_deviceNet);
    }
    m_monitor->Attach(device, -1, 0);
    RefreshDisplayValues(false);
}

// ---- copy -------------------------------------------------------------------------------------

void TzDrive::Copy(TzObject* source, bool)
{
    if (!source)
        return;
    const int classId = source->GetClass();
    if (classId == kIndexingClassId || classId == kClassId) {
        if (auto* drive = dynamic_cast<TzDrive*>(source))
            CopyFrom(*drive);
        return;
    }
    // Service information is not taken over on its own, only as the first step of a whole drive's
    // copy in CopyFrom.
    if (classId == TzServiceInfo::kClassId)
        return;
    // The DeviceNet page is named directly because PageOf finds it only while it is attached.
    if (TzObject* page = classId == TzDeviceNetFenn::kClassId ? m_deviceNet : PageOf(classId))
        page->Copy(source, true);
}

// Drives describe a compare either by a type with several options or by a polarity flag, and this
// translates between the two. Support is asked once, of compare 1, and holds for both. A source
// polarity of true becomes type 1. In the other direction the types are set to 0 and only type 1
// gives a true polarity, so a source type of 3 ends as false. It runs after the general property
// copy, so its values are the ones that stay.
void TzDrive::CopyCompareTypes(TzDrive& source)
{
    TzAttribute& sourceType1 = source.Attr("Posn Compare 1 Type");
    int values[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k + 1);
        if (sourceType1.IsSupported())
            values[k] = static_cast<TzIndexSelection&>(source.Attr("Posn Compare " + n + " Type")).GetValue();
        else
            values[k] = static_cast<TzBoolAttribute&>(source.Attr("Posn Compare " + n + " Polarity")).GetValue() ? 1 : 0;
    }
    auto& type1 = static_cast<TzIndexSelection&>(Attr("Posn Compare 1 Type"));
    auto& type2 = static_cast<TzIndexSelection&>(Attr("Posn Compare 2 Type"));
    if (type1.IsSupported()) {
        type1.SetValue(values[0], TzValueOrigin::Held);
        type2.SetValue(values[1], TzValueOrigin::Held);
        return;
    }
    type1.SetValue(0, TzValueOrigin::Own);
    type2.SetValue(0, TzValueOrigin::Own);
    static_cast<TzBoolAttribute&>(Attr("Posn Compare 1 Polarity")).SetValue(values[0] == 1, TzValueOrigin::Held);
    static_cast<TzBoolAttribute&>(Attr("Posn Compare 2 Polarity")).SetValue(values[1] == 1, TzValueOrigin::Held);
}

// Service info, motor and encoders go first, then the drive's own properties, the product type and
// the remaining pages. A cancel is looked for between the steps and undoes nothing: what was
// copied so far stays. It is checked after the last page too, so a cancelled copy does not reach
// the link settings.
void TzDrive::CopyFrom(TzDrive& source)
{
    m_serviceInfo->Copy(source.m_serviceInfo, true);
    if (CopyCancelled())
        return;
    m_motor->Copy(source.m_motor, true);
    if (CopyCancelled())
        return;
    m_encoders->Copy(source.m_encoders, true);
    if (CopyCancelled())
        return;
    // The serial link's own settings go last: once the drive takes them, the link that
    // carries the copy may be cut.
    const AttributeList& from = source.GetProperties();
    const AttributeList& to = GetProperties();
    const bool sameClass = source.GetClass() == GetClass();
    std::vector<std::size_t> link;
    // One index serves both lists: from[i] is copied onto to[i], so the two entries at one place
    // have to be the same parameter.
    for (std::size_t i : TzCopyOrder(from, to)) {
        if (IsLinkSetting(*to[i]))
            link.push_back(i);
        else
            TzCopyProperty(*from[i], *to[i], sameClass);
    }
    CopyCompareTypes(source);
    if (GetDevice() && !GetDevice()->IsOffLine() && m_pSmartEncoderType) {
        // The refreshed type tells which encoder is connected to this drive, while the source only
        // tells which one it was set up for. The message appears when the source names an SRS or
        // SKS encoder, single-turn mode is on and the type bits here are neither 1 nor 4. The copy
        // goes on afterwards.
        m_pSmartEncoderType->Refresh(false);
        const bool singleTurn = static_cast<TzBoolAttribute&>(Attr("Single-Turn Absolute")).GetValue();
        if (IsSmartEncoder(TextOf(source.m_pEncoder)) && singleTurn && !IsSmartEncoderType(m_pSmartEncoderType))
            TzMsgBox().Show("The drive is not connected to an SRS/SKS type encoder.\nSingle-Turn Absolute mode is not "
                            "supported.");
    }
    if (CopyCancelled())
        return;
    SetProductType(source.GetProductType());
    if (HasProductBit(kDeviceNetBit)) {
        if (!m_deviceNet->GetParent())
            AttachDeviceNet();
        m_deviceNet->Copy(source.m_deviceNet, true);
    }
    const std::pair<TzObject*, TzObject*> pages[] = {
        {m_operMode, source.m_operMode}, {m_tuning, source.m_tuning},       {m_digIn, source.m_digIn},
        {m_digOut, source.m_digOut},     {m_analogOut, source.m_analogOut}, {m_faults, source.m_faults},
        {m_scope, source.m_scope}};
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        pages[i].first->Copy(pages[i].second, true);
        if (CopyCancelled())
            return;
    }
    for (std::size_t i : link)
        TzCopyProperty(*from[i], *to[i], sameClass);
}

// ---- observed values ----------------------------------------------------------------------------

void TzDrive::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    const auto is = [subject](TzAttribute* attribute) {
        return attribute && subject == static_cast<platform::Subject*>(attribute);
    };
    // Handled before anything else, because an attribute that is being destroyed must not be used
    // by the rules below. Forgetting it here also keeps the destructor from calling RemoveObserver
    // on an attribute that no longer exists.
    if (reason == TzUpdate::Destroying) {
        for (TzAttribute** page :
             {&m_pEncoder, &m_pLines, &m_pSmartEncoderType, &m_pFeedbackSource, &m_pInterpolation})
            if (is(*page))
                StopObserving(*page);
        std::erase_if(m_ownObserved, is);
        return;
    }
    TzAttribute* singleTurn = Find("Single-Turn Absolute");
    // ApplySingleTurnRule depends on whether the flag is hidden as well as on its value, so both
    // changes lead to it. This is how a new encoder, through UpdateSingleTurnVisibility, ends up
    // switching the rollover attributes.
    if (reason == TzUpdate::HiddenChanged && is(singleTurn)) {
        ApplySingleTurnRule();
        return;
    }
    if (reason != TzUpdate::ValueChanged)
        return;
    for (const char* n : {"1", "2"}) {
        TzAttribute* type = Find(std::string("Posn Compare ") + n + " Type");
        if (is(type)) {
            // These two types compare against a single limit, so the upper one has no use and is
            // hidden.
            const std::string text = type->GetAsString();
            Attr(std::string("Posn Compare ") + n + " Max").SetHidden(text == "Greater Than" || text == "Less Than");
        }
    }
    if (is(singleTurn))
        ApplySingleTurnRule();
    if (is(m_pEncoder) || is(m_pSmartEncoderType) || is(m_pFeedbackSource))
        UpdateSingleTurnVisibility();
    if (is(m_pInterpolation) || is(m_pLines))
        UpdateLocalSize();
}

void TzDrive::UpdateSingleTurnVisibility()
{
    TzAttribute& singleTurn = Attr("Single-Turn Absolute");
    bool shown = false;
    // Feedback source 1 or a motor encoder that is not SRS or SKS hides the flag. Otherwise the
    // encoder's name is enough off line, while on line the reported type must agree: with type
    // bits of 2 the flag stays hidden even though the name fits.
    if (legacy::OptionValue(m_pFeedbackSource) != 1 && IsSmartEncoder(TextOf(m_pEncoder))) {
        TzDevice* device = GetDevice();
        shown = !device || device->IsOffLine() || IsSmartEncoderType(m_pSmartEncoderType);
    }
    singleTurn.SetHidden(!shown);
}

// "Position Rollover" and "Size" exist twice, once with the drive's ids and once with id -1 as
// local values, and exactly one pair is visible at a time. A hidden flag counts as off even when
// its value is true, so a drive whose encoder cannot do single-turn mode shows its own pair.
void TzDrive::ApplySingleTurnRule()
{
    auto& singleTurn = static_cast<TzBoolAttribute&>(Attr("Single-Turn Absolute"));
    const bool local = !singleTurn.IsHidden() && singleTurn.GetValue();
    Attr("Position Rollover", 0x194FFFF).SetHidden(local);
    Attr("Size", 0x193FFFF).SetHidden(local);
    Attr("Position Rollover", -1).SetHidden(!local);
    Attr("Size", -1).SetHidden(!local);
}

// Works out the local "Size", the counts in one turn: lines times interpolation factor times 4
// times scale factor. With 1024 lines, an interpolation factor of 4 and no scale object that is
// 16384. If the lines are not numeric or the interpolation has no valid option, the last size
// stays.
void TzDrive::UpdateLocalSize()
{
    auto* lines = dynamic_cast<TzValAttribute*>(m_pLines);
    const int interpolation = legacy::OptionValue(m_pInterpolation);
    if (!lines || interpolation < 0)
        return;
    double factor = 1.0;
    if (lines->GetScaleObject() && !lines->GetScaleObject()->GetScaleFactor(factor))
        factor = 1.0;
    const double size =
        lines->GetValue() * static_cast<double>(TzEncodersFenn::GetInterpolationFactor(interpolation)) * 4 * factor;
    TzAttribute& local = Attr("Size", -1);
    // The attribute is enabled just for this write and disabled again, so the user sees a computed
    // value that cannot be edited. The clamp keeps the product within 32 bits before the cast.
    local.SetEnabled(true);
    Ulong(&local)->SetInternalValue(static_cast<std::uint32_t>(std::clamp(size, 0.0, 4294967295.0)));
    local.SetEnabled(false);
}

// ---- drive actions ------------------------------------------------------------------------------

void TzDrive::SetWait(std::function<void(int)> wait)
{
    PauseFunction() = std::move(wait);
}

void TzDrive::Wait(int milliseconds)
{
    if (PauseFunction())
        PauseFunction()(milliseconds);
    else
        platform::Pause(milliseconds);
}

bool TzDrive::ClearFaults()
{
    TzDevice* device = GetDevice();
    if (!device || device->IsOffLine()) {
        SayOffLine();
        return false;
    }
    // A storage that does not take Fenn requests ends in false without a message; the other
    // failures tell the user first.
    auto* requests = dynamic_cast<FennRequests*>(device->GetStorage());
    if (!requests)
        return false;
    try {
        requests->SendCommand(fenn::kClearFaults, 1, nullptr, 0, nullptr, 0, 1000);
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage());
        return false;
    }
    return true;
}

// Neither asks the user nor looks at the enable input; ResetDrive does both before it calls this.
// False means that there is no storage or that the reset request raised an error, which has then
// been shown.
bool TzDrive::SendResetAndRestart()
{
    TzStorage* storage = GetDevice() ? GetDevice()->GetStorage() : nullptr;
    if (!storage)
        return false;
    try {
        std::optional<TzStorage::Bytes> response;
        storage->InvokeService(0, 0, fenn::kResetService, nullptr, 0, response);
        Wait(5000);
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetComboMessage());
        return false;
    }
    // The pause above gives the drive time to come back before it is written to. Value 2 is tried
    // first and 1 only when 2 is out of the drive's range. The reset itself is done, so errors
    // here are not shown and the result stays true.
    try {
        storage->WriteLong(0, 0, fenn::kRestart, 2, 1);
    } catch (const TzError& error) {
        if (error.GetError() != kValueOutOfRange)
            return true;
        try {
            storage->WriteLong(0, 0, fenn::kRestart, 1, 1);
        } catch (const TzError&) {
        }
    }
    return true;
}

bool TzDrive::ResetDrive()
{
    TzDevice* device = GetDevice();
    if (!device || device->IsOffLine()) {
        SayOffLine();
        return false;
    }
    // Checked before the question, so the user is not asked to confirm a reset that would be
    // refused.
    if (IsEnableActive()) {
        TzMsgBox().Show("Can't reset drive while Enable input active ", MsgType::kIconWarning);
        return false;
    }
    if (TzMsgBox().Show("Are you sure you want to RESET the Drive?", kQuestion) != kYes)
        return false;
    return SendResetAndRestart();
}

bool TzDrive::ResetEeprom()
{
    TzDevice* device = GetDevice();
    if (!device || device->IsOffLine()) {
        SayOffLine();
        return false;
    }
    if (IsEnableActive()) {
        TzMsgBox().Show("Can't reset drive while Enable input active", MsgType::kIconWarning);
        return false;
    }
    if (TzMsgBox().Show("Are you sure you want to Reset the Personality EEPROM to factory settings?", kQuestion) !=
        kYes)
        return false;
    if (auto* requests = dynamic_cast<FennRequests*>(device->GetStorage())) {
        try {
            requests->SendCommand(fenn::kResetEeprom, 1, nullptr, 0, nullptr, 0, 2000);
            Wait(500);
        } catch (const TzError& error) {
            TzMsgBox().Show(error.GetComboMessage());
        }
    }
    // The factory settings replace the values held here, so the product type, units and scales are
    // read again. This also happens after an error message.
    Attr("Product Type").Refresh(false);
    RefreshDisplayValues(true);
    return true;
}

// ---- import of an older drive's parameter file ----------------------------------------------------

void TzDrive::ImportIvoParameters(TzIvoConverter& converter)
{
    // The conversion has its own rules for what the file gives (its warnings, "Setting to max
    // allowed"); a typed entry's range is not one of them: its values are the program's own
    // (TzValueOrigin::Own) or set raw.
    const TzIvoConverter::Values& file = converter.GetValues();
    // The result line carries the reason; the TzError has no text and only ends the import, before
    // anything in the drive is changed.
    if (converter.GetModelBit0() == 0 && converter.IsSercosModel()) {
        converter.AddResultLine("Error: Jorn Sercos is not supported.");
        throw TzError(0, "");
    }
    GetName()->SetValue(file.driveName, TzValueOrigin::Held);

    std::uint32_t flags = kBuiltBits;
    if (converter.IsDeviceNetModel() && !m_deviceNet->GetParent()) {
        AttachDeviceNet();
        flags |= kDeviceNetBit;
    }
    // One of the two indexing bits is always set, never both.
    flags |= converter.GetModelBit1() ? kIndexingBit : kNoIndexingBit;
    if (converter.IsSercosModel())
        flags |= kSercosBit;
    Ulong(&Attr("Product Type"))->SetInternalValue(flags);
    m_bProductTypeSet = true;
    // The motor first: the current limits below are shares of its rating. A refused motor
    // ends the import with its result line.
    m_motor->ImportLegacyMotor(converter);
    m_serviceInfo->ConvertFromIvo(converter);
    m_encoders->ApplyLegacyEncoderOutput(file.encoderOutput);

    auto* linesValue = dynamic_cast<TzValAttribute*>(m_pLines);
    // The conversions below use 4 * lines as the counts in one turn. It is read after the motor
    // import so that the imported motor's lines count, and it is 0 when the attribute is missing.
    const double lines = linesValue ? std::floor(linesValue->GetValue()) : 0.0;

    // Position units; a zero (or unusable) factor leaves the scales at their defaults.
    const double position = file.positionFactor;
    // The scale is the reciprocal of the file's factor, so 0.25 gives 4. The second test catches a
    // factor so small that its reciprocal is infinite.
    if (position != 0 && std::isfinite(1 / position)) {
        for (int id : {0x7FFFF, 0x17AFFFF})
            static_cast<TzFloatAttribute&>(Attr("Position Scale", id)).SetValue(static_cast<float>(1 / position), TzValueOrigin::Held);
    } else {
        converter.AddResultLine("Warning: Position scale factor is zero. Position Scale left at its default.");
    }
    for (int id : {0x8FFFF, 0x17BFFFF})
        Attr("Position Label", id).SetAsString(file.positionLabel, TzValueOrigin::Held);
    const auto unitScale = [&](const char* name, int motorId, int auxId, double factor) {
        // With 1500 lines a turn has 6000 counts, so a factor of 0.5 gives 0.5 * 6000 / 60 = 50. A
        // result that is not finite is dropped and both scales keep their values.
        const double scale = factor * 4 * lines / 60;
        if (!std::isfinite(scale))
            return;
        for (int id : {motorId, auxId})
            static_cast<TzFloatAttribute&>(Attr(name, id)).SetValue(static_cast<float>(scale), TzValueOrigin::Held);
    };
    unitScale("Velocity Scale", 0x9FFFF, 0x17CFFFF, file.velocityFactor);
    for (int id : {0xAFFFF, 0x17DFFFF})
        Attr("Velocity Label", id).SetAsString(file.velocityLabel, TzValueOrigin::Held);
    unitScale("Acceleration Scale", 0xBFFFF, 0x17EFFFF, file.accelerationFactor);
    for (int id : {0xCFFFF, 0x17FFFFF})
        Attr("Acceleration Label", id).SetAsString(file.accelerationLabel, TzValueOrigin::Held);

    std::uint32_t address = file.address;
    if (address > 253) {
        converter.AddResultLine("Warning: Drive address is out of range. Setting to max allowed.");
        address = 253;
    }
    Ulong(&Attr("Drive Address"))->SetInternalValue(address);
    legacy::SelectValue(&Attr("Operation Mode"), OperationModeValue(file.commandSource[0], file.commandType[0]));

    // With 1500 lines an acceleration of 10 gives 10 * 6000 / 60 = 1000; the added 0.5 makes the
    // cast in Clamped round to the nearest whole number.
    Ulong(&Attr("Acceleration"))
        ->SetInternalValue(Clamped(file.acceleration * 4.0 * lines / 60 + 0.5, converter,
                                   "Warning: Acceleration value is out of range. Setting to max allowed."));
    static_cast<TzBoolAttribute&>(Attr("Motor Forward Dir")).SetValue(file.directionFlag != 0, TzValueOrigin::Held);
    Ulong(&Attr("In Position Size"))->SetInternalValue(file.inPositionSize);
    Ulong(&Attr("In Position Time"))->SetInternalValue(file.inPositionTime);
    const auto speed = [&](const char* name, int id, std::uint32_t value, const char* warning) {
        // With 1500 lines a file value of 655360 gives 655360 * 6000 / 3932160 = 1000.
        Ulong(&Attr(name, id))->SetInternalValue(Clamped(value * 4.0 * lines / 3932160 + 0.5, converter, warning));
    };
    speed("Zero Speed", 0x22FFFF, file.zeroSpeed,
          "Warning: Zero speed limit value is out of range. Setting to max allowed.");
    speed("Speed Window", 0x23FFFF, file.speedWindow,
          "Warning: Speed window size value is out of range. Setting to max allowed.");
    speed("Up to Speed", 0x25FFFF, file.upToSpeed,
          "Warning: Up to Speed velocity value is out of range. Setting to max allowed.");

    // Current limits in percent of the lower of the motor's and the drive's rating.
    double intermittent = 0;
    if (auto* current = dynamic_cast<TzValAttribute*>(m_motor->Find("Intermittent Current")))
        intermittent = current->GetValue();
    // The file's limits are in units of 1/128 of the rating's unit. A motor of 10 on a drive of 15
    // gives a base of 1280, so a limit of 640 becomes 50 percent. A motor without an intermittent
    // current gives a base of 0, and the limits then keep their defaults with a warning instead of
    // a division by zero.
    const double base = 128 * std::min(intermittent, GetPeakCurrent());
    const auto limit = [&](const char* name, std::uint32_t value, const char* direction) {
        if (!(base > 0)) {
            converter.AddResultLine(std::string("Warning: ") + direction +
                                    " current limit cannot be converted without a current rating. Left at its default.");
            return;
        }
        std::uint32_t percent = static_cast<std::uint32_t>(std::min(value * 100.0 / base + 0.5, 4294967295.0));
        // Tests the unrounded share, so 100.3 percent brings the warning although it would round
        // to 100 anyway.
        if (value * 100.0 / base > 100) {
            converter.AddResultLine(std::string("Warning: ") + direction +
                                    " current limit value is out of range. Setting to max allowed.");
            percent = 100;
        }
        Ulong(&Attr(name))->SetInternalValue(percent);
    };
    limit("Positive", file.forwardCurrentLimit, "Forward");
    limit("Negative", file.reverseCurrentLimit, "Reverse");

    // Older files lack these fields: the override mode is taken from format 6 on and the broadcast
    // address from format 8 on. Otherwise the drive keeps its present values.
    if (file.formatVersion >= 6)
        legacy::SelectValue(&Attr("Oper Mode Override"),
                            OperationModeValue(file.commandSource[1], file.commandType[1]));
    if (file.formatVersion >= 8)
        Ulong(&Attr("Broadcast Address"))->SetInternalValue(file.broadcastAddress);
    Attr("Displayed Units").SetAsString(file.metricUnits ? "Metric" : "User", TzValueOrigin::Held);
    m_operMode->ImportPar(converter);
    m_digIn->ImportIvoParameters(converter);
    m_digOut->ImportIvoParameters(converter);
    m_analogOut->ImportIvoParameters(converter);
    m_tuning->ImportIvoParameters(converter);
    m_faults->ConvertFromIvo(converter);

    // Every import that gets this far ends with this list, whatever the file holds; the first two
    // entries appear only when model bit 0 is 0.
    converter.AddResultLine("Warning! The following parameters are not supported:");
    if (converter.GetModelBit0() == 0) {
        converter.AddResultLine("- Velocity Update Rate");
        converter.AddResultLine("- Repair History");
    }
    for (const char* line : {"- Bemf Constant (Ke)", "- Torque Scale Value", "- Torque Scale Text",
                             "- Current Feedforward", "- Disable PWM Switching", "- Motor Invert Rotation Flag",
                             "- Fault actions", "Warning: Using Fenn default communication settings."})
        converter.AddResultLine(line);
}
