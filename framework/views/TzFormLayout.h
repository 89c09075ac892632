#pragma once
// What the properties view and the jog control view share: the controls along the
// bottom of the form ("Show Helps", "Show Status", "Show Commands", "Simple/Detail",
// "Setup...", "Revert", "Close", "Help") and their places, and the column sets and pane
// sizes of their grids.

#include "framework/views/TzControlBand.h"
#include "framework/views/TzViewsExport.h"

#include <QSize>

#include <array>
#include <initializer_list>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QSplitter;
class QWidget;
class CSizableChildFrame;
class TzGridWnd;

class TZTOOLS_API TzFormLayout {
public:
    // Control ids of the form.
    enum : unsigned {
        kShowHelps = 19877,
        kShowStatus = 19809,
        kShowCommands = 19808,
        kSimpleDetail = 19855,
        kSetup = 19807,
        kRevert = 19805,
    };

    // Makes the controls as children of the form, in the form's font ("Tahoma", 20
    // pixels); "Close" closes the form's frame.
    explicit TzFormLayout(QWidget* form);

    QCheckBox* GetCheckBox(unsigned id) const;
    QPushButton* GetButton(unsigned id) const;
    // Places the controls from the bottom right of a form of the size: the buttons in a row
    // at the right (in two rows where the form is too narrow for one beside the check
    // boxes), the check boxes stacked at the left, each as large as its text needs.
    void Place(int cx, int cy) const;
    // The height the controls take at the bottom of a form of the width, below the panes:
    // at least the design's height.
    int BandHeight(int design, int cx) const;
    // The room the panes have in a form of the size, 2 pixels in from its edges and above
    // the band; empty when the form is squeezed to none (a tab behind another, a window on
    // its way to its size), where a view keeps its panes as they are.
    QSize PaneRoom(int design, int cx, int cy) const;
    // Whether one of the controls has the focus; "Show Helps" counts only when asked.
    bool HasFocus(bool showHelps) const;

    QCheckBox* const showHelps;
    QCheckBox* const showStatus;
    QCheckBox* const showCommands;
    QPushButton* const simple;
    QPushButton* const setup;
    QPushButton* const revert;
    QPushButton* const close;
    QPushButton* const help;

    // The frame that holds a widget, or null.
    static CSizableChildFrame* FrameOf(const QWidget* widget);
    // The application's help for the frame's topic, or its contents without one.
    static void ShowHelp(const QWidget* widget);

    // Grids and splitters.
    static int SumRowHeights(const TzGridWnd* grid);
    static int SumColWidths(const TzGridWnd* grid, int fromCol, int toCol);
    static void HideColumns(TzGridWnd* grid, std::initializer_list<int> columns);
    // The first pane of a splitter gets `first` pixels (within the splitter), the second
    // the rest; `total` is the room of both panes, the splitter's own when not given (a
    // splitter that is not laid out yet may not have its final size).
    static void SetFirstPane(QSplitter* splitter, int first);
    static void SetFirstPane(QSplitter* splitter, int first, int total);
    // The box that shows and hides the splitter's second pane follows the user's drags of
    // the splitter's bar: ticked when a drag opens the pane, cleared when one closes it.
    // Nothing else sets it but the user's click, so a layout of the window (a resize, the
    // workbook's tabs put on or off) keeps each pane shown or hidden as the user left it.
    static void TieShowButton(QSplitter* splitter, QAbstractButton* box);
    // The column sets: the parameter grid without flag, type and size (in PDO-maps mode a
    // wide value column and no units, default or limits; in simple mode no help number,
    // default or limits either); the status grid with name, value and units only, or in
    // label mode with long names, `labelWidth` for value and units and fitted rows.
    static void ApplyColumnSets(TzGridWnd* params, TzGridWnd* status, bool label, bool pdoMaps, bool simple,
                                int labelWidth);
    // Simple mode on (the widths of the simple-mode columns saved, then those and flag,
    // type and size hidden) or off (the saved widths back).
    static void SetSimple(TzGridWnd* params, bool on, std::array<int, 4>& saved);
    // The columns that simple mode hides.
    static constexpr std::array<int, 4> kSimpleColumns = {1, 8, 9, 10};

private:
    std::vector<TzControlBand::Control> Buttons() const;
    std::vector<TzControlBand::Control> Boxes() const;
    // Where the buttons may begin: right of the check boxes.
    int ButtonsLeft() const;
};
