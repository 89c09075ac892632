/*
 * Lets the user narrow a list of motor names and pick one. Each change of the filter text rebuilds
 * the list and drops the selection, a row change records the new row in m_selected, and accept
 * turns that row into the chosen name. Row numbers count within the filtered list, not within the
 * names given.
 */
#include "framework/views/CDlgSelectMotor.h"

#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CDlgSelectMotor::CDlgSelectMotor(QWidget* parent)
    : QDialog(parent), m_filter(new QLineEdit(this)), m_list(new QListWidget(this))
{
    setWindowTitle("Select Motor");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_filter);
    layout->addWidget(m_list, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    // QDialog presses a default button on Enter, and push buttons in a dialog become automatic
    // defaults, so both properties are switched off.
    for (QAbstractButton* button : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            push->setAutoDefault(false);
            push->setDefault(false);
        }
    QFont font = m_list->font();
    font.setPixelSize(18);
    m_list->setFont(font);
    m_filter->setFont(font);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgSelectMotor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgSelectMotor::reject);
    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString& text) { FillList(text.toStdString()); });
    // Row -1 means no current row and is ignored here; FillList resets m_selected itself.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_selected = row;
    });
    resize(340, 430);
}

// Keeps the pointer, so the vector must live as long as the list can be refilled. Null gives an
// empty list.
void CDlgSelectMotor::SetMotorNames(const std::vector<std::string>* names)
{
    m_names = names;
    FillList(m_filter->text().toStdString());
}

std::vector<std::string> CDlgSelectMotor::Filtered(const std::vector<std::string>& names, const std::string& filter)
{
    std::vector<std::string> shown;
    for (const std::string& name : names)
        if (filter.empty() || name.find(filter) != std::string::npos)
            shown.push_back(name);
    return shown;
}

// Signals of the list are blocked during the rebuild, so no passing row change can set m_selected
// after its reset.
void CDlgSelectMotor::FillList(const std::string& filter)
{
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    m_selected = -1;
    if (!m_names)
        return;
    for (const std::string& name : Filtered(*m_names, filter))
        m_list->addItem(QString::fromStdString(name));
    m_list->setCurrentRow(-1);
}

std::vector<std::string> CDlgSelectMotor::ListedNames() const
{
    std::vector<std::string> names;
    for (int i = 0; i < m_list->count(); ++i)
        names.push_back(m_list->item(i)->text().toStdString());
    return names;
}

void CDlgSelectMotor::SelectEntry(int entry)
{
    m_list->setCurrentRow(entry);
}

// The name is taken from the list's text because the row is a filtered position: with A1, B1, A2
// and filter A, the name A2 is row 1.
void CDlgSelectMotor::accept()
{
    if (m_selected < 0 || m_selected >= m_list->count()) {
        TzMsgBox().Show("Motor is not selected. Select the motor.", platform::MsgType::kOk);
        return;
    }
    m_chosen = m_list->item(m_selected)->text().toStdString();
    QDialog::accept();
}

void CDlgSelectMotor::keyPressEvent(QKeyEvent* event)
{
    // Enter stays with the focused control; only a click on OK picks.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting the event keeps it from travelling on to a parent widget.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
