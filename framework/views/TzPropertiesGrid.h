#pragma once
// The grid in which a node's parameters or status values are listed, one row per line
// in eleven columns. It owns its rows, numbers them, builds the caption row, hands
// clicks, keys, validation and the end of editing to the row concerned, passes the
// focus between the panes of its view and, while the drive is on line, re-reads one
// row the user sees per idle notification.

#include "framework/views/TzGridWnd.h"
#include "platform/Observer.h"

#include <functional>
#include <string>
#include <vector>

class QRegion;
class TzGridRow;

class TZTOOLS_API TzPropertiesGrid : public TzGridWnd, public platform::Observer {
    Q_OBJECT
public:
    explicit TzPropertiesGrid(QWidget* parent = nullptr);
    ~TzPropertiesGrid() override;

    // The rows, in display order, owned by the grid; laid out with UpdateRows.
    std::vector<TzGridRow*>& GetRows() { return m_rows; }
    void SetTitle(const std::string& title);
    void SetTitle(int stringId);
    void SetFtNumber(const std::string& caption);
    void SetPanes(QWidget* next, QWidget* previous);
    void SetAlwaysRefresh(bool always) { m_alwaysRefresh = always; }
    // On line again does not resume the idle refresh.
    void SetOffLine(bool offLine);
    bool IsOffLine() const { return m_offLine; }
    int GetFormatBase() const { return m_formatBase; }
    void SetFormatBase(int base);
    // Lays the rows out and gives every column the width of its shown rows' texts (rows of a
    // collapsed group are not shown), the name, value and units columns fitted to the width.
    void UpdateRows();
    void UpdateRowsData();
    // Fits the columns up to "Units" into the grid's width: each column takes the width of
    // its longest text where there is room; where there is not, the value column, then the
    // name column, then the units column give up what is missing (each down to the longest
    // word of its shown rows) and wrap their texts in taller rows: a long value is rare, long
    // names are many, and a units text wrapped makes a short row tall. A grid too narrow for
    // that keeps its texts on one line. A column whose width something else set keeps it
    // until UpdateRows.
    void FitColumnsToWidth();
    // A group opened or closed: the columns take the widths of the rows now shown, except a
    // column whose width something else set (a user's drag, a simple layout's), which keeps
    // it. Values that change while the grid is open do not move the columns.
    void RowsShownChanged() override;
    // The name, value or units column takes at most `width` from now on (not below its
    // longest word), wrapping its longer texts; fitted at once.
    void CapColumnWidth(int col, int width);
    void Backup();
    void Revert();
    void UpdateHeader(int col, const std::string& text);
    // The help pane: shows a row's help page when it is clicked or reached by keys.
    void SetHelpView(std::function<void(const std::string&)> show) { m_helpView = std::move(show); }
    void SetCollapsed(bool collapsed) { m_collapsed = collapsed; }
    bool IsCollapsed() const { return m_collapsed; }
    void SetViewInactive(bool inactive) { m_viewInactive = inactive; }
    bool IsViewInactive() const { return m_viewInactive; }
    // Set once the grid's frame received the close command: from then on nothing is
    // validated or handed to the rows.
    void SetCloseCommandReceived(bool received) { m_closing = received; }
    // Moves rows from..to (grid rows) in front of the destination row, in the list too.
    void StoreMoveRows(int from, int to, int destination);

    void OnNextPaneCmd();
    void OnPrevPaneCmd();
    // The row of a grid row number, or null.
    TzGridRow* RowAt(int row) const;

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

protected:
    bool OnValidateCell(int row, int col) override;
    bool OnEndEditing(int row, int col) override;
    void OnModifyCell(int row, int col) override;
    bool OnLButtonClickedRowCol(int row, int col, Qt::KeyboardModifiers modifiers, QPoint point) override;
    bool OnClickedButtonRowCol(int row, int col) override;
    bool ProcessKeys(QWidget* sender, int key, Qt::KeyboardModifiers modifiers) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnInitialUpdate();
    // Re-reads one row the user sees (a tab behind another, a minimised window, a hidden
    // pane or a window in front hides rows); all of them once the grid is seen again.
    void IdleRefresh();
    // The next row from the refresh position with a part in `seen`, the position past it;
    // null once the scan passed the seen rows (`reset`) or the last row.
    TzGridRow* NextSeenRow(const QRegion& seen, bool& reset);
    // Re-reads the row unless the user is editing its value; false once the grid is gone.
    bool RefreshSeenRow(TzGridRow& row);
    void ShowHelp(int row);
    void PassFocus(QWidget* previous);
    void FocusPane(QWidget* pane);
    void DeleteRows();

    // The width each column's shown rows want, into the fit's wanted widths; a column whose
    // width something else set keeps it, unless anew (the rows were laid out again).
    void MeasureColumns(bool anew);
    // The narrowest a column may get when it wraps: its longest word, at least `least`.
    int WrapFloor(int col, int least) const;

    std::vector<TzGridRow*> m_rows;
    // A column that gives up room in this order: the least it takes, the width its contents
    // want, the one the fit gave, the narrowest it may wrap to, and whether the fit still
    // decides its width (not once something else set it, until the rows are laid out again).
    struct Fit {
        int col;
        int least;
        int wanted = -1;
        int fitted = -1;
        int floor = 0;
        bool own = false;
        int cap = 0;    // the most the column takes when its texts wrap (0: no limit)
        int target = 0; // the width the last fit aimed at
    };
    Fit m_fits[3] = {{4, 72}, {2, 60}, {7, 60}};
    std::vector<int> m_given; // the width MeasureColumns gave each column outside the fit
    int m_fitWidth = -1; // the layout width at the last fit
    bool m_fitting = false;
    std::string m_title;
    std::string m_ftCaption;
    bool m_offLine = false;
    bool m_observingIdle = false;
    int m_formatBase = 0;
    bool m_alwaysRefresh = false;
    std::function<void(const std::string&)> m_helpView;
    QWidget* m_nextPane = nullptr;
    QWidget* m_prevPane = nullptr;
    bool m_collapsed = false;
    bool m_viewInactive = false;
    bool m_validating = false;
    bool m_closing = false;
    std::size_t m_refreshPos = 0;
    // The last idle notification found nothing of the grid seen, or a pass over its seen
    // rows after that has not ended.
    bool m_unseen = false;
    static bool s_wrapped;
};
