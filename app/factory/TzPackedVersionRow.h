#pragma once
// A read-only row that shows a numeric attribute holding a packed firmware version as
// dotted text. The value cell is a grey static cell; the text is rewritten when the value
// changes, or always on a forced refresh. The derived rows give the packing.

#include "framework/views/TzAttributeRow.h"

#include <cstdint>
#include <string>

class TzPackedVersionRow : public TzAttributeRow {
public:
    TzPackedVersionRow(TzAttribute* attribute, TzRowHeader* header) : TzAttributeRow(attribute, header) {}

    void Refresh(bool force) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The value truncated toward zero to 64 bits (0 for a value that is not a number,
    // held at the ends of the range).
    static std::int64_t Truncate(double value);

protected:
    void InitCells() override;
    virtual std::string VersionText(double value) const = 0;

private:
    // The attribute's value as version text; empty without a numeric attribute.
    std::string Text() const;
    void ShowText(bool force);
};
