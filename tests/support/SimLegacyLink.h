#pragma once
// The lines of the legacy drives bound to simulated drives on a pseudo-terminal: the Kest
// protocol with a Fenn drive, and the DF1 master with a Galt drive (short time-outs). The
// node has been found active, and the drive's log of requests is clear.

#include "comm/DF1Master.h"
#include "comm/KestComm.h"
#include "comm/SerialComm.h"
#include "tests/support/SimDrive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tztest {

// The Kest requests that write (function 1 or 3: a value, a mode, a disable, an enable), the
// reads left out.
inline std::vector<std::string> KestWrites(const std::vector<std::string>& requests)
{
    std::vector<std::string> writes;
    for (const std::string& request : requests)
        if (request.size() > 3 && request[3] != '0')
            writes.push_back(request);
    return writes;
}

struct SimKestLink {
    explicit SimKestLink(int node = 1) : drive(node)
    {
        sim.SetResponder(drive.Responder());
        port.Init(sim.Path(), 19200);
        kest->Init(&port);
        // A busy machine may answer the first check late.
        for (int i = 0; i < 5 && !kest->IsNodeActive(node); ++i)
            kest->RefreshNode(node);
        EXPECT_TRUE(kest->IsNodeActive(node));
        drive.ClearRequests();
    }
    ~SimKestLink() { delete kest; } // the next Instance() starts afresh
    // The requests since the last call.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> sent = drive.Requests();
        drive.ClearRequests();
        return sent;
    }

    SimKestDrive drive;
    SimDrive sim{SimFraming::Kest};
    SerialComm port;
    KestComm* kest = KestComm::Instance();
};

struct SimGaltLink {
    explicit SimGaltLink(int baud = 19200)
    {
        sim.SetResponder(drive.Responder());
        port.Init(sim.Path(), baud);
        master->Init(&port);
        DF1Master::Timeouts timeouts;
        timeouts.messageTotal = 2000;
        timeouts.messageResponse = 100;
        timeouts.checkResponse = 100;
        master->SetTimeouts(timeouts);
        // A busy machine may answer the first check late.
        for (int i = 0; i < 5 && !master->IsNodeActive(1); ++i)
            master->RefreshNode(1);
        EXPECT_TRUE(master->IsNodeActive(1));
    }
    ~SimGaltLink() { delete master; }
    // The object requests since the last call.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> sent = drive.Requests();
        drive.ClearRequests();
        return sent;
    }

    SimGaltDrive drive;
    SimDrive sim{SimFraming::Df1};
    SerialComm port;
    DF1Master* master = DF1Master::Instance();
};

} // namespace tztest
