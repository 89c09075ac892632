/*
 * Counts Increment calls on the one shared TzEye and shows that its pump runs only while
 * installed, measuring from a start value because the instance is shared.
 */
#include "framework/model/TzEye.h"

#include <gtest/gtest.h>

namespace tz_eye_test {
namespace {

TEST(TzEye, IncrementCountsAndPumpsOnlyWhenALampIsInstalled)
{
    TzEye* eye = TzEye::Instance();
    EXPECT_EQ(eye, TzEye::Instance());
    const auto before = eye->GetCount();
    eye->Increment();
    EXPECT_EQ(eye->GetCount(), before + 1);

    int pumped = 0;
    eye->SetPump([&] { ++pumped; });
    eye->Increment();
    // The pump captures a local counter by reference, so it is taken out before the test ends.
    eye->SetPump({});
    eye->Increment();
    EXPECT_EQ(pumped, 1);
    EXPECT_EQ(eye->GetCount(), before + 3);
}

}  // namespace
}  // namespace tz_eye_test
