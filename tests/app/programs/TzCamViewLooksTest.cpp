// The cam editor as a person sees it: in its left column of 225 pixels every label and
// button of the properties pane shows its whole text, the point table opens at its first
// row and column with its headers whole, and the window fits a 1280 by 800 screen (run at
// scale 1 and at 1.5). TZ_LOOKS_SHOT=<file.png> keeps a picture of it.

#include "app/programs/TzCamFile.h"
#include "app/programs/TzCamPropsView.h"
#include "app/programs/TzCamTableView.h"
#include "app/programs/TzCamView.h"
#include "tests/app/programs/ProgramLooks.h"

#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

namespace tz_cam_view_looks_test {
namespace {

using namespace tztest;

TEST(CamEditorLooks, EveryTextIsWholeInTheLeftColumn)
{
    SCOPED_TRACE("scale " + std::to_string(ScaleFactor()));
    TzCamFile cam;
    std::string message;
    ASSERT_TRUE(cam.ImportCsv("0,0\n100,50,0.25\n250,-120\n400,0\n600,80\n1000,0", message)) << message;
    cam.ComputeCurves();
    TzCamView view;
    const QSize screen(int(1280 / ScaleFactor()), int(800 / ScaleFactor()));
    view.resize(std::min(1000, screen.width() - 40), std::min(640, screen.height() - 60));
    view.SetCam(&cam);
    view.show();
    QTest::qWait(50);
    EXPECT_EQ(view.Columns()->sizes().front(), TzCamView::kLeftWidth);
    EXPECT_EQ(ClippedTexts(*view.Props()), std::vector<std::string>{});
    TzCamTableView* table = view.Table();
    EXPECT_EQ(table->verticalScrollBar()->value(), 0);
    EXPECT_EQ(table->horizontalScrollBar()->value(), 0);
    for (int column = 0; column < 3; ++column) {
        const QString header = table->horizontalHeaderItem(column)->text().trimmed();
        EXPECT_GE(table->columnWidth(column), table->horizontalHeader()->fontMetrics().horizontalAdvance(header))
            << header.toStdString();
    }
    EXPECT_LE(view.frameGeometry().width(), screen.width());
    EXPECT_LE(view.frameGeometry().height(), screen.height());
    if (const char* shot = std::getenv("TZ_LOOKS_SHOT"))
        view.grab().save(QString::fromLocal8Bit(shot));
}

}  // namespace
}  // namespace tz_cam_view_looks_test
