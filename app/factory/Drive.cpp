/*
 * Binds the live command to this drive's device and defines it.
 */
#include "app/factory/Drive.h"

#include "app/online/TzOnLineStorage.h"

Drive::Drive() : m_live(GetDevice())
{
}

void Drive::Init()
{
    TzObject::Init();
    m_live.SetObject(this);
    m_live.Define("LIV", "", Acknowledge);
}
