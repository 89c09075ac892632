#pragma once
// A boolean status value shown as a lamp picture, lit for true; display only. The lamp
// follows the value each time the grid refreshes the row.

#include "framework/views/TzAttributeRow.h"

#include <cstdint>

class TzBoolAttribute;

class TZTOOLS_API TzBoolRow : public TzAttributeRow {
public:
    TzBoolRow(TzBoolAttribute* attribute, TzRowHeader* header);

    void SetBitmaps(std::uint32_t falseBitmap, std::uint32_t trueBitmap);
    void Backup() override;
    void Refresh(bool force) override;
    void Revert() override;

protected:
    void InitCells() override;

private:
    TzBoolAttribute* BoolAttribute() const;
    const std::string& Picture(bool value) const { return value ? m_truePicture : m_falsePicture; }

    std::string m_falsePicture;
    std::string m_truePicture;
    bool m_backup = false;
};
