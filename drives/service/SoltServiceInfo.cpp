/*
 * Sets up the page under its class id, with version 77 and one read-only status attribute for the
 * firmware version.
 */
#include "drives/service/SoltServiceInfo.h"

#include "drives/models/DriveParameterBuilder.h"

SoltServiceInfo::SoltServiceInfo()
{
    SetClass(kClassId);
}

void SoltServiceInfo::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    SetVersion(77);
    m_firmware.SetObject(this);
    m_firmware.Define(drive_param::Id(3, 0));
    m_firmware.SetName("Firmware Version");
    m_firmware.SetWritable(false);
    AddStatus(&m_firmware);
}
