#include "comm/VexaNDComm.h"

template class FamilyComm<VexaNDComm>;
