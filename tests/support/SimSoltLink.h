#pragma once
// The Solt protocol bound to a simulated Solt drive at node 1 on a pseudo-terminal, with
// short time-outs; the node has been found active and the logs are clear. The protocol
// object is the singleton the program uses, released when the link goes.

#include "comm/SerialComm.h"
#include "comm/SoltComm.h"
#include "tests/support/SimDrive.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

namespace tztest {

struct SimSoltLink {
    static constexpr int kResponseMs = 150;

    SimSoltLink()
    {
        sim.SetResponder(drive.Responder());
        port.Init(sim.Path(), 115200);
        comm->Init(&port);
        comm->SetTimeouts(4000, kResponseMs);
        for (int i = 0; i < 3 && !comm->IsNodeActive(1); ++i)
            comm->RefreshNode(1);
        EXPECT_TRUE(comm->IsNodeActive(1));
        sim.ClearLog();
    }
    ~SimSoltLink() { delete comm; }
    SimSoltLink(const SimSoltLink&) = delete;
    SimSoltLink& operator=(const SimSoltLink&) = delete;

    std::vector<std::string> Commands() const { return CommandsOf(sim); }

    // The drive goes after the line: the line's thread may still be answering from it.
    SimAsciiDrive drive;
    SimDrive sim{SimFraming::Ascii};
    SerialComm port;
    SoltComm* comm = SoltComm::Instance();
};

} // namespace tztest
