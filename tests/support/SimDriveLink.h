#pragma once
// A family protocol bound to a simulated ASCII drive at node 1 on a pseudo-terminal, with
// short time-outs; the node has been found active (the drive answers the family's model
// code), and the logs are clear.

#include "comm/DriveComm.h"
#include "comm/SerialComm.h"
#include "comm/VexaAComm.h"
#include "tests/support/SimDrive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace tztest {

// The command text of a frame ("01#SET011:5" gives "SET011"); a shorter frame as it is.
inline std::string FrameCommand(const std::string& frame)
{
    return frame.size() >= 7 ? frame.substr(4, frame.size() - 7) : frame;
}

// The command text of every frame the simulated drive received.
inline std::vector<std::string> CommandsOf(const SimDrive& sim)
{
    std::vector<std::string> commands;
    for (const std::string& frame : sim.Frames())
        commands.push_back(FrameCommand(frame));
    return commands;
}

// The command text of every frame the simulated line received for the node that begins
// with the head (any, when empty), in order.
inline std::vector<std::string> CommandsTo(const SimDrive& sim, int node, const std::string& head = {})
{
    std::vector<std::string> commands;
    for (const std::string& frame : sim.Frames())
        if (frame.size() >= 7 && std::strtol(frame.substr(1, 2).c_str(), nullptr, 16) == node)
            if (std::string command = frame.substr(4, frame.size() - 7); command.rfind(head, 0) == 0)
                commands.push_back(std::move(command));
    return commands;
}

struct SimDriveLink {
    static constexpr int kResponseMs = 200;

    explicit SimDriveLink(DriveComm* family = VexaAComm::Instance(), const std::string& modelCode = "310")
        : comm(family)
    {
        drive.SetValue("SET702", modelCode);
        sim.SetResponder(drive.Responder());
        port.Init(sim.Path(), 115200);
        comm->Init(&port, kResponseMs, 3);
        // A busy machine may answer the first check late.
        for (int i = 0; i < 3 && !comm->IsNodeActive(1); ++i)
            comm->RefreshNode(1);
        EXPECT_TRUE(comm->IsNodeActive(1));
        Clear();
    }
    ~SimDriveLink() { delete comm; }  // the next Instance() starts afresh
    SimDriveLink(const SimDriveLink&) = delete;
    SimDriveLink& operator=(const SimDriveLink&) = delete;

    void Clear()
    {
        sim.ClearLog();
    }
    // The command text of every frame received.
    std::vector<std::string> Commands() const { return CommandsOf(sim); }

    // The drive goes after the line: the line's thread may still be answering from it.
    SimAsciiDrive drive;
    SimDrive sim{SimFraming::Ascii};
    SerialComm port;
    DriveComm* comm;
};

} // namespace tztest
