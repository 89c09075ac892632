#pragma once
// The program opened on a DF1 line as the tests open it: the port "COM3", the response
// time-out, the on-line tree, and the DF1 master's short time-outs (a silent line shows
// within two seconds). The drives are then scanned as the test needs.

#include "app/online/TzOnLine.h"
#include "app/shell/TzMorvaneApp.h"
#include "comm/DF1Master.h"

namespace tztest {

inline void OpenDf1Line(TzMorvaneApp& app, int responseMs)
{
    app.SetPortName("COM3");
    app.SetResponseTimeout(responseMs);
    app.GetOnLine().Init();
    DF1Master::Timeouts timeouts;
    timeouts.messageTotal = 2000;
    timeouts.messageResponse = 100;
    timeouts.checkResponse = 100;
    DF1Master::Instance()->SetTimeouts(timeouts);
}

} // namespace tztest
