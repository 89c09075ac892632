// "Insert Variable" as a person sees it: every label, radio button and button shows its
// whole text, and the dialog fits a 1280 by 800 screen (run at scale 1 and at 1.5).

#include "app/programs/TzNewVariableDlg.h"
#include "tests/app/programs/ProgramLooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tz_new_variable_dlg_looks_test {
namespace {

using namespace tztest;

TEST(NewVariableDialogLooks, EveryTextIsWholeAndTheDialogFitsTheScreen)
{
    SCOPED_TRACE("scale " + std::to_string(ScaleFactor()));
    TzNewVariableDlg dialog;
    dialog.show();
    QTest::qWait(20);
    EXPECT_EQ(ClippedTexts(dialog), std::vector<std::string>{});
    // Labels of the form: "Name", "Number of Elements"; the group "Type" with its choices.
    EXPECT_EQ(dialog.findChildren<QLabel*>().size(), 2u);
    EXPECT_EQ(dialog.findChildren<QRadioButton*>().size(), 2u);
    const QSize screen(int(1280 / ScaleFactor()), int(800 / ScaleFactor()));
    EXPECT_LE(dialog.frameGeometry().width(), screen.width());
    EXPECT_LE(dialog.frameGeometry().height(), screen.height());
}

}  // namespace
}  // namespace tz_new_variable_dlg_looks_test
