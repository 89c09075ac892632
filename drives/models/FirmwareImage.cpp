#include "drives/models/FirmwareImage.h"

#include "comm/AsciiFrame.h"

#include <cctype>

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
    Rewind(image);
    std::string problem;
    std::string line;
    bool tooLong = false;
    std::size_t number = 0;
    bool ended = false;
    while (problem.empty() && ReadLine(image, line, tooLong)) {
        ++number;
        if (ended) {
            if (!IsBlank(line))
                problem = AtLine(number, "there is more after the end record.");
            continue;
        }
        if (tooLong) {
            problem = AtLine(number, "the line is longer than a record may be.");
            continue;
        }
        unsigned sum = 0;
        if (line.size() <= 10 || line[0] != ':' || !SumHexPairs(line, 1, sum)) {
            problem = AtLine(number, "this is not an Intel HEX record.");
        } else if (line.size() != 11 + 2 * ByteCount(line)) {
            problem = AtLine(number, "the byte count does not match the data.");
        } else if (sum != 0) {
            problem = AtLine(number, "the checksum does not match.");
        } else {
            ended = IsHexEndRecord(line);
        }
    }
    if (problem.empty() && number == 0)
        problem = "The file is empty.";
    else if (problem.empty() && !ended)
        problem = "The end record (:00000001FF) is missing.";
    Rewind(image);
    return problem;
}

std::string BinaryImageProblem(std::istream& image)
{
    image.clear();
    image.seekg(0, std::ios::end);
    const std::streamoff size = image.tellg();
    Rewind(image);
    if (size <= 0)
        return "The file is empty.";
    if (size <= static_cast<std::streamoff>(kImageTagBytes))
        return "The image holds nothing after its tag.";
    return {};
}

} // namespace boot_mode
