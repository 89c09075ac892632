#include "comm/OstrelComm.h"

template class FamilyComm<OstrelComm>;
