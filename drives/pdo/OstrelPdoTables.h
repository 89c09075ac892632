#pragma once
// The tables of the Ostrel EtherCAT object pages: the 42 PDO maps of the three axes and the
// two Sync Manager assignments with their defaults, the objects a receive or a transmit map
// entry can hold (axis A's list, then the same moved to axes B and C), the PDOs the
// assignments can name, and the rows of the dictionary pages: 0x1000 and 0x5000, the
// manufacturer objects of the three axes (0x2000, 0x3000, 0x4000: axis A's table, the other
// axes' rows being axis A's moved, without the drive-wide objects, and edited), the CiA 402
// objects of the three axes (0x6000, 0x6800, 0x7000: one table moved) and 0xF000.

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
std::span<const TzDictionaryEntry> ManufacturerA();
std::span<const TzDictionaryEntry> ManufacturerB();
std::span<const TzDictionaryEntry> ManufacturerC();

// The CiA 402 objects of axis B lie this far above those of axis A, axis C's twice as far.
inline constexpr int kProfileAxisStep = 0x800;
// The CiA 402 rows of an axis (0 for A) and the ids of those a copy into a connected drive writes.
std::span<const TzDictionaryEntry> Profile(int axis);
std::span<const int> ProfileCopied(int axis);
std::span<const TzDictionaryEntry> ModularDevice();

} // namespace ostrel_pdo
