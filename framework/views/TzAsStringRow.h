#pragma once
// A row whose value is shown as read-only text, formatted with the grid's number base:
// status and monitor values, and values that are only shown.

#include "framework/views/TzAttributeRow.h"

class TZTOOLS_API TzAsStringRow : public TzAttributeRow {
public:
    TzAsStringRow(TzAttribute* attribute, TzRowHeader* header) : TzAttributeRow(attribute, header) {}

    void Refresh(bool force) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

protected:
    void InitCells() override;

private:
    std::string FormattedText() const;
};
