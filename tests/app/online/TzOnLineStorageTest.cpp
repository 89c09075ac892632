#include "app/online/TzOnLineStorage.h"
#include "drives/models/VexaAStorage.h"
#include "comm/VexaAComm.h"
#include "framework/model/TzError.h"

#include <gtest/gtest.h>

TEST(TzOnLineStorage, NodesOutsideTheLineAreRefused)
{
    DriveComm* comm = VexaAComm::Instance();
    for (int node : {0, -1, 256, 300}) {
        try {
            VexaAStorage storage(comm, node);
            ADD_FAILURE() << "node " << node << " accepted as " << int(storage.GetNode());
        } catch (const TzError& error) {
            EXPECT_EQ(error.GetError(), 6);
            EXPECT_EQ(error.GetMessage(), "Invalid node number " + std::to_string(node));
        }
    }
    EXPECT_EQ(VexaAStorage(comm, 255).GetNode(), 255);
    EXPECT_EQ(VexaAStorage(comm, 1).GetBaseDir(), "");
    delete comm;
}

TEST(TzOnLineStorage, LegacyFaultTexts)
{
    const std::pair<unsigned, const char*> cases[] = {
        {255, "Drive Ready"},
        {0, "No Drive Error"},
        {1, "Non-Volatile Memory Endurance Exceeded"},
        {29, "Excessive Interpolated Feedback Frequency"},
        {32, "Excessive Interpolated Feedback Frequency"},
        {38, "Unrecognized Error"},
        {39, "Self Sensing Startup Error"},
        {62, "Manufacturing Parameter Area Corrupted"},
        {99, "Processor Illegal Instruction"},
        {100, "Unrecognized Error"},
        {101, "Unrecognized Error"},
        {254, "Unrecognized Error"},
        {4000000000u, "Unrecognized Error"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(GetDriveFaultText(code), text) << code;
}
