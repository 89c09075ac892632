/*
 * Covers the off-line database branch, the Monitor node below a drive and the dialog that picks a
 * new drive type. The branch tests build a small tree by hand and ask its node where classes may
 * go. The monitor tests go from a drive's class to help topics and value names, then open real
 * windows in an MDI area. Node managers hold plain pointers to model objects, so both tree
 * fixtures take the tree down before the objects.
 */
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzMonitor.h"
#include "app/shell/TzMonitorNodeMgr.h"
#include "app/shell/TzNewDriveTypeDlg.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaANodeMgr.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzFormLayout.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzMonitorView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/drives/models/VexaAFactoryScope.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <memory>

namespace tz_off_line_nodes_test {
namespace {

using tztest::ShellTest;

// A node over an object of a given class.
class PlainNode : public TzNodeMgr {
public:
    using TzNodeMgr::TzNodeMgr;
    // Adds no child items, so the branch holds just what Add puts there.
    void SetupNode() override {}
};

// Holds an off-line root with its node manager; tests append children with Add.
class OffLineBranch : public ShellTest {
protected:
    OffLineBranch()
    {
        root.Init();
        root.SetClass(TzKestFolder::kClassId);
        rootItem = new QTreeWidgetItem(&tree, {QStringLiteral("Off-Line : plant.tdb")});
        node = new TzOffLineDBNodeMgr(&root, rootItem, &tree);
        TzWorkspaceView::SetNodeMgr(rootItem, node);
    }
    ~OffLineBranch() override
    {
        // Must come first, while the objects the node managers point to still exist. Left to
        // member destruction, the objects and the root would go before the tree, which is declared
        // ahead of them.
        tree.OnDestroy();
        for (auto& object : objects)
            object.reset();
    }
    // An item of the class at the end of the branch.
    QTreeWidgetItem* Add(int classId)
    {
        // The vector may move its pointers as it grows, but the objects stay where they are, so
        // the plain pointers held by earlier nodes remain valid.
        objects.push_back(std::make_unique<TzObject>());
        objects.back()->Init();
        objects.back()->SetClass(classId);
        auto* item = new QTreeWidgetItem(rootItem, {QString::number(classId)});
        TzWorkspaceView::SetNodeMgr(item, new PlainNode(item, objects.back().get(), &tree));
        return item;
    }

    TzWorkspaceView tree;
    TzKestFolder root;
    QTreeWidgetItem* rootItem;
    TzOffLineDBNodeMgr* node;
    std::vector<std::unique_ptr<TzObject>> objects;
};

TEST_F(OffLineBranch, LegacyDrivesStayOnTopAndDrivesFollowTheirOwnClass)
{
    // The children stand at -178 (0), -177 (1), 16 (2), -559 (3) and -600 (4). A new 16 goes to 3
    // and a new -559 to 4, right behind their own kind. A new -177 goes to 0, ahead of both legacy
    // entries, and -178 to 2, behind them. Class -199 lands at 5, the end.
    for (int id : {-178, -177, 16, -559, -600})
        Add(id);
    const std::pair<int, int> cases[] = {
        {-559, 4}, {-600, 3}, {16, 3}, {-178, 2}, {-177, 0}, {-119, 3}, {-1500, 3}, {-199, 5}, {-151, 3},
    };
    // The lookup must not change the branch, since the expected positions all count against the
    // same five children.
    for (const auto& [classId, position] : cases)
        EXPECT_EQ(node->FindInsertPosition(classId), position) << classId;
}

TEST_F(OffLineBranch, RootLevelClassesDecideImportDropAndPaste)
{
    for (int id : {-1500, -1300, -1259, -1200, -1000, -900, -859, -797, -700, -600, -559, -199, -178, -177, -151, -136,
                   -119, 16})
        EXPECT_TRUE(node->CanImport(id)) << id;
    for (int id : {-181, -161, -599, 5, 0})
        EXPECT_FALSE(node->CanImport(id)) << id;

    // Each output starts at the opposite of what is expected, so a value that CanDrop leaves
    // unwritten makes the test fail.
    QTreeWidgetItem* target = nullptr;
    bool plain = false;
    bool ctrl = true;
    node->CanDrop(Add(-600), target, plain, ctrl);
    EXPECT_EQ(target, rootItem);
    EXPECT_TRUE(plain);
    EXPECT_FALSE(ctrl);
    // The target still points at the root item from the accepted drop, so a refusal has to clear
    // it itself.
    node->CanDrop(Add(-599), target, plain, ctrl);
    EXPECT_EQ(target, nullptr);

    TzCmdUI ui;
    TzClipboard::Instance()->Clear();
    // True means the node handled the query, not that pasting is possible; an empty clipboard
    // shows in the disabled state.
    EXPECT_TRUE(node->OnCmdMsg(TzCommandId::kPaste, &ui));
    EXPECT_FALSE(ui.enabled);
}

TEST_F(OffLineBranch, ARenamedRootRelabelsItsItem)
{
    // The node is not told directly: the change to the name attribute has to reach it and rewrite
    // the item's text.
    root.GetName()->SetValue("line3.tdb", TzValueOrigin::Given);
    EXPECT_EQ(rootItem->text(0).toStdString(), "Off-line: line3.tdb");
}

TEST(TzMonitorNodeMgr, HelpTopicsAndSetUpNamesFollowTheDriveFamily)
{
    // Classes -559 and -1000 share both help topics but not the value name, so one cannot be
    // derived from the other.
    struct Case {
        int driveClass;
        unsigned node;
        unsigned properties;
        const char* valueName;
        bool greys;
    } cases[] = {
        {-600, 1315, 1365, "MonitorVexaA", false},  {-559, 1407, 1463, "MonitorVexaN", true},
        {-700, 1515, 1565, "MonitorVexaT", false},  {-1500, 1513, 1563, "MonitorVexaN_V", false},
        {-859, 1707, 1763, "MonitorVexaN_L", true}, {-1000, 1407, 1463, "MonitorOs", true},
        {-797, 2040, 2084, "MonitorTravex", true},  {-1300, 1315, 1365, "MonitorVexaA_D", false},
        {-119, 1213, 1263, "MonitorBrenn", false},  {-177, 1513, 1563, "MonitorFenn", false},
        {16, 1513, 1563, "MonitorGalt", false},     {-136, 1513, 1563, "MonitorPramo", false},
    };
    for (const Case& c : cases) {
        TzObject drive;
        drive.SetClass(c.driveClass);
        auto* monitor = new TzMonitor;
        monitor->Init();
        // The monitor has no family of its own and gets it from the drive above it, so it is
        // attached before the node is set up.
        drive.AddChild(monitor, false);
        // Topics and names need neither a tree nor an item. The node is declared after the drive,
        // so it is destroyed first, while its monitor still exists.
        TzMonitorNodeMgr node(monitor, nullptr, nullptr);
        node.SetupNode();
        EXPECT_EQ(node.GetHelpTopic(), c.node) << c.driveClass;
        EXPECT_EQ(node.GetPropsHelpTopic(), c.properties) << c.driveClass;
        EXPECT_EQ(node.GetRegistryValueName(), c.valueName) << c.driveClass;
        // Disable All is left to the application unless the family greys it.
        TzCmdUI disableAll;
        EXPECT_EQ(node.OnCmdMsg(TzMonitorNodeMgr::kDisableAll, &disableAll), c.greys) << c.driveClass;
        TzCmdUI enable;
        // Starts checked, so a family that greys the command has to clear the mark as well as
        // disable it.
        enable.checked = true;
        node.OnCmdMsg(TzCommandId::kEnableDrive, &enable);
        if (c.greys) {
            EXPECT_FALSE(enable.enabled || enable.checked || disableAll.enabled || disableAll.checked) << c.driveClass;
        }
    }
    TzMonitor monitor;
    monitor.Init();
    EXPECT_EQ(monitor.GetClass(), -161);
    EXPECT_EQ(monitor.GetVersion(), 1u);
    EXPECT_EQ(monitor.GetName()->GetValue(), "Monitor");
    EXPECT_EQ(monitor.GetResetPeaks(), nullptr);
}

// The program's workbook as the node windows see it.
class Workbook : public TzAppServices {
public:
    // The area is created by its member initializer before this body runs, and the main window
    // then takes ownership of it.
    Workbook()
    {
        main.setCentralWidget(area);
        main.resize(1000, 800);
        TzAppServices::SetInstance(this);
    }
    // Clears the shared pointer before the main window and its children are destroyed, so it does
    // not outlast this object.
    ~Workbook() override { TzAppServices::SetInstance(nullptr); }
    QWidget* GetMainWindow() override { return &main; }
    QMdiArea* GetMdiArea() override { return area; }

    QMainWindow main;
    QMdiArea* area = new QMdiArea;
};

// Sets up a VexaA drive with its node tree and picks out the Monitor child. The workbook is
// declared before the tree and the drive, so the services are in place when nodes are built and
// remain until both are gone.
class MonitorNode : public ShellTest {
protected:
    MonitorNode()
    {
        drive.reset(factory.Make());
        item = new QTreeWidgetItem(&tree, {QStringLiteral("Drive")});
        node = new VexaANodeMgr(drive.get(), item, &tree);
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
        // Stops at the first child with that text and the right manager type. If there is none the
        // pointer stays null, which the test asserts on before using it.
        for (int i = 0; i < item->childCount() && !monitor; ++i) {
            if (item->child(i)->text(0) == QStringLiteral("Monitor"))
                monitor = dynamic_cast<TzMonitorNodeMgr*>(TzWorkspaceView::NodeMgrOf(item->child(i)));
        }
    }
    ~MonitorNode() override
    {
        // The drive is declared after the tree and would otherwise be destroyed first, under nodes
        // that still point to it.
        tree.OnDestroy();
        drive.reset();
    }

    tztest::VexaAFactoryScope factory;
    Workbook workbook;
    TzWorkspaceView tree;
    std::unique_ptr<VexaADrive> drive;
    QTreeWidgetItem* item = nullptr;
    VexaANodeMgr* node = nullptr;
    TzMonitorNodeMgr* monitor = nullptr;
};

TEST_F(MonitorNode, EachOpenAddsAMonitorWindowOnTheDriveUntilItCloses)
{
    ASSERT_NE(monitor, nullptr);
    monitor->DefaultAction();
    // The second call must open another window, not bring the first one forward.
    monitor->DefaultAction();
    ASSERT_EQ(monitor->GetMonitorViews().size(), 2u);
    EXPECT_EQ(workbook.area->subWindowList().size(), 2);
    for (TzMonitorView* view : monitor->GetMonitorViews()) {
        EXPECT_EQ(view->GetObject(), drive.get());
        EXPECT_EQ(view->GetRegistryValueName(), "MonitorVexaA");
        EXPECT_EQ(view->GetDataMgr(), TzGlobalDataMgr::Instance());
        EXPECT_FALSE(view->GetButton(TzMonitorView::kResetPeaks)->isVisibleTo(view));
        CSizableChildFrame* frame = TzFormLayout::FrameOf(view);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetController(), monitor);
    }
    EXPECT_EQ(workbook.area->activeSubWindow(), TzFormLayout::FrameOf(monitor->GetMonitorViews().back()));
    // The posted display command loads the family's default set-up; with none stored the
    // view writes back "_" under the family's value name.
    QCoreApplication::processEvents();
    EXPECT_EQ(UserValue("Monitor", "MonitorVexaA"), "_");

    // Closing one window takes only that one off the list.
    TzMonitorView* second = monitor->GetMonitorViews().back();
    TzFormLayout::FrameOf(monitor->GetMonitorViews().front())->GetDocument()->OnCloseDocument();
    ASSERT_EQ(monitor->GetMonitorViews().size(), 1u);
    EXPECT_EQ(monitor->GetMonitorViews().front(), second);
    EXPECT_TRUE(monitor->CloseWindows());
    EXPECT_TRUE(monitor->GetMonitorViews().empty());
    // The list of views is empty at once, but the frames are looked for only after pending events
    // have run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(workbook.area->subWindowList().empty());
}

class NewDriveType : public ShellTest {};

TEST_F(NewDriveType, TheChosenRowGivesBitsCodeAndText)
{
    TzNewDriveTypeDlg dialog;
    ASSERT_EQ(dialog.List()->count(), TzNewDriveTypeDlg::kModelCount);
    // The rows form blocks of eleven: row 13 is in block 13 / 11 = 1, giving 13 bits, with code 13
    // % 11 = 2. The model count must not exceed 44, or this index would leave the array.
    const int variantBits[] = {14, 13, 30, 29};
    for (int i = 0; i < TzNewDriveTypeDlg::kModelCount; ++i) {
        EXPECT_EQ(TzNewDriveTypeDlg::ModelAt(i).productTypeBits, variantBits[i / 11]) << i;
        EXPECT_EQ(TzNewDriveTypeDlg::ModelAt(i).modelCode, i % 11) << i;
    }
    tztest::DialogDriver driver([](QDialog& shown) {
        static_cast<TzNewDriveTypeDlg&>(shown).List()->setCurrentRow(13);
        shown.accept();
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_productTypeBits, 13);
    EXPECT_EQ(dialog.m_modelCode, 2);
    EXPECT_EQ(dialog.m_modelText, TzNewDriveTypeDlg::ModelAt(13).text);

    TzNewDriveTypeDlg none;
    // The first driver is still alive, but the later one has to serve this dialog: the first would
    // select row 13 and end in Accepted. Accepting with no row selected counts as a rejection.
    tztest::DialogDriver clearing([](QDialog& shown) {
        static_cast<TzNewDriveTypeDlg&>(shown).List()->clearSelection();
        shown.accept();
        return shown.result();
    });
    EXPECT_EQ(none.DoModal(), QDialog::Rejected);
}

TEST_F(NewDriveType, SelfTestsNameTheModelInTheSettings)
{
    // The flag is static and must be reset at the end. The checks in between are EXPECTs because a
    // failing ASSERT would return early and leave it set for later tests.
    TzTestEx::s_bRunningTests = true;
    SetUserValue("Test", "ModelFenn", TzNewDriveTypeDlg::ModelAt(40).text);
    TzNewDriveTypeDlg chosen;
    // No driver is installed here: the name in the settings replaces the dialog. Row 40 gives
    // block 3, so 29 bits, and code 7.
    EXPECT_EQ(chosen.DoModal(), QDialog::Accepted);
    EXPECT_EQ(chosen.m_productTypeBits, 29);
    EXPECT_EQ(chosen.m_modelCode, 7);
    EXPECT_TRUE(m_messages.Boxes().empty());

    // An unknown name is reported once, and then the dialog is shown after all, hence one run.
    SetUserValue("Test", "ModelFenn", "no such model");
    tztest::DialogDriver driver([](QDialog& shown) {
        shown.reject();
        return shown.result();
    });
    TzNewDriveTypeDlg unknown;
    EXPECT_EQ(unknown.DoModal(), QDialog::Rejected);
    EXPECT_EQ(driver.Runs(), 1);
    TzTestEx::s_bRunningTests = false;
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"Test Error: Invalid Fenn Model"});
}

}  // namespace
}  // namespace tz_off_line_nodes_test
