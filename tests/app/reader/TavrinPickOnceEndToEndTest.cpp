// One pick, one write: a person picks an entry in a drop-down list of the drive's own page,
// with the keys (a click opens the list, Down or Up to the entry, Return) or with the mouse
// (a click on the entry), on a choice row and an on/off row of a drive of each line (analog,
// network, linear, serial), once while the drive refuses the parameter (as an enabled drive
// refuses it) and once while it takes it. Each pick reaches the drive as one write (a refusal
// as the storage's four attempts of it, the comm warning history one line more), the row
// showing the drive's value. The suite runs once without a screen reader and once with one
// (test_app_reader_on), whose bridge holds each key and posts a copy of it later.

#include "app/online/CCommWarningHistory.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/keys/KeysSupport.h"
#include "tests/app/online/LinearDriveValues.h"
#include "tests/app/online/PersonAtThePage.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/outside/ScreenReader.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"

#include <QAbstractItemView>
#include <QApplication>

#include <cstdlib>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace tavrin_pick_once_end_to_end_test {
namespace {

using namespace tztest;

constexpr int kValue = TzAttributeRow::kValueCol;
constexpr std::size_t kAttempts = 4;  // a refused write's attempts

// A row of the drive's page and the parameter its writes go to ("CHP" and its number).
struct PickedRow {
    const char* name;
    const char* write;
};

// A drive of a line as it is put on the line, and its two rows.
struct Line {
    const char* name;
    std::function<void(SimAsciiDrive&)> values;  // over the VexaA values of the program fixture
    const char* scanKey;                         // the scan's settings that look for it, if needed
    PickedRow choice;
    PickedRow onOff;
};

void PrintTo(const Line& line, std::ostream* out)
{
    *out << line.name;
}

const Line kLines[] = {
    {"VexaA", [](SimAsciiDrive&) {}, nullptr, {"Power Sag Warning Enable", "CHP511"},
     {"Command Polarity", "CHP002"}},
    {"VexaN", [](SimAsciiDrive& d) { SetModelValues(d, "305", "2.05", "0"); }, nullptr,
     {"Power Sag Warning Enable", "CHP511"}, {"Command Polarity", "CHP002"}},
    {"Ostrel", [](SimAsciiDrive& d) { SetLinearDriveValues(d, "600", "1.18"); }, nullptr,
     {"Power Sag Warning Enable", "CHP511"}, {"Command Polarity", "CHP002"}},
    {"Brenn", [](SimAsciiDrive& d) { d.SetValue("SET702", "200"), SetSerialDriveValues(d, "1.30.0", "200"); },
     "Brenn", {"Velocity Limit Mode", "CHP213"}, {"Command Polarity", "CHP002"}},
};

class PickOnce : public TavrinProgram, public ::testing::WithParamInterface<Line> {
protected:
    // A reply late by the machine's load is no read error whose box comes between two keys.
    PickOnce() : TavrinProgram(1000) {}

    void SetUp() override
    {
        TavrinProgram::SetUp();
        GetParam().values(m_drive);
        // The page's polls read what the drive holds and ask nothing: every read it does not
        // hold answers zero.
        m_drive.AnswerEveryRead("0000");
        if (const char* key = GetParam().scanKey) {
            SetUserValue("Serial Port", "Baud Rate", "38400");
            SetUserValue(TzScanInfo::kSection, std::string("Scan") + key, "1");
            SetUserValue(TzScanInfo::kSection, std::string(key) + "NodeTo", "1");
        }
        // While a parameter is refused, its writes get the answer of an enabled drive.
        m_sim.SetResponder([this](const std::string& frame) {
            const std::string refused = RefusedWrite();
            if (!refused.empty() && frame.find("#" + refused) != std::string::npos)
                return Ctl(0x1D);
            return m_drive.Respond(frame);
        });
    }
    void TearDown() override
    {
        m_sim.SetResponder({});
        TavrinProgram::TearDown();
    }

    std::string RefusedWrite() const
    {
        std::lock_guard lock(m_refusedMutex);
        return m_refused;
    }
    void Refuse(const std::string& write)
    {
        std::lock_guard lock(m_refusedMutex);
        m_refused = write;
    }

    // The drive's own page, opened as a double-click opens it, maximized in front.
    TzPropertiesGrid* OpenDrivePage(TzObject& drive)
    {
        TzMainFrame& frame = *m_app->GetMainFrame();
        frame.resize(1280, 900);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        GridPerson::Activate(&frame);
        TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, &drive));
        return node ? OpenPageInFront(*node) : nullptr;
    }

    int HistoryLines() const { return static_cast<int>(m_app->GetCommWarnHistory()->Lines().size()); }

    // Opens the row's list with a click on its value cell: the list, or null when it did not
    // show (a display without a window manager takes a popup's window away now and then; a
    // person then clicks again, or opens it from the keys).
    QAbstractItemView* OpenList(GridPerson& person, int row)
    {
        for (int tries = 0; tries < 3 && !QApplication::activePopupWidget(); ++tries) {
            person.Click(row, kValue);
            if (!QApplication::activePopupWidget() && person.ControlHasFocus())
                person.Key(Qt::Key_Down, Qt::AltModifier);
            EXPECT_TRUE(ScreenReader::KeysHandled(person.KeyWindow()));
        }
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup->findChild<QAbstractItemView*>() : nullptr;
    }

    // The person picks the entry in the row's list, from the keys or with the mouse, and the
    // program has handled every key and click of it.
    void Pick(GridPerson& person, int row, int entry, bool mouse)
    {
        QAbstractItemView* list = OpenList(person, row);
        ASSERT_NE(list, nullptr) << "the list never showed";
        QWindow* popup = list->window()->windowHandle();
        if (mouse) {
            const QRect rect = list->visualRect(list->model()->index(entry, 0));
            QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, list->viewport()->mapTo(list->window(), rect.center()));
        } else {
            const int from = list->currentIndex().row();
            for (int moves = std::abs(entry - from); moves > 0; --moves)
                QTest::keyClick(popup, entry > from ? Qt::Key_Down : Qt::Key_Up);
            // Return once the person sees the entry highlighted.
            ASSERT_TRUE(RunEventsUntil([&] { return list->currentIndex().row() == entry; }))
                << "the list stayed on " << list->currentIndex().row();
            QTest::keyClick(popup, Qt::Key_Return);
        }
        // The pick may build the page anew: the main window takes the key that shows it done.
        ASSERT_TRUE(ScreenReader::KeysHandled(m_app->GetMainFrame()->windowHandle())) << "the keys never came";
    }

    // Four picks in the row, each to the entry after the one it shows: from the keys, refused
    // and taken, then with the mouse, refused and taken. Each is one write of the drive. (A
    // pick may build the page's rows anew: each pick finds the grid again.)
    void ExpectOneWriteEachPick(TzObject& drive, const PickedRow& picked)
    {
        SCOPED_TRACE(picked.name);
        const auto page = [&]() -> TzPropertiesGrid* {
            TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, &drive));
            return node && node->GetPropsView() ? node->GetPropsView()->GetParamGrid() : nullptr;
        };
        for (const bool mouse : {false, true})
            for (const bool refused : {true, false}) {
                SCOPED_TRACE(std::string(mouse ? "with the mouse" : "from the keys") +
                             (refused ? ", refused" : ", taken"));
                ASSERT_NE(page(), nullptr);
                TzPropertiesGrid& grid = *page();
                GridPerson person(grid);
                const int row = RowOf(grid, picked.name);
                ASSERT_GT(row, 0);
                ASSERT_TRUE(OpenRow(grid, picked.name));
                const int entries = static_cast<int>(
                    TzComboBox::EntriesOf(grid.GetStyleRowCol(row, kValue).GetChoiceList()).size());
                ASSERT_GE(entries, 2);
                const std::string shown = grid.GetValueRowCol(row, kValue);
                const int entry = (std::atoi(shown.c_str()) + 1) % entries;
                Refuse(refused ? picked.write : "");
                m_sim.ClearLog();
                const int lines = HistoryLines();
                Pick(person, row, entry, mouse);
                const std::vector<std::string> writes = SentWith(picked.write);
                ASSERT_FALSE(writes.empty()) << "the pick wrote nothing";
                EXPECT_EQ(writes, std::vector<std::string>(refused ? kAttempts : 1, writes.front()));
                EXPECT_EQ(HistoryLines(), lines + (refused ? 1 : 0));
                ASSERT_NE(page(), nullptr);
                TzPropertiesGrid& after = *page();
                EXPECT_EQ(after.GetValueRowCol(RowOf(after, picked.name), kValue),
                          refused ? shown : std::to_string(entry));
                Refuse("");
            }
    }

    AnsweredBoxes m_boxes;
    mutable std::mutex m_refusedMutex;
    std::string m_refused;
};

TEST_P(PickOnce, EachPickInAChoiceAndAnOnOffRowIsOneWrite)
{
    EXPECT_EQ(ScreenReader::Listening(), ScreenReader::Wanted()) << "the run's screen reader";
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    ASSERT_NE(OpenDrivePage(*drive), nullptr);
    m_boxes.Clear();
    ExpectOneWriteEachPick(*drive, GetParam().choice);
    ExpectOneWriteEachPick(*drive, GetParam().onOff);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Lines, PickOnce, ::testing::ValuesIn(kLines),
                         [](const ::testing::TestParamInfo<Line>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrin_pick_once_end_to_end_test
