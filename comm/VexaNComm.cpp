#include "comm/VexaNComm.h"

template class FamilyComm<VexaNComm>;
