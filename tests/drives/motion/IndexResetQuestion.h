#pragma once
// The reset question of the index tables: each option of a case is written on line (after
// a refresh, which asks nothing), the question is answered No at the next idle moments,
// and the questions asked are counted.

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
        EXPECT_TRUE(table.Attr(c.name).SetAsString(c.value));
        EXPECT_EQ(drive.IsResetPromptPending(), c.asks);
        // A second write asks no second question.
        EXPECT_TRUE(table.Attr(c.name).SetAsString(c.value));
        boxes.Answer(platform::MsgAnswer::kNo);
        TzIdleController::Instance()->DoIdle();
        TzIdleController::Instance()->DoIdle();
    }
    const std::vector<std::string> texts = boxes.Texts();
    return std::count(texts.begin(), texts.end(),
                      "The drive must be reset to make your change take effect. Reset drive now?");
}

} // namespace tztest
