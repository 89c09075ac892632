#include "comm/VexaABComm.h"

template class FamilyComm<VexaABComm>;
