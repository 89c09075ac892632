#pragma once
// The family record of the Quen EtherCAT object pages: the 0x3000 to 0xF000 dictionary
// pages (0x1000 and 0x2000 without rows yet), the mapping object with the EtherCAT state
// only and the test panel (its node plain) shown in engineering mode, the copy by the copy depth
// option, and the menu, views and command ids of the Quen drive.

#include "drives/pdo/TzPdoFamily.h"

const TzPdoFamily& QuenPdo();
