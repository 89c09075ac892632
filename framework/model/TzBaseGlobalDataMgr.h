#pragma once
// What the framework needs of the program's global data manager: the two settings keys
// and the install folder. The program's own manager implements it.

#include "framework/model/TzModelExport.h"

#include <string>

class TzRegistry;

class TZTOOLS_API TzBaseGlobalDataMgr {
public:
    virtual TzRegistry& GetMachineRegistry() = 0;
    virtual TzRegistry& GetUserRegistry() = 0;
    // Makes the per-user key (or a section of it; empty names the key) the current key
    // of the user registry; optionally creates it, optionally reports a failure.
    virtual bool OpenUserKey(const std::string& section, bool create, bool report) = 0;
    // Makes the machine-wide key (or a section) the current key, read-only.
    virtual bool OpenMachineKey(const std::string& section) = 0;
    virtual std::string GetInstallPath() const = 0;
    virtual ~TzBaseGlobalDataMgr() = default;
};
