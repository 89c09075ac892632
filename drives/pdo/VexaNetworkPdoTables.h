#pragma once
// The tables of the EtherCAT object pages that the VexaNB and VexaN drives share: the 22
// PDO texts with their defaults, the objects a receive or a transmit map can hold, the
// EtherCAT status choices and monitor values of the mapping object, the test panel's
// values, and the rows of the dictionary pages.

#include "drives/pdo/TzPdoFamily.h"

#include <span>

namespace vexan_pdo {

std::span<const TzPdoTextDef> Texts();
std::span<const TzPdoObject> ReceiveObjects();
std::span<const TzPdoObject> TransmitObjects();
std::span<const drive_param::Def> EcatStatus();
std::span<const drive_param::Def> Monitors();
std::span<const drive_param::Def> TestPanel();

// The rows of the 0x1000 to 0x6000 pages, in page order.
std::span<const TzDictionaryEntry> Dictionary1000();
std::span<const TzDictionaryEntry> Dictionary2000();
std::span<const TzDictionaryEntry> Dictionary3000();
std::span<const TzDictionaryEntry> Dictionary5000();
std::span<const TzDictionaryEntry> Dictionary6000();

} // namespace vexan_pdo
