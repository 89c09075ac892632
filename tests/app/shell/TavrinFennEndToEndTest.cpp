// Tavrin as a user meets the legacy Fenn drive: a new database, the Insert command with
// its model dialog, the drive's node and pages, a value changed in its properties window
// kept through saving and reopening the ".tdb", and an older drive's parameter file
// converted into a new drive with its results shown; the Fenn and Galt roots' context
// menus.

#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzNewDriveTypeDlg.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/views/TzReportView.h"
#include "drives/models/TzDrive.h"
#include "drives/service/TzServiceInfo.h"
#include "drives/models/TzDriveNodeMgr.h"
#include "drives/motion/TzHoming.h"
#include "drives/params/TzOperMode.h"
#include "drives/params/TzPreset.h"
#include "drives/programs/TzIvoConverter.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "drives/service/TzServiceInfo.h"
#include "framework/model/TzIndexSelection.h"
#include "tests/support/ParFile.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/MenuTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace tavrin_fenn_end_to_end_test {
namespace {

using namespace tztest;

// The program with the machine's serial line left alone.
// The "Preset" page of the drive's mode branch, opened as a double-click opens it, lists a
// row of each value of its groups (all held in one group "Preset" without rows of its own):
// a preset velocity and current, the input limits and, with indexing, a position setup.
void ExpectPresetRows(QTreeWidgetItem* driveItem, TzPreset& presets, bool indexing)
{
    QTreeWidgetItem* modes = nullptr;
    for (int i = 0; driveItem && i < driveItem->childCount(); ++i)
        if (driveItem->child(i)->text(0) == QStringLiteral("Mode Configuration"))
            modes = driveItem->child(i);
    QTreeWidgetItem* presetItem = nullptr;
    for (int i = 0; modes && i < modes->childCount(); ++i)
        if (modes->child(i)->text(0) == QStringLiteral("Preset"))
            presetItem = modes->child(i);
    ASSERT_NE(presetItem, nullptr);
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(presetItem);
    node->DefaultAction();
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzPropertiesGrid& grid = *node->GetPropsView()->GetParamGrid();
    std::vector<TzAttribute*> rows = {presets.GetEntry(0).velocity, presets.GetEntry(TzPreset::kEntries - 1).current,
                                      &presets.GetAcceleration()};
    if (indexing)
        rows.push_back(presets.GetEntry(1).position);
    for (TzAttribute* attribute : rows)
        EXPECT_GT(RowOf(grid, attribute->GetName()), 0) << attribute->GetName() << " on the Preset page";
    EXPECT_TRUE(node->CloseWindows());
}

class App : public TzMorvaneApp {
public:
    void StartFirstScan() override {}
};

class TavrinFenn : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        InstallWithMotorDatabase(m_install);
        m_previousLoader = TzIvoConverter::SetLoader([](const std::string& path, TzIvoConverter& converter) {
            TzIvoConverter::Values& file = converter.GetValues();
            if (path.find("jorn.par") != std::string::npos) {
                file.modelCode = 6; // a Jorn SERCOS drive
                return true;
            }
            if (path.find("axis7.par") == std::string::npos)
                return false;
            file.modelCode = 1; // an Ivo drive without indexing
            converter.SetParameter(0, 0x12); // a catalogue motor
            converter.AddMotorCode(0x12, "FX-12");
            file.formatVersion = 8;
            file.driveName = "Axis 7";
            file.address = 300;
            file.forwardCurrentLimit = 64;
            file.reverseCurrentLimit = 64;
            file.presetCurrent[1] = 77;
            file.presetAccelerationLimit = -5;
            return true;
        });
    }
    void TearDown() override
    {
        TzIvoConverter::SetLoader(m_previousLoader);
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        ShellTest::TearDown();
    }

    static std::vector<std::string> Children(QTreeWidgetItem* item)
    {
        std::vector<std::string> names;
        for (int i = 0; i < item->childCount(); ++i)
            names.push_back(item->child(i)->text(0).toStdString());
        return names;
    }
    QMdiSubWindow* Window(const std::string& title) const
    {
        for (QMdiSubWindow* window : m_app->GetMainFrame()->findChildren<QMdiSubWindow*>())
            if (window->windowTitle().toStdString() == title)
                return window;
        return nullptr;
    }

    TempDir m_install;
    std::string m_model = "FN-210-I"; // 2 kW, with indexing
    std::string m_saveAs;
    std::vector<std::string> m_dialogs;
    DialogDriver m_driver{[this](QDialog& dialog) {
        m_dialogs.push_back(dialog.windowTitle().toStdString());
        if (auto* models = dynamic_cast<TzNewDriveTypeDlg*>(&dialog)) {
            const auto found = models->List()->findItems(QString::fromStdString(m_model), Qt::MatchExactly);
            if (found.isEmpty())
                return static_cast<int>(QDialog::Rejected);
            models->List()->setCurrentItem(found.front());
            static_cast<QDialog*>(models)->accept(); // the OK button
            return static_cast<int>(QDialog::Accepted);
        }
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !m_saveAs.empty()) {
            files->selectFile(QString::fromStdString(m_saveAs));
            return static_cast<int>(QDialog::Accepted);
        }
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
    TzIvoConverter::Loader m_previousLoader;
    std::unique_ptr<App> m_app;
};

TEST_F(TavrinFenn, InsertEditSaveReopenAndConvertAParameterFile)
{
    constexpr int kUnitsCol = 7; // the properties grid's units column
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    ASSERT_TRUE(m_app->IsDatabaseOpen());

    // Insert, enabled once a database is open, asks for the model (kind and size) and shows
    // the drive with its pages.
    TzMainFrame* frame = m_app->GetMainFrame();
    QAction* insert = frame->CommandAction(TzOffLineDBNodeMgr::kInsertFenn);
    ASSERT_NE(insert, nullptr);
    m_app->GetWorkspaceView()->setCurrentItem(nullptr);
    frame->UpdateCommandStates();
    ASSERT_TRUE(insert->isEnabled());
    insert->trigger();
    EXPECT_EQ(std::count(m_dialogs.begin(), m_dialogs.end(), "Select New Drive"), 1);
    TzOffLineDBNodeMgr* database = m_app->GetOffLineNodeMgr();
    ASSERT_NE(database, nullptr);
    ASSERT_EQ(database->GetNode()->childCount(), 1);
    QTreeWidgetItem* item = database->GetNode()->child(0);
    EXPECT_EQ(item->text(0), "Drive");
    auto* node = dynamic_cast<TzDriveNodeMgr*>(TzWorkspaceView::NodeMgrOf(item));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(Children(item), (std::vector<std::string>{"Mode Configuration", "Motor", "Tuning", "Encoders",
                                                        "Digital Inputs", "Digital Outputs", "Analog Outputs",
                                                        "Monitor", "Oscilloscope", "Faults", "Service Info"}));
    TzDrive* drive = node->GetDrive();
    EXPECT_EQ(drive->GetClass(), TzDrive::kIndexingClassId);
    EXPECT_EQ(drive->GetProductType(), 0x0200000D) << "size 2 in the top byte, the indexing variant's bits";
    EXPECT_EQ(m_dialogs.back(), "Information") << "the drive-added notice";

    // Its "Service Info" page off line and without the manufacturing mode: the drive size
    // and the five status values.
    {
        QTreeWidgetItem* serviceItem = item->child(item->childCount() - 1);
        auto* service = dynamic_cast<TzServiceInfoNodeMgr*>(TzWorkspaceView::NodeMgrOf(serviceItem));
        ASSERT_NE(service, nullptr);
        service->DefaultAction();
        ASSERT_NE(service->GetPropsView(), nullptr);
        EXPECT_TRUE(RowShown(*service->GetPropsView()->GetParamGrid(), "Drive Size"));
        EXPECT_FALSE(service->HasCommands());
        if (const char* shot = std::getenv("TAVRIN_FENN_SERVICE_SHOT")) {
            QWidget* window = service->GetPropsView()->window();
            window->resize(1280, 800);
            window->show();
            QCoreApplication::processEvents();
            window->grab().save(QString::fromUtf8(shot));
        }
        EXPECT_TRUE(service->CloseWindows());
    }

    // Its context menu is the registered one, with the states the tree asks of the node:
    // off line the drive's actions are disabled.
    TzWorkspaceView* tree = m_app->GetWorkspaceView();
    tree->setCurrentItem(item);
    QMenu* menu = tree->PrepareContextMenu(item);
    ASSERT_NE(menu, nullptr);
    QMenu* commands = menu->actions().back()->menu();
    ASSERT_NE(commands, nullptr);
    EXPECT_EQ(commands->actions().size(), 6);
    for (QAction* action : commands->actions()) {
        const bool panel = action->text().endsWith(QStringLiteral("Panel..."));
        EXPECT_EQ(action->isEnabled(), panel) << action->text().toStdString();
    }

    // A value edited in the drive's properties window.
    node->DefaultAction(); // the double-click
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = node->GetPropsView()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    const int row = RowOf(*grid, "Drive Address");
    ASSERT_GT(row, 0);
    ASSERT_TRUE(grid->SetCurrentCell(row, TzAttributeRow::kValueCol));
    ASSERT_TRUE(grid->StartEditing());
    grid->SetControlText("42");
    ASSERT_TRUE(grid->SetCurrentCell(row + 1, TzAttributeRow::kValueCol));
    EXPECT_EQ(drive->Attr("Drive Address").GetAsString(), "42");

    // Velocities are converted with the encoder lines: 2000 lines, 8000 counts/s is 60 RPM;
    // in User units the row shows the motor set's label.
    const int speedRow = RowOf(*grid, "Zero Speed");
    ASSERT_GT(speedRow, 0);
    ASSERT_TRUE(static_cast<TzUlongAttribute&>(drive->Attr("Zero Speed", 0x22FFFF)).SetInternalValue(8000));
    EXPECT_EQ(grid->GetValueRowCol(speedRow, TzAttributeRow::kValueCol), "60");
    EXPECT_EQ(grid->GetValueRowCol(speedRow, kUnitsCol), "RPM");
    ASSERT_TRUE(drive->Attr("Velocity Label", 0xAFFFF).SetAsString("mm/s", TzValueOrigin::Given));
    ASSERT_TRUE(drive->Attr("Displayed Units").SetAsString("User", TzValueOrigin::Given));
    EXPECT_EQ(grid->GetValueRowCol(speedRow, TzAttributeRow::kValueCol), "8000");
    EXPECT_EQ(grid->GetValueRowCol(speedRow, kUnitsCol), "mm/s");

    // A preset of its mode branch goes into the file with the drive.
    ExpectPresetRows(item, *drive->GetOperMode()->GetPreset(), true);
    ASSERT_TRUE(drive->GetOperMode()->GetPreset()->GetEntry(2).velocity->SetInternalAsString("3000"));

    // Saved, closed and opened again: the drive keeps the value.
    m_saveAs = m_install.File("Line 3.tdb");
    ASSERT_TRUE(m_app->SaveDatabase()) << ::testing::PrintToString(m_messages.Texts());
    m_saveAs.clear();
    ASSERT_TRUE(m_app->CloseDatabase());
    ASSERT_TRUE(m_app->OpenDocumentFile(m_install.File("Line 3.tdb")));
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetChildren().size(), 1u);
    auto* reopened = dynamic_cast<TzDrive*>(root->GetChildren().front());
    ASSERT_NE(reopened, nullptr);
    TzTreeItem* reopenedItem = m_app->GetOffLineNodeMgr()->FindChild("Drive", TzDrive::kIndexingClassId);
    ASSERT_NE(reopenedItem, nullptr);
    TzNodeMgr* reopenedNode = TzWorkspaceView::NodeMgrOf(reopenedItem);
    reopenedNode->DefaultAction();
    TzPropertiesGrid* reopenedGrid = reopenedNode->GetPropsView()->GetParamGrid();
    const int reopenedRow = RowOf(*reopenedGrid, "Drive Address");
    ASSERT_GT(reopenedRow, 0);
    EXPECT_EQ(reopenedGrid->GetValueRowCol(reopenedRow, TzAttributeRow::kValueCol), "42");
    const int reopenedSpeed = RowOf(*reopenedGrid, "Zero Speed");
    ASSERT_GT(reopenedSpeed, 0);
    EXPECT_EQ(reopenedGrid->GetValueRowCol(reopenedSpeed, TzAttributeRow::kValueCol), "8000");
    EXPECT_EQ(reopenedGrid->GetValueRowCol(reopenedSpeed, kUnitsCol), "mm/s");
    EXPECT_EQ(reopened->GetProductType(), 0x0200000D);
    TzPreset* reopenedPresets = reopened->GetOperMode()->GetPreset();
    reopenedPresets->Refresh();
    EXPECT_EQ(reopenedPresets->GetEntry(2).velocity->GetInternalAsString(), "3000");
    EXPECT_GT(reopened->GetOperMode()->GetHoming()->GetInstance(), 0) << "the indexing drive's pages reattach";

    // An older drive's parameter file becomes a new drive; its results are shown.
    const std::string par = m_install.File("axis7.par");
    std::ofstream(par) << "parameters";
    m_app->GetOffLineNodeMgr()->ImportFile(par);
    QMdiSubWindow* results = Window("axis7.par - Conversion Results");
    ASSERT_NE(results, nullptr);
    auto* text = qobject_cast<TzReportView*>(results->widget());
    ASSERT_NE(text, nullptr);
    const std::string shown = text->text().toStdString();
    EXPECT_NE(shown.find("Warning: Drive address is out of range. Setting to max allowed."), std::string::npos);
    EXPECT_NE(shown.find("Conversion completed successfully."), std::string::npos);
    ASSERT_EQ(root->GetChildren().size(), 2u);
    TzTreeItem* axis = m_app->GetOffLineNodeMgr()->FindChild("Axis 7", TzDrive::kClassId);
    ASSERT_NE(axis, nullptr);
    // A negative preset acceleration limit becomes 0, said once.
    EXPECT_NE(shown.find("Warning: Preset Acceleration limit value is out of range. Setting to min allowed."),
              std::string::npos);
    auto* imported = dynamic_cast<TzDrive*>(TzWorkspaceView::NodeMgrOf(axis)->GetObject());
    ASSERT_NE(imported, nullptr);
    TzPreset* presets = imported->GetOperMode()->GetPreset();
    EXPECT_EQ(presets->GetEntry(1).current->GetInternalAsString(), "77");
    EXPECT_EQ(presets->GetAcceleration().GetInternalAsString(), "0");
    // Without indexing: three pages under its mode branch, three groups on its presets page.
    QTreeWidgetItem* modes = nullptr;
    for (int i = 0; i < axis->childCount(); ++i)
        if (axis->child(i)->text(0) == QStringLiteral("Mode Configuration"))
            modes = axis->child(i);
    ASSERT_NE(modes, nullptr);
    std::vector<std::string> pages;
    QTreeWidgetItem* presetItem = nullptr;
    for (int i = 0; i < modes->childCount(); ++i) {
        pages.push_back(modes->child(i)->text(0).toStdString());
        if (pages.back() == "Preset")
            presetItem = modes->child(i);
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"Analog", "Preset", "Follower"}));
    ASSERT_NE(presetItem, nullptr);
    TzNodeMgr* presetNode = TzWorkspaceView::NodeMgrOf(presetItem);
    ASSERT_EQ(presetNode->GetProperties()->GetGroups().size(), 1u);
    std::vector<std::string> groups;
    for (const auto& group : presetNode->GetProperties()->GetGroups().front()->GetGroups())
        groups.push_back(group->GetName());
    EXPECT_EQ(groups, (std::vector<std::string>{"Preset Velocities", "Preset Velocity Input Limits", "Preset Currents"}));
    ExpectPresetRows(axis, *presets, false);

    // A Jorn SERCOS file is refused and adds nothing.
    const std::string jorn = m_install.File("jorn.par");
    std::ofstream(jorn) << "parameters";
    m_app->GetOffLineNodeMgr()->ImportFile(jorn);
    QMdiSubWindow* refused = Window("jorn.par - Conversion Results");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(qobject_cast<TzReportView*>(refused->widget())->text().toStdString(),
              "Error: Jorn Sercos is not supported.\nConversion failed.\n");
    EXPECT_EQ(root->GetChildren().size(), 2u);

    // A file the converter cannot open adds nothing and says so.
    m_app->GetOffLineNodeMgr()->ImportFile(m_install.File("missing.PAR"));
    QMdiSubWindow* failed = Window("missing.PAR - Conversion Results");
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(qobject_cast<TzReportView*>(failed->widget())->text().toStdString(),
              "Conversion failed. Could not open .par file\n");
    EXPECT_EQ(root->GetChildren().size(), 2u);
}

// Both legacy drive roots, inserted from the main menu, open the menus registered at
// start-up with the states their nodes give off line; every enabled entry is handled (the
// Galt position-limit commands are offered whenever the regulator supports them and say
// off line that the drive is off line), and the refused questions leave both drives in
// place.
TEST_F(TavrinFenn, TheLegacyRootsOpenTheirRegisteredMenusAndEveryEnabledEntryIsHandled)
{
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    TzMainFrame* frame = m_app->GetMainFrame();
    TzWorkspaceView* tree = m_app->GetWorkspaceView();
    for (unsigned command : {TzOffLineDBNodeMgr::kInsertFenn, TzOffLineDBNodeMgr::kInsertGalt}) {
        QAction* insert = frame->CommandAction(command);
        ASSERT_NE(insert, nullptr) << command;
        tree->setCurrentItem(nullptr);
        frame->UpdateCommandStates();
        ASSERT_TRUE(insert->isEnabled()) << command;
        insert->trigger();
    }
    TzOffLineDBNodeMgr* database = m_app->GetOffLineNodeMgr();
    ASSERT_EQ(database->GetNode()->childCount(), 2);

    const std::vector<std::string> head = {"Cut", "Copy", "(Paste)", "Delete", "-", "Drive Report", "Export",
                                           "(Copy to Offline and Save)", "-"};
    std::vector<std::string> fenn = head;
    for (const char* line : {"(Upgrade Firmware...)", "-", "Properties...", "Commands>Velocity Control Panel...",
                             "Commands>Current Control Panel...", "Commands>Indexing Control Panel...",
                             "Commands>(Clear Faults)", "Commands>(Reset Drive)",
                             "Commands>(Reset EEPROM to Factory Settings)"})
        fenn.push_back(line);
    std::vector<std::string> galt = head;
    for (const char* line :
         {"(Enable Drive)", "(Upgrade Firmware...)", "Drivers...", "-", "Properties...",
          "Commands>(Save Power Up Values)", "Commands>(Clear Faults)", "Commands>(Reset Drive)",
          "Commands>Enable Position Limits", "Commands>Disable Position Limits", "Commands>Reset Position Limits",
          "Commands>(Reset to Factory Settings)"})
        galt.push_back(line);
    const std::pair<int, const std::vector<std::string>*> roots[] = {{TzDrive::kIndexingClassId, &fenn},
                                                                      {16, &galt}};

    auto refuser = std::make_shared<Refuser>();
    const auto previous = platform::SetMessagePresenter(refuser);
    // "Export" asks for a file: the dialog is cancelled.
    std::vector<std::string> fileDialogs;
    const TzFileDialog::Chooser previousChooser = TzFileDialog::SetChooser([&](const TzFileDialog::Request& request) {
        fileDialogs.push_back(request.title);
        return std::string();
    });
    for (const auto& [classId, lines] : roots) {
        TzTreeItem* item = database->FindChild("Drive", classId);
        ASSERT_NE(item, nullptr) << classId;
        // The entries run below leave nothing on the clipboard for the next menu.
        TzClipboard::Instance()->Clear();
        tree->setCurrentItem(item);
        QMenu* menu = tree->PrepareContextMenu(item);
        ASSERT_NE(menu, nullptr) << classId;
        EXPECT_EQ(Lines(menu), *lines) << classId;
        std::vector<unsigned> enabled;
        for (QAction* action : CommandActions(menu))
            if (action->isEnabled())
                enabled.push_back(action->data().toUInt());
        for (unsigned command : enabled) {
            tree->setCurrentItem(item);
            EXPECT_TRUE(tree->RouteCommand(command)) << classId << ": " << command;
        }
        frame->MdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
    TzFileDialog::SetChooser(previousChooser);
    platform::SetMessagePresenter(previous);
    EXPECT_EQ(fileDialogs, (std::vector<std::string>{"Export To:", "Export To:"}));
    const auto asked = [&](const std::string& text) {
        return std::find(refuser->texts.begin(), refuser->texts.end(), text) != refuser->texts.end();
    };
    EXPECT_TRUE(asked("Warning: Cutting Drive will remove it from your file. Continue?"));
    EXPECT_TRUE(asked("Warning: This will permanently delete this drive and all its contents. Continue?"));
    // The position-limit entries follow their commands, which say so off line.
    EXPECT_EQ(std::count(refuser->texts.begin(), refuser->texts.end(), "The Drive is Offline."), 3);
    EXPECT_EQ(database->GetNode()->childCount(), 2);
    EXPECT_EQ(m_app->GetOffLineRoot()->GetChildren().size(), 2u);
}

// A parameter file read by the converter itself: a good one becomes a new drive named from
// its string slot 1 (made unique); a cut-short one, a count beyond its slots or a refused
// size code add nothing.
TEST_F(TavrinFenn, ARealParameterFileBecomesADriveAndABadOneNothing)
{
    TzIvoConverter::SetLoader({}); // the file's own records
    m_app = std::make_unique<App>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    m_app->OnFileNew();
    ASSERT_TRUE(m_app->IsDatabaseOpen());
    TzKestFolder* root = m_app->GetOffLineRoot();
    ASSERT_NE(root, nullptr);
    const auto results = [&](const std::string& name) {
        QMdiSubWindow* window = Window(name + " - Conversion Results");
        auto* view = window ? qobject_cast<TzReportView*>(window->widget()) : nullptr;
        return view ? view->text().toStdString() : std::string("<no window>");
    };

    // A motor of its own (0xFFFF): 2000 lines, 3000 RPM, 30 A.
    const std::map<int, std::int64_t> values = {{0, 0xFFFF}, {53, 1},  {43, 2000}, {44, 3000 * 65536},
                                                {45, 30 * 128}, {46, 15 * 128}, {186, 2}, {193, 0}, {85, 12}};
    tztest::MakeParFile(8, 1, values, "Press").Save(m_install.File("press.par"));
    for (int run = 0; run < 2; ++run)
        m_app->GetOffLineNodeMgr()->ImportFile(m_install.File("press.par"));
    const std::string good = results("press.par");
    EXPECT_NE(good.find("Warning: Velocity Error limit value is out of range. Setting to min allowed.\n"),
              std::string::npos) << good;
    EXPECT_EQ(good.substr(good.size() - 37), "\n\nConversion completed successfully.\n");
    ASSERT_EQ(root->GetChildren().size(), 2u);
    EXPECT_NE(m_app->GetOffLineNodeMgr()->FindChild("Press", TzDrive::kClassId), nullptr);
    EXPECT_NE(m_app->GetOffLineNodeMgr()->FindChild("Press1", TzDrive::kClassId), nullptr);
    auto* press = dynamic_cast<TzDrive*>(root->GetChildren().front());
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->GetServiceInfo()->GetDriveSize().GetAsString(), "2");
    EXPECT_EQ(press->Attr("Drive Address").GetInternalAsString(), "12");

    std::string cut = tztest::MakeParFile(8, 1, values).bytes;
    std::ofstream(m_install.File("cut.par"), std::ios::binary) << cut.substr(0, cut.size() / 2);
    tztest::MakeParFile(8, 1, values, "Press", 400).Save(m_install.File("count.par"));
    std::map<int, std::int64_t> refused = values;
    refused[186] = 3;
    tztest::MakeParFile(8, 1, refused).Save(m_install.File("size.par"));
    tztest::ParFile unsupported;
    unsupported.Word(18).Word(0).Word(0);
    unsupported.Save(m_install.File("old.par"));
    for (const char* name : {"cut.par", "count.par", "size.par", "old.par"})
        m_app->GetOffLineNodeMgr()->ImportFile(m_install.File(name));
    EXPECT_EQ(results("old.par"), "Error: The format version 9 is not supported.\nConversion failed. Wrong file format.\n");
    const std::vector<std::string> boxes = m_messages.Texts();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "Not supported"), boxes.end());
    EXPECT_NE(results("cut.par").find("Error: The file ends early (offset "), std::string::npos);
    EXPECT_EQ(results("cut.par").substr(results("cut.par").find('\n') + 1), "Conversion failed. Wrong file format.\n");
    EXPECT_EQ(results("count.par"), "Error: The main value count 400 is beyond the 323 slots (offset "
                                        + std::to_string(6 + 39 + 2) + ").\nConversion failed. Wrong file format.\n");
    EXPECT_EQ(results("size.par"), "Error: 7.5kW is invalid drive size for Ivo\nConversion failed.\n");
    EXPECT_EQ(root->GetChildren().size(), 2u);
}

}  // namespace
}  // namespace tavrin_fenn_end_to_end_test
