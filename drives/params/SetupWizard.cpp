/*
 * Assembles a wizard sheet from a family record and runs it modally over one drive. The
 * constructor obtains the drive access and adds the pages in table order; Run then sets the help
 * context, calls the prepare hook, and starts the sheet. While it runs, pages use the sheet to
 * find dialog ids, wait and obtain drive commands.
 */
#include "drives/params/SetupWizard.h"

#include "app/factory/DriveCommand.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"
#include "framework/model/TzObject.h"
#include "platform/Pause.h"

namespace setup_wizard {

namespace {

std::function<void(SetupWizard&)>& Prepare()
{
    // Constructed on first use, so the hook can be set even during static initialization
    // elsewhere.
    static std::function<void(SetupWizard&)> prepare;
    return prepare;
}

// The help context of the running wizard, back to 0 however the run ends.
class HelpContext {
public:
    explicit HelpContext(unsigned context) { TzGlobalDataMgr::m_nHelpContext = static_cast<int>(context); }
    ~HelpContext() { TzGlobalDataMgr::m_nHelpContext = 0; }
    // A copy's destructor would reset the context while the wizard still runs.
    HelpContext(const HelpContext&) = delete;
    HelpContext& operator=(const HelpContext&) = delete;
};

} // namespace

SetupWizard::SetupWizard(const Family& family, TzObject& drive)
    : TzWizardSheet(family.title), m_family(family), m_access(family.access(drive))
{
    for (const PageRow& row : family.pages)
        AddPage(row.make(row.dialogId, row.caption));
    // Copied into a local so that the help callback captures the number, not the family.
    const unsigned help = family.helpContext;
    SetHelp([help] { TzGlobalDataMgr::ShowHelp(help); });
}

SetupWizard::~SetupWizard() = default;

int SetupWizard::IdOf(PageKind kind) const
{
    for (const PageRow& row : m_family.pages)
        if (row.kind == kind)
            return row.dialogId;
    return 0;
}

void SetupWizard::Wait(int milliseconds)
{
    if (m_wait)
        m_wait(milliseconds);
    else
        platform::Pause(milliseconds);
}

DriveCommand* SetupWizard::CommandOf(TzObject* owner, const char* mnemonic, const char* argument, int kind)
{
    if (!owner || !mnemonic)
        return nullptr;
    for (TzCommand* command : owner->GetCommands())
        if (auto* drive = dynamic_cast<DriveCommand*>(command))
            if (drive->GetMnemonic() == mnemonic && drive->GetArgument() == argument)
                return drive;
    auto made = std::make_unique<DriveCommand>(owner->GetDevice());
    made->Define(mnemonic, argument, kind);
    made->SetObject(owner);
    // The sheet owns this command, so the returned pointer is valid only while the sheet lives;
    // growth of the vector does not move the command itself.
    m_made.push_back(std::move(made));
    return m_made.back().get();
}

void Run(SetupWizard& sheet)
{
    HelpContext help(sheet.GetFamily().helpContext);
    if (Prepare())
        Prepare()(sheet);
    sheet.Start();
    TzModalDialog::Exec(sheet);
}

void SetPrepare(std::function<void(SetupWizard&)> prepare)
{
    Prepare() = std::move(prepare);
}

} // namespace setup_wizard
