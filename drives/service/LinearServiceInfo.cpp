/*
 * Sets up a linear drive's service page: a product code choice registered as a property and a
 * firmware text registered as a status, neither of them writable.
 */
#include "drives/service/LinearServiceInfo.h"

#include "app/shell/TzMorvaneApp.h"
#include "framework/model/TzUlongOptions.h"

void LinearServiceInfo::Init()
{
    TzObject::Init();
    m_productCode.SetObject(this);
    m_productCode.Define(702);
    m_productCode.SetName("Product Code");
    auto* codes = new TzUlongOptions(this, 2);
    TzMorvaneApp::AddProductCodeOptions(codes);
    m_productCode.SetOptions(codes);
    m_productCode.SetValue(0);
    m_productCode.SetWritable(false);
    AddProperty(&m_productCode);
    m_firmware.SetObject(this);
    // The shift gives the id 196608.
    m_firmware.Define(3 << 16);
    m_firmware.SetName("Firmware Version");
    m_firmware.SetWritable(false);
    AddStatus(&m_firmware);
}
