#include "framework/model/TzClipboard.h"

#include "framework/model/TzObject.h"

TzClipboard* TzClipboard::m_pInstance = nullptr;

TzClipboard* TzClipboard::Instance()
{
    if (!m_pInstance)
        m_pInstance = new TzClipboard;
    return m_pInstance;
}

void TzClipboard::DestroyInstance()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

TzClipboard::~TzClipboard()
{
    Clear();
}

void TzClipboard::Clear()
{
    delete m_pObject;
    m_pObject = nullptr;
    m_type = -1;
}
