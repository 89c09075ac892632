#pragma once
// A row whose value cell is a progress bar showing the attribute's value as a
// percentage, rounded to the nearest whole number.

#include "framework/views/TzAttributeRow.h"

class TZTOOLS_API TzProgressRow : public TzAttributeRow {
public:
    // The attribute's displayed value is the percentage (a floating attribute).
    TzProgressRow(TzAttribute* attribute, TzRowHeader* header) : TzAttributeRow(attribute, header) {}

    void Refresh(bool force) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // The bar position of a percentage.
    static long Position(double value);

protected:
    void InitCells() override;

private:
    void SetBar();
};
