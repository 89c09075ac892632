#pragma once
// A collapsible heading of a properties grid: a plus or minus box in column 0, number
// and name under one covered cell, and the rows of the group, which it shows and hides.
// A dynamic group reads its rows' values only when it is first opened.

#include "framework/views/TzGridRow.h"

#include <string>
#include <vector>

class TzStaticHeader;

class TZTOOLS_API TzGroupRow : public TzGridRow {
public:
    explicit TzGroupRow(TzStaticHeader* header);

    TzGridRow* AddRow(TzGridRow* row);
    const std::vector<TzGridRow*>& GetRows() const { return m_rows; }
    TzStaticHeader* GetStaticHeader() const;
    bool IsCollapsed() const { return m_collapsed; }

    // The rows are not read when placed, but on the first opening.
    virtual void LoadRowsDynamic();
    // Opens or closes the group.
    virtual void OnClicked(int col);
    void Refresh(bool force) override;
    virtual void InitCells();

    void SetRow(int row) override;
    void OnClickedButton(int col) override;
    int OnLButtonClicked(int col, Qt::KeyboardModifiers modifiers, QPoint point) override;
    bool ProcessKeys(QWidget* sender, int key, Qt::KeyboardModifiers modifiers) override;

private:
    std::vector<TzGridRow*> m_rows; // owned by the grid's row list
    bool m_collapsed = false;
    std::string m_collapsedPicture;
    std::string m_expandedPicture;
    bool m_dynamic = false;
    bool m_notLoaded = true;
};
