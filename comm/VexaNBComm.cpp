#include "comm/VexaNBComm.h"

template class FamilyComm<VexaNBComm>;
