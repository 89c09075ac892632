#pragma once
// One scan event of a converted script: its condition (or start and stop conditions), its
// action and the script line that defined it. Owned by the converter.

#include <string>

struct TzScanEvInfo {
    int kind = 1; // 1 a normal event (IF), 0 a timer event (TMR1, TMR2)
    std::string condition;
    std::string stopCondition;
    std::string action;
    bool single = true; // one condition; false: a start and a stop condition
    std::string timer;  // "1" or "2" for a timer event
    std::string comment;
};
