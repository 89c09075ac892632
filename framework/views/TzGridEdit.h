/*
 * Joins a line edit to one grid cell: the grid drives it through the TzCellControl interface, and
 * its text crosses between QString and std::string as UTF-8.
 */
#pragma once
// The plain edit control of a grid cell.

#include "framework/views/TzCellControl.h"

#include <QLineEdit>

class TZTOOLS_API TzGridEdit : public QLineEdit, public TzCellControl {
    Q_OBJECT
public:
    TzGridEdit(TzGridWnd* grid, int row, int col, QWidget* parent);

    QWidget* Widget() override { return this; }
    void Init(const TzCellStyle& style) override;
    std::string GetText() const override { return text().toStdString(); }
    void SetText(const std::string& value) override { setText(QString::fromStdString(value)); }
};
