#pragma once
// A row for a scaled numeric attribute whose value cell is a spin edit: the arrows step
// the value between the attribute's limits by its increment, and every step is written
// at once. All spin rows of the process share one height, fitted by the first shown.

#include "framework/views/TzAttributeRow.h"

class TzValAttribute;

class TZTOOLS_API TzSpinRow : public TzAttributeRow {
public:
    TzSpinRow(TzValAttribute* attribute, TzRowHeader* header);

    void Backup() override;
    void OnClickedButton(int col) override;
    void OnEndEditing(int col) override;
    void Refresh(bool force) override;
    void Revert() override;
    void Show() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    static int GetSpinRowHeight() { return s_spinRowHeight; }

protected:
    void InitCells() override;

private:
    TzValAttribute* ValAttribute() const;

    std::string m_backup = "0";
    static int s_spinRowHeight;
};
