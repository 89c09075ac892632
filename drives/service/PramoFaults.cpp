/*
 * Appends the Pramo fault history by handing the caller's text to GetFaultHistory.
 */
#include "drives/service/PramoFaults.h"

void PramoFaults::BuildFaultHistoryText(std::string& text)
{
    GetFaultHistory(text);
}
