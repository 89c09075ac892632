#pragma once
// The spin edit of the value cells: an edit with up and down arrows that step the value
// by the cell's increment between its minimum and maximum, formatted with its precision.
// Every step is reported to the grid as a change of the cell and a button click, so the
// row writes it at once.

#include "framework/model/TzValSpinStep.h"
#include "framework/views/TzCellControl.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

class TZTOOLS_API TzValSpinEdit : public QWidget, public TzCellControl {
    Q_OBJECT
public:
    TzValSpinEdit(TzGridWnd* grid, int row, int col, QWidget* parent);

    QWidget* Widget() override { return this; }
    void Init(const TzCellStyle& style) override;
    std::string GetText() const override;
    void SetText(const std::string& value) override;

    // One press of the up or down arrow.
    void StepUp() { Step(true); }
    void StepDown() { Step(false); }
    QToolButton* UpButton() const { return m_up; }
    QToolButton* DownButton() const { return m_down; }

    // The limits the cell's style describes.
    static TzValSpinStep LimitsOf(const TzCellStyle& style);

private:
    void Step(bool up);

    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
    TzValSpinStep m_limits;
    bool m_readOnly = false;
};
