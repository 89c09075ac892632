#pragma once
// The drop-down list control of grid cells. Its entries are the lines of the cell's
// choice list, except "Unexpected Value", which an option list appends last and which is
// never offered for picking. The combo flags decide what the cell's value is: the entry
// text (1), its zero-based (4) or one-based (8) position; 16 makes the cell show the
// entry text. A pick is reported to the grid at once as a change of the cell.

#include "framework/views/TzCellControl.h"

#include <QComboBox>

#include <string>
#include <string_view>
#include <vector>

class TZTOOLS_API TzComboBox : public QComboBox, public TzCellControl {
    Q_OBJECT
public:
    TzComboBox(TzGridWnd* grid, int row, int col, int flags, QWidget* parent);

    QWidget* Widget() override { return this; }
    void Init(const TzCellStyle& style) override;
    std::string GetText() const override;
    void SetText(const std::string& value) override;
    void ShowDropDown() override { showPopup(); }
    void HideDropDown() override { hidePopup(); }
    int GetFlags() const { return m_flags; }

    // The entries offered for a choice list (never "Unexpected Value").
    static std::vector<std::string> EntriesOf(const std::string& choiceList);
    // Every line of a choice list, "Unexpected Value" included: the texts a cell shows by
    // position, a choice on its invalid entry too.
    static std::vector<std::string> LinesOf(const std::string& choiceList);
    // The entry that the value selects (-1 for none). `byText` looks the text up exactly
    // from the top, then by its beginning; otherwise the flags give the position.
    static int EntryFor(const std::vector<std::string>& entries, const std::string& value, int flags, bool byText);
    // The line of the choice list that the value selects by the flags (`EntryFor` not by
    // text, over `LinesOf`), read in place; empty for none.
    static std::string_view ShownLine(std::string_view choiceList, const std::string& value, int flags);

protected:
    // Tab in the dropped list takes the highlighted entry and moves on to the next cell.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The wheel over the closed list scrolls the grid: it never picks another entry.
    void wheelEvent(QWheelEvent* event) override;

private:
    // Fills the list from the choice list (each time it drops down, and at the start).
    void OnFillDroppedList(const std::string& choiceList);

    int m_flags;
};
