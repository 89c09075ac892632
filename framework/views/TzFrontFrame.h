#pragma once
// The one road by which a window the user opened or asked for comes to the front of the
// main window's workbook.

#include "framework/views/TzViewsExport.h"

class QMdiSubWindow;

// Makes the frame the workbook's active one. While its main window is not the active
// window (a box is up: a page's poll asks while another page opens; or the window system has
// not yet given the window back after one), the workbook would bring back, on the window's
// activation, the frame that was active before: the frame asked for last is put in front
// again once that activation is done.
TZTOOLS_API void TzPutInFront(QMdiSubWindow& frame);
