// Tavrin as a person first sees it, at the scale factor the test program runs with (the
// suite runs once at 1 and once at 1.5): a fresh install folder made as the run command
// makes it, the main window at 1280 by 800 with a real picture on every toolbar button,
// a new off-line VexaA drive's first page open on its values, ten pages opened without a
// single box, and the tip of the day showing a tip.

#include "app/shell/TzFirstPlacement.h"
#include "app/shell/TzAppCommands.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/shell/TzTipOfDay.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motor/TzPalletModuleNodeMgr.h"
#include "drives/motion/VelocityControlPanelNodeMgr.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzCancelDlg.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzHelpView.h"
#include "framework/views/TzJogControlServicesView.h"
#include "framework/views/TzJogControlView.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzGraph.h"
#include "framework/views/TzGraphControl.h"
#include "framework/views/TzScopeChartView.h"
#include "framework/views/TzScopeServicesView.h"
#include "framework/views/TzScopeView.h"
#include "drives/scope/VexaAScope.h"
#include "drives/scope/TzKestChannelRow.h"
#include "drives/scope/VexaScopeNodeMgr.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzSwatchButton.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QChart>
#include <QLabel>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cstdlib>
#include <fstream>
#include <set>

namespace tz_main_window_looks_test {
namespace {

using namespace tztest;
namespace fs = std::filesystem;

constexpr unsigned kInsertVexaA = 42541;
constexpr unsigned kInsertVexaN = 42561;
constexpr unsigned kInsertVexaT = 42700;

// The program as it starts, but the machine's own serial devices stay untouched: parallel
// test runs would fight over them.
class LooksApp : public TzMorvaneApp {
protected:
    void StartFirstScan() override {}
};

class MainWindowLooks : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        InstallWithMotorDatabase(m_install);
    }
    void TearDown() override
    {
        if (m_app)
            m_app->ExitInstance();
        m_app.reset();
        ShellTest::TearDown();
    }

    // The run command's set-up of the install folder, as a program of its own that finds
    // the folder in the settings.
    static int RunInstallFilesSetup()
    {
        QProcess setup;
        setup.start(QStringLiteral(INSTALL_FILES_SETUP), {});
        if (!setup.waitForFinished(60000))
            return -1;
        return setup.exitStatus() == QProcess::NormalExit ? setup.exitCode() : -1;
    }
    // Starts Tavrin with a new off-line database holding one drive (a VexaA unless another
    // insert command is given), the main window at 1280 by 800; returns the drive's item.
    QTreeWidgetItem* StartWithVexaA(unsigned insert = kInsertVexaA)
    {
        m_app = std::make_unique<LooksApp>();
        if (!m_app->InitInstance({"Tavrin"}))
            return nullptr;
        m_app->GetMainFrame()->setGeometry(0, 0, 1280, 800);
        m_app->OnFileNew();
        if (!m_app->GetOffLineNodeMgr() || !m_app->GetOffLineNodeMgr()->InsertDrive(insert))
            return nullptr;
        QTest::qWait(50);
        return m_app->GetOffLineItem()->child(0);
    }
    // The main window where the program places it on a 1280 by 800 screen (770 pixels
    // without the task bar) at the scale factor the test runs with.
    void PlaceOnSmallScreen()
    {
        const qreal scale = m_app->GetMainFrame()->devicePixelRatioF();
        m_app->GetMainFrame()->setGeometry(
            TzFirstPlacement::Geometry(QRect(0, 0, int(1280 / scale), int(770 / scale))));
        QTest::qWait(20);
    }
    // As StartWithVexaA, with the window placed as on its first start on that screen.
    QTreeWidgetItem* StartOnASmallScreen()
    {
        QTreeWidgetItem* drive = StartWithVexaA();
        if (drive)
            PlaceOnSmallScreen();
        return drive;
    }
    // The item below `item` reached by the names of `path`, "Motor" or "Tuning/...",
    // expanding each on the way; null when a name is missing.
    static QTreeWidgetItem* ChildByPath(QTreeWidgetItem* item, const QString& path)
    {
        for (const QString& name : path.split(QLatin1Char('/'))) {
            item->setExpanded(true);
            QTest::qWait(20);
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; i < item->childCount() && !next; ++i)
                if (item->child(i)->text(0) == name)
                    next = item->child(i);
            if (!next)
                return nullptr;
            item = next;
        }
        return item;
    }
    // No row name of the grid wider than its column.
    static void NamesFit(TzPropertiesGrid* grid, const char* what)
    {
        ASSERT_NE(grid, nullptr) << what;
        const QFontMetrics metrics(grid->font());
        constexpr int kNameCol = 2;
        int named = 0;
        for (int row = 1; row <= grid->GetRowCount(); ++row) {
            const QString name = QString::fromStdString(grid->GetValueRowCol(row, kNameCol));
            if (name.isEmpty() || grid->isRowHidden(row))
                continue;
            ++named;
            EXPECT_LE(metrics.horizontalAdvance(name) + 4, grid->GetColWidth(kNameCol))
                << what << ": " << name.toStdString();
        }
        EXPECT_GT(named, 0) << what;
    }
    // The drive's jog window opened by a double-click on "Control Panel/Velocity Control":
    // its jog pane is whole across, its buttons and group titles show their whole captions,
    // no row name is wider than its column. With TZ_LOOKS_GRAB the main window is saved there.
    void ExpectTheJogWindowFits(QTreeWidgetItem* drive)
    {
        QTreeWidgetItem* velocity = ChildByPath(drive, QStringLiteral("Control Panel/Velocity Control"));
        ASSERT_NE(velocity, nullptr);
        auto* velocityNode = dynamic_cast<motion::VelocityControlPanelNodeMgr*>(DoubleClick(velocity));
        ASSERT_NE(velocityNode, nullptr);
        TzJogControlView* jog = velocityNode->GetJogView();
        ASSERT_NE(jog, nullptr);
        QTest::qWait(50);
        TzJogControlServicesView* pane = jog->GetScopeServicesView();
        ASSERT_NE(pane, nullptr);
        // The pane's form whole across beside the grid; a window too short for it scrolls it
        // up and down, so no button is cut off.
        ASSERT_NE(pane->parentWidget(), nullptr);
        EXPECT_GE(pane->parentWidget()->width(), pane->sizeHint().width());
        EXPECT_GE(pane->width(), pane->sizeHint().width());
        EXPECT_GE(pane->height(), pane->sizeHint().height());
        for (QGroupBox* group : pane->findChildren<QGroupBox*>())
            EXPECT_TRUE(pane->rect().contains(group->geometry())) << group->title().toStdString();
        for (QToolButton* button : pane->findChildren<QToolButton*>()) {
            const QFontMetrics metrics(button->font());
            const int icon =
                button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ? button->iconSize().width() + 4 : 0;
            for (const QString& line : button->text().split(QLatin1Char('\n')))
                EXPECT_LE(metrics.horizontalAdvance(line) + icon + 4, button->width()) << line.toStdString();
        }
        for (QGroupBox* group : pane->findChildren<QGroupBox*>()) {
            const QFontMetrics metrics(group->font());
            EXPECT_LE(metrics.horizontalAdvance(group->title()) + 8, group->width()) << group->title().toStdString();
        }
        NamesFit(jog->GetParamGrid(), "jog velocity");
        NamesFit(jog->GetStatusGrid(), "loop monitors");
        if (const char* file = std::getenv("TZ_LOOKS_GRAB"))
            m_app->GetMainFrame()->grab().save(QString::fromUtf8(file));
    }
    // A double-click on the item, as the user gives it; the node it opened.
    TzNodeMgr* DoubleClick(QTreeWidgetItem* item)
    {
        auto* tree = static_cast<TzWorkspaceView*>(m_app->GetWorkspaceView());
        tree->scrollToItem(item);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QTest::qWait(50);
        return TzWorkspaceView::NodeMgrOf(item);
    }
    // Rows of the grid wholly inside its viewport.
    static int RowsInView(TzPropertiesGrid* grid)
    {
        int rows = 0;
        for (int row = 1; row <= grid->GetRowCount(); ++row) {
            const QRect cell = grid->CalcRectFromRowCol(row, TzAttributeRow::kValueCol);
            if (!cell.isEmpty() && grid->viewport()->rect().contains(QRect(0, cell.top(), 1, cell.height())))
                ++rows;
        }
        return rows;
    }
    // Opens the drive's "Oscilloscope" node by a double-click; null when it does not open.
    VexaScopeNodeMgr* OpenScopeWindow(QTreeWidgetItem* drive);
    // Every name and value of a shown row is whole: on one line, or wrapped in a row tall
    // enough for its lines.
    static void ExpectGridTextsWhole(TzPropertiesGrid& grid)
    {
        const QFontMetrics metrics(grid.font());
        for (int row = 1; row <= grid.GetRowCount(); ++row) {
            auto* attributeRow = dynamic_cast<TzAttributeRow*>(grid.RowAt(row));
            if (!attributeRow || !attributeRow->GetAttribute() || grid.GetRowHeight(row) == 0)
                continue;
            for (const int col : {2, TzAttributeRow::kValueCol}) {
                const QString text = QString::fromStdString(grid.GetDisplayText(row, col));
                const int room = grid.GetColWidth(col) - 8 - (col == TzAttributeRow::kValueCol &&
                                                                      dynamic_cast<TzKestChannelRow*>(attributeRow)
                                                                  ? 18
                                                                  : 0);
                if (text.isEmpty() || metrics.horizontalAdvance(text) <= room)
                    continue;
                SCOPED_TRACE(text.toStdString());
                const QRect wrapped = metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text);
                EXPECT_TRUE(grid.IsColumnWrapped(col)) << "cut on one line";
                EXPECT_LE(wrapped.height() + 2, grid.GetRowHeight(row)) << "the wrapped text is cut";
            }
        }
    }
    // The checks of the oscilloscope window on a small screen (below); the serial line's
    // window has no "Re-Collection".
    void ExpectScopeWindowWhole(VexaScopeNodeMgr* node, std::set<unsigned> hidden = {});

    TempDir m_install;
    std::vector<std::string> m_tips;
    DialogDriver m_dialogs{[this](QDialog& dialog) {
        if (auto* tip = qobject_cast<TzTipOfDay*>(&dialog))
            m_tips.push_back(tip->GetTipText());
        dialog.reject();
        return static_cast<int>(QDialog::Rejected);
    }};
    std::unique_ptr<TzMorvaneApp> m_app;
};

TEST_F(MainWindowLooks, TheFirstPageOfANewVexaADriveOpensOnItsValues)
{
    ASSERT_EQ(RunInstallFilesSetup(), 0);
    QTreeWidgetItem* drive = StartWithVexaA();
    ASSERT_NE(drive, nullptr);
    TzNodeMgr* node = DoubleClick(drive);
    ASSERT_NE(node, nullptr);
    TzPropertiesView* view = node->GetPropsView();
    ASSERT_NE(view, nullptr);
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_TRUE(grid->isVisible());

    // The columns start at the first one, "Parameter" and "Value" are in sight.
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    QHeaderView* header = grid->horizontalHeader();
    for (int col : {2, TzAttributeRow::kValueCol}) {
        const int left = header->sectionViewportPosition(col);
        EXPECT_GE(left, 0) << col;
        EXPECT_LE(left + header->sectionSize(col), grid->viewport()->width()) << col;
    }
    EXPECT_EQ(grid->GetValueRowCol(0, 2), "Parameter");
    EXPECT_EQ(grid->GetValueRowCol(0, TzAttributeRow::kValueCol), "Value");

    // The picture shows values: the value column of the first rows is drawn with text.
    const QImage picture = grid->viewport()->grab().toImage();
    const QRect values = grid->CalcRectFromRowCol(1, TzAttributeRow::kValueCol)
                             .united(grid->CalcRectFromRowCol(5, TzAttributeRow::kValueCol));
    int inked = 0;
    for (int y = values.top(); y <= values.bottom(); ++y)
        for (int x = values.left(); x <= values.right(); ++x)
            inked += qGray(picture.pixel(QPoint(x, y) * picture.devicePixelRatio())) < 128 ? 1 : 0;
    EXPECT_GT(inked, 40) << "value texts drawn";

    // Opening the first group of parameters gives more rows than the view needs: at least
    // 20 of them are wholly in view, the help pane takes none of the room.
    int group = 0;
    for (int row = 1; row <= grid->GetRowCount() && !group; ++row)
        if (grid->GetValueRowCol(row, 2) == "Velocity Limits")
            group = row;
    ASSERT_GT(group, 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CalcRectFromRowCol(group, 0).center());
    QTest::qWait(20);
    ASSERT_GT(grid->GetRowCount(), 20);
    EXPECT_GE(RowsInView(grid), 20);
    ASSERT_NE(view->GetHelpSplitter(), nullptr);
    EXPECT_EQ(view->GetHelpSplitter()->sizes().value(1), 0);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

// A page of few parameters over a long status list: every parameter row is in view above
// the status pane, none behind a scroll bar (the help splitter's handle below the grid
// counts too).
TEST_F(MainWindowLooks, AShortPageShowsAllItsParametersAboveTheStatus)
{
    constexpr unsigned kInsertVexaAD = 61540;
    QTreeWidgetItem* drive = StartWithVexaA(kInsertVexaAD);
    ASSERT_NE(drive, nullptr);
    // The window as it first opens on a 1280 by 800 screen.
    m_app->GetMainFrame()->setGeometry(TzFirstPlacement::Geometry(QRect(0, 0, 1280, 770)));
    QTest::qWait(20);
    QTreeWidgetItem* motor = ChildByPath(drive, QStringLiteral("Motor"));
    ASSERT_NE(motor, nullptr);
    TzNodeMgr* node = DoubleClick(motor);
    ASSERT_NE(node, nullptr);
    TzPropertiesView* view = node->GetPropsView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetStatusGrid(), nullptr);
    TzPropertiesGrid* grid = view->GetParamGrid();
    ASSERT_GE(grid->GetRowCount(), 3);
    ASSERT_GT(view->GetStatusGrid()->GetRowCount(), grid->GetRowCount());
    int rows = 0;
    for (int row = 1; row <= grid->GetRowCount(); ++row)
        rows += grid->GetRowHeight(row);
    EXPECT_GE(grid->viewport()->height(), rows);
    EXPECT_EQ(RowsInView(grid), grid->GetRowCount());
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
}

// The command buttons of a page with long captions on a 1280 by 800 screen, at the
// scale factor the test runs with: the column stays inside its pane and every caption is
// whole, on one line or wrapped in a taller button.
TEST_F(MainWindowLooks, TheCommandButtonsShowTheirWholeCaptionsOnASmallScreen)
{
    QTreeWidgetItem* drive = StartOnASmallScreen();
    ASSERT_NE(drive, nullptr);
    QTreeWidgetItem* vibration = ChildByPath(drive, QStringLiteral("Vibration Suppression"));
    ASSERT_NE(vibration, nullptr);
    TzNodeMgr* node = DoubleClick(vibration);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzServicesGrid* services = node->GetPropsView()->GetServicesGrid();
    ASSERT_NE(services, nullptr);
    ASSERT_FALSE(services->GetRows().empty());
    const int column = services->GetColWidth(1);
    EXPECT_LE(services->GetColWidth(0) + column, services->viewport()->width());
    const QFontMetrics metrics(services->font());
    bool longCaption = false;
    for (std::size_t i = 0; i < services->GetRows().size(); ++i) {
        auto* command = dynamic_cast<TzCommandRow*>(services->GetRows()[i]);
        if (!command || command->GetText() == " ")
            continue;
        const QString text = QString::fromStdString(command->GetText());
        longCaption = longCaption || text.startsWith(QStringLiteral("Copy Calculations To 1st"));
        SCOPED_TRACE(text.toStdString());
        if (metrics.horizontalAdvance(text) + 20 <= column)
            continue; // on one line
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, column - 20, 100000), Qt::TextWordWrap, text);
        EXPECT_LE(wrapped.width(), column - 16);
        EXPECT_LE(wrapped.height() + 4, services->GetRowHeight(int(i) + 1));
    }
    EXPECT_TRUE(longCaption);
}

// A page of long parameter names on a 1280 by 800 screen, at the scale factor the test
// runs with: the workspace pane gives up room as the window narrows, so the "Value" column
// is in sight without scrolling.
TEST_F(MainWindowLooks, TheValuesOfAPageWithLongNamesAreInSightOnASmallScreen)
{
    QTreeWidgetItem* drive = StartWithVexaA();
    ASSERT_NE(drive, nullptr);
    PlaceOnSmallScreen();
    QTreeWidgetItem* motor = ChildByPath(drive, QStringLiteral("Motor"));
    ASSERT_NE(motor, nullptr);
    TzNodeMgr* node = DoubleClick(motor);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetPropsView(), nullptr);
    TzPropertiesGrid* grid = node->GetPropsView()->GetParamGrid();
    ASSERT_GE(grid->GetRowCount(), 5);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    QHeaderView* header = grid->horizontalHeader();
    const int left = header->sectionViewportPosition(TzAttributeRow::kValueCol);
    EXPECT_GE(left, 0);
    EXPECT_LE(left + header->sectionSize(TzAttributeRow::kValueCol), grid->viewport()->width());

    // A window made wide again keeps the pane where it is: the user's room is not taken.
    const int pane = m_app->GetWorkspaceView()->width();
    m_app->GetMainFrame()->resize(m_app->GetMainFrame()->width() + 200, m_app->GetMainFrame()->height());
    QTest::qWait(20);
    EXPECT_EQ(m_app->GetWorkspaceView()->width(), pane);
}

// The "Follower" and "Homing" pages of a new off-line Pramo drive on a 1280 by 800 screen,
// at the scale factor the test runs with: every value is whole (on one line, or wrapped in
// a taller row where the column had to give up room) and the "Units" column is in sight
// without scrolling sideways.
TEST_F(MainWindowLooks, TheValuesOfThePramoMotionPagesAreWholeWithTheirUnitsInSight)
{
    constexpr unsigned kInsertPramo = 33131;
    constexpr int kUnitsCol = 7;
    QTreeWidgetItem* drive = StartWithVexaA(kInsertPramo);
    ASSERT_NE(drive, nullptr);
    PlaceOnSmallScreen();
    for (const char* path : {"Mode Configuration/Follower", "Mode Configuration/Homing"}) {
        SCOPED_TRACE(path);
        QTreeWidgetItem* item = ChildByPath(drive, QString::fromLatin1(path));
        ASSERT_NE(item, nullptr);
        TzNodeMgr* node = DoubleClick(item);
        ASSERT_NE(node, nullptr);
        ASSERT_NE(node->GetPropsView(), nullptr);
        TzPropertiesGrid* grid = node->GetPropsView()->GetParamGrid();
        ASSERT_GE(grid->GetRowCount(), 3);
        QTest::qWait(20);
        EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
        QHeaderView* header = grid->horizontalHeader();
        EXPECT_LE(header->sectionViewportPosition(kUnitsCol) + header->sectionSize(kUnitsCol),
                  grid->viewport()->width());
        const int column = header->sectionSize(TzAttributeRow::kValueCol);
        bool anyValue = false;
        for (int row = 1; row <= grid->GetRowCount(); ++row) {
            auto* attributeRow = dynamic_cast<TzAttributeRow*>(grid->RowAt(row));
            if (!attributeRow || !attributeRow->GetAttribute() || grid->GetRowHeight(row) == 0)
                continue;
            const QString text = QString::fromStdString(grid->GetDisplayText(row, TzAttributeRow::kValueCol));
            if (text.isEmpty())
                continue;
            anyValue = true;
            SCOPED_TRACE(text.toStdString());
            const QFontMetrics metrics(grid->font());
            if (metrics.horizontalAdvance(text) + 8 <= column)
                continue; // on one line
            const QRect wrapped = metrics.boundingRect(QRect(0, 0, column - 8, 100000), Qt::TextWordWrap, text);
            EXPECT_LE(wrapped.width(), column - 8) << "a word wider than the column";
            EXPECT_LE(wrapped.height() + 4, grid->GetRowHeight(row)) << "the wrapped value is cut";
        }
        EXPECT_TRUE(anyValue);
    }
}

// The cancel dialog of a long run over the main window, at the scale factor the test runs
// with: its caption, its whole message and its Cancel button.
TEST_F(MainWindowLooks, TheCancelDialogShowsItsWholeMessageAndItsButton)
{
    ASSERT_NE(StartWithVexaA(), nullptr);
    PlaceOnSmallScreen();
    TzCancelDlg dialog("Autotuning is in progress", "Tavrin", m_app->GetMainFrame());
    QTest::qWait(20);
    if (const char* file = std::getenv("TZ_LOOKS_GRAB"))
        dialog.grab().save(QString::fromUtf8(file));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tavrin"));
    auto* message = dialog.findChild<QLabel*>();
    ASSERT_NE(message, nullptr);
    EXPECT_GE(message->width(), message->fontMetrics().horizontalAdvance(message->text()));
    QPushButton* cancel = dialog.CancelButton();
    EXPECT_GE(cancel->width(), cancel->fontMetrics().horizontalAdvance(cancel->text()) + 8);
    EXPECT_TRUE(dialog.rect().contains(cancel->geometry()));
    EXPECT_TRUE(dialog.rect().contains(message->geometry()));
}

// The windows of the motion nodes of a new off-line VexaA drive on a 1280 by 800 screen at
// the scale factor the test runs with: the jog window's buttons and group titles show
// their whole captions, and no row name of the jog window or of the indexing windows is
// wider than its column.
TEST_F(MainWindowLooks, TheJogAndIndexingWindowsShowTheirWholeCaptionsOnASmallScreen)
{
    QTreeWidgetItem* drive = StartWithVexaA();
    ASSERT_NE(drive, nullptr);
    PlaceOnSmallScreen();
    ASSERT_NO_FATAL_FAILURE(ExpectTheJogWindowFits(drive));
    QTreeWidgetItem* indexing = ChildByPath(drive, QStringLiteral("Mode Configuration/Indexing"));
    ASSERT_NE(indexing, nullptr);
    auto* indexNode = dynamic_cast<motion::IndexNodeMgr*>(TzWorkspaceView::NodeMgrOf(indexing));
    ASSERT_NE(indexNode, nullptr);
    indexNode->OpenIndexingControlPanel();
    indexNode->OpenIndexingTeachingPanel();
    QTest::qWait(50);
    for (std::uint16_t icon : {motion::IndexNodeMgr::kControlIcon, motion::IndexNodeMgr::kTeachingIcon}) {
        int at = 0;
        ASSERT_TRUE(indexNode->FindIcon(icon, at));
        TzPropertiesView* view = indexNode->GetPropsView(at);
        ASSERT_NE(view, nullptr);
        NamesFit(view->GetParamGrid(), icon == motion::IndexNodeMgr::kControlIcon ? "control" : "teaching");
        // Opened at the first row and column.
        EXPECT_EQ(view->GetParamGrid()->verticalScrollBar()->value(), 0);
        EXPECT_EQ(view->GetParamGrid()->horizontalScrollBar()->value(), 0);
    }
}

// The jog window and the "Control Panel" folder view of a new off-line Quen axis on a 1280
// by 800 screen at the scale factor the test runs with; the folder's view is grabbed to
// TZ_LOOKS_FOLDER_GRAB when set.
TEST_F(MainWindowLooks, TheQuenJogWindowShowsItsWholeCaptionsOnASmallScreen)
{
    constexpr unsigned kInsertQuen = 46042;
    QTreeWidgetItem* drive = StartWithVexaA(kInsertQuen);
    ASSERT_NE(drive, nullptr);
    PlaceOnSmallScreen();
    QTreeWidgetItem* folder = ChildByPath(drive, QStringLiteral("Control Panel"));
    ASSERT_NE(folder, nullptr);
    ASSERT_NE(DoubleClick(folder), nullptr);
    QTest::qWait(50);
    if (const char* file = std::getenv("TZ_LOOKS_FOLDER_GRAB"))
        m_app->GetMainFrame()->grab().save(QString::fromUtf8(file));
    ASSERT_NO_FATAL_FAILURE(ExpectTheJogWindowFits(drive));
}

// The oscilloscope window of a drive on a 1280 by 800 screen, at the scale factor the
// test runs with: every shown label and button is as wide as its text and wholly inside
// its pane, no two of them overlap, the grid's last column is in sight beside its scroll
// bar, and the time axis is as wide as the chart with labels apart.
TEST_F(MainWindowLooks, TheOscilloscopeWindowShowsItsWholeLabelsOnASmallScreen)
{
    QTreeWidgetItem* drive = StartOnASmallScreen();
    ASSERT_NE(drive, nullptr);
    ExpectScopeWindowWhole(OpenScopeWindow(drive));
}

// The same window of a VexaN and of a VexaT drive, whose pages are built by the same node:
// channel groups "Channel A" to "Channel D" first, the system gain among the major tuning
// parameters; VexaT's "Short Angle" buttons change nothing.
TEST_F(MainWindowLooks, TheVexaNAndVexaTOscilloscopeWindowsShowTheirWholeLabelsOnASmallScreen)
{
    for (const unsigned insert : {kInsertVexaN, kInsertVexaT}) {
        SCOPED_TRACE(insert);
        QTreeWidgetItem* drive = StartWithVexaA(insert);
        ASSERT_NE(drive, nullptr);
        PlaceOnSmallScreen();
        VexaScopeNodeMgr* node = OpenScopeWindow(drive);
        ASSERT_NE(node, nullptr);
        std::vector<std::string> captions;
        bool systemGain = false;
        for (TzGridRow* row : node->GetScopeView()->GetGrid()->GetRows()) {
            if (auto* group = dynamic_cast<TzGroupRow*>(row))
                captions.push_back(group->GetStaticHeader()->GetHeaderName());
            if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(row))
                systemGain = systemGain || attributeRow->GetAttribute()->GetName() == "System Gain";
        }
        EXPECT_TRUE(systemGain);
        ASSERT_EQ(captions.size(), 14u);
        EXPECT_EQ(std::vector<std::string>(captions.begin(), captions.begin() + 4),
                  (std::vector<std::string>{"Channel A", "Channel B", "Channel C", "Channel D"}));
        if (insert == kInsertVexaT) {
            const std::string settings = node->GetScope()->GetScopeConfig().GetValue();
            node->DoCommand(VexaScopeNodeMgr::kShortAngle1);
            node->DoCommand(VexaScopeNodeMgr::kShortAngle2);
            EXPECT_EQ(node->GetScope()->GetScopeConfig().GetValue(), settings);
        }
        ExpectScopeWindowWhole(node);
        m_app->ExitInstance();
        m_app.reset();
    }
}

// The same window of the Solt and Pramo drives, whose tuning groups open folded.
TEST_F(MainWindowLooks, TheSerialOscilloscopeWindowsShowTheirWholeLabelsOnASmallScreen)
{
    constexpr unsigned kInsertSolt = 32947;
    constexpr unsigned kInsertPramo = 33131;
    for (const unsigned insert : {kInsertSolt, kInsertPramo}) {
        SCOPED_TRACE(insert);
        QTreeWidgetItem* drive = StartWithVexaA(insert);
        ASSERT_NE(drive, nullptr);
        PlaceOnSmallScreen();
        VexaScopeNodeMgr* node = OpenScopeWindow(drive);
        ASSERT_NE(node, nullptr);
        std::set<unsigned> hidden = {TzScopeServicesView::kReCollection};
        if (insert == kInsertSolt)
            hidden.insert(TzScopeServicesView::kTactTime);
        ExpectScopeWindowWhole(node, hidden);
        m_app->ExitInstance();
        m_app.reset();
    }
}

// The Brenn window: "Snap Shot" and "Tact Time" shown, the Short Angle buttons greyed.
TEST_F(MainWindowLooks, TheBrennOscilloscopeWindowShowsItsWholeLabelsOnASmallScreen)
{
    constexpr unsigned kInsertBrenn = 33117;
    QTreeWidgetItem* drive = StartWithVexaA(kInsertBrenn);
    ASSERT_NE(drive, nullptr);
    PlaceOnSmallScreen();
    VexaScopeNodeMgr* node = OpenScopeWindow(drive);
    ASSERT_NE(node, nullptr);
    std::vector<std::string> captions;
    for (TzGridRow* row : node->GetScopeView()->GetGrid()->GetRows())
        if (auto* group = dynamic_cast<TzGroupRow*>(row))
            captions.push_back(group->GetStaticHeader()->GetHeaderName());
    ASSERT_GE(captions.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(captions.begin(), captions.begin() + 4),
              (std::vector<std::string>{"Channel A", "Channel B", "Sweep Parameters", "Major Tuning Parameters"}));
    TzScopeServicesView* services = node->GetScopeView()->GetScopeServicesView();
    ASSERT_NE(services, nullptr);
    EXPECT_TRUE(services->GetControl(TzScopeServicesView::kSnapShot)->isVisible());
    EXPECT_FALSE(services->GetControl(TzScopeServicesView::kShortAngle1)->isEnabled());
    ExpectScopeWindowWhole(node, {TzScopeServicesView::kReCollection});
}

// A capture opened from a file in the oscilloscope window on a 1280 by 800 screen, at the
// scale factor the test runs with: the four channels' legends, one of the drive's longest
// signal names among them, show whole inside the services pane (wrapped onto more lines
// where the pane is narrower than a legend), and the pane does not grow wider than its
// place, so nothing of it goes out of sight to the right; the grid shows the new signals'
// names whole.
TEST_F(MainWindowLooks, TheLegendsOfAnOpenedCaptureAreWholeInTheOscilloscopeWindowOnASmallScreen)
{
    QTreeWidgetItem* drive = StartOnASmallScreen();
    ASSERT_NE(drive, nullptr);
    VexaScopeNodeMgr* node = OpenScopeWindow(drive);
    ASSERT_NE(node, nullptr);
    TzScopeView* view = node->GetScopeView();

    TempDir folder;
    const std::string capture = folder.File("Capture.csv");
    {
        std::ofstream out(capture);
        out << "Sample Period , 1 ms\nSamples per division , 32\nTrigger Signal , [7] Velocity\n"
               "Trigger Mode , [2] Rising\nTrigger Threshold , 100\nPretrigger , 10\n"
               "Time (ms) , [1] Channel A (rpm) , [2] Channel B (rpm) , [47] Channel C (A) , [72] Channel D (%)\n";
        for (int row = 0; row < 64; ++row)
            out << row << " , " << (row % 16) * 20 << " , " << 300 - row << " , " << row % 5 << " , " << row / 4 << "\n";
    }
    TzFileDialog::SetChooser([&](const TzFileDialog::Request&) { return capture; });
    QPushButton* open = nullptr;
    for (QPushButton* button : view->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Open..."))
            open = button;
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    TzFileDialog::SetChooser({});
    QTest::qWait(50);
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());

    TzScopeServicesView* services = view->GetScopeServicesView();
    ASSERT_NE(services, nullptr);
    const QWidget* viewport = services->parentWidget();
    ASSERT_NE(viewport, nullptr);
    EXPECT_LE(services->width(), viewport->width());
    bool wrapped = false;
    for (int channel = 0; channel < 4; ++channel) {
        QLabel* legend = services->GetChannelLabel(channel);
        ASSERT_TRUE(legend->isVisible()) << channel;
        SCOPED_TRACE(legend->text().toStdString());
        EXPECT_TRUE(services->rect().contains(legend->geometry()));
        EXPECT_TRUE(services->rect().contains(services->GetLabelColorCtrl(channel)->geometry()));
        // Every line of the text in the label's height, no line wider than the label.
        const QFontMetrics metrics(legend->font());
        const QRect text = metrics.boundingRect(QRect(0, 0, legend->width(), 100000), Qt::TextWordWrap, legend->text());
        EXPECT_LE(text.width(), legend->width());
        EXPECT_LE(text.height(), legend->height());
        wrapped = wrapped || text.height() > metrics.height() * 3 / 2;
    }
    // The longest names do not fit on one line in this pane.
    EXPECT_TRUE(wrapped);
    EXPECT_TRUE(services->GetChannelLabel(2)->text().startsWith(
        QStringLiteral("High Pass Filtered Current Command Variance(ANF): ")))
        << services->GetChannelLabel(2)->text().toStdString();
    // The grid's cells show the file's signals whole too (the columns fitted anew; at 1.5 the
    // grid may scroll sideways for them).
    ExpectGridTextsWhole(*view->GetGrid());
}

// The placement the window saved at scale factor 1 on a 1280 by 800 screen, and one that
// sticks out past the right and bottom edges: restored as the program starts, at the scale
// factor the test runs with, on the (smaller) screen of the test, the window opens whole
// within the screen's free area.
TEST_F(MainWindowLooks, ASavedPlacementOpensTheMainWindowWithinTheScreen)
{
    const struct {
        int left, top, right, bottom;
        const char* what;
    } cases[] = {
        {64, 40, 1216, 760, "saved on 1280 by 800 at scale 1"},
        {300, 200, 700, 500, "past the right and bottom edges"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUserValue("Window Placement", "flags", "0");
        SetUserValue("Window Placement", "showCmd", "1");
        for (const char* name : {"ptMinPosition.x", "ptMinPosition.y", "ptMaxPosition.x", "ptMaxPosition.y"})
            SetUserValue("Window Placement", name, "4294967295");
        SetUserValue("Window Placement", "rcNormalPosition.left", std::to_string(c.left));
        SetUserValue("Window Placement", "rcNormalPosition.top", std::to_string(c.top));
        SetUserValue("Window Placement", "rcNormalPosition.right", std::to_string(c.right));
        SetUserValue("Window Placement", "rcNormalPosition.bottom", std::to_string(c.bottom));
        m_app = std::make_unique<LooksApp>();
        ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
        QTest::qWait(20);
        TzMainFrame* frame = m_app->GetMainFrame();
        const QRect available = frame->screen()->availableGeometry();
        EXPECT_TRUE(frame->isVisible());
        EXPECT_TRUE(available.contains(frame->frameGeometry()))
            << available.width() << "x" << available.height() << " holds no " << frame->frameGeometry().width() << "x"
            << frame->frameGeometry().height() << " at " << frame->frameGeometry().x() << "," << frame->frameGeometry().y();
        // A placement that fits keeps its size.
        if (c.right - c.left <= available.width() && c.bottom - c.top <= available.height()) {
            EXPECT_EQ(frame->size(), QSize(c.right - c.left, c.bottom - c.top));
        }
        m_app->ExitInstance();
        m_app.reset();
    }
}

VexaScopeNodeMgr* MainWindowLooks::OpenScopeWindow(QTreeWidgetItem* drive)
{
    QTreeWidgetItem* item = ChildByPath(drive, QStringLiteral("Oscilloscope"));
    EXPECT_NE(item, nullptr);
    auto* node = item ? dynamic_cast<VexaScopeNodeMgr*>(DoubleClick(item)) : nullptr;
    EXPECT_NE(node, nullptr);
    if (!node || !node->GetScopeView())
        return nullptr;
    QTest::qWait(50);
    return node;
}

void MainWindowLooks::ExpectScopeWindowWhole(VexaScopeNodeMgr* node, std::set<unsigned> hidden)
{
    ASSERT_NE(node, nullptr);
    TzScopeView* view = node->GetScopeView();
    ASSERT_NE(view, nullptr);
    const auto textOf = [](QWidget* widget) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return button->text();
        return QString();
    };
    int checked = 0;
    for (QWidget* widget : view->findChildren<QWidget*>()) {
        const QString text = textOf(widget);
        if (!widget->isVisible() || text.isEmpty())
            continue;
        ++checked;
        SCOPED_TRACE(text.toStdString());
        EXPECT_GE(widget->width(), widget->sizeHint().width());
        EXPECT_GE(widget->height(), widget->sizeHint().height());
        // Inside its parent, so nothing of it is cut off.
        EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
            << widget->parentWidget()->metaObject()->className();
    }
    EXPECT_GT(checked, 5);

    // The services pane: every button and label whole in the width of the pane (its rows
    // may scroll up and down, never sideways), and apart from the others.
    TzScopeServicesView* services = view->GetScopeServicesView();
    ASSERT_NE(services, nullptr);
    ASSERT_TRUE(services->isVisible());
    QWidget* servicesViewport = services->parentWidget();
    ASSERT_NE(servicesViewport, nullptr);
    EXPECT_LE(services->width(), servicesViewport->width());
    const auto overlapping = [&](QWidget* parent) {
        std::vector<QWidget*> shown;
        for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && (!textOf(child).isEmpty() || qobject_cast<QComboBox*>(child)))
                shown.push_back(child);
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << textOf(shown[i]).toStdString() << " and " << textOf(shown[j]).toStdString();
        return shown.size();
    };
    EXPECT_GE(overlapping(services), 10u);
    EXPECT_GE(overlapping(view), 8u);
    for (unsigned id : {TzScopeServicesView::kTactTime, TzScopeServicesView::kReCollection,
                        TzScopeServicesView::kStop, TzScopeServicesView::kCurrentControl})
        EXPECT_EQ(services->GetControl(id)->isVisible(), hidden.count(id) == 0)
            << textOf(services->GetControl(id)).toStdString();

    // The grid opens at its first column and shows its "Value" column whole beside the
    // scroll bar, wide enough for a signal's name.
    TzPropertiesGrid* grid = view->GetGrid();
    ASSERT_NE(grid, nullptr);
    ExpectGridTextsWhole(*grid);
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    QHeaderView* header = grid->horizontalHeader();
    const int value = TzAttributeRow::kValueCol;
    EXPECT_GE(header->sectionViewportPosition(value), 0);
    EXPECT_LE(header->sectionViewportPosition(value) + header->sectionSize(value), grid->viewport()->width());
    EXPECT_GE(header->sectionSize(value), QFontMetrics(grid->font()).horizontalAdvance(QStringLiteral("Velocity Feedback")));
    // The chart keeps a fair share of the window.
    EXPECT_GE(view->GetChartView()->width(), view->width() * 2 / 5 - 10);

    // The chart: its plot area spans most of it; the time labels do not run into each other.
    TzGraphControl* chart = view->GetGraphControl();
    ASSERT_NE(chart, nullptr);
    const QRectF plot = chart->chart()->plotArea();
    EXPECT_GE(plot.width(), chart->width() / 2.0);
    EXPECT_GE(plot.height(), chart->height() / 2.0);
    const auto timeLabelsApart = [&](const char* what) {
        SCOPED_TRACE(what);
        const QRectF plotNow = chart->chart()->plotArea();
        const std::vector<TzGraph::TimeLabel>& labels = chart->GetGraph()->GetPaintedTimeLabels();
        for (const TzGraph::TimeLabel& label : labels) {
            // Whole, below the plot area, inside the chart.
            const QString text = QString::fromStdString(label.text);
            EXPECT_FALSE(text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026))) << label.text;
            EXPECT_GE(label.box.top(), plotNow.bottom() - 1) << label.text;
            EXPECT_TRUE(QRectF(chart->rect()).contains(label.box)) << label.text;
        }
        EXPECT_GE(labels.size(), 3u);
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(labels[i].box.intersects(labels[j].box)) << i << " and " << j;
    };
    timeLabelsApart("as opened");
    // Captures of other lengths: divisions too narrow for a label each.
    struct Axis {
        double minimum, maximum, division;
        const char* what;
    };
    for (const Axis& axis : {Axis{0, 300, 32, "300 ms by 32"}, Axis{0, 37.5, 0.5, "37.5 ms by 0.5"},
                             Axis{-150, 150, 10, "pretrigger half"}, Axis{0, 1000, 0.001, "too fine"}}) {
        chart->GetGraph()->SetTimeAxis(axis.minimum, axis.maximum, axis.division);
        QTest::qWait(20);
        timeLabelsApart(axis.what);
    }
}

// Not a check: under a real display (--gtest_also_run_disabled_tests, QT_QPA_PLATFORM=xcb)
// it opens the first page in the window as the program places it on its first start and
// keeps it up for TZ_LOOKS_SHOW_MS milliseconds, to be looked at or photographed.
TEST_F(MainWindowLooks, DISABLED_ShowTheFirstPage)
{
    ASSERT_EQ(RunInstallFilesSetup(), 0);
    m_app = std::make_unique<LooksApp>();
    // TZ_LOOKS_OPTION: one command-line option more (an edition, "-HBR").
    std::vector<std::string> arguments = {"Tavrin"};
    if (const char* option = std::getenv("TZ_LOOKS_OPTION"))
        arguments.emplace_back(option);
    ASSERT_TRUE(m_app->InitInstance(arguments));
    m_app->OnFileNew();
    // TZ_LOOKS_INSERT: another family's insert command; TZ_LOOKS_NODE: a node below the
    // drive to open as well.
    const char* insert = std::getenv("TZ_LOOKS_INSERT");
    ASSERT_NE(m_app->GetOffLineNodeMgr()->InsertDrive(insert ? unsigned(std::atoi(insert)) : kInsertVexaA), nullptr);
    QTest::qWait(50);
    QTreeWidgetItem* drive = m_app->GetOffLineItem()->child(0);
    DoubleClick(drive);
    if (const char* path = std::getenv("TZ_LOOKS_NODE")) {
        QTreeWidgetItem* item = ChildByPath(drive, QString::fromUtf8(path));
        ASSERT_NE(item, nullptr) << path;
        TzNodeMgr* node = DoubleClick(item);
        // TZ_LOOKS_COMMAND: a command of that node to run then (one that opens a window).
        if (const char* command = std::getenv("TZ_LOOKS_COMMAND"); command && node)
            node->DoCommand(unsigned(std::atoi(command)));
    }
    const char* show = std::getenv("TZ_LOOKS_SHOW_MS");
    QTest::qWait(show ? std::atoi(show) : 0);
}

// The pallet offset window of an Ostrel axis on a 1280 by 800 screen, at the scale factor
// the test runs with: the name and value columns share the pane, the "Value" caption in
// sight without scrolling.
TEST_F(MainWindowLooks, ThePalletWindowShowsItsValueColumnOnASmallScreen)
{
    constexpr unsigned kInsertOstrel = 42548;
    QTreeWidgetItem* drive = StartWithVexaA(kInsertOstrel);
    ASSERT_NE(drive, nullptr);
    PlaceOnSmallScreen();
    QTreeWidgetItem* module = ChildByPath(drive, QStringLiteral("Travex"));
    ASSERT_NE(module, nullptr);
    auto* node = dynamic_cast<TzPalletModuleNodeMgr*>(DoubleClick(module));
    ASSERT_NE(node, nullptr);
    node->DoCommand(pallet_node::kPalletOffsetSetup);
    QTest::qWait(50);
    ASSERT_NE(node->PalletWindow(), nullptr);
    TzPropertiesGrid* grid = node->PalletWindow()->GetParamGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
    QHeaderView* header = grid->horizontalHeader();
    const int left = header->sectionViewportPosition(TzAttributeRow::kValueCol);
    EXPECT_GE(left, 0);
    EXPECT_LE(left + header->sectionSize(TzAttributeRow::kValueCol), grid->viewport()->width());
    EXPECT_GE(header->sectionSize(TzAttributeRow::kValueCol), 100);
    EXPECT_GE(header->sectionSize(2), 160) << "the names keep room";
    EXPECT_EQ(grid->GetValueRowCol(0, TzAttributeRow::kValueCol), "Value");
}

TEST_F(MainWindowLooks, EveryToolbarButtonShowsAPictureAndTheCommandsPrompt)
{
    m_app = std::make_unique<LooksApp>();
    ASSERT_TRUE(m_app->InitInstance({"Tavrin"}));
    TzMainFrame* frame = m_app->GetMainFrame();
    // Some of the prompts' tooltips; every button has one.
    const std::map<unsigned, std::string> prompts = {
        {42546, "CommWarn"}, {32850, "Disable All"}, {42573, "Clear All Faults"}, {42501, "Locate"}};
    std::set<QByteArray> pictures;
    int buttons = 0;
    for (const TzAppCommands::ToolBar& def : TzAppCommands::ToolBars()) {
        QToolBar* bar = frame->ToolBar(def.id);
        ASSERT_NE(bar, nullptr);
        for (unsigned command : def.buttons) {
            if (command == 0)
                continue;
            SCOPED_TRACE(command);
            QAction* action = frame->CommandAction(command);
            ASSERT_NE(action, nullptr);
            auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            ASSERT_NE(tool, nullptr);
            EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonIconOnly);
            ASSERT_FALSE(action->icon().isNull());
            const QImage image = action->icon().pixmap(QSize(22, 22)).toImage();
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
            EXPECT_GT(opaque, image.width() * image.height() / 10) << "a picture, not an empty square";
            const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            EXPECT_TRUE(pictures.insert(bytes).second) << "no two buttons share a picture";
            const auto prompt = prompts.find(command);
            if (prompt != prompts.end())
                EXPECT_EQ(action->toolTip().toStdString(), prompt->second);
            else
                EXPECT_FALSE(action->toolTip().isEmpty());
            ++buttons;
        }
    }
    EXPECT_EQ(buttons, 29);
    // Our own pictures are vector drawings the program can read.
    const QStringList own = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
    EXPECT_GE(own.size(), 20);
    for (const QString& name : own)
        EXPECT_FALSE(QImageReader(QStringLiteral(":/icons/") + name).read().isNull()) << name.toStdString();
}

TEST_F(MainWindowLooks, AFreshInstallFolderGivesHelpAndTipsAndTenPagesOpenWithoutABox)
{
    ASSERT_EQ(RunInstallFilesSetup(), 0);
    for (const char* file : {"Tips_EN/Logo.htm", "Tips_EN/Context.map", "Tavrin_Eng.tip"})
        EXPECT_TRUE(fs::is_regular_file(m_install.Path() / file)) << file;
    // Files the user changed stay as they are.
    std::ofstream(m_install.Path() / "Tavrin_Eng.tip") << "My own tip.\n";
    ASSERT_EQ(RunInstallFilesSetup(), 0);
    std::ifstream tips(m_install.Path() / "Tavrin_Eng.tip");
    std::string first;
    std::getline(tips, first);
    EXPECT_EQ(first, "My own tip.");

    QTreeWidgetItem* drive = StartWithVexaA();
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(m_tips, std::vector<std::string>{"My own tip."}) << "the tip of the day at start-up";

    TzNodeMgr* node = DoubleClick(drive);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->GetPropsView(), nullptr);
    ASSERT_NE(node->GetPropsView()->GetHelpView(), nullptr);
    EXPECT_TRUE(node->GetPropsView()->GetHelpView()->IsReady()) << "the help set of the install folder";
    drive->setExpanded(true);
    QTest::qWait(20);
    ASSERT_GE(drive->childCount(), 9);
    for (int page = 0; page < 9; ++page)
        DoubleClick(drive->child(page));
    EXPECT_TRUE(m_messages.Texts().empty()) << ::testing::PrintToString(m_messages.Texts());
}

TEST(FirstPlacement, TheMainWindowFillsMostOfTheScreenCentredAndAtLeast1024By720)
{
    const struct {
        QRect screen;
        QRect window;
    } cases[] = {
        {QRect(0, 0, 1280, 800), QRect(64, 40, 1152, 720)},
        {QRect(0, 0, 1920, 1080), QRect(96, 54, 1728, 972)},
        {QRect(0, 0, 1024, 768), QRect(0, 24, 1024, 720)},
        {QRect(0, 0, 853, 533), QRect(0, 0, 853, 533)},   // 1280 by 800 at 150 %
        {QRect(100, 30, 1280, 770), QRect(164, 55, 1152, 720)},  // beside and below panels
    };
    for (const auto& c : cases)
        EXPECT_EQ(TzFirstPlacement::Geometry(c.screen), c.window) << c.screen.width() << "x" << c.screen.height();
}

TEST(FirstPlacement, ASavedPlacementIsKeptWithinTheScreensFreeArea)
{
    const struct {
        QRect saved;
        QRect screen;
        QRect window;
    } cases[] = {
        {QRect(64, 40, 1152, 720), QRect(0, 0, 1280, 770), QRect(64, 40, 1152, 720)},  // fits: as saved
        {QRect(64, 40, 1152, 720), QRect(0, 0, 853, 513), QRect(0, 0, 853, 513)},     // 1280 by 800 at 150 %
        {QRect(1000, 600, 400, 300), QRect(0, 0, 1280, 770), QRect(880, 470, 400, 300)},  // past the edges
        {QRect(-50, -20, 400, 300), QRect(100, 30, 1280, 770), QRect(100, 30, 400, 300)},  // before them
        {QRect(10, 10, 2000, 300), QRect(0, 0, 1280, 800), QRect(10, 10, 1152, 300)},  // too wide only
        {QRect(10, 10, 600, 900), QRect(0, 0, 1280, 800), QRect(10, 10, 600, 720)},   // too tall only
    };
    for (const auto& c : cases)
        EXPECT_EQ(TzFirstPlacement::Within(c.saved, c.screen), c.window)
            << c.saved.x() << "," << c.saved.y() << " " << c.saved.width() << "x" << c.saved.height() << " on "
            << c.screen.width() << "x" << c.screen.height();
}

}  // namespace
}  // namespace tz_main_window_looks_test
