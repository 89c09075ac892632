#include "comm/VexaAComm.h"

template class FamilyComm<VexaAComm>;
