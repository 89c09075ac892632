#pragma once
// Rows of two objects of one connected drive that read and write one parameter of it (a
// tuning page's and a module page's rows over the same parameter number): a value written to
// the drive through one of them, or read from it, is read again through the others, so that
// every row shows what the drive holds, whichever was written last. Only where the drive's
// storage names a value by its attribute id alone (TzStorage::OneValuePerAttribute).

#include "framework/model/TzModelExport.h"

class TzAttribute;

class TZTOOLS_API TzSharedRows {
public:
    // After the attribute's value went to its drive, or came from it.
    static void Follow(TzAttribute& attribute);
};
