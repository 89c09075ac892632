#include "framework/views/TzStringEntry.h"

#include "framework/model/TzAttribute.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
std::function<void(unsigned long)> s_help;
}

TzStringEntry::TzStringEntry(const std::string& prompt, const std::string& caption, QWidget* parent)
    : QDialog(parent), m_prompt(new QLabel(QString::fromStdString(prompt), this)), m_edit(new QLineEdit(this))
{
    setWindowTitle(QString::fromStdString(caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TzStringEntry::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TzStringEntry::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &TzStringEntry::OnHelp);
}

void TzStringEntry::SetHelpHandler(std::function<void(unsigned long)> handler)
{
    s_help = std::move(handler);
}

void TzStringEntry::showEvent(QShowEvent* event)
{
    m_edit->setText(QString::fromStdString(m_strText));
    QDialog::showEvent(event);
}

void TzStringEntry::accept()
{
    m_strText = m_edit->text().toStdString();
    // A refused text keeps the dialog open; the attribute has shown why.
    if (m_attribute && !m_attribute->Validate(m_strText))
        return;
    QDialog::accept();
}

void TzStringEntry::OnHelp()
{
    if (s_help)
        s_help(m_helpTopic);
}
