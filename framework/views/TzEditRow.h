#pragma once
// A row whose value is typed into a plain edit cell and written when editing ends.

#include "framework/views/TzAttributeRow.h"

class TZTOOLS_API TzEditRow : public TzAttributeRow {
public:
    TzEditRow(TzAttribute* attribute, TzRowHeader* header) : TzAttributeRow(attribute, header) {}

    void Backup() override;
    void OnEndEditing(int col) override;
    void Refresh(bool force) override;
    void Revert() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

protected:
    void InitCells() override;
    // The value-cell handling shared with the enable check row.
    void EditEndEditing(int col);
    void EditUpdate(platform::Subject* subject, platform::Message* message);
    void EditBackup();
    void EditRevert();

private:
    std::string m_backup;
};
