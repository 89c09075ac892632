// The Vexa scope settings texts and capture cycle against a scripted drive link.

#include "drives/scope/VexaScopeCapture.h"
#include "drives/scope/VexaScopeSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vexa_scope_capture_test {
namespace {

// Records every command and answers from a script; an empty script answers "BSY".
struct ScriptedLink : VexaScopeLink {
    std::vector<std::string> sent;
    std::function<bool(const std::string&, std::string&)> answer;
    bool armOk = true;

    bool Arm(const std::string& text) override
    {
        sent.push_back("MOT" + text);
        return armOk;
    }
    bool Query(const std::string& argument, std::string& reply) override
    {
        sent.push_back("MOT" + argument);
        if (answer)
            return answer(argument, reply);
        reply = "BSY";
        return true;
    }
    bool Escape() override
    {
        sent.push_back("ESC");
        return true;
    }
};

// Ten samples per channel and block: channel k's sample j is 100 * k + j.
std::string Block(int block, int perChannel = 10)
{
    std::string text;
    char word[16];
    for (int j = 0; j < perChannel; ++j)
        for (int k = 0; k < 4; ++k) {
            std::snprintf(word, sizeof word, "%04X", 100 * k + block * perChannel + j);
            text += (text.empty() ? "" : "&") + std::string(word);
        }
    return text;
}

const std::array<VexaScopeCapture::ChannelDecode, 4> kWhole{};

TEST(VexaScopeSettings, NewScopesCarryTheirInitialValuesInTheirTexts)
{
    EXPECT_EQ(VexaScopeSettings::Initial(vexa_scope::kVexaAB).Format958(), "00000030200000064510012008000100");
    EXPECT_EQ(VexaScopeSettings::Initial(vexa_scope::kVexaNB).Format958(), "00000031600000100510011E05000100");
    EXPECT_EQ(VexaScopeSettings::Initial(vexa_scope::kVexaAB).Format959(), vexa_scope::kDefault959);
    // The linear line: Ostrel on 0, 1, 0, 0, Quen on 0, 1, 22, 3, Travex on 0, 1, 2, 3; the
    // Ostrel and Quen channels start with scale 256 and offset 0.
    EXPECT_EQ(VexaScopeSettings::Initial(vexa_scope::kOstrel).Format958(), "00000000000000100510011E05000100");
    EXPECT_EQ(VexaScopeSettings::Initial(vexa_scope::kQuen).Format958(), "00000031600000100510011E05000100");
    EXPECT_EQ(VexaScopeSettings::Initial(vexa_scope::kTravex).Format958(), "00000030200000064510012008000100");
    EXPECT_EQ(VexaScopeSettings::Initial(vexa_scope::kOstrel).Format959(),
              "0000000000000100000000000000010000000000000001000000000000000100");
}

TEST(VexaScopeSettings, ATextSetsEveryFieldAndComesBackUnchanged)
{
    VexaScopeSettings settings;
    ASSERT_TRUE(settings.Parse958("00000000000000064510012005000100"));
    EXPECT_EQ(settings.signal, (std::array<unsigned, 4>{0, 1, 0, 0}));
    EXPECT_EQ(settings.threshold, 100);
    EXPECT_EQ(settings.pretrigger, 5u);
    EXPECT_EQ(settings.triggerMode, VexaScopeSettings::kFallingEdge);
    EXPECT_EQ(settings.triggerSignal, 1u);
    EXPECT_EQ(settings.samplesPerDivision, 32u);
    EXPECT_EQ(settings.samplePeriod, 5u);

    settings.scaleType[3] = VexaScopeSettings::kSameAsC;
    settings.scaleType[1] = VexaScopeSettings::kSameAsA;
    settings.threshold = -1;
    const std::string text = settings.Format958();
    EXPECT_EQ(text[3], '4');
    EXPECT_EQ(text[26], '2');
    EXPECT_EQ(text.substr(9, 8), "FFFFFFFF");
    VexaScopeSettings again;
    ASSERT_TRUE(again.Parse958(text));
    EXPECT_EQ(again.Format958(), text);
    EXPECT_EQ(again.threshold, -1);

    ASSERT_TRUE(settings.Parse959("FFFFFF9C000000050000006400000000000000640000000000000064000000C8"));
    EXPECT_EQ(settings.offset[3], -100);
    EXPECT_EQ(settings.scale[3], 5u);
    EXPECT_EQ(settings.scale[0], 200u);
    EXPECT_EQ(settings.Format959(), "FFFFFF9C000000050000006400000000000000640000000000000064000000C8");
}

TEST(VexaScopeSettings, MalformedTextsAndOutOfRangeValuesAreRefused)
{
    const VexaScopeSettings initial = VexaScopeSettings::Initial(vexa_scope::kVexaAB);
    const char* bad958[] = {"0000003020000006451001200800010",   // 31 characters
                            "000000302000000645100120080001000", // 33
                            "0000003020000006451001200800010G", "0000003020000006451001200800010 ", ""};
    for (const char* text : bad958) {
        VexaScopeSettings settings = initial;
        EXPECT_FALSE(settings.Parse958(text)) << text;
        EXPECT_EQ(settings.Format958(), initial.Format958()) << text;
    }
    VexaScopeSettings settings = initial;
    EXPECT_FALSE(settings.Parse959(std::string(63, '0')));
    EXPECT_FALSE(settings.Parse959(std::string(63, '0') + "x"));
    EXPECT_EQ(settings.Format959(), initial.Format959());

    struct Case {
        unsigned value;
        int points;
        bool accepted;
    };
    const Case cases[] = {{0, 300, false}, {1, 300, true}, {255, 300, true}, {256, 300, false},
                          {255, 1000, true}, {256, 1000, false}};
    for (const Case& c : cases)
        EXPECT_EQ(settings.SetSamplesPerDivision(c.value, c.points), c.accepted) << c.value << " of " << c.points;
    EXPECT_EQ(settings.samplesPerDivision, 255u);
}

TEST(VexaScopeCapture, TheArmTextCarriesTheSettings)
{
    VexaScopeSettings settings;
    settings.signal = {1, 0, 3, 0x16};
    settings.triggerSignal = 1;
    settings.samplePeriod = 8;
    settings.triggerMode = VexaScopeSettings::kRisingEdge;
    settings.pretrigger = 5;
    settings.threshold = 100;
    struct Case {
        int mode;
        unsigned trigger;
        int blocks;
        const char* text;
    };
    const Case cases[] = {
        {VexaScopeSettings::kRisingEdge, 1, 30, "0100031600108" "1E" "150064"},
        {VexaScopeSettings::kFallingEdge, 1, 30, "0100031600108" "1E" "250064"},
        {VexaScopeSettings::kImmediate, 1, 30, "0100031602108" "1E" "150005"},
        // From code 268 on the drive takes the slopes the other way round.
        {VexaScopeSettings::kRisingEdge, 0x10C, 30, "0100031610C08" "1E" "250064"},
        {VexaScopeSettings::kFallingEdge, 0x10C, 30, "0100031610C08" "1E" "150064"},
        {VexaScopeSettings::kRisingEdge, 1, 100, "0100031600108" "64" "150064"},
    };
    for (const Case& c : cases) {
        settings.triggerMode = c.mode;
        settings.triggerSignal = c.trigger;
        EXPECT_EQ(VexaScopeCapture::ArmText(settings, c.blocks), c.text) << c.mode << " " << c.trigger;
    }
}

TEST(VexaScopeCapture, ACaptureIsArmedPolledAndReadBlockByBlock)
{
    ScriptedLink link;
    VexaScopeCapture capture(vexa_scope::kVexaAB, link);
    VexaScopeSettings settings = VexaScopeSettings::Initial(vexa_scope::kVexaAB);
    ASSERT_TRUE(capture.Arm(settings));
    EXPECT_EQ(capture.GetStatus(), VexaScopeCapture::Status::AwaitingTrigger);
    EXPECT_FALSE(capture.Poll());
    EXPECT_FALSE(capture.Poll());
    int polls = 0;
    std::vector<double> progress;
    link.answer = [&](const std::string& argument, std::string& reply) {
        if (argument.empty()) {
            reply = ++polls == 1 ? "BSY" : "TOK";
            return true;
        }
        progress.push_back(capture.GetProgress());
        reply = Block(std::stoi(argument, nullptr, 16));
        return true;
    };
    EXPECT_FALSE(capture.Poll());
    EXPECT_TRUE(capture.Poll());
    EXPECT_FALSE(capture.Poll()); // once per capture
    capture.SetRunContinuous(true);
    ASSERT_TRUE(capture.Read(kWhole));
    EXPECT_EQ(capture.GetStatus(), VexaScopeCapture::Status::CollectingData);
    EXPECT_DOUBLE_EQ(capture.GetProgress(), 100);
    ASSERT_EQ(progress.size(), 30u); // blocks 00 to 1D fill 300 samples
    EXPECT_NEAR(progress[29], 96.67, 0.01);
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(capture.GetData(k).size(), 300u) << k;
        EXPECT_DOUBLE_EQ(capture.GetData(k)[299], 100 * k + 299) << k;
        EXPECT_TRUE(capture.IsValid(k));
    }
    std::vector<std::string> expected = {"MOT" + VexaScopeCapture::ArmText(settings, 30), "MOT", "MOT", "MOT", "MOT"};
    for (int block = 0; block < 30; ++block) {
        char text[16];
        std::snprintf(text, sizeof text, "MOT%02X", block);
        expected.push_back(text);
    }
    expected.push_back("ESC"); // run continuous
    EXPECT_EQ(link.sent, expected);
    capture.Idle();
    EXPECT_EQ(capture.GetStatus(), VexaScopeCapture::Status::Idle);
}

TEST(VexaScopeCapture, ARefusedArmAbortsAndChangesNothing)
{
    ScriptedLink link;
    link.armOk = false;
    VexaScopeCapture capture(vexa_scope::kVexaA, link);
    EXPECT_FALSE(capture.Arm(VexaScopeSettings::Initial(vexa_scope::kVexaA)));
    EXPECT_EQ(link.sent.back(), "ESC");
    EXPECT_EQ(capture.GetStatus(), VexaScopeCapture::Status::Idle);
    EXPECT_FALSE(capture.Poll());
}

TEST(VexaScopeCapture, WordsDecodeByWidthFactorAndMask)
{
    struct Case {
        const char* word;
        bool network;
        double factor;
        std::uint32_t mask;
        double sample;
    };
    const Case cases[] = {
        {"FFFF", false, 10, 0, -0.1},       {"0001", false, 10, 0, 0.1},
        {"8000", false, 10, 0, -3276.8},    {"7FFF", false, 10, 0, 3276.7},
        {"FFFFFFFF", false, 10, 0, -0.1},   {"0000FFFF", false, 1, 0, 65535},
        {"3FF0000000000000", true, 10, 0x4, 1.0},
        {"0006", false, 1, 0x4, 1},         {"0003", false, 1, 0x4, 0},
        // The bit is taken before a 4-character word would be sign-extended.
        {"8004", false, 1, 0x4, 1},         {"8000", false, 1, 0x8000, 1},
        {"FFFF", true, 10, 0, -0.1},
    };
    for (const Case& c : cases) {
        double sample = 0;
        ASSERT_TRUE(VexaScopeCapture::DecodeWord(c.word, c.network, {c.factor, c.mask}, sample)) << c.word;
        EXPECT_NEAR(sample, c.sample, 1e-4) << c.word;
    }
    for (const char* word : {"", "12G4", "-1", "123456789"}) {
        double sample = 7;
        EXPECT_FALSE(VexaScopeCapture::DecodeWord(word, false, {}, sample)) << word;
    }
}

TEST(VexaScopeCapture, ABadBlockEndsTheReadWithNothingToPlot)
{
    struct Case {
        const char* what;
        std::function<bool(int, std::string&)> block;
    };
    const Case cases[] = {
        {"refused block", [](int b, std::string& r) { r = Block(b); return b != 3; }},
        {"non-hexadecimal word", [](int b, std::string& r) { r = b == 2 ? "0001&12G4&0003&0004" : Block(b); return true; }},
        {"empty word", [](int b, std::string& r) { r = b == 2 ? "0001&&0003&0004" : Block(b); return true; }},
    };
    for (const Case& c : cases) {
        ScriptedLink link;
        VexaScopeCapture capture(vexa_scope::kVexaAB, link);
        ASSERT_TRUE(capture.Arm(VexaScopeSettings::Initial(vexa_scope::kVexaAB)));
        link.answer = [&](const std::string& argument, std::string& reply) {
            if (argument.empty()) {
                reply = "TOK";
                return true;
            }
            return c.block(std::stoi(argument, nullptr, 16), reply);
        };
        ASSERT_TRUE(capture.Poll());
        EXPECT_FALSE(capture.Read(kWhole)) << c.what;
        for (int k = 0; k < 4; ++k) {
            EXPECT_FALSE(capture.IsValid(k)) << c.what;
            EXPECT_TRUE(capture.GetData(k).empty()) << c.what;
        }
        EXPECT_LE(capture.GetProgress(), 100) << c.what;
        EXPECT_EQ(link.sent.back().substr(0, 3), "MOT") << c.what; // no further block
    }
    // A trailing "&" is no word; a read after a complete one starts empty.
    ScriptedLink link;
    VexaScopeCapture capture(vexa_scope::kVexaAB, link);
    link.answer = [](const std::string& argument, std::string& reply) {
        reply = argument.empty() ? "TOK" : Block(std::stoi(argument, nullptr, 16)) + "&";
        return true;
    };
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(capture.Arm(VexaScopeSettings::Initial(vexa_scope::kVexaAB)));
        ASSERT_TRUE(capture.Poll());
        ASSERT_TRUE(capture.Read(kWhole));
        EXPECT_EQ(capture.GetData(0).size(), 300u);
    }
}

TEST(VexaScopeCapture, StopDuringABlockEndsTheReadAfterItAndAbortsOnce)
{
    ScriptedLink link;
    VexaScopeCapture capture(vexa_scope::kVexaAB, link);
    ASSERT_TRUE(capture.Arm(VexaScopeSettings::Initial(vexa_scope::kVexaAB)));
    link.answer = [&](const std::string& argument, std::string& reply) {
        if (argument.empty()) {
            reply = "TOK";
            return true;
        }
        const int block = std::stoi(argument, nullptr, 16);
        // The exchange pumps messages: "Stop Triggering" runs while block 4 is in flight.
        if (block == 4) {
            capture.Stop();
            EXPECT_EQ(link.sent.back(), "MOT04"); // no abort in the middle of the exchange
        }
        reply = Block(block);
        return true;
    };
    ASSERT_TRUE(capture.Poll());
    EXPECT_FALSE(capture.Read(kWhole));
    EXPECT_EQ(link.sent.back(), "ESC");
    EXPECT_EQ(std::count(link.sent.begin(), link.sent.end(), "ESC"), 1);
    EXPECT_EQ(std::count(link.sent.begin(), link.sent.end(), "MOT05"), 0);
    EXPECT_EQ(capture.GetStatus(), VexaScopeCapture::Status::Idle);
    EXPECT_FALSE(capture.IsValid(0));
    EXPECT_TRUE(capture.GetData(0).empty());
    // Until the next arm nothing is polled or read.
    const std::size_t count = link.sent.size();
    EXPECT_FALSE(capture.Poll());
    EXPECT_FALSE(capture.Read(kWhole));
    EXPECT_EQ(link.sent.size(), count);
}

TEST(VexaScopeCapture, SamplesAndBlocksFollowTheFirmware)
{
    ScriptedLink link;
    struct Case {
        const VexaScopeFamily* family;
        std::uint32_t firmware;
        int points;
    };
    const Case cases[] = {{&vexa_scope::kVexaAD, 257, 300},  {&vexa_scope::kVexaAD, 258, 1000},
                          {&vexa_scope::kVexaND, 258, 1000}, {&vexa_scope::kVexaA, 600, 300},
                          {&vexa_scope::kVexaNB, 600, 300},  {&vexa_scope::kOstrel, 255, 300},
                          {&vexa_scope::kOstrel, 256, 1000}, {&vexa_scope::kQuen, 256, 300},
                          {&vexa_scope::kQuen, 257, 1000},   {&vexa_scope::kTravex, 600, 300}};
    for (const Case& c : cases) {
        VexaScopeCapture capture(*c.family, link);
        capture.SetFirmware(c.firmware);
        EXPECT_EQ(capture.GetPoints(), c.points) << c.family->name;
        EXPECT_EQ(capture.GetBlocks(), c.points / 10) << c.family->name;
    }
    VexaScopeCapture capture(vexa_scope::kVexaAB, link);
    capture.SetData(1, std::vector<double>(400, 1.0));
    EXPECT_EQ(capture.GetData(1).size(), 300u);
    EXPECT_TRUE(capture.IsValid(1));
}

// A block of `pairs` words a channel of a two-channel capture: channel k's sample j is
// 100 * k + j (the pairing starts with channel A in every block).
std::string TwoChannelBlock(int block, int pairs)
{
    std::string text;
    char word[16];
    for (int j = 0; j < pairs; ++j)
        for (int k = 0; k < 2; ++k) {
            std::snprintf(word, sizeof word, "%04X", 100 * k + block * pairs + j);
            text += (text.empty() ? "" : "&") + std::string(word);
        }
    return text;
}

VexaScopeSettings TwoChannelSettings(const VexaScopeFamily& family)
{
    VexaScopeSettings settings = VexaScopeSettings::Initial(family);
    EXPECT_TRUE(settings.Parse958("00000000000000064510012005000100"));
    return settings;
}

TEST(VexaScopeSettings, TheSerialScopesKeepTwoChannelsInTheirTexts)
{
    for (const VexaScopeFamily* family : {&vexa_scope::kSolt, &vexa_scope::kPramo, &vexa_scope::kBrenn}) {
        SCOPED_TRACE(family->name);
        const VexaScopeSettings initial = VexaScopeSettings::Initial(*family);
        EXPECT_EQ(initial.Format959(), "00000064000000000000006400000000");
        VexaScopeSettings settings = initial;
        // Channel B's offset and scale come first, then channel A's.
        ASSERT_TRUE(settings.Parse959("FFFFFF9C0000000A0000000500000007"));
        EXPECT_EQ(settings.offset[1], -100);
        EXPECT_EQ(settings.scale[1], 10u);
        EXPECT_EQ(settings.offset[0], 5);
        EXPECT_EQ(settings.scale[0], 7u);
        EXPECT_EQ(settings.Format959(), "FFFFFF9C0000000A0000000500000007");
        EXPECT_FALSE(settings.Parse959(vexa_scope::kDefault959)) << "a four-channel text";
    }
}

TEST(VexaScopeCapture, TheSerialArmTextsFollowTheirFamilies)
{
    struct Case {
        const VexaScopeFamily* family;
        const char* edge;
        const char* immediate;
        const char* risingOnFault; // trigger on code 268, rising edge
    };
    const Case cases[] = {
        {&vexa_scope::kSolt, "0001001050D250064", "000101D050D150005", "000110C050D150064"},
        {&vexa_scope::kPramo, "0001001050D250064", "0001021050D150005", "000110C050D250064"},
        {&vexa_scope::kBrenn, "0001001051E250064", "0001021051E150005", "000110C051E250064"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family->name);
        ScriptedLink link;
        VexaScopeCapture capture(*c.family, link);
        VexaScopeSettings settings = TwoChannelSettings(*c.family);
        EXPECT_TRUE(capture.Arm(settings));
        settings.triggerMode = VexaScopeSettings::kImmediate;
        EXPECT_TRUE(capture.Arm(settings));
        EXPECT_TRUE(capture.IsImmediate());
        settings.triggerMode = VexaScopeSettings::kRisingEdge;
        settings.triggerSignal = 268;
        EXPECT_TRUE(capture.Arm(settings));
        EXPECT_EQ(link.sent, (std::vector<std::string>{std::string("MOT") + c.edge, std::string("MOT") + c.immediate,
                                                       std::string("MOT") + c.risingOnFault}));
        // A negative threshold goes out as eight digits of its two's complement.
        settings.triggerSignal = 1;
        settings.threshold = -100;
        EXPECT_EQ(VexaScopeCapture::ArmText(settings, capture.GetBlocks(), *c.family).substr(13), "FFFFFF9C");
    }
}

TEST(VexaScopeCapture, ATwoChannelReadPairsTheWordsOfEachBlockUntilChannelBIsFull)
{
    struct Case {
        const VexaScopeFamily* family;
        int points;
        const char* lastBlock;
    };
    const Case cases[] = {{&vexa_scope::kSolt, 128, "MOT0D"}, {&vexa_scope::kPramo, 300, "MOT0D"},
                          {&vexa_scope::kBrenn, 300, "MOT1E"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family->name);
        ScriptedLink link;
        VexaScopeCapture capture(*c.family, link);
        EXPECT_EQ(capture.GetPoints(), c.points);
        // Different signals: 20 words give 10 samples a channel, each block from channel A on.
        const int pairs = c.points == 128 ? 10 : 25;
        link.answer = [&](const std::string& argument, std::string& reply) {
            reply = argument.empty() ? "TOK" : TwoChannelBlock(std::stoi(argument, nullptr, 16), pairs);
            return true;
        };
        ASSERT_TRUE(capture.Arm(TwoChannelSettings(*c.family)));
        ASSERT_TRUE(capture.Poll());
        link.sent.clear();
        EXPECT_TRUE(capture.Read(kWhole));
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(capture.GetData(k).size(), static_cast<std::size_t>(c.points)) << k;
            EXPECT_EQ(capture.GetData(k).front(), 100 * k);
            EXPECT_EQ(capture.GetData(k)[static_cast<std::size_t>(pairs)], 100 * k + pairs) << "block 1 from A";
            EXPECT_TRUE(capture.IsValid(k));
        }
        // Solt fills channel B in the middle of block 12: the rest of it and block 13 are left.
        const std::size_t blocks = (static_cast<std::size_t>(c.points) + pairs - 1) / pairs;
        EXPECT_EQ(link.sent.size(), blocks);
        EXPECT_EQ(capture.GetData(1).back(), 100 + c.points - 1);

        // One signal on both channels: each word is a sample of each, done after N words.
        link.answer = [&](const std::string& argument, std::string& reply) {
            reply = argument.empty() ? "TOK" : (argument == "00" ? "FFFF&0000FFFF" : TwoChannelBlock(1, 100));
            return true;
        };
        std::array<VexaScopeCapture::ChannelDecode, 4> decode{};
        decode[0].factor = 10;
        decode[1].factor = 10;
        capture.SetSameSignal(true);
        ASSERT_TRUE(capture.Arm(TwoChannelSettings(*c.family)));
        ASSERT_TRUE(capture.Poll());
        link.sent.clear();
        EXPECT_TRUE(capture.Read(decode));
        EXPECT_EQ(capture.GetData(0), capture.GetData(1));
        ASSERT_EQ(capture.GetData(0).size(), static_cast<std::size_t>(c.points));
        EXPECT_EQ(capture.GetData(0)[0], static_cast<float>(-0.1));
        EXPECT_EQ(capture.GetData(0)[1], static_cast<float>(6553.5));
        capture.SetSameSignal(false);

        // A refused block ends the read: nothing to plot, no further block asked for.
        link.answer = [&](const std::string& argument, std::string& reply) {
            reply = argument.empty() ? "TOK" : TwoChannelBlock(0, pairs);
            return argument != "02";
        };
        ASSERT_TRUE(capture.Arm(TwoChannelSettings(*c.family)));
        ASSERT_TRUE(capture.Poll());
        link.sent.clear();
        EXPECT_FALSE(capture.Read(kWhole));
        EXPECT_EQ(link.sent, (std::vector<std::string>{"MOT00", "MOT01", "MOT02"}));
        EXPECT_FALSE(capture.IsValid(0));
        EXPECT_TRUE(capture.GetData(0).empty());

        // A capture the drive never completes ends after the family's last block.
        link.answer = [&](const std::string& argument, std::string& reply) {
            reply = argument.empty() ? "TOK" : "0001&0002";
            return true;
        };
        ASSERT_TRUE(capture.Arm(TwoChannelSettings(*c.family)));
        ASSERT_TRUE(capture.Poll());
        link.sent.clear();
        EXPECT_FALSE(capture.Read(kWhole));
        EXPECT_EQ(link.sent.back(), c.lastBlock);
        EXPECT_FALSE(capture.IsValid(0));

        // A file's samples: as many as a capture holds.
        capture.SetData(0, std::vector<double>(400, 2.0));
        EXPECT_EQ(capture.GetData(0).size(), static_cast<std::size_t>(c.points));
        capture.SetData(1, std::vector<double>(50, 2.0));
        EXPECT_EQ(capture.GetData(1).size(), 50u);
    }
}

}  // namespace
}  // namespace vexa_scope_capture_test
