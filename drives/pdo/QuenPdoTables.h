#pragma once
// The tables of the Quen EtherCAT object pages that are the Quen drive's own: the PDO maps of
// the three axes (the Ostrel maps named without their axis, each user map starting as the
// 6th map of its axis and direction) and the objects their entries can hold (the Ostrel
// lists without the linear module's objects); the rows of the communication objects (0x1000:
// the Ostrel rows, two of them writable), the manufacturer objects of axis A (0x2000: the
// Ostrel table edited, with the special-firmware rows), of axis B (0x3000, with the
// special-firmware rows) and of axis C (0x4000: axis B's moved, without the special rows), and
// the CiA 402 objects of the three axes (the Ostrel table edited, moved by 0x800 per axis).
// 0x5000, 0xF000, the assignments' PDOs and the CiA 402 copy sets are the Ostrel drive's.

#include "drives/pdo/TzPdoFamily.h"

#include <span>

namespace quen_pdo {

std::span<const TzPdoTextDef> Texts();
std::span<const TzPdoObject> ReceiveObjects();
std::span<const TzPdoObject> TransmitObjects();
std::span<const TzDictionaryEntry> Communication();
std::span<const TzDictionaryEntry> ManufacturerA();
std::span<const TzDictionaryEntry> ManufacturerB();
std::span<const TzDictionaryEntry> ManufacturerC();
std::span<const TzDictionaryEntry> Profile(int axis);

} // namespace quen_pdo
