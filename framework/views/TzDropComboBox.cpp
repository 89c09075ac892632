/*
 * Runs the owner's refill callback, if one is set, before the list opens.
 */
#include "framework/views/TzDropComboBox.h"

void TzDropComboBox::showPopup()
{
    if (m_refill)
        m_refill();
    QComboBox::showPopup();
}
