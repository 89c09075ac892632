#pragma once
// The fault page of a Pramo drive: owns the clear-faults command "RST" that its index node
// runs.

#include "drives/service/SerialFaultPage.h"

class PramoFaults final : public SerialFaultPage<-123> {};
