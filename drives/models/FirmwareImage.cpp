#include "drives/models/FirmwareImage.h"

#include "comm/AsciiFrame.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

namespace boot_mode {

namespace {

void Rewind(std::istream& image)
{
    image.clear();
    image.seekg(0, std::ios::beg);
}

bool IsBlank(const std::string& line)
{
    for (const char c : line)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string AtLine(std::size_t number, const char* what)
{
    return "Line " + std::to_string(number) + ": " + what;
}

// The byte count of a record that passed IsHexRecord.
std::size_t ByteCount(const std::string& line)
{
    return static_cast<std::size_t>(tzcomm::HexValue(line[1]) * 16 + tzcomm::HexValue(line[2]));
}

// What a check has found so far; the first problem stays.
struct Finding {
    std::string problem;
    void At(std::size_t number, const char* what)
    {
        if (problem.empty())
            problem = AtLine(number, what);
    }
};

// What a walk over the records of a text image has seen.
struct Walk {
    Finding finding;
    std::size_t lines = 0;
    bool ended = false;   // the end record has been read
    bool hasData = false; // a record with data to send
};

// The addresses the data records of an image have given so far, one interval per record,
// with the line that gave it. A record whose addresses meet an earlier record's would
// program those addresses twice (the flash then holds neither record's value), so it is
// refused with the line it overlaps.
class AddressRanges {
public:
    // Takes [first, past) of the record on `line`; false, with the earlier line in `earlier`,
    // when some of it was given before.
    bool Take(std::uint64_t first, std::uint64_t past, std::size_t line, std::size_t& earlier)
    {
        if (first >= past)
            return true;
        // The first interval that starts at or after `first`, and the one before it.
        auto next = m_ranges.lower_bound(first);
        if (next != m_ranges.end() && next->first < past) {
            earlier = next->second.line;
            return false;
        }
        if (next != m_ranges.begin()) {
            const auto before = std::prev(next);
            if (before->second.past > first) {
                earlier = before->second.line;
                return false;
            }
        }
        m_ranges.emplace_hint(next, first, Range{past, line});
        return true;
    }

private:
    struct Range {
        std::uint64_t past;
        std::size_t line;
    };
    std::map<std::uint64_t, Range> m_ranges;  // first address -> the rest
};

// Refuses the record on `number` when [first, past) meets an earlier record's addresses.
void TakeAddresses(AddressRanges& ranges, std::uint64_t first, std::uint64_t past, std::size_t number,
                   Finding& finding)
{
    std::size_t earlier = 0;
    if (!ranges.Take(first, past, number, earlier))
        finding.At(number, ("the record overlaps the data of line " + std::to_string(earlier) + ".").c_str());
}

// A line before the end record: checks it and sets `ended` at the end record.
using RecordCheck = std::function<void(const std::string& line, std::size_t number, Walk& walk)>;
// A line after the end record, read from `at`.
using AfterEnd = std::function<void(const std::string& line, std::size_t number, std::streamoff at, Walk& walk)>;

// Reads the image from its start, line by line, until the first problem: each line up to
// the end record goes to `record` (a line past the reader's limit is refused first), each
// after it to `afterEnd` (by default only white space may follow). Then an empty image, a
// missing end record (`endMissing`) and an image without data are refused. The image is
// left rewound.
void WalkRecords(std::istream& image, Walk& walk, const char* endMissing, const RecordCheck& record,
                 const AfterEnd& afterEnd = {})
{
    Rewind(image);
    std::string line;
    bool tooLong = false;
    for (;;) {
        const std::streamoff at = image.tellg();
        if (!walk.finding.problem.empty() || !ReadLine(image, line, tooLong))
            break;
        const std::size_t number = ++walk.lines;
        if (walk.ended) {
            if (afterEnd)
                afterEnd(line, number, at, walk);
            else if (!IsBlank(line))
                walk.finding.At(number, "there is more after the end record.");
        } else if (tooLong) {
            walk.finding.At(number, "the line is longer than a record may be.");
        } else {
            record(line, number, walk);
        }
    }
    if (walk.finding.problem.empty() && walk.lines == 0)
        walk.finding.problem = "The file is empty.";
    else if (walk.finding.problem.empty() && !walk.ended)
        walk.finding.problem = endMissing;
    else if (walk.finding.problem.empty() && !walk.hasData)
        walk.finding.problem = "The image holds no data record.";
    Rewind(image);
}

} // namespace

bool ReadLine(std::istream& image, std::string& line, bool& tooLong)
{
    tooLong = false;
    line.clear();
    if (!std::getline(image, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    tooLong = line.size() > kLineLimit;
    return true;
}

bool SumHexPairs(const std::string& line, std::size_t from, unsigned& sum)
{
    sum = 0;
    for (std::size_t i = from; i < line.size(); i += 2) {
        if (i + 1 >= line.size())
            return false;  // the last pair has no second digit
        const int high = tzcomm::HexValue(line[i]);
        const int low = tzcomm::HexValue(line[i + 1]);
        if (high < 0 || low < 0)
            return false;
        sum = (sum + static_cast<unsigned>(high * 16 + low)) & 0xFF;
    }
    return true;
}

bool IsHexRecord(const std::string& line)
{
    if (line.size() <= 10 || line[0] != ':')
        return false;
    unsigned sum = 0;
    return SumHexPairs(line, 1, sum) && sum == 0;
}

bool IsHexEndRecord(const std::string& line)
{
    return line.size() > 8 && line[7] == '0' && line[8] == '1';
}

std::string HexImageProblem(std::istream& image)
{
    Walk walk;
    WalkRecords(image, walk, "The end record (:00000001FF) is missing.",
                [](const std::string& line, std::size_t number, Walk& at) {
                    unsigned sum = 0;
                    if (line.size() <= 10 || line[0] != ':' || !SumHexPairs(line, 1, sum)) {
                        at.finding.At(number, "this is not an Intel HEX record.");
                    } else if (line.size() != 11 + 2 * ByteCount(line)) {
                        at.finding.At(number, "the byte count does not match the data.");
                    } else if (sum != 0) {
                        at.finding.At(number, "the checksum does not match.");
                    } else {
                        at.ended = IsHexEndRecord(line);
                        // A data record (type 00) with data; an address record is none.
                        at.hasData = at.hasData || (line[7] == '0' && line[8] == '0' && ByteCount(line) > 0);
                    }
                });
    return walk.finding.problem;
}

namespace {

// The S-record rules of one line up to the end record; false with the finding set. The
// data go to the address the drive's request names: an S1 address as it stands, the last
// five digits of an S2 address.
bool CheckSRecord(const std::string& line, std::size_t number, Walk& walk, AddressRanges& ranges)
{
    Finding& finding = walk.finding;
    unsigned sum = 0;
    if (line.size() < 10 || line[0] != 'S' || !std::isdigit(static_cast<unsigned char>(line[1])) ||
        !SumHexPairs(line, 2, sum)) {
        finding.At(number, "this is not an S-record.");
        return false;
    }
    const auto count = static_cast<std::size_t>(tzcomm::HexValue(line[2]) * 16 + tzcomm::HexValue(line[3]));
    if (line.size() != 4 + 2 * count) {
        finding.At(number, "the byte count does not match the data.");
        return false;
    }
    if (sum != 0xFF) {
        finding.At(number, "the checksum does not match.");
        return false;
    }
    std::size_t addressBytes = 0;
    switch (line[1]) {
    case '0':
        if (number != 1) {
            finding.At(number, "a header record (S0) belongs on the first line only.");
            return false;
        }
        return true;
    case '1': addressBytes = 2; break;
    case '2': addressBytes = 3; break;
    case '3':
        finding.At(number, "S3 records (32-bit addresses) cannot be loaded into this drive.");
        return false;
    case '5':
    case '6':
        return true;  // a record count: nothing to send
    case '7':
    case '8':
    case '9':
        walk.ended = true;
        return true;
    default:
        finding.At(number, "this record type cannot be loaded into this drive.");
        return false;
    }
    // The download takes an S2 record from 13 characters on: some data.
    if (line[1] == '2' && line.size() < 13) {
        finding.At(number, "the record holds no data.");
        return false;
    }
    const std::size_t data = 2 * (count - addressBytes - 1);
    if (data % 4 != 0) {
        finding.At(number, "the data are not whole 16-bit words.");
        return false;
    }
    if (data > kMaxSRecordDataCharacters) {
        finding.At(number, "the record holds more than 59 data bytes.");
        return false;
    }
    walk.hasData = walk.hasData || data > 0;
    // A record of F only is never sent (the flash is blank there): it programs nothing.
    const std::size_t dataAt = 4 + 2 * addressBytes;
    if (line.find_first_not_of("Ff", dataAt) >= dataAt + data)
        return true;
    std::uint64_t address = 0;
    for (std::size_t i = line[1] == '2' ? 5 : 4; i < dataAt; ++i)
        address = address << 4 | static_cast<std::uint64_t>(tzcomm::HexValue(line[i]));
    TakeAddresses(ranges, address, address + data / 2, number, finding);
    return finding.problem.empty();
}

// The value of a run of hexadecimal digits; false for any other character.
bool HexDigits(const std::string& text, std::uint32_t& value)
{
    value = 0;
    if (text.empty())
        return false;
    for (const char c : text) {
        const int digit = tzcomm::HexValue(c);
        if (digit < 0)
            return false;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return true;
}

constexpr std::uint32_t kMaxTekhexBlockLength = 78;

} // namespace

std::string SRecordImageProblem(std::istream& image)
{
    Walk walk;
    AddressRanges ranges;
    WalkRecords(image, walk, "The end record (S9, S8 or S7) is missing.",
                [&ranges](const std::string& line, std::size_t number, Walk& at) {
                    CheckSRecord(line, number, at, ranges);
                });
    return walk.finding.problem;
}

int TekhexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 40;
    switch (c) {
    case '$': return 36;
    case '%': return 37;
    case '.': return 38;
    case '_': return 39;
    default: return -1;
    }
}

bool TekhexChecksumFits(const std::string& line)
{
    if (line.size() < 6 || line[0] != '%')
        return false;
    unsigned sum = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (i == 4 || i == 5)
            continue;
        const int value = TekhexDigit(line[i]);
        if (value < 0)
            return false;
        sum += static_cast<unsigned>(value);
    }
    std::uint32_t stated = 0;
    return HexDigits(line.substr(4, 2), stated) && stated == (sum & 0xFF);
}

bool ReadTekhexTrailer(const std::string& line, std::string& kind, std::uint32_t& version)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream split(line);
    while (std::getline(split, field, ' '))
        fields.push_back(field);
    if (fields.size() < 3 || fields[0] != "VERSION") {
        kind = "Unknown";
        version = 0x10000;
        return false;
    }
    kind = fields[1];
    version = static_cast<std::uint32_t>(std::strtoul(fields[2].c_str(), nullptr, 16));
    return true;
}

namespace {

// The Tekhex rules of one line up to the termination record; `reachesChecksumBlock` is set
// by a record with a word in flash block 4. Addresses count words.
void CheckTekhexRecord(const std::string& line, std::size_t number, Walk& walk, bool& reachesChecksumBlock,
                       AddressRanges& ranges)
{
    Finding& finding = walk.finding;
    std::uint32_t length = 0;
    if (line.size() < 15 || line[0] != '%' || !HexDigits(line.substr(1, 2), length)) {
        finding.At(number, "this is not a Tekhex record.");
        return;
    }
    if (line[3] != '6' && line[3] != '8') {
        finding.At(number, "only data (6) and termination (8) records can be loaded into this drive.");
        return;
    }
    if (line[6] != '8') {
        finding.At(number, "the address field must have eight digits.");
        return;
    }
    if (length > kMaxTekhexBlockLength) {
        finding.At(number, "the record is longer than 78 characters.");
        return;
    }
    if (line.size() != length + 1) {
        finding.At(number, "the block length does not match the record.");
        return;
    }
    std::uint32_t unused = 0;
    if (!HexDigits(line.substr(7), unused) || !HexDigits(line.substr(4, 2), unused)) {
        finding.At(number, "the record holds a character that is no hexadecimal digit.");
        return;
    }
    if (!TekhexChecksumFits(line)) {
        finding.At(number, "the checksum does not match.");
        return;
    }
    if (line[3] == '8') {
        if (length != 14)
            finding.At(number, "the termination record holds more than its address.");
        walk.ended = true;
        return;
    }
    if ((length - 14) % 8 != 0) {
        finding.At(number, "the data are not whole 32-bit words.");
        return;
    }
    std::uint32_t address = 0;
    HexDigits(line.substr(7, 8), address);
    const std::uint32_t words = (length - 14) / 8;
    if (words > 0) {
        walk.hasData = true;
        const std::uint64_t past = static_cast<std::uint64_t>(address) + words;
        reachesChecksumBlock = reachesChecksumBlock || (address < kChecksumBlockEnd && past > kChecksumBlockStart);
        if (address <= kChecksumWordAddress && past > kChecksumWordAddress) {
            finding.At(number, "the record gives the word at 0x1FFFF, which holds the image's checksum.");
            return;
        }
        TakeAddresses(ranges, address, past, number, finding);
    }
}

} // namespace

std::string TekhexImageProblem(std::istream& image)
{
    Rewind(image);
    image.seekg(0, std::ios::end);
    const std::streamoff size = image.tellg();
    bool reachesChecksumBlock = false;
    // After the termination record: white space and, last, the "VERSION" trailer.
    std::size_t trailerNumber = 0;
    std::streamoff trailerAt = 0;
    const AfterEnd trailer = [&](const std::string& line, std::size_t number, std::streamoff at, Walk& walk) {
        // Blank lines may come before and after it.
        if (IsBlank(line))
            return;
        if (trailerNumber != 0) {
            walk.finding.At(number, "the \"VERSION\" trailer must be the last line of the file.");
            return;
        }
        std::string kind;
        std::uint32_t version = 0;
        std::uint32_t digits = 0;
        const std::size_t last = line.rfind(' ');
        if (!ReadTekhexTrailer(line, kind, version) || last == std::string::npos ||
            !HexDigits(line.substr(last + 1), digits) || line != "VERSION " + kind + line.substr(last))
            walk.finding.At(number, "after the termination record only the \"VERSION\" trailer may follow.");
        trailerNumber = number;
        trailerAt = at;
    };
    Walk walk;
    AddressRanges ranges;
    WalkRecords(image, walk, "The termination record is missing.",
                [&](const std::string& line, std::size_t number, Walk& at) {
                    CheckTekhexRecord(line, number, at, reachesChecksumBlock, ranges);
                },
                trailer);
    if (walk.finding.problem.empty() && !reachesChecksumBlock)
        walk.finding.problem = "The image does not reach flash block 4 (0x10000), which holds its checksum word.";
    // The drive's check reads the trailer from the last characters of the file.
    if (trailerNumber != 0 && trailerAt < size - static_cast<std::streamoff>(kTrailerReach))
        walk.finding.At(trailerNumber, "the \"VERSION\" trailer is too far from the end of the file.");
    return walk.finding.problem;
}

bool ReadImageFile(const std::string& path, std::string& bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

std::string BinaryImageProblem(std::istream& image, std::size_t headerBytes)
{
    image.clear();
    image.seekg(0, std::ios::end);
    const std::streamoff size = image.tellg();
    Rewind(image);
    if (size <= 0)
        return "The file is empty.";
    if (size <= static_cast<std::streamoff>(kImageTagBytes))
        return "The image holds nothing after its tag.";
    if (size < static_cast<std::streamoff>(headerBytes))
        return "The image is shorter than its header (" + std::to_string(headerBytes) + " bytes).";
    return {};
}

} // namespace boot_mode
