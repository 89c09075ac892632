/*
 * Runs the commands of a gain tuning page: off-line autotuning, a repeated autotuning test, copies
 * of the main gains and the tact-time windows. OnCmdMsg gets a TzCmdUI when a command's state is
 * wanted and none when the command is to run, which then goes through RunCommand. Ids, questions
 * and firmware bounds come from the family's GainNodeCommands, held by reference, so that record
 * must outlive the node. The test has no flag of its own: the timer's activity is its state, and
 * row visibility, command states and closing all go by it.
 */
#include "drives/tuning/TzGainTuningNodeMgr.h"

#include "app/factory/DriveCommand.h"
#include "app/services/AppServices.h"
#include "app/services/TzTuningWindowHost.h"
#include "drives/models/VexaADrive.h"
#include "drives/tuning/TzGainTuning.h"
#include "drives/tuning/TzTuningless.h"
#include "drives/tuning/TzTuningPageBody.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzDriveValue.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/views/TzWaitCursor.h"

#include <QTimer>

#include <exception>
#include <optional>

using namespace tuning;

TzGainTuningNodeMgr::TzGainTuningNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree,
                                         const NodeRecord& record, const GainNodeCommands& commands)
    : TzTuningNodeMgr(page, item, tree, record), m_commands(commands)
{
}

// Defined here and not in the header, where QTimer is only declared: the unique_ptr member needs
// the full type to delete its timer.
TzGainTuningNodeMgr::~TzGainTuningNodeMgr() = default;

TzGainTuningBase* TzGainTuningNodeMgr::GetTuning() const
{
    // Null when the page is of another type, so callers check the result before they use it.
    return dynamic_cast<TzGainTuningBase*>(Page());
}

void TzGainTuningNodeMgr::SetupNode()
{
    // The tuning mode shown in the root group is the drive's current one.
    TuningMode();
    // The call above is made for its refresh alone, before the base sets the node up; the number
    // it returns is not used.
    TzTuningNodeMgr::SetupNode();
}

TzAttribute* TzGainTuningNodeMgr::OwnAttribute(const Entry& entry) const
{
    TzGainTuningBase* page = GetTuning();
    if (!page)
        return nullptr;
    // An entry that carries an id is looked up by name and id together, which tells apart
    // attributes that share a name.
    return entry.id == kAnyId ? page->Find(entry.name) : page->Find(Ref{entry.name, entry.id});
}

bool TzGainTuningNodeMgr::IsTestRunning() const
{
    return m_testTimer && m_testTimer->isActive();
}

bool TzGainTuningNodeMgr::RowShown(RowWhen when) const
{
    if (when == RowWhen::Idle)
        return !IsTestRunning();
    return TzTuningNodeMgr::RowShown(when);
}

int TzGainTuningNodeMgr::TuningMode() const
{
    TzTuningless* tuningless = Sibling<TzTuningless>();
    return tuningless ? tuningless->RefreshedTuningMode() : -1;
}

std::optional<int> TzGainTuningNodeMgr::DriveTuningMode() const
{
    TzTuningless* tuningless = Sibling<TzTuningless>();
    // The two kinds of "no mode" differ. -1 means there is no tuningless page, and callers go on
    // as for mode 0; an empty result means the read failed, and callers stop.
    return tuningless ? tuningless->DriveTuningMode() : std::optional<int>(-1);
}

void TzGainTuningNodeMgr::StartOffLineAutotuning()
{
    TzGainTuningBase* page = GetTuning();
    if (!page || !CheckOnLine())
        return;
    // A bound of 0 asks the mode on every drive. Otherwise firmware equal to the bound is
    // included, and an older drive goes straight to the question.
    const bool asksMode = !m_commands.tuningModeFrom || DriveFirmware(page) >= m_commands.tuningModeFrom;
    if (asksMode) {
        const std::optional<int> mode = DriveTuningMode();
        if (!mode)
            return;
        if (*mode > 0) {
            Tell(Text(45525, "Caution! Can not run with Tuningless mode!"));
            return;
        }
    }
    // The question goes by the drive's own choice.
    TzAttribute* realTime = m_commands.realTimeChoice ? page->Find(m_commands.realTimeChoice) : nullptr;
    // The choice is read only when a question depends on it. A failed read ends the command, since
    // the stale value could pick the wrong question.
    if (realTime && m_commands.realTimeQuestion && !TzReadDriveValuesOrSay({realTime}))
        return;
    // The first match wins: the real-time question when the choice shows non-zero, then the
    // family's own question, then the default text. With the choice at 0 and no
    // autotuningQuestion, the default text is asked.
    const char* question = realTime && m_commands.realTimeQuestion && Shown(realTime) != 0
                               ? m_commands.realTimeQuestion
                           : m_commands.autotuningQuestion
                               ? m_commands.autotuningQuestion
                               : "Caution! Off-Line Autotuning will run even with the Drive Disabled.\nThis will move "
                                 "the motor. Do you want to continue with Off-LineAutotuning?";
    if (Ask(question) != kYes)
        return;
    // Created after the question is answered, so the wait cursor covers only the command and ends
    // with the scope.
    TzWaitCursor wait;
    if (DriveCommand* command = page->GetAutotuningCommand())
        command->Execute(true);
}

void TzGainTuningNodeMgr::ToggleAutotuningTest()
{
    if (IsTestRunning()) {
        StopTest();
        return;
    }
    // The timer is made on the first start and then kept, so its slot is connected once;
    // connecting on each start would run the test several times a tick. The slot may capture
    // `this` because the node owns the timer.
    if (!m_testTimer) {
        m_testTimer = std::make_unique<QTimer>();
        QObject::connect(m_testTimer.get(), &QTimer::timeout, [this] {
            // An error of the line must not leave the timer's slot: it is shown, the wait
            // cursor ends with its guard and the next tick tries again.
            try {
                RunAutotuningTest();
            } catch (const std::exception& error) {
                Tell(error.what());
            }
        });
    }
    // The timer must be started before the direct call below, because RunAutotuningTest returns at
    // once while no test is running. That call gives the first run immediately instead of one
    // period later.
    m_testTimer->start(m_commands.testPeriodMs);
    RefreshCommands();
    RunAutotuningTest();
}

void TzGainTuningNodeMgr::StopTest()
{
    if (m_testTimer)
        m_testTimer->stop();
    RefreshCommands();
}

void TzGainTuningNodeMgr::RunAutotuningTest()
{
    if (!IsTestRunning())
        return;
    TzGainTuningBase* page = GetTuning();
    if (!page)
        return;
    if (!OnLine()) {
        // Stopped before the message is shown, so that later ticks cannot repeat it.
        if (m_testTimer)
            m_testTimer->stop();
        Tell(Text(45505, "The drive is off-line."));
        RefreshCommands();
        return;
    }
    TzWaitCursor wait;
    if (DriveCommand* command = page->GetAutotuningCommand())
        command->Execute(true);
}

void TzGainTuningNodeMgr::TuneWithProgrammedRun()
{
    TzObject* drive = DriveObject();
    TzTuningWindowHost* app = app_services::TuningWindows();
    if (!drive || !app)
        return;
    const std::optional<int> mode = DriveTuningMode();
    if (!mode)
        return;
    // Only a mode above 0 opens the tuningless window; 0 and the -1 of a missing tuningless page
    // both open the ordinary one.
    app->ShowTuningWindow(m_commands.family, *mode > 0 ? TzTuningWindowHost::TuningKind::TuninglessTactTime
                                                       : TzTuningWindowHost::TuningKind::TactTime,
                          drive);
}

bool TzGainTuningNodeMgr::CanClose(CSizableChildFrame* frame)
{
    // The test is stopped before the base is asked, so it stays stopped even if the base then
    // refuses to close.
    if (IsTestRunning())
        StopTest();
    return TzTuningNodeMgr::CanClose(frame);
}

bool TzGainTuningNodeMgr::RunCommand(unsigned id)
{
    TzGainTuningBase* page = GetTuning();
    if (!page)
        return false;
    // True means the id was recognised, not that the action took place: autotuning declined at the
    // question still returns true. The alternate copy is tested for non-zero first, so an unset id
    // of 0 matches nothing.
    if (id == m_commands.startAutotuning)
        StartOffLineAutotuning();
    else if (id == m_commands.copyTo2nd || id == m_commands.copyTo2ndAlias)
        page->CopyMainGains(2);
    else if (id == m_commands.copyTo3rd)
        page->CopyMainGains(3);
    else if (id == m_commands.copyTo4th)
        page->CopyMainGains(4);
    else if (id == m_commands.copyToAll)
        page->CopyMainGains(0);
    else if (m_commands.copyToAlternate && id == m_commands.copyToAlternate)
        page->CopyMainGainsToAlternate();
    else if (id == m_commands.autotuningTest)
        ToggleAutotuningTest();
    else if (id == m_commands.programmedRun)
        TuneWithProgrammedRun();
    else
        return false;
    return true;
}

bool TzGainTuningNodeMgr::OnCmdMsg(unsigned id, TzCmdUI* ui)
{
    const bool menuCommand = id == m_commands.startAutotuning || id == m_commands.copyTo2nd ||
                             id == m_commands.copyTo3rd || id == m_commands.copyTo4th ||
                             id == m_commands.copyToAll || id == m_commands.autotuningTest ||
                             (m_commands.copyToAlternate && id == m_commands.copyToAlternate);
    // Only the state of the enable-drive command is handled here, and only for families with a
    // real-time choice; running it is left to the base.
    if (ui && m_commands.realTimeChoice && id == m_commands.enableDrive) {
        UpdateEnableDrive(*ui);
        return true;
    }
    if (!menuCommand)
        return TzTuningNodeMgr::OnCmdMsg(id, ui);
    if (!ui) {
        RunCommand(id);
        return true;
    }
    if (id == m_commands.startAutotuning)
        ui->Enable(!IsTestRunning() && OnLine());
    else if (id == m_commands.autotuningTest) {
        // Stays enabled during a test because the same command stops it. The copies are disabled
        // meanwhile, and starting autotuning also needs the drive on line.
        ui->Enable(true);
        ui->SetCheck(IsTestRunning());
    } else {
        ui->Enable(!IsTestRunning());
    }
    return true;
}

void TzGainTuningNodeMgr::UpdateEnableDrive(TzCmdUI& ui)
{
    TzGainTuningBase* page = GetTuning();
    TzDevice* device = page ? page->GetDevice() : nullptr;
    if (!device) {
        ui.Enable(false);
        ui.SetCheck(false);
        return;
    }
    const bool online = !device->IsOffLine();
    // The order matters: an off-line drive is never asked for its status and counts as disabled.
    const bool enabled = online && device->IsEnabled(); // re-reads the drive's status
    ui.Enable(online);
    ui.SetCheck(enabled);
    TzAttribute* choice = page->Find(m_commands.realTimeChoice);
    // The choice should be enabled exactly when the drive is not, so equal flags mean it is out of
    // step. With the drive enabled and the choice enabled, it is switched off below; with the
    // choice already disabled, the function returns here and spares the refresh.
    if (!choice || choice->GetEnabled() != enabled)
        return;
    // The choice follows the drive's state; its composite is read again first.
    if (const char* composite = page->Record().maskTarget)
        page->Attr(composite).Refresh(false);
    choice->SetEnabled(!enabled);
}
