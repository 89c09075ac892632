#include "framework/model/TzCommutationRS.h"

std::string TzCommutationRS::GetDefaultSQL() const
{
    return "[CommutationTypes]";
}

void TzCommutationRS::DoFieldExchange(FieldExchange& fx)
{
    fx.Long("[CommutationID]", m_CommutationID);
    fx.Text("[CommutationName]", m_CommutationName);
}
