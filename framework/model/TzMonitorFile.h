#pragma once
// A saved monitor setup (".mnr"): the format index of the monitor grid and one line per
// monitored value naming the groups from the monitor tree's root down to the value's
// group, each followed by "*", then the value's name ("Drive1*Status*Speed"). Reading
// is a pure function over the file's bytes: any input gives a setup or a TzError.
// Also where a family's setups are kept, which names a setup may have, and the listing,
// writing and deleting of the files, none of which leaves the family's folder.

#include "framework/model/TzModelExport.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TZTOOLS_API TzMonitorFile {
public:
    static constexpr const char* kVersionLine = "MonitorFileVersion:1";
    static constexpr const char* kExtension = ".mnr";
    // The setup name that stands for "no named setup".
    static constexpr const char* kNoSetup = "_";

    // The grid's format: 0 decimal, 1 binary, 2 hexadecimal, -1 none selected.
    long format = 0;
    // The value lines in file order, without line ends; empty lines are not kept.
    std::vector<std::string> lines;

    // Reads a file's bytes. Throws TzError "Monitor setup is corrupted." when the first
    // line is not the version line or the second is not "Format:<number>". Lines end
    // with CR LF or LF and may be of any length.
    static TzMonitorFile Parse(std::string_view bytes);
    // The file's bytes: CR LF after every line.
    std::string ToText() const;

    // A name a setup may be saved, loaded or deleted under: not empty, none of
    // \ / : * ? " < > | and no "..".
    static bool IsValidName(const std::string& name);
    // What a user is told about a name with a forbidden character.
    static const char* InvalidNameMessage();

    // The folder of a family's setups: `<base>/<family>`, where base is the install
    // folder, or the user's data folder when the install folder cannot be written.
    // Empty when the family name is not a valid name.
    static std::filesystem::path Directory(const std::string& installPath, const std::string& family);
    // The file of a setup in a family folder; empty when the name is not valid.
    static std::filesystem::path PathOf(const std::filesystem::path& directory, const std::string& name);
    // The setup names in the folder, sorted without regard to case; "_" and files whose
    // base name is not a valid name are left out.
    static std::vector<std::string> List(const std::filesystem::path& directory);

    // Reads a setup file. Throws TzError "Load failed." when it cannot be read, and as
    // Parse.
    static TzMonitorFile Read(const std::filesystem::path& file);
    // Replaces the file with the setup; the old file stays as it was when writing
    // fails. Throws TzError when the file cannot be written.
    void Write(const std::filesystem::path& file) const;
    // Removes a setup file; false when it could not be removed.
    static bool Remove(const std::filesystem::path& file);
};
