#pragma once
// One scripted test of the built-in test harness. A test works in the harness's work
// folder (the install folder's "Work"), into which it copies fixture files from the
// install folder's "Databases", and writes what it finds to the harness log.

#include "framework/model/TzModelExport.h"

#include <filesystem>
#include <ostream>
#include <string>

class TZTOOLS_API TzBaseTest {
public:
    virtual ~TzBaseTest() = default;
    TzBaseTest(const TzBaseTest&) = delete;
    TzBaseTest& operator=(const TzBaseTest&) = delete;

    virtual bool Run(std::ostream& log) = 0;
    virtual bool Init(std::ostream& log) = 0;
    virtual bool Cleanup(std::ostream& log) = 0;

    const std::string& GetName() const { return m_name; }

    // Creates the work folder when needed, makes it the current folder and deletes the
    // plain files in it. False when there is no install path or the folder cannot be used.
    bool CleanWorkDir();
    // Copies "Databases/<file>" of the install folder into the work folder.
    bool CopyToWorkDir(const std::string& fileName, std::ostream& log);
    // Logs the lines in which two files of the work folder differ.
    void ReportFileDifferences(const std::string& fileA, const std::string& fileB, std::ostream& log);

    static std::filesystem::path WorkDir();

protected:
    explicit TzBaseTest(std::string name) : m_name(std::move(name)) {}

private:
    std::string m_name;
};
