#include "framework/model/TzCleanup.h"

TzCleanup::~TzCleanup()
{
    m_pCleanable->Cleanup();
}
