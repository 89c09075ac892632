#include "app/programs/TzNewVariableDlg.h"

#include "app/shell/TzModalDialog.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzTestEx.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TzNewVariableDlg::TzNewVariableDlg(QWidget* parent)
    : QDialog(parent), m_name(new QLineEdit), m_size(new QLineEdit), m_type(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Insert Variable"));
    m_size->setValidator(new QIntValidator(m_size));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name"), m_name);
    form->addRow(QStringLiteral("Number of Elements"), m_size);
    auto* group = new QGroupBox(QStringLiteral("Type"));
    auto* radios = new QHBoxLayout(group);
    auto* longInt = new QRadioButton(QStringLiteral("Long Int"));
    auto* single = new QRadioButton(QStringLiteral("Float"));
    m_type->addButton(longInt, 0);
    m_type->addButton(single, 1);
    radios->addWidget(longInt);
    radios->addWidget(single);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

void TzNewVariableDlg::Show()
{
    m_name->setText(QString::fromStdString(m_Name));
    m_size->setText(QString::number(m_Size));
    m_type->setExclusive(false);
    for (QAbstractButton* button : m_type->buttons())
        button->setChecked(false);
    m_type->setExclusive(true);
    if (QAbstractButton* button = m_type->button(m_Type))
        button->setChecked(true);
}

void TzNewVariableDlg::accept()
{
    m_Name = m_name->text().toStdString();
    bool number = false;
    const int size = m_size->text().toInt(&number);
    if (!number) {
        TzMsgBox().Show("Please enter an integer.");
        m_size->setFocus();
        return;
    }
    m_Size = size;
    m_Type = m_type->checkedId();
    QDialog::accept();
}

bool TzNewVariableDlg::TakeTestAnswers()
{
    TzTestEx* harness = TzTestEx::Instance();
    auto wrong = [](const char* member) {
        TzMsgBox().Show(std::string("Test Error: TzNewVariableDlg has wrong type for ") + member);
        return false;
    };
    auto next = [harness](TzTestEx::ERespType type) {
        return !harness->IsRespQueEmpty() && harness->PeekRespTypeFromQue() == type;
    };
    if (!next(TzTestEx::eRespNumber))
        return wrong("m_Size");
    m_Size = static_cast<int>(static_cast<std::int32_t>(harness->GetResponseFromQue().number));
    if (!next(TzTestEx::eRespText))
        return wrong("m_Name");
    m_Name = harness->GetResponseFromQue().text;
    if (!next(TzTestEx::eRespNumber))
        return wrong("m_Type");
    m_Type = static_cast<int>(harness->GetResponseFromQue().number);
    return true;
}

int TzNewVariableDlg::DoModal()
{
    if (TzTestEx::s_bRunningTests && TakeTestAnswers())
        return QDialog::Accepted;
    Show();
    return TzModalDialog::Exec(*this);
}
