/*
 * Edits a bit mask through a button that opens a list of checkable entries. Init and OnCellChanged
 * go through Fill, which splits the choice list into button text and entries and then sets the
 * ticks from the cell's value. A user's tick runs the other way: OnItemChanged updates m_mask,
 * stores it in the grid and reports the change. m_filling separates the two directions, since a
 * check state set from code raises the same signal as a click.
 */
#include "framework/views/TzCheckListComboBox.h"

#include "framework/views/TzGridWnd.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QToolButton>

#include <cstdlib>

TzCheckListComboBox::TzCheckListComboBox(TzGridWnd* grid, int row, int col, QWidget* parent)
    : QWidget(parent), TzCellControl(grid, row, col), m_button(new QToolButton(this)), m_list(new QListWidget(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_button);
    setFocusProxy(m_button);
    // The dropped list is a popup window of its own.
    m_list->setParent(this, Qt::Popup);
    m_list->hide();
    m_list->installEventFilter(this);
    connect(m_button, &QToolButton::clicked, this, &TzCheckListComboBox::ShowDropDown);
    connect(m_list, &QListWidget::itemChanged, this, &TzCheckListComboBox::OnItemChanged);
}

TzCheckListComboBox::~TzCheckListComboBox() = default;

void TzCheckListComboBox::Fill(const TzCellStyle& style)
{
    const std::string& list = style.GetChoiceList();
    // With the lines A, B and C the button shows A and the entries are B and C. A line feed at the
    // very end adds no entry, but an empty line in between does. Without a line feed the whole
    // text is the summary and there are no entries.
    const std::size_t firstBreak = list.find('\n');
    m_button->setText(QString::fromStdString(list.substr(0, firstBreak)));
    QStringList entries;
    if (firstBreak != std::string::npos) {
        std::size_t start = firstBreak + 1;
        while (start < list.size()) {
            std::size_t end = list.find('\n', start);
            if (end == std::string::npos)
                end = list.size();
            entries << QString::fromStdString(list.substr(start, end - start));
            start = end + 1;
        }
    }
    QStringList shown;
    for (int i = 0; i < m_list->count(); ++i)
        shown << m_list->item(i)->text();
    // The items stay when the entries did not change: a tick may still be on its way.
    if (shown != entries) {
        m_filling = true;
        m_list->clear();
        for (const QString& entry : entries) {
            auto* item = new QListWidgetItem(entry, m_list);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        m_filling = false;
    }
    // Runs even when the entries stayed, since the value may have changed alone.
    SetText(style.GetValue());
}

void TzCheckListComboBox::Init(const TzCellStyle& style)
{
    Fill(style);
}

void TzCheckListComboBox::OnCellChanged(const TzCellStyle& style)
{
    Fill(style);
}

std::string TzCheckListComboBox::GetText() const
{
    return std::to_string(m_mask);
}

void TzCheckListComboBox::SetText(const std::string& value)
{
    // "5" ticks the first and third entries; text that does not start with a number gives 0 and
    // unticks all. Bits beyond the last entry stay in the mask.
    m_mask = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    m_filling = true;
    // The test for 32 must come before the shift, which is undefined for a count of 32 or more.
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(i < 32 && (m_mask >> i & 1u) ? Qt::Checked : Qt::Unchecked);
    m_filling = false;
}

bool TzCheckListComboBox::ConvertControlTextToValue(std::string& text)
{
    text = "Skip";
    return true;
}

void TzCheckListComboBox::ShowDropDown()
{
    m_list->move(mapToGlobal(QPoint(0, height())));
    // Each entry adds 18 pixels to a base of 20, up to 200: 5 entries give 110, and 10 or more
    // give 200.
    m_list->resize(std::max(width(), 120), std::min(200, 20 + 18 * m_list->count()));
    m_list->show();
}

bool TzCheckListComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // Escape closes the dropped list as it closes every other.
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_list->hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TzCheckListComboBox::HideDropDown()
{
    m_list->hide();
}

int TzCheckListComboBox::GetEntryCount() const
{
    return m_list->count();
}

bool TzCheckListComboBox::IsEntryChecked(int entry) const
{
    return entry >= 0 && entry < m_list->count() && m_list->item(entry)->checkState() == Qt::Checked;
}

void TzCheckListComboBox::SetEntryChecked(int entry, bool checked)
{
    // A real change raises itemChanged as a click does, so it reaches the grid too while the
    // control is open.
    if (entry >= 0 && entry < m_list->count())
        m_list->item(entry)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

std::string TzCheckListComboBox::GetSummary() const
{
    return m_button->text().toStdString();
}

void TzCheckListComboBox::OnItemChanged(QListWidgetItem* item)
{
    if (m_filling || !IsOpen())
        return;
    const int entry = m_list->row(item);
    if (entry < 0 || entry >= 32)
        return;
    const std::uint32_t bit = 1u << entry;
    // Ticking entry 2 turns mask 1 into 5; unticking entry 0 then leaves 4.
    m_mask = item->checkState() == Qt::Checked ? (m_mask | bit) : (m_mask & ~bit);
    // The tick becomes the cell's value, then the grid hears of the change.
    Grid()->StoreControlValue(Row(), Col(), GetText());
    Grid()->ModifyCell(Row(), Col());
}
