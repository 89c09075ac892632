#pragma once
// How a host command terminal shows the drive's raw answer: the frame's characters taken
// off (the head in front, two behind) and the drive's checksum apart. Plain C++; the
// terminal (TzHostTerminal) fills its fields from it.

#include <string>

namespace host_terminal {

struct Answer {
    std::string shown;     // the answer without its frame; empty for one shorter than the frame
    std::string checksum;  // the checksum field's text
    bool hasChecksum = false;  // false: the field stays as it is
};

// `head`: characters in front; `checksumWidth`: characters of the drive's checksum, which
// starts two from the end; `wholeWhenShort`: an answer of fewer than two characters shows
// whole as the checksum.
Answer Split(const std::string& answer, int head, int checksumWidth, bool wholeWhenShort);

} // namespace host_terminal
