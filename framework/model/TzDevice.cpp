/*
 * Gives the pure Reset and Save bodies that do nothing.
 */
#include "framework/model/TzDevice.h"

void TzDevice::Reset(bool)
{
}

void TzDevice::Save(bool)
{
}
