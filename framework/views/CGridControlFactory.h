#pragma once
// The control factory of the grids: which control numbers exist and which editing
// control a cell of each number gets. A number that is not registered gets an edit.
// Static texts, headers, buttons, check boxes, radio buttons and progress bars are drawn
// by the grid and have no editing control.

#include "framework/views/TzViewsExport.h"

#include <vector>

class QWidget;
class TzCellControl;
class TzGridWnd;

class TZTOOLS_API CGridControlFactory {
public:
    CGridControlFactory() = default;
    CGridControlFactory(const CGridControlFactory&) {}
    CGridControlFactory& operator=(const CGridControlFactory&) { return *this; }
    virtual ~CGridControlFactory() = default;

    // The editing control of a cell with the control number, or null when cells of that
    // number are not edited.
    virtual TzCellControl* CreateControl(int id, TzGridWnd* grid, int row, int col, QWidget* parent);
    // The control numbers in registration order.
    virtual std::vector<int> RegisterAllControls() const;
    bool IsRegistered(int id) const;
    // Whether cells of the number take an editing control.
    static bool IsEditable(int id);

    // The factory of every grid of the process; the program installs its own at start-up.
    static CGridControlFactory* Instance();
    static void SetInstance(CGridControlFactory* factory);
};
