#include "framework/model/TzBaseTest.h"

#include "framework/model/TzTestEx.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Longest line piece compared at once; longer lines are compared piece by piece.
constexpr std::size_t kMaxLine = 299;

// Reads the next line (without its line end), at most kMaxLine characters of it.
// An exhausted file gives an empty line.
std::string NextLine(std::istream& in)
{
    std::string line;
    char c;
    while (line.size() < kMaxLine && in.get(c)) {
        if (c == '\n')
            break;
        line.push_back(c);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace

fs::path TzBaseTest::WorkDir()
{
    return fs::path(TzTestEx::GetInstallPath()) / "Work";
}

bool TzBaseTest::CleanWorkDir()
{
    // Without an install folder the work folder would be a folder at the root (or
    // wherever the process happens to stand): delete nothing.
    if (TzTestEx::GetInstallPath().empty())
        return false;
    const fs::path work = WorkDir();
    std::error_code ec;
    if (!fs::is_directory(work, ec) && !fs::create_directories(work, ec))
        return false;
    fs::current_path(work, ec);
    if (ec)
        return false;
    for (const fs::directory_entry& entry : fs::directory_iterator(work, ec)) {
        std::error_code entryError;
        if (entry.symlink_status(entryError).type() == fs::file_type::regular)
            fs::remove(entry.path(), entryError);
    }
    return !ec;
}

bool TzBaseTest::CopyToWorkDir(const std::string& fileName, std::ostream& log)
{
    const fs::path install(TzTestEx::GetInstallPath());
    std::error_code ec;
    fs::copy_file(install / "Databases" / fileName, WorkDir() / fileName, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        log << "Error: Failed to copy " << fileName << "to work directory.\n";
        return false;
    }
    return true;
}

void TzBaseTest::ReportFileDifferences(const std::string& fileA, const std::string& fileB, std::ostream& log)
{
    const fs::path pathA = WorkDir() / fileA;
    const fs::path pathB = WorkDir() / fileB;
    std::ifstream a(pathA, std::ios::binary);
    if (!a) {
        log << "Error: " << pathA.string() << " does not exist.\n";
        return;
    }
    std::ifstream b(pathB, std::ios::binary);
    if (!b) {
        log << "Error: " << pathB.string() << " does not exist.\n";
        return;
    }
    log << "< " << fileA << "\n" << "> " << fileB << "\n\n";
    while (a.peek() != std::char_traits<char>::eof() || b.peek() != std::char_traits<char>::eof()) {
        const std::string lineA = NextLine(a);
        const std::string lineB = NextLine(b);
        if (lineA != lineB)
            log << "< " << lineA << "\n" << "> " << lineB << "\n";
    }
}
