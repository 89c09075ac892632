#include "comm/TravexComm.h"

template class FamilyComm<TravexComm>;
