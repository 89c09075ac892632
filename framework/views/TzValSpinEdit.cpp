/*
 * Turns typing and arrow clicks in a value cell into changes reported to the grid. Init takes the
 * limits, the read-only flag and the text from the cell's style; Step runs the current text
 * through those limits and puts the result back. Typing reports a modified cell only, while a step
 * reports a button click as well.
 */
#include "framework/views/TzValSpinEdit.h"

#include "framework/views/TzGridWnd.h"
#include "platform/CText.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

// Keeps an attribute that was not set apart from one set to zero: "" gives no value, "0" gives 0.
std::optional<double> Number(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    double value = 0;
    if (platform::ScanC(text, "%lf", &value) != 1)
        value = 0; // what atof gives for a text that is no number
    return value;
}

} // namespace

TzValSpinEdit::TzValSpinEdit(TzGridWnd* grid, int row, int col, QWidget* parent)
    : QWidget(parent), TzCellControl(grid, row, col), m_edit(new QLineEdit(this)), m_up(new QToolButton(this)),
      m_down(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_edit->setFrame(false);
    layout->addWidget(m_edit, 1);
    auto* arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {m_up, m_down}) {
        button->setFixedWidth(16);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        arrows->addWidget(button);
    }
    layout->addLayout(arrows);
    // Focus given to the control lands in the edit, so the user can type at once.
    setFocusProxy(m_edit);
    // textEdited fires for the user's typing only, not for setText. Init and SetText therefore
    // mark nothing as modified, and Step has to report its change itself.
    connect(m_edit, &QLineEdit::textEdited, this, [this] {
        if (IsOpen())
            Grid()->ModifyCell(Row(), Col());
    });
    connect(m_up, &QToolButton::clicked, this, &TzValSpinEdit::StepUp);
    connect(m_down, &QToolButton::clicked, this, &TzValSpinEdit::StepDown);
}

TzValSpinStep TzValSpinEdit::LimitsOf(const TzCellStyle& style)
{
    TzValSpinStep limits;
    limits.minimum = Number(style.GetUserAttribute(TzValSpinStep::kMinimumId));
    limits.maximum = Number(style.GetUserAttribute(TzValSpinStep::kMaximumId));
    limits.wrap = std::atoi(style.GetUserAttribute(TzValSpinStep::kWrapId).c_str()) != 0;
    limits.emptyValue = Number(style.GetUserAttribute(TzValSpinStep::kEmptyValueId));
    // A style without an increment steps by 1.
    limits.increment = Number(style.GetUserAttribute(TzValSpinStep::kIncrementId)).value_or(1.0);
    const std::string precision = style.GetUserAttribute(TzValSpinStep::kPrecisionId);
    // -1 stands for "no precision given", because 0 is a precision of its own.
    limits.precision = precision.empty() ? -1 : std::atoi(precision.c_str());
    return limits;
}

void TzValSpinEdit::Init(const TzCellStyle& style)
{
    m_limits = LimitsOf(style);
    m_readOnly = style.GetReadOnly();
    m_edit->setReadOnly(m_readOnly);
    SetText(style.GetValue());
    m_edit->selectAll();
}

std::string TzValSpinEdit::GetText() const
{
    return m_edit->text().toStdString();
}

void TzValSpinEdit::SetText(const std::string& value)
{
    m_edit->setText(QString::fromStdString(value));
}

void TzValSpinEdit::Step(bool up)
{
    // The edit's read-only flag stops typing but not the arrows, so a read-only cell is guarded
    // here.
    if (m_readOnly || !IsOpen())
        return;
    SetText(m_limits.Click(GetText(), up));
    m_edit->selectAll();
    // The row's answer to the change may close this control, or the page with it.
    const QPointer<TzValSpinEdit> alive(this);
    Grid()->ModifyCell(Row(), Col());
    // `alive` covers a deleted control, IsOpen one that was closed but still exists.
    if (alive && IsOpen())
        Grid()->ClickButton(Row(), Col());
}
