/*
 * Names the encoder table and binds its two columns to the members.
 */
#include "framework/model/TzEncoderRS.h"

std::string TzEncoderRS::GetDefaultSQL() const
{
    return "[EncoderTypes]";
}

void TzEncoderRS::DoFieldExchange(FieldExchange& fx)
{
    fx.Long("[EncoderID]", m_EncoderID);
    fx.Text("[EncoderName]", m_EncoderName);
}
