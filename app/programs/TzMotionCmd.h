#pragma once
// The motion command catalogue ("MotionCmds.dat"): groups of ready-made C snippets, each
// command with the text it pastes into the program editor and its help.

#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

struct TzMotionCmd {
    std::string name;
    std::string text; // lines joined by "\n", none after the last
    std::string help; // every line ends with "\n"
};

struct TzMotionCmdGroup {
    std::string name;
    std::vector<std::unique_ptr<TzMotionCmd>> commands;
};

namespace motion_cmds {

// Blocks of text and of help hold at most this many lines, their keyword line counted.
inline constexpr int kMaxBlockLines = 29;
// Lines hold at most this many characters.
inline constexpr std::size_t kMaxLine = 299;

// Reads the catalogue into groups (appended as they start). Every problem is reported
// through say, once; what was read completely before a stop stays. A line of 300 or more
// characters stops the reading ("... Line %d holds 300 or more characters.").
void ReadCatalogue(std::istream& in, std::vector<std::unique_ptr<TzMotionCmdGroup>>& groups,
                   const std::function<void(const std::string&)>& say);

} // namespace motion_cmds
