// "Insert Variable" as a person sees it: every label, radio button and button shows its
// whole text, and the dialog fits a 1280 by 800 screen (run at scale 1 and at 1.5).

#include "app/programs/TzNewVariableDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

double ScaleFactor()
{
    const char* scale = std::getenv("QT_SCALE_FACTOR");
    return scale ? std::atof(scale) : 1.0;
}

// The rectangle a button draws its text in.
QRect TextRect(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto element =
        qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents;
    return button->style()->subElementRect(element, &option, button);
}

TEST(NewVariableDialogLooks, EveryTextIsWholeAndTheDialogFitsTheScreen)
{
    SCOPED_TRACE("scale " + std::to_string(ScaleFactor()));
    TzNewVariableDlg dialog;
    dialog.show();
    QTest::qWait(20);
    std::vector<std::string> clipped;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (label->isVisible() && needed > label->contentsRect().width())
            clipped.push_back(label->text().toStdString());
    }
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (button->isVisible() && button->fontMetrics().horizontalAdvance(text) > TextRect(button).width())
            clipped.push_back(text.toStdString());
    }
    EXPECT_EQ(clipped, std::vector<std::string>{});
    // Labels of the form: "Name", "Number of Elements"; the group "Type" with its choices.
    EXPECT_EQ(dialog.findChildren<QLabel*>().size(), 2u);
    EXPECT_EQ(dialog.findChildren<QRadioButton*>().size(), 2u);
    const QSize screen(int(1280 / ScaleFactor()), int(800 / ScaleFactor()));
    EXPECT_LE(dialog.frameGeometry().width(), screen.width());
    EXPECT_LE(dialog.frameGeometry().height(), screen.height());
}

} // namespace
