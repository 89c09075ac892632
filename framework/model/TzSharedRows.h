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
    // After the attribute's value went to its drive, or a read brought a new one.
    static void Follow(TzAttribute& attribute);
    // A read of the attribute that succeeded; TakeRead, at any notice of an attribute, says
    // whether it is the notice of that very read (the new value it brought) and forgets it.
    static void Read(const TzAttribute& attribute);
    static bool TakeRead(const TzAttribute& attribute);
    static void Forget(const TzAttribute& attribute);
};
