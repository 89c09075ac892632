#pragma once
// The drive-protocol families of the TzComm tests on one port to a simulated drive, with a
// response time-out of 100 ms and three tries.

#include "comm/BrennComm.h"
#include "comm/ByteSource.h"
#include "comm/PramoComm.h"
#include "comm/SerialComm.h"
#include "comm/VexaAComm.h"
#include "comm/VexaNComm.h"
#include "comm/VexaTComm.h"
#include "tests/support/SimDrive.h"

#include <gtest/gtest.h>

#include <vector>

class DriveCommFixture : public ::testing::Test {
protected:
    static constexpr int ResponseMs = 100;

    void SetUp() override
    {
        port.Init(sim.Path(), 19200);
        for (DriveComm* family : Families())
            family->Init(&port, ResponseMs, 3);
    }
    void TearDown() override
    {
        for (DriveComm* family : Families())
            delete family;
    }
    static std::vector<DriveComm*> Families()
    {
        return {VexaAComm::Instance(), VexaTComm::Instance(), VexaNComm::Instance(), PramoComm::Instance(),
                BrennComm::Instance()};
    }

    // Makes node 1 active for VexaA, then forgets what the drive saw.
    void RefreshActive()
    {
        sim.Script({tztest::Ctl(tzcomm::ACK), tztest::AsciiReply(1, "310")});
        vexaA->RefreshNode(1);
        ASSERT_TRUE(vexaA->IsNodeActive(1));
        sim.ClearLog();
    }

    tztest::SimDrive sim{tztest::SimFraming::Ascii};
    SerialComm port;
    DriveComm* vexaA = VexaAComm::Instance();
    DriveComm::CommandError error = DriveComm::Success;
};
