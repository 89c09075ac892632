#pragma once
// What the feedback node tests share: a node class's record (a missing one fails the test
// and yields the fallback), and what the tuning page tests ask of a node (its command rows).

#include "drives/motor/TzFeedbackNodeMgr.h"
#include "tests/drives/tuning/TuningTestSupport.h"

#include <gtest/gtest.h>

namespace tztest {

inline const feedback_node::Record& RecordOf(const char* nodeClass, const feedback_node::Record& fallback)
{
    const feedback_node::Record* record = feedback_node::RecordOf(nodeClass);
    EXPECT_NE(record, nullptr) << nodeClass;
    return record ? *record : fallback;
}

} // namespace tztest
