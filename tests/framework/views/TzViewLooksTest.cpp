// The views as a person sees them, at the scale factor the test program runs with (the
// suite runs once at 1 and once at 1.5): every button and check box shows its whole text
// and none covers another, a properties grid opens on its first row and column and keeps
// its columns where they are while the current cell moves, the help pane opens only
// when asked for and then takes no more than its share, and the pictures of the grid cells
// are drawn for the scale.

#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzGridBitmaps.h"
#include "framework/views/TzHelpView.h"
#include "framework/views/TzJogControlView.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzMonitorSetup.h"
#include "framework/views/TzMonitorView.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzServicesGrid.h"

#include "MonitorFixture.h"
#include "ScopeFixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QSplitter>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <memory>

namespace tz_view_looks_test {
namespace {

using namespace tztest;

double ScaleFactor()
{
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    return scale ? std::atof(scale) : 1.0;
}

// The rectangle a button draws its text in, as its style lays it out.
QRect TextRect(QAbstractButton* button)
{
    if (qobject_cast<QToolButton*>(button))
        return button->rect().adjusted(3, 3, -3, -3);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto element = qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents;
    return button->style()->subElementRect(element, &option, button);
}

// The buttons and check boxes under the widget whose text does not fit, and the pairs of
// them that cover each other.
std::vector<std::string> Faults(QWidget* root)
{
    std::vector<std::string> faults;
    std::vector<QAbstractButton*> shown;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        shown.push_back(button);
        const QRect room = TextRect(button);
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        const QFontMetrics metrics = button->fontMetrics();
        int width = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        const int height = metrics.height() * static_cast<int>(lines.size());
        if (width > room.width() || height > room.height())
            faults.push_back(QStringLiteral("\"%1\" needs %2x%3 in %4x%5")
                                 .arg(text)
                                 .arg(width)
                                 .arg(height)
                                 .arg(room.width())
                                 .arg(room.height())
                                 .toStdString());
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            QAbstractButton* a = shown[i];
            QAbstractButton* b = shown[j];
            if (a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry()))
                faults.push_back(("\"" + a->text() + "\" covers \"" + b->text() + "\"").toStdString());
        }
    return faults;
}

class ViewLooks : public MonitorFixture {
protected:
    ViewLooks()
    {
        TzMonitorView::SetFactory(&factory);
        TzMonitorSetup::SetFactory(&factory);
    }
    ~ViewLooks() override
    {
        frames.clear();
        TzMonitorView::SetFactory(nullptr);
        TzMonitorSetup::SetFactory(nullptr);
    }
    // The view in a frame of its own, shown at the size.
    template <typename View>
    View* Show(View* view, QSize size)
    {
        auto* document = new TzModelDoc;
        CSizableChildFrame* frame = document->AddView(view, nullptr);
        frame->resize(size);
        frame->show();
        QTest::qWait(20);
        frames.emplace_back(frame);
        return view;
    }
    // A properties view with all its panes and a few rows in each grid.
    TzPropertiesView* PropertiesView(QSize size)
    {
        TzPropertiesView::s_bCreateHelpPane = true;
        auto* view = new TzPropertiesView;
        TzPropertiesView::s_bCreateHelpPane = false;
        for (TzAttribute* attribute : {speed, current, torque, voltage})
            view->GetParamGrid()->GetRows().push_back(new TzEditRow(attribute, nullptr));
        view->GetParamGrid()->UpdateRows();
        view->GetStatusGrid()->GetRows().push_back(new TzAsStringRow(speed, nullptr));
        view->GetStatusGrid()->UpdateRows();
        view->SetObject(&object);
        return Show(view, size);
    }

    std::vector<std::unique_ptr<CSizableChildFrame>> frames;
    TempDir install;
    MonitorDataMgr data{install.Path().string()};
};

TEST_F(ViewLooks, EveryButtonAndCheckBoxShowsItsWholeText)
{
    SCOPED_TRACE("scale " + std::to_string(ScaleFactor()));
    PropertiesView(QSize(1000, 680));
    auto* jog = new TzJogControlView;
    jog->SetObject(&object);
    jog->SetCmdNodeMgr(&node);
    Show(jog, QSize(1000, 680));
    auto* monitor = new TzMonitorView;
    monitor->SetObject(&object);
    monitor->SetDataMgr(&data);
    monitor->SetController(&node);
    Show(monitor, QSize(1000, 680));
    // The scope view stands alone, as the program's scope pages show it.
    TestScope scope(true);
    TzScopeView scopeView;
    scopeView.SetObject(&scope);
    scopeView.show();
    std::vector<std::pair<QWidget*, const char*>> windows = {{frames[0].get(), "properties view"},
                                                             {frames[1].get(), "jog view"},
                                                             {frames[2].get(), "monitor view"},
                                                             {&scopeView, "scope view"}};

    // Each view shows its own buttons: the form's, the jog pane's, the scope's commands.
    EXPECT_GE(frames[1]->findChildren<QToolButton*>().size(), 5);
    EXPECT_GE(scopeView.findChildren<QPushButton*>().size(), 15);

    // Roomy, and as cramped as a 1280 by 800 screen at 150 % leaves a view beside the
    // workspace pane.
    for (const QSize size : {QSize(1000, 680), QSize(560, 400)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        for (auto [window, name] : windows) {
            window->resize(size);
            QTest::qWait(20);
            EXPECT_EQ(Faults(window), std::vector<std::string>{}) << name;
        }
    }
    frames.clear();
}

TEST_F(ViewLooks, AGridOpensOnItsFirstRowAndColumnAndKeepsItsColumnsWhileTheCellMoves)
{
    // A narrow grid of many rows with columns wider than the view.
    auto* view = PropertiesView(QSize(520, 420));
    TzPropertiesGrid* grid = view->GetParamGrid();
    for (int i = 0; i < 40; ++i)
        grid->GetRows().push_back(new TzEditRow(Long("Parameter " + std::to_string(i), 100 + i, i), nullptr));
    grid->SetColWidth(7, 400);
    grid->UpdateRows();
    QTest::qWait(20);
    QScrollBar* sideways = grid->horizontalScrollBar();
    ASSERT_GT(sideways->maximum(), 0) << "the columns are wider than the grid";
    EXPECT_EQ(sideways->value(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(grid->horizontalHeader()->isVisible());
    for (int col : {2, 4})
        EXPECT_LT(grid->CalcRectFromRowCol(1, col).left(), grid->viewport()->width()) << "column " << col;

    // Editing and moving down the value column scrolls down, never sideways.
    for (int row = 1; row < 40; ++row) {
        ASSERT_TRUE(grid->StartEditing());
        grid->SetControlText(std::to_string(row));
        ASSERT_TRUE(grid->SendKey(Qt::Key_Return));
        ASSERT_TRUE(grid->IsCurrentCell(row + 1, 4));
        ASSERT_EQ(sideways->value(), 0) << "after row " << row;
    }
    EXPECT_GT(grid->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->CalcRectFromRowCol(40, 4).topLeft()));

    // A cell wholly out of sight brings its column into view.
    grid->SetCurrentCell(40, 10);
    EXPECT_GT(sideways->value(), 0);
    EXPECT_TRUE(grid->viewport()->rect().intersects(grid->CalcRectFromRowCol(40, 10)));
}

TEST_F(ViewLooks, AGridWidenedAfterScrollingToItsCellGoesBackToItsFirstColumn)
{
    // Laid out narrow before its frame takes its size, as a view can be when it opens.
    auto* view = PropertiesView(QSize(160, 420));
    TzPropertiesGrid* grid = view->GetParamGrid();
    for (int i = 0; i < 10; ++i)
        grid->GetRows().push_back(new TzEditRow(Long("Parameter " + std::to_string(i), 100 + i, i), nullptr));
    grid->UpdateRows();
    QTest::qWait(20);
    QScrollBar* sideways = grid->horizontalScrollBar();
    ASSERT_TRUE(grid->SetCurrentCell(2, 4));
    ASSERT_GT(sideways->value(), 0) << "the value cell was out of sight";

    // Wide enough for the first columns and the cell: back at the first column.
    view->window()->resize(1000, 680);
    QTest::qWait(20);
    EXPECT_EQ(sideways->value(), 0);
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->CalcRectFromRowCol(2, 4)));

    // Where the user scrolled sideways, the grid stays.
    grid->SetColWidth(7, 1500);
    QTest::qWait(20);
    ASSERT_GT(sideways->maximum(), 0);
    sideways->setValue(sideways->maximum() / 2);
    const int chosen = sideways->value();
    view->window()->resize(1100, 680);
    QTest::qWait(20);
    EXPECT_EQ(sideways->value(), chosen);
}

TEST_F(ViewLooks, TheHelpPaneOpensWhenAskedAndTakesNoMoreThanItsShare)
{
    auto* view = PropertiesView(QSize(900, 640));
    QSplitter* help = view->GetHelpSplitter();
    ASSERT_NE(help, nullptr);
    QCheckBox* box = view->GetCheckBox(TzPropertiesView::kShowHelps);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(help->sizes().value(1), 0) << "no room for a pane nobody asked for";

    // "View Tooltips" of a page, and the box, open it: the short grid keeps all its rows
    // in view, the help pane gets at most 250 pixels.
    view->ShowTips();
    QTest::qWait(20);
    EXPECT_TRUE(box->isChecked());
    EXPECT_GT(help->sizes().value(1), 0);
    EXPECT_LE(help->sizes().value(1), 250);
    TzPropertiesGrid* grid = view->GetParamGrid();
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->CalcRectFromRowCol(grid->GetRowCount(), 2)));

    // With more rows than fit, the grids keep their default share (60 %) and the rest.
    for (int i = 0; i < 40; ++i)
        grid->GetRows().push_back(new TzEditRow(Long("Parameter " + std::to_string(i), 100 + i, i), nullptr));
    grid->UpdateRows();
    view->ShowTips();
    QTest::qWait(20);
    const int total = help->sizes().value(0) + help->sizes().value(1);
    EXPECT_GT(help->sizes().value(1), 0);
    EXPECT_LE(help->sizes().value(1), 250);
    EXPECT_GE(help->sizes().value(0), total * 6 / 10);

    // Resizing the window keeps the choice; clearing the box hides the pane again.
    frames.back()->resize(920, 700);
    QTest::qWait(20);
    EXPECT_GT(help->sizes().value(1), 0);
    box->click();
    QTest::qWait(20);
    EXPECT_EQ(help->sizes().value(1), 0);
}

}  // namespace
}  // namespace tz_view_looks_test

namespace tz_view_looks_test {
namespace {

// The share of the picture's pixels within `area` (device independent) that are nearly
// that colour.
double ShareOf(const QImage& image, QRectF area, QColor colour, double scale)
{
    int near = 0;
    int all = 0;
    const QRect pixels(QPoint(int(area.left() * scale), int(area.top() * scale)),
                       QPoint(int(area.right() * scale) - 1, int(area.bottom() * scale) - 1));
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            ++all;
            near += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                            std::abs(pixel.blue() - colour.blue()) < 90;
        }
    return all ? double(near) / all : 0;
}

// The pictures of the set-up pages are drawn at their size for the screen's scale: the Hall
// picture of each code fills its box of the strip 5 1 3 2 6 4 (value 0 none) and lights the
// sensors of the code's bits (U the lowest); the increase direction shows nothing, a blue
// arrow forward or a red one backward.
TEST(GridPictures, EachPictureIsDrawnAndTheHallPictureShowsItsCodeAndSensors)
{
    App();
    const double scale = qApp->devicePixelRatio();
    const QColor red(220, 0, 0);
    for (int id = TzGridBitmaps::kHallNone; id <= TzGridBitmaps::kHallLast; ++id) {
        SCOPED_TRACE(id);
        const QPixmap picture = TzGridBitmaps::Picture(id);
        ASSERT_EQ(picture.deviceIndependentSize().toSize(), QSize(290, 80));
        EXPECT_EQ(picture.size(), (QSizeF(290, 80) * scale).toSize());
        const QImage image = picture.toImage();
        const int filled = id == TzGridBitmaps::kHallNone ? -1 : id - TzGridBitmaps::kHallFirst;
        const int code = filled >= 0 ? TzGridBitmaps::kHallOrder[filled] : 0;
        for (int box = 0; box < 6; ++box)
            EXPECT_EQ(ShareOf(image, QRectF(27 + box * 40, 24, 10, 6), red, scale) > 0.8, box == filled) << "box " << box;
        for (int bit = 0; bit < 3; ++bit)
            EXPECT_EQ(ShareOf(image, QRectF(150 + bit * 46 + 17, 8, 4, 4), red, scale) > 0.8, ((code >> bit) & 1) != 0)
                << "sensor " << bit << " of code " << code;
    }
    const QRectF line(4, 6, 132, 5);
    EXPECT_LT(ShareOf(TzGridBitmaps::Picture(TzGridBitmaps::kDirectionNone).toImage(), line, QColor(0, 0, 200), scale), 0.01);
    EXPECT_GT(ShareOf(TzGridBitmaps::Picture(TzGridBitmaps::kDirectionForward).toImage(), line, QColor(0, 0, 200), scale), 0.05);
    EXPECT_GT(ShareOf(TzGridBitmaps::Picture(TzGridBitmaps::kDirectionBackward).toImage(), line, QColor(200, 0, 0), scale), 0.05);
    for (int id : {19702, 19703, 19704, 19705, 19853, 19854, 19761, 19763, 19764, 19765, 19766, 19782}) {
        EXPECT_TRUE(TzGridBitmaps::Has(id)) << id;
        const QPixmap picture = TzGridBitmaps::Picture(id);
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), TzGridBitmaps::PictureSize(id)) << id;
    }
    EXPECT_FALSE(TzGridBitmaps::Has(19999));
    EXPECT_TRUE(TzGridBitmaps::Picture(19999).isNull());
}

// A cell showing a picture is as tall and its column as wide as the picture; it shows no
// text.
TEST_F(ViewLooks, APictureCellTakesThePicturesSize)
{
    auto* view = PropertiesView(QSize(900, 500));
    TzPropertiesGrid* grid = view->GetParamGrid();
    for (int i = 0; i < 3; ++i)
        grid->GetRows().push_back(new TzEditRow(Long("Parameter " + std::to_string(i), 100 + i, i), nullptr));
    grid->UpdateRows();
    QTest::qWait(20);
    grid->SetLockReadOnly(false);
    grid->SetStyleRange(2, 4, TzCellStyle().SetValue(TzGridBitmaps::PictureText(19757)));
    EXPECT_EQ(grid->GetPictureId(2, 4), 19757);
    EXPECT_EQ(grid->GetDisplayText(2, 4), "");
    EXPECT_GE(grid->FitRowHeight(2), 80);
    EXPECT_GE(grid->ContentsWidth(4), 290);
}

}  // namespace
}  // namespace tz_view_looks_test
