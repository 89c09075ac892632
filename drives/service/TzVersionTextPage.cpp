#include "drives/service/TzVersionTextPage.h"

#include "drives/models/DriveParameterBuilder.h"

TzVersionTextPage::TzVersionTextPage(int classId, std::uint32_t version) : m_classId(classId), m_version(version)
{
    SetClass(classId);
}

void TzVersionTextPage::Init()
{
    TzObject::Init();
    SetClass(m_classId);
    SetVersion(m_version);
    m_firmware.SetObject(this);
    m_firmware.Define(drive_param::Id(3, 0));
    m_firmware.SetName("Firmware Version");
    m_firmware.SetWritable(false);
    AddStatus(&m_firmware);
}
