#include "drives/motor/TzEncodersNodeMgrFenn.h"

#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/models/TzKestDevice.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/motor/TzMotorFenn.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzMsgBox.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAsStringRow.h"
#include "framework/views/TzBoolRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/MessageBox.h"

#include <span>

namespace {

struct Entry {
    const char* name;
    int id = 0;
};
// Bits of the input word: the motor feedback's A, B, Z, S1..S3 and the auxiliary one's.
constexpr int kInputs = 0x94FFFF;

struct CommandRow {
    const char* text;
    unsigned command;
};
constexpr CommandRow kDiagnostics[] = {{"Commutation Diagnostics...", 33093},
                                       {"Motor Feedback Diagnostics...", 33094},
                                       {"Motor Marker Diagnostics...", 33095},
                                       {"Auxiliary Feedback Diagnostics...", 33096},
                                       {"Auxiliary Marker Diagnostics...", 33097}};

constexpr const char* kRotateMessage = "You must manually rotate the Motor/Encoder now to complete this test.\n"
                                       "(But close this message first to allow status to refresh!)";
constexpr const char* kProgramQuestion =
    "This will begin the process of programming the motor encoder.\nThe motor settings will be overwritten by this "
    "process.\nPosition the motor shaft at the zero position, then click OK to continue.";

// Check-box rows of a diagnostics window: the motor feedback's A, B (Z), or the
// auxiliary feedback's, as positions in the input word's list.
struct Lines {
    std::size_t first;
    std::size_t count;
};

constexpr const char* kWiring[] = {"S1 Connection", "S2 Connection", "S3 Connection",
                                   "A Connection",  "B Connection",  "U Connection",
                                   "V Connection",  "W Connection",  "Hall Offset"};

TzAttribute* Resolve(TzEncodersFenn& encoders, const Entry& entry)
{
    if (std::string(entry.name) == "Encoder Ratio (Load:Motor)")
        return &encoders.GetEncoderRatio();
    return entry.id ? encoders.Find(entry.name, entry.id) : encoders.Find(entry.name);
}

// The status attributes of the input word in list order (motor A, B, Z, S1, S2, S3, then
// the auxiliary A, B, Z).
std::vector<TzAttribute*> InputSignals(TzEncodersFenn& encoders)
{
    std::vector<TzAttribute*> lines;
    for (TzAttribute* attribute : encoders.GetStatus())
        if (attribute->GetAttribute() == kInputs && attribute->GetName() != "Marker")
            lines.push_back(attribute);
    return lines;
}

void Fill(TzPropertyGroup& group, TzEncodersFenn& encoders, std::span<const Entry> entries)
{
    for (const Entry& entry : entries)
        if (TzAttribute* attribute = Resolve(encoders, entry))
            group.AddProperty(attribute);
}

} // namespace

// A diagnostics window: the drive's host control mode while it is open, its title and help,
// the property row, the Start Test command, the status rows after "Test Status" and "Test
// Results" (with the wiring recommendations for the commutation test) and the input lines.
struct TzEncodersNodeMgrFenn::Diagnostics {
    unsigned command;
    int mode;
    const char* title;
    unsigned help;
    const char* property;
    unsigned start;
    std::span<const char* const> status;
    bool wiring;
    Lines lines;
};

namespace {

constexpr const char* kCommutationStatus[] = {"Measured Feedback Resolution", "Expected Feedback Resolution"};
constexpr const char* kMotorStatus[] = {"Position - Motor Feedback"};
constexpr const char* kMotorMarkerStatus[] = {"Position - Motor Feedback", "Marker Position"};
constexpr const char* kAuxiliaryStatus[] = {"Position - Auxiliary"};
constexpr const char* kAuxiliaryMarkerStatus[] = {"Position - Auxiliary", "Marker Position"};

using Window = TzEncodersNodeMgrFenn;

constexpr TzEncodersNodeMgrFenn::Diagnostics kWindows[] = {
    {Window::kCommutationDiagnostics, 8, "Commutation Diagnostics", 1126, "Test Current", Window::kStartCommutationTest,
     kCommutationStatus, true, {0, 0}},
    {Window::kMotorFeedbackDiagnostics, 9, "Motor Feedback Diagnostics", 1127, "Test Distance",
     Window::kStartRotationTest, kMotorStatus, false, {0, 2}},
    {Window::kMotorMarkerDiagnostics, 10, "Motor Marker Diagnostics", 1128, "Test Distance",
     Window::kStartRotationTest, kMotorMarkerStatus, false, {0, 3}},
    {Window::kAuxiliaryFeedbackDiagnostics, 11, "Auxiliary Feedback Diagnostics", 1129, "Test Distance",
     Window::kStartRotationTest, kAuxiliaryStatus, false, {6, 2}},
    {Window::kAuxiliaryMarkerDiagnostics, 12, "Auxiliary Marker Diagnostics", 1130, "Test Distance",
     Window::kStartRotationTest, kAuxiliaryMarkerStatus, false, {6, 3}},
};

const TzEncodersNodeMgrFenn::Diagnostics* DiagnosticsOf(unsigned command)
{
    for (const auto& window : kWindows)
        if (window.command == command)
            return &window;
    return nullptr;
}

const TzEncodersNodeMgrFenn::Diagnostics* DiagnosticsOfMode(int mode)
{
    for (const auto& window : kWindows)
        if (window.mode == mode)
            return &window;
    return nullptr;
}

} // namespace

TzEncodersNodeMgrFenn::TzEncodersNodeMgrFenn(TzEncodersFenn* encoders, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPageNodeMgr(item, encoders, tree), m_pEncoders(encoders)
{
}

void TzEncodersNodeMgrFenn::SetupNode()
{
    if (!m_pEncoders)
        return;
    SetMenu(kMenu, kMenuSub);
    TzObject* drive = m_pEncoders->GetParent();
    SetViewTitle("%s - Encoders", drive ? drive->GetName() : nullptr);
    SetIconID(19726);
    SetHelpTopic(1075);
    SetPropsHelpTopic(1091);
    if (TzAttribute* trigger = m_pEncoders->GetTestTrigger(); trigger && trigger->IsSupported())
        SetHasCommands(true);

    static constexpr Entry kTop[] = {{"Motor Encoder Interpolation"}, {"Position Feedback Source"}};
    static constexpr Entry kOutput[] = {
        {"Output Signal"}, {"Divider"}, {"Maximum Output Frequency"}, {"Marker Output Gating"}};
    static constexpr Entry kAuxiliary[] = {
        {"Encoder Ratio (Load:Motor)"}, {"Type"}, {"Lines/Revolution"}, {"Lines/Meter"}};
    GetProperties()->SetName("Encoders");
    Fill(*GetProperties(), *m_pEncoders, kTop);
    auto* output = new TzPropertyGroup;
    output->SetName("Motor Encoder Output");
    Fill(*output, *m_pEncoders, kOutput);
    GetProperties()->AddGroup(output);
    auto* auxiliary = new TzPropertyGroup;
    auxiliary->SetName("Auxiliary Encoder");
    Fill(*auxiliary, *m_pEncoders, kAuxiliary);
    GetProperties()->AddGroup(auxiliary);

    const std::vector<TzAttribute*> lines = InputSignals(*m_pEncoders);
    auto* motor = new TzPropertyGroup;
    motor->SetName("Motor Encoder");
    static constexpr Entry kMotorStatus[] = {{"Position - Motor Feedback"}, {"Encoder Temperature"}};
    Fill(*motor, *m_pEncoders, kMotorStatus);
    for (std::size_t i = 0; i < lines.size() && i < 6; ++i)
        motor->AddProperty(lines[i]);
    GetStatuses()->AddGroup(motor);
    auto* aux = new TzPropertyGroup;
    aux->SetName("Auxiliary Encoder");
    static constexpr Entry kAuxStatus[] = {{"Position - Auxiliary"}};
    Fill(*aux, *m_pEncoders, kAuxStatus);
    for (std::size_t i = 6; i < lines.size(); ++i)
        aux->AddProperty(lines[i]);
    GetStatuses()->AddGroup(aux);

    static constexpr Entry kProgram[] = {{"Blob File"}, {"Serial Number"}, {"Self Sensing Current"}};
    m_programProperties.SetName("Program Encoder");
    Fill(m_programProperties, *m_pEncoders, kProgram);
    m_programStatus.SetName("Program Encoder");
    static constexpr Entry kProgramStatus[] = {{"Status"}};
    Fill(m_programStatus, *m_pEncoders, kProgramStatus);

    // A drive left in a diagnostics mode gets its window back.
    if (auto* fenn = dynamic_cast<TzDrive*>(drive)) {
        if (const Diagnostics* window = DiagnosticsOfMode(TzDriveNodeMgr::RecordedPanelMode(*fenn)))
            OpenDiagnostics(*window);
    }
}

void TzEncodersNodeMgrFenn::BuildCommandRows(RowList& rows)
{
    for (const CommandRow& row : kDiagnostics)
        rows.push_back(new TzCommandRow(row.text, row.command, this, kServicesControl));
    const TzAppModes* app = app_services::Modes();
    if (app && app->IsBlobMode())
        rows.push_back(new TzCommandRow("Program Encoder...", kProgramEncoder, this, kServicesControl));
}

bool TzEncodersNodeMgrFenn::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    const bool own = commandId == kProgramEncoder || DiagnosticsOf(commandId);
    if (!own)
        return TzPageNodeMgr::OnCmdMsg(commandId, ui);
    if (ui)
        ui->Enable(IsCommandEnabled(commandId));
    else if (IsCommandEnabled(commandId))
        DoCommand(commandId);
    return true;
}

bool TzEncodersNodeMgrFenn::IsCommandEnabled(unsigned commandId) const
{
    if (!m_pEncoders || !IsOnLine())
        return false;
    if (commandId == kProgramEncoder) {
        const TzAppModes* app = app_services::Modes();
        auto* drive = dynamic_cast<TzDrive*>(m_pEncoders->GetParent());
        TzAttribute* iden = drive && drive->GetMotor() ? drive->GetMotor()->Find("Auto Motor Iden") : nullptr;
        return app && app->IsBlobMode() && iden && iden->GetAsString() == "Enabled";
    }
    TzAttribute* trigger = m_pEncoders->GetTestTrigger();
    return trigger && trigger->IsSupported();
}

void TzEncodersNodeMgrFenn::DoCommand(unsigned commandId)
{
    if (const Diagnostics* window = DiagnosticsOf(commandId)) {
        OpenDiagnostics(*window);
        return;
    }
    switch (commandId) {
    case kStartRotationTest: OnStartRotationTest(); break;
    case kStopTest: OnStopTest(); break;
    case kStartCommutationTest: OnStartCommutationTest(); break;
    case kProgramEncoder: OnProgramEncoder(); break;
    case kStartProgramEncoder: OnStartProgramEncoder(); break;
    default: TzPageNodeMgr::DoCommand(commandId); break;
    }
}

bool TzEncodersNodeMgrFenn::CanClose(CSizableChildFrame* frame)
{
    if (TzDriveNodeMgr* drive = DriveNode(); drive && frame && frame == drive->GetPanelFrame())
        return drive->CanClose(frame);
    return TzPageNodeMgr::CanClose(frame);
}

TzDriveNodeMgr* TzEncodersNodeMgrFenn::DriveNode() const
{
    return dynamic_cast<TzDriveNodeMgr*>(ParentNodeMgr());
}

bool TzEncodersNodeMgrFenn::IsOnLine() const
{
    TzDevice* device = m_pEncoders ? m_pEncoders->GetDevice() : nullptr;
    return device && !device->IsOffLine();
}

void TzEncodersNodeMgrFenn::OpenCommutationDiagnostics() { OpenDiagnostics(*DiagnosticsOf(kCommutationDiagnostics)); }
void TzEncodersNodeMgrFenn::OpenMotorFeedbackDiagnostics() { OpenDiagnostics(*DiagnosticsOf(kMotorFeedbackDiagnostics)); }
void TzEncodersNodeMgrFenn::OpenMotorMarkerDiagnostics() { OpenDiagnostics(*DiagnosticsOf(kMotorMarkerDiagnostics)); }
void TzEncodersNodeMgrFenn::OpenAuxiliaryFeedbackDiagnostics()
{
    OpenDiagnostics(*DiagnosticsOf(kAuxiliaryFeedbackDiagnostics));
}
void TzEncodersNodeMgrFenn::OpenAuxiliaryMarkerDiagnostics()
{
    OpenDiagnostics(*DiagnosticsOf(kAuxiliaryMarkerDiagnostics));
}

void TzEncodersNodeMgrFenn::OpenDiagnostics(const Diagnostics& window)
{
    TzDriveNodeMgr* drive = DriveNode();
    if (!m_pEncoders || !drive || drive->ActivateControlPanel(window.mode))
        return;
    TzPropertiesView* view = drive->OpenControlPanel(window.mode, window.title, kDiagnosticsIcon, this);
    if (!view)
        return;
    TzWaitCursor wait;
    if (CSizableChildFrame* frame = drive->GetPanelFrame())
        frame->SetHelpTopic(window.help);
    TzPropertiesGrid* grid = view->GetParamGrid();
    if (grid)
        if (TzAttribute* property = m_pEncoders->Find(window.property))
            grid->GetRows().push_back(new TzEditRow(property, nullptr));

    // The test rows come with a connected drive, or once start-up has set the started flag.
    const bool started = TzGlobalDataMgr::Exists() && TzGlobalDataMgr::Instance()->m_bShowPanes != 0;
    if (IsOnLine() || started) {
        if (TzServicesGrid* services = view->GetServicesGrid()) {
            services->GetRows().push_back(new TzCommandRow("Start Test", window.start, this, kServicesControl));
            services->GetRows().push_back(new TzCommandRow("Stop Test", kStopTest, this, kServicesControl));
            services->UpdateRows();
        }
        if (TzPropertiesGrid* status = view->GetStatusGrid()) {
            auto& rows = status->GetRows();
            const auto text = [&](const char* name) {
                if (TzAttribute* attribute = m_pEncoders->Find(name))
                    rows.push_back(new TzAsStringRow(attribute, nullptr));
            };
            text("Test Status");
            text("Test Results");
            for (const char* name : window.status)
                text(name);
            if (window.wiring) {
                auto* group = new TzGroupRow(new TzStaticHeader("Recommended Changes", ""));
                rows.push_back(group);
                for (const char* name : kWiring)
                    if (TzAttribute* attribute = m_pEncoders->Find(name))
                        rows.push_back(group->AddRow(new TzAsStringRow(attribute, nullptr)));
            }
            const std::vector<TzAttribute*> lines = InputSignals(*m_pEncoders);
            for (std::size_t i = window.lines.first; i < window.lines.first + window.lines.count && i < lines.size(); ++i)
                if (auto* line = dynamic_cast<TzBoolAttribute*>(lines[i]))
                    rows.push_back(new TzBoolRow(line, nullptr));
            status->UpdateRows();
        }
    }
    if (grid) {
        grid->UpdateRows();
        grid->Backup();
        grid->setFocus();
    }
    SizeAndShowView(view, 0.3f, 0.7f);
}

void TzEncodersNodeMgrFenn::SetTrigger(const char* value)
{
    if (TzAttribute* trigger = m_pEncoders ? m_pEncoders->GetTestTrigger() : nullptr)
        trigger->SetAsString(value, TzValueOrigin::Own);
}

void TzEncodersNodeMgrFenn::OnStartCommutationTest()
{
    if (auto* device = m_pEncoders ? dynamic_cast<TzKestDevice*>(m_pEncoders->GetDevice()) : nullptr)
        device->Enable();
    SetTrigger("1");
}

void TzEncodersNodeMgrFenn::OnStartRotationTest()
{
    // The user turns the motor by hand: the drive stays disabled.
    SetTrigger("1");
    TzMsgBox().Show(kRotateMessage, platform::MsgType::kOk);
}

void TzEncodersNodeMgrFenn::OnStopTest()
{
    SetTrigger("0");
}

void TzEncodersNodeMgrFenn::OnProgramEncoder()
{
    if (!m_pEncoders)
        return;
    TzModelDoc* document = drive_node::OpenPropertiesDocument();
    auto* view = document ? dynamic_cast<TzPropertiesView*>(document->GetFirstView()) : nullptr;
    if (!view)
        return;
    // Every window shares the set's values; each starts from the waiting text.
    m_pEncoders->Attr("Status").SetAsString(encoders_fenn::kStatusWaiting, TzValueOrigin::Own);
    TzObject* drive = m_pEncoders->GetParent();
    ShowGroupsWindow(view, {.icon = kProgramIcon,
                            .titleFormat = "%s - Program Encoder",
                            .titleAttribute = drive ? drive->GetName() : nullptr,
                            .helpTopic = kProgramHelp,
                            .offLine = !IsOnLine(),
                            .properties = &m_programProperties,
                            .status = &m_programStatus,
                            .commands = {{"Start", kStartProgramEncoder}},
                            .commandIcon = kServicesControl});
}

void TzEncodersNodeMgrFenn::OnStartProgramEncoder()
{
    if (!m_pEncoders)
        return;
    if (!IsOnLine()) {
        TzMsgBox().Show("The drive is off-line.", platform::MsgType::kOk);
        return;
    }
    if (m_pEncoders->Attr("Blob File").GetAsString().empty()) {
        TzMsgBox().Show("You must select a blob file.", platform::MsgType::kOk);
        return;
    }
    if (auto* drive = dynamic_cast<TzDrive*>(m_pEncoders->GetParent())) {
        TzAttribute& fault = drive->Attr("Fault State");
        fault.Refresh(true);
        const std::string state = fault.GetAsString();
        if (state != "Drive Ready" && state != "Drive Enable") {
            TzMsgBox().Show("The drive is faulted. You must clear the fault condition before programming the encoder.",
                            platform::MsgType::kOk);
            return;
        }
    }
    if (TzDriveNodeMgr* node = DriveNode(); node && !node->CloseControlPanel())
        return;
    if (TzMsgBox().Show(kProgramQuestion, platform::MsgType::kOkCancel) != platform::MsgAnswer::kOk)
        return;
    TzWaitCursor wait;
    m_pEncoders->ProgramEncoder();
}
