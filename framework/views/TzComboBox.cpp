/*
 * Turns a cell's newline-separated choice list into a Qt combo box and translates between the
 * cell's value and the selected entry. The flags decide whether that value is a text or a position
 * counted from 0 or 1. Picks reach the grid through the activated signal and typed text through
 * textEdited, while filling the list and setting the value from code block the box's signals.
 * ShownLine finds the selected line without a widget, directly in the list text.
 */
#include "framework/views/TzComboBox.h"

#include "framework/views/TzControlKind.h"
#include "framework/views/TzGridWnd.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWheelEvent>

#include <cstdlib>

namespace {

const char kUnexpectedValue[] = "Unexpected Value";

bool ValueIsText(int flags)
{
    return !(flags & (TzControlKind::kComboZeroBased | TzControlKind::kComboOneBased));
}

bool IsKeyEvent(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

} // namespace

TzComboBox::TzComboBox(TzGridWnd* grid, int row, int col, int flags, QWidget* parent)
    : QComboBox(parent), TzCellControl(grid, row, col), m_flags(flags)
{
    // A text value that is not matched exactly may be typed.
    setEditable(ValueIsText(flags) && !(flags & TzControlKind::kComboText));
    // Qt emits activated for a user's pick and not for setCurrentIndex, so loading a value does
    // not count as a change of the cell.
    connect(this, &QComboBox::activated, this, [this] {
        if (IsOpen())
            Grid()->ModifyCell(Row(), Col());
    });
    // Only an editable box has a line edit.
    if (lineEdit())
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
            if (IsOpen())
                Grid()->ModifyCell(Row(), Col());
        });
    view()->installEventFilter(this);
}

bool TzComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // A key that reaches the list after it closed picks nothing: its own Return took the
    // pick already. An accessibility bridge holds each key of the user and posts a copy of it
    // later to the widget it was meant for, the closed list here, where Qt's list would take
    // the copy's Return for a second pick of the entry still highlighted in it.
    if (watched == view() && IsKeyEvent(event->type()) && !view()->isVisible())
        return true;
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            const int entry = view()->currentIndex().row();
            hidePopup();
            // The pick's write may close this control, and its box the page with the grid.
            const QPointer<TzComboBox> alive(this);
            // An unchanged entry writes nothing. setCurrentIndex does not emit activated, so the
            // signal is sent by hand to report the pick as a click would.
            if (entry >= 0 && entry != currentIndex()) {
                setCurrentIndex(entry);
                emit activated(entry);
            }
            // The key goes on to the grid even if nothing was picked, unless the write deleted or
            // closed this control.
            if (alive && IsOpen())
                Grid()->SendKey(key);
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void TzComboBox::wheelEvent(QWheelEvent* event)
{
    // Left to the parents: the grid under the cell scrolls.
    event->ignore();
}

std::vector<std::string> TzComboBox::LinesOf(const std::string& choiceList)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final newline adds no empty line, but an empty line in the middle is kept: "A\n\nB\n"
    // gives "A", "" and "B".
    while (start < choiceList.size()) {
        std::size_t end = choiceList.find('\n', start);
        if (end == std::string::npos)
            end = choiceList.size();
        lines.push_back(choiceList.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> TzComboBox::EntriesOf(const std::string& choiceList)
{
    std::vector<std::string> entries = LinesOf(choiceList);
    // Removing this text moves no other entry's position as long as it is the last line.
    std::erase(entries, std::string(kUnexpectedValue));
    return entries;
}

int TzComboBox::EntryFor(const std::vector<std::string>& entries, const std::string& value, int flags, bool byText)
{
    // An empty value is the beginning of every entry and so selects the first one; an empty list
    // gives -1.
    auto prefix = [&]() {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].compare(0, value.size(), value) == 0)
                return static_cast<int>(i);
        return -1;
    };
    if (byText) {
        // The exact search covers the whole list first: with the entries "Only" and "On", the
        // value "On" selects entry 1, where a search by beginning alone would stop at entry 0.
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == value)
                return static_cast<int>(i);
        return prefix();
    }
    int position = -1;
    if (flags & TzControlKind::kComboZeroBased)
        position = std::atoi(value.c_str());
    else if (flags & TzControlKind::kComboOneBased)
        position = std::atoi(value.c_str()) - 1;
    else
        return prefix();
    // One-based, "3" gives position 2 and "0" gives -1, which selects nothing, just like a
    // position past the end.
    return position >= 0 && position < static_cast<int>(entries.size()) ? position : -1;
}

// The result is a view into the choice list and stays valid only as long as that text does.
std::string_view TzComboBox::ShownLine(std::string_view choiceList, const std::string& value, int flags)
{
    const bool byPosition = flags & (TzControlKind::kComboZeroBased | TzControlKind::kComboOneBased);
    // A text value gets position 0 merely to pass the test for negative numbers; the loop then
    // compares line beginnings.
    const int position = !byPosition                               ? 0
                         : flags & TzControlKind::kComboZeroBased ? std::atoi(value.c_str())
                                                                   : std::atoi(value.c_str()) - 1;
    if (position < 0)
        return {};
    int index = 0;
    std::size_t start = 0;
    while (start < choiceList.size()) {
        std::size_t end = choiceList.find('\n', start);
        if (end == std::string_view::npos)
            end = choiceList.size();
        const std::string_view line = choiceList.substr(start, end - start);
        if (byPosition ? index == position : line.starts_with(value))
            return line;
        ++index;
        start = end + 1;
    }
    return {};
}

void TzComboBox::OnFillDroppedList(const std::string& choiceList)
{
    // Clearing and adding items change the current index, which would otherwise be signalled.
    const QSignalBlocker blocker(this);
    clear();
    for (const std::string& entry : EntriesOf(choiceList))
        addItem(QString::fromStdString(entry));
}

void TzComboBox::Init(const TzCellStyle& style)
{
    // The entries must be in place before SetText looks the value up among them.
    OnFillDroppedList(style.GetChoiceList());
    SetText(style.GetValue());
}

std::string TzComboBox::GetText() const
{
    if (ValueIsText(m_flags))
        return currentText().toStdString();
    const int index = currentIndex();
    if (index < 0)
        return {};
    // The third entry, index 2, is returned as "3" when one-based and as "2" when zero-based.
    return std::to_string(m_flags & TzControlKind::kComboOneBased ? index + 1 : index);
}

void TzComboBox::SetText(const std::string& value)
{
    std::vector<std::string> entries;
    for (int i = 0; i < count(); ++i)
        entries.push_back(itemText(i).toStdString());
    const bool byText = (m_flags & TzControlKind::kComboText) || ValueIsText(m_flags);
    const QSignalBlocker blocker(this);
    const int entry = EntryFor(entries, value, m_flags, byText);
    setCurrentIndex(entry);
    // A value that matches no entry, or only the beginning of one, stays in the edit field as
    // given. This follows setCurrentIndex, which replaces the edit text with the entry's.
    if (isEditable() && (entry < 0 || entries[static_cast<std::size_t>(entry)] != value))
        setEditText(QString::fromStdString(value));
}
