#pragma once
// The family record of the Quen EtherCAT object pages: the PDO maps of the three axes (names
// without the axis, no linear module objects), the 0x1000 to 0xF000 dictionary pages (0x2000
// and 0x3000 with their special-firmware rows), the test panel shown in engineering mode
// only, the copy by the copy depth option, and the menu, views and command ids of the Quen
// drive.

#include "drives/pdo/TzPdoFamily.h"

const TzPdoFamily& QuenPdo();
