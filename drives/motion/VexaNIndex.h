#pragma once
// The index table of a VexaN drive: a placeholder child of the drive object. The drive makes
// it and adds it to its children but never initialises, attaches or copies it, and no
// node shows it: the network line offers no indexing. It keeps the starting values of an
// object (class id 0, no attributes), so the exchange file writes it as an empty child.

#include "framework/model/TzObject.h"

class VexaNIndex final : public TzObject {
};
