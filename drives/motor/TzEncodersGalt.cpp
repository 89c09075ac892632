#include "drives/motor/TzEncodersGalt.h"

#include "framework/model/TzStringAttribute.h"

TzEncodersGalt::TzEncodersGalt()
    : m_motor(new TzEncoderGalt), m_master(new TzEncoderGalt), m_output(new TzEncoderOutputGalt)
{
    NameChannels();
    for (TzObject* member : Members())
        AddChild(member, false);
}

void TzEncodersGalt::NameChannels()
{
    m_motor->GetName()->SetValue("Motor Encoder", TzValueOrigin::Own);
    m_master->GetName()->SetValue("Master Encoder", TzValueOrigin::Own);
}

void TzEncodersGalt::Init()
{
    TzDrivePage::Init();
    GetName()->SetValue("Encoders", TzValueOrigin::Own);
    for (TzObject* member : Members())
        member->Init();
    NameChannels();
}

std::vector<TzObject*> TzEncodersGalt::Members() const
{
    return {m_motor, m_master, m_output};
}

int TzEncodersGalt::OnLineInstance(const TzObject& member) const
{
    return &member == m_master ? 2 : 1;
}

bool TzEncodersGalt::Import(std::istream& in)
{
    m_channelRequests = 0;
    return TzDrivePage::Import(in);
}

TzObject* TzEncodersGalt::GetChild(int classId)
{
    if (classId == TzEncoderGalt::kClassId) {
        const int request = m_channelRequests++;
        return request == 0 ? static_cast<TzObject*>(m_motor) : request == 1 ? m_master : nullptr;
    }
    if (classId == TzEncoderOutputGalt::kClassId)
        return m_output;
    return nullptr;
}
