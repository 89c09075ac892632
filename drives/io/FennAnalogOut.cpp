/*
 * Holds the page of a drive's analog output and the tree node that presents it. The page defines
 * its parameters from one table and observes the Signal choice to decide whether the 16-bit or the
 * 32-bit scale is visible; copying and importing carry a scale value between the two. The node
 * lists the parameters and opens a control window, which turns the override on once it is shown
 * and turns it off when it is closed or destroyed.
 */
#include "drives/io/FennAnalogOut.h"

#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/TzDrive.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWaitCursor.h"

#include <cmath>
#include <string>

namespace {

using namespace drive_param;

// The first number is the code that the signal tests below compare, not the position in the list:
// "Current Average" is second but has code 17.
constexpr Option kSignals[] = {{0, "Unassigned"},        {17, "Current Average"},  {16, "Current Command"},
                               {36, "Current Feedback"}, {1, "Position Command"},  {2, "Position Error"},
                               {7, "Position Feedback"}, {23, "Velocity Command"}, {24, "Velocity Error"},
                               {22, "Velocity Feedback"}};
constexpr OptionList kSignalList{Options::Long, 1, kSignals};

constexpr Def Millivolts(int id, const char* name, unsigned flags = 0)
{
    // A nonzero flags argument also turns off the range check, which suits the read-only reading;
    // the two editable values keep the drive range of -10000 to 10000.
    return {.id = id, .name = name, .kind = Kind::Long, .size = 2, .units = "millivolts",
            .range = flags ? Range::None : Range::Drive, .min = -10000, .max = 10000, .valueKind = Value::Internal,
            .value = "0", .flags = flags};
}

// Two entries are called "Scale" and two "Analog Output Value", so those names are ambiguous and
// the code reaches them through accessors with their own ids. The 32-bit scale starts hidden,
// which fits the default signal 0.
constexpr Def kAnalogOut[] = {
    {.id = 0x4BFFFF, .name = "Signal", .kind = Kind::Choice, .valueKind = Value::Index, .value = "0",
     .options = &kSignalList},
    {.id = FennAnalogOut::kScale16Id, .name = "Scale", .kind = Kind::Long, .size = 2,
     .unitsObject = "FennAnalogOutUnits", .scaleObject = "FennAnalogOutScale", .range = Range::Drive, .min = -32767,
     .max = 32767, .valueKind = Value::Internal, .value = "0"},
    {.id = FennAnalogOut::kScale32Id, .name = "Scale", .kind = Kind::Long, .unitsObject = "FennAnalogOutUnits",
     .scaleObject = "FennAnalogOutScale", .valueKind = Value::Internal, .value = "0", .flags = Hidden,
     .firstVersion = 0x11D00},
    Millivolts(0x4CFFFF, "Offset"),
    Millivolts(FennAnalogOut::kForcedValueId, "Analog Output Value"),
    {.id = 0x4E0200, .name = "Override Mode", .kind = Kind::Bool, .size = 1, .valueKind = Value::Text,
     .value = "false", .falseText = "Off", .trueText = "On"},
    Millivolts(FennAnalogOut::kReadingId, "Analog Output Value", ReadOnly),
};

constexpr const char* kOutOfRange = "Analog Output Scale is out of range for target device.\nSetting it to ";

// The legacy file's signal codes and the options they stand for.
struct LegacySignal {
    // These codes are a different numbering from kSignals: 1 is Current Average here but Position
    // Command there. The text links the two, so it has to match an option name exactly.
    int code;
    const char* option;
};
constexpr LegacySignal kLegacySignals[] = {
    {0, "Current Command"},    {1, "Current Average"},  {6, "Velocity Feedback"},
    {7, "Velocity Command"},   {8, "Velocity Error"},   {9, "Position Feedback"},
    {10, "Position Command"},  {11, "Position Error"},  {27, "Current Feedback"},
};

// Gives 0 for an attribute that is not a TzLongAttribute, so a caller can't tell that case from a
// stored 0.
long Internal(TzAttribute& attribute)
{
    auto* value = dynamic_cast<TzLongAttribute*>(&attribute);
    return value ? value->GetInternalValue() : 0;
}

void SetInternal(TzAttribute& attribute, long value)
{
    if (auto* signedValue = dynamic_cast<TzLongAttribute*>(&attribute))
        signedValue->SetInternalValue(value);
}

bool IsVelocitySignal(int code)
{
    return code == 22 || code == 23 || code == 24;
}

bool IsCurrentSignal(int code)
{
    return code == 16 || code == 17 || code == 36;
}

} // namespace

FennAnalogOut::~FennAnalogOut()
{
    // OnUpdate clears m_signal if the attribute goes first, so this never touches a destroyed one.
    if (m_signal)
        m_signal->RemoveObserver(this);
}

void FennAnalogOut::Init()
{
    TzDrivePage::Init();
    GetName()->SetValue("Analog Output", TzValueOrigin::Own);
    // Has to precede the lookups below, which return the attributes it creates.
    Define(kAnalogOut, {}, {});
    for (TzAttribute* attribute : {Find("Signal"), &Scale16(), &Scale32(), Find("Offset"), &ForcedValue(),
                                   &OverrideMode()})
        AddProperty(attribute);
    AddStatus(&OverrideMode());
    AddStatus(&Reading());
    m_signal = Find("Signal");
    // Observing starts last, so changes made while the page is being set up don't reach OnUpdate.
    m_signal->AddObserver(this);
}

bool FennAnalogOut::IsPositionSignal(int code)
{
    return code == 1 || code == 2 || code == 7;
}

void FennAnalogOut::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (!m_signal || subject != static_cast<platform::Subject*>(m_signal))
        return;
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::ValueChanged)
        ShowScaleOfSignal();
    else if (reason == TzUpdate::Destroying)
        m_signal = nullptr;
}

void FennAnalogOut::ShowScaleOfSignal()
{
    // Exactly one scale is visible afterwards. Position Error (2) shows the 32-bit one if the
    // drive supports it; Velocity Error (24) shows the 16-bit one on any drive.
    const bool wide = IsPositionSignal(legacy::OptionValue(m_signal)) && Scale32().IsSupported();
    Scale16().SetHidden(wide);
    Scale32().SetHidden(!wide);
}

// After the ordinary copy, a position signal's scale needs care because source and target may
// support different widths. For other signals the base copy stands as it is.
void FennAnalogOut::Copy(TzObject* source, bool withChildren)
{
    TzObject::Copy(source, withChildren);
    auto* other = dynamic_cast<FennAnalogOut*>(source);
    if (!other || !IsPositionSignal(legacy::OptionValue(other->Find("Signal"))))
        return;
    const bool fromWide = other->Scale32().IsSupported();
    const long v = Internal(fromWide ? other->Scale32() : other->Scale16());
    if (Scale32().IsSupported()) {
        SetInternal(Scale32(), v);
        return;
    }
    // A 32-bit source may exceed the 16-bit target: 40000 becomes 32767 and the user is told. A
    // 16-bit source is stored unchanged.
    long narrow = v;
    if (fromWide && v > 32767)
        narrow = 32767;
    else if (fromWide && v < -32768)
        narrow = -32768;
    if (narrow != v)
        TzMsgBox().Show(kOutOfRange + std::to_string(narrow));
    SetInternal(Scale16(), narrow);
}

bool FennAnalogOut::Import(std::istream& in)
{
    // Zeroing both scales first means a nonzero 16-bit scale afterwards came from the import, not
    // from an earlier value. It is then passed on to the 32-bit scale, replacing what that held.
    SetInternal(Scale16(), 0);
    SetInternal(Scale32(), 0);
    if (!TzObject::Import(in))
        return false;
    if (const long narrow = Internal(Scale16()); narrow != 0)
        SetInternal(Scale32(), narrow);
    return true;
}

// Takes signal, offset and scale from entries 18, 20 and 22. The signal must be set first, because
// the scale's conversion depends on the option chosen.
void FennAnalogOut::ImportIvoParameters(TzIvoConverter& converter)
{
    const int code = converter.GetEntry(18);
    const LegacySignal* signal = nullptr;
    for (const LegacySignal& candidate : kLegacySignals)
        if (candidate.code == code)
            signal = &candidate;
    if (signal) {
        Attr("Signal").SetAsString(signal->option, TzValueOrigin::Held);
    } else {
        legacy::SelectValue(&Attr("Signal"), kSignals[0].value);
        converter.AddResultLine("Warning: Cannot configure analog output, signal is not supported in Fenn; using default");
    }
    SetInternal(Attr("Offset"), converter.GetEntry(20));

    // Read back from the attribute, so from here on the codes are those of kSignals and not the
    // legacy ones.
    const int chosen = legacy::OptionValue(&Attr("Signal"));
    double v = converter.GetEntry(22);
    bool converted = true;
    if (!converter.GetModelBit0()) {
        if (IsVelocitySignal(chosen)) {
            auto* drive = dynamic_cast<TzDrive*>(GetParent());
            TzAttribute* linesAttribute =
                drive && drive->GetMotor() ? drive->GetMotor()->Find("Lines/Revolution", 0x37FFFF) : nullptr;
            auto* linesValue = dynamic_cast<TzValAttribute*>(linesAttribute);
            const double lines = linesValue ? linesValue->GetValue() : 0;
            // Covers a missing drive, motor or attribute as well as a stored zero, and avoids
            // dividing by it. Both scales are then left alone.
            if (lines == 0) {
                converter.AddResultLine("Warning: Analog Output Scale cannot be converted without the motor Lines/Revolution. Left as it was.");
                converted = false;
            } else {
                // Adding 0.5 before truncating rounds a positive value to nearest. With v = 100
                // and 8192 lines, 6000000 / 262144 is 22.89, stored as 23.
                v = std::trunc(v * 1000 * 60 / (lines * 8 * 4) + 0.5);
            }
        } else if (IsCurrentSignal(chosen)) {
            // Divides by 128: 1000 gives 7.81 and is stored as 8. Position signals take neither
            // branch and keep the entry's value.
            v = std::trunc(v * 0.0078125 + 0.5);
        }
    }
    if (converted) {
        SetInternal(Scale16(), static_cast<long>(v));
        if (IsPositionSignal(chosen))
            SetInternal(Scale32(), static_cast<long>(v));
    }
    if (!converter.GetModelBit0())
        converter.AddResultLine("Warning: Cannot configure analog output 2, since it does not exist on the Fenn");
}

// ---- the node ---------------------------------------------------------------------------

namespace {

constexpr unsigned kButtonControl = 52514;

} // namespace

FennAnalogOutNodeMgr::FennAnalogOutNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, page, tree)
{
}

// Null if the node's object is of another type; callers check for that.
FennAnalogOut* FennAnalogOutNodeMgr::Page() const
{
    return dynamic_cast<FennAnalogOut*>(GetObject());
}

void FennAnalogOutNodeMgr::SetupNode()
{
    FennAnalogOut* page = Page();
    if (!page)
        return;
    TzObject* drive = page->GetParent();
    SetMenu(kMenu, kMenuSub);
    SetViewTitle("%s - Analog Outputs", drive ? drive->GetName() : nullptr);
    SetIconID(19717);
    SetHelpTopic(1078);
    SetPropsHelpTopic(1094);
    SetHasCommands(true);
    TzPropertyGroup* properties = GetProperties();
    properties->SetName("Analog Outputs");
    // Both scales are listed, since the page hides whichever doesn't apply. The forced value is
    // left out and appears only in the control window.
    for (TzAttribute* attribute : {&page->Attr("Signal"), &page->Scale16(), &page->Scale32(), &page->Attr("Offset")})
        properties->AddProperty(attribute);
    TzPropertyGroup* statuses = GetStatuses();
    statuses->SetName("Analog Outputs");
    statuses->AddProperty(&page->Reading());
}

void FennAnalogOutNodeMgr::BuildCommandRows(RowList& rows)
{
    rows.push_back(new TzCommandRow("Override Output...", kOverrideOutput, this, kButtonControl));
}

void FennAnalogOutNodeMgr::DoCommand(unsigned commandId)
{
    if (commandId == kOverrideOutput)
        ShowControlWindow();
}

bool FennAnalogOutNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId != kOverrideOutput)
        return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    // With a ui object the call only asks whether the command is available, which needs the drive
    // on line; without one it carries the command out.
    if (ui)
        ui->Enable(drive_node::IsOnLine(*this));
    else
        DoCommand(commandId);
    return true;
}

void FennAnalogOutNodeMgr::ShowControlWindow()
{
    // An open control window is brought up again instead, so the override isn't set a second time.
    if (ActivateWindow(kControlIcon))
        return;
    FennAnalogOut* page = Page();
    TzObject* drive = page ? page->GetParent() : nullptr;
    if (!drive)
        return;
    TzWaitCursor wait;
    TzPropertiesView* view = NewWindow(false, false);
    if (!view)
        return;
    AddPropsView(view, kControlIcon, "%s: Analog Output Control", drive->GetName());
    m_pControlView = view; // observed as one of the node's views
    if (CSizableChildFrame* frame = view->GetParentFrame()) {
        // Makes this node the frame's controller; m_pControlFrame lets CanClose recognise this
        // window among the node's others.
        frame->SetController(this);
        frame->SetHelpTopic(1106);
        m_pControlFrame = frame;
    }
    if (TzPropertiesGrid* grid = view->GetParamGrid()) {
        grid->SetOffLine(!drive_node::IsOnLine(*this));
        grid->GetRows().push_back(new TzEditRow(&page->ForcedValue(), nullptr));
        grid->UpdateRows();
        grid->Backup();
    }
    SizeAndShowView(view, 0.7f, 0.7f);
    // Comes last, so every early return above leaves the override untouched. The result is kept so
    // that EndOverride resets only an override this window set.
    m_overrideSet = static_cast<TzBoolAttribute&>(page->OverrideMode()).SetValue(true, TzValueOrigin::Own);
}

void FennAnalogOutNodeMgr::EndOverride()
{
    // Pointers and flag are cleared before the value is written, so a second call, say from the
    // view's destruction after CanClose, does nothing more.
    m_pControlView = nullptr;
    m_pControlFrame = nullptr;
    if (!m_overrideSet)
        return;
    m_overrideSet = false;
    if (FennAnalogOut* page = Page())
        static_cast<TzBoolAttribute&>(page->OverrideMode()).SetValue(false, TzValueOrigin::Own);
}

bool FennAnalogOutNodeMgr::CanClose(CSizableChildFrame* frame)
{
    const bool result = TzPageNodeMgr::CanClose(frame);
    if (frame && frame == m_pControlFrame)
        EndOverride();
    return result;
}

void FennAnalogOutNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // Catches a view destroyed without passing through CanClose. After CanClose has run,
    // m_pControlView is null and this test fails.
    if (m_pControlView && subject == static_cast<platform::Subject*>(static_cast<TzMvcModel*>(m_pControlView)) &&
        TzUpdate::ReasonOf(message) == TzUpdate::Destroying)
        EndOverride();
    TzPageNodeMgr::OnUpdate(subject, message);
}
