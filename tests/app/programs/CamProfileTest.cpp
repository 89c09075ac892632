// The cam profile alone: the drive's binary cam format both ways (byte fixtures), the
// segment solve, the curves, the CSV import and the editing operations with the hints
// they send.

#include "app/programs/TzCamProfile.h"
#include "framework/model/TzError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace cam_profile_test {
namespace {

using Bytes = TzCamProfile::Bytes;
using Hint = std::pair<int, int>;
using Hints = std::vector<Hint>;

// A profile that records its hints and messages.
class Recording : public TzCamProfile {
public:
    // Each hint is kept in the order it was sent, so a test can compare the whole sequence and
    // also notice a hint too many.
    void SendHint(std::int32_t kind, std::int32_t index) override { hints.emplace_back(kind, index); }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    Hints hints;
    std::vector<std::string> messages;
};

// Builds contents field by field.
struct Build {
    // Writes the value low byte first, whatever the byte order of the machine running the test:
    // 1000, which is 0x3E8, becomes E8 03 00 00. The cast to unsigned makes the shifts well
    // defined for negative values too.
    Build& Int(std::int32_t value)
    {
        for (int k = 0; k < 4; ++k)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * k)));
        return *this;
    }
    // The float's bit pattern goes through Int, so it gets the same low-byte-first order: 0.5f is
    // 0x3F000000 and ends up as 00 00 00 3F. memcpy reads the bits without breaking the aliasing
    // rules.
    Build& Float(float value)
    {
        std::int32_t raw;
        std::memcpy(&raw, &value, 4);
        return Int(raw);
    }
    Build& Double(double value)
    {
        std::uint64_t raw;
        std::memcpy(&raw, &value, 8);
        for (int k = 0; k < 8; ++k)
            bytes.push_back(static_cast<std::uint8_t>(raw >> (8 * k)));
        return *this;
    }
    Bytes bytes;
};

// A cam from CSV text; the test fails when the text is refused.
void Load(TzCamProfile& cam, const std::string& csv)
{
    std::string message;
    // A fatal assertion leaves only the function it stands in. When the text is refused, Load
    // returns but the calling test goes on with the cam as it was, so later failures in that test
    // may only be a consequence of this one.
    ASSERT_TRUE(cam.ImportCsv(csv, message)) << message;
}

std::vector<double> Inputs(const TzCamProfile& cam) { return cam.GetPosData()[TzCamProfile::PointInputs]; }
std::vector<double> Positions(const TzCamProfile& cam) { return cam.GetPosData()[TzCamProfile::PointValues]; }
std::vector<double> Velocities(const TzCamProfile& cam) { return cam.GetVelData()[TzCamProfile::PointValues]; }

// The layout the other byte fixtures build on: a 24-byte header (the second field is the version,
// then segment count, order, length and the last point's position), then for each segment its
// start input, start position and as many floats as the order, then a trailer with the position
// scale and the last velocity. One order-5 segment gives 24 + 28 + 16 = 68 bytes.
TEST(CamFormat, ANewCamEncodesToTheSixtyEightDefaultBytes)
{
    Recording cam;
    Bytes bytes;
    ASSERT_TRUE(cam.EncodeContents(bytes));
    Build expected;
    expected.Int(1).Int(1).Int(1).Int(5).Int(1000).Int(0).Int(0).Int(0);
    for (int k = 0; k < 5; ++k)
        expected.Float(0.0f);
    expected.Double(1000.0).Double(0.0);
    EXPECT_EQ(bytes.size(), 68u);
    EXPECT_EQ(bytes, expected.bytes);
    // The count is of points, not segments: the one segment in the header has two ends.
    EXPECT_EQ(cam.GetCount(), 2);
    EXPECT_EQ(cam.GetSegmentType(0), TzCamProfile::Poly);
    // 501 samples over the length, 2 counts apart.
    const auto& samples = cam.GetPosData()[TzCamProfile::SampleInputs];
    ASSERT_EQ(samples.size(), 501u);
    EXPECT_EQ(samples.back(), 1000.0);
}

TEST(CamFormat, WhatTheEditorWritesDecodesToTheSameTable)
{
    Recording written;
    // The import rounds 300.7 to 301 and picks 400 as the scale. The later change to 500
    // multiplies positions and velocities by 1.25, so point 1 stands at 376.25. That fraction is
    // what makes the truncation checked below visible.
    Load(written, "0,0,0.5\n250,300.7,1.25\n600,-120,-0.75\n1000,0,0.5\n");
    written.SetSegmentType(1, TzCamProfile::Linear);
    written.UpdateLinearVelocities();
    written.SetPositionScale(500.0);
    Bytes bytes;
    ASSERT_TRUE(written.EncodeContents(bytes));
    // Three segments for four points, each with seven 4-byte fields: input, position and five
    // coefficients. The last point has no record of its own; its position is in the header and its
    // velocity in the trailer.
    EXPECT_EQ(bytes.size(), 24u + 3 * 7 * 4 + 16);

    Recording read;
    read.DecodeContents(bytes);
    EXPECT_FALSE(read.IsStoredCoefficients());
    EXPECT_FALSE(read.IsLinear());
    EXPECT_EQ(read.GetCount(), 4);
    EXPECT_EQ(read.GetLength(), 1000);
    EXPECT_EQ(read.GetPositionScale(), 500.0);
    ASSERT_EQ(Inputs(read).size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(read.GetInput(i), std::trunc(written.GetInput(i))) << i;
        // Segment starts lose their fraction toward zero, so 376.25 comes back as 376, while the
        // last point's position is rounded to the nearest whole number, halves upward.
        EXPECT_EQ(read.GetPosition(i), i == 3 ? std::floor(written.GetPosition(i) + 0.5)
                                               : std::trunc(written.GetPosition(i)))
            << i;
        // The tolerance covers the narrowing to float and no more. Segment 1 has the slope
        // -1.503571; a slope worked out again from the truncated positions 376 and -150 over 350
        // counts would be -1.502857, so the velocities have to come from the stored coefficients.
        EXPECT_NEAR(read.GetVelocity(i), written.GetVelocity(i), 1e-6) << i;
    }
    EXPECT_EQ(read.GetPositionScale(), written.GetPositionScale());
    const std::vector<std::int32_t> types = {read.GetSegmentType(0), read.GetSegmentType(1), read.GetSegmentType(2)};
    EXPECT_EQ(types, (std::vector<std::int32_t>{TzCamProfile::Poly, TzCamProfile::Linear, TzCamProfile::Poly}));
    EXPECT_FALSE(read.IsModified());
    EXPECT_TRUE(read.hints.empty());
}

TEST(CamFormat, ALinearCamWritesOrderOneAndSwitchesTheReaderToLinear)
{
    Recording written;
    Load(written, "0,0\n400,200\n1000,0");
    written.SetLinear(true);
    Bytes bytes;
    ASSERT_TRUE(written.EncodeContents(bytes));
    Build expected;
    // Order 1 leaves a single float for each segment, its slope: 200 / 400 = 0.5, then -200 / 600.
    // The trailer shrinks as well: it holds the scale alone, with no last velocity.
    expected.Int(1).Int(1).Int(2).Int(1).Int(1000).Int(0);
    expected.Int(0).Int(0).Float(0.5f);
    expected.Int(400).Int(200).Float(-200.0f / 600.0f);
    expected.Double(200.0);
    EXPECT_EQ(bytes, expected.bytes);

    Recording read;
    read.DecodeContents(bytes);
    // A new cam is polynomial, so decoding order 1 changes its mode. That marks the profile
    // modified and sends one hint, unlike the decode of a polynomial cam, which does neither.
    EXPECT_TRUE(read.IsLinear());
    EXPECT_TRUE(read.IsModified());
    EXPECT_EQ(read.hints, (Hints{{TzCamProfile::LinearSwitched, -1}}));
    // The point velocities stay 0 after this decode although the segments have slopes; only the
    // sampled curve shows them.
    EXPECT_EQ(Velocities(read), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(read.GetSegmentType(0), TzCamProfile::Linear);
    EXPECT_EQ(read.GetSegmentType(1), TzCamProfile::Linear);
    // The curves were computed from the slopes.
    EXPECT_DOUBLE_EQ(read.GetVelData()[TzCamProfile::SampleValues][1], 0.5);
}

TEST(CamFormat, AFileWithoutTheTrailerIsShownFromItsCoefficients)
{
    // Two order-3 segments: y = 10 + 2u + 0.5 u^2 (d2 = 1) + d3 u^3 / 6 over 0..100, then
    // from (100, 50) with d1 = -1, d2 = 0.02 up to 300.
    Build file;
    // The bytes end after the second segment. A missing trailer is accepted and selects the stored
    // coefficients, whereas a trailer cut short is refused. Order 3 gives each segment three
    // floats: the first, second and third derivative at its start.
    file.Int(1).Int(1).Int(2).Int(3).Int(300).Int(7);
    file.Int(0).Int(10).Float(2.0f).Float(1.0f).Float(0.25f);
    file.Int(100).Int(50).Float(-1.0f).Float(0.02f).Float(0.0f);
    Recording cam;
    // A scale other than 1000 is set first, so the check below proves that a decode without the
    // trailer puts 1000 back instead of leaving the old value.
    cam.SetPositionScale(4000.0);
    cam.DecodeContents(file.bytes);
    EXPECT_TRUE(cam.IsStoredCoefficients());
    EXPECT_EQ(cam.GetPositionScale(), 1000.0);
    EXPECT_EQ(Inputs(cam), (std::vector<double>{0, 100, 300}));
    // The last position is the header's 7 and is not evaluated from the curve, which would end at
    // 50 - 200 + 0.02 * 200 * 200 / 2 = 250.
    EXPECT_EQ(Positions(cam), (std::vector<double>{10, 50, 7}));
    // The last velocity is the last segment's slope at its end: -1 + 0.02 * 200.
    EXPECT_NEAR(cam.GetVelocity(2), -1.0 + 0.02f * 200.0, 1e-9);
    EXPECT_EQ(cam.GetVelocity(0), 2.0);

    cam.ComputeStoredCurves();
    const auto& x = cam.GetPosData()[TzCamProfile::SampleInputs];
    const auto& y = cam.GetPosData()[TzCamProfile::SampleValues];
    const auto& v = cam.GetVelData()[TzCamProfile::SampleValues];
    const auto& a = cam.GetAccData()[1];
    // Samples step by 300 / 500 counts.
    const double u = x[100];
    // With u = 60 the position is 10 + 120 + 1800 + 9000 = 10930, the velocity 2 + 60 + 450 = 512
    // and the acceleration 16. The coefficients are derivatives, hence the divisions by 2 and 6.
    EXPECT_NEAR(u, 60.0, 1e-9);
    EXPECT_NEAR(y[100], 10 + 2 * u + u * u / 2 + 0.25 * u * u * u / 6, 1e-6);
    EXPECT_NEAR(v[100], 2 + u + 0.25 * u * u / 2, 1e-6);
    EXPECT_NEAR(a[100], 1 + 0.25 * u, 1e-9);
    // Coefficients count from their own segment's start, so sample 400 at input 240 is evaluated
    // at 140 from the second start, not at 240.
    const double w = x[400] - 100;
    EXPECT_NEAR(w, 140.0, 1e-9);
    EXPECT_NEAR(y[400], 50 - w + 0.02f * w * w / 2, 1e-6);
    EXPECT_NEAR(a[400], 0.02f, 1e-9);
}

TEST(CamFormat, OneSegmentIsAlwaysPolynomial)
{
    Build file;
    // The start velocity is 0.25 and every higher coefficient is 0. In a cam of several segments
    // that pattern reads as a linear segment, but a lone segment stays polynomial.
    file.Int(1).Int(1).Int(1).Int(5).Int(1000).Int(0).Int(0).Int(0).Float(0.25f);
    for (int k = 0; k < 4; ++k)
        file.Float(0.0f);
    file.Double(1000.0).Double(0.25);
    Recording cam;
    cam.DecodeContents(file.bytes);
    EXPECT_EQ(cam.GetSegmentType(0), TzCamProfile::Poly);

    // With two segments the same straight start is a linear segment.
    Build two;
    // The segment type is inferred from the coefficients. The first segment has nothing beyond its
    // slope and becomes linear; the 0.5 in the second one's third derivative is enough to make it
    // polynomial.
    two.Int(1).Int(1).Int(2).Int(5).Int(1000).Int(0);
    two.Int(0).Int(0).Float(0.25f).Float(0).Float(0).Float(0).Float(0);
    two.Int(500).Int(125).Float(0.25f).Float(0).Float(0.5f).Float(0).Float(0);
    two.Double(1000.0).Double(0.25);
    cam.DecodeContents(two.bytes);
    EXPECT_EQ(cam.GetSegmentType(0), TzCamProfile::Linear);
    EXPECT_EQ(cam.GetSegmentType(1), TzCamProfile::Poly);
}

TEST(CamFormat, ContentsThatAreNotACamAreRefusedAndChangeNothing)
{
    // Gives the 24 header bytes alone, so any case with a positive segment count also lacks its
    // segment data unless the case appends some.
    auto header = [](std::int32_t version, std::int32_t segments, std::int32_t order) {
        Build b;
        b.Int(1).Int(version).Int(segments).Int(order).Int(1000).Int(0);
        return b;
    };
    Bytes defaults;
    TzCamProfile().EncodeContents(defaults);
    Bytes versionTwo = defaults;
    // Byte 4 is the low byte of the version field, byte 8 starts the segment count and byte 12 the
    // order.
    versionTwo[4] = 2;
    Bytes hugeCount = defaults;
    Build big;
    // The largest signed 32-bit value. Multiplied by the size of a segment it no longer fits 32
    // bits, so a length check that wrapped round could take these 68 bytes for enough.
    big.Int(0x7FFFFFFF);
    std::copy(big.bytes.begin(), big.bytes.end(), hugeCount.begin() + 8);
    Bytes hugeOrder = defaults;
    std::copy(big.bytes.begin(), big.bytes.end(), hugeOrder.begin() + 12);
    // Leaves 64 bytes: the scale is whole but only half of the last velocity is there.
    Bytes noVelocity(defaults.begin(), defaults.end() - 4);

    // The order 0 case appends an input and a position, which is all that a segment without
    // coefficients would take. Its length therefore fits, and the order itself has to be what gets
    // it refused.
    struct Case {
        const char* what;
        Bytes bytes;
        const char* message;
    } const cases[] = {
        {"version 2", versionTwo, TzCamProfile::kBadVersion},
        {"N 0x7FFFFFFF", hugeCount, TzCamProfile::kTruncated},
        {"order 0x7FFFFFFF", hugeOrder, TzCamProfile::kTruncated},
        {"no segments", header(1, 0, 5).bytes, TzCamProfile::kTruncated},
        {"negative N", header(1, -3, 5).bytes, TzCamProfile::kTruncated},
        {"order 0", header(1, 1, 0).Int(0).Int(0).bytes, TzCamProfile::kTruncated},
        {"short header", Bytes(defaults.begin(), defaults.begin() + 10), TzCamProfile::kTruncated},
        {"empty", Bytes{}, TzCamProfile::kTruncated},
        {"trailer cut", noVelocity, TzCamProfile::kTruncated},
    };
    for (const Case& c : cases) {
        Recording cam;
        // The cam starts with contents unlike the defaults, so a decode that stored a part before
        // finding the error would show in the points, the length or the coefficient flag.
        Load(cam, "0,0\n500,20\n900,0");
        try {
            cam.DecodeContents(c.bytes);
            ADD_FAILURE() << c.what << " decoded";
        } catch (const TzError& error) {
            EXPECT_EQ(error.GetMessage(), c.message) << c.what;
        }
        EXPECT_EQ(Inputs(cam), (std::vector<double>{0, 500, 900})) << c.what;
        EXPECT_EQ(cam.GetLength(), 900) << c.what;
        EXPECT_FALSE(cam.IsStoredCoefficients()) << c.what;
    }
}

TEST(CamFormat, TheQuinticSolvePassesThroughItsEndsAndRefusesEqualInputs)
{
    double c5, c4, c3, c2, c1, c0;
    // Six conditions, namely position, velocity and acceleration at both ends, fix the six
    // coefficients. They come back highest power first.
    ASSERT_TRUE(TzCamProfile::SolveQuinticCamSegment(100, 300, 10, 50, 0.5, -1, 0, 0, c5, c4, c3, c2, c1, c0));
    // The polynomial takes the absolute input, not the distance from the segment's start, so it is
    // evaluated at 100 and 300 directly. The lambdas hold the coefficients by reference and follow
    // the second solve below without being rebuilt.
    auto y = [&](double x) { return ((((c5 * x + c4) * x + c3) * x + c2) * x + c1) * x + c0; };
    auto v = [&](double x) { return (((5 * c5 * x + 4 * c4) * x + 3 * c3) * x + 2 * c2) * x + c1; };
    auto a = [&](double x) { return ((20 * c5 * x + 12 * c4) * x + 6 * c3) * x + 2 * c2; };
    EXPECT_NEAR(y(100), 10, 1e-6);
    EXPECT_NEAR(y(300), 50, 1e-6);
    EXPECT_NEAR(v(100), 0.5, 1e-8);
    EXPECT_NEAR(v(300), -1, 1e-8);
    EXPECT_NEAR(a(100), 0, 1e-9);
    EXPECT_NEAR(a(300), 0, 1e-9);
    // From 0 with a zero right side above the first rows: the forward pass starts later.
    ASSERT_TRUE(TzCamProfile::SolveQuinticCamSegment(0, 10, 0, 0, 0, 3, 0, 0, c5, c4, c3, c2, c1, c0));
    EXPECT_NEAR(y(10), 0, 1e-9);
    EXPECT_NEAR(v(10), 3, 1e-9);
    EXPECT_NEAR(c0, 0, 1e-12);

    // With both ends at one input the conditions for the two ends have the same left sides, so the
    // equations have no unique solution and the solve reports false.
    EXPECT_FALSE(TzCamProfile::SolveQuinticCamSegment(200, 200, 0, 5, 0, 0, 0, 0, c5, c4, c3, c2, c1, c0));
}

TEST(CamFormat, EqualInputsStopTheEncodeWithoutTouchingTheContents)
{
    for (bool linear : {false, true}) {
        Recording cam;
        Load(cam, "0,0\n500,100\n1000,0");
        cam.SetLinear(linear);
        // Puts the last point on the input of the one before. SetPoint accepts this; the
        // zero-length segment only shows when something is computed from it. The messages are
        // cleared afterwards so that just those of the encode are compared.
        cam.SetPoint(2, 500, 0);
        cam.messages.clear();
        // Marker bytes: an encode that cleared or partly filled its output before failing would
        // change them.
        Bytes contents = {9, 9, 9};
        EXPECT_FALSE(cam.EncodeContents(contents)) << linear;
        EXPECT_EQ(contents, (Bytes{9, 9, 9})) << linear;
        EXPECT_EQ(cam.messages, std::vector<std::string>{"Failed to calculate segment 2 curve!"}) << linear;
        EXPECT_TRUE(cam.IsModified());
    }
    // The curves count their segments from 0 and keep the samples they did not reach.
    Recording cam;
    Load(cam, "0,0\n500,100\n1000,0");
    cam.ComputeCurves();
    // Sample 400 lies at input 800, inside the segment that is about to collapse, so the failing
    // computation never gets to write it.
    const double before = cam.GetPosData()[TzCamProfile::SampleValues][400];
    cam.SetPoint(2, 500, 0);
    cam.messages.clear();
    EXPECT_FALSE(cam.ComputeCurves());
    EXPECT_EQ(cam.messages, std::vector<std::string>{"Failed to calculate segment 1 curve!"});
    EXPECT_EQ(cam.GetPosData()[TzCamProfile::SampleValues][400], before);
}

TEST(CamCurves, PolynomialSamplesFollowTheSegmentsAndLinearOnesTheSlopes)
{
    Recording cam;
    Load(cam, "0,0\n500,50,0.5\n1000,0");
    ASSERT_TRUE(cam.ComputeCurves());
    // These references are taken once and read again after each later computation, so the checks
    // rely on the profile refilling the same vectors.
    const auto& x = cam.GetPosData()[TzCamProfile::SampleInputs];
    const auto& y = cam.GetPosData()[TzCamProfile::SampleValues];
    const auto& v = cam.GetVelData()[TzCamProfile::SampleValues];
    const auto& a = cam.GetAccData()[1];
    ASSERT_EQ(x[250], 500.0);
    // Sample 250 sits at the second point: it belongs to the second segment.
    EXPECT_NEAR(y[250], 50.0, 1e-6);
    EXPECT_NEAR(v[250], 0.5, 1e-6);
    EXPECT_NEAR(a[250], 0.0, 1e-6);
    EXPECT_NEAR(y[500], 0.0, 1e-6);
    EXPECT_NEAR(v[0], 0.0, 1e-9);
    EXPECT_GT(std::fabs(a[100]), 1e-6);

    // A linear segment inside a polynomial cam ends with its start's slope.
    cam.SetSegmentType(0, TzCamProfile::Linear);
    // Setting the type does not give the ends their new velocity; this call does. The slope 50 /
    // 500 = 0.1 replaces the imported 0.5 at the middle point, and sample 100 at input 200 then
    // reads 20.
    cam.UpdateLinearVelocities();
    ASSERT_TRUE(cam.ComputeCurves());
    EXPECT_NEAR(v[100], 0.1, 1e-9);
    EXPECT_NEAR(y[100], 20.0, 1e-6);
    EXPECT_NEAR(a[100], 0.0, 1e-9);

    // The switch computes the curves itself, so no ComputeCurves is needed here. Sample 400 lies
    // in the second segment, with slope -50 / 500.
    cam.SetLinear(true);
    EXPECT_DOUBLE_EQ(v[100], 0.1);
    EXPECT_DOUBLE_EQ(v[400], -0.1);
    EXPECT_EQ(a[400], 0.0);
}

TEST(CamCsv, ThreeLinesMakeATwoSegmentPolynomialCam)
{
    // Line feeds, carriage returns with line feeds, and tabs as separators give the same cam. A
    // line end after the last row does not count as an empty row.
    for (const char* text : {"0,0\n100,50\n200,0", "0,0\r\n100,50\r\n200,0\r\n", "0\t0\n100\t50\n200\t0\n"}) {
        Recording cam;
        // Starts in linear mode to show that an import returns the cam to polynomial.
        cam.SetLinear(true);
        Load(cam, text);
        EXPECT_EQ(cam.GetCount(), 3) << text;
        EXPECT_EQ(Inputs(cam), (std::vector<double>{0, 100, 200})) << text;
        EXPECT_EQ(Positions(cam), (std::vector<double>{0, 50, 0})) << text;
        EXPECT_EQ(Velocities(cam), (std::vector<double>{0, 0, 0})) << text;
        EXPECT_EQ(cam.GetLength(), 200) << text;
        EXPECT_EQ(cam.GetPositionScale(), 100.0) << text;
        EXPECT_FALSE(cam.IsLinear()) << text;
        EXPECT_EQ(cam.GetSegmentType(0), TzCamProfile::Poly);
        EXPECT_EQ(cam.GetSegmentType(1), TzCamProfile::Poly);
        EXPECT_NEAR(cam.GetPosData()[TzCamProfile::SampleInputs].back(), 200.0, 1e-9);
    }
}

TEST(CamCsv, NumbersAreRoundedVelocitiesKeptAndTheScaleRoundedUp)
{
    // Numbers round half upward, so 10.5 gives 11 but -250.5 gives -250, and -0.4 becomes a valid
    // 0. The scale is the largest absolute position taken up to a multiple of 100: 100 stays 100,
    // 101 gives 200, and all zeros still give 100. Empty position or velocity cells count as 0,
    // and a fourth column is ignored.
    struct Case {
        const char* text;
        std::vector<double> inputs, positions, velocities;
        double scale;
    } const cases[] = {
        {"0,0\n10.4,1\n20,0", {0, 10, 20}, {0, 1, 0}, {0, 0, 0}, 100},
        {"0,0\n10.5,-250.5\n20,0", {0, 11, 20}, {0, -250, 0}, {0, 0, 0}, 300},
        {"-0.4,0\n7,0\n", {0, 7}, {0, 0}, {0, 0}, 100},
        {"0,0,1.25,x\n5,101,\n9,,1.25", {0, 5, 9}, {0, 101, 0}, {1.25, 0, 1.25}, 200},
        {" 0 , 0 \n +3 ,1e2\n6,0", {0, 3, 6}, {0, 100, 0}, {0, 0, 0}, 100},
    };
    for (const Case& c : cases) {
        Recording cam;
        Load(cam, c.text);
        EXPECT_EQ(Inputs(cam), c.inputs) << c.text;
        EXPECT_EQ(Positions(cam), c.positions) << c.text;
        EXPECT_EQ(Velocities(cam), c.velocities) << c.text;
        EXPECT_EQ(cam.GetPositionScale(), c.scale) << c.text;
    }
}

TEST(CamCsv, RefusedTextsSayWhyAndChangeNothing)
{
    // Range and order are judged after rounding: 2147483647.5 rounds past the 32-bit limit, and
    // 99.6 becomes 100 and so equals the line before. An empty line in the middle is counted and
    // refused. An infinite velocity is reported as non-numeric, while a nan input or an
    // overflowing position is reported as out of range.
    struct Case {
        const char* text;
        const char* message;
    } const cases[] = {
        {"", "No data"},
        {"0,0\n\n200,0", "Line 2: Must be at least two columns of data"},
        {"0 0\n1,1", "Line 1: Must be at least two columns of data"},
        {"0,0\n1x,5", "Line 2: Input contains non-numeric data"},
        {"0,0\n-1,5", "Line 2: Input value out of range"},
        {"0,0\n2147483647.5,5", "Line 2: Input value out of range"},
        {"0,0\nnan,5", "Line 2: Input value out of range"},
        {"0,0\n1,abc", "Line 2: Position contains non-numeric data"},
        {"0,0\n1,-2147483649", "Line 2: Position value out of range"},
        {"0,0\n1,1e999", "Line 2: Position value out of range"},
        {"0,0,fast\n1,1", "Line 1: Velocity contains non-numeric data"},
        {"0,0,inf\n1,1", "Line 1: Velocity contains non-numeric data"},
        {"0,0\n100,5\n100,0", "Line 3: Input must be greater than previous line."},
        {"0,0\n100,5\n99.6,0", "Line 3: Input must be greater than previous line."},
        {"0,0\n", "Must be at least two lines of data"},
        {"1,0\n100,0", "First point input value must be zero"},
        {"0,3\n100,0", "First point position value must be zero"},
        {"0,0,1\n100,0,2", "Initial and final velocity must be equal"},
    };
    for (const Case& c : cases) {
        Recording cam;
        Load(cam, "0,0\n500,20\n900,0");
        // The loading import leaves the cam modified; clearing the flag lets the last check show
        // that a refused import does not set it.
        cam.SetModified(false);
        std::string message;
        EXPECT_FALSE(cam.ImportCsv(c.text, message)) << c.text;
        EXPECT_EQ(message, c.message) << c.text;
        EXPECT_EQ(Inputs(cam), (std::vector<double>{0, 500, 900})) << c.text;
        EXPECT_EQ(cam.GetLength(), 900) << c.text;
        EXPECT_EQ(cam.GetPositionScale(), 100.0) << c.text;
        EXPECT_FALSE(cam.IsModified()) << c.text;
    }
}

TEST(CamCsv, AllZeroPositionsGetAScaleThatCanBeRescaled)
{
    Recording cam;
    Load(cam, "0,0\n100,0\n200,0");
    // A rescale multiplies by new over old scale, here 300 / 100. An old scale of 0 would turn the
    // zero positions into 0 / 0.
    EXPECT_EQ(cam.GetPositionScale(), 100.0);
    cam.SetPositionScale(300.0);
    EXPECT_EQ(cam.GetPositionScale(), 300.0);
    EXPECT_EQ(Positions(cam), (std::vector<double>{0, 0, 0}));
}

// ---- editing ----------------------------------------------------------------------------------

struct CamEditing : ::testing::Test {
    // (0, 0), (1000, 1000), (2000, 0); segment 0 linear.
    CamEditing()
    {
        Load(cam, "0,0\n1000,1000\n2000,0");
        cam.SetSegmentType(0, TzCamProfile::Linear);
        // Gives both ends of segment 0 the slope 1000 / 1000 = 1. The flag and the hints are then
        // cleared, so each test sees only what its own edits cause.
        cam.UpdateLinearVelocities();
        cam.SetModified(false);
        cam.hints.clear();
    }
    Recording cam;
};

TEST_F(CamEditing, AVelocityBesideALinearSegmentMovesOnePoint)
{
    // The neighbour's position follows from velocity times segment length. At the end of a linear
    // segment the point itself moves: 0 + 2 * 1000 = 2000. At the start of one the next point
    // moves: 1000 + 0.5 * 1000 = 1500. Between two linear segments the later one decides. The last
    // point has only the segment before it, so it moves itself, to 1300, or not at all when that
    // segment is polynomial.
    struct Case {
        const char* what;
        bool bothLinear;
        int point;
        double velocity;
        std::vector<double> positions;
        Hints hints;
    } const cases[] = {
        {"end of the linear segment", false, 1, 2.0, {0, 2000, 0}, {{6, 1}, {5, 1}, {6, -1}}},
        {"start of a linear segment", true, 1, 0.5, {0, 1000, 1500}, {{6, 1}, {5, 2}, {6, -1}}},
        {"first point", false, 0, 0.25, {0, 250, 0}, {{6, 0}, {5, 1}, {6, -1}}},
        {"last point, linear before", true, 2, 0.3, {0, 1000, 1300}, {{6, 2}, {5, 2}, {6, -1}}},
        {"last point, polynomial before", false, 2, 0.3, {0, 1000, 0}, {{6, 2}}},
    };
    for (const Case& c : cases) {
        Recording edited;
        Load(edited, "0,0\n1000,1000\n2000,0");
        edited.SetSegmentType(0, TzCamProfile::Linear);
        if (c.bothLinear)
            edited.SetSegmentType(1, TzCamProfile::Linear);
        edited.UpdateLinearVelocities();
        edited.hints.clear();
        edited.SetVelocity(c.point, c.velocity);
        EXPECT_EQ(Positions(edited), c.positions) << c.what;
        EXPECT_EQ(edited.hints, c.hints) << c.what;
        EXPECT_TRUE(edited.IsModified()) << c.what;
    }
    // Between two polynomial segments nothing else moves.
    Recording poly;
    Load(poly, "0,0\n1000,1000\n2000,0");
    poly.hints.clear();
    poly.SetVelocity(1, 3.0);
    EXPECT_EQ(Positions(poly), (std::vector<double>{0, 1000, 0}));
    EXPECT_EQ(Velocities(poly), (std::vector<double>{0, 3.0, 0}));
    EXPECT_EQ(poly.hints, (Hints{{6, 1}}));
}

TEST_F(CamEditing, LinearSegmentsGiveTheirSlopeToBothEnds)
{
    EXPECT_EQ(Velocities(cam), (std::vector<double>{1, 1, 0}));
    cam.SetSegmentType(1, TzCamProfile::Linear);
    // Segments are handled in order, so point 1 first gets 1 and is then overwritten with -1. The
    // update sends no hint and does not mark the cam modified; that is left to the edits that call
    // for it.
    cam.UpdateLinearVelocities();
    // The shared point takes the later segment's slope.
    EXPECT_EQ(Velocities(cam), (std::vector<double>{1, -1, -1}));
    EXPECT_TRUE(cam.hints.empty());
    EXPECT_FALSE(cam.IsModified());
}

TEST_F(CamEditing, SetPointMovesThePointAndKeepsTheSlopes)
{
    cam.SetPoint(1, 800, 400);
    EXPECT_EQ(Inputs(cam), (std::vector<double>{0, 800, 2000}));
    // The position and the velocity data each hold their own row of point inputs, and an edit has
    // to keep the two equal.
    EXPECT_EQ(cam.GetVelData()[TzCamProfile::PointInputs], Inputs(cam));
    // Segment 0 is linear, so its new slope 400 / 800 reaches both its ends without a separate
    // update call.
    EXPECT_EQ(Velocities(cam), (std::vector<double>{0.5, 0.5, 0}));
    EXPECT_EQ(cam.hints, (Hints{{5, 1}, {6, -1}}));
    EXPECT_TRUE(cam.IsModified());
}

TEST_F(CamEditing, InsertingSplitsASegmentIntoTwoOfItsType)
{
    Recording poly;
    poly.InsertPoint(500, 300);
    EXPECT_EQ(poly.GetCount(), 3);
    EXPECT_EQ(Inputs(poly), (std::vector<double>{0, 500, 1000}));
    EXPECT_EQ(Positions(poly), (std::vector<double>{0, 300, 0}));
    EXPECT_EQ(Velocities(poly), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(poly.GetSegmentType(0), TzCamProfile::Poly);
    EXPECT_EQ(poly.GetSegmentType(1), TzCamProfile::Poly);
    EXPECT_EQ(poly.hints, (Hints{{0, 1}, {6, -1}}));
    // Sample 250 sits at the new point, so the insert has recomputed the curves by itself.
    EXPECT_NEAR(poly.GetPosData()[TzCamProfile::SampleValues][250], 300.0, 1e-6);

    cam.InsertPoint(250, 500);
    EXPECT_EQ(Inputs(cam), (std::vector<double>{0, 250, 1000, 2000}));
    EXPECT_EQ(cam.GetSegmentType(0), TzCamProfile::Linear);
    EXPECT_EQ(cam.GetSegmentType(1), TzCamProfile::Linear);
    EXPECT_EQ(cam.GetSegmentType(2), TzCamProfile::Poly);
    // The new point splits the slope into 500 / 250 = 2 and 500 / 750. It takes the later one, and
    // so does the point at 1000, which ends a linear segment and starts a polynomial one.
    EXPECT_EQ(Velocities(cam), (std::vector<double>{2, 2.0 / 3.0, 2.0 / 3.0, 0}));
}

TEST_F(CamEditing, AnInsertAtAPointOrOutsideTheCycleChangesNothing)
{
    for (double input : {0.0, 1000.0, 2000.0, 2500.0, -5.0}) {
        cam.InsertPoint(input, 7);
        EXPECT_EQ(cam.GetCount(), 3) << input;
    }
    EXPECT_TRUE(cam.hints.empty());
    EXPECT_FALSE(cam.IsModified());
}

TEST_F(CamEditing, DeletingMergesIntoTheSegmentThatEndedThere)
{
    cam.DeletePoint(1);
    EXPECT_EQ(Inputs(cam), (std::vector<double>{0, 2000}));
    // The merged segment keeps the type of the one before the deleted point, here linear, and its
    // slope is 0 / 2000.
    EXPECT_EQ(cam.GetSegmentType(0), TzCamProfile::Linear);
    EXPECT_EQ(Velocities(cam), (std::vector<double>{0, 0}));
    EXPECT_EQ(cam.hints, (Hints{{1, 1}, {6, -1}}));
    // The ends are never deleted.
    cam.hints.clear();
    cam.DeletePoint(0);
    // Two points remain, so index 1 now names the last point.
    cam.DeletePoint(1);
    EXPECT_EQ(cam.GetCount(), 2);
    EXPECT_TRUE(cam.hints.empty());
}

TEST_F(CamEditing, ANewLengthStretchesInputsAndVelocities)
{
    Recording stretched;
    Load(stretched, "0,0,1.5\n333,20\n1000,0,1.5");
    stretched.hints.clear();
    stretched.SetLength(1500);
    // Inputs grow by 1500 / 1000 and keep fractions, so 333 becomes 499.5. Velocities shrink by
    // the same factor, since the same rise now takes a longer way.
    EXPECT_EQ(Inputs(stretched), (std::vector<double>{0, 499.5, 1500}));
    EXPECT_EQ(Velocities(stretched), (std::vector<double>{1.0, 0, 1.0}));
    EXPECT_EQ(Positions(stretched), (std::vector<double>{0, 20, 0}));
    EXPECT_EQ(stretched.GetLength(), 1500);
    EXPECT_EQ(stretched.GetPosData()[TzCamProfile::SampleInputs][1], 3.0);
    EXPECT_EQ(stretched.hints, (Hints{{3, -1}}));

    // The same length, 0 and lengths beyond 32 signed bits change nothing.
    stretched.hints.clear();
    // The length is passed unsigned but kept in 32 signed bits, so 2147483647 is the largest
    // accepted, as the call after the loop shows.
    for (std::uint32_t length : {1500u, 0u, 2147483648u, 4294967295u})
        stretched.SetLength(length);
    EXPECT_EQ(stretched.GetLength(), 1500);
    EXPECT_TRUE(stretched.hints.empty());
    stretched.SetLength(2147483647u);
    EXPECT_EQ(stretched.GetLength(), 2147483647);
}

TEST_F(CamEditing, ANewScaleRescalesPositionsAndVelocities)
{
    cam.SetPositionScale(2000.0);
    EXPECT_EQ(Positions(cam), (std::vector<double>{0, 2000, 0}));
    EXPECT_EQ(Velocities(cam), (std::vector<double>{2, 2, 0}));
    EXPECT_EQ(cam.GetPositionScale(), 2000.0);
    EXPECT_EQ(cam.hints, (Hints{{2, -1}}));
    cam.hints.clear();
    cam.SetPositionScale(2000.0);
    // A scale of 0 is ignored; applying it would flatten every position and leave no ratio to
    // scale back with.
    cam.SetPositionScale(0.0);
    EXPECT_TRUE(cam.hints.empty());
    EXPECT_EQ(cam.GetPositionScale(), 2000.0);
}

TEST_F(CamEditing, DwellAndConstantVelocityFlattenTheSegmentUnderThePosition)
{
    cam.MakeDwell(1500);
    // The segment from 1000 to 2000 contains 1500. Its end point takes the start's position, and
    // the slope of 0 then goes to both ends, replacing the 1 at the shared point.
    EXPECT_EQ(Positions(cam), (std::vector<double>{0, 1000, 1000}));
    EXPECT_EQ(cam.GetSegmentType(1), TzCamProfile::Linear);
    EXPECT_EQ(Velocities(cam), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(cam.hints, (Hints{{5, -1}, {6, -1}, {7, -1}}));

    // A dwell acts on a segment that is already linear; constant velocity does not.
    Recording other;
    Load(other, "0,0\n1000,1000\n2000,0");
    other.hints.clear();
    // Only the type changes and the points stay, so the slope is (0 - 1000) / 1000 = -1 at both
    // ends.
    other.MakeConstantVelocity(1999);
    EXPECT_EQ(other.GetSegmentType(1), TzCamProfile::Linear);
    EXPECT_EQ(Velocities(other), (std::vector<double>{0, -1, -1}));
    EXPECT_EQ(other.hints, (Hints{{5, -1}, {6, -1}, {7, -1}}));
    other.hints.clear();
    other.MakeConstantVelocity(1500);
    // The cycle's end belongs to no segment, so nothing happens there.
    other.MakeConstantVelocity(2000);
    EXPECT_TRUE(other.hints.empty());
    other.MakeDwell(1500);
    EXPECT_EQ(Positions(other), (std::vector<double>{0, 1000, 1000}));
}

TEST_F(CamEditing, FindSegmentNamesTheEndPoint)
{
    // A segment includes its start and excludes its end: 1000 already belongs to the second one,
    // and 2000 to none. The end point's index is the segment's index plus one, and it is compared
    // only when a segment was found.
    struct Case {
        double master;
        bool found;
        int end;
    } const cases[] = {{-1, false, 0}, {0, true, 1}, {999.9, true, 1}, {1000, true, 2}, {1999, true, 2},
                       {2000, false, 0}};
    for (const Case& c : cases) {
        int end = 0;
        EXPECT_EQ(cam.FindSegment(c.master, end), c.found) << c.master;
        if (c.found) {
            EXPECT_EQ(end, c.end) << c.master;
        }
    }
}

TEST_F(CamEditing, SwitchingModeOnlyOnAChange)
{
    cam.SetLinear(false);
    EXPECT_TRUE(cam.hints.empty());
    cam.SetLinear(true);
    EXPECT_TRUE(cam.IsLinear());
    EXPECT_EQ(cam.hints, (Hints{{4, -1}}));
    // The switch leaves the point velocities alone, even at the last point, where segment 1 has
    // the slope -1.
    EXPECT_EQ(Velocities(cam), (std::vector<double>{1, 1, 0}));
}

}  // namespace
}  // namespace cam_profile_test
