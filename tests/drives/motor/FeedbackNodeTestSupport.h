#pragma once
// What the feedback node tests share: a node class's record (a missing one fails the test
// and yields the fallback) and the texts of a node's command rows.

#include "drives/motor/TzFeedbackNodeMgr.h"
#include "framework/views/TzCommandRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tztest {

inline const feedback_node::Record& RecordOf(const char* nodeClass, const feedback_node::Record& fallback)
{
    const feedback_node::Record* record = feedback_node::RecordOf(nodeClass);
    EXPECT_NE(record, nullptr) << nodeClass;
    return record ? *record : fallback;
}

inline std::vector<std::string> RowTexts(TzFeedbackNodeMgr& node)
{
    TzNodeMgr::RowList rows;
    node.BuildCommandRows(rows);
    std::vector<std::string> texts;
    for (TzGridRow* row : rows) {
        if (auto* command = dynamic_cast<TzCommandRow*>(row))
            texts.push_back(command->GetText());
        delete row;
    }
    return texts;
}

} // namespace tztest
