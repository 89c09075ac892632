#pragma once
// The tables of the EtherCAT object pages that the VexaNB and VexaN drives share: the 22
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
std::span<const drive_param::Def> Monitors();
std::span<const drive_param::Def> TestPanel();

} // namespace vexan_pdo
