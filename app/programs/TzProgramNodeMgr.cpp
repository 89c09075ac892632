#include "app/programs/TzProgramNodeMgr.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProgramWindows.h"
#include "app/programs/TzProgram.h"
#include "app/programs/TzProject.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/LumeqStorage.h"
#include "drives/models/TzLumeq.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/Settings.h"

#include <QTreeWidgetItem>

#include <chrono>
#include <thread>

namespace {

std::function<void(int)>& PollWait()
{
    static std::function<void(int)> wait = [](int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    };
    return wait;
}

int StateOf(TzLongAttribute& attribute)
{
    return static_cast<int>(attribute.GetInternalValue());
}

} // namespace

void TzProgramNodeMgr::SetPollWait(std::function<void(int milliseconds)> wait)
{
    PollWait() = wait ? std::move(wait) : [](int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    };
}

TzProgramNodeMgr::TzProgramNodeMgr(TzObject* program, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, program, tree), m_pProgram(dynamic_cast<TzProgram*>(program))
{
}

TzProgramNodeMgr::~TzProgramNodeMgr()
{
    if (m_bTicking && GetTree())
        GetTree()->RemoveTimerNode(this, true);
}

bool TzProgramNodeMgr::IsOnLine() const
{
    TzObject* object = GetObject();
    return object && object->GetDevice() && !object->GetDevice()->IsOffLine();
}

bool TzProgramNodeMgr::InProject() const
{
    TzObject* object = GetObject();
    return object && object->GetParent() && object->GetParent()->GetClass() == TzProject::kClassId;
}

void TzProgramNodeMgr::SetupNode()
{
    if (!m_pProgram)
        return;
    if (IsOnLine() && GetTree()) {
        GetTree()->AddTimerNode(this);
        m_bTicking = true;
    }
    SetMenu(kMenu, kMenuSub);
    SetIconID(289);
    SetHelpTopic(1032);
    SetPropsHelpTopic(1056);
    GetProperties()->SetName(m_pProgram->GetName()->GetValue());
    GetProperties()->AddProperty(m_pProgram->GetPowerupMode());
    // The properties view is titled with the program's place: its ancestors and its name.
    std::string title = m_pProgram->GetName()->GetValue();
    for (TzObject* up = m_pProgram->GetParent(); up; up = up->GetParent())
        if (up->GetName() && !up->GetName()->GetValue().empty())
            title = up->GetName()->GetValue() + "/" + title;
    SetViewTitle(title, nullptr);
}

int TzProgramNodeMgr::GetImage() const
{
    return GetNode() ? GetNode()->data(0, TzOffLineDBNodeMgr::kImageRole).toInt() : -1;
}

void TzProgramNodeMgr::DefaultAction()
{
    if (!ShowProps())
        ShowProperties();
}

bool TzProgramNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    auto run = [ui](bool enabled, auto&& action) { return programs::Offer(ui, enabled, action); };
    const bool loose = !InProject();
    switch (commandId) {
    case TzCommandId::kCopy: return run(true, [this] { Copy(); });
    case TzCommandId::kCut: return run(loose, [this] { OnCut(); });
    case TzCommandId::kErase: return run(loose, [this] { OnDelete(); });
    case TzCommandId::kPaste: {
        TzClipboard* clipboard = TzClipboard::Instance();
        TzNodeMgr* parent = ParentNodeMgr();
        const bool program = clipboard && clipboard->GetObject() && clipboard->GetType() == TzProgram::kClassId;
        return run(program && loose && parent, [parent] { parent->OnCmdMsg(TzCommandId::kPaste, nullptr); });
    }
    case kRun: return run(m_pProgram && m_pProgram->GetRun().GetEnabled(), [this] { OnRun(); });
    case kStop: return run(m_pProgram && m_pProgram->GetStop().GetEnabled(), [this] { OnStop(); });
    case kKill: return run(m_pProgram && m_pProgram->GetKill().GetEnabled(), [this] { OnKill(); });
    case kProperties: return run(true, [this] { DefaultAction(); });
    default: return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}

// ---- run state --------------------------------------------------------------------------------

void TzProgramNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    if (TzUpdate::ReasonOf(message) == TzUpdate::TimerTick && GetTree() &&
        subject == static_cast<platform::Subject*>(static_cast<TzMvcModel*>(GetTree()))) {
        OnTick();
        return;
    }
    TzNodeMgr::OnUpdate(subject, message);
}

void TzProgramNodeMgr::OnTick()
{
    if (!m_pProgram || !GetNode())
        return;
    try {
        if (++m_tickCount > 5) {
            m_tickCount = 0;
            if (!m_pProgram->GetRunState().Refresh(false))
                throw TzError(0, "");
        }
        const int state = StateOf(m_pProgram->GetRunState());
        if (state == 2 || state == 3)
            GetNode()->setData(0, TzOffLineDBNodeMgr::kImageRole, kFirstRunImage + m_tickCount);
    } catch (const TzError&) {
        m_tickCount = 5;
    }
}

void TzProgramNodeMgr::OnRun()
{
    if (!m_pProgram)
        return;
    TzWaitCursor wait;
    TzLongAttribute& state = m_pProgram->GetRunState();
    try {
        if (!state.Refresh(false))
            return;
        switch (StateOf(state)) {
        case 0:
            if (!m_pProgram->GetRun().Execute(false))
                return;
            break;
        case 1:
        case 2:
            programs::Say("Error: Program already starting.");
            return;
        case 3:
            if (!programs::Confirm("Program stopping. Kill program and continue?"))
                return;
            if (!m_pProgram->GetKill().Execute(false))
                programs::Say(m_pProgram->GetKill().GetLastMessage());
            if (!state.Refresh(false))
                return;
            if (StateOf(state) != 0) {
                programs::Say("Kill failed, Can't execute program");
                return;
            }
            if (!m_pProgram->GetRun().Execute(false)) {
                programs::Say(m_pProgram->GetRun().GetLastMessage());
                return;
            }
            break;
        default:
            break;
        }
        WaitForStart();
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
    }
}

void TzProgramNodeMgr::WaitForStart()
{
    platform::Settings user(platform::Settings::Scope::User);
    const int seconds = std::max(1, user.GetInt(kRunWaitSection, kRunWaitKey, kDefaultRunWaitSeconds));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    TzLongAttribute& state = m_pProgram->GetRunState();
    for (;;) {
        if (!state.Refresh(false))
            return;
        switch (StateOf(state)) {
        case 0: {
            TzLongAttribute& fault = m_pProgram->GetFaultCode();
            if (!fault.Refresh(false))
                return;
            const int code = StateOf(fault);
            if (code == TzProgram::kInvalidSymbol)
                programs::Say("Program Fault: Invalid symbol\nProgram may be targeted for firmware newer than drive "
                              "contains.");
            else if (code != 0)
                programs::Say("Program Fault: %s", LumeqStorage::GetErrorText(code));
            return;
        }
        case 2: return;
        case 3: programs::Say("Internal error!, Program Stopping."); return;
        default: break;
        }
        // A drive that never leaves the starting state would hold the window for good.
        if (std::chrono::steady_clock::now() >= deadline) {
            programs::Say("The program has not started after %s seconds.", std::to_string(seconds));
            return;
        }
        PollWait()(10);
    }
}

void TzProgramNodeMgr::OnStop()
{
    if (!m_pProgram)
        return;
    TzWaitCursor wait;
    try {
        TzLongAttribute& state = m_pProgram->GetRunState();
        if (!state.Refresh(false))
            return;
        switch (StateOf(state)) {
        case 0: programs::Say("Program isn't running"); break;
        case 3: programs::Say("Program already stopping"); break;
        case 1:
        case 2: m_pProgram->GetStop().Execute(false); break;
        default: break;
        }
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
    }
}

void TzProgramNodeMgr::OnKill()
{
    if (m_pProgram)
        m_pProgram->GetKill().Execute(false);
}

// ---- cut and delete ---------------------------------------------------------------------------

bool TzProgramNodeMgr::Delete()
{
    if (m_bTicking && GetTree())
        GetTree()->RemoveTimerNode(this, true);
    m_bTicking = false;
    TzObject* root = nullptr;
    for (TzObject* up = GetObject() ? GetObject()->GetParent() : nullptr; up && !root; up = up->GetParent())
        if (dynamic_cast<TzLumeq*>(up))
            root = up;
    const bool onLine = IsOnLine();
    if (!TzNodeMgr::Delete())
        return false;
    if (onLine && root)
        static_cast<TzLumeq*>(root)->GetSavePowerUpCommand().Execute(true);
    return true;
}

void TzProgramNodeMgr::OnCut()
{
    const std::string name = m_pProgram ? m_pProgram->GetName()->GetValue() : std::string();
    if (!programs::Confirm(programs::Format("Warning: Cutting program %s will remove it from the drive. Continue?", name)))
        return;
    Cut();
}

void TzProgramNodeMgr::OnDelete()
{
    if (!programs::Confirm("Warning: This will permanently delete this program. Continue?"))
        return;
    if (Delete())
        delete this;
}
