/*
 * Builds a small working application around the node manager, so tests can act on nodes and read
 * counters. NodeFixture opens the database, creates the root object on a device over it and
 * attaches the top TestNodeMgr to a tree item. From there nodes follow the object tree: SetupNode
 * inserts nodes for existing children and OnUpdate for those added later. Factories, application
 * services and the name attribute ID are static state, set up at the start and withdrawn at the
 * end.
 */
#pragma once
// A workspace for the node manager tests: a main window double with its workbook and
// "&Commands" menu, an off-line workspace in a real .tdb working copy, a workspace tree
// whose nodes are TestNodeMgr, and a row factory that makes read-only text rows.

#include "framework/model/DBStorage.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzProgress.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzAsStringRow.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzMonitorRowFactory.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/framework/model/TestTree.h"
#include "tests/support/MessageRecorder.h"

#include "GridFixture.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

#include <set>
#include <utility>

namespace tztest {

// The application as the views see it.
struct EnsureApp {
    EnsureApp() { App(); }
};

// EnsureApp has to stay the first base: bases are built before members, and the QMainWindow member
// needs a running QApplication.
class AppDouble : private EnsureApp, public TzAppServices {
public:
    AppDouble()
    {
        area = new QMdiArea;
        // The main window takes ownership of the area here and deletes it, so AppDouble must not.
        main.setCentralWidget(area);
        commands = main.menuBar()->addMenu(QStringLiteral("&Commands"));
        commands->addAction(QStringLiteral("&Enabled"));
        commands->addSeparator();
        main.resize(1000, 800);
        // Registered last, when the window, area and menu are ready to be asked for. The
        // destructor withdraws the pointer before the members go.
        TzAppServices::SetInstance(this);
    }
    ~AppDouble() override { TzAppServices::SetInstance(nullptr); }
    void WinHelp(unsigned topic, unsigned command) override { help.emplace_back(topic, command); }
    QWidget* GetMainWindow() override { return &main; }
    QMenuBar* GetMenuBar() override { return main.menuBar(); }
    QMdiArea* GetMdiArea() override { return area; }
    void ActivateWorkspacePane() override { ++workspaceActivations; }

    QMainWindow main;
    QMdiArea* area;
    QMenu* commands;
    std::vector<std::pair<unsigned, unsigned>> help;
    int workspaceActivations = 0;
};

// A device that counts the drive operations.
class CountingDevice : public TestDevice {
public:
    using TestDevice::TestDevice;
    void SaveParameters() override { ++saves; }
    // Only counts. The enabled flag stays as the test set it, so a toggle is not visible through
    // IsEnabled.
    void ToggleEnable() override { ++toggles; }
    bool IsEnabled() override { return enabled; }
    int saves = 0;
    int toggles = 0;
    bool enabled = false;
};

class RowFactory : public TzMonitorRowFactory {
public:
    TzGridRow* CreateRow(TzAttribute* attribute, bool) override { return new TzAsStringRow(attribute, nullptr); }
};

// A node: pages (objects with properties) open their properties on a double-click,
// containers insert a node for every child the object gains.
class TestNodeMgr : public TzNodeMgr {
public:
    using TzNodeMgr::TzNodeMgr;

    // Insert calls SetupNode on the new node in turn, so one call at the top builds the whole
    // subtree. Call it once per node: it does not look for existing nodes and would insert the
    // children again.
    void SetupNode() override
    {
        TzObject* object = GetObject();
        for (TzAttribute* attribute : object->GetProperties())
            GetProperties()->AddProperty(attribute);
        for (TzAttribute* attribute : object->GetStatus())
            GetStatuses()->AddProperty(attribute);
        for (TzObject* child : object->GetChildren())
            Insert(child);
    }
    void DefaultAction() override
    {
        // A node with no object, or an object without properties, gets the base class's action
        // instead.
        if (GetObject() && !GetObject()->GetProperties().empty())
            ShowProperties();
        else
            TzNodeMgr::DefaultAction();
    }
    TzModelDoc* BuildPropsDoc() override
    {
        ++documentsBuilt;
        auto* document = new TzModelDoc;
        // The view is placed in the area of the registered application services, so an AppDouble
        // has to exist by now.
        document->AddView(new TzPropertiesView, TzAppServices::Instance()->GetMdiArea());
        return document;
    }
    void CanDrop(TzTreeItem*, TzTreeItem*& target, bool& plain, bool& ctrl) override
    {
        // Leaves the three results untouched, so what the caller put in them stands as the answer.
        if (!acceptDrop)
            return;
        // The drop lands on this node itself, refused as a plain one and granted with ctrl.
        target = GetNode();
        plain = false;
        ctrl = true;
    }
    bool CanImport(long classId) override { return importable.count(classId) > 0; }
    // Counts the question; `closeRefused` keeps the window open.
    bool CanClose(CSizableChildFrame*) override
    {
        ++closesAsked;
        return !closeRefused;
    }
    // This call carries no phase, so 99 is recorded in its place and both kinds of command share
    // one list in the order they came.
    void DoCommand(unsigned id) override { commands.emplace_back(id, 99u); }
    void DoCommand2(unsigned id, unsigned phase) override { commands.emplace_back(id, phase); }
    bool OnCmdMsg(unsigned id, TzCmdUI* ui) override
    {
        // With a ui this is only a question about the command's state; without one it is the
        // command itself, and only that is counted. Both end here, so the base class does not see
        // this ID.
        if (id == TzCommandId::kErase) {
            if (!ui)
                ++erases;
            return true;
        }
        // Only the state question is answered here. The copy command itself has no ui and goes on
        // to the base class.
        if (id == TzCommandId::kCopy && ui) {
            ui->Enable(copyable);
            return true;
        }
        return TzNodeMgr::OnCmdMsg(id, ui);
    }
    void OnUpdate(platform::Subject* subject, platform::Message* message) override
    {
        const int reason = TzUpdate::ReasonOf(message);
        // Ticks are counted and end here; the base class does not get them. The callback is
        // optional, so an empty one is skipped.
        if (reason == TzUpdate::TimerTick) {
            ++ticks;
            if (onTick)
                onTick();
            return;
        }
        TzNodeMgr::OnUpdate(subject, message);
        // Looks only at additions to this node's own object. The message is not asked which child
        // came: children are compared with the nodes, and those without one get one, so a repeated
        // notice adds nothing twice.
        if (reason == TzUpdate::ChildAdded && GetObject() && static_cast<platform::Subject*>(GetObject()) == subject)
            for (TzObject* child : GetObject()->GetChildren())
                if (!FindChild(static_cast<TzMvcModel*>(child)))
                    Insert(child);
    }
    TestNodeMgr* Insert(TzObject* child)
    {
        // The name is copied into the item now, so an object should have its name before its node
        // is made.
        auto* item = new QTreeWidgetItem(GetNode(), {QString::fromStdString(child->GetName()->GetInternalAsString())});
        auto* manager = new TestNodeMgr(item, child, GetTree());
        TzWorkspaceView::SetNodeMgr(item, manager);
        // Passed on before SetupNode, because nodes made there copy it from this manager; set
        // afterwards, the grandchildren would keep the default. Changing it on a parent later does
        // not reach nodes that already exist.
        manager->acceptDrop = acceptDrop;
        manager->SetupNode();
        return manager;
    }
    // The node of the child object.
    TestNodeMgr* Child(TzObject* child)
    {
        // The cast is unchecked and relies on child nodes coming from Insert, which attaches a
        // TestNodeMgr to each.
        return static_cast<TestNodeMgr*>(TzWorkspaceView::NodeMgrOf(FindChild(static_cast<TzMvcModel*>(child))));
    }

    int documentsBuilt = 0;
    int ticks = 0;
    int erases = 0;
    int closesAsked = 0;
    bool closeRefused = false;
    bool acceptDrop = true;
    bool copyable = true;
    std::set<long> importable;
    std::vector<std::pair<unsigned, unsigned>> commands;
    std::function<void()> onTick;
};

// Makes a page of the test tree named `name` under `parent`.
inline Page* NewPage(TzObject& parent, const std::string& name, bool withStatus = true)
{
    auto* page = new Page;
    page->Init();
    if (!withStatus)
        page->GetStatus().clear();
    page->GetName()->SetInternalAsString(name);
    // Added last, with the name and status values final, since a node made for the new child reads
    // both as it is inserted.
    parent.AddChild(page, true);
    return page;
}

class NodeFixture : public ::testing::Test {
protected:
    NodeFixture()
    {
        App();
        // Names are stored, so exchange files carry them.
        TzObject::SetNameAttributeID(-1000);
        TzObject::SetFactory(&factory);
        TzNodeMgr::SetFactory(&rows);
        // Opened before root.Create, which is given the device that sits on this database.
        db.OpenDB();
        root.Init();
        root.GetName()->SetInternalAsString("Workspace");
        root.Create(&device);
        rootItem = new QTreeWidgetItem(&tree, {QStringLiteral("Workspace")});
        top = new TestNodeMgr(rootItem, &root, &tree);
        // The manager is attached to its item before SetupNode, the same order as in Insert and
        // AddTop.
        TzWorkspaceView::SetNodeMgr(rootItem, top);
        top->SetupNode();
    }
    ~NodeFixture() override
    {
        // The nodes go first, while the services, factories and storage they may still use are in
        // place.
        tree.OnDestroy();
        TzClipboard::Instance()->Clear();
        // Carries out the deleteLater calls still waiting; the null receiver means those of all
        // objects. Without it, widgets could outlive the fixture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // These statics point to members of this fixture, so they are cleared before the members
        // are destroyed.
        TzNodeMgr::SetFactory(nullptr);
        TzObject::SetFactory(nullptr);
        TzObject::SetNameAttributeID(-1);
    }

    // A second top-level node over an object of another storage.
    TestNodeMgr* AddTop(TzObject& object, TzDevice& device, const char* text)
    {
        // Repeats the steps the fixture takes for its root. The object and device stay the
        // caller's; the node only refers to them.
        object.Init();
        object.GetName()->SetInternalAsString(text);
        object.Create(&device);
        auto* item = new QTreeWidgetItem(&tree, {QString::fromLatin1(text)});
        auto* node = new TestNodeMgr(item, &object, &tree);
        TzWorkspaceView::SetNodeMgr(item, node);
        node->SetupNode();
        return node;
    }

    // The order of the members matters. The application comes first because the tree is a widget,
    // the database needs the folder's path and the device needs the database. Destruction runs in
    // reverse: the tree goes before the objects it shows, and the database before its folder.
    AppDouble app;
    TestFactory factory;
    RowFactory rows;
    MessageRecorder boxes;
    TempDir dir;
    DBStorage db{(dir.Path() / "tmp").string()};
    CountingDevice device{&db, true};
    Folder root;
    TzWorkspaceView tree;
    QTreeWidgetItem* rootItem;
    TestNodeMgr* top;
};

// A storage whose deletes can be refused.
class RefusingStorage : public MemoryStorage {
public:
    bool Delete(int classId, int instance) override
    {
        // Thrown before the base class is called, so a refused delete leaves the stored object as
        // it was.
        if (refuse)
            throw TzError(3, "Object is in use");
        return MemoryStorage::Delete(classId, instance);
    }
    bool refuse = false;
};

} // namespace tztest
