#pragma once
// The checks of a firmware image before any of it goes to a drive, one per image format,
// shared by every family that reads the format; and the line reading of the text images
// the writers use. Plain C++ over a stream: no drive, no window. Each check reads the
// whole image and names the first line at fault and why; an image with nothing to load
// is refused too.
//   Intel HEX (".hex": Solt, Brenn, Pramo): every line up to the end record is a record of
//     whole hexadecimal pairs whose byte count fits its data and whose 8-bit sum is 0; a
//     data record (type 00 with data) and the end record (type 01) are there; after the
//     end only white space.
//   Motorola S-record (Fenn): every line up to the end record (S7, S8 or S9) is an S0
//     header (first line only), an S1 or S2 data record of whole 16-bit words and at most
//     59 data bytes, or an S5/S6 count record; pairs of hexadecimal digits whose byte
//     count fits and whose sum is 0xFF; at least one data record; no two data records
//     that are sent (a record of F only is not) give the same address (an S2 address as
//     the drive takes it, its last five digits);
//     after the end only white space. S3 records do not fit the drive's data request.
//   Extended Tekhex (Galt): every line up to the termination record is a data record
//     ("%", block length, type 6, checksum, address length 8, the address, whole 32-bit
//     words) whose block length is its character count and whose checksum is the sum of
//     its digits; the termination record (type 8) is there; some word lies in flash
//     block 4 (0x10000 to 0x1FFFF), which holds the image's checksum word; no data record
//     gives the word of that checksum (0x1FFFF), which the download programs after the
//     image; no two data records give the same word address; after the termination only
//     white space and the "VERSION" trailer, the last line that is not blank.
//   Binary (".bin": the Vexa analog and network lines, the linear line): the image holds
//     data after its four-byte tag and is no shorter than the header its download reads.
//     Which tags a family takes is its node's rule.

#include <cstddef>
#include <cstdint>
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

// What is wrong with a Motorola S-record image; empty when the whole image is sound.
// Leaves the image rewound.
std::string SRecordImageProblem(std::istream& image);
// The most data characters of an S-record the drive's data request takes: its text (eight
// address and two count characters, then the data) stays within 128 characters.
constexpr std::size_t kMaxSRecordDataCharacters = 118;

// The Extended Tekhex value of a character of a record (0-9, A-Z, $, %, ., _, a-z in that
// order); -1 for any other.
int TekhexDigit(char c);
// Whether the record's checksum (characters 4-5) is the sum of the values of its other
// characters after the "%", modulo 256.
bool TekhexChecksumFits(const std::string& line);
// The trailer of a Galt image, "VERSION", the kind and the version in hexadecimal, split
// at single spaces; false (kind "Unknown", version 0x10000) for any other line.
bool ReadTekhexTrailer(const std::string& line, std::string& kind, std::uint32_t& version);
// The first word address of the flash block that takes the image's checksum word (block
// 4) and the first address past it.
constexpr std::uint32_t kChecksumBlockStart = 0x10000;
constexpr std::uint32_t kChecksumBlockEnd = 0x20000;
// The word the download programs with the image's checksum once the image is written: an
// image of its own there would have it programmed twice.
constexpr std::uint32_t kChecksumWordAddress = 0x1FFFF;
// How far from the end of the image the trailer is looked for.
constexpr std::size_t kTrailerReach = 30;
// What is wrong with an Extended Tekhex image of a Galt drive; empty when the whole image
// is sound. Leaves the image rewound.
std::string TekhexImageProblem(std::istream& image);

// The tag at the start of a binary image.
constexpr std::size_t kImageTagBytes = 4;
// What is wrong with a binary image (empty, nothing after its tag, or shorter than the
// `headerBytes` its download reads); empty when it holds data. Leaves the image rewound.
std::string BinaryImageProblem(std::istream& image, std::size_t headerBytes = 0);

// The whole file in memory, so that what is checked is what is sent; false when it cannot
// be read.
bool ReadImageFile(const std::string& path, std::string& bytes);

} // namespace boot_mode
