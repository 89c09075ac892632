#pragma once
// The views' own user-visible texts by string id. A language library's table wins; the
// English texts are built in here.

#include "framework/views/TzViewsExport.h"

#include <string>

class TZTOOLS_API TzViewStrings {
public:
    enum Ids : int {
        kFtNumber = 20000,
        kParameter = 20001,
        kValue = 20002,
        kUnits = 20003,
        kDefault = 20004,
        kMin = 20005,
        kMax = 20006,
        kFlag = 20007,
        kSize = 20008,
        kType = 20009,
        kValueSpinEdit = 19850,
        kSpinEditIncrement = 19851,
        kSpinEditPrecision = 19852,
        kCopyCancelled = 20020,
        kCopyLinkLost = 20021,
        kCopyFailed = 20022,
        kNothingCopied = 20023,
        kPartlyCopied = 20024,
        kExportLinkLost = 20025,
        kFileNotWritten = 20026,
        kReplacedDeleted = 20027,
        kExportFailed = 20028,
        kScopeFileTooLong = 20047,
        kScopeFileValue = 20048,
        kCopyPastRange = 20049,
        kCopyRefused = 20050,
        kCopyNotTaken = 20051,
    };
    // The language table's text of the id, else the built-in English one, else empty.
    static std::string Load(int id);
};
