#pragma once
// The tables of the Ostrel EtherCAT object pages: the 42 PDO maps of the three axes and the
// two Sync Manager assignments with their defaults, the objects a receive or a transmit map
// entry can hold (axis A's list, then the same moved to axes B and C), the PDOs the
// assignments can name, and the rows of the 0x1000 and 0x5000 dictionary pages.

#include "drives/pdo/TzPdoFamily.h"

#include <span>

namespace ostrel_pdo {

std::span<const TzPdoTextDef> Texts();
std::span<const TzPdoObject> ReceiveObjects();
std::span<const TzPdoObject> TransmitObjects();
std::span<const TzPdoAssignable> ReceivePdos();
std::span<const TzPdoAssignable> TransmitPdos();
std::span<const TzDictionaryEntry> Communication();
std::span<const TzDictionaryEntry> Diagnostics();

} // namespace ostrel_pdo
