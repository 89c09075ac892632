#pragma once
// A read-only row with a check box in its header cell (column 0) that switches the
// attribute's enabled flag; the value is the formatted text with the grid's number base.
// A disabled attribute does not grey this row.

#include "framework/views/TzAttributeRow.h"

class TZTOOLS_API TzChoiceAsStringRow : public TzAttributeRow {
public:
    TzChoiceAsStringRow(TzAttribute* attribute, TzRowHeader* header) : TzAttributeRow(attribute, header) {}

    void OnClickedButton(int col) override;
    int OnLButtonClicked(int col, Qt::KeyboardModifiers modifiers, QPoint point) override;
    void Refresh(bool force) override;
    virtual void OnClicked(int col);
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

protected:
    void InitCells() override;

private:
    std::string FormattedText() const;
};
