#pragma once
// Opening the motor database: a keyed file whose key is the motor database password of
// the settings that Tavrin and Kandor share. The recordsets work on the database opened
// here. The password goes to the database layer only, never into a message.

#include "framework/model/TzModelExport.h"
#include "platform/Database.h"

#include <string>

class TZTOOLS_API TzMotorDatabase {
public:
    // Opens the file read-write with the password of the settings. A file that cannot be
    // opened, is no database or takes another password throws TzError with the engine's
    // text.
    static platform::Database Open(const std::string& path);
    static platform::Database Open(const std::string& path, const std::string& password);
};
