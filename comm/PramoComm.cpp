#include "comm/PramoComm.h"

template class FamilyComm<PramoComm>;

void PramoComm::SendRawData(short node, const std::string& data, CommandError& error)
{
    WriteRawData(node, data, false, error);
}
