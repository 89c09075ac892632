// Tavrin as a user starts it, with a simulated VexaA drive on the port the settings name:
// "Setup Wizard..." in the drive node's menu opens the wizard, whose pages write the factory
// reset, the operation mode, the analog scale, the follower's command type, the presets and
// their inputs to the drive, refuse what they must, run the autotuning after clearing faults
// and save once at Finish; the drive copied into a saved ".tdb" and opened again keeps what
// the wizard wrote. A Solt drive's wizard writes its gear ratio and input digits and picks
// its motor from the motor database. A scanned Brenn drive's wizard resets it, writes the
// follower's command type and refuses its preset inputs as it must; the drive's mode
// branch comes back from the saved file. A Pramo drive's wizard writes its input digits.

#include "app/online/TzOnLine.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/motor/SoltMotor.h"
#include "framework/model/TzOptions.h"
#include "drives/io/BrennDigIn.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/BrennNodeMgr.h"
#include "drives/models/LegacyPage.h"
#include "drives/models/PramoDrive.h"
#include "drives/motor/PramoMotor.h"
#include "drives/params/BrennWizard.h"
#include "drives/params/PresetVelocities.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "drives/params/ModeConfiguration.h"
#include "drives/params/ModePage.h"
#include "drives/params/SoltOperMode.h"
#include "drives/params/SoltWizard.h"
#include "drives/params/VexaAWizard.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "comm/PramoComm.h"
#include "drives/models/PramoDevice.h"
#include "drives/models/PramoStorage.h"
#include "tests/app/online/OnLineFixture.h"
#include "tests/drives/models/BrennFixture.h"
#include "tests/drives/models/SoltFixture.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iostream>

namespace tavrin_wizard_end_to_end_test {
namespace {

using namespace tztest;
using namespace setup_wizard;

// Statuses of the simulated drive: ready, enabled, and a fault the tables do not know.
constexpr const char* kReady = " P00000READY0";
constexpr const char* kEnabled = " P00100READY0";
constexpr const char* kFaulted = " P00000E0C170";

// Declared ahead of On because the call there has no argument that depends on Page, so the
// compiler looks the name up where the template is defined, not where it is used.
void Shot(TzWizardSheet& sheet, const std::string& name);

// Sinusoidal motors with a serial start-up (flux row 8), from id `first` on: the ones the
// serial drives' motor lists can offer. `standard` sets their StandardMotor column.
void AddSerialMotors(platform::Database& db, int first, std::initializer_list<const char*> models, bool standard)
{
    // Ids run on without gaps from `first`, so the caller has to pick a range that is still free
    // in the table. From 900 on, three models get 900, 901 and 902.
    int id = first;
    for (const char* model : models) {
        db.Prepare("INSERT INTO Motor (MotorID, Model, TypeID, StandardMotor, EncoderID, CommutationID, StartupID) "
                   "VALUES (?, ?, 0, ?, 1, 2, 2)")
            .Bind(1, id)
            .Bind(2, model)
            .Bind(3, standard ? 1 : 0)
            .Execute();
        // This row carries the same motor id as the one above and supplies the index 8 entry the
        // motor needs to count as one with a serial start-up. Index is an SQL keyword, hence the
        // backquotes.
        db.Prepare("INSERT INTO FluxSaturation (MotorID, `Index`, `Current`, Saturation) VALUES (?, 8, 1, 1)")
            .Bind(1, id)
            .Execute();
        ++id;
    }
}

// Gives the page shown now as a Page, or null when there is no page or it is of another kind.
// Tests use it both to reach a page's controls and, by comparing with null or with an earlier
// pointer, to check where the wizard stands.
template <class Page>
Page* On(TzWizardSheet& sheet)
{
    // The picture is named after the page's id, so a page looked at again replaces its earlier
    // picture and the folder ends up with the last state seen.
    if (sheet.CurrentPage())
        Shot(sheet, std::to_string(sheet.CurrentPage()->Id()));
    return dynamic_cast<Page*>(sheet.CurrentPage());
}

// With TZ_WIZARD_SHOTS naming a folder, each page shown is kept there as a picture.
void Shot(TzWizardSheet& sheet, const std::string& name)
{
    // Without the variable nothing is drawn or written. The result of save is not looked at, so a
    // picture that can't be written does not fail a test.
    if (const char* folder = std::getenv("TZ_WIZARD_SHOTS"))
        sheet.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

// Empty when no page is shown, which lets the failure messages call it right after On has given
// null.
std::string Caption(TzWizardSheet& sheet)
{
    return sheet.CurrentPage() ? sheet.CurrentPage()->Caption() : std::string();
}

// Runs the whole program against the simulated drive. A test hands ChooseSetupWizard a scenario;
// the wizard opens as a dialog inside the routed command, m_dialogs sees it and runs the scenario
// on it, and control comes back to the test once the wizard is done. The tests then judge the
// commands the drive received, the values it holds and the messages shown.
class TavrinWizard : public TavrinProgram {
protected:
    void SetUp() override
    {
        // The base goes first, so the answers given below add to or replace what it set on the
        // drive.
        TavrinProgram::SetUp();
        // Commands starting so are answered as work that takes a while until it is done, while the
        // two in the list below just get an acknowledgement. "ETC16" is named in full there
        // because it would otherwise fall under "ETC".
        m_drive.AddUntilDone("ETC");
        m_drive.AddUntilDone("TAT");
        for (const char* command : {"ETC16", "RST"})
            m_drive.AddAcknowledged(command);
        // The mode branch and the pages the wizard writes read these.
        for (const auto& [command, value] :
             {std::pair{"SET000", "2"}, std::pair{"SET200", "5000"}, std::pair{"SET400", "333"},
              std::pair{"SET300", "0000"}, std::pair{"SET012", "0000"}})
            m_drive.SetValue(command, value);
        // Both ends count: "SET209" to "SET215" are seven values, each answered with 0.
        for (int k = 209; k <= 215; ++k)
            m_drive.SetValue("SET" + std::to_string(k), "0");
        // The program creates the wizard itself, so the test can't reach the sheet before it
        // opens. This hook gets each sheet first and swaps its pauses for nothing; a scenario may
        // still set another wait on its own sheet later, as the autotuning cases do.
        SetPrepare([](SetupWizard& sheet) { sheet.SetWait([](int) {}); });
    }
    void TearDown() override
    {
        // An empty function takes the hook out again, before the base is torn down, so it does not
        // outlast the test that set it.
        SetPrepare({});
        TavrinProgram::TearDown();
    }

    // Starts the program with the simulated drive scanned; its tree item.
    QTreeWidgetItem* StartWithDrive()
    {
        // Kept in the fixture, since the drive and the tree item handed out here belong to the
        // running program and are used for the rest of the test.
        m_app = std::make_unique<TzMorvaneApp>();
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and can't stand
        // in a function that returns one. The caller learns of a failure from the null item.
        EXPECT_TRUE(m_app->InitInstance({"Tavrin"}));
        TzOnLine& online = m_app->GetOnLine();
        // The scan goes on while events are handled, so the child list is not complete before this
        // loop ends.
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }));
        if (online.GetChildren().size() != 1u)
            return nullptr;
        // Null when the one drive found is of another class, though the item is still returned.
        // That is why the test checks the pointer on its own.
        m_vexa = dynamic_cast<VexaADrive*>(online.GetChildren().front());
        return m_app->GetOnLineNodeMgr()->GetNode()->child(0);
    }
    // Chooses "Setup Wizard..." from the item's context menu, as a user does; whether the
    // entry was there and enabled. The scenario works the wizard while it runs.
    bool ChooseSetupWizard(QTreeWidgetItem* item, std::function<void(TzWizardSheet&)> scenario)
    {
        // Stored before the command is routed, because the dialog driver picks it up from here
        // while the routed call is still running. It stays stored until the next call replaces it.
        m_scenario = std::move(scenario);
        TzWorkspaceView* tree = m_app->GetWorkspaceView();
        // RouteCommand further down gets the command's number and no item, so the item has to be
        // the current one by then, as after a user's click.
        tree->setCurrentItem(item);
        QMenu* menu = tree->PrepareContextMenu(item);
        // No menu counts as the entry not being offered, the same answer as for a missing or
        // disabled entry.
        if (!menu)
            return false;
        for (QAction* action : CommandActions(menu))
            if (action->text() == QStringLiteral("Setup Wizard...") && action->isEnabled()) {
                // The count before and after tells whether a wizard really opened. An entry that
                // is enabled but opens nothing gives false.
                const int runs = m_runs;
                tree->RouteCommand(action->data().toUInt());
                return m_runs > runs;
            }
        return false;
    }
    // The logged commands that begin with `start`, in the order sent. rfind with position 0 can
    // match at the very beginning and nowhere else, so "ETC" finds both "ETC12" and "ETC16", and
    // "CHP012" finds a write to that parameter whatever value follows it.
    std::vector<std::string> SentOf(const std::string& start) const
    {
        std::vector<std::string> found;
        for (const std::string& command : CommandsOf(m_sim))
            if (command.rfind(start, 0) == 0)
                found.push_back(command);
        return found;
    }
    // Looks the attribute up afresh through the drive's mode branch, child -599 on this drive.
    // Each step passes null on, so a missing branch, page or name ends as null and not as a crash
    // in here.
    TzAttribute* Follower(const char* name) const
    {
        auto* modes = dynamic_cast<mode_config::ModeConfiguration*>(m_vexa->GetChild(-599));
        auto* page = modes ? dynamic_cast<mode_config::ModePage*>(modes->Page(mode_config::Child::Follower)) : nullptr;
        return page ? page->Find(name) : nullptr;
    }
    // Needs the Mode page to be showing, and also presses Next, so the caller stands on the page
    // after Mode.
    void ChooseMode(TzWizardSheet& sheet, Mode mode)
    {
        ModePage* page = On<ModePage>(sheet);
        // This leaves the helper alone, not the scenario that called it. Callers therefore check
        // the page they expect next themselves.
        ASSERT_NE(page, nullptr) << Caption(sheet);
        page->ModeButton(mode)->click();
        sheet.NextButton()->click();
    }

    // Borrowed from the on-line tree and not deleted here.
    VexaADrive* m_vexa = nullptr;
    std::function<void(TzWizardSheet&)> m_scenario;
    // Wizards opened so far. ChooseSetupWizard compares it around the command.
    int m_runs = 0;
    // While this is empty a file dialog is rejected; a test fills it just before the command that
    // asks for a file name.
    std::string m_saveAs;
    // Answers the program's dialogs; the returned number is the dialog's result. It is the last
    // member on purpose worth keeping: the function uses the members above, which are thus built
    // before it and destroyed after it.
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (auto* sheet = qobject_cast<TzWizardSheet*>(&dialog)) {
            // Counted before the scenario runs, so a wizard opened with an empty scenario is
            // counted too.
            ++m_runs;
            if (m_scenario)
                m_scenario(*sheet);
            // The scenario's click on Finish or Cancel has set this by now, and passing it on lets
            // the program see the same outcome a user would cause.
            return sheet->result();
        }
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return 7;  // No to the offer after the scan
        // The file name must be there as well as the dialog, otherwise the case falls through to
        // the rejection below.
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            // The casts give all the returns the type int. A lambda without a stated return type
            // does not compile when its returns differ, and Accepted is an enumerator.
            return static_cast<int>(QDialog::Accepted);
        }
        // Whatever is not expected gets turned away, so that a dialog nobody answers can't hold
        // the test up.
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
};

// Walks Reset, Mode, Presets, Inputs and the page after them in one run, then sends the drive
// through a file. The first half checks what reaches the drive, the second what is still there
// after closing and opening.
TEST_F(TavrinWizard, ResetPresetModeAndInputsReachTheDriveAndTheSavedFile)
{
    QTreeWidgetItem* item = StartWithDrive();
    ASSERT_NE(item, nullptr) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_NE(m_vexa, nullptr);

    // A failing ASSERT in here ends the scenario but not the test: the wizard has been counted by
    // then and the checks after the call still run.
    const bool ran = ChooseSetupWizard(item, [&](TzWizardSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Vexa Setup Wizard"));
        EXPECT_EQ(TzGlobalDataMgr::m_nHelpContext, 1392);
        ResetPage* reset = On<ResetPage>(sheet);
        ASSERT_NE(reset, nullptr);
        EXPECT_EQ(Caption(sheet), "VexaA Setup Wizard - Reset to Factory Settings");
        EXPECT_FALSE(sheet.BackButton()->isEnabled());

        // No to the question sends nothing; Yes the reset, the re-read and the restart.
        m_sim.ClearLog();
        // Answers are queued ahead of the click, since the question is asked and answered inside
        // click().
        m_messages.Answer(platform::MsgAnswer::kNo);
        reset->Button()->click();
        EXPECT_TRUE(SentOf("ETC").empty());
        m_messages.Answer(platform::MsgAnswer::kYes);
        reset->Button()->click();
        const std::vector<std::string> sent = CommandsOf(m_sim);
        // The place of the first such command, or sent.size() when there is none. The two
        // ASSERT_LT checks must come before the subtraction, or a missing command would look like
        // a very late one.
        const auto at = [&](const std::string& command) {
            return std::find(sent.begin(), sent.end(), command) - sent.begin();
        };
        ASSERT_LT(at("ETC12"), static_cast<long>(sent.size())) << ::testing::PrintToString(sent);
        ASSERT_LT(at("ETC16"), static_cast<long>(sent.size())) << ::testing::PrintToString(sent);
        // Neighbours would be 1 apart, so a distance above 2 means at least two other commands
        // went out in between.
        EXPECT_GT(at("ETC16") - at("ETC12"), 2) << "the re-attach reads between the reset and the restart";
        EXPECT_EQ(On<ResetPage>(sheet), reset) << "the wizard does not move";

        // Preset velocity: the operation mode is written and the presets show.
        sheet.NextButton()->click();
        ChooseMode(sheet, kPresetVelocity);
        ASSERT_NE(On<PresetsPage>(sheet), nullptr) << Caption(sheet);
        // Set-up gave this parameter "2", so "7" can only come from the choice just made.
        EXPECT_EQ(m_drive.Value("SET000"), "7");
        EXPECT_EQ(m_vexa->Attr("Operation Modes (Main/Override)").GetAsString(), "Preset Velocity/None");
        EXPECT_EQ(On<PresetsPage>(sheet)->Grid()->GetRows().size(), 7u);

        sheet.NextButton()->click();
        InputsPage* inputs = On<InputsPage>(sheet);
        ASSERT_NE(inputs, nullptr) << Caption(sheet);
        // Choices 0 to 2 are Preset Select 1 to 3 and choice 3 is Preset Direction.
        const std::vector<std::string> offered = inputs->Choice(3).GetOptions()->GetStrings();
        EXPECT_NE(std::find(offered.begin(), offered.end(), "Input 10"), offered.end());
        // The other side of the limit: on this drive the list ends at 10, while the Solt and Pramo
        // lists below end at 7.
        EXPECT_EQ(std::find(offered.begin(), offered.end(), "Input 11"), offered.end()) << "Input 11 is not offered";

        // One input for two functions, or an enabled drive: a message, nothing written.
        struct Refusal {
            // One refused combination. The inputs are numbered as the user reads them, from 1, and
            // `texts` holds the messages in the order they must appear. The last case breaks both
            // rules at once and expects both messages, so the first refusal must not cut the
            // second check short.
            const char* what;
            std::array<int, 4> inputs; // Preset Select 1, 2, 3, Preset Direction
            const char* status;
            std::vector<std::string> texts;
        } refusals[] = {
            {"select 2 and direction on 5", {1, 5, 3, 5}, kReady, {"Can't use one input for multiple functions"}},
            {"input 10 twice", {10, 2, 10, 5}, kReady, {"Can't use one input for multiple functions"}},
            {"enabled drive", {1, 2, 3, 5}, kEnabled, {"Can't assign preset inputs while drive Enable active"}},
            {"both", {1, 1, 3, 5}, kEnabled,
             {"Can't use one input for multiple functions", "Can't assign preset inputs while drive Enable active"}},
        };
        for (const Refusal& r : refusals) {
            // Options count from 0 and inputs from 1, hence the minus one: input 10 is option 9.
            for (int function = 0; function < 4; ++function)
                inputs->Choice(function).SetValue(r.inputs[static_cast<std::size_t>(function)] - 1, TzValueOrigin::Given);
            m_drive.SetValue("STE", r.status);
            // Cleared after the choices and the status are in place, so the checks below see just
            // what Next causes.
            m_sim.ClearLog();
            m_messages.Clear();
            sheet.NextButton()->click();
            EXPECT_EQ(m_messages.Texts(), r.texts) << r.what;
            EXPECT_EQ(On<InputsPage>(sheet), inputs) << r.what;
            // The parameter is read as "SET012" and written as "CHP012", so no such command means
            // the drive's inputs were left alone.
            EXPECT_TRUE(SentOf("CHP012").empty()) << r.what;
        }

        // The initial choices give "3215" in Pr-0.12; Pr-0.13 is not touched.
        m_drive.SetValue("STE", kReady);
        // The four digits are Preset Select 3, 2, 1 and then Preset Direction. With select 1 on
        // input 1, select 2 on 2, select 3 on 3 and direction on 5 that reads 3, 2, 1, 5.
        for (int function = 0; function < 4; ++function)
            inputs->Choice(function).SetValue(std::array{1, 2, 3, 5}[static_cast<std::size_t>(function)] - 1, TzValueOrigin::Given);
        m_sim.ClearLog();
        sheet.NextButton()->click();
        EXPECT_EQ(m_drive.Value("SET012"), "3215");
        EXPECT_TRUE(SentOf("CHP013").empty());
        AutoMotorPage* motor = On<AutoMotorPage>(sheet);
        ASSERT_NE(motor, nullptr) << Caption(sheet);
        EXPECT_NE(motor->Label()->text().toStdString().find("Orm-A1-0100"), std::string::npos);
        // Ends the run with Cancel. What the pages wrote on Next stays in the drive, and the file
        // check below relies on that.
        sheet.CancelButton()->click();
    });
    EXPECT_TRUE(ran);
    // The wizard's help number is global state, so it has to be back at 0 once the wizard is gone.
    EXPECT_EQ(TzGlobalDataMgr::m_nHelpContext, 0);

    // The drive copied into a new ".tdb", saved and opened again keeps the preset mode.
    m_saveAs = m_install.File("Wizard.tdb");
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
    // The file dialog opens inside this call, which is why m_saveAs is filled first.
    ASSERT_TRUE(node->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    // Closing and opening again makes the drive below one read from the file, not the copy still
    // in memory.
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<VexaADrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    stored->Attr("Operation Modes (Main/Override)").Refresh(false);
    EXPECT_EQ(stored->Attr("Operation Modes (Main/Override)").GetAsString(), "Preset Velocity/None");
    // Off line the wizard is not offered.
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild("Drive", stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    m_runs = 0;
    // False covers no menu, no such entry and a disabled one alike; any of them satisfies the
    // check.
    EXPECT_FALSE(ChooseSetupWizard(storedItem, {}));
}

// Goes forwards and backwards over the same pages to pin down what each direction keeps, then runs
// the fault check with several statuses and ends with Finish. A second run ends with Cancel, to
// show that saving hangs on Finish.
TEST_F(TavrinWizard, FollowerAnalogValuesAutotuningAndTheFinalSave)
{
    QTreeWidgetItem* item = StartWithDrive();
    ASSERT_NE(item, nullptr) << ::testing::PrintToString(m_messages.Texts());
    // "Save Powerup" written back.
    const auto saves = [&] { return SentOf("STR007").size(); };

    const bool ran = ChooseSetupWizard(item, [&](TzWizardSheet& sheet) {
        sheet.NextButton()->click();
        ASSERT_NE(On<ModePage>(sheet), nullptr);
        // Back on Mode returns to Reset.
        sheet.BackButton()->click();
        ASSERT_NE(On<ResetPage>(sheet), nullptr);
        sheet.NextButton()->click();

        // The follower modes set the command type's group; the Select page its member.
        struct FollowerCase {
            // `commandType` is the option value the follower's "Command Type" must hold after
            // Next, not a position in the Select page's list.
            Mode mode;
            const char* choice;
            int commandType;
        } followers[] = {
            {kAuxEncoder, "Auxiliary Encoder. x4", 6},
            {kStepUpDown, "Step Up/Step Down. Negative Logic", 1},
            {kStepDirection, "Step/Direction. Positive Logic", 2},
        };
        // Each turn starts on Mode and must end there, because ChooseMode needs that page.
        for (const FollowerCase& f : followers) {
            ChooseMode(sheet, f.mode);
            SelectPage* select = On<SelectPage>(sheet);
            ASSERT_NE(select, nullptr) << f.choice;
            EXPECT_EQ(m_vexa->Attr("Operation Modes (Main/Override)").GetAsString(), "Follower/None");
            // Entered forwards the list starts at its first entry, even after an earlier turn
            // picked another one.
            EXPECT_EQ(select->List()->currentIndex(), 0);
            select->List()->setCurrentIndex(select->List()->findText(QString::fromLatin1(f.choice)));
            sheet.NextButton()->click();
            // Picking the mode alone does not give this value for certain; the entry chosen on the
            // Select page settles it when Next is pressed.
            EXPECT_EQ(legacy::OptionValue(Follower("Command Type")), f.commandType) << f.choice;
            ASSERT_NE(On<AutoMotorPage>(sheet), nullptr) << f.choice;
            sheet.BackButton()->click();
            EXPECT_EQ(On<SelectPage>(sheet), select) << "back along the path taken";
            EXPECT_EQ(select->List()->currentText().toStdString(), f.choice) << "entered backwards: kept";
            sheet.BackButton()->click();
            ASSERT_NE(On<ModePage>(sheet), nullptr);
        }

        // The analog modes show their value forwards and keep the user's text backwards.
        struct Analog {
            // `shown` comes from the values given in set-up with one decimal place: "5000" in
            // "SET200" shows as 500, and "333" in "SET400" as 33.3.
            Mode mode;
            const char* shown;
            const char* units;
            const char* entered;
            const char* stored; // what the drive holds after Next
        } analogs[] = {
            {kAnalogVelocity, "500", "RPM/Volt", "750", "SET200"},
            {kAnalogCurrent, "33.3", "% motor rated continuous current/Volt", "40", "SET400"},
        };
        for (const Analog& a : analogs) {
            ChooseMode(sheet, a.mode);
            ValuePage* value = On<ValuePage>(sheet);
            ASSERT_NE(value, nullptr) << a.shown;
            EXPECT_EQ(value->Value()->text().toStdString(), a.shown);
            EXPECT_EQ(value->Units()->text().toStdString(), a.units);
            // This text is meant to be lost. Back does not store it, and coming forwards again
            // fills the field from the drive.
            value->Value()->setText(QString::fromLatin1(a.entered));
            sheet.BackButton()->click();
            sheet.NextButton()->click();
            ASSERT_EQ(On<ValuePage>(sheet), value);
            EXPECT_EQ(value->Value()->text().toStdString(), a.shown) << "entered forwards again: reset";
            // Typed a second time because the forward entry has just put the drive's value back;
            // this time Next takes it.
            value->Value()->setText(QString::fromLatin1(a.entered));
            m_sim.ClearLog();
            sheet.NextButton()->click();
            // Besides the value, the motor model read again resets the linear page's BiSS flash
            // flag ("CHP6110").
            std::vector<std::string> written = SentOf("CHP");
            std::erase(written, std::string("CHP6110"));
            // One write in all: the scale of the chosen mode. The log was cleared just before
            // Next, so the mode change made earlier does not count.
            EXPECT_EQ(written.size(), 1u) << a.shown;
            ASSERT_NE(On<AutoMotorPage>(sheet), nullptr) << a.shown;
            sheet.BackButton()->click();
            EXPECT_EQ(value->Value()->text().toStdString(), a.entered) << "entered backwards: kept";
            // Back on Mode for the next turn.
            sheet.BackButton()->click();
        }
        // 2 is what the last follower case, step and direction with positive logic, left behind.
        EXPECT_EQ(legacy::OptionValue(Follower("Command Type")), 2) << "the analog passes leave the follower as it was";
        // An invalid value: the attribute's message, nothing written, the page stays.
        ChooseMode(sheet, kAnalogVelocity);
        ValuePage* value = On<ValuePage>(sheet);
        ASSERT_NE(value, nullptr);
        value->Value()->setText(QStringLiteral("not a number"));
        m_sim.ClearLog();
        m_messages.Clear();
        sheet.NextButton()->click();
        EXPECT_EQ(On<ValuePage>(sheet), value);
        EXPECT_TRUE(SentOf("CHP").empty());
        // The message starts with the attribute's name. The page stays, so the entry can be put
        // right, as the next lines do.
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Analog Velocity Command Scale: Invalid Entry"});
        value->Value()->setText(QStringLiteral("500"));
        sheet.NextButton()->click();
        ASSERT_NE(On<AutoMotorPage>(sheet), nullptr);
        sheet.NextButton()->click();
        AutotunePage* autotune = On<AutotunePage>(sheet);
        ASSERT_NE(autotune, nullptr);

        // The fault check before the autotuning.
        struct Tuning {
            // One press of the autotune button. `before` is the status when it is pressed,
            // `clears` the number of "RST" commands and `tunings` the number of "TAT01" commands
            // expected. A warning asks nothing and tunes at once; a fault asks first, and after
            // Yes the status decides again.
            const char* what;
            const char* before;
            const char* after;         // the status once faults were cleared
            std::vector<int> answers;  // to the questions
            std::vector<std::string> texts;
            std::size_t clears;
            std::size_t tunings;
        } tunings[] = {
            {"ready", kReady, kReady, {}, {}, 0, 1},
            {"warning", " P00000W00010", kReady, {}, {}, 0, 1},
            {"faulted, No", kFaulted, kFaulted, {platform::MsgAnswer::kNo},
             {"Drive is faulted. Unable to perform autotuning.\nWould you like to try clearing faults now?"}, 0, 0},
            {"still faulted", kFaulted, kFaulted, {platform::MsgAnswer::kYes},
             {"Drive is faulted. Unable to perform autotuning.\nWould you like to try clearing faults now?",
              "Unable to clear faults. See help for additional fault information."},
             1, 0},
            {"cleared", kFaulted, kReady, {platform::MsgAnswer::kYes},
             {"Drive is faulted. Unable to perform autotuning.\nWould you like to try clearing faults now?"}, 1, 1},
        };
        for (const Tuning& t : tunings) {
            m_drive.SetValue("STE", t.before);
            // Queued before the messages are cleared below, so the cases depend on Clear dropping
            // the recorded texts and leaving the waiting answers.
            for (int answer : t.answers)
                m_messages.Answer(answer);
            m_sim.ClearLog();
            m_messages.Clear();
            // The pause after clearing faults: the drive then reports `after`.
            static_cast<SetupWizard&>(sheet).SetWait([&, after = t.after](int) { m_drive.SetValue("STE", after); });
            // Takes the whole path in one call. In the "cleared" case the status is a fault, Yes
            // sends "RST", the wait function above turns the status to ready, and the second look
            // lets "TAT01" go out. In "still faulted" the wait sets the same fault again, so the
            // second message comes and no tuning starts.
            autotune->Button()->click();
            EXPECT_EQ(m_messages.Texts(), t.texts) << t.what;
            EXPECT_EQ(SentOf("RST").size(), t.clears) << t.what;
            EXPECT_EQ(SentOf("TAT01").size(), t.tunings) << t.what << ::testing::PrintToString(CommandsOf(m_sim));
            // The button does not move the wizard on, whatever the outcome; Next does that.
            EXPECT_EQ(On<AutotunePage>(sheet), autotune) << t.what;
        }

        // Finish saves once.
        sheet.NextButton()->click();
        ASSERT_NE(On<FinishPage>(sheet), nullptr);
        EXPECT_FALSE(sheet.NextButton()->isVisible());
        // Leaves just what Finish sends in the log, so the count below is the save of this one
        // click.
        m_sim.ClearLog();
        sheet.FinishButton()->click();
        EXPECT_EQ(saves(), 1u) << ::testing::PrintToString(CommandsOf(m_sim));
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
    });
    EXPECT_TRUE(ran);

    // Cancel on the last page saves nothing.
    m_sim.ClearLog();
    EXPECT_TRUE(ChooseSetupWizard(item, [&](TzWizardSheet& sheet) {
        sheet.NextButton()->click();
        ChooseMode(sheet, kAnalogVelocity);
        // The mode choice has already been written to the drive by now; clearing here keeps its
        // commands out of what Cancel is judged by.
        m_sim.ClearLog();
        sheet.CancelButton()->click();
    }));
    // The log holds what came after the clearing inside the scenario, up to and including the
    // closing of the wizard.
    EXPECT_EQ(saves(), 0u);
}

// The Solt wizard over a Solt drive on a simulated line, with motors in the motor database.
class SoltWizardRun : public ShellTest {
protected:
    // The motor database has to be installed before it is opened, and opened before motors are
    // added to it.
    void SetUp() override
    {
        ShellTest::SetUp();
        InstallWithMotorDatabase(m_install);
        ASSERT_TRUE(TzGlobalDataMgr::Instance()->Open());
        // The motors the Solt page offers.
        AddSerialMotors(TzGlobalDataMgr::Instance()->GetMotorDatabase(), 1, {"Zeta-200", "Alpha-100", "Midi-150"},
                        false);
        // The motors are in place before the drive exists, so whatever the drive or its wizard
        // reads from the database finds them.
        m_solt = std::make_unique<SoltOnLine>();
        // A starting value unlike the "7654" expected later, so the check at the end proves a
        // write.
        m_solt->link.drive.SetValue("SET007", "0000");
        m_solt->link.drive.SetValue("SET000", "2");
    }
    void TearDown() override
    {
        // Members are destroyed after TearDown has run, so without this the drive would outlive
        // what the base takes down here.
        m_solt.reset();
        ShellTest::TearDown();
    }

    TempDir m_install;
    std::unique_ptr<SoltOnLine> m_solt;
};

// Covers what differs from the Vexa pages: the controller choice on Mode, the gear ratio on the
// Value page, the motor list and the input digits in "SET007". The sheet stands on its own and is
// shown without blocking, so the test clicks it directly and needs no scenario.
TEST_F(SoltWizardRun, GearRatioInputDigitsAndTheMotorChoice)
{
    SoltWizard sheet(m_solt->drive);
    // Set before Start, so that no page can make the test sit through a real pause.
    sheet.SetWait([](int) {});
    sheet.Start();
    sheet.show();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Solt Setup Wizard"));

    // The factory reset stops at its first failed step.
    m_solt->link.drive.Refuse({0x1D});
    m_solt->boxes.Answer(platform::MsgAnswer::kYes);
    On<ResetPage>(sheet)->Button()->click();
    std::vector<std::string> sent = m_solt->Sent();
    // A command beginning with "HWR" would mean the reset went on past the step the drive refused.
    EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](const std::string& c) { return c.rfind("HWR", 0) == 0; }))
        << ::testing::PrintToString(sent);

    sheet.NextButton()->click();
    ModePage* mode = On<ModePage>(sheet);
    ASSERT_NE(mode, nullptr);
    // The controllers' rules: PXS4-M the analog modes, VTR5-A analog velocity only.
    struct Rule {
        // `controller` picks the button; `enabled` is indexed by the Mode value, so its order has
        // to follow that enumeration.
        int controller;
        std::array<bool, kModeCount> enabled;
    } rules[] = {
        {0, {true, true, false, false, false, false}},
        {1, {true, false, false, false, false, false}},
        {2, {false, false, false, true, true, false}},
        {4, {true, true, true, true, true, true}},
    };
    // The order of the rules matters to the rest of the test: the last one, controller 4, leaves
    // all modes enabled, and the modes chosen further down rely on it.
    for (const Rule& r : rules) {
        mode->ControllerButton(r.controller)->click();
        for (int m = 0; m < kModeCount; ++m)
            EXPECT_EQ(mode->ModeButton(static_cast<Mode>(m))->isEnabled(), r.enabled[static_cast<std::size_t>(m)])
                << r.controller << " " << m;
    }

    // Step and direction: the follower mode and command type, then the gear ratio.
    mode->ModeButton(kStepDirection)->click();
    sheet.NextButton()->click();
    ValuePage* value = On<ValuePage>(sheet);
    ASSERT_NE(value, nullptr) << Caption(sheet) << ::testing::PrintToString(m_solt->boxes.Texts());
    EXPECT_EQ(m_solt->drive.Attr("Operation Mode").GetAsString(), "Follower/None");
    auto* modes = m_solt->drive.GetOperMode();
    auto* follower = dynamic_cast<mode_config::ModePage*>(modes->Page(mode_config::Child::Follower));
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->Attr("Command Type").GetAsString(), "Step/Direction");
    EXPECT_EQ(value->Value()->text().toStdString(), "1:1");
    EXPECT_EQ(value->Units()->text().toStdString(), "Master Counts:Follower Counts");

    // Identification on with the default motor: switched off, the motor list follows.
    m_solt->drive.GetMotor()->GetAutoMotorIden().SetValue(true, TzValueOrigin::Given);
    // Two things bring the motor list up here: identification is on and the drive has its default
    // motor. The wizard then turns identification off by itself.
    sheet.NextButton()->click();
    MotorPage* motors = On<MotorPage>(sheet);
    ASSERT_NE(motors, nullptr) << Caption(sheet);
    EXPECT_EQ(m_solt->drive.GetMotor()->GetAutoMotorIden().GetAsString(), "Disabled");
    std::vector<std::string> listed;
    for (int i = 0; i < motors->List()->count(); ++i)
        listed.push_back(motors->List()->item(i)->text().toStdString());
    // The motors were added as Zeta, Alpha, Midi with ids 1, 2, 3, so this order shows that the
    // list is sorted by name and not by id.
    EXPECT_EQ(listed, (std::vector<std::string>{"Alpha-100", "Midi-150", "Zeta-200"}));
    EXPECT_EQ(motors->List()->currentRow(), 0);
    // Row 1 of the sorted list is "Midi-150". Next writes the chosen row's text as the drive's
    // model.
    motors->List()->setCurrentRow(1);
    sheet.NextButton()->click();
    EXPECT_EQ(m_solt->drive.GetMotor()->GetModelAttribute().GetAsString(), "Midi-150");
    ASSERT_NE(On<AutotunePage>(sheet), nullptr);

    // Back to Mode, then presets and their inputs as one four-digit text.
    sheet.BackButton()->click();
    sheet.BackButton()->click();
    sheet.BackButton()->click();
    ASSERT_NE(On<ModePage>(sheet), nullptr) << Caption(sheet);
    // The page object is the same one as before, so the earlier pointer still serves.
    mode->ModeButton(kPresetVelocity)->click();
    sheet.NextButton()->click();
    ASSERT_NE(On<PresetsPage>(sheet), nullptr) << Caption(sheet);
    sheet.NextButton()->click();
    InputsPage* inputs = On<InputsPage>(sheet);
    ASSERT_NE(inputs, nullptr);
    const std::vector<std::string> offered = inputs->Choice(0).GetOptions()->GetStrings();
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Input 7"), offered.end());
    // Seven inputs are offered here, against ten on the Vexa drive.
    EXPECT_EQ(std::find(offered.begin(), offered.end(), "Input 8"), offered.end());
    // Preset Select 1 and Preset Direction both on input 7: refused.
    for (int function = 0; function < 4; ++function)
        inputs->Choice(function).SetValue(std::array{7, 6, 5, 7}[static_cast<std::size_t>(function)] - 1, TzValueOrigin::Given);
    // Messages from the earlier steps would otherwise be compared too.
    m_solt->boxes.Clear();
    sheet.NextButton()->click();
    EXPECT_EQ(m_solt->boxes.Texts(), std::vector<std::string>{"Can't use one input for multiple functions"});
    EXPECT_EQ(On<InputsPage>(sheet), inputs);
    // Preset Select 3, 2, 1 and Preset Direction on 7, 6, 5, 4: "7654".
    for (int function = 0; function < 4; ++function)
        inputs->Choice(function).SetValue(std::array{5, 6, 7, 4}[static_cast<std::size_t>(function)] - 1, TzValueOrigin::Given);
    m_solt->drive.GetMotor()->GetAutoMotorIden().SetValue(false, TzValueOrigin::Given);
    sheet.NextButton()->click();
    // Choices 0 to 3 hold inputs 5, 6, 7 and 4. Written as select 3, 2, 1 and direction they give
    // 7, 6, 5, 4.
    EXPECT_EQ(m_solt->link.drive.Value("SET007"), "7654");
    // The model is "Midi-150" by now and no longer the default motor, so it is the switched-off
    // identification that brings the list up.
    EXPECT_NE(On<MotorPage>(sheet), nullptr) << "identification off: the motor list, whatever the model";
    sheet.reject();
}

// ---- Brenn: the program with a scanned Brenn drive -----------------------------------------

class TavrinBrennWizard : public TavrinWizard {
protected:
    void SetUp() override
    {
        // The Vexa set-up runs first and the lines below turn its drive into a Brenn one by
        // replacing some of its values.
        TavrinWizard::SetUp();
        m_drive.SetValue("SET702", "200"); // no Vexa model: only the Brenn scan finds it
        SetSerialDriveValues(m_drive, "1.39.5", "100");
        m_drive.SetValue("SET007", "1");
        m_drive.AddUntilDone("TAT");
        m_drive.AddAcknowledged("RST");
        // The settings must be written before the program starts, because its start already scans
        // with them.
        SetUserValue("Serial Port", "Baud Rate", "38400");
        SetUserValue(TzScanInfo::kSection, "ScanBrenn", "1");
        SetUserValue(TzScanInfo::kSection, "BrennNodeTo", "1");
    }
    QTreeWidgetItem* StartWithBrenn()
    {
        m_app = std::make_unique<TzMorvaneApp>();
        EXPECT_TRUE(m_app->InitInstance({"Tavrin"}));
        TzOnLine& online = m_app->GetOnLine();
        EXPECT_TRUE(RunEventsUntil([&] { return !online.IsScanning(); }, 30000));
        if (online.GetChildren().size() != 1u)
            return nullptr;
        m_brenn = dynamic_cast<BrennDrive*>(online.GetChildren().front());
        // Unlike StartWithDrive this gives null when the one drive found is of another class, so a
        // test that gets an item can use m_brenn without a further check.
        return m_brenn ? m_app->GetOnLineNodeMgr()->GetNode()->child(0) : nullptr;
    }
    // Needs m_brenn to be set. On this drive the mode branch is child -118; a missing branch or
    // page gives null.
    mode_config::ModePage* BrennPage(mode_config::Child kind) const
    {
        auto* modes = dynamic_cast<mode_config::ModeConfiguration*>(m_brenn->GetChild(-118));
        return modes ? dynamic_cast<mode_config::ModePage*>(modes->Page(kind)) : nullptr;
    }
    // The texts of the direct children in tree order. A null item gives an empty list, so a lookup
    // with Child can be passed straight in and a missing node shows up as a failed comparison.
    static std::vector<std::string> Captions(QTreeWidgetItem* item)
    {
        std::vector<std::string> captions;
        for (int i = 0; item && i < item->childCount(); ++i)
            captions.push_back(item->child(i)->text(0).toStdString());
        return captions;
    }
    // The first direct child with exactly this caption, or null when there is none or the item
    // itself is null.
    static QTreeWidgetItem* Child(QTreeWidgetItem* item, const char* caption)
    {
        for (int i = 0; item && i < item->childCount(); ++i)
            if (item->child(i)->text(0) == QString::fromLatin1(caption))
                return item->child(i);
        return nullptr;
    }

    // Borrowed from the on-line tree, like m_vexa, and not deleted here.
    BrennDrive* m_brenn = nullptr;
};

// One run through the Brenn wizard that returns to Mode twice to try three modes, followed by the
// trip through a file. The mode branch is checked in the tree both before the wizard and after
// loading.
TEST_F(TavrinBrennWizard, ResetFollowerInputsAndTheMotorGateOnAScannedDrive)
{
    QTreeWidgetItem* item = StartWithBrenn();
    ASSERT_NE(item, nullptr) << ::testing::PrintToString(m_messages.Texts());
    const std::vector<std::string> branch = {"Analog", "Preset", "Follower", "Indexing", "Homing"};
    QTreeWidgetItem* modeItem = Child(item, "Mode Configuration");
    EXPECT_EQ(Captions(modeItem), branch);
    // The branch's report: one heading, the pages three blanks further in; no Modbus lines.
    ASSERT_NE(modeItem, nullptr);
    std::string report;
    TzWorkspaceView::NodeMgrOf(modeItem)->DoReport(report);
    EXPECT_EQ(report.rfind("Mode Configuration\r\n", 0), 0u) << report;
    // Searching from position 1 skips the heading at the start, so a second one anywhere would be
    // found.
    EXPECT_EQ(report.find("Mode Configuration", 1), std::string::npos) << report;
    EXPECT_NE(report.find("\r\n   Preset"), std::string::npos) << report;
    EXPECT_NE(report.find("Preset Velocity 7"), std::string::npos) << report;
    std::string modbus;
    TzWorkspaceView::NodeMgrOf(modeItem)->DoModbusReport(modbus);
    EXPECT_EQ(modbus, "");

    const bool ran = ChooseSetupWizard(item, [&](TzWizardSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Brenn Setup Wizard"));
        EXPECT_EQ(TzGlobalDataMgr::m_nHelpContext, 1282);
        ResetPage* reset = On<ResetPage>(sheet);
        ASSERT_NE(reset, nullptr);
        EXPECT_EQ(Caption(sheet), "Brenn Setup Wizard - Reset to Factory Settings");

        // Yes: "ETC" "12" until the drive is done, the drive read again, then "ETC16".
        m_sim.ClearLog();
        m_messages.Answer(platform::MsgAnswer::kYes);
        reset->Button()->click();
        const std::vector<std::string> sent = CommandsOf(m_sim);
        // As in the Vexa test, a command that was not sent gets the place sent.size(), which the
        // checks below rule out before subtracting.
        const auto at = [&](const std::string& command) {
            return std::find(sent.begin(), sent.end(), command) - sent.begin();
        };
        ASSERT_LT(at("ETC12"), static_cast<long>(sent.size())) << ::testing::PrintToString(sent);
        ASSERT_LT(at("ETC16"), static_cast<long>(sent.size())) << ::testing::PrintToString(sent);
        EXPECT_GT(at("ETC16") - at("ETC12"), 2) << "the re-attach reads between the reset and the restart";

        // Step and direction: the follower mode and its positive logic, then Select.
        sheet.NextButton()->click();
        ChooseMode(sheet, kStepDirection);
        SelectPage* select = On<SelectPage>(sheet);
        ASSERT_NE(select, nullptr) << Caption(sheet) << ::testing::PrintToString(m_messages.Texts());
        // The mode is already in the drive when the Select page opens; it does not wait for the
        // choice made there.
        EXPECT_EQ(m_brenn->Attr("Operation Modes (Main/Override)").GetAsString(), "Follower/None");
        EXPECT_EQ(m_drive.Value("SET000"), "1");
        mode_config::ModePage* follower = BrennPage(mode_config::Child::Follower);
        ASSERT_NE(follower, nullptr);
        EXPECT_EQ(follower->Attr("Command Type").GetAsString(), "Step/Direction. Positive Logic");
        EXPECT_EQ(m_drive.Value("SET300"), "2002");
        // Just the two logic variants of the chosen mode, and the positive one is already in force
        // from the Mode page.
        EXPECT_EQ(select->List()->count(), 2);
        EXPECT_EQ(select->List()->itemText(1).toStdString(), "Step/Direction. Negative Logic");
        sheet.BackButton()->click();

        // Below firmware 1.21.0 Value and Inputs lead to Select Motor.
        ASSERT_TRUE(m_brenn->Attr("Brenn Current Firmware Version").SetInternalAsString("70656"));
        // The drive was found with firmware "1.39.5"; the attribute set above replaces that for
        // the rest of this run, so the pages from here on follow the older drive's path.
        ChooseMode(sheet, kAnalogVelocity);
        ValuePage* value = On<ValuePage>(sheet);
        ASSERT_NE(value, nullptr) << Caption(sheet);
        EXPECT_EQ(value->Value()->text().toStdString(), "500");
        sheet.NextButton()->click();
        EXPECT_NE(On<MotorPage>(sheet), nullptr) << Caption(sheet);
        sheet.BackButton()->click();
        // Two steps back, Motor to Value and Value to Mode, where the presets start.
        sheet.BackButton()->click();

        ChooseMode(sheet, kPresetVelocity);
        PresetsPage* presets = On<PresetsPage>(sheet);
        ASSERT_NE(presets, nullptr) << Caption(sheet);
        EXPECT_EQ(presets->Grid()->GetRows().size(), 7u);
        auto* velocities =
            dynamic_cast<mode_config::PresetVelocities*>(BrennPage(mode_config::Child::Preset));
        ASSERT_NE(velocities, nullptr);
        // Set on the drive's own attribute, not typed into the grid. It is the value looked for
        // again in the saved file at the end.
        ASSERT_TRUE(velocities->Velocity(1).SetAsString("1500", TzValueOrigin::Given));
        sheet.NextButton()->click();
        InputsPage* inputs = On<InputsPage>(sheet);
        ASSERT_NE(inputs, nullptr) << Caption(sheet);

        // A duplicate on an enabled drive: both messages in turn, nothing written.
        for (int function = 0; function < 4; ++function)
            inputs->Choice(function).SetValue(std::array{1, 2, 2, 5}[static_cast<std::size_t>(function)] - 1, TzValueOrigin::Given);
        // This drive is asked for its status with "STS", not "STE" as the Vexa drive is. The text
        // makes it report enabled, and the choices above use input 2 twice.
        m_drive.SetValue("STS", " P00100RDY0");
        m_sim.ClearLog();
        m_messages.Clear();
        sheet.NextButton()->click();
        EXPECT_EQ(m_messages.Texts(), (std::vector<std::string>{"Can't use one input for multiple functions",
                                                               "Can't assign preset inputs while drive Enable active"}));
        EXPECT_EQ(On<InputsPage>(sheet), inputs);
        // Stricter than the Vexa check: no write of any kind, because here the assignment may
        // touch several inputs.
        EXPECT_TRUE(SentOf("CHP").empty()) << ::testing::PrintToString(CommandsOf(m_sim));

        // Disabled and distinct: each chosen input takes its function, then Select Motor.
        m_drive.SetValue("STS", " P00000RDY0");
        for (int function = 0; function < 4; ++function)
            inputs->Choice(function).SetValue(std::array{2, 3, 4, 9}[static_cast<std::size_t>(function)] - 1, TzValueOrigin::Given);
        m_messages.Clear();
        sheet.NextButton()->click();
        EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
        // The assignment is stored the other way round from the Vexa digits: each input holds the
        // name of its function. Select 1 was put on input 2, so input 2 must read "Preset Select
        // 1", and so on to input 9 for the direction.
        EXPECT_EQ(m_brenn->GetDigIn()->GetInput(2).GetAsString(), "Preset Select 1");
        EXPECT_EQ(m_brenn->GetDigIn()->GetInput(3).GetAsString(), "Preset Select 2");
        EXPECT_EQ(m_brenn->GetDigIn()->GetInput(4).GetAsString(), "Preset Select 3");
        EXPECT_EQ(m_brenn->GetDigIn()->GetInput(9).GetAsString(), "Velocity Direction");
        EXPECT_NE(On<MotorPage>(sheet), nullptr) << Caption(sheet);
        sheet.CancelButton()->click();
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(TzGlobalDataMgr::m_nHelpContext, 0);

    // Saved into a ".tdb" and opened again: the branch and the preset the wizard wrote.
    m_saveAs = m_install.File("Brenn wizard.tdb");
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
    // The command number comes from the Vexa node manager's class, but the Brenn drive's node
    // handles it too.
    ASSERT_TRUE(node->OnCmdMsg(VexaANodeMgr::kCopyToOffLineAndSave, nullptr));
    ASSERT_TRUE(std::filesystem::exists(m_saveAs)) << ::testing::PrintToString(m_messages.Texts());
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_saveAs));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_TRUE(root && root->GetChildren().size() == 1u);
    auto* stored = dynamic_cast<BrennDrive*>(root->GetChildren().front());
    ASSERT_NE(stored, nullptr);
    // The same child number as on the scanned drive, with the presets below it as child -117. Both
    // lookups are guarded, so a branch missing from the file fails the check and does not crash.
    TzObject* storedModes = stored->GetChild(-118);
    auto* storedPresets = storedModes ? dynamic_cast<mode_config::PresetVelocities*>(storedModes->GetChild(-117))
                                      : nullptr;
    ASSERT_NE(storedPresets, nullptr);
    storedPresets->Refresh();
    EXPECT_EQ(storedPresets->Velocity(1).GetAsString(), "1500");
    TzTreeItem* storedItem = m_app->GetOffLineNodeMgr()->FindChild("Drive", stored->GetClass());
    ASSERT_NE(storedItem, nullptr);
    // Compared with the same list as the scanned drive's branch. A missing node gives an empty
    // list and fails.
    EXPECT_EQ(Captions(Child(storedItem, "Mode Configuration")), branch);
}

// The Select Motor list of a Brenn drive follows its firmware: the VtlZ motors from 75520
// on, every Vtl motor from 75523 on.
TEST_F(TavrinBrennWizard, TheSelectMotorListFollowsTheDrivesFirmware)
{
    ASSERT_NE(StartWithBrenn(), nullptr) << ::testing::PrintToString(m_messages.Texts());
    // Standard motors: only the filter lets them in.
    AddSerialMotors(TzGlobalDataMgr::Instance()->GetMotorDatabase(), 900, {"OrmA-100", "VtlZ-200", "Vtl-300"}, true);
    // The firmware numbers sit on both sides of each limit: 75519 and 75520 around the first,
    // 75522 and 75523 around the second.
    const struct {
        const char* firmware;
        bool vtlz;
        bool vtl;
    } cases[] = {{"75519", false, false}, {"75520", true, false}, {"75522", true, false}, {"75523", true, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(m_brenn->Attr("Brenn Current Firmware Version").SetInternalAsString(c.firmware));
        // Asked for anew after each change of firmware, since the filter works on the value the
        // drive holds at the moment of the call.
        const std::vector<std::string> models = setup_wizard_tables::Brenn().access(*m_brenn)->MotorModels();
        const auto has = [&](const char* model) {
            return std::find(models.begin(), models.end(), model) != models.end();
        };
        // The control: this motor is in the list whatever the firmware, so a false for the other
        // two comes from the filter and not from an empty list.
        EXPECT_TRUE(has("OrmA-100")) << c.firmware;
        EXPECT_EQ(has("VtlZ-200"), c.vtlz) << c.firmware;
        EXPECT_EQ(has("Vtl-300"), c.vtl) << c.firmware;
    }
}

// ---- Pramo: the wizard over a Pramo drive on a simulated line -------------------------------

struct PramoWizardRun : OnLineFixture {
    PramoDrive* pramo = nullptr;

    // Builds a drive by hand and hangs it into the on-line tree with no scan. The order counts:
    // the line is set up before the storage that uses it, the storage goes into the device, and
    // the drive is initialised before it is attached to the device.
    PramoWizardRun()
    {
        SetSerialDriveValues(drive, "1.23.0");
        drive.AddUntilDone("TAT");
        drive.AddAcknowledged("RST");
        OnLine().SetupComm();
        auto* storage = new PramoStorage(PramoComm::Instance(), 1);
        auto* device = new PramoDevice;
        device->SetStorage(storage);
        device->SetOffLine(false);
        pramo = new PramoDrive;
        pramo->Init();
        // Replaces the drive's own pause after a reset; the wizard's pauses are a separate
        // function, set in the test.
        pramo->SetResetWait([](int) {});
        pramo->Attach(device, 1, 0);
        OnLine().AddChild(pramo, true);
        // Attaching has already read from the drive, and those commands should not show up in the
        // test's log.
        sim.ClearLog();
    }
};

// The Pramo wizard has no Select page, so a follower mode leads straight to the gear ratio. The
// test then covers the motor rule, the way back and the input digits, and ends with a fault that
// can't be cleared.
TEST_F(PramoWizardRun, InputDigitsGearRatioMotorRuleAndBackAlongThePath)
{
    PramoWizard sheet(*pramo);
    sheet.SetWait([](int) {});
    sheet.Start();
    sheet.show();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Pramo Setup Wizard"));
    // The id 0 stands for a page this wizard does not have.
    EXPECT_EQ(sheet.IdOf(PageKind::Select), 0) << "no Select page";

    sheet.NextButton()->click();
    ModePage* mode = On<ModePage>(sheet);
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(Caption(sheet), "Pramo Setup Wizard - Operation Mode");

    // A follower mode: its command type, then the gear ratio on the Value page.
    mode->ModeButton(kStepUpDown)->click();
    sheet.NextButton()->click();
    ValuePage* value = On<ValuePage>(sheet);
    ASSERT_NE(value, nullptr) << Caption(sheet) << ::testing::PrintToString(boxes.Texts());
    EXPECT_EQ(pramo->Attr("Operation Modes (Main/Override)").GetAsString(), "Follower/None");
    // The mode branch has a different child number on each drive: -135 here, -118 on the Brenn and
    // -599 on the Vexa.
    auto* modes = dynamic_cast<mode_config::ModeConfiguration*>(pramo->GetChild(-135));
    ASSERT_NE(modes, nullptr);
    auto* follower = dynamic_cast<mode_config::ModePage*>(modes->Page(mode_config::Child::Follower));
    ASSERT_NE(follower, nullptr);
    // The wizard writes the option value (0); the page shows its own text for it.
    EXPECT_EQ(follower->Attr("Command Type").GetAsString(), "Step Up/Step Down. Positive Logic");
    EXPECT_EQ(value->Value()->text().toStdString(), "1:1");
    EXPECT_EQ(value->Units()->text().toStdString(), "Master Counts:Follower Counts");

    // Identification on, the drive reporting the default motor: switched off, Select Motor.
    PramoMotor* motor = pramo->GetMotor();
    // Both settings are needed for the rule under test; they are made before Next because the
    // wizard decides on the next page at that click.
    motor->GetAutoMotorIden().SetValue(true, TzValueOrigin::Given);
    motor->GetModelAttribute().SetValue("Default Motor", TzValueOrigin::Given);
    sheet.NextButton()->click();
    EXPECT_EQ(follower->Attr("1st Gear Ratio").GetAsString(), "1:1");
    ASSERT_NE(On<MotorPage>(sheet), nullptr) << Caption(sheet);
    // Turned off by the wizard, not by the test. It stays off, so the Inputs page also leads to
    // the motor list later on.
    EXPECT_EQ(motor->GetAutoMotorIden().GetAsString(), "Disabled");

    // Back along the path: Value, Mode; then the presets and their inputs.
    sheet.BackButton()->click();
    // The same object as before, so going back shows the existing page and does not build a new
    // one.
    EXPECT_EQ(On<ValuePage>(sheet), value);
    sheet.BackButton()->click();
    ASSERT_EQ(On<ModePage>(sheet), mode);
    mode->ModeButton(kPresetVelocity)->click();
    sheet.NextButton()->click();
    ASSERT_NE(On<PresetsPage>(sheet), nullptr) << Caption(sheet);
    sheet.NextButton()->click();
    InputsPage* inputs = On<InputsPage>(sheet);
    ASSERT_NE(inputs, nullptr);
    const std::vector<std::string> offered = inputs->Choice(0).GetOptions()->GetStrings();
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Input 7"), offered.end());
    EXPECT_EQ(std::find(offered.begin(), offered.end(), "Input 8"), offered.end());

    // Input 7 twice: the message only (an enabled drive is not asked about), nothing written.
    drive.SetValue("STS", " P00100RDY0");
    for (int function = 0; function < 4; ++function)
        inputs->Choice(function).SetValue(std::array{7, 2, 3, 7}[static_cast<std::size_t>(function)] - 1, TzValueOrigin::Given);
    boxes.Clear();
    sim.ClearLog();
    sheet.NextButton()->click();
    // The drive reports enabled, yet there is one message and not the two that the Vexa and Brenn
    // wizards give in this state.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Can't use one input for multiple functions"});
    EXPECT_EQ(On<InputsPage>(sheet), inputs);
    EXPECT_TRUE(SentOf({"CHP012"}).empty());

    // The initial choices 1, 2, 3 and Input 5: "3215" in "AllocInputSignal03".
    for (int function = 0; function < 4; ++function)
        inputs->Choice(function).SetValue(std::array{1, 2, 3, 5}[static_cast<std::size_t>(function)] - 1, TzValueOrigin::Given);
    // The status still says enabled, and the digits are written all the same.
    sheet.NextButton()->click();
    // Select 3, 2, 1 on inputs 3, 2, 1 and the direction on 5, in that order.
    EXPECT_EQ(drive.Value("SET012"), "3215");
    ASSERT_NE(On<MotorPage>(sheet), nullptr) << Caption(sheet);
    sheet.BackButton()->click();
    EXPECT_EQ(On<InputsPage>(sheet), inputs) << "back to the inputs, the choices kept";
    EXPECT_EQ(inputs->Choice(3).GetAsString(), "Input 5");
    sheet.NextButton()->click();
    // The first Next takes the kept choices again and leads to the motor list; this one leaves the
    // list for the autotuning.
    sheet.NextButton()->click();
    AutotunePage* autotune = On<AutotunePage>(sheet);
    ASSERT_NE(autotune, nullptr) << Caption(sheet);

    // A fault that stays after clearing: "RST" to the drive, the message, no autotuning.
    drive.SetValue("STS", " P00000E0C170");
    boxes.Answer(platform::MsgAnswer::kYes);
    // Clears the texts after the answer was queued, so the answer has to survive it.
    boxes.Clear();
    sim.ClearLog();
    autotune->Button()->click();
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{
                  "Drive is faulted. Unable to perform autotuning.\nWould you like to try clearing faults now?",
                  "Unable to clear faults. See help for additional fault information."}));
    // The sheet's wait does nothing here, so the status is the same fault when it is looked at
    // again: one attempt at clearing, then the second message.
    EXPECT_EQ(SentOf({"RST"}).size(), 1u) << ::testing::PrintToString(Sent());
    EXPECT_TRUE(SentOf({"TAT"}).empty());
    sheet.reject();
}

}  // namespace
}  // namespace tavrin_wizard_end_to_end_test
