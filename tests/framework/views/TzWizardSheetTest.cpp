// The wizard sheet: where a page's answer moves it, the forward flag, the page history, the
// buttons a page asks for, pages built once, and one handler per click.

#include "framework/views/TzWizardSheet.h"
#include "tests/framework/views/GridFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace tz_wizard_sheet_test {
namespace {

// A page whose Next and Back answer what the test sets, counting its calls.
class Page : public TzWizardPage {
public:
    Page(int id, unsigned buttons = TzWizardSheet::kBack | TzWizardSheet::kNext)
        : TzWizardPage(id, "Page " + std::to_string(id)), m_buttons(buttons)
    {
    }
    void OnInitDialog() override { ++built; }
    void OnSetActive() override
    {
        ++activated;
        Sheet()->SetWizardButtons(m_buttons);
    }
    int OnWizardNext() override
    {
        ++nexts;
        if (during)
            during();
        return next;
    }
    int OnWizardBack() override { return back; }
    bool OnWizardFinish() override
    {
        ++finishes;
        return finish;
    }

    int next = 0;
    int back = 0;
    bool finish = true;
    std::function<void()> during;
    int built = 0;
    int activated = 0;
    int nexts = 0;
    int finishes = 0;

private:
    unsigned m_buttons;
};

struct Sheet : ::testing::Test {
    QApplication& app = tztest::App();
    TzWizardSheet sheet{"Test Wizard"};
    Page* pages[4] = {new Page(10, TzWizardSheet::kNext), new Page(20), new Page(30),
                      new Page(40, TzWizardSheet::kBack | TzWizardSheet::kFinish)};

    Sheet()
    {
        for (Page* page : pages)
            sheet.AddPage(page);
        sheet.Start();
    }
    int Current() const { return sheet.CurrentPage() ? sheet.CurrentPage()->Id() : 0; }
};

TEST_F(Sheet, APagesAnswerPicksTheNextPage)
{
    struct Case {
        int answer;
        int from;
        int to;
    } cases[] = {
        {0, 10, 20},   // the neighbour in sheet order
        {-1, 20, 20},  // stay
        {40, 20, 40},  // a page by id
        {99, 40, 40},  // no such page: stay
    };
    sheet.show();
    for (const Case& c : cases) {
        ASSERT_EQ(Current(), c.from);
        auto* page = static_cast<Page*>(sheet.CurrentPage());
        page->next = c.answer;
        // Finish replaces Next on the last page: its answer is not asked for there.
        if (page->Id() == 40)
            break;
        sheet.Next();
        EXPECT_EQ(Current(), c.to) << c.answer;
    }
    // Back with 0 goes to the neighbour before; -1 stays.
    pages[3]->back = -1;
    sheet.Back();
    EXPECT_EQ(Current(), 40);
    pages[3]->back = 0;
    sheet.Back();
    EXPECT_EQ(Current(), 30);
}

TEST_F(Sheet, TheHistoryHoldsTenEntriesAndEntryZeroStaysZero)
{
    EXPECT_EQ(sheet.HistoryTop(), 0);
    EXPECT_EQ(sheet.PopPage(), 0) << "entry 0, the bottom";
    EXPECT_EQ(sheet.PopPage(), -1) << "below the bottom";
    for (int id = 1; id <= 12; ++id)
        sheet.PushPage(id);
    // The top went from -1 to 9: ids 1 to 10 are kept, the pushes past the end are dropped.
    EXPECT_EQ(sheet.HistoryTop(), 9);
    EXPECT_EQ(sheet.History()[0], 1);
    EXPECT_EQ(sheet.History()[9], 10);
    for (int id = 10; id >= 1; --id)
        EXPECT_EQ(sheet.PopPage(), id);
    EXPECT_EQ(sheet.PopPage(), -1);
}

TEST_F(Sheet, ButtonsFollowThePageAndPagesAreBuiltOnce)
{
    sheet.show();
    EXPECT_FALSE(sheet.BackButton()->isEnabled()) << "the first page asks for Next only";
    EXPECT_TRUE(sheet.NextButton()->isVisible());
    EXPECT_FALSE(sheet.FinishButton()->isVisible());
    QTest::mouseClick(sheet.NextButton(), Qt::LeftButton);
    EXPECT_TRUE(sheet.BackButton()->isEnabled());
    pages[1]->next = 40;
    QTest::mouseClick(sheet.NextButton(), Qt::LeftButton);
    EXPECT_EQ(Current(), 40);
    EXPECT_FALSE(sheet.NextButton()->isVisible()) << "Finish takes its place";
    EXPECT_TRUE(sheet.FinishButton()->isVisible());
    // Back and forth again: every page built once, activated on every showing.
    pages[3]->back = 20;
    QTest::mouseClick(sheet.BackButton(), Qt::LeftButton);
    QTest::mouseClick(sheet.NextButton(), Qt::LeftButton);
    EXPECT_EQ(pages[1]->built, 1);
    EXPECT_EQ(pages[1]->activated, 2);
    EXPECT_EQ(pages[3]->built, 1);
    EXPECT_EQ(pages[3]->activated, 2);
    EXPECT_EQ(pages[2]->built, 0) << "never shown";

    // A Finish the page refuses keeps the sheet open; one it takes closes it accepted.
    pages[3]->finish = false;
    QTest::mouseClick(sheet.FinishButton(), Qt::LeftButton);
    EXPECT_TRUE(sheet.isVisible());
    pages[3]->finish = true;
    QTest::mouseClick(sheet.FinishButton(), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(pages[3]->finishes, 2);
}

TEST_F(Sheet, AClickWhileAHandlerRunsIsIgnored)
{
    sheet.show();
    // The handler lets events run (as a drive exchange does) and the user clicks again,
    // on Next and on Cancel.
    pages[0]->during = [&] {
        QTest::mouseClick(sheet.NextButton(), Qt::LeftButton);
        sheet.Next();
        sheet.reject();
        QApplication::processEvents();
    };
    QTest::mouseClick(sheet.NextButton(), Qt::LeftButton);
    EXPECT_EQ(pages[0]->nexts, 1);
    EXPECT_EQ(pages[1]->nexts, 0);
    EXPECT_EQ(Current(), 20);
    EXPECT_TRUE(sheet.isVisible()) << "Cancel during the handler is not taken";
    QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace tz_wizard_sheet_test
