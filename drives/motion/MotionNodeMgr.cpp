/*
 * Turns the command ids of menus, rows and tool windows into commands of the drive above the page.
 * Index, homing, enable and fault ids go through RunIndexCommand; jogs go through a rule table or
 * straight to Jog, which keeps the action and sends it. A started index or homing is kept in
 * RunningMotions with a closure that ends it, until a stop or a disable drops it. The remaining
 * methods open the tool windows, fill their command rows and route menu commands.
 */
#include "drives/motion/MotionNodeMgr.h"

#include "app/factory/Drive.h"
#include "app/factory/DriveCommand.h"
#include "app/shell/TzAppStrings.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "drives/service/PramoFaults.h"
#include "drives/motion/IndexTable.h"
#include "drives/motion/RunningMotions.h"
#include "drives/params/ModeConfiguration.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace motion {

namespace {

// The n-th drive command of that mnemonic (the four "XCE" members: start index, stop
// index, start homing, stop homing).
DriveCommand* NthCommand(TzObject* drive, const char* mnemonic, int n)
{
    if (!drive)
        return nullptr;
    // Only commands of the mnemonic count n down, so the result depends on the order in which the
    // drive lists them. For "XCE" and n = 2 the first two members are passed over and the third,
    // start homing, is returned; with fewer members the result is null.
    for (TzCommand* command : drive->GetCommands())
        if (auto* driveCommand = dynamic_cast<DriveCommand*>(command); driveCommand && driveCommand->GetMnemonic() == mnemonic)
            if (n-- == 0)
                return driveCommand;
    return nullptr;
}

std::string IndexData(IndexTable* table, int action)
{
    // The data is the index number and an action code joined by "&": index 5 with action 2 (start)
    // gives "5&2", with action 3 (stop) "5&3". Without a table the number is 0.
    const unsigned number = table ? table->IndexNumber().GetInternalAsUINT() : 0;
    char data[32];
    std::snprintf(data, sizeof data, "%u&%d", number, action);
    return data;
}

} // namespace

MotionNodeMgr::MotionNodeMgr(TzTreeItem* item, TzObject* object, TzWorkspaceView* tree, TzObject* drive)
    : TzNodeMgr(item, object, tree), m_pDrive(drive)
{
}

bool MotionNodeMgr::GivesStop(unsigned commandId) const
{
    return commandId == kStopIndex || commandId == kStopHoming || commandId == kDisableDrive ||
           commandId == jog::kJogDisable;
}

bool MotionNodeMgr::IsOnLine() const
{
    TzDevice* device = m_pDrive ? m_pDrive->GetDevice() : nullptr;
    return device && !device->IsOffLine();
}

bool MotionNodeMgr::IsDriveEnabled() const
{
    // IsOnLine goes first because it also proves that the drive and its device exist before they
    // are dereferenced.
    return IsOnLine() && m_pDrive->GetDevice()->IsEnabled();
}

IndexTable* MotionNodeMgr::IndexOf(TzObject* drive)
{
    if (!drive)
        return nullptr;
    // The first mode configuration decides: when its index page is missing or of another type the
    // result is null, and later children are not looked at.
    for (TzObject* child : drive->GetChildren())
        if (auto* mode = dynamic_cast<mode_config::ModeConfiguration*>(child))
            return dynamic_cast<IndexTable*>(mode->Page(mode_config::Child::Index));
    return nullptr;
}

TzAttribute* MotionNodeMgr::DriveAttribute(TzObject* drive, const std::string& name)
{
    if (auto* analog = dynamic_cast<VexaADrive*>(drive))
        return analog->Find(name);
    if (auto* network = dynamic_cast<VexaNetworkDrive*>(drive))
        return network->Find(name);
    return nullptr;
}

bool MotionNodeMgr::RunIndexCommand(unsigned commandId, IndexTable* table)
{
    // A local copy of the pointer lets the lambdas below capture the drive and not this node
    // manager, since RunningMotions keeps some of them after the call has returned.
    TzObject* drive = m_pDrive;
    // The n-th "XCE" member started as the motion, with the data; true when the drive took it.
    const auto start = [drive](int n, const char* motion, const std::string& data) {
        DriveCommand* command = NthCommand(drive, "XCE", n);
        return command && command->ExecuteMotion(motion, data, true);
    };
    // The n-th "XCE" member given as a stop (it goes whatever the line does, TzDriveStop).
    const auto stop = [drive](int n, const std::string& data) {
        if (DriveCommand* command = NthCommand(drive, "XCE", n))
            command->GiveStop(data);
        return true;
    };
    // False means the id belongs to someone else and the caller may try further. Past this test
    // the result is true even when the drive is off line and nothing is sent, so true means
    // handled, not carried out.
    if (std::find(std::begin(kIndexCommands), std::end(kIndexCommands), commandId) == std::end(kIndexCommands))
        return false;
    if (!IsOnLine())
        return true;
    switch (commandId) {
    case kStartIndex: {
        // Built before the start and captured by value, so the kept stop names the index that was
        // started even if "Index Number" is edited while it runs. With index 5 the start sends
        // "5&2" and the kept stop "5&3".
        const std::string end = IndexData(table, 3);
        // The motion is recorded only when the drive took the start; a refused start leaves
        // nothing to be stopped later.
        if (start(0, kIndexMotion, IndexData(table, 2)))
            RunningMotions::Started(drive, kIndexMotion, [drive, stop, end] {
                // A drive without the stop-index command ends the index by its disable.
                DriveCommand* command = NthCommand(drive, "XCE", 1);
                if (command && command->IsSupported())
                    return stop(1, end);
                jog::SendJogCommand(drive, jog::ServoOff);
                return true;
            });
        break;
    }
    case kStopIndex:
        // Here the number is the one the table holds now, not the one captured at the start.
        stop(1, IndexData(table, 3));
        RunningMotions::Stopped(drive, kIndexMotion);
        break;
    case kStartHoming:
        // Homing uses no index number, so its data is fixed: "0&0" starts it and "0&1" ends it.
        if (start(2, kHomingMotion, "0&0"))
            RunningMotions::Started(drive, kHomingMotion, [stop] { return stop(3, "0&1"); });
        break;
    case kStopHoming:
        stop(3, "0&1");
        RunningMotions::Stopped(drive, kHomingMotion);
        break;
    case kEnableDrive:
        if (DriveCommand* command = jog::CommandOf(m_pDrive, "SVRON"))
            command->Execute(true);
        break;
    case kDisableDrive: DisableDrive(); break;
    case kClearFaults:
        // The fault page's "RST", its refusal or failure reported.
        if (auto* analog = dynamic_cast<VexaADrive*>(m_pDrive))
            analog->ClearFaults();
        else if (auto* brenn = dynamic_cast<BrennDrive*>(m_pDrive))
            brenn->ClearFaults();
        else if (auto* pramo = dynamic_cast<PramoDrive*>(m_pDrive); pramo && pramo->GetFaults())
            pramo->GetFaults()->GetClearFaultCommand().Execute(true);
        break;
    default: break;
    }
    return true;
}

void MotionNodeMgr::DisableDrive()
{
    // The disable is given as a stop, and it ends every motion the drive runs.
    jog::SendJogCommand(m_pDrive, jog::ServoOff);
    // Every kept name is dropped, not just the index and homing started in this class.
    for (const std::string& name : RunningMotions::Names(m_pDrive))
        RunningMotions::Stopped(m_pDrive, name);
}

void MotionNodeMgr::TeachPositions(IndexTable& table)
{
    // A position the scale cannot show now is no position to teach.
    auto* follower = dynamic_cast<TzValAttribute*>(table.FollowerPosition());
    if (!follower || !follower->CanConvert())
        return;
    // Read once before the loop, so all entries are taught the same position.
    const double position = follower->GetValue();
    for (int i = 0; i < table.EntryCount(); ++i) {
        const IndexTable::Entry& entry = table.At(i);
        // An entry counts as locked when its display attribute is disabled; one without a display
        // attribute is skipped as well.
        if (!entry.positionDisplay || !entry.positionDisplay->GetEnabled())
            continue;
        auto* stored = dynamic_cast<TzValAttribute*>(entry.position);
        if (!stored)
            continue;
        if (stored->SetComputedValue(position))
            table.ShowPosition(entry);
    }
}

void MotionNodeMgr::Jog(int action)
{
    // The action is stored before it is sent and stays stored when the sending fails, so
    // SendJogCommand can send it again.
    m_nJogState = action;
    SendJogCommand();
}

void MotionNodeMgr::SendJogCommand()
{
    // The qualifier is needed: inside the class the bare name finds this method, which takes no
    // arguments.
    jog::SendJogCommand(m_pDrive, m_nJogState);
}

bool MotionNodeMgr::JogBy(std::span<const jog::Rule> rules, unsigned commandId, unsigned phase)
{
    // Both states are passed as functions so that only the one the rule needs is read. With the
    // index node's rules, releasing Jog Forward asks for a running motion: if there is one,
    // JogStop is sent, otherwise the action is None and the result false. Pressing it asks for the
    // enable state.
    const int action = jog::ActionFor(rules, commandId, phase, [this] { return IsDriveEnabled(); },
                                      [this] { return jog::MotionRunning(m_pDrive); });
    if (action == jog::None)
        return false;
    Jog(action);
    return true;
}

bool MotionNodeMgr::ActivateToolView(std::uint16_t icon)
{
    int index = 0;
    if (!FindIcon(icon, index))
        return false;
    if (CSizableChildFrame* frame = GetPropsFrame(index))
        frame->ActivateFrame(frame->isMinimized() ? CSizableChildFrame::kShowRestore : -1);
    if (TzPropertiesView* view = GetPropsView(index))
        view->setFocus();
    // True as soon as the icon is registered, even if no frame or view came back for it.
    return true;
}

TzPropertiesView* MotionNodeMgr::OpenToolView(std::uint16_t icon, const std::string& titleFormat, bool statusPane,
                                              unsigned frameHelp)
{
    // These flags are static, shared by all properties views, and have to be set before the
    // document below is opened, because its view comes with it.
    TzPropertiesView::s_bCreateStatusPane = statusPane;
    TzPropertiesView::s_bCreateServicesPane = true;
    TzModelDoc* document = drive_node::OpenPropertiesDocument();
    auto* view = document ? dynamic_cast<TzPropertiesView*>(document->GetFirstView()) : nullptr;
    if (!view)
        return nullptr;
    // Registering the view under its icon is what lets ActivateToolView find it on a later
    // request.
    AddPropsView(view, icon, titleFormat, m_pDrive ? m_pDrive->GetName() : nullptr);
    const bool offLine = !IsOnLine();
    if (view->GetParamGrid())
        view->GetParamGrid()->SetOffLine(offLine);
    if (view->GetStatusGrid())
        view->GetStatusGrid()->SetOffLine(offLine);
    // The document cannot be null here, since the view was obtained from it; only its frame list
    // may be empty.
    if (CSizableChildFrame* frame = document->GetFrames().empty() ? nullptr : document->GetFrames().front()) {
        frame->SetController(this);
        frame->SetHelpTopic(frameHelp);
    }
    return view;
}

void MotionNodeMgr::AddCommandRows(TzServicesGrid* services, std::span<const CommandText> rows,
                                   std::span<const unsigned> greyed)
{
    // Off line the rows are left out altogether, not shown disabled.
    if (!services || !IsOnLine())
        return;
    AppendCommandRows(services->GetRows(), rows, greyed);
    services->UpdateRows();
}

void MotionNodeMgr::AppendCommandRows(RowList& rows, std::span<const CommandText> texts,
                                      std::span<const unsigned> greyed)
{
    for (const CommandText& row : texts) {
        auto* button = new TzCommandRow(TzAppStrings::LoadOr(row.textId, row.text), row.command, this,
                                        kServicesControl);
        // Rows are matched by command id, so a `greyed` list holding kStopIndex disables "Stop
        // Index" and leaves the others enabled.
        button->SetEnabled(std::find(greyed.begin(), greyed.end(), row.command) == greyed.end());
        rows.push_back(button);
    }
}

void MotionNodeMgr::ShowToolView(TzPropertiesView* view)
{
    if (view->GetParamGrid())
        view->GetParamGrid()->setFocus();
    SizeAndShowView(view, 0.7f, 0.7f);
}

void MotionPageNodeMgr::DefaultAction()
{
    drive_node::ShowPropertiesDefault(*this);
}

TzModelDoc* MotionPageNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

bool MotionPageNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    const std::span<const unsigned> listed = ListedCommands();
    // An id outside the list goes to the properties commands first and reaches the base class only
    // if they do not handle it.
    if (std::find(listed.begin(), listed.end(), commandId) == listed.end())
        return drive_node::OnPropertiesCommand(*this, commandId, ui) || TzNodeMgr::OnCmdMsg(commandId, ui);
    // With a ui object the call only asks for the state of the item, and nothing may run; without
    // one the command is carried out. Listed commands are enabled even off line, where the sending
    // code does nothing.
    if (ui)
        ui->Enable(true);
    else
        MenuCommand(commandId);
    return true;
}

void MotionPageNodeMgr::MenuCommand(unsigned commandId)
{
    switch (commandId) {
    case jog::kJogForward: Jog(jog::JogForward); break;
    case jog::kJogReverse: Jog(jog::JogReverse); break;
    case jog::kTestRun: Jog(jog::TestRun); break;
    // As in the rule tables, "Jog Enable" sends a jog stop. Jog Disable and the continuous jogs
    // have no case here and go to DoCommand.
    case jog::kJogEnable: Jog(jog::JogStop); break;
    default: DoCommand(commandId); break;
    }
}

} // namespace motion
