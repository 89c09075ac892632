#pragma once
// The row factory interface: the program chooses the row kind of each attribute. With
// `statusRow` the row's value cell is read-only (status and monitor grids).

#include "framework/views/TzViewsExport.h"

class TzAttribute;
class TzGridRow;

class TZTOOLS_API TzMonitorRowFactory {
public:
    virtual ~TzMonitorRowFactory() = default;
    // A new row that the caller owns.
    virtual TzGridRow* CreateRow(TzAttribute* attribute, bool statusRow) = 0;
};
