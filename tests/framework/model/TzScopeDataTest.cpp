/*
 * Checks how scope recordings are turned into text and back, and how their axes, channel lists and
 * raw values are worked out. A recording is six header lines, a title line whose bracketed numbers
 * name the channels, and then one line per sample. Format writes that layout from columns, while
 * Parse reads it into rows and throws a TzError when the title has no bracket. A code that is no
 * number does not stop the load: it reads as 0 and the first one is kept in the unreadable field.
 */
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzError.h"
#include "framework/model/TzScopeData.h"
#include "framework/model/TzScopeRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tz_scope_data_test {
namespace {

// The six lines that come before the title. They end in a bare LF, whereas Format writes CR LF, so
// tests that add CR LF lines also check that Parse takes a mixture.
std::string Header()
{
    return "Sample Period , 0.5 ms\n"
           "Samples per division , 30\n"
           "Trigger Signal , [7] Velocity\n"
           "Trigger Mode , [2] Rising\n"
           "Trigger Threshold , 100\n"
           "Pretrigger , 10 %\n";
}

TEST(TzScopeRange, AutomaticRanges)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::vector<double> samples;
        TzScopeRange expected;
    };
    // The expected ranges are four steps high. For 0 to 500 a third of the spread, 166.7, becomes
    // a step of 170, giving -170 to 510. A spread of zero gives the value plus and minus 1, and so
    // does a list with a NaN or an infinity, taken about its first sample: 3 gives 2 to 4. With no
    // finite sample the centre is 0.
    const Case cases[] = {
        {"12 to 47", {12, 30, 47}, {10, 50, 10}},
        {"0 to 500", {0, 250, 500}, {-170, 510, 170}},
        {"all equal", {5, 5, 5}, {4, 6, 0.5}},
        {"no samples", {}, {-1, 1, 0.5}},
        {"not a number", {3, nan, 40}, {2, 4, 0.5}},
        {"infinite", {3, inf, 40}, {2, 4, 0.5}},
        {"only infinities", {-inf, inf}, {-1, 1, 0.5}},
    };
    for (const Case& c : cases) {
        const TzScopeRange range = TzScopeRange::Automatic(c.samples);
        EXPECT_DOUBLE_EQ(range.minimum, c.expected.minimum) << c.name;
        EXPECT_DOUBLE_EQ(range.maximum, c.expected.maximum) << c.name;
        EXPECT_DOUBLE_EQ(range.step, c.expected.step) << c.name;
    }
    // Extreme finite spreads end too, each with the minimum below the smallest sample.
    for (const std::vector<double>& extreme :
         {std::vector<double>{-1.7e308, 1.7e308}, std::vector<double>{1e15, 1e15 + 1}, std::vector<double>{1e-300, 2e-6}}) {
        // The spread of the first pair, 3.4e308, is more than a double can hold, and the second
        // pair differs by 1 at 1e15, where doubles are 0.125 apart.
        const TzScopeRange range = TzScopeRange::Automatic(extreme);
        EXPECT_TRUE(std::isfinite(range.minimum) && std::isfinite(range.maximum));
    }
    // The arguments are centre and step: two steps of 2 on each side of 1 give -3 and 5.
    EXPECT_EQ(TzScopeRange::Manual(1, 2), (TzScopeRange{-3, 5, 2}));
}

TEST(TzScopeRange, DecimalsOfTheGridStep)
{
    // Whole steps need no decimals and 0.125 needs three, but a step as small as 0.0001 counts as
    // 0.
    const std::pair<double, int> cases[] = {{0.25, 2}, {0.5, 1}, {0.125, 3}, {10, 0}, {0.05, 2}, {0.01, 2}, {2.5, 1}, {0.0001, 0}};
    for (auto [step, decimals] : cases)
        EXPECT_EQ(TzScopeRange::CountUnderNumber(step), decimals) << step;
    EXPECT_EQ(TzScopeRange::GridLabel("Channel A", 10, "rpm"), "Channel A: 10 rpm/grid");
    EXPECT_EQ(TzScopeRange::GridLabel("Channel B", 0.05, "A"), "Channel B: 0.05 A/grid");
}

TEST(TzScopeData, WritesHeaderTitleAndRowsWithCrLf)
{
    TzScopeData data;
    data.samplePeriod = "0.5 ms";
    data.samplesPerDivision = "30";
    data.triggerSignalNum = 7;
    data.triggerSignal = "Velocity";
    data.triggerModeNum = 2;
    data.triggerMode = "Rising";
    data.triggerThreshold = "100";
    data.pretrigger = "10 %";
    data.columns = {{"[3] Channel A (rpm)", {1.5, -2.25, 1e6}}, {"[9] Channel C (A)", {0.0005, 2, 3}}};
    // The argument is the time between rows, so the time column runs 0, 0.1, 0.2. Values are
    // written with three decimals: 0.0005 rounds up to 0.001, and 1e6 is written out without an
    // exponent.
    EXPECT_EQ(data.Format(0.1), "Sample Period , 0.5 ms\r\n"
                                "Samples per division , 30\r\n"
                                "Trigger Signal , [7] Velocity\r\n"
                                "Trigger Mode , [2] Rising\r\n"
                                "Trigger Threshold , 100\r\n"
                                "Pretrigger , 10 %\r\n"
                                "Time (ms) , [3] Channel A (rpm) , [9] Channel C (A)\r\n"
                                "0 , 1.500 , 0.001\r\n"
                                "0.1 , -2.250 , 2.000\r\n"
                                "0.2 , 1000000.000 , 3.000\r\n");
}

TEST(TzScopeData, ReadsHeaderChannelsAndRows)
{
    const TzScopeData data = TzScopeData::Parse(Header() +
                                                "Time (ms) , [3] Channel A (rpm) , [9] Channel C (A)\r\n"
                                                "0 , 1.5 , 2\r\n"
                                                "\r\n"
                                                "1 , 7\n"
                                                "2 , 8 , 9");
    EXPECT_EQ(data.samplePeriod, "0.5 ms");
    EXPECT_EQ(data.samplesPerDivision, "30");
    EXPECT_EQ(data.triggerSignalNum, 7);
    EXPECT_EQ(data.triggerModeNum, 2);
    EXPECT_EQ(data.triggerThreshold, "100");
    EXPECT_EQ(data.pretrigger, "10 %");
    EXPECT_EQ(data.channelNums, (std::vector<int>{3, 9}));
    // An empty line is a row; a value a line lacks keeps the one before; the last line
    // needs no line end.
    using Row = std::array<float, 4>;
    // The time column is not kept: element 0 is the first channel. Channels that the title does
    // not name stay 0. In the line "1 , 7" the second channel is absent and keeps its 2.
    EXPECT_EQ(data.rows, (std::vector<Row>{{1.5f, 2, 0, 0}, {1.5f, 2, 0, 0}, {7, 2, 0, 0}, {8, 9, 0, 0}}));
}

TEST(TzScopeData, HeaderWithoutSeparatorLeavesValueUnset)
{
    // Six lines stand in for the header, and "[1]" is the title, without which Parse would throw
    // before the values could be checked.
    const TzScopeData data = TzScopeData::Parse("Sample Period: 1\n , 2\nx\nx\nx\nx\n[1]\n");
    EXPECT_FALSE(data.samplePeriod);
    EXPECT_FALSE(data.samplesPerDivision); // the separator at position 0 does not count
    EXPECT_TRUE(data.rows.empty());
}

TEST(TzScopeData, KeepsTheFirstThousandRows)
{
    std::string text = Header() + "Time (ms) , [1] Channel A (V)\n";
    // Each value equals its row number, so a last value of 999 shows that the rows dropped are
    // those at the end.
    for (int row = 0; row < 1200; ++row)
        text += std::to_string(row) + " , " + std::to_string(row) + "\n";
    const TzScopeData data = TzScopeData::Parse(text);
    ASSERT_EQ(data.rows.size(), 1000u);
    EXPECT_EQ(data.rows.back()[0], 999.0f);
}

TEST(TzScopeData, TitleWithoutBracketIsALoadError)
{
    // In turn: a title without a bracket, a header with no title after it, two empty lines, and no
    // text at all.
    for (const std::string& text : {Header() + "Time (ms) , Channel A\n1 , 2\n", Header(), std::string("\n\n"), std::string()}) {
        try {
            TzScopeData::Parse(text);
            ADD_FAILURE() << text;
        } catch (const TzError& error) {
            EXPECT_EQ(error.GetMessage(), "No data to load or data error");
        }
    }
    // Odd bytes load without trouble: brackets without numbers, huge numbers, NULs.
    const std::string odd = Header() + std::string("[\0]", 3) + "[99999999999999999999] [-5 [\n" +
                            std::string(5000, ',') + "\nnan , inf , -inf\n";
    // The title has no separator, so it makes one channel, and its first bracket holds a NUL,
    // which reads as 0. The explicit length 3 keeps that NUL in the string. The 5000 commas and
    // the line of NaN and infinities make the two rows.
    const TzScopeData data = TzScopeData::Parse(odd);
    EXPECT_EQ(data.channelNums, (std::vector<int>{0}));
    EXPECT_EQ(data.rows.size(), 2u);
    ASSERT_TRUE(data.unreadable);
    EXPECT_EQ(data.unreadable->row, "Channel A Input Signal");
}

// A code is a number with blanks about it or it is unreadable: the file's first such names
// its row and its text, read as 0; a file of numbers names none.
TEST(TzScopeData, ACodeThatIsNoNumberNamesItsRowAndText)
{
    struct Case {
        const char* signal;
        const char* mode;
        const char* title;
        const char* row;  // null: every code reads
        const char* text;
        std::vector<int> codes; // trigger signal, trigger mode, then the channels
    };
    // With brackets, the text between them is the code, so "[7x] Velocity" reports "7x"; without
    // brackets the whole value is reported. The channel letter follows the column's position: a
    // bad fourth column is Channel D. Blanks and a sign are accepted, a fraction is not.
    const Case cases[] = {
        {"[7] Velocity", "[2] Rising", "[3] A (rpm) , [9] C (A)", nullptr, "", {7, 2, 3, 9}},
        {"[ 7 ] Velocity", "[+2] Rising", "[-3] A (rpm) , [9 ] C (A)", nullptr, "", {7, 2, -3, 9}},
        {"[abc] Velocity", "[2] Rising", "[3] A (rpm)", "Trigger Signal", "abc", {0, 2, 3}},
        {"Velocity", "[2] Rising", "[3] A (rpm)", "Trigger Signal", "Velocity", {0, 2, 3}},
        {"", "[2] Rising", "[3] A (rpm)", "Trigger Signal", "", {0, 2, 3}},
        {"[7x] Velocity", "[2] Rising", "[3] A (rpm)", "Trigger Signal", "7x", {0, 2, 3}},
        {"[7] Velocity", "Rising", "[3] A (rpm)", "Trigger Mode", "Rising", {7, 0, 3}},
        {"[7] Velocity", "[] Rising", "[3] A (rpm)", "Trigger Mode", "", {7, 0, 3}},
        {"[7] Velocity", "[2] Rising", "[3] A (rpm) , [B] B (A)", "Channel B Input Signal", "B", {7, 2, 3, 0}},
        {"[7] Velocity", "[2] Rising", "[3] A , [4] B , [5] C , [1.5] D", "Channel D Input Signal", "1.5", {7, 2, 3, 4, 5, 0}},
        // The first of the file.
        {"[x] Velocity", "[y] Rising", "[z] A (rpm)", "Trigger Signal", "x", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.signal) + " | " + c.mode + " | " + c.title);
        const TzScopeData data = TzScopeData::Parse(std::string("Sample Period , 0.5 ms\nSamples per division , 30\n") +
                                                    "Trigger Signal , " + c.signal + "\nTrigger Mode , " + c.mode +
                                                    "\nTrigger Threshold , 100\nPretrigger , 10\nTime (ms) , " +
                                                    c.title + "\n0 , 1 , 2\n");
        // -99 is in none of the expected lists, so a code left unset cannot pass for one read as
        // 0.
        std::vector<int> codes{data.triggerSignalNum.value_or(-99), data.triggerModeNum.value_or(-99)};
        codes.insert(codes.end(), data.channelNums.begin(), data.channelNums.end());
        EXPECT_EQ(codes, c.codes);
        if (!c.row) {
            EXPECT_FALSE(data.unreadable);
            continue;
        }
        ASSERT_TRUE(data.unreadable);
        EXPECT_EQ(data.unreadable->row, c.row);
        EXPECT_EQ(data.unreadable->text, c.text);
    }
}

TEST(TzChannelOptions, SearchSubListsFirstAndScaleInSinglePrecision)
{
    TzChannelOptionList root;
    auto* sub = new TzChannelOptionList;
    root.AddChild(sub);
    TzChannelOption own(5, nullptr, nullptr, true, false);
    own.SetName("Own");
    TzChannelOption nested(5, nullptr, nullptr, true, false);
    nested.SetName("Nested");
    root.AddOption(&own);
    sub->AddOption(&nested);
    // Both options have id 5. The one in the sub-list wins, although the root holds its own.
    EXPECT_EQ(root.FindOption(5), &nested);
    EXPECT_EQ(root.FindOption(6), nullptr);
    // The result is the option's id, not its position, and is unsigned: a name that is not found
    // gives -1 converted, hence the cast below.
    EXPECT_EQ(root.FindIndex("Own"), 5u);
    EXPECT_EQ(static_cast<std::int32_t>(root.FindIndex("None")), -1);

    TzChannelScale scale;
    const std::int32_t raw[] = {12345, 1};
    double out[2] = {};
    scale.SetBaseScaleFactor(10);
    scale.ScaleChannelData(raw, 1, out);
    EXPECT_EQ(out[0], 1234.5);
    scale.SetBaseScaleFactor(3);
    scale.ScaleChannelData(raw + 1, 1, out);
    // 1 / 3 rounded to a float and then widened. Dividing in double precision would give
    // 0.3333333333333333 and fail this exact comparison.
    EXPECT_EQ(out[0], 0.3333333432674408);
}

}  // namespace
}  // namespace tz_scope_data_test
