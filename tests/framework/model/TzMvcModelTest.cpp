/*
 * Checks how a change reason travels from a model to its observers, and how the idle controller
 * uses the same route to hand out idle time. ReasonLog stands in for a view: it records the reason
 * of each message and can then run an action in the middle of the send. The idle controller is a
 * single shared object, so its test removes its observers and restores the finish flag before it
 * ends.
 */
#include "framework/model/TzIdleController.h"
#include "framework/model/TzMvcModel.h"
#include "framework/model/TzUpdate.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tz_mvc_model_test {
namespace {

class ReasonLog : public platform::Observer {
public:
    void OnUpdate(platform::Subject* subject, platform::Message* message) override
    {
        reasons.push_back(TzUpdate::ReasonOf(message));
        // Runs while the subject is still sending, which lets a test remove an observer from
        // inside its own call.
        if (action)
            action(subject);
    }
    std::vector<int> reasons;
    std::function<void(platform::Subject*)> action;
};

TEST(TzUpdate, TextTypeAndInterfaceQuery)
{
    TzUpdate update(TzUpdate::ValueWritten);
    std::string text;
    update.Sprint(text);
    EXPECT_EQ(text, "Reason = 17");
    EXPECT_EQ(update.GetTypeID(), 0);

    // Starts out non-null, so that the null after the refused query proves the pointer was
    // cleared.
    void* out = &text;
    EXPECT_TRUE(update.QueryGuid(IID_TzUpdate, &out));
    EXPECT_EQ(out, &update);
    TzGuid other = IID_TzUpdate;
    // One flipped bit in the last byte is enough to make it another interface.
    other.data4[7] ^= 1;
    EXPECT_FALSE(update.QueryGuid(other, &out));
    EXPECT_EQ(out, nullptr);

    TzUpdate copy(update);
    EXPECT_EQ(copy.m_reason, TzUpdate::ValueWritten);
    platform::Message plain;
    EXPECT_EQ(TzUpdate::ReasonOf(&plain), -1);
}

TEST(TzMvcModel, SendsTheReasonToEveryObserverButTheOriginator)
{
    TzMvcModel model;
    ReasonLog first, second;
    model.AddObserver(&first);
    model.AddObserver(&second);
    model.UpdateAllObservers(TzUpdate::NameChanged);
    TzUpdate update(TzUpdate::HiddenChanged);
    // The first argument is the originator and is skipped: second keeps only 14, while first gets
    // 14 and then 9.
    model.UpdateAllObservers(&second, &update);
    EXPECT_EQ(first.reasons, (std::vector<int>{14, 9}));
    EXPECT_EQ(second.reasons, (std::vector<int>{14}));
}

TEST(TzIdleController, DoIdleReportsWhetherAnyoneStillListens)
{
    TzIdleController* idle = TzIdleController::Instance();
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle, TzIdleController::Instance());
    EXPECT_EQ(idle->DoIdle(), 0);

    ReasonLog stays, leaves;
    leaves.action = [&](platform::Subject*) { idle->RemoveObserver(&leaves); };
    idle->AddObserver(&leaves);
    // The answer reflects the observers left after the send: the only one was told (reason 4) and
    // removed itself, so the result is 0.
    EXPECT_EQ(idle->DoIdle(), 0);
    EXPECT_EQ(leaves.reasons, (std::vector<int>{4}));

    idle->AddObserver(&stays);
    EXPECT_EQ(idle->DoIdle(), 1);
    // Held (the program waits inside a drive exchange): nobody is told, idling goes on.
    {
        TzIdleController::Hold outer;
        // Holds nest, and both must end before observers are told again.
        TzIdleController::Hold inner;
        EXPECT_EQ(idle->DoIdle(), 1);
    }
    EXPECT_EQ(stays.reasons, (std::vector<int>{4}));
    EXPECT_FALSE(TzIdleController::IsHeld());
    EXPECT_EQ(idle->DoIdle(), 1);
    EXPECT_EQ(stays.reasons, (std::vector<int>{4, 4}));
    idle->RemoveObserver(&stays);

    // With the finish flag set, Instance gives null instead of making a new controller. The flag
    // is static and outlives the controller, so it is cleared again below.
    TzIdleController::SetFinish(true);
    TzIdleController::DestroyInstance();
    EXPECT_EQ(TzIdleController::Instance(), nullptr);
    TzIdleController::SetFinish(false);
    EXPECT_NE(TzIdleController::Instance(), nullptr);
    TzIdleController::DestroyInstance();
}

}  // namespace
}  // namespace tz_mvc_model_test
