/*
 * Builds a modeless window around a list of time-stamped warnings and keeps that list bounded. A
 * warning is stamped with the current time, formatted into one line and put in at row 0, after
 * which the window is brought to the front. The list widget is the only store of the lines:
 * trimming, adding and reading back all work on it directly, so hiding the window loses nothing.
 * As these are widget calls, they belong on the GUI thread.
 */
#include "app/online/CCommWarningHistory.h"

#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include <cstdio>

// The list, the button and the layout get this dialog as parent, so Qt deletes them with it and no
// destructor is needed. Nothing here shows the window; that waits for the first warning.
CCommWarningHistory::CCommWarningHistory(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CCommWarningHistory"));
    setWindowTitle(QStringLiteral("Comm warning history"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    m_pList = new QListWidget(this);
    // The numeric id serves as the object name, here "1133", so the widget can be found by id
    // through findChild.
    m_pList->setObjectName(QString::number(kListId));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont font(QStringLiteral("Consolas"), 10);
    // If Consolas is not installed, the hint steers Qt to another fixed-pitch font, which keeps
    // the time stamps aligned from line to line.
    font.setStyleHint(QFont::Monospace);
    m_pList->setFont(font);
    auto* close = new QPushButton(QStringLiteral("CLOSE"), this);
    close->setObjectName(QString::number(kCloseId));
    layout->addWidget(m_pList);
    layout->addWidget(close);
    // The button hides the dialog instead of destroying it, so m_pList and its lines remain usable
    // for the next warning.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    resize(600, 300);
}

// Pads each time field with zeros so that all times of day take the same width: 9, 5, 7, 42 and
// "x" give "09:05:07.042 - x". It is static and reads no clock, so the result depends on the
// arguments alone.
std::string CCommWarningHistory::FormatLine(int hour, int minute, int second, int millisecond, const std::string& text)
{
    char time[16];
    // A valid time of day needs 12 characters and the terminator, which fits the 16 bytes;
    // anything longer is cut off by snprintf rather than written past the end.
    std::snprintf(time, sizeof time, "%02d:%02d:%02d.%03d", hour, minute, second, millisecond);
    return std::string(time) + " - " + text;
}

// Trims first, then inserts, so the last row is the oldest line at the moment of removal and the
// new warning can never be the one dropped.
void CCommWarningHistory::AddWarning(const std::string& text)
{
    // With exactly 100 lines nothing is removed and the list grows to 101. From then on each call
    // takes it from 101 to 100 and back to 101. takeItem passes ownership of the item to the
    // caller, hence the delete.
    if (m_pList->count() > kMaxLines)
        delete m_pList->takeItem(m_pList->count() - 1);
    // The clock is read once and all four fields come from that reading; separate readings could
    // straddle a second and mix two times.
    const QTime now = QTime::currentTime();
    const std::string line = FormatLine(now.hour(), now.minute(), now.second(), now.msec(), text);
    m_pList->insertItem(0, QString::fromStdString(line));
    m_pList->setCurrentRow(m_pList->count() - 1);
    // Inserting at row 0 pushes the previously selected line down, so the selection has to be set
    // anew to land on the newest warning.
    m_pList->setCurrentRow(0);
    m_pList->scrollToTop();
    // show alone would leave an already visible window behind others, so it is also raised and
    // asked to become active. As the dialog is modeless, show returns at once and the caller goes
    // on without waiting for the user.
    show();
    raise();
    activateWindow();
}

// Copies the texts from row 0 downwards, which makes newest first a result of the insertion order,
// not of sorting. The copy does not follow later warnings, and it is empty when there have been
// none.
QStringList CCommWarningHistory::Lines() const
{
    QStringList lines;
    for (int i = 0; i < m_pList->count(); ++i)
        lines << m_pList->item(i)->text();
    return lines;
}
