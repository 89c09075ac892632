// The help and tip files of the install folder as the program reads them. The first byte
// chooses the file: even, the tips of the tip of the day ("Tavrin_Eng.tip"), shown as at
// start-up (or from the Help menu) from the tip the settings remember, the four bytes after
// it being that remembered tip, and stepped forwards and backwards in the box; odd, the
// help set's "Context.map", the four bytes after it one more context id that the help pane
// is asked for besides the usual ones. The help set's pages include one that leads out of it.
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"
#include "app/shell/TzTipOfDay.h"
#include "framework/views/CHHCtrl.h"
#include "framework/views/TzHelpView.h"
#include "platform/Database.h"
#include "platform/MotorDatabaseSettings.h"
#include "platform/Settings.h"
#include "tests/fuzz/FuzzProgram.h"

#include "Resource/MotorDatabaseSchema.h"

#include <QDialog>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const char* data, std::size_t size)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}
void WriteFile(const fs::path& path, const std::string& text)
{
    WriteFile(path, text.data(), text.size());
}

fs::path InstallPath()
{
    return fs::path(tzfuzz::InstallFolder().File(""));
}
fs::path HelpSet()
{
    return InstallPath() / TzHelpView::HelpSetName(0);
}

// The tip box as a user works it: forwards past the end, backwards past the start.
int StepTips(QDialog& dialog)
{
    if (auto* tips = qobject_cast<TzTipOfDay*>(&dialog)) {
        for (int i = 0; i < 3; ++i)
            tips->NextTip();
        for (int i = 0; i < 5; ++i)
            tips->PreviousTip();
        tips->GetTipText();
    }
    dialog.reject();
    return static_cast<int>(QDialog::Rejected);
}

void ReadTips(bool force, std::uint32_t remembered, const char* text, std::size_t size)
{
    WriteFile(TzTipOfDay::TipsFile(InstallPath().string(), 0), text, size);
    platform::Settings user(platform::Settings::Scope::User);
    user.SetString("Tip Of Day", "CurrentTip", std::to_string(remembered));
    user.SetString("Tip Of Day", "ShowAtStartup", "1");
    user.Sync();
    TzTipOfDay::ShowTipOfDay(force, InstallPath().string(), 0);
}

void ReadContextMap(int asked, const char* text, std::size_t size)
{
    WriteFile(HelpSet() / CHHCtrl::kMapFile, text, size);
    TzHelpView pane;
    pane.SetViewTips(1);
    pane.OnInitialUpdate();
    const int ids[] = {0, 1, 2, 3, 7, 42, 1109, -1, INT_MAX, INT_MIN, asked};
    for (int id : ids)
        pane.SetID(id);
    pane.SetHTMLName("Logo.htm");
    pane.SetHTMLName("missing.htm");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    tzfuzz::StartProgram(argc, argv);
    TzModalDialog::SetDriver(StepTips);
    // An installed program: the settings, the motor database, the help set's pages.
    platform::Settings machine(platform::Settings::Scope::Machine);
    machine.SetString("", "Install", InstallPath().string());
    machine.Sync();
    platform::Settings user(platform::Settings::Scope::User);
    user.SetString("", platform::MotorDatabaseSettings::kFileName, "Motors.mdb");
    user.Sync();
    platform::Database::Open((InstallPath() / "Motors.mdb").string(), platform::Database::Mode::Create,
                             platform::MotorDatabaseSettings::Password())
        .ExecScript(tzresource::kMotorDatabaseSchema);
    WriteFile(HelpSet() / "Logo.htm", "<html><body><h1>Tavrin</h1><a href=\"Jog.htm\">Jog</a></body></html>\n");
    WriteFile(HelpSet() / "Jog.htm", "<html><body><p>Jogging <img src=\"Images/jog.png\"></p></body></html>\n");
    WriteFile(HelpSet() / "Tuning" / "Gains.htm", "<html><body><p>Gains</p></body></html>\n");
    WriteFile(InstallPath() / "Outside.htm", "<html><body>not help</body></html>\n");
    std::error_code ec;
    fs::create_symlink(InstallPath() / "Outside.htm", HelpSet() / "Link.htm", ec);
    CHHCtrl::SetInstallFolder(InstallPath().string());
    TzGlobalDataMgr::Instance()->Open();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5)
        return 0;
    std::uint32_t number = 0;
    std::memcpy(&number, data + 1, sizeof number);
    const char* text = reinterpret_cast<const char*>(data) + 5;
    if (data[0] & 1)
        ReadContextMap(static_cast<int>(number), text, size - 5);
    else
        ReadTips((data[0] & 2) != 0, number, text, size - 5);
    return 0;
}
