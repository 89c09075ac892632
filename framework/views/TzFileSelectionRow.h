#pragma once
// An edit row whose value cell has a button that opens the file dialog; the chosen path
// is written to the attribute. A path may also be typed as in an edit row.

#include "framework/views/TzEditRow.h"

#include <cstdint>

class TZTOOLS_API TzFileSelectionRow : public TzEditRow {
public:
    // Must-exist flag of the dialog flags (the only flag the dialog honours).
    static constexpr std::uint32_t kFileMustExist = 0x1000;

    // `open` non-zero asks for an open dialog, 0 for a save-as dialog; the filter is in
    // the "Description|*.ext|...||" form; the default extension has no dot.
    TzFileSelectionRow(TzAttribute* attribute, int open, const std::string& defaultExtension, std::uint32_t flags,
                       const std::string& filter, TzRowHeader* header);

    void OnClickedButton(int col) override;

protected:
    void InitCells() override;

private:
    // The chosen path; empty when the dialog was cancelled.
    std::string AskPath();

    int m_open;
    std::string m_defaultExtension;
    std::uint32_t m_flags;
    std::string m_filter;
};
