#include "comm/QuenComm.h"

template class FamilyComm<QuenComm>;
