/*
 * Represents one scope channel as a drive object with a name and an input signal; Init must follow
 * construction to define both attributes and list the signal as a property.
 */
#include "drives/scope/TzScopeChannelGalt.h"

#include "framework/model/TzStringAttribute.h"

TzScopeChannelGalt::TzScopeChannelGalt(int channel) : m_channel(channel), m_inputSignal(GetDevice(), 3)
{
    SetClass(kClassId);
    SetVersion(kObjectVersion);
    SetFirstVersion(kFirstVersion);
}

std::string TzScopeChannelGalt::DefaultName() const
{
    // Channel 2 gives 'A' + 2, so "Channel C".
    return std::string("Channel ") + static_cast<char>('A' + m_channel);
}

void TzScopeChannelGalt::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    SetVersion(kObjectVersion);
    GetName()->Define(2);
    GetName()->SetValue(DefaultName(), TzValueOrigin::Own);
    m_inputSignal.SetObject(this);
    m_inputSignal.Define(0x80);
    m_inputSignal.SetName("Input Signal");
    m_inputSignal.SetInternalValue(0);
    AddProperty(&m_inputSignal);
}
