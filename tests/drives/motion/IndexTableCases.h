#pragma once
// What the index table tests of several families do alike: the values a copy of fixed
// values must overwrite, and the reset question (each option of a case written on line
// after a refresh, which asks nothing, the question answered No at the next idle moments,
// the questions asked counted).

#include "drives/motion/IndexTable.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIdleController.h"
#include "platform/MessageBox.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace tztest {

// Entries 0 and 127 and the jog velocity away from a new table's values.
inline void MoveFromNewValues(motion::IndexTable& table)
{
    for (int i : {0, 127}) {
        ASSERT_TRUE(table.At(i).options->SetAsString("0021", TzValueOrigin::Given));
        ASSERT_TRUE(table.At(i).position->SetInternalAsString("-5"));
        ASSERT_TRUE(table.At(i).velocity->SetInternalAsString("100"));
    }
    ASSERT_TRUE(table.Attr("Jog Velocity Command").SetInternalAsString("99"));
}

struct ResetCase {
    const char* name;
    const char* value;
    bool asks;
};

template <class DriveClass>
long ResetQuestionsAfterWrites(motion::IndexTable& table, DriveClass& drive, MessageRecorder& boxes,
                               std::span<const ResetCase> cases)
{
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(drive.IsResetPromptPending());
        table.Attr(c.name).Refresh(true);
        EXPECT_FALSE(drive.IsResetPromptPending()) << "a refresh asks nothing";
        EXPECT_TRUE(table.Attr(c.name).SetAsString(c.value, TzValueOrigin::Given));
        EXPECT_EQ(drive.IsResetPromptPending(), c.asks);
        // A second write asks no second question.
        EXPECT_TRUE(table.Attr(c.name).SetAsString(c.value, TzValueOrigin::Given));
        boxes.Answer(platform::MsgAnswer::kNo);
        TzIdleController::Instance()->DoIdle();
        TzIdleController::Instance()->DoIdle();
    }
    const std::vector<std::string> texts = boxes.Texts();
    return std::count(texts.begin(), texts.end(),
                      "The drive must be reset to make your change take effect. Reset drive now?");
}

} // namespace tztest
