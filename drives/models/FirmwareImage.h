#pragma once
// The checks of a firmware image before any of it goes to a drive, one per image format,
// shared by every family that reads the format; and the line reading of Intel HEX images
// the writers use. Plain C++ over a stream: no drive, no window.
//   Intel HEX (".hex": Solt, Brenn, Pramo): every line up to the end record is a record of
//     whole hexadecimal pairs whose byte count fits its data and whose 8-bit sum is 0; the
//     end record (type 01) is there; after it only white space.
//   Binary (".bin": the Vexa analog and network lines, the linear line): the image holds
//     data after its four-byte tag. Which tags a family takes is its node's rule.

#include <cstddef>
#include <istream>
#include <string>

namespace boot_mode {

// The longest line of an Intel HEX image that is read; a longer one is never sent.
constexpr std::size_t kLineLimit = 127;
// Reads the next line without its line end (a trailing CR goes too); false at the end of
// the image. `tooLong` tells a line past kLineLimit.
bool ReadLine(std::istream& image, std::string& line, bool& tooLong);
// The 8-bit sum of the hexadecimal pairs of the line from `from` on; false for an odd
// count or a character that is no hexadecimal digit.
bool SumHexPairs(const std::string& line, std::size_t from, unsigned& sum);

// Intel HEX record check: more than 10 characters, a ':' first, then pairs of hex digits
// whose 8-bit sum is 0. The byte count is not looked at.
bool IsHexRecord(const std::string& line);
// A record of type 01, the end of the image.
bool IsHexEndRecord(const std::string& line);

// What is wrong with an Intel HEX image ("Line 3: the checksum does not match."); empty
// when the whole image is sound. Reads from the start and leaves the image rewound.
std::string HexImageProblem(std::istream& image);

// The tag at the start of a binary image.
constexpr std::size_t kImageTagBytes = 4;
// What is wrong with a binary image (empty, or nothing after its tag); empty when it holds
// data. Leaves the image rewound.
std::string BinaryImageProblem(std::istream& image);

} // namespace boot_mode
