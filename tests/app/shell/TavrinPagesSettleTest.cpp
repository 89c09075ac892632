// Every page of every family's tree, opened as a double-click opens it in the program's
// window at 1280x800: once open, its grids keep their layout while nothing is typed (no
// column, row or scroll bar that comes and goes on its own), and its window has an icon.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzGridBitmaps.h"
#include "framework/views/TzGridWnd.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"
#include "drives/motor/FeedbackWait.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/shell/DatabaseTreeFixture.h"
#include "tests/support/EventWait.h"
#include "tests/support/IdleRounds.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTreeWidgetItem>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tavrin_pages_settle_test {
namespace {

using namespace tztest;

// Counts the layouts a grid goes through: its viewport resized, a scroll bar shown or hidden.
class LayoutCounter : public QObject {
public:
    void Watch(TzGridWnd* grid)
    {
        for (QObject* part : {static_cast<QObject*>(grid->viewport()), static_cast<QObject*>(grid->verticalScrollBar()),
                              static_cast<QObject*>(grid->horizontalScrollBar())})
            part->installEventFilter(this);
        m_watched.emplace_back(grid);
    }
    int Count() const { return m_count; }
    ~LayoutCounter() override
    {
        for (const QPointer<TzGridWnd>& grid : m_watched)
            if (grid)
                for (QObject* part : {static_cast<QObject*>(grid->viewport()), static_cast<QObject*>(grid->verticalScrollBar()),
                                      static_cast<QObject*>(grid->horizontalScrollBar())})
                    part->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::Hide)
            ++m_count;
        return false;
    }

private:
    std::vector<QPointer<TzGridWnd>> m_watched;
    int m_count = 0;
};

// What a person sees of a grid's layout: its column widths and row heights, and with
// `bars` its viewport and scroll bars.
std::vector<int> LayoutOf(const TzGridWnd& grid, bool bars = true)
{
    std::vector<int> layout;
    if (bars)
        layout = {grid.viewport()->width(), grid.viewport()->height(), grid.verticalScrollBar()->isVisible(),
                  grid.horizontalScrollBar()->isVisible()};
    for (int col = 0; col <= grid.GetColCount(); ++col)
        layout.push_back(grid.GetColWidth(col));
    for (int row = 1; row <= grid.GetRowCount(); ++row)
        layout.push_back(grid.GetRowHeight(row));
    return layout;
}

// The grids of the open windows that a person sees.
std::vector<TzGridWnd*> ShownGrids(QMdiArea& area)
{
    std::vector<TzGridWnd*> grids;
    for (QMdiSubWindow* window : area.subWindowList())
        for (TzGridWnd* grid : window->findChildren<TzGridWnd*>())
            if (grid->isVisible())
                grids.push_back(grid);
    return grids;
}

// Runs the events until the grids of the open windows have kept their layout over an idle
// round of the program (a window lays itself out in a few passes of its events).
void LetTheLayoutSettle(QMdiArea& area)
{
    LayoutCounter counter;
    for (TzGridWnd* grid : ShownGrids(area))
        counter.Watch(grid);
    EXPECT_TRUE(IdleRounds().RunUntilSteady([&] { return counter.Count(); }, 1)) << "the layout never settled";
}

// The grids keep their layout over idle rounds of the program with nothing typed; and their
// columns and rows are the same with the vertical scroll bar shown for good as with the bar
// that comes and goes with the rows (a fit that depends on the bar may never settle: the
// bar comes with the rows it made taller and goes with the rows it made shorter).
void ExpectSettled(const std::vector<TzGridWnd*>& grids, int rounds)
{
    LayoutCounter counter;
    std::vector<std::vector<int>> before;
    for (TzGridWnd* grid : grids) {
        counter.Watch(grid);
        before.push_back(LayoutOf(*grid));
    }
    ASSERT_TRUE(IdleRounds().RunFor(rounds));
    EXPECT_EQ(counter.Count(), 0) << "layouts while nothing was typed";
    for (std::size_t i = 0; i < grids.size(); ++i) {
        EXPECT_EQ(LayoutOf(*grids[i]), before[i]) << "grid " << i;
        if (grids[i]->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded)
            continue;
        const QSize size = grids[i]->size();
        grids[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QApplication::processEvents();
        const std::vector<int> withBar = LayoutOf(*grids[i], false);
        grids[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QApplication::processEvents();
        // (A pane that gives the grid another size with the bar lays it out anew.)
        if (grids[i]->size() == size) {
            EXPECT_EQ(LayoutOf(*grids[i], false), withBar) << "grid " << i << " without and with its scroll bar";
        }
    }
}

class TavrinPagesSettle : public TavrinWithDatabase {
protected:
    void SetUp() override
    {
        TavrinProgram::SetUp();
        feedback::SetWaiter([](int) {});
    }
    void TearDown() override
    {
        feedback::SetWaiter({});
        TavrinProgram::TearDown();
    }
    // Opens every item below the top-level item `top` and its child `drive` as a double-click
    // does and checks that the grids of the windows it opened settle; the pages opened.
    // A page may build the drive's branch anew (a connected drive's, after it read the
    // drive), so the items are found again by their captions.
    int OpenEveryPage(int top, int drive)
    {
        const auto driveItem = [&] {
            QTreeWidgetItem* root = Tree()->topLevelItem(top);
            return root && drive < root->childCount() ? root->child(drive) : nullptr;
        };
        std::vector<std::vector<QString>> captions;
        std::function<void(QTreeWidgetItem*, std::vector<QString>)> collect = [&](QTreeWidgetItem* item,
                                                                                   std::vector<QString> path) {
            captions.push_back(path);
            for (int i = 0; i < item->childCount(); ++i) {
                path.push_back(item->child(i)->text(0));
                collect(item->child(i), path);
                path.pop_back();
            }
        };
        if (driveItem())
            collect(driveItem(), {});
        int pages = 0;
        QMdiArea* area = m_app->GetMainFrame()->MdiArea();
        for (const std::vector<QString>& path : captions) {
            QTreeWidgetItem* item = driveItem();
            for (const QString& caption : path) {
                QTreeWidgetItem* parent = item;
                item = nullptr;
                for (int i = 0; parent && !item && i < parent->childCount(); ++i)
                    if (parent->child(i)->text(0) == caption)
                        item = parent->child(i);
            }
            if (!item)
                continue; // no longer in the tree
            SCOPED_TRACE(PathOf(item));
            TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
            if (!node)
                continue;
            Tree()->setCurrentItem(item);
            node->DefaultAction();
            LetTheLayoutSettle(*area);
            // Every window the node opened shows a picture of its own on its frame and tab.
            for (QMdiSubWindow* window : area->subWindowList())
                EXPECT_TRUE(!window->windowIcon().isNull() && window->windowIcon().cacheKey() != qApp->windowIcon().cacheKey())
                    << window->windowTitle().toStdString() << " has no icon";
            NotePictures(*area);
            const std::vector<TzGridWnd*> grids = ShownGrids(*area);
            if (!grids.empty()) {
                ++pages;
                ExpectSettled(grids, 1);
            }
            area->closeAllSubWindows();
            QApplication::processEvents();
        }
        return pages;
    }

    // The "#BMP(n)" numbers the cells of the open windows show or may show (the entries of
    // their choices), shown pane or not; each must have a picture.
    void NotePictures(QMdiArea& area)
    {
        for (QMdiSubWindow* window : area.subWindowList())
            for (TzGridWnd* grid : window->findChildren<TzGridWnd*>())
                for (int row = 1; row <= grid->GetRowCount(); ++row)
                    for (int col = 0; col <= grid->GetColCount(); ++col) {
                        const TzCellStyle style = grid->GetStyleRowCol(row, col);
                        std::vector<std::string> texts = TzComboBox::EntriesOf(style.GetChoiceList());
                        texts.push_back(style.GetValue());
                        // A choice shown read only has the texts of all its values in its options.
                        auto* properties = col == 2 ? dynamic_cast<TzPropertiesGrid*>(grid) : nullptr;
                        auto* attributeRow = properties ? dynamic_cast<TzAttributeRow*>(properties->RowAt(row)) : nullptr;
                        if (auto* choice = attributeRow ? dynamic_cast<TzIndexSelection*>(attributeRow->GetAttribute()) : nullptr)
                            if (choice->GetOptions())
                                texts.insert(texts.end(), choice->GetOptions()->GetStrings().begin(),
                                             choice->GetOptions()->GetStrings().end());
                        for (const std::string& text : texts) {
                            int id = 0;
                            if (!TzGridBitmaps::ParsePictureText(text, id) || !m_pictures.insert(id).second)
                                continue;
                            EXPECT_TRUE(TzGridBitmaps::Has(id)) << text << " has no picture";
                            EXPECT_FALSE(TzGridBitmaps::Picture(id).isNull()) << text;
                        }
                    }
    }
    std::set<int> m_pictures;
};

// The walks are suites of their own, so that each runs in a process of its own beside the others.
class TavrinGainPageSettles : public TavrinPagesSettle {};
class TavrinConnectedPagesSettle : public TavrinPagesSettle {};

TEST_F(TavrinPagesSettle, EveryPageOfEveryFamilyOffLineKeepsItsLayout)
{
    StartWithNewDatabase();
    for (const std::string& entry : kInsertEntries) {
        SCOPED_TRACE(entry);
        QTreeWidgetItem* drive = Insert(entry);
        ASSERT_NE(drive, nullptr);
        EXPECT_GT(OpenEveryPage(Tree()->indexOfTopLevelItem(DatabaseItem()), DatabaseItem()->indexOfChild(drive)), 3);
    }
    // The pages' pictures were met: the Hall codes, the directions, the phase order, the
    // fully closed loop and the vibration guide.
    for (int id : {19754, 19755, 19756, 19757, 19758, 19759, 19760, 19761, 19763, 19764, 19765, 19766, 19782})
        EXPECT_EQ(m_pictures.count(id), 1u) << id;
}

// The Ostrel "Group 1 : Gain" page, whose default texts run past the grid's edge: at any
// size of its window it settles (at some widths its rows once wrapped without the scroll bar
// and unwrapped with it, for ever).
TEST_F(TavrinGainPageSettles, TheOstrelGainPageSettlesAtEverySizeOfItsWindow)
{
    StartWithNewDatabase();
    QTreeWidgetItem* drive = Insert("Insert Os");
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* page = nullptr;
    ForEachItem(drive, [&](QTreeWidgetItem* item) {
        if (!page && item->text(0) == QLatin1String("Group 1 : Gain"))
            page = item;
    });
    ASSERT_NE(page, nullptr);
    Tree()->setCurrentItem(page);
    TzWorkspaceView::NodeMgrOf(page)->DefaultAction();
    QMdiArea* area = m_app->GetMainFrame()->MdiArea();
    LetTheLayoutSettle(*area);
    ASSERT_EQ(area->subWindowList().size(), 1);
    QMdiSubWindow* window = area->subWindowList().front();
    for (int width = 640; width <= 820; width += 6)
        for (int height : {520, 600, 680}) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            window->resize(width, height);
            LetTheLayoutSettle(*area);
            ExpectSettled(ShownGrids(*area), 1);
        }
}

// The pages of a connected drive, for the families the simulated drives answer as: VexaA,
// the network drive VexaNV, and the linear drives Ostrel, Quen and Travex.
TEST_F(TavrinConnectedPagesSettle, EveryPageOfAConnectedDriveKeepsItsLayout)
{
    using Values = std::vector<std::pair<const char*, const char*>>;
    struct Family {
        const char* name;
        const char* linearModel; // a linear drive's model code; null: the fixture's values
        const char* version;
        const char* everyRead; // what the drive answers a read it holds no value for; null: none
        Values values;         // then these
        void (*family)(SimAsciiDrive&) = nullptr; // then the family's own values, where it has them
    } families[] = {
        {"VexaA", nullptr, nullptr, nullptr, {}},
        {"VexaNV", nullptr, nullptr, nullptr, {}, SetVexaNVValues},
        {"Ostrel", "600", "1.18", "0000", {{"SET521", "0530"}}},
        {"Quen", "400", "1.18", "0", {{"SET521", "0530"}}},
        {"Travex", "306", "1.20", "0", {{"SET521", "0530"}}},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        if (family.linearModel)
            SetLinearDriveValues(m_drive, family.linearModel, family.version);
        if (family.everyRead)
            m_drive.AnswerEveryRead(family.everyRead);
        for (const auto& [command, value] : family.values)
            m_drive.SetValue(command, value);
        if (family.family)
            family.family(m_drive);
        TzObject* drive = StartWithOneDrive();
        ASSERT_NE(drive, nullptr) << ::testing::PrintToString(m_messages.Texts());
        m_app->GetMainFrame()->resize(1280, 800);
        m_app->GetMainFrame()->show();
        QTreeWidgetItem* online = m_app->GetOnLineNodeMgr()->GetNode();
        ASSERT_EQ(online->childCount(), 1);
        EXPECT_GT(OpenEveryPage(Tree()->indexOfTopLevelItem(online), 0), 3);
        m_app->ExitInstance();
        m_app.reset();
    }
}

}  // namespace
}  // namespace tavrin_pages_settle_test

