#pragma once
// The family records of the EtherCAT object pages of the VexaNB and VexaN drives: the same
// tables and pages under each family's class ids, menu, help topics and command ids; the
// VexaN drive reads its monitor values and status words from firmware 522 on.

#include "drives/pdo/TzPdoFamily.h"

const TzPdoFamily& VexaNBPdo();
const TzPdoFamily& VexaNPdo();
