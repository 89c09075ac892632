/*
 * Tests the monitor view from its grid to the files on disk. Rows shown in the grid are saved
 * through the dialog as text files ending in .mnr, one value path a line, and are loaded by
 * looking those paths up in the node's tree. The name of the default setup is stored in the user
 * registry under the view's value name. Most tests fill the grid or write a file first, then
 * compare the grid, the message boxes, the files and the stored default.
 */
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzMonitorSaveDlg.h"
#include "framework/views/TzMonitorSetup.h"
#include "framework/views/TzMonitorView.h"

#include "MonitorFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <fstream>
#include <sstream>

namespace tz_monitor_view_test {
namespace {

using namespace tztest;
namespace fs = std::filesystem;

// Opens one view for each test, on a temporary install folder and a separate configuration home,
// so files and defaults do not leak between tests.
class MonitorViewTest : public MonitorFixture {
protected:
    MonitorViewTest()
    {
        TzMonitorView::SetFactory(&factory);
        TzMonitorSetup::SetFactory(&factory);
        // The document title checked later begins with this name.
        object.GetName()->SetInternalAsString("Axis 1");
        view = Open();
    }
    ~MonitorViewTest() override
    {
        delete frame; // and the document and view with it
        TzMonitorView::SetFactory(nullptr);
        TzMonitorSetup::SetFactory(nullptr);
    }
    TzMonitorView* Open()
    {
        auto* opened = new TzMonitorView;
        document = new TzModelDoc;
        frame = document->AddView(opened, nullptr);
        opened->SetObject(&object);
        opened->SetDataMgr(&data);
        // The same name serves as the folder of the setup files and as the registry value that
        // holds the default.
        opened->SetRegistryValueName("VexaA");
        opened->SetController(&node);
        opened->OnInitialUpdate();
        return opened;
    }
    fs::path Folder() const { return install.Path() / "VexaA"; }
    // Binary mode keeps the \r\n line ends visible to the comparison. A missing file gives an
    // empty string.
    std::string Slurp(const std::string& name) const
    {
        std::ifstream in(Folder() / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Put(const std::string& name, const std::string& text) const
    {
        // The folder may not exist yet; creating one that does is no error. A file already there
        // under the name is overwritten.
        fs::create_directories(Folder());
        std::ofstream(Folder() / name, std::ios::binary) << text;
    }
    // Saves through the dialog under the name.
    void SaveAs(const std::string& name, bool asDefault)
    {
        // The values are captured by copy because the handler runs later, when OnSave has opened
        // the dialog.
        WhenModal<TzMonitorSaveDlg>([name, asDefault](TzMonitorSaveDlg& dialog) {
            dialog.GetNameEdit()->setText(QString::fromStdString(name));
            dialog.GetDefaultCheck()->setChecked(asDefault);
            dialog.accept();
        });
        view->OnSave();
    }
    void ShowRows(std::initializer_list<std::pair<const char*, std::vector<TzAttribute*>>> groups)
    {
        for (const auto& [name, values] : groups) {
            auto* group = new TzGroupRow(new TzStaticHeader(name, ""));
            view->GetGrid()->GetRows().push_back(group);
            for (TzAttribute* value : values) {
                TzGridRow* row = group->AddRow(new TzAsStringRow(value, nullptr));
                // Each row is entered twice, in its group and in the grid's flat list, where it
                // must directly follow its group row.
                view->GetGrid()->GetRows().push_back(row);
            }
        }
        view->GetGrid()->UpdateRows();
    }

    // The order of these members matters: data is built from the path of install, so install has
    // to be declared before it.
    ScopedConfigHome config;
    TempDir install;
    MonitorDataMgr data{install.Path().string()};
    TzModelDoc* document = nullptr;
    CSizableChildFrame* frame = nullptr;
    TzMonitorView* view = nullptr;
};

TEST_F(MonitorViewTest, SavedSetupIsWrittenAndLoadsForAnotherRootName)
{
    ShowRows({{"Status", {speed}}, {"Limits", {torque}}});
    SaveAs("Fast", true);
    // Each value is written with its full path from the root. Torque gets
    // Drive1*Status*Limits*Torque although its group row only says Limits.
    EXPECT_EQ(Slurp("Fast.mnr"), "MonitorFileVersion:1\r\nFormat:0\r\nDrive1*Status*Speed\r\n"
                                 "Drive1*Status*Limits*Torque\r\n");
    EXPECT_EQ(view->GetFileName(), "Fast");
    EXPECT_EQ(data.Default("VexaA"), "Fast");
    EXPECT_EQ(document->GetTitle(), "Axis 1 - Monitor [Fast] ");

    // Another drive of the family: the opener posts the command that shows the default.
    delete frame;
    // The file names Drive1 but the tree is now Drive2, so loading succeeds only if the first part
    // of each path is not compared.
    tree.SetName("Drive2");
    view = Open();
    QCoreApplication::postEvent(view, new QEvent(TzMonitorView::DisplayRowsEvent()));
    // Delivers the posted event at once; without it the rows would not be loaded when the checks
    // run. Qt deletes the event afterwards.
    QCoreApplication::sendPostedEvents(view);
    EXPECT_EQ(TzMonitorView::DisplayRowsEvent(), TzMonitorView::kDisplayRows);
    EXPECT_EQ(Describe(view->GetGrid()->GetRows()),
              (std::vector<std::string>{"group:Status", "Speed", "group:Limits", "Torque"}));
    EXPECT_EQ(view->GetFileName(), "Fast");
    EXPECT_EQ(view->GetFormatCombo()->currentText(), "Decimal");
    EXPECT_TRUE(view->GetGrid()->IsOffLine()) << "an off-line drive's values are not re-read at idle";
}

TEST_F(MonitorViewTest, LoadTakesTheFormatAndSkipsWhatTheTreeNoLongerHas)
{
    // "Gone" no longer exists: the value after it in the same group still loads.
    Put("Mixed.mnr", "MonitorFileVersion:1\r\nFormat:2\r\nX*Status*Gone\r\nX*Status*Current\r\nX*Status*Speed\r\n"
                     "X*Nowhere*Speed\r\nX*Status*Secret\r\nX*Status*Limits*Voltage\r\n");
    view->LoadFile("Mixed");
    EXPECT_TRUE(boxes.Texts().empty());
    // Of the six paths, Gone, the one under Nowhere and Secret are dropped without a message box.
    // The remaining three keep the file's order, although the tree lists Limits first.
    EXPECT_EQ(Describe(view->GetGrid()->GetRows()),
              (std::vector<std::string>{"group:Status", "Current", "Speed", "group:Limits", "Voltage"}));
    EXPECT_EQ(view->GetFormatCombo()->currentText(), "Hexadecimal");
    // The 2 is the number from the file's Format line, which goes with Hexadecimal; it is not a
    // numeral base.
    EXPECT_EQ(view->GetGrid()->GetFormatBase(), 2);
    EXPECT_EQ(document->GetTitle(), "Axis 1 - Monitor [Mixed] ");
}

TEST_F(MonitorViewTest, BadFilesAreReportedAndLeaveTheGridAlone)
{
    ShowRows({{"Status", {speed}}});
    Put("Old.mnr", "MonitorFileVersion:2\r\nFormat:0\r\nDrive1*Status*Current\r\n");
    Put("NoFormat.mnr", "MonitorFileVersion:1\r\nFormt:0\r\n");
    // The first file has version 2 where 1 is expected, the second a misspelt Format key, and the
    // third does not exist. The first two count as corrupted, the last as a failed load.
    for (const char* name : {"Old", "NoFormat", "Missing"})
        view->LoadFile(name);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Monitor setup is corrupted.", "Monitor setup is corrupted.",
                                                       "Load failed."}));
    // The row shown beforehand is still there, so the grid is not cleared for a file that turns
    // out to be unusable.
    EXPECT_EQ(Describe(view->GetGrid()->GetRows()), (std::vector<std::string>{"group:Status", "Speed"}));
    EXPECT_EQ(view->GetFileName(), "");
}

TEST_F(MonitorViewTest, SaveDialogRefusesNamesThatAreNotSetupNames)
{
    const std::string forbidden = "A name can not contain any of the following characters:\n       \\/:*?\"<>|";
    // An empty name and a lone underscore, which marks that no default is set, are invalid. The
    // others hold a forbidden character, except for the two dots, which get the same message.
    const struct {
        const char* name;
        std::string message;
    } cases[] = {{"", "Invalid name"},        {"_", "Invalid name"},    {"../Fast", forbidden},
                 {"..", forbidden},           {"a\\b", forbidden},      {"C:Fast", forbidden},
                 {"Fast?", forbidden},        {"<Fast>", forbidden},    {"Fast|x", forbidden}};
    for (const auto& c : cases) {
        boxes.Clear();
        TzMonitorSaveDlg dialog(view, true);
        dialog.GetNameEdit()->setText(QString::fromUtf8(c.name));
        dialog.accept();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_NE(dialog.result(), QDialog::Accepted) << c.name;
    }
    // "../Fast" would have ended up here, one level above the setup folder.
    EXPECT_FALSE(fs::exists(install.Path() / "Fast.mnr"));
}

TEST_F(MonitorViewTest, DefaultIsMarkedKeptFromDeleteAndUnsafeDefaultsNameNoSetup)
{
    // Nothing stored: "_" is written as the default and never listed.
    EXPECT_EQ(view->GetDefaultFileName(), "_");
    EXPECT_EQ(data.Default("VexaA"), "_");
    for (const char* name : {"_.mnr", "Alpha.mnr", "Beta.mnr", "Gamma.mnr"})
        Put(name, "MonitorFileVersion:1\r\nFormat:0\r\n");
    data.OpenUserKey("Monitor", true, false);
    // Written directly to the registry, so that the dialog meets a default it did not set itself.
    data.GetUserRegistry().WriteString("VexaA", "Beta");
    {
        TzMonitorSaveDlg dialog(view, true);
        QListWidget* list = dialog.GetList();
        // Four files are in the folder, but the underscore one is left out of the list.
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(1)->text(), "Beta (default)");
        list->setCurrentRow(1);
        EXPECT_EQ(dialog.GetNameEdit()->text(), "Beta");
        // The default cannot be deleted, so selecting it disables the button.
        EXPECT_FALSE(dialog.GetDeleteButton()->isEnabled());
        // Delete removes the selected entry's file, whatever name was typed.
        list->setCurrentRow(2);
        // The typed name and the selected row now differ on purpose: Gamma is selected and must
        // go, Beta must stay.
        dialog.GetNameEdit()->setText("Beta");
        boxes.Answer(platform::MsgAnswer::kYes);
        dialog.OnDelete();
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Are you sure you want to delete this monitor setup?"});
        EXPECT_FALSE(fs::exists(Folder() / "Gamma.mnr"));
        EXPECT_TRUE(fs::exists(Folder() / "Beta.mnr"));
        EXPECT_EQ(list->count(), 2);
        // Row 2 is gone, so the selection moves to the new last row, 1.
        EXPECT_EQ(list->currentRow(), 1);
    }
    // A stored default that names a path outside the folder is no setup at all.
    data.OpenUserKey("Monitor", true, false);
    data.GetUserRegistry().WriteString("VexaA", "../escape");
    // This puts a valid setup just outside the folder. The empty grid below thus shows that the
    // name was refused, not that the file was missing.
    Put("../escape.mnr", "MonitorFileVersion:1\r\nFormat:0\r\nDrive1*Status*Speed\r\n");
    EXPECT_EQ(view->GetDefaultFileName(), "_");
    view->OnDisplayRows();
    EXPECT_TRUE(view->GetGrid()->GetRows().empty());
}

TEST_F(MonitorViewTest, SavingUnderAnotherExistingNameAsksAndAFailedWriteIsReported)
{
    ShowRows({{"Status", {speed}}});
    Put("Slow.mnr", "old");
    boxes.Answer(platform::MsgAnswer::kNo);
    WhenModal<TzMonitorSaveDlg>([this](TzMonitorSaveDlg& dialog) {
        // Differs from the file Slow.mnr only in case and still counts as the same name.
        dialog.GetNameEdit()->setText("slow");
        dialog.accept();
        EXPECT_EQ(boxes.Texts(),
                  std::vector<std::string>{"Monitor Setup with this name already exists.\nDo you want to replace it?"});
        // Answering No returns to the dialog. It has to be rejected next, or OnSave would not
        // return.
        EXPECT_TRUE(dialog.isVisible());
        dialog.reject();
    });
    view->OnSave();
    EXPECT_EQ(Slurp("Slow.mnr"), "old");

    // A setup that cannot be written is reported; the view keeps no name for it.
    boxes.Clear();
    // A folder takes the place of the file, so it cannot be opened for writing; the folder inside
    // keeps it from being empty.
    fs::create_directories(Folder() / "Locked.mnr" / "inside");
    SaveAs("Locked", true);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // Only the start of the message is compared, since what follows it can vary.
    EXPECT_EQ(boxes.Texts()[0].rfind("Can not save the monitor setup ", 0), 0u) << boxes.Texts()[0];
    EXPECT_EQ(view->GetFileName(), "");
    // The save asked to become the default, but after the failed write the stored default is still
    // the underscore.
    EXPECT_EQ(data.Default("VexaA"), "_");
}

TEST_F(MonitorViewTest, SetupWithoutTreeIsAProgrammersErrorAndOkShowsTheCheckedRows)
{
    MonitorTreeNode bare(nullptr);
    view->SetController(&bare);
    view->OnSetup();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Programmer's Error: No Setup tree defined"});
    // The view takes its tree from the current controller, so the same view works once it is given
    // a node that has one.
    view->SetController(&node);
    WhenModal<TzMonitorSetup>([](TzMonitorSetup& dialog) {
        QTreeWidgetItem* status = dialog.GetTree()->topLevelItem(0)->child(0);
        dialog.OnClickItem(status->child(1)); // Speed
        dialog.accept();
    });
    view->OnSetup();
    EXPECT_EQ(Describe(view->GetGrid()->GetRows()), (std::vector<std::string>{"group:Status", "Speed"}));
    EXPECT_EQ(view->GetGrid()->GetRowCount(), 2);
    // These columns are already hidden when the view opens, with no call to switch to a simple
    // layout.
    for (int col : {1, 3, 5, 6, 8, 9, 10})
        EXPECT_EQ(view->GetGrid()->GetColWidth(col), 0) << col;
}

}  // namespace
}  // namespace tz_monitor_view_test
