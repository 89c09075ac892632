#pragma once
// The index table of an Ostrel axis: a placeholder child of the drive object, as on the
// network Vexa drives. The drive makes it and adds it to its children but never
// initialises, attaches or copies it, and no node shows it. It keeps the starting values
// of an object (class id 0, no attributes), so the exchange file writes it as an empty
// child and the off-line database stores no row of it.

#include "framework/model/TzObject.h"

class OstrelIndex final : public TzObject {
};
