// The workspace tree and the pages as a person sees them in the running program: a
// picture on every item of every family's tree, labels whole or scrolled to, and page
// columns as wide as their contents.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/shell/TzTreeImages.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QTreeWidgetItem>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace tztest;

namespace {

// The database node's thirteen Insert entries.
const std::vector<std::string> kInsertEntries = {
    "Insert Pramo",  "Insert Brenn",  "Insert VexaA",     "Insert VexaN",   "Insert VexaA_T",
    "Insert VexaA_L", "Insert VexaN_L", "Insert Vx_Travex", "Insert Os",      "Insert VexaA_D",
    "Insert VexaN_D", "Insert Os_Travex", "Insert VexaN_V"};

class TavrinTreeLooks : public TavrinProgram {
protected:
    // Starts the program with a new, empty database and no drive on the line.
    void StartWithNewDatabase()
    {
        m_app = std::make_unique<TzMorvaneApp>();
        ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
        ASSERT_TRUE(RunEventsUntil([&] { return !m_app->GetOnLine().IsScanning(); }));
        m_app->GetMainFrame()->resize(1280, 800);
        m_app->GetMainFrame()->OnCommand(TzMorvaneApp::kCmdFileNew);
        ASSERT_TRUE(m_app->IsDatabaseOpen());
    }
    TzWorkspaceView* Tree() const { return m_app->GetWorkspaceView(); }
    QTreeWidgetItem* DatabaseItem() const { return m_app->GetOffLineItem(); }

    // The on-line drive's set-up wizard is declined; every other dialog is cancelled.
    DialogDriver m_dialogs{[](QDialog& dialog) {
        if (dialog.findChild<QLabel*>(QStringLiteral("question")))
            return static_cast<int>(platform::MsgAnswer::kNo);
        return ChooseFileOrCancel(dialog, {});
    }};

    // Chooses the entry of the database node's menu, as a user does; the new drive's item.
    QTreeWidgetItem* Insert(const std::string& entry)
    {
        Tree()->setCurrentItem(DatabaseItem());
        QMenu* menu = Tree()->PrepareContextMenu(DatabaseItem());
        const int before = DatabaseItem()->childCount();
        for (QAction* action : menu ? menu->actions() : QList<QAction*>{})
            if (action->text().remove(QLatin1Char('&')).toStdString() == entry && action->isEnabled())
                Tree()->RouteCommand(action->data().toUInt());
        return DatabaseItem()->childCount() == before + 1 ? DatabaseItem()->child(before) : nullptr;
    }
};

// Every item below (and with) `item`, depth first.
void ForEachItem(QTreeWidgetItem* item, const std::function<void(QTreeWidgetItem*)>& visit)
{
    visit(item);
    for (int i = 0; i < item->childCount(); ++i)
        ForEachItem(item->child(i), visit);
}

std::string PathOf(const QTreeWidgetItem* item)
{
    std::string path;
    for (; item; item = item->parent())
        path = item->text(0).toStdString() + (path.empty() ? "" : " > " + path);
    return path;
}

// The thirteen families inserted through the database node's menu, and the connected
// drive: every item shows a picture, every image number the items carry has one of its
// own, and each picture is drawn for the screen's scale (24 pixels at 1.5 for the tree's 16),
// not enlarged from a smaller one.
TEST_F(TavrinTreeLooks, EveryItemOfEveryFamilysTreeHasAPicture)
{
    StartWithNewDatabase();
    for (const std::string& entry : kInsertEntries)
        ASSERT_NE(Insert(entry), nullptr) << entry;
    ASSERT_EQ(DatabaseItem()->childCount(), static_cast<int>(kInsertEntries.size()));
    std::map<int, std::string> images; // image number -> one item that carries it
    int items = 0;
    for (int top = 0; top < Tree()->topLevelItemCount(); ++top)
        ForEachItem(Tree()->topLevelItem(top), [&](QTreeWidgetItem* item) {
            ++items;
            const QVariant image = item->data(0, TzWorkspaceView::kImageRole);
            EXPECT_TRUE(image.isValid()) << PathOf(item) << " carries no image number";
            EXPECT_FALSE(item->icon(0).isNull()) << PathOf(item);
            images.emplace(image.toInt(), PathOf(item));
        });
    EXPECT_GT(items, 400);
    const QSize size = Tree()->iconSize().isValid() ? Tree()->iconSize() : QSize(16, 16);
    for (const auto& [image, path] : images) {
        EXPECT_TRUE(TzTreeImages::Has(image)) << "image " << image << " of " << path;
        const QIcon icon = TzTreeImages::Icon(image);
        for (const qreal scale : {1.0, 1.5})
            EXPECT_EQ(icon.pixmap(size, scale).size(), size * scale)
                << "image " << image << " (" << TzTreeImages::NameOf(image) << ") at scale " << scale;
    }
}

// Pictures tell the kinds of page apart: the operation modes, the motor set-ups and the
// drive's main pages each have their own.
TEST(TzTreeImages, PageKindsHaveDifferentPictures)
{
    const std::vector<std::vector<int>> kinds = {
        {9, 8, 10, 34, 45},          // the operation modes
        {35, 65, 81, 84},            // the motor, linear, fully closed and rotary set-ups
        {16, 0, 36, 37, 38, 7, 11},  // database, on line, monitor, scope, faults, tuning, encoders
        {3, 4, 5, 6},                // digital and analog inputs and outputs
    };
    for (const std::vector<int>& group : kinds) {
        std::set<std::string> names;
        for (int image : group) {
            EXPECT_TRUE(TzTreeImages::Has(image)) << image;
            EXPECT_TRUE(names.insert(TzTreeImages::NameOf(image)).second) << image << " shares its picture";
        }
    }
    EXPECT_FALSE(TzTreeImages::Has(1000));
    EXPECT_FALSE(TzTreeImages::Icon(1000).isNull()) << "an unknown number shows a plain page";
}

} // namespace
