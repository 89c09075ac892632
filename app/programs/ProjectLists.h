#pragma once
// The small files a program project reads, taken apart as plain C++ (no drive, no window):
// the install folder's "Versions.dat" (its first line "Targeted Firmware:" and the versions
// separated by commas), a library folder's "Libs.dat" (a file name a line) and a project's
// "Settings.prj" (the power-up mode, the firmware and the compiler, each ended by a 0
// byte). Whether a version's folder or a library exists is the caller's look.

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace project_lists {

// The longest line read; the rest of a line is not looked at.
constexpr std::size_t kLineLimit = 299;

// A name of one file of a folder: not empty, not "." or "..", no '/', '\' or control
// character.
bool IsSafeName(const std::string& name);

// The versions of the first line of "Versions.dat"; false when the line does not start
// with "Targeted Firmware:" or has nothing after it.
bool TargetVersions(const std::string& firstLine, std::vector<std::string>& versions);
// The library names of "Libs.dat", blank lines left out.
std::vector<std::string> LibraryNames(std::istream& list);
// The texts of "Settings.prj" in order, at most three; one without its 0 byte ends the
// list.
std::vector<std::string> SettingsTexts(const std::vector<std::uint8_t>& bytes);

} // namespace project_lists
