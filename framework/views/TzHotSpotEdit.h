#pragma once
// An edit cell with a button at its right end; the button reports a button click of the
// cell to the grid. A read-only cell shows its text and keeps the button.

#include "framework/views/TzCellControl.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

class TZTOOLS_API TzHotSpotEdit : public QWidget, public TzCellControl {
    Q_OBJECT
public:
    TzHotSpotEdit(TzGridWnd* grid, int row, int col, QWidget* parent);

    QWidget* Widget() override { return this; }
    void Init(const TzCellStyle& style) override;
    std::string GetText() const override;
    void SetText(const std::string& value) override;
    void OnCellChanged(const TzCellStyle& style) override;
    QToolButton* Button() const { return m_button; }

private:
    QLineEdit* m_edit;
    QToolButton* m_button;
};
