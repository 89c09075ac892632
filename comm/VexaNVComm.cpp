#include "comm/VexaNVComm.h"

template class FamilyComm<VexaNVComm>;
