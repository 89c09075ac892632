#include "drives/motor/TzFeedbackNodeMgr.h"

#include "app/factory/DriveCommand.h"
#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaDriveCommon.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/service/VexaAFaults.h"
#include "framework/model/TzBoolAttribute.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/motor/MotorReport.h"
#include "drives/motor/TzEncoderPage.h"
#include "drives/motor/TzMotorPage.h"
#include "drives/motor/TzSetupObject.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzDriveValue.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzHelpView.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzModelDoc.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "platform/MessageBox.h"

#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdio>
#include <iterator>

using namespace feedback_node;

namespace {

// The status grid's units column, where a converter byte read back shows.
constexpr int kReadBackColumn = 7;

bool Contains(const std::string& name, std::span<const char* const> texts)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const char* text) { return name.find(text) != std::string::npos; });
}

// The drive's fault flags in the fault list's order: the fault page engine's own list, or
// the on and off flags of another fault page's lists.
std::vector<TzAttribute*> FaultFlags(TzObject* drive)
{
    std::vector<TzAttribute*> flags;
    TzObject* faults = setup_object::FaultPageOf(drive);
    if (auto* analog = dynamic_cast<VexaAFaults*>(faults)) {
        flags.assign(analog->GetFaultFlags().begin(), analog->GetFaultFlags().end());
        return flags;
    }
    if (!faults)
        return flags;
    for (auto* list : {&faults->GetProperties(), &faults->GetStatus()})
        for (TzAttribute* attribute : *list)
            if (std::find(flags.begin(), flags.end(), attribute) == flags.end())
                flags.push_back(attribute);
    return flags;
}

void ClearDriveFaults(TzObject* drive)
{
    if (auto* analog = dynamic_cast<VexaADrive*>(drive))
        analog->ClearFaults();
    else if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        network->ClearFaults();
}

void PromptDriveReset(TzObject* drive)
{
    if (auto* analog = dynamic_cast<VexaADrive*>(drive))
        analog->PromptReset();
    else if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        network->PromptResetNow();
}

} // namespace

TzFeedbackNodeMgr::TzFeedbackNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree,
                                     const feedback_node::Record& record)
    : TzTuningNodeMgr(page, item, tree, record.node), m_feedback(record)
{
}

void TzFeedbackNodeMgr::SetupNode()
{
    TzTuningNodeMgr::SetupNode();
    if (m_feedback.titleOnly) {
        SetHasCommands(false);
        SetHasTooltips(false);
        return;
    }
    AddFaults();
    AddChildren();
    if (m_feedback.side) {
        m_side.SetName(m_feedback.side->name);
        AddGroups(&m_side, m_feedback.side->groups);
    }
    if (auto* encoder = dynamic_cast<TzEncoderPage*>(Page())) {
        for (TzPropertyGroup* group : {&m_program, &m_programStatus})
            group->SetName("Program Encoder");
        m_program.AddProperty(&encoder->Attr("Tef File"));
        m_program.AddProperty(&encoder->Attr("Serial Number"));
        m_programStatus.AddProperty(&encoder->Attr("Status"));
    }
}

void TzFeedbackNodeMgr::AddFaults()
{
    if (m_feedback.faults.empty())
        return;
    // The record places the group among the others; without a place it comes last.
    TzPropertyGroup* group = nullptr;
    for (const auto& child : GetProperties()->GetGroups())
        if (child->GetName() == "Faults")
            group = child.get();
    if (!group) {
        group = new TzPropertyGroup;
        group->SetName("Faults");
        GetProperties()->AddGroup(group);
    }
    for (TzAttribute* flag : FaultFlags(DriveObject()))
        if (Contains(flag->GetName(), m_feedback.faults))
            group->AddProperty(flag);
}

void TzFeedbackNodeMgr::AddChildren()
{
    TzObject* linear = setup_object::LinearPageOf(DriveObject());
    const std::uint32_t firmware = tuning::DriveFirmware(Page());
    for (const Child& child : m_feedback.children) {
        if (child.from && firmware < child.from)
            continue;
        auto* item = new QTreeWidgetItem(GetNode(), {QString::fromUtf8(child.caption)});
        item->setData(0, TzOffLineDBNodeMgr::kImageRole, child.image);
        TzObject* object = child.onLinear && linear ? linear : Page();
        auto* manager = new TzFeedbackNodeMgr(object, item, GetTree(), InEdition(*child.record));
        TzWorkspaceView::SetNodeMgr(item, manager);
        manager->SetupNode();
    }
}

bool TzFeedbackNodeMgr::CanClose(CSizableChildFrame* frame)
{
    // The enable is one character of a composite: the other characters go back as the
    // drive holds them, so the composite is read first (a page may show none of its
    // fields); when it cannot be read nothing is written.
    if (m_feedback.closeDisablesEepromWrite)
        if (auto* setup = dynamic_cast<TzSetupObject*>(Page()))
            if (TzAttribute* enable = setup->Find("Converter EEPROM Write Enable"))
                if (TzAttributeField* field = enable->GetField(); !field || field->Refresh(false))
                    static_cast<TzIndexSelection*>(enable)->SetValue(0, TzValueOrigin::Own);
    return TzTuningNodeMgr::CanClose(frame);
}

void TzFeedbackNodeMgr::Report(std::string& text)
{
    if (dynamic_cast<TzMotorPage*>(Page())) {
        motor_report::Append(*this, text,
                             [this](TzPropertyGroup* group, std::string& block) { return BuildReportBlock(group, block); });
        return;
    }
    if (m_feedback.report) {
        text += std::string(static_cast<std::size_t>(s_Indent), ' ') + m_feedback.report + "\r\n";
        return;
    }
    TzTuningNodeMgr::Report(text);
}

void TzFeedbackNodeMgr::ReportDiffDefaultParam(std::string& text)
{
    if (m_feedback.report) {
        Report(text);
        return;
    }
    TzTuningNodeMgr::ReportDiffDefaultParam(text);
}

void TzFeedbackNodeMgr::BuildCommandRows(RowList& rows)
{
    TzTuningNodeMgr::BuildCommandRows(rows);
    const TzAppModes* app = app_services::Modes();
    if (!m_feedback.blobRow || !app || !app->IsBlobMode())
        return;
    auto* row = new TzCommandRow(Text(4896, "Program Encoder..."), m_feedback.blobRow, this, kServicesControl);
    rows.insert(rows.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(rows.size())), row);
}

bool TzFeedbackNodeMgr::RowShown(tuning::RowWhen when) const
{
    if (when == tuning::RowWhen::Idle)
        return !m_busy;
    return TzTuningNodeMgr::RowShown(when);
}

bool TzFeedbackNodeMgr::IsFolder() const
{
    return !m_feedback.children.empty() && m_feedback.node.properties.empty() && m_feedback.node.status.empty();
}

bool TzFeedbackNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    constexpr unsigned kProperties = 32782;
    if (commandId == kProperties && IsFolder())
        return false; // nothing to show
    const bool own = std::any_of(m_feedback.commands.begin(), m_feedback.commands.end(),
                                 [commandId](const Command& command) { return command.id == commandId; });
    if (!own)
        return TzTuningNodeMgr::OnCmdMsg(commandId, ui);
    const Action action = std::find_if(m_feedback.commands.begin(), m_feedback.commands.end(),
                                       [commandId](const Command& command) { return command.id == commandId; })
                              ->action;
    if (ui)
        ui->Enable(MenuEnabled(action));
    else if (!MenuEnabled(action))
        return true;
    else if (action == Action::ViewTooltips)
        ShowHelp(kSetupHelp); // the menu entry shows the help page alone
    else
        RunCommand(commandId);
    return true;
}

bool TzFeedbackNodeMgr::MenuEnabled(Action action) const
{
    switch (action) {
    case Action::ProgramEncoder: {
        const TzAppModes* app = app_services::Modes();
        if (!OnLine() || !app || !app->IsBlobMode())
            return false;
        // Where the motor page has the identification switch, programming needs it on.
        const auto* encoder = dynamic_cast<const TzEncoderPage*>(Page());
        TzAttribute* iden = encoder ? encoder->MotorAutoIden() : nullptr;
        return !iden || iden->GetAsString() == "Enabled";
    }
    case Action::AbsoluteReset: return OnLine();
    default: return true;
    }
}

void TzFeedbackNodeMgr::ShowHelp(const char* page)
{
    if (TzPropertiesView* view = GetPropsView())
        if (TzHelpView* help = view->GetHelpView())
            help->SetHTMLName(page);
}

void TzFeedbackNodeMgr::ShowTips()
{
    if (TzPropertiesView* view = GetPropsView())
        view->ShowTips();
    ShowHelp(kSetupHelp);
}

void TzFeedbackNodeMgr::RefreshView()
{
    TzPropertiesView* view = GetPropsView();
    if (!view)
        return;
    for (TzPropertiesGrid* grid : {view->GetParamGrid(), view->GetStatusGrid()})
        if (grid)
            grid->UpdateRowsData();
    view->UpdateStatus();
}

void TzFeedbackNodeMgr::BuildPropertyRows(RowList& rows)
{
    if (m_feedback.readBack)
        if (TzPropertiesView* view = GetPropsView())
            if (TzPropertiesGrid* status = view->GetStatusGrid()) {
                status->UpdateHeader(TzAttributeRow::kValueCol, "Write Value");
                status->UpdateHeader(kReadBackColumn, "Read Value");
            }
    TzTuningNodeMgr::BuildPropertyRows(rows);
    if (m_feedback.setupHelp)
        ShowHelp(kSetupHelp);
}

void TzFeedbackNodeMgr::DefaultAction()
{
    // A folder of set-up pages has no window: a double-click or Enter opens or closes it.
    if (IsFolder()) {
        TzNodeMgr::DefaultAction();
        return;
    }
    if (m_feedback.openHeight > 0.0f)
        SetPropsHeight(m_feedback.openHeight);
    TzTuningNodeMgr::DefaultAction();
    if (m_feedback.helpOnOpen)
        ShowHelp(kSetupHelp);
}

void TzFeedbackNodeMgr::ModbusReport(std::string& text)
{
    if (!dynamic_cast<TzMotorPage*>(Page())) {
        TzTuningNodeMgr::ModbusReport(text);
        return;
    }
    std::string block;
    if (BuildModbusReportBlock(GetProperties(), block))
        text += block;
    for (const auto& group : GetStatuses()->GetGroups()) {
        block.clear();
        if (BuildModbusReportBlock(group.get(), block))
            text += block;
    }
    text += "\r\n";
}

std::string TzFeedbackNodeMgr::BuildModbusReportLine(TzAttribute* attribute, short indent, short column,
                                                     const std::string& text)
{
    const std::uint32_t address = attribute ? attribute->GetModbusAddress() : 0xFFFFFFFFu;
    if (!dynamic_cast<TzMotorPage*>(Page()) || (address != 907 && address != 940 && address != 960))
        return TzTuningNodeMgr::BuildModbusReportLine(attribute, indent, column, text);
    attribute->Refresh(false);
    char buffer[32];
    if (address == 907) {
        // The encoder type as the register numbers it.
        constexpr std::uint32_t kRegister[] = {1, 2, 3, 4, 5, 7};
        std::uint32_t value = attribute->GetInternalAsUINT();
        // A choice keeps the position of its option: the drive value is the option's.
        if (auto* choice = dynamic_cast<TzIndexSelection*>(attribute))
            if (auto* options = dynamic_cast<TzLongOptions*>(choice->GetOptions());
                options && options->IsValid(choice->GetValue()))
                value = static_cast<std::uint32_t>(options->GetData(choice->GetValue()));
        if (value < std::size(kRegister))
            value = kRegister[value];
        std::snprintf(buffer, sizeof buffer, "%5d:%04X\r\n", static_cast<int>(address), value & 0xFFFFu);
        return buffer;
    }
    // A text of 32 characters, two a register; the model name's unused end reads as blanks.
    std::string characters = attribute->GetInternalAsString();
    characters.resize(32, address == 940 ? ' ' : '\0');
    if (address == 940)
        std::replace(characters.begin(), characters.end(), '\0', ' ');
    std::string lines;
    for (int i = 0; i < 16; ++i) {
        std::snprintf(buffer, sizeof buffer, "%5d:%02X%02X\r\n", static_cast<int>(address) + i,
                      static_cast<unsigned char>(characters[2 * i]), static_cast<unsigned char>(characters[2 * i + 1]));
        lines += buffer;
    }
    return lines;
}

void TzFeedbackNodeMgr::OpenProgramEncoderView()
{
    auto* encoder = dynamic_cast<TzEncoderPage*>(Page());
    if (!encoder)
        return;
    if (ActivateWindow(kProgramWindow)) {
        encoder->Attr("Status").SetAsString(encoder_page::kStatusWaiting, TzValueOrigin::Own);
        return;
    }
    const bool onLine = OnLine();
    TzPropertiesView* view = NewWindow(onLine, onLine);
    if (!view)
        return;
    encoder->Attr("Status").SetAsString(encoder_page::kStatusWaiting, TzValueOrigin::Own);
    TzObject* drive = DriveObject();
    ShowGroupsWindow(view, {.icon = kProgramWindow,
                            .titleFormat = "%s - Program Encoder",
                            .titleAttribute = drive ? drive->GetName() : nullptr,
                            .helpTopic = m_feedback.programHelp,
                            .offLine = !onLine,
                            .properties = &m_program,
                            .status = &m_programStatus,
                            .commands = {{Text(0, "Start"), kStartProgram}},
                            .commandIcon = kServicesControl});
}

void TzFeedbackNodeMgr::OpenSideWindow()
{
    const SideWindow* side = m_feedback.side;
    if (!side || ActivateWindow(side->icon))
        return;
    TzPropertiesView* view = NewWindow(false, true);
    if (!view)
        return;
    std::vector<std::pair<std::string, unsigned>> commands;
    for (const tuning::CommandRow& row : side->rows)
        commands.emplace_back(Text(row.textId, row.text), row.command);
    TzObject* drive = DriveObject();
    ShowGroupsWindow(view, {.icon = static_cast<std::uint16_t>(side->icon),
                            .titleFormat = side->title,
                            .titleAttribute = drive ? drive->GetName() : nullptr,
                            .helpTopic = side->helpTopic,
                            .offLine = !OnLine(),
                            .properties = &m_side,
                            .commands = std::move(commands),
                            .commandIcon = kServicesControl});
}

TzAttribute* TzFeedbackNodeMgr::OwnAttribute(const tuning::Entry& entry) const
{
    if (entry.id == kOnLinear || entry.id == kOnRotary) {
        TzObject* other = entry.id == kOnLinear ? setup_object::LinearPageOf(DriveObject())
                                                : setup_object::RotaryPageOf(DriveObject());
        auto* setup = dynamic_cast<TzSetupObject*>(other);
        return setup ? setup->Find(entry.name) : nullptr;
    }
    if (auto* motor = dynamic_cast<TzMotorPage*>(Page())) {
        if (entry.id == kStandardEncoder)
            return &motor->StandardEncoderType();
        // Named "Mass Ratio" while the motor is not rotary.
        if (std::string_view(entry.name) == "Inertia Ratio")
            return &motor->GetInertiaRatio();
    }
    if (auto* setup = dynamic_cast<TzSetupObject*>(Page())) {
        if (TzSetupObject* images = ImageOwner()) {
            if (entry.id >= kImageByte && entry.id < kImageByte + converter::kBytes)
                return &images->Image().Byte(entry.id - kImageByte);
            if (entry.id >= kImageComposed && entry.id < kImageComposed + converter::kComposed)
                return &images->Image().Composed(entry.id - kImageComposed);
        }
        // A name two attributes share: `id` picks the n-th (0 the first).
        const std::vector<TzAttribute*> all = setup->All(entry.name);
        if (entry.id >= 0 && entry.id < static_cast<int>(all.size()))
            return all[static_cast<std::size_t>(entry.id)];
        if (TzAttribute* found = setup->Find(entry.name))
            return found;
    }
    if (auto* encoder = dynamic_cast<TzEncoderPage*>(Page()))
        if (TzAttribute* found = encoder->Find(entry.name))
            return found;
    return TzTuningNodeMgr::OwnAttribute(entry);
}

DriveCommand* TzFeedbackNodeMgr::PageCommand(const char* mnemonic) const
{
    auto* setup = dynamic_cast<TzSetupObject*>(Page());
    if (!setup)
        return nullptr;
    if (DriveCommand* own = setup->Command(mnemonic))
        return own;
    // A rotary page sends the converter commands of the drive's linear set-up object.
    auto* linear = dynamic_cast<TzSetupObject*>(setup_object::LinearPageOf(DriveObject()));
    return linear ? linear->Command(mnemonic) : nullptr;
}

TzSetupObject* TzFeedbackNodeMgr::ImageOwner() const
{
    auto* setup = dynamic_cast<TzSetupObject*>(Page());
    if (!setup || setup->Record().image != setup_object::ImageList::None)
        return setup;
    // A rotary page shows and fills the converter image of the drive's linear set-up object.
    auto* linear = dynamic_cast<TzSetupObject*>(setup_object::LinearPageOf(DriveObject()));
    return linear && linear->Record().image != setup_object::ImageList::None ? linear : nullptr;
}

void TzFeedbackNodeMgr::AskAndRun(const char* question, const char* mnemonic, int pause)
{
    if (!CheckOnLine())
        return;
    if (Ask(question) != kYes)
        return;
    TzWaitCursor wait;
    if (DriveCommand* command = PageCommand(mnemonic))
        command->Execute(true);
    feedback::Wait(pause);
}

void TzFeedbackNodeMgr::BissAction(const char* question, const char* mnemonic, int pause, bool promptReset)
{
    if (!CheckOnLine())
        return;
    auto* setup = dynamic_cast<TzSetupObject*>(Page());
    TzAttribute* enable = setup ? setup->Find("BiSS Commutation Angle Search Enable") : nullptr;
    // The search runs by the drive's flag: a page never opened holds the program's.
    if (enable && !TzReadDriveValuesOrSay({enable}))
        return;
    if (!enable || static_cast<TzIndexSelection*>(enable)->GetValue() == 0) {
        Tell(kSearchDisabled);
        return;
    }
    if (Ask(question) != kYes)
        return;
    TzWaitCursor wait;
    m_busy = true;
    RefreshCommands();
    if (DriveCommand* command = PageCommand(mnemonic))
        command->Execute(true);
    feedback::Wait(pause);
    if (promptReset)
        PromptDriveReset(DriveObject());
    m_busy = false;
    RefreshCommands();
    feedback::Wait(100);
}

void TzFeedbackNodeMgr::DirectionAction(const char* question, const char* mnemonic)
{
    auto* setup = dynamic_cast<TzSetupObject*>(Page());
    TzAttribute* enable = setup ? setup->Find("Encoder Direction Setup Enable") : nullptr;
    if (!m_feedback.plainDirection && enable && OnLine() && !TzReadDriveValuesOrSay({enable}))
        return;
    if (!m_feedback.plainDirection && enable && enable->GetAsString() == "Disable")
        Tell(kDirectionDisabled); // a warning only: the drive decides
    if (Ask(question) != kYes)
        return;
    TzWaitCursor wait;
    if (DriveCommand* command = PageCommand(mnemonic))
        command->Execute(true);
    if (m_feedback.plainDirection)
        RefreshView();
}

void TzFeedbackNodeMgr::CheckChecksum()
{
    if (!CheckOnLine())
        return;
    if (Ask("Caution!\n\nDo you want to Calculate checksum?") != kYes)
        return;
    TzWaitCursor wait;
    TzObject* drive = DriveObject();
    ClearDriveFaults(drive);
    feedback::Wait(100);
    DriveCommand* check = PageCommand("ETC23");
    if (!check || !check->Execute(true)) {
        Tell(kChecksumRefused);
        return;
    }
    feedback::Wait(500);
    // Without a fresh status the flags say nothing: no verdict on the checksum.
    TzAttribute* statuses = tuning::DriveAttribute(Page(), "Statuses");
    if (!statuses || !statuses->Refresh(true)) {
        Tell(kChecksumRefused);
        return;
    }
    for (TzAttribute* flag : FaultFlags(drive))
        if (flag->GetName().find(m_feedback.checksumFault) != std::string::npos && flag->GetInternalAsUINT() != 0) {
            Tell(kChecksumWrong);
            return;
        }
    Tell(kChecksumRight);
}

void TzFeedbackNodeMgr::ConverterAction(Action action)
{
    TzSetupObject* setup = ImageOwner();
    if (!setup || !CheckOnLine())
        return;
    const char* question = action == Action::InitEeprom    ? "Caution!\n\nDo you want to initialize Conv. EEPROM?"
                           : action == Action::WriteEeprom ? "Caution!\n\nDo you want to Write Conv. EEPROM?"
                                                           : "Caution!\n\nDo you want to Read Conv. EEPROM?";
    if (Ask(question) != kYes)
        return;
    TzWaitCursor wait;
    if (action == Action::InitEeprom)
        setup->InitializeConverterEeprom();
    else if (action == Action::WriteEeprom)
        setup->WriteConverterEeprom();
    else
        setup->ReadConverterEeprom();
    if (action != Action::WriteEeprom)
        RefreshView();
}

void TzFeedbackNodeMgr::StartProgram()
{
    auto* encoder = dynamic_cast<TzEncoderPage*>(Page());
    if (!encoder || !CheckOnLine())
        return;
    if (encoder->Attr("Tef File").GetAsString().empty()) {
        Tell("You must select a .tef file.");
        return;
    }
    if (TzMsgBox().Show("This will begin the process of programming the motor encoder.\nThe motor settings will be "
                        "overwritten by this process.\nClick OK to continue.",
                        platform::MsgType::kOkCancel) != platform::MsgAnswer::kOk)
        return;
    TzWaitCursor wait;
    encoder->ProgramEncoder();
}

bool TzFeedbackNodeMgr::RunCommand(unsigned commandId)
{
    const auto it = std::find_if(m_feedback.commands.begin(), m_feedback.commands.end(),
                                 [commandId](const Command& command) { return command.id == commandId; });
    if (it == m_feedback.commands.end())
        return false;
    if (it->help)
        ShowHelp(it->help);
    switch (it->action) {
    case Action::RefreshData:
        if (auto* motor = dynamic_cast<TzMotorPage*>(Page()))
            motor->GetModelAttribute().UpdateAllObservers(TzUpdate::ValueChanged);
        break;
    case Action::Protection: AskAndRun(kProtectionQuestion, "LPS", 100); break;
    case Action::InitEeprom:
    case Action::WriteEeprom:
    case Action::ReadEeprom: ConverterAction(it->action); break;
    case Action::CheckChecksum: CheckChecksum(); break;
    case Action::ResetConverter: AskAndRun("Caution!\n\nDo you want to Reset Serial Conv.?", "ETC24", 100); break;
    case Action::FinishConverter: AskAndRun("Caution!\n\nDo you want to Finish Serial Conv.?", "CFF", 100); break;
    case Action::LoadProtection:
        if (DriveCommand* command = PageCommand("FPS"))
            command->Execute(true);
        break;
    case Action::SearchDirection:
        BissAction("Caution!\n\nDo you want to Search the Encoder Forward Direction for linear motor?", "CPD", 5500,
                   false);
        break;
    case Action::BissAngleSearch:
        BissAction("Caution!\n\nDo you want to Search the BiSS commutation angle for linear motor?", "BAS", 5500,
                   false);
        break;
    case Action::SaveBissAngle:
        BissAction("Caution!\n\nDo you want to Save the BiSS commutation angle for linear motor?", "BVF", 1000, true);
        break;
    case Action::ClearDirectionFinish:
        DirectionAction("Caution!\n\nDo you want to Clear Encoder Direction Setup Finish?", "MEP");
        break;
    case Action::CheckDirection:
        DirectionAction("Caution!\n\nDo you want to check encoder feedback forward direction?", "CPD");
        break;
    case Action::FinishDirection:
        DirectionAction("Caution!\n\nDo you want to Finish Encoder Direction Setup?", "MLF");
        break;
    case Action::AbsoluteReset:
        if (auto* encoder = dynamic_cast<TzEncoderPage*>(Page()))
            encoder->GetResetCommand().Execute(true);
        break;
    case Action::StartProgram: StartProgram(); break;
    case Action::ProgramEncoder: OpenProgramEncoderView(); break;
    case Action::ViewTooltips: ShowTips(); break;
    case Action::ShowSideWindow: OpenSideWindow(); break;
    }
    return true;
}

const Record& feedback_node::InEdition(const Record& record)
{
    return record.hbr && vexa_drive::HbrEdition() ? *record.hbr : record;
}

TzNodeMgr* feedback_node::MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree)
{
    if (!page)
        return nullptr;
    struct Row {
        int classId;
        const feedback_node::Record* record;
    };
    static const Row kRows[] = {
        {-890, &kVexaABMotor},  {-1290, &kVexaADMotor},         {-826, &kVexaABLinearRoot},
        {-1226, &kVexaADLinearRoot}, {-889, &kVexaABEncoder},   {-1289, &kVexaADEncoder},
        {-799, &kVexaABRotaryRoot},  {-1199, &kVexaADFullyClosedRoot}, {-590, &kVexaAMotor},
        {-690, &kVexaTMotor},        {-1490, &kVexaNVMotor},        {-849, &kVexaNBMotor},
        {-1249, &kVexaNDMotor},      {-589, &kVexaAEncoder},       {-689, &kVexaTEncoder},
        {-1489, &kVexaNVEncoder},    {-848, &kVexaNBEncoder},      {-1248, &kVexaNDEncoder},
        {-969, &kQuenLinearRoot},    {-964, &kQuenRotaryRoot},       {-526, &kVexaALinearRoot},
        {-658, &kVexaTLinearRoot},   {-1469, &kVexaNVLinearRoot},    {-825, &kVexaNBLinearRoot},
        {-798, &kVexaNBRotaryRoot},  {-1465, &kVexaNVFullyClosedRoot}, {-1198, &kVexaNDFullyClosedRoot},
        {-499, &kVexaAFullyClosedRoot}, {-1225, &kVexaNDLinearRoot},  {-653, &kVexaTRotaryRoot},
        {-1228, &kVexaNDTravex},        {-549, &kVexaNMotor},         {-548, &kVexaNEncoder},
        {-525, &kVexaNLinearRoot},      {-498, &kVexaNFullyClosedRoot}, {-1190, &kOstrelMotor},
        {-990, &kQuenMotor},            {-1189, &kOstrelEncoder},     {-989, &kQuenEncoder},
        {-787, &kTravexMotor},          {-786, &kTravexEncoder},
        {-142, &kSoltEncoder},          {-109, &kBrennEncoder},       {-126, &kPramoEncoder},
    };
    for (const Row& row : kRows)
        if (row.classId == page->GetClass())
            return new TzFeedbackNodeMgr(page, item, tree, InEdition(*row.record));
    return nullptr;
}
