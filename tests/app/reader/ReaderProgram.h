#pragma once
// The program as a person with the keys and the mouse, and with a screen reader, meets it on
// an X11 display (the suite's run decides whether a screen reader is there,
// tests/app/outside/ScreenReader.h): the drive on the line refuses the parameter it is told
// to (as an enabled drive refuses it); picks in a drop-down list from the keys or with the
// mouse; the command rows of a page found and pressed by their texts on the accessibility bus.

#include "app/online/CCommWarningHistory.h"
#include "app/online/TzScanInfo.h"
#include "app/shell/TzMainFrame.h"
#include "app/shell/TzMorvaneApp.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzComboBox.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzWorkspaceView.h"
#include "tests/app/keys/KeysSupport.h"
#include "tests/app/online/PersonAtThePage.h"
#include "tests/app/online/TreeTestSupport.h"
#include "tests/app/outside/ScreenReader.h"
#include "tests/app/shell/AccessibleTree.h"
#include "tests/app/shell/GridTestSupport.h"
#include "tests/app/shell/TavrinProgramFixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace tztest {

// A row of a drive's page and the parameter its writes go to ("CHP" and its number).
struct ListRow {
    const char* name;
    const char* write;
};

class ReaderProgram;

// A command row pressed on a page (its path under the drive's item, "" for the drive's own),
// and what shows that its command ran: the check of the program and what it looks for.
struct Press {
    const char* page;
    const char* text;
    bool (ReaderProgram::*ran)(const std::string& what) const;
    const char* what;
};

class ReaderProgram : public TavrinProgram {
public:
    static constexpr int kValue = TzAttributeRow::kValueCol;
    static constexpr std::size_t kAttempts = 4;  // a refused write's attempts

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

    // Presses the button of the text found under the window on the accessibility bus, as a
    // screen reader finds and presses it: over the bus, when the run has a screen reader, else
    // in the accessibility tree that the bridge serves. Whether it was there.
    // A menu's item (QAccessible::MenuItem) is pressed the same way.
    static bool PressOnTheBus(QWidget* window, const std::string& text, QAccessible::Role role = QAccessible::Button)
    {
        if (ScreenReader::Listening())
            return ScreenReader::PressOverTheBus(window->windowTitle(), QString::fromStdString(text),
                                                 role == QAccessible::MenuItem ? QStringLiteral("menu item")
                                                                               : QStringLiteral("push button"));
        QAccessibleInterface* button =
            FindAccessible(QAccessible::queryAccessibleInterface(window), role, QString::fromStdString(text));
        if (!button || !button->actionInterface())
            return false;
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }

    // The item at the path under the drive's item ("" for the drive's own), or null.
    QTreeWidgetItem* ItemOf(TzObject& drive, const std::string& path)
    {
        QTreeWidgetItem* item = OnLineItemOf(*m_app, &drive);
        for (std::size_t start = 0; item && start < path.size();) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            item = Child(item, path.substr(start, end - start));
            start = end + 1;
        }
        return item;
    }
    // The window of the node's properties view, or null.
    static QMdiSubWindow* PageWindow(TzNodeMgr& node)
    {
        QMdiSubWindow* window = nullptr;
        for (QWidget* up = node.GetPropsView(); up && !window; up = up->parentWidget())
            window = qobject_cast<QMdiSubWindow*>(up);
        return window;
    }

protected:
    // A reply late by the machine's load is no read error whose box comes between two keys.
    ReaderProgram() : TavrinProgram(1000) {}

    // The drive of the line with the values set (over the VexaA values of the program
    // fixture), the scan looking for its family where `scanKey` names it.
    void PutDrive(const std::function<void(SimAsciiDrive&)>& values, const char* scanKey)
    {
        values(m_drive);
        // The page's polls read what the drive holds and ask nothing: every read it does not
        // hold answers zero.
        m_drive.AnswerEveryRead("0000");
        m_drive.AddAcknowledged("XCE0&3");
        if (scanKey) {
            SetUserValue("Serial Port", "Baud Rate", "38400");
            SetUserValue(TzScanInfo::kSection, std::string("Scan") + scanKey, "1");
            SetUserValue(TzScanInfo::kSection, std::string(scanKey) + "NodeTo", "1");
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

    // The program started with its one drive (StartWithOneDrive), the main window shown as
    // the person sees it: the drive, or null after a failure.
    TzObject* StartShown()
    {
        EXPECT_EQ(ScreenReader::Listening(), ScreenReader::Wanted()) << "the run's screen reader";
        TzObject* drive = StartWithOneDrive();
        return drive && ShowMainWindow() ? drive : nullptr;
    }
    // The main window shown and exposed, at a size that shows a page beside the tree.
    bool ShowMainWindow()
    {
        TzMainFrame& frame = *m_app->GetMainFrame();
        frame.resize(1280, 900);
        frame.show();
        const bool exposed = QTest::qWaitForWindowExposed(&frame);
        EXPECT_TRUE(exposed) << "the main window never showed";
        return exposed;
    }

    // The drive's own page, opened as a double-click opens it, maximized in front.
    TzPropertiesGrid* OpenDrivePage(TzObject& drive)
    {
        TzMainFrame& frame = *m_app->GetMainFrame();
        ShowMainWindow();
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
    // and taken, then with the mouse, refused and taken. (A pick may build the page's rows
    // anew: each pick finds the grid again.)
    void ExpectOneWriteEachPick(TzObject& drive, const ListRow& picked)
    {
        for (const bool mouse : {false, true})
            for (const bool refused : {true, false})
                ExpectOneWrite(drive, picked, mouse, refused);
    }
    // One pick in the row to the entry after the one it shows, from the keys or with the
    // mouse, the drive refusing it or taking it: one write (the refusal's four attempts of
    // it, one line more in the comm warning history), the row showing the drive's value.
    void ExpectOneWrite(TzObject& drive, const ListRow& picked, bool mouse, bool refused)
    {
        SCOPED_TRACE(std::string(picked.name) + (mouse ? " with the mouse" : " from the keys") +
                     (refused ? ", refused" : ", taken"));
        const auto page = [&]() -> TzPropertiesGrid* {
            TzNodeMgr* node = TzWorkspaceView::NodeMgrOf(OnLineItemOf(*m_app, &drive));
            return node && node->GetPropsView() ? node->GetPropsView()->GetParamGrid() : nullptr;
        };
        ASSERT_NE(page(), nullptr);
        TzPropertiesGrid& grid = *page();
        GridPerson person(grid);
        const int row = RowOf(grid, picked.name);
        ASSERT_GT(row, 0);
        ASSERT_TRUE(OpenRow(grid, picked.name));
        const int entries =
            static_cast<int>(TzComboBox::EntriesOf(grid.GetStyleRowCol(row, kValue).GetChoiceList()).size());
        ASSERT_GE(entries, 2);
        const std::string shown = grid.GetValueRowCol(row, kValue);
        const int entry = (std::atoi(shown.c_str()) + 1) % entries;
        Refuse(refused ? picked.write : "");
        m_sim.ClearLog();
        const int lines = HistoryLines();
        Pick(person, row, entry, mouse);
        Refuse("");
        const std::vector<std::string> writes = SentWith(picked.write);
        ASSERT_FALSE(writes.empty()) << "the pick wrote nothing";
        EXPECT_EQ(writes, std::vector<std::string>(refused ? kAttempts : 1, writes.front()));
        EXPECT_EQ(HistoryLines(), lines + (refused ? 1 : 0))
            << m_app->GetCommWarnHistory()->Lines().join(QLatin1Char('\n')).toStdString();
        ASSERT_NE(page(), nullptr);
        TzPropertiesGrid& after = *page();
        EXPECT_EQ(after.GetValueRowCol(RowOf(after, picked.name), kValue), refused ? shown : std::to_string(entry));
    }

    // Every command row of the node's pane is a push button on the bus, named with its text,
    // with a press action, in the rows' order.
    static void ExpectButtonsOnTheBus(TzNodeMgr& node)
    {
        ASSERT_NE(node.GetPropsView(), nullptr);
        TzServicesGrid* grid = node.GetPropsView()->GetServicesGrid();
        ASSERT_NE(grid, nullptr);
        QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(grid);
        ASSERT_NE(pane, nullptr);
        std::vector<std::string> rows;
        for (TzGridRow* row : grid->GetRows())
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
        EXPECT_FALSE(rows.empty());
        EXPECT_EQ(buttons, rows);
    }

    // The page of the press opened as a double-click opens it: every command row of its pane
    // is a button on the bus, and the one of the text, found under the page's window by its
    // text, is pressed, and its command runs.
    void ExpectCommandRowsOnTheBus(TzObject& drive, const Press& press)
    {
        SCOPED_TRACE(std::string(press.page) + ": " + press.text);
        QTreeWidgetItem* item = ItemOf(drive, press.page);
        TzNodeMgr* node = item ? TzWorkspaceView::NodeMgrOf(item) : nullptr;
        ASSERT_NE(node, nullptr);
        m_app->GetWorkspaceView()->setCurrentItem(item);
        node->DoDefaultAction();
        ExpectButtonsOnTheBus(*node);
        m_sim.ClearLog();
        m_boxes.Clear();
        ASSERT_TRUE(PressOnTheBus(PageWindow(*node), press.text)) << "no button of the text under the page's window";
        EXPECT_TRUE(RunEventsUntil([&] { return (this->*press.ran)(press.what); }))
            << "nothing showed that it ran: " << press.what << "; boxes " << ::testing::PrintToString(m_boxes.Texts());
    }

    AnsweredBoxes m_boxes;
    mutable std::mutex m_refusedMutex;
    std::string m_refused;
};

// What shows a command ran: a window whose title ends with the text, a frame to the drive,
// a box of the text.
inline constexpr auto kOpens = &ReaderProgram::WindowShows;
inline constexpr auto kSends = &ReaderProgram::Sent;
inline constexpr auto kTells = &ReaderProgram::Told;

} // namespace tztest
