#pragma once
// The index table of a Travex drive: a child of the drive object, made, initialised and
// attached by it (a drive copy leaves it alone); the index table engine under the Travex
// record. It has no tree node.

#include "drives/motion/IndexTable.h"

class TravexIndex final : public motion::IndexTable {
public:
    static constexpr int kClassId = -792;
    TravexIndex() : IndexTable(motion::TravexIndexRecord()) {}
};
