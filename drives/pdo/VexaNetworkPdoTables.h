#pragma once
// The tables of the EtherCAT object pages that the network drives share: the 22
// PDO texts with their defaults, the objects a receive or a transmit map can hold, the
// EtherCAT status choices and monitor values of the mapping object and the test panel's
// values.

#include "drives/pdo/TzPdoFamily.h"

#include <span>

namespace vexan_pdo {

std::span<const TzPdoTextDef> Texts();
std::span<const TzPdoObject> ReceiveObjects();
std::span<const TzPdoObject> TransmitObjects();
std::span<const drive_param::Def> EcatStatus();
// The EtherCAT status choices of a drive whose state machine reads first as
// "Fault reaction active (mandatory)" (VexaND).
std::span<const drive_param::Def> EcatStatusFaultReaction();
std::span<const drive_param::Def> Monitors();
std::span<const drive_param::Def> TestPanel();

} // namespace vexan_pdo
