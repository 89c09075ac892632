#pragma once
// Firmware images of the Fenn (Motorola S-record) and Galt (Extended Tekhex) lines for the
// tests: records built with their own checksums, good images made by GNU objcopy from a
// binary, and the one table of bad images that every path (the boot-mode node of the
// upgrade dialog, the command-line loaders) must refuse before the drive is touched, each
// with the problem its check names.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tztest::firmware_images {

inline std::string HexOf(const std::string& bytes)
{
    std::string text;
    char pair[3];
    for (unsigned char c : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", c);
        text += pair;
    }
    return text;
}

// "S", the type, the count, the address and data digits, the checksum.
inline std::string SRecord(char type, const std::string& addressDigits, const std::string& dataDigits)
{
    const std::string body = addressDigits + dataDigits;
    unsigned sum = static_cast<unsigned>(body.size() / 2 + 1);
    for (std::size_t i = 0; i < body.size(); i += 2)
        sum += static_cast<unsigned>(std::stoul(body.substr(i, 2), nullptr, 16));
    char head[8];
    std::snprintf(head, sizeof head, "S%c%02X", type, static_cast<unsigned>(body.size() / 2 + 1));
    char check[3];
    std::snprintf(check, sizeof check, "%02X", (0xFF - sum) & 0xFF);
    return head + body + check;
}

// The S0 header of a Fenn image of the version: the product code at byte 0, the version
// fields as two decimal characters each at bytes 26, 29 and 32.
inline std::string Header(int major, int minor, int patch, const std::string& product = "00000010")
{
    std::string bytes(34, '.');
    bytes.replace(0, 8, product);
    char field[8];
    std::snprintf(field, sizeof field, "%02d", major);
    bytes.replace(26, 2, field);
    std::snprintf(field, sizeof field, "%02d", minor);
    bytes.replace(29, 2, field);
    std::snprintf(field, sizeof field, "%02d", patch);
    bytes.replace(32, 2, field);
    return SRecord('0', "0000", HexOf(bytes));
}

inline const std::string kSEnd = "S9030000FC\n";

// A Tekhex data record of the words at the word address, or (`type` 8) the termination
// record; the checksum is the sum of the digit values after the "%".
inline std::string Tekhex(std::uint32_t address, const std::vector<std::uint32_t>& words, char type = '6')
{
    char field[16];
    std::string body;
    std::snprintf(field, sizeof field, "8%08X", address);
    body = field;
    for (std::uint32_t word : words) {
        std::snprintf(field, sizeof field, "%08X", word);
        body += field;
    }
    std::snprintf(field, sizeof field, "%02X%c", static_cast<unsigned>(body.size() + 5), type);
    const std::string head = field;
    unsigned sum = 0;
    for (char c : head + body)
        sum += static_cast<unsigned>(c <= '9' ? c - '0' : c - 'A' + 10);
    std::snprintf(field, sizeof field, "%02X", sum & 0xFF);
    return "%" + head + field + body + "\n";
}
inline const std::string kTermination = Tekhex(0, {}, '8');
inline const std::string kTrailer = "VERSION MAIN 10A00\n";

// Words 0xA0000000, 0xA0000001, ...
inline std::vector<std::uint32_t> Words(std::size_t count, std::uint32_t first = 0xA0000000u)
{
    std::vector<std::uint32_t> words;
    for (std::size_t i = 0; i < count; ++i)
        words.push_back(first + static_cast<std::uint32_t>(i));
    return words;
}

// A good Galt image: one word at 0x2000 and two in block 4, the termination, the trailer.
inline std::string GoodTekhex()
{
    return Tekhex(0x2000, Words(1)) + Tekhex(0x10000, Words(2, 0xB0000000u)) + kTermination + kTrailer;
}

// A bad image and what its check says of it.
struct BadImage {
    const char* what;
    std::string image;
    std::string problem;
};

// The S-record images no Fenn path may send.
inline std::vector<BadImage> BadSRecordImages()
{
    const std::string header = Header(1, 43, 0) + "\n";
    const std::string one = SRecord('1', "4000", "12345678") + "\n";
    const std::string two = SRecord('1', "4004", "9ABCDEF0") + "\n";
    std::string changed = one;
    changed[9] = '3';  // "1234" becomes "1334", the checksum kept
    std::string wrongSum = two;
    wrongSum[wrongSum.size() - 2] = wrongSum[wrongSum.size() - 2] == '0' ? '1' : '0';
    const std::string s3 = SRecord('3', "00004000", "1234") + "\n";
    return {
        {"cut at a line boundary", header + one + two, "The end record (S9, S8 or S7) is missing."},
        {"cut inside a line", header + one + two.substr(0, 10), "Line 3: the byte count does not match the data."},
        {"empty", "", "The file is empty."},
        {"binary", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10) + "\n" + kSEnd, "Line 1: this is not an S-record."},
        {"data changed, checksum kept", header + changed + two + kSEnd, "Line 2: the checksum does not match."},
        {"checksum wrong", header + one + wrongSum + kSEnd, "Line 3: the checksum does not match."},
        {"refused type first", s3 + one + kSEnd, "Line 1: S3 records (32-bit addresses) cannot be loaded into this drive."},
        {"refused type in the middle", header + one + s3 + two + kSEnd,
         "Line 3: S3 records (32-bit addresses) cannot be loaded into this drive."},
        {"refused type last", header + one + two + SRecord('3', "00004008", "1234") + "\n",
         "Line 4: S3 records (32-bit addresses) cannot be loaded into this drive."},
        {"over-long line", header + "S1" + std::string(130, '0') + "\n" + kSEnd,
         "Line 2: the line is longer than a record may be."},
        {"the last record of an odd length", header + one + SRecord('1', "4004", "123456") + "\n" + kSEnd,
         "Line 3: the data are not whole 16-bit words."},
        {"no data records", header + kSEnd, "The image holds no data record."},
        {"a header in the middle", header + one + header + kSEnd,
         "Line 3: a header record (S0) belongs on the first line only."},
        {"more after the end", header + one + kSEnd + two, "Line 4: there is more after the end record."},
        // Records whose bytes meet an earlier record's: the drive would program them twice.
        {"a record over the end of the one before", header + one + SRecord('1', "4002", "9ABCDEF0") + "\n" + kSEnd,
         "Line 3: the record overlaps the data of line 2."},
        {"a record over the start of the one before", header + two + SRecord('1', "4002", "9ABCDEF0") + "\n" + kSEnd,
         "Line 3: the record overlaps the data of line 2."},
        {"a record inside an earlier one", header + SRecord('1', "4000", "0011223344556677") + "\n" + two + kSEnd,
         "Line 3: the record overlaps the data of line 2."},
        {"an earlier record inside a later one", header + two + SRecord('1', "4002", "0011223344556677") + "\n" + kSEnd,
         "Line 3: the record overlaps the data of line 2."},
        {"the same record twice", header + one + two + one + kSEnd, "Line 4: the record overlaps the data of line 2."},
        // The drive takes the last five digits of an S2 address: 104000 is 4000 again.
        {"an S2 record over an S1 record", header + one + SRecord('2', "104000", "ABCD") + "\n" + kSEnd,
         "Line 3: the record overlaps the data of line 2."},
    };
}

// The Tekhex images no Galt path may send.
inline std::vector<BadImage> BadTekhexImages()
{
    const std::string first = Tekhex(0x2000, Words(1));
    const std::string block4 = Tekhex(0x10000, Words(2));
    std::string changed = block4;
    changed[16] = changed[16] == 'A' ? 'B' : 'A';  // a digit of the first word, the checksum kept
    std::string wrongSum = block4;
    wrongSum[5] = wrongSum[5] == '0' ? '1' : '0';
    std::string section = Tekhex(0x3000, Words(1));
    section[3] = '3';
    const std::string longLine = "%" + std::string(130, '0') + "\n";
    return {
        {"cut at a line boundary", first + block4, "The termination record is missing."},
        {"cut inside a line", first + block4.substr(0, 20), "Line 2: the block length does not match the record."},
        {"empty", "", "The file is empty."},
        {"binary", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10) + "\n" + kTermination,
         "Line 1: this is not a Tekhex record."},
        {"data changed, checksum kept", first + changed + kTermination + kTrailer,
         "Line 2: the checksum does not match."},
        {"checksum wrong", first + wrongSum + kTermination + kTrailer, "Line 2: the checksum does not match."},
        {"refused type first", section + first + block4 + kTermination,
         "Line 1: only data (6) and termination (8) records can be loaded into this drive."},
        {"refused type in the middle", first + section + block4 + kTermination,
         "Line 2: only data (6) and termination (8) records can be loaded into this drive."},
        {"refused type last", first + block4 + section + kTermination,
         "Line 3: only data (6) and termination (8) records can be loaded into this drive."},
        {"over-long line", first + longLine + kTermination, "Line 2: the line is longer than a record may be."},
        {"block length 86", first + Tekhex(0x2008, Words(9)) + block4 + kTermination,
         "Line 2: the record is longer than 78 characters."},
        {"address field of 7", first + "%15600700002000A0000000\n" + kTermination,
         "Line 2: the address field must have eight digits."},
        {"no data records", kTermination + kTrailer, "The image holds no data record."},
        {"does not reach block 4", first + Tekhex(0x4000, Words(4)) + kTermination + kTrailer,
         "The image does not reach flash block 4 (0x10000), which holds its checksum word."},
        {"more after the trailer", first + block4 + kTermination + kTrailer + kTrailer,
         "Line 5: the \"VERSION\" trailer must be the last line of the file."},
        {"something else after the termination", first + block4 + kTermination + "remark\n",
         "Line 4: after the termination record only the \"VERSION\" trailer may follow."},
        // Records whose words meet an earlier record's, every checksum valid: the drive would
        // program those words twice.
        {"a record over the end of the one before", first + block4 + Tekhex(0x10001, Words(2, 0xC0000000u)) +
         kTermination + kTrailer, "Line 3: the record overlaps the data of line 2."},
        {"a record over the start of the one before", first + block4 + Tekhex(0xFFFF, Words(2, 0xC0000000u)) +
         kTermination + kTrailer, "Line 3: the record overlaps the data of line 2."},
        {"a record inside an earlier one", first + Tekhex(0x10000, Words(8)) + Tekhex(0x10003, Words(1, 0xC0000000u)) +
         kTermination + kTrailer, "Line 3: the record overlaps the data of line 2."},
        {"an earlier record inside a later one", first + block4 + Tekhex(0x10004, Words(2)) +
         Tekhex(0x10002, Words(6, 0xC0000000u)) + kTermination + kTrailer,
         "Line 4: the record overlaps the data of line 3."},
        {"the same record twice", first + block4 + first + kTermination + kTrailer,
         "Line 3: the record overlaps the data of line 1."},
        // A word at 0x1FFFF, where the image's checksum word is programmed after the image.
        {"an 8-word record ending at the checksum word", first + Tekhex(0x1FFF8, Words(8)) + kTermination + kTrailer,
         "Line 2: the record gives the word at 0x1FFFF, which holds the image's checksum."},
        {"a 1-word record at the checksum word", first + block4 + Tekhex(0x1FFFF, Words(1)) + kTermination + kTrailer,
         "Line 3: the record gives the word at 0x1FFFF, which holds the image's checksum."},
        {"a record over the checksum word into 0x20003", first + block4 + Tekhex(0x1FFFC, Words(8)) + kTermination +
         kTrailer, "Line 3: the record gives the word at 0x1FFFF, which holds the image's checksum."},
    };
}

// A good Galt image whose last words run up to the checksum word: one word at 0x2000 and
// eight ending at 0x1FFFE.
inline std::string TekhexUpToTheChecksumWord()
{
    return Tekhex(0x2000, Words(1)) + Tekhex(0x1FFF7, Words(8, 0xB0000000u)) + kTermination + kTrailer;
}

// What the Galt program requests (class 16, service 0x85 or 0x91: the address, the count,
// the words, each little-endian) wrote, by word address.
inline std::map<std::uint32_t, std::uint32_t> GaltMemory(const std::vector<std::string>& requests)
{
    const auto word = [](const std::string& bytes, std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        return value;
    };
    std::map<std::uint32_t, std::uint32_t> memory;
    for (const std::string& request : requests) {
        if (request.size() < 8 || static_cast<unsigned char>(request[0]) != 16)
            continue;
        const int service = static_cast<unsigned char>(request[1]);
        if (service != 0x85 && service != 0x91)
            continue;
        const std::uint32_t address = word(request, 3);
        const std::size_t count = static_cast<unsigned char>(request[7]);
        for (std::size_t i = 0; i < count && 8 + 4 * i + 4 <= request.size(); ++i)
            memory[address + static_cast<std::uint32_t>(i)] = word(request, 8 + 4 * i);
    }
    return memory;
}

// The memory the image `TekhexUpToTheChecksumWord` leaves, its checksum word `checksum`.
inline std::map<std::uint32_t, std::uint32_t> UpToTheChecksumWordMemory(std::uint32_t checksum)
{
    std::map<std::uint32_t, std::uint32_t> memory{{0x2000, 0xA0000000u}, {0x1FFFF, checksum}};
    for (std::uint32_t i = 0; i < 8; ++i)
        memory[0x1FFF7 + i] = 0xB0000000u + i;
    return memory;
}

// The image objcopy makes of the bytes ("-I binary -O srec"), its records starting at the
// address; its S0 header (objcopy writes the file name there) replaced by `header`. Empty
// when objcopy is not there.
inline std::string ObjcopySRecord(const std::string& bytes, std::uint32_t address, const std::string& header)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string stem = "tz-objcopy-" + std::to_string(address) + "-" + std::to_string(bytes.size());
    const std::filesystem::path binary = folder / (stem + ".bin");
    const std::filesystem::path srec = folder / (stem + ".s");
    std::ofstream(binary, std::ios::binary) << bytes;
    char offset[32];
    std::snprintf(offset, sizeof offset, "0x%X", address);
    QProcess objcopy;
    objcopy.start(QStringLiteral("objcopy"),
                  {"-I", "binary", "-O", "srec", "--change-addresses", offset, QString::fromStdString(binary.string()),
                   QString::fromStdString(srec.string())});
    std::string text;
    if (objcopy.waitForFinished(30000) && objcopy.exitStatus() == QProcess::NormalExit && objcopy.exitCode() == 0) {
        std::ifstream in(srec);
        std::string line;
        std::getline(in, line);  // objcopy's own S0
        text = header + "\n";
        text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(binary);
    std::filesystem::remove(srec);
    return text;
}

// What the Fenn data-line requests ("0D61", the address, the count, the data) wrote, by
// byte address.
inline std::map<std::uint32_t, std::uint8_t> FennMemory(const std::vector<std::string>& requests)
{
    std::map<std::uint32_t, std::uint8_t> memory;
    for (const std::string& request : requests) {
        if (request.rfind("0D61", 0) != 0 || request.size() < 14)
            continue;
        std::uint32_t address = static_cast<std::uint32_t>(std::stoul(request.substr(4, 8), nullptr, 16));
        for (std::size_t at = 14; at + 1 < request.size(); at += 2)
            memory[address++] = static_cast<std::uint8_t>(std::stoul(request.substr(at, 2), nullptr, 16));
    }
    return memory;
}

} // namespace tztest::firmware_images
