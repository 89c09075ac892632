#pragma once
// The family record of the Ostrel EtherCAT object pages: the PDO maps and assignments of
// the three axes, the 0x1000 to 0xF000 dictionary pages (the 0x2000 to 0x4000, 0x6000 to
// 0x7000 and 0xF000 ones without rows yet), the test panel shown in engineering mode only,
// the copy by the copy depth option, and the menu, views and command ids of the Ostrel
// drive.

#include "drives/pdo/TzPdoFamily.h"

const TzPdoFamily& OstrelPdo();
