// A person with the keys and the mouse, and with a screen reader, at the pages of a drive of
// each line (analog, network, linear, serial). The suite runs once without a screen reader
// and once with one (test_app_reader_on), whose bridge holds each key and posts a copy of it
// later.
// One pick, one write: the person picks an entry in a drop-down list of the drive's own
// page, with the keys (a click opens the list, Down or Up to the entry, Return) or with the
// mouse (a click on the entry), on a choice row and an on/off row, once while the drive
// refuses the parameter (as an enabled drive refuses it) and once while it takes it. Each
// pick reaches the drive as one write (a refusal as the storage's four attempts of it, the
// comm warning history one line more), the row showing the drive's value.
// The command rows of every kind of page are buttons on the accessibility bus: each page's
// pane has one push button per command row, named with its text, and a press of one, found
// by its text as a screen reader finds it, runs its command.

#include "app/online/CCommWarningHistory.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "app/shell/TzMainFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzServicesGrid.h"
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
#include "tests/app/shell/AccessibleTree.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"
#include "tests/drives/models/BrennFixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QApplication>

#include <cstdlib>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace tavrin_screen_reader_end_to_end_test {
namespace {

using namespace tztest;

constexpr int kValue = TzAttributeRow::kValueCol;
constexpr std::size_t kAttempts = 4;  // a refused write's attempts

// A row of the drive's page and the parameter its writes go to ("CHP" and its number).
struct PickedRow {
    const char* name;
    const char* write;
};

class TavrinScreenReader;

// A command row pressed on a page (its path under the drive's item, "" for the drive's own),
// and what shows that its command ran: the check of the program and what it looks for.
struct Press {
    const char* page;
    const char* text;
    bool (TavrinScreenReader::*ran)(const std::string& what) const;
    const char* what;
};

// A drive of a line as it is put on the line, its two rows and its command rows pressed.
struct Line {
    const char* name;
    std::function<void(SimAsciiDrive&)> values;  // over the VexaA values of the program fixture
    const char* scanKey;                         // the scan's settings that look for it, if needed
    PickedRow choice;
    PickedRow onOff;
    std::vector<Press> presses;
};

void PrintTo(const Line& line, std::ostream* out)
{
    *out << line.name;
}

class TavrinScreenReader : public TavrinProgram, public ::testing::WithParamInterface<Line> {
public:
    // Whether a window whose title ends with the text shows (the drive's name goes first): a
    // document window of the main window or a window of its own.
    bool WindowShows(const std::string& title) const
    {
        const auto named = [&](QWidget* window) {
            const std::string shown = window->windowTitle().toStdString();
            return window->isVisible() && shown.size() >= title.size() &&
                   shown.compare(shown.size() - title.size(), title.size(), title) == 0;
        };
        const QList<QMdiSubWindow*> documents = m_app->GetMainFrame()->MdiArea()->subWindowList();
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(documents.begin(), documents.end(), named) || std::any_of(windows.begin(), windows.end(), named);
    }
    bool Sent(const std::string& frame) const { return !SentWith(frame).empty(); }
    bool Told(const std::string& text) const
    {
        return std::find(m_boxes.Texts().begin(), m_boxes.Texts().end(), text) != m_boxes.Texts().end();
    }

protected:
    // A reply late by the machine's load is no read error whose box comes between two keys.
    TavrinScreenReader() : TavrinProgram(1000) {}

    void SetUp() override
    {
        TavrinProgram::SetUp();
        GetParam().values(m_drive);
        // The page's polls read what the drive holds and ask nothing: every read it does not
        // hold answers zero.
        m_drive.AnswerEveryRead("0000");
        m_drive.AddAcknowledged("XCE0&3");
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

    // The page at the path under the drive's item, opened as a double-click opens it: its
    // window, or null.
    QMdiSubWindow* OpenPage(TzObject& drive, const std::string& path, TzNodeMgr*& node)
    {
        QTreeWidgetItem* item = OnLineItemOf(*m_app, &drive);
        for (std::size_t start = 0; item && start < path.size();) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            item = Child(item, path.substr(start, end - start));
            start = end + 1;
        }
        node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        if (!node)
            return nullptr;
        m_app->GetWorkspaceView()->setCurrentItem(item);
        node->DoDefaultAction();
        QMdiSubWindow* window = nullptr;
        for (QWidget* up = node->GetPropsView(); up && !window; up = up->parentWidget())
            window = qobject_cast<QMdiSubWindow*>(up);
        return window;
    }

    // Every command row of the page's pane is a push button on the bus, named with its text,
    // with a press action; the one of the text, found under the page's window by its text, is
    // pressed, and its command runs.
    void ExpectCommandRowsOnTheBus(TzObject& drive, const Press& press)
    {
        SCOPED_TRACE(std::string(press.page) + ": " + press.text);
        TzNodeMgr* node = nullptr;
        QMdiSubWindow* window = OpenPage(drive, press.page, node);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(node->GetPropsView()->GetServicesGrid(), nullptr);
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(window);
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(node->GetPropsView()->GetServicesGrid());
        ASSERT_NE(pane, nullptr);
        std::vector<std::string> rows;
        for (TzGridRow* row : node->GetPropsView()->GetServicesGrid()->GetRows())
            if (auto* command = dynamic_cast<TzCommandRow*>(row); command && command->GetText() != " ")
                rows.push_back(command->GetText());
        std::vector<std::string> buttons;
        for (int i = 0; i < pane->childCount(); ++i) {
            QAccessibleInterface* button = pane->child(i);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->role(), QAccessible::Button);
            ASSERT_NE(button->actionInterface(), nullptr);
            EXPECT_EQ(button->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
            EXPECT_EQ(button->parent(), pane);
            EXPECT_EQ(pane->indexOfChild(button), i);
            buttons.push_back(button->text(QAccessible::Name).toStdString());
        }
        EXPECT_EQ(buttons, rows);
        QAccessibleInterface* button = FindAccessible(page, QAccessible::Button, QString::fromUtf8(press.text));
        ASSERT_NE(button, nullptr) << "no button of the text under the page's window";
        m_sim.ClearLog();
        m_boxes.Clear();
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(RunEventsUntil([&] { return (this->*press.ran)(press.what); }))
            << "nothing showed that it ran: " << press.what << "; boxes " << ::testing::PrintToString(m_boxes.Texts());
    }

    AnsweredBoxes m_boxes;
    mutable std::mutex m_refusedMutex;
    std::string m_refused;
};

// What shows a command ran: a window of the title (a document window or one of its own), a
// frame to the drive, a box of the text.
constexpr auto kOpens = &TavrinScreenReader::WindowShows;
constexpr auto kSends = &TavrinScreenReader::Sent;
constexpr auto kTells = &TavrinScreenReader::Told;

const Line kLines[] = {
    {"VexaA",
     [](SimAsciiDrive&) {},
     nullptr,
     {"Power Sag Warning Enable", "CHP511"},
     {"Command Polarity", "CHP002"},
     {{"", "Velocity Control Panel...", kOpens, " - Velocity Control Panel"},
      {"Faults", "Fault History...", kOpens, " - Fault History"},
      {"Mode Configuration/Indexing", "Indexing Teaching Pannel", kOpens, " - Indexing Teaching Panel"},
      {"Control Panel/Indexing Control", "Stop Index", kSends, "XCE0&3"},
      {"Tuning", "Tuning with Programmed Run", kOpens, "Tuning with Programmed Run"},
      {"Bode Plot", "Start Excitation & Measure ", kTells,
            "Please, check the Bode Plot Parameters!!\n\r\n\rYou Should turn on Bode Plot Function Enable Flag."},
      {"Group/Group 0 : Basic", "Save Parameters", kSends, "STR00712"},
      {"Digital Inputs", "Save Parameters", kSends, "STR00712"}}},
    {"VexaN",
     [](SimAsciiDrive& d) { SetModelValues(d, "305", "2.05", "0"); },
     nullptr,
     {"Power Sag Warning Enable", "CHP511"},
     {"Command Polarity", "CHP002"},
     {{"ECAT Objects/PDOMapping", "Edit Receive PDO Map", kOpens, " - Edit Receive PDO Map"},
      {"ECAT OP Mode/CSP", "Save ECAT Objects", kSends, "PDW00101003TT&SAVE"}}},
    {"Ostrel",
     [](SimAsciiDrive& d) { SetLinearDriveValues(d, "600", "1.18"); },
     nullptr,
     {"Power Sag Warning Enable", "CHP511"},
     {"Command Polarity", "CHP002"},
     {{"", "Velocity Control Panel...", kOpens, " - Velocity Control Panel"},
      {"Faults", "Fault History...", kOpens, " - Fault History"}}},
    {"Brenn",
     [](SimAsciiDrive& d) { d.SetValue("SET702", "200"), SetSerialDriveValues(d, "1.30.0", "200"); },
     "Brenn",
     {"Velocity Limit Mode", "CHP213"},
     {"Command Polarity", "CHP002"},
     {{"", "Velocity Control Panel...", kOpens, " - Velocity Control Panel"},
      {"Faults", "Fault Detail...", kSends, "DIE0100"}}},
};

TEST_P(TavrinScreenReader, EachPickIsOneWriteAndEachCommandRowIsPressedByItsText)
{
    EXPECT_EQ(ScreenReader::Listening(), ScreenReader::Wanted()) << "the run's screen reader";
    TzObject* drive = StartWithOneDrive();
    ASSERT_NE(drive, nullptr);
    ASSERT_NE(OpenDrivePage(*drive), nullptr);
    m_boxes.Clear();
    ExpectOneWriteEachPick(*drive, GetParam().choice);
    ExpectOneWriteEachPick(*drive, GetParam().onOff);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{});
    for (const Press& press : GetParam().presses)
        ExpectCommandRowsOnTheBus(*drive, press);
}

INSTANTIATE_TEST_SUITE_P(Lines, TavrinScreenReader, ::testing::ValuesIn(kLines),
                         [](const ::testing::TestParamInfo<Line>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tavrin_screen_reader_end_to_end_test
