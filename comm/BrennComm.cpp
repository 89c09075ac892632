#include "comm/BrennComm.h"

template class FamilyComm<BrennComm>;

void BrennComm::SendRawData(short node, const std::string& data, CommandError& error)
{
    WriteRawData(node, data, false, error);
}
