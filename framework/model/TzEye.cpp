/*
 * Counts activity on one shared instance, then runs the hook if installed.
 */
#include "framework/model/TzEye.h"

TzEye* TzEye::Instance()
{
    static TzEye s_instance;
    return &s_instance;
}

void TzEye::Increment()
{
    ++m_count;
    if (m_pump)
        m_pump();
}
