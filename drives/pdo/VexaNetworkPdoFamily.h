#pragma once
// The family records of the EtherCAT object pages of the VexaNB, VexaN, VexaNV and VexaND
// drives: the same tables and pages under each family's class ids, menu, help topics and
// command ids; the VexaN drive reads its monitor values and status words from firmware 522
// on. The VexaNV and VexaND folders copy by the copy depth option.

#include "drives/pdo/TzPdoFamily.h"

const TzPdoFamily& VexaNBPdo();
const TzPdoFamily& VexaNPdo();
const TzPdoFamily& VexaNVPdo();
const TzPdoFamily& VexaNDPdo();

// The drive hooks of every drive on the network drive engine (VexaNetworkDrive), which the
// linear line's families share.
const TzPdoDrive& VexaNetworkPdoDrive();
