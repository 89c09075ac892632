#include "comm/VexaADComm.h"

template class FamilyComm<VexaADComm>;
