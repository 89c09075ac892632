#pragma once
// The EtherCAT objects folder of a Ostrel drive: a child of the drive object, created, initialised, attached
// and copied by it; it behaves as the linear EtherCAT objects folder, whose copy follows "CopyDepth".

#include "drives/models/VexaAnalogPage.h"
#include "drives/pdo/LinearPDOMapMode.h"

class OstrelPDOMapMode final : public VexaAnalogPage<LinearPDOMapMode, -1163> {
};
