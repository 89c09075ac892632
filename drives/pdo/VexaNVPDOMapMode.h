#pragma once
// The EtherCAT objects folder of a VexaNV drive: a child of the drive object, created, initialised, attached
// and copied by it; it carries no parameters of its own yet.

#include "drives/models/VexaAnalogPage.h"
#include "framework/model/TzObject.h"

class VexaNVPDOMapMode final : public VexaAnalogPage<TzObject, -1464> {
};
