// The frequency response of the Bode plot without its window: the top frequency from the
// sample period, the bins' frequencies, the ratio of the first values' spectrum over the
// second's against a direct DFT, a bin without excitation, the block limit and the
// smoothing levels with their outlier removal and logarithmic grid.

#include "drives/tuning/TzBodeResponse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

namespace tz_bode_response_test {
namespace {

using Complex = std::complex<double>;
constexpr int N = TzBodeResponse::kPoints;

// Pairs (first, second) of `count` samples each.
std::vector<double> Pairs(const std::vector<double>& first, const std::vector<double>& second)
{
    std::vector<double> pairs;
    for (std::size_t i = 0; i < first.size(); ++i) {
        pairs.push_back(first[i]);
        pairs.push_back(second[i]);
    }
    return pairs;
}

void Measure(TzBodeResponse& response, const std::vector<double>& pairs)
{
    response.SetMeasuredData(pairs.data(), static_cast<int>(pairs.size() * sizeof(double)));
}

Complex DirectDft(const std::vector<double>& signal, int bin)
{
    Complex sum(0);
    for (std::size_t k = 0; k < signal.size(); ++k)
        sum += signal[k] * std::polar(1.0, -2 * std::numbers::pi * bin * static_cast<double>(k) / N);
    return sum;
}

// A unit impulse of N samples as the second values: the ratio is the first values' DFT.
std::vector<double> Impulse()
{
    std::vector<double> impulse(N, 0.0);
    impulse[0] = 1;
    return impulse;
}

TEST(BodeResponse, TheTopFrequencyAndTheBinFrequenciesFollowTheSamplePeriod)
{
    TzBodeResponse response;
    for (const auto& [period, top] : {std::pair{125, 4000.0}, std::pair{0, 4000.0}, std::pair{-5, 4000.0},
                                      std::pair{250, 2000.0}, std::pair{300, 1666.0}}) {
        response.SetSamplePeriod(period);
        EXPECT_EQ(response.GetTopFrequency(), top) << period;
    }
    response.SetSamplePeriod(125);
    Measure(response, Pairs({1.0}, {1.0}));
    const std::vector<double>& f = response.Frequencies();
    EXPECT_EQ((std::vector<double>(f.begin(), f.begin() + 5)), (std::vector<double>{0, 1, 3, 5, 7}));
    EXPECT_EQ(f[2046], 3996) << "the last plotted point";
}

TEST(BodeResponse, TheRatioIsTheFirstValuesSpectrumOverTheSecondsAsADirectDftGivesIt)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> sample(-1, 1);
    std::vector<double> first(2047), second(2047);
    for (std::size_t i = 0; i < first.size(); ++i) {
        first[i] = sample(random);
        second[i] = sample(random);
    }
    TzBodeResponse response;
    Measure(response, Pairs(first, second)); // the block's last 2049 pairs stay zero
    for (int bin = 0; bin < N; bin += 61) {
        const Complex expected = DirectDft(first, bin) / DirectDft(second, bin);
        EXPECT_NEAR(std::abs(response.Ratio()[static_cast<std::size_t>(bin)] - expected), 0, 1e-9 * std::abs(expected))
            << bin;
    }

    // First values twice the second: 6.0206 dB and no phase, in every bin.
    std::vector<double> twice(2047);
    for (std::size_t i = 0; i < twice.size(); ++i)
        twice[i] = 2 * second[i];
    Measure(response, Pairs(twice, second));
    for (int bin : {0, 1, 100, 2046, 3000})
        EXPECT_NEAR(response.MeasuredGain()[static_cast<std::size_t>(bin)], 6.0206, 1e-4) << bin;
    for (int bin : {1, 100, 2046})
        EXPECT_NEAR(response.MeasuredPhase()[static_cast<std::size_t>(bin)], 0, 1e-9) << bin;
}

TEST(BodeResponse, ABinWithoutExcitationHasARatioOfZeroAndStaysOutOfTheRange)
{
    // Second values 1, 0, 1 then zeros: no excitation in bin 1024 (and 3072) alone.
    std::vector<double> first(N, 0.0), second(N, 0.0);
    second[0] = second[2] = 1;
    first[0] = first[2] = 3;
    first[1] = 0.5;
    TzBodeResponse response;
    Measure(response, Pairs(first, second));
    EXPECT_EQ(response.Ratio()[1024], Complex(0));
    EXPECT_TRUE(std::isinf(response.MeasuredGain()[1024]));
    EXPECT_EQ(response.MeasuredPhase()[1024], 0);
    EXPECT_TRUE(std::isfinite(response.GainMin()) && std::isfinite(response.GainMax()));
    EXPECT_GT(response.GainMin(), -100) << "the infinite bin is not the minimum";
    EXPECT_NEAR(std::abs(response.Ratio()[1023]), std::abs(3.0 + 0.5 * std::polar(1.0, -2 * std::numbers::pi * 1023 / N) /
                                                              (1.0 + std::polar(1.0, -4 * std::numbers::pi * 1023 / N))),
                1e-9);
}

TEST(BodeResponse, AtMostAFullBlockOfWholePairsIsTaken)
{
    // 4097 pairs of ones: the last pair is past the block; half a pair is not taken.
    const std::vector<double> ones(2 * 4097, 1.0);
    TzBodeResponse full;
    full.SetMeasuredData(ones.data(), static_cast<int>(ones.size() * sizeof(double)));
    EXPECT_NEAR(std::abs(full.Ratio()[0] - Complex(1)), 0, 1e-12);

    std::vector<double> pairs = Pairs({1, 2, 3}, {1, 1, 1});
    TzBodeResponse half;
    half.SetMeasuredData(pairs.data(), 2 * 16 + 8); // two pairs and the first value of the third
    EXPECT_NEAR(std::abs(half.Ratio()[0] - Complex(1.5)), 0, 1e-12) << "(1 + 2) / (1 + 1)";
}

TEST(BodeResponse, SmoothingLevelsDropOutliersOnALogarithmicGrid)
{
    EXPECT_EQ(TzBodeResponse::HalfWidthOfFactor(TzBodeResponse::FactorOfLevel(0)), -1);
    for (const auto& [level, width] : {std::pair{1, 0}, std::pair{2, 5}, std::pair{3, 10}, std::pair{4, 20},
                                       std::pair{5, 40}, std::pair{-1, 20}})
        EXPECT_EQ(TzBodeResponse::HalfWidthOfFactor(TzBodeResponse::FactorOfLevel(level)), width) << level;
    EXPECT_EQ(TzBodeResponse::HalfWidthOfFactor(0.3), 30);

    // A real ratio of 10 with a spike of 210 at bin 500.
    std::vector<double> first(N, 0.0);
    first[0] = 10;
    for (int k = 0; k < N; ++k)
        first[static_cast<std::size_t>(k)] += 400.0 / N * std::cos(2 * std::numbers::pi * 500 * k / N);
    TzBodeResponse response;
    Measure(response, Pairs(first, Impulse()));
    ASSERT_NEAR(response.Ratio()[500].real(), 210, 1e-9);

    response.Smooth(0);
    EXPECT_EQ(response.Smoothed(), response.Ratio()) << "level 0 leaves the ratio";
    response.Smooth(1);
    EXPECT_EQ(response.GridSize(), 7628);
    EXPECT_NEAR(response.Smoothed()[500].real(), 10, 1e-6) << "the outlier is interpolated";
    EXPECT_NEAR(response.Smoothed()[1000].real(), 10, 1e-6);
    EXPECT_EQ(response.Smoothed()[0], response.Ratio()[0]) << "DC is not smoothed";
    EXPECT_NEAR(response.MeasuredGain()[1000], 20, 1e-6);
}

TEST(BodeResponse, SmoothingWithFewerThanFiftyKeptBinsStaysWithinTheList)
{
    // A ratio of 0, 180, 0, 180 ... per bin: every interior bin is an outlier, two are kept.
    std::vector<double> first(N, 0.0);
    first[0] = 90;
    first[N / 2] = 90;
    TzBodeResponse response;
    Measure(response, Pairs(first, Impulse()));
    for (int level = 1; level < TzBodeResponse::kLevels; ++level) {
        response.Smooth(level);
        EXPECT_EQ(response.GridSize(), 7628) << level;
        for (std::size_t bin = 1; bin < 2048; ++bin)
            ASSERT_TRUE(std::isfinite(response.Smoothed()[bin].real())) << level << " " << bin;
    }
}

}  // namespace
}  // namespace tz_bode_response_test
