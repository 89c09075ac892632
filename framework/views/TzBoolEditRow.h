#pragma once
// A boolean value picked from a drop-down list of its false and true texts (entry 0 is
// false, entry 1 true); the cell's value is "0" or "1" and a pick is written at once.

#include "framework/views/TzAttributeRow.h"

class TzBoolAttribute;

class TZTOOLS_API TzBoolEditRow : public TzAttributeRow {
public:
    TzBoolEditRow(TzBoolAttribute* attribute, TzRowHeader* header);

    void Backup() override;
    void OnEndEditing(int col) override;
    void OnModifyCell(int col) override;
    void Refresh(bool force) override;
    void Revert() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

protected:
    void InitCells() override;
    std::string ValueText() const override;

private:
    TzBoolAttribute* BoolAttribute() const;
    static const char* Text(bool value) { return value ? "1" : "0"; }
    void Write(bool value);

    bool m_backup = false;
};
