#pragma once
// The external 7z archiver that unpacks a batch download file (".biz"): found beside the
// program or on the path, started with an argument list (no shell), its standard input
// closed and no descriptor of the program inherited, and waited for. The archive
// password is a setting (Settings\BatchArchivePassword); it is never logged or shown.

#include <string>

class TzBatchArchive {
public:
    static constexpr const char* kPasswordSection = "Settings";
    static constexpr const char* kPasswordName = "BatchArchivePassword";
    static constexpr const char* kDefaultPassword = "kvt_8052";

    enum class Result {
        Extracted,   // the archiver ended normally with an exit code below 2
        NotStarted,  // no archiver, or it could not be started
        Failed,      // it crashed or ended with a fatal code (bad password, damaged archive)
    };

    // The archiver's path: "7z", "7zz" or "7za" in the program's folder, else on the path;
    // empty when there is none.
    static std::string FindArchiver();
    static std::string Password();
    // Runs "e -t7z <archive> -p<password> -o<folder>".
    static Result Extract(const std::string& archiver, const std::string& archive, const std::string& folder,
                          const std::string& password);
};
