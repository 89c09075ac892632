#pragma once
// What a simulated Brenn or Pramo drive answers to the attach of its drive object: the
// version and hardware values, a status text of a disabled drive, the oscilloscope's settings
// texts as a new scope holds them, the motor's maximum speeds, and "0" for every other
// read; the drive commands of the tree nodes are acknowledged or run until "TOK" (the
// simulated drive acknowledges the scope's abort "ESC" itself).

#include "tests/support/SimDrive.h"

namespace tztest {

inline void SetSerialDriveValues(SimAsciiDrive& drive, const char* version = "1.39.5", const char* cpld = "100")
{
    drive.SetValue("VER", version);
    drive.SetValue("MDM31", cpld);
    drive.SetValue("STS", " P00000RDY0");
    drive.SetValue("SET951", "Drive");
    drive.SetValue("SET010", "4BB1");
    drive.SetValue("SET011", "0765");
    // The composite parameters as four characters (the serial port, the basic modes, the
    // auxiliary functions, the MODBUS control) and "Pr-3.00".
    for (const char* composite : {"SET009", "SET002", "SET005", "SET006", "SET032"})
        drive.SetValue(composite, "0000");
    drive.SetValue("SET300", "2000");
    drive.SetValue("SET308", "0031"); // the follower's "Digital Filter", four characters too
    drive.SetValue("SET958", "00000000000000064510012005000100");
    drive.SetValue("SET959", "00000064000000000000006400000000");
    // The motor's maximum speeds, 3000 RPM and 2.00 m/s: a Pramo drive keeps its
    // accelerations relative to them.
    drive.SetValue("SET913", "3000");
    drive.SetValue("SET918", "512");
    drive.AnswerEveryRead("0");
    drive.AddUntilDone("STR");
    drive.AddUntilDone("ETC");
    for (const char* command : {"ETC16", "SVROF", "SVRON", "JOG0", "JOG+", "JOG-", "LIV"})
        drive.AddAcknowledged(command);
}

} // namespace tztest
