// The workspace tree and the pages as a person sees them in the running program: a
// picture on every item of every family's tree, labels whole or scrolled to, and page
// columns as wide as their contents.

#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/shell/TzTreeImages.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/DatabaseTreeFixture.h"
#include "tests/support/EventWait.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QTreeWidgetItem>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

namespace tavrin_tree_looks_test {
namespace {

using namespace tztest;

class TavrinTreeLooks : public TavrinWithDatabase {};

// The thirteen families inserted through the database node's menu, and the connected
// drive: every item shows a picture, every image number the items carry has one of its
// own, made once and shown by every item of the number, and each picture is drawn for the
// screen's scale (24 pixels at 1.5 for the tree's 16), not enlarged from a smaller one.
TEST_F(TavrinTreeLooks, EveryItemOfEveryFamilysTreeHasAPicture)
{
    StartWithNewDatabase();
    for (const std::string& entry : kInsertEntries)
        ASSERT_NE(Insert(entry), nullptr) << entry;
    ASSERT_EQ(DatabaseItem()->childCount(), static_cast<int>(kInsertEntries.size()));
    std::map<int, std::string> images; // image number -> one item that carries it
    std::map<int, std::set<qint64>> pictures; // image number -> the pictures its items show
    int items = 0;
    for (int top = 0; top < Tree()->topLevelItemCount(); ++top)
        ForEachItem(Tree()->topLevelItem(top), [&](QTreeWidgetItem* item) {
            ++items;
            const QVariant image = item->data(0, TzWorkspaceView::kImageRole);
            EXPECT_TRUE(image.isValid()) << PathOf(item) << " carries no image number";
            EXPECT_FALSE(item->icon(0).isNull()) << PathOf(item);
            images.emplace(image.toInt(), PathOf(item));
            pictures[image.toInt()].insert(item->icon(0).cacheKey());
        });
    EXPECT_GT(items, 400);
    for (const auto& [image, shown] : pictures)
        EXPECT_EQ(shown.size(), 1u) << "the items of image " << image << " (" << images[image]
                                    << ") show " << shown.size() << " pictures";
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

    // The trace windows' icon 19719 (the fault detail, oscilloscope and jog windows), like no
    // page of the tree, has a picture of its own, drawn for the scale: not the faults page's
    // warning, nor the oscilloscope page's screen.
    const QIcon detail = TzTreeImages::WindowIcon(19719);
    ASSERT_FALSE(detail.isNull());
    EXPECT_EQ(TzTreeImages::ImageOfWindowIcon(19719), -1);
    for (const qreal scale : {1.0, 1.5}) {
        const QImage own = detail.pixmap(QSize(16, 16), scale).toImage();
        EXPECT_EQ(own.size(), QSize(16, 16) * scale);
        for (int page : {38, 37})
            EXPECT_NE(own, TzTreeImages::Icon(page).pixmap(QSize(16, 16), scale).toImage()) << page << " at " << scale;
    }
}

// The page of the drive (`caption` empty) or of its child item of that caption, opened as
// a double-click opens it and laid out in the program's window; its parameter grid.
TzPropertiesGrid* OpenPage(QTreeWidgetItem* drive, const std::string& caption)
{
    QTreeWidgetItem* item = drive;
    for (int i = 0; !caption.empty() && i < drive->childCount(); ++i)
        if (drive->child(i)->text(0).toStdString() == caption)
            item = drive->child(i);
    TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(item);
    if (!node || (item == drive) != caption.empty())
        return nullptr;
    // A drive's own page is its "Properties..." entry; a page's, its double-click.
    if (caption.empty()) {
        node->GetTree()->setCurrentItem(item);
        node->GetTree()->RouteCommand(32782);
    } else {
        node->DoDefaultAction();
    }
    tztest::RunEventsFor(500);
    return node->GetPropsView() ? node->GetPropsView()->GetParamGrid() : nullptr;
}

// The rows whose whole height is in sight when the page opens, and the rows shown at all
// (the rows of a collapsed group are not).
std::pair<int, int> RowsInSight(const TzPropertiesGrid& grid)
{
    int whole = 0;
    int shown = 0;
    int bottom = 0;
    for (int row = 1; row <= grid.GetRowCount(); ++row) {
        bottom += grid.GetRowHeight(row);
        if (grid.GetRowHeight(row) > 0) {
            ++shown;
            whole += bottom <= grid.viewport()->height() ? 1 : 0;
        }
    }
    return {whole, shown};
}

// Pages open with their columns as wide as their texts. Where the pane is too narrow for
// all of them the value column gives way first (a long value is rare), then the names,
// and the units last (a wrapped units text makes a short row three lines high): the Pramo
// Tuning page, which opens with its groups collapsed, keeps its names and values on one line
// and its "Default", "Min" and "Max" in sight, a new VexaA drive's page its units and twenty
// rows in sight; every column left on one line shows its texts whole ("Max" of ECAT
// Homing included).
TEST_F(TavrinTreeLooks, PagesOpenWithTheirTextsWholeAsFarAsThePaneAllows)
{
    constexpr int kNameCol = 2;
    constexpr int kUnitsCol = 7;
    constexpr int kMaxCol = 10;
    struct Case {
        const char* insert;
        const char* page;
        std::vector<int> wholeColumns; // columns that must not wrap
        int rowsInSight;
        int inSightTo; // the last column wholly in sight without scrolling (0: not asked)
    } cases[] = {
        // The page opens with its groups collapsed: their rows' values widen nothing, and
        // the columns up to "Max" are in sight.
        {"Insert Pramo", "Tuning", {kNameCol, TzAttributeRow::kValueCol, kUnitsCol}, 0, kMaxCol},
        {"Insert VexaA", "", {kUnitsCol}, 20, 0},
        {"Insert VexaN_L", "ECAT Homing", {kNameCol, TzAttributeRow::kValueCol, kUnitsCol}, 12, 0},
    };
    StartWithNewDatabase();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.insert) + " " + c.page);
        QTreeWidgetItem* drive = Insert(c.insert);
        ASSERT_NE(drive, nullptr);
        TzPropertiesGrid* grid = OpenPage(drive, c.page);
        ASSERT_NE(grid, nullptr);
        ASSERT_GT(grid->viewport()->width(), 400) << "the page is laid out";
        for (int col : c.wholeColumns)
            EXPECT_FALSE(grid->IsColumnWrapped(col)) << "column " << col;
        if (c.inSightTo > 0) {
            EXPECT_LE(grid->columnViewportPosition(c.inSightTo) + grid->GetColWidth(c.inSightTo), grid->viewport()->width())
                << "value column " << grid->GetColWidth(TzAttributeRow::kValueCol) << ", names "
                << grid->GetColWidth(kNameCol);
        }
        const auto [whole, shown] = RowsInSight(*grid);
        EXPECT_GE(whole, std::min(c.rowsInSight, shown)) << shown << " rows shown";
        const QFontMetrics metrics(grid->font());
        for (int row = 1; row <= grid->GetRowCount(); ++row)
            for (int col : {kNameCol, TzAttributeRow::kValueCol, kUnitsCol, 8, 9, 10})
                if (dynamic_cast<TzAttributeRow*>(grid->RowAt(row)) && grid->GetRowHeight(row) > 0 &&
                    grid->GetColWidth(col) > 0 && !grid->IsColumnWrapped(col) && grid->GetCoveringCol(row, col) == col) {
                    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(grid->GetDisplayText(row, col))) + 6,
                              grid->GetColWidth(col))
                        << "row " << row << " column " << col << ": " << grid->GetDisplayText(row, col);
                }
        m_app->GetMainFrame()->MdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace tavrin_tree_looks_test
