#pragma once
// The index table of a Quen axis: a child of the axis's drive object, made, initialised and
// attached by it (a drive copy leaves it alone); the index table engine under the Quen
// record. It has no tree node.

#include "drives/motion/IndexTable.h"

class QuenIndex final : public motion::IndexTable {
public:
    static constexpr int kClassId = -995;
    QuenIndex() : IndexTable(motion::QuenIndexRecord()) {}
};
