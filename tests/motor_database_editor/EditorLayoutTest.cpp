// Where the record editors put the gear ratio's words and their "Close" and "Help" buttons:
// the order and alignment of the windows' drawings, not their pixels.

#include "motor_database_editor/records/MotorEditor.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

namespace kandortest::editor_layout_test {
namespace {

class EditorLayoutTest : public EveryEditorTest {
protected:
    // The widget's rectangle in the editor's coordinates.
    static QRect At(const kandor::MotorEditor& editor, const QWidget* widget)
    {
        return QRect(widget->mapTo(&editor, QPoint()), widget->size());
    }
};

TEST_F(EditorLayoutTest, TheGearRatioReadsAsOnePhraseWithPerAtTheRightBetweenItsFields)
{
    QPointer<kandor::MotorEditor> editor = Open("R1");
    ASSERT_TRUE(editor);
    auto* per = editor->findChild<QLabel*>("lblPer");
    ASSERT_TRUE(per);
    EXPECT_EQ(per->text(), "per");
    const QRect den = At(*editor, editor->findChild<QWidget*>("txtGearRatioDen"));
    const QRect num = At(*editor, editor->findChild<QWidget*>("txtGearRatioNum"));
    const QRect perAt = At(*editor, per);
    const QRect motorRevs = At(*editor, editor->findChild<QLabel*>("unittxtGearRatioDen"));
    const QRect shaftRevs = At(*editor, editor->findChild<QLabel*>("unittxtGearRatioNum"));
    // "Gear Ratio:" denominator "Motor revs", then numerator "output shaft revs", in one column.
    EXPECT_LT(At(*editor, editor->LabelOf("txtGearRatioDen")).right(), den.left());
    EXPECT_EQ(den.left(), num.left());
    EXPECT_LT(den.bottom(), num.top()) << "the denominator is the upper field";
    EXPECT_EQ(motorRevs.center().y(), den.center().y());
    EXPECT_EQ(shaftRevs.center().y(), num.center().y());
    EXPECT_GT(motorRevs.left(), den.right());
    // "per" at the right, between the two rows, right-aligned in the unit column.
    EXPECT_GT(perAt.top(), den.bottom());
    EXPECT_LT(perAt.bottom(), num.top());
    EXPECT_GT(perAt.left(), den.right());
    EXPECT_EQ(perAt.right(), motorRevs.right());
    EXPECT_EQ(per->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(editor->LabelOf("txtGearRatioNum")->text().isEmpty()) << "nothing left of the lower field";
    EXPECT_EQ(editor->findChild<QWidget*>("txtGearRatioNum")->accessibleName(), "Gear Ratio (output shaft revs)");

    // "per" greys with the other ratio words while the gearbox box is clear.
    auto* gearBox = editor->findChild<QCheckBox*>("chkGearBox");
    for (bool ticked : {false, true}) {
        gearBox->setChecked(ticked);
        EXPECT_EQ(per->isEnabled(), ticked);
        EXPECT_EQ(editor->LabelOf("txtGearRatioDen")->isEnabled(), ticked);
    }
    EXPECT_TRUE(editor->close());
}

TEST_F(EditorLayoutTest, CloseAndHelpStandWhereEachEditorDrawsThem)
{
    // Rotary: one above the other under the right column, flush with its right edge, at the
    // right of the Mtr/Blob band, which ends before them. Linear: side by side in the right
    // column, below "Thermal" and above the band. Induction: one above the other at the
    // bottom right, below the "Mtr Data" frame and flush with it.
    struct Case {
        const char* model;
        bool sideBySide;
        const char* besideFrame;  // the buttons stand right of it, within its height
        const char* aboveFrame;   // the buttons stand below it
        const char* belowFrame;   // the buttons stand above it
        bool flush;               // Help's right edge is the frame column's
    } const cases[] = {
        {"R1", false, "Mtr/Blob Data", "Gearing", nullptr, true},
        {"L2", true, nullptr, "Thermal", "Mtr/Blob Data", false},
        {"I3", false, nullptr, "Mtr Data", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        QPointer<kandor::MotorEditor> editor = Open(c.model);
        ASSERT_TRUE(editor);
        const QRect close = At(*editor, editor->findChild<QPushButton*>("btnOK"));
        const QRect help = At(*editor, editor->findChild<QPushButton*>("btnHelp"));
        if (c.sideBySide) {
            EXPECT_EQ(close.top(), help.top());
            EXPECT_LT(close.right(), help.left()) << "Close left of Help";
        } else {
            EXPECT_EQ(close.left(), help.left());
            EXPECT_EQ(close.right(), help.right());
            EXPECT_LT(close.bottom(), help.top()) << "Close above Help";
        }
        if (c.besideFrame) {
            const QRect band = At(*editor, editor->Frame(c.besideFrame));
            EXPECT_GT(close.left(), band.right());
            EXPECT_GE(close.top(), band.top());
            EXPECT_LE(help.bottom(), band.bottom());
            EXPECT_EQ(band.left(), At(*editor, editor->Frame("General")).left()) << "the band starts at the left";
        }
        if (c.belowFrame) {
            EXPECT_LT(std::max(close.bottom(), help.bottom()), At(*editor, editor->Frame(c.belowFrame)).top());
        }
        const QRect above = At(*editor, editor->Frame(c.aboveFrame));
        EXPECT_GT(close.top(), above.bottom());
        // At the right: Help's right edge no further than the frame column's, past its middle.
        EXPECT_GT(help.left(), above.center().x());
        if (c.flush) {
            EXPECT_EQ(help.right(), above.right());
        } else {
            EXPECT_LE(help.right(), above.right());
        }
        // Nothing stands right of the frames: the margin there is the one at the left.
        const QWidget* general = editor->Frame("General");
        EXPECT_EQ(general->parentWidget()->width() - 1 - editor->Frame(c.aboveFrame)->geometry().right(),
                  general->geometry().left());
        EXPECT_TRUE(editor->close());
        Settle();
    }
}

// Not a check: under a real display (--gtest_also_run_disabled_tests, QT_QPA_PLATFORM=xcb)
// it shows the editor of TZ_LOOKS_EDITOR ("R1" rotary, "L2" linear, "I3" induction) in
// blob mode for TZ_LOOKS_SHOW_MS milliseconds, to be looked at or photographed.
TEST_F(EditorLayoutTest, DISABLED_ShowAnEditor)
{
    const char* model = std::getenv("TZ_LOOKS_EDITOR");
    const char* show = std::getenv("TZ_LOOKS_SHOW_MS");
    QPointer<kandor::MotorEditor> editor = Open(model ? model : "R1");
    ASSERT_TRUE(editor);
    editor->raise();
    QTest::qWait(show ? std::atoi(show) : 3000);
    editor->close();
}

} // namespace
} // namespace kandortest::editor_layout_test
