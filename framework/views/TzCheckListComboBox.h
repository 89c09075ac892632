#pragma once
// The drop-down check list of grid cells. The cell's choice list holds the summary shown
// in the cell as its first line and one entry per further line; the cell's value is the
// decimal mask of the ticked entries (bit k for the k-th entry). Every tick is stored in
// the cell and reported to the grid at once.

#include "framework/views/TzCellControl.h"

#include <QWidget>

#include <cstdint>

class QListWidget;
class QListWidgetItem;
class QToolButton;

class TZTOOLS_API TzCheckListComboBox : public QWidget, public TzCellControl {
    Q_OBJECT
public:
    TzCheckListComboBox(TzGridWnd* grid, int row, int col, QWidget* parent);
    ~TzCheckListComboBox() override;

    QWidget* Widget() override { return this; }
    void Init(const TzCellStyle& style) override;
    std::string GetText() const override;
    void SetText(const std::string& value) override;
    void OnCellChanged(const TzCellStyle& style) override;
    // Any text stored from outside becomes "Skip".
    bool ConvertControlTextToValue(std::string& text) override;
    void ShowDropDown() override;
    void HideDropDown() override;

    int GetEntryCount() const;
    bool IsEntryChecked(int entry) const;
    // A tick or untick of one entry, as the user makes it in the dropped list.
    void SetEntryChecked(int entry, bool checked);
    std::string GetSummary() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill(const TzCellStyle& style);
    void OnItemChanged(QListWidgetItem* item);

    QToolButton* m_button;
    QListWidget* m_list;
    std::uint32_t m_mask = 0;
    bool m_filling = false;
};
