#include "drives/service/LinearServiceInfo.h"

void LinearServiceInfo::Init()
{
    VexaAServiceInfo::Init();
    m_firmware.SetObject(this);
    m_firmware.Define(3 << 16);
    m_firmware.SetName("Firmware Version");
    m_firmware.SetWritable(false);
    AddStatus(&m_firmware);
}
