#pragma once
// The fault page of a Brenn drive: owns the clear-faults command "RST" that the drive runs.

#include "drives/service/SerialFaultPage.h"

class BrennFaults final : public SerialFaultPage<-106> {};
