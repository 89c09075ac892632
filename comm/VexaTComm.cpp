#include "comm/VexaTComm.h"

template class FamilyComm<VexaTComm>;
