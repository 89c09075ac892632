// The reader of older drives' parameter files (".par") and the fault and service page
// conversions that take values from it.

#include "drives/programs/TzIvoConverter.h"

#include "drives/programs/TzIvoArchive.h"
#include "drives/service/TzFaultsIvo.h"
#include "drives/service/TzServiceInfo.h"
#include "framework/model/TzError.h"
#include "framework/model/TzIndexSelection.h"
#include "tests/support/ParFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tz_ivo_converter_test {
namespace {

using tztest::MakeParFile;
using tztest::ParFile;

void Load(TzIvoConverter& converter, const std::string& bytes)
{
    std::istringstream in(bytes);
    converter.Load(in);
}

// A version 2 or 3 file: no model code and no counts.
ParFile OldFile(int formatWord, int mains)
{
    ParFile file;
    // The low bit of the first word is the flag and the rest is the version: 4 and 5 are both
    // version 2, with flag 0 and 1, and 6 is version 3.
    file.Word(static_cast<std::uint16_t>(formatWord));
    for (int i = 0; i < 9; ++i)
        file.Double(i + 0.5).String("h" + std::to_string(i));
    // Main records differ in width by slot, so the writer asks the slot table of an unloaded
    // converter for each kind; a kind that disagreed with the reader's would shift the records
    // after it.
    TzIvoConverter kinds; // model code 0
    for (int slot = 0; slot < mains; ++slot)
        file.Main(kinds.GetMainSlot(slot).GetKind(), slot == 0 ? 0x1234 : slot == 144 ? -5 : slot == 6 ? -1 : 1);
    // Four two-value records of eight words each, numbered straight through: record 1 holds 8 to
    // 15, so its first double word reads 0x00090008, low word first.
    for (int i = 0; i < 4 * 8; ++i)
        file.Word(static_cast<std::uint16_t>(i));
    for (int i = 0; i < 11; ++i)
        file.String(i == 1 ? "Legacy" : "").Word(7).String("x");
    return file;
}

TEST(IvoConverter, OldVersionsHaveFixedCountsAndTheKindsOfTheSlotTable)
{
    for (int word : {4, 5}) {
        TzIvoConverter converter;
        Load(converter, OldFile(word, 189).bytes);
        EXPECT_EQ(converter.GetFormatVersion(), 2);
        EXPECT_EQ(converter.GetFormatFlag(), word & 1);
        EXPECT_EQ(converter.GetCount(0), 9);
        EXPECT_EQ(converter.GetCount(1), 189);
        EXPECT_EQ(converter.GetCount(2), 4);
        EXPECT_EQ(converter.GetCount(3), 11);
        EXPECT_EQ(converter.GetHeaderRecord(8).text, "h8");
        EXPECT_EQ(converter.GetParameter(0), 0x1234);
        EXPECT_EQ(converter.GetParameter(144), -5) << "a signed byte";
        // Written as -1 and read back as 4294967295: the 32 bits are widened to 64 without their
        // sign, unlike the signed byte of slot 144.
        EXPECT_EQ(converter.GetParameter(6), 0xFFFFFFFFLL) << "a double word";
        EXPECT_EQ(converter.GetParameter(189), 0) << "not in a version 2 file";
        EXPECT_EQ(converter.GetValues().driveName, "Legacy");
        EXPECT_EQ(converter.GetTwoValSlot(1).fields[0], 0x00090008u);
        EXPECT_TRUE(converter.GetTwoValSlot(1).twoByte);
        EXPECT_FALSE(converter.GetTwoValSlot(3).twoByte);
    }
    // Version 3 reads 191 main records: 189 leave the file short.
    TzIvoConverter three;
    Load(three, OldFile(6, 191).bytes);
    EXPECT_EQ(three.GetCount(1), 191);
    TzIvoConverter shortThree;
    EXPECT_THROW(Load(shortThree, OldFile(6, 189).bytes), TzIvoArchive::Error);
}

TEST(IvoConverter, VersionsOutsideTwoToEightAreNotSupported)
{
    // Shifted right by one, these words give versions 0, 1, 1, 9 and 32767. The file holds nothing
    // else, so the version has to be refused before a further read fails with the archive's own
    // error.
    for (int word : {0, 2, 3, 18, 0xFFFF}) {
        TzIvoConverter converter;
        ParFile file;
        file.Word(static_cast<std::uint16_t>(word));
        EXPECT_THROW(Load(converter, file.bytes), TzIvoConverter::Unsupported) << word;
    }
}

TEST(IvoConverter, ModelBitZeroDecidesSlotKindsBeforeTheRecordsAreRead)
{
    struct Case {
        int model;
        const char* slot4;
        const char* slot195;
        std::int64_t value4; // the byte 0xFF read into slot 4
    } const cases[] = {
        {0, "TzIvoByte", "TzIvoSignedByte", 255},
        {1, "TzIvoSignedByte", "TzIvoByteSelect", -1},
    };
    for (const Case& c : cases) {
        TzIvoConverter converter;
        // The same byte is stored for both models. Its meaning comes from the slot kind, so the
        // table has to be switched between reading the model code and reading slot 4; a later
        // switch would leave 255 for model 1.
        Load(converter, MakeParFile(8, c.model, {{4, 0xFF}}).bytes);
        EXPECT_EQ(converter.GetModelBit0(), c.model & 1);
        EXPECT_STREQ(converter.GetMainSlot(4).GetKind().className, c.slot4);
        EXPECT_STREQ(converter.GetMainSlot(195).GetKind().className, c.slot195);
        EXPECT_EQ(converter.GetParameter(4), c.value4);
        EXPECT_EQ(converter.GetValues().driveName, "Old Axis");
        EXPECT_EQ(converter.GetValues().velocityLabel, "rpm");
    }
}

TEST(IvoConverter, CountsBeyondTheSlotsAndShortFilesAreAWrongFormat)
{
    const std::string good = MakeParFile(8, 0, {}).bytes;
    // Offsets of the counts in a version 8 file: header count 4; main count after the
    // three unit records.
    const std::size_t units = 3 * 8 + 1 + 4 + 1 + 3 + 1 + 5;
    // Six bytes come before the unit records, the last two being the header count, and those
    // records take 39 bytes (24 + 15), which puts the main count at 45.
    const std::size_t mainCount = 6 + units;
    struct Case {
        std::size_t at;
        std::uint16_t count;
    } const cases[] = {{4, 13}, {mainCount, 400}, {mainCount, 324}, {mainCount, 0xFFFF}, {mainCount, 0x7FFF}};
    for (const Case& c : cases) {
        std::string bytes = good;
        // Counts are stored low byte first: 324 is 0x0144, so 0x44 goes to the first byte and 0x01
        // to the second.
        bytes[c.at] = static_cast<char>(c.count & 0xFF);
        bytes[c.at + 1] = static_cast<char>(c.count >> 8);
        TzIvoConverter converter;
        try {
            Load(converter, bytes);
            ADD_FAILURE() << c.count << " read";
        } catch (const TzIvoArchive::Error& error) {
            // The offset just behind the count shows that it is checked before a record is read: 6
            // for the header count, 47 for the main count. 0xFFFF would pass an upper limit if it
            // were taken as -1, so it has to be refused too.
            EXPECT_EQ(error.offset, c.at + 2) << error.what();
        }
    }
    // Cut anywhere, the file fails at its end.
    for (std::size_t size : {std::size_t{1}, std::size_t{5}, mainCount + 1, good.size() / 2, good.size() - 1}) {
        TzIvoConverter converter;
        try {
            Load(converter, good.substr(0, size));
            ADD_FAILURE() << size << " read";
        } catch (const TzIvoArchive::Error& error) {
            EXPECT_LE(error.offset, size);
            EXPECT_STREQ(error.what(), "The file ends early");
        }
    }
}

TEST(IvoConverter, WideTextsNarrowToLatin1)
{
    ParFile text;
    // A length byte of 0xFF followed by 0xFFFE marks 16-bit characters, and the real length comes
    // next. 0xE9 fits in one byte and stays; 0x0100 does not and becomes a question mark.
    text.Byte(0xFF).Word(0xFFFE).Byte(3).Word('A').Word(0xE9).Word(0x0100);
    // Lengths widen in steps: 0xFF sends the reader to a word, 0xFFFF there to a double word.
    // Reading this text from the same archive also shows that the first one used up exactly its
    // own bytes.
    text.Byte(0xFF).Word(0xFFFF).Dword(2).Byte('o').Byte('k');
    std::istringstream in(text.bytes);
    TzIvoArchive archive(in);
    EXPECT_EQ(archive.String(), "A\xE9?");
    EXPECT_EQ(archive.String(), "ok");
    // A length beyond the file fails without reading it all in.
    ParFile huge;
    huge.Byte(0xFF).Word(0xFFFF).Dword(0xFFFFFFF0u).Byte('x');
    std::istringstream hugeIn(huge.bytes);
    TzIvoArchive hugeArchive(hugeIn);
    EXPECT_THROW(hugeArchive.String(), TzIvoArchive::Error);
}

TEST(IvoConverter, FaultLimitsAreClampedWithTheirWarnings)
{
    struct Case {
        int version;
        double motorLines; // the motor's lines per revolution
        std::int64_t overspeed;   // slot 27
        std::int64_t velocityErr; // slot 193
        std::uint32_t velocityFault;
        bool velocityError;
        std::uint32_t velocityErrorLimit;
        std::vector<std::string> lines;
    } const cases[] = {
        {8, 2000.7, 3932160, 3000LL * 65536 / 2, 8000, true, 50, {}},
        {8, 1000000, 0xFFFFFFFFLL, 0, 2147483647, true, 1,
         {"Warning: Overspeed velocity value is out of range. Setting to max allowed.",
          "Warning: Velocity Error limit value is out of range. Setting to min allowed."}},
        {5, 2000, 0, 3000LL * 65536 * 2, 0, true, 100,
         {"Warning: Velocity Error limit value is out of range. Setting to max allowed."}},
        {4, 2000, 0, 0, 0, false, 0, {}},
    };
    for (const Case& c : cases) {
        TzIvoConverter converter;
        // No file is loaded; the version set here decides whether there is a velocity error limit.
        // Version 4 has none, so its 0 in slot 193 raises no warning.
        converter.GetValues().formatVersion = c.version;
        converter.SetParameter(27, c.overspeed);
        converter.SetParameter(193, c.velocityErr);
        converter.SetParameter(17, 1234);
        converter.SetParameter(37, 77);
        // Slot 27 holds rpm times 65536. In the first case 3932160 is 60 rpm, one revolution a
        // second, and 2000.7 lines cut to 2000 give 4 x 2000 = 8000. Slot 193 is taken as a
        // percentage of the last argument: 1500 of 3000 is 50, 6000 would be 200 and is held at
        // 100, and 0 is raised to 1.
        const TzFaultsIvoLimits limits = ComputeFaultLimits(converter, c.motorLines, 3000);
        EXPECT_EQ(limits.userVelocityFault, c.velocityFault) << c.overspeed;
        EXPECT_EQ(limits.velocityError, c.velocityError);
        EXPECT_EQ(limits.velocityErrorLimit, c.velocityErrorLimit) << c.velocityErr;
        EXPECT_EQ(limits.followingErrorLimit, 1234u);
        EXPECT_EQ(limits.userCurrentFault, 77u);
        std::string expected;
        for (const std::string& line : c.lines)
            expected += line + "\n";
        EXPECT_EQ(converter.GetResultText(), expected);
    }
}

TEST(IvoConverter, TheSizeCodeChoosesTheDriveSizeOrEndsTheConversion)
{
    struct Case {
        int model;
        int code;
        const char* size;  // chosen, or null when refused
        const char* line;  // the result line of a refusal
    } const cases[] = {
        {1, 0, "0.5", nullptr}, {1, 2, "2", nullptr},
        {1, 3, nullptr, "Error: 7.5kW is invalid drive size for Ivo"},
        {1, 4, nullptr, "Error: 15kW is invalid drive size for Ivo"},
        {0, 0, "1", nullptr}, {0, 3, "7.5", nullptr}, {0, 4, "15", nullptr},
        {0, 7, nullptr, "Error: Invalid drive size"},
    };
    for (const Case& c : cases) {
        TzServiceInfo page;
        page.Init();
        TzIvoConverter converter;
        // Model and code work together: code 0 is size 0.5 for model 1 but 1 for model 0, and code
        // 3 is a valid 7.5 for model 0 but refused for model 1.
        converter.GetValues().modelCode = c.model;
        converter.SetParameter(186, c.code);
        if (c.size) {
            page.ConvertFromIvo(converter);
            EXPECT_EQ(page.GetDriveSize().GetAsString(), c.size) << c.model << " " << c.code;
            EXPECT_EQ(converter.GetResultText(), "");
        } else {
            // A refusal does two things: the reason goes into the converter's result text and the
            // exception ends the conversion.
            EXPECT_THROW(page.ConvertFromIvo(converter), TzError);
            EXPECT_EQ(converter.GetResultText(), std::string(c.line) + "\n");
        }
    }
}

}  // namespace
}  // namespace tz_ivo_converter_test
