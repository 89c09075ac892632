#pragma once
// An edit row with a check box in its header cell (column 0) that switches the
// attribute's enabled flag on and off.

#include "framework/views/TzEditRow.h"

class TZTOOLS_API TzChoiceEditRow : public TzEditRow {
public:
    TzChoiceEditRow(TzAttribute* attribute, TzRowHeader* header);

    void OnClickedButton(int col) override;
    int OnLButtonClicked(int col, Qt::KeyboardModifiers modifiers, QPoint point) override;
    void Refresh(bool force) override;
    // Toggles the enabled flag for column 0.
    virtual void OnClicked(int col);

    // The header picture of an enabled flag, and the toggle both check rows share.
    static std::string EnablePicture(bool enabled);
    static void ToggleEnabled(TzAttributeRow& row, int col, const std::function<void()>& refresh);

protected:
    void InitCells() override;
};
