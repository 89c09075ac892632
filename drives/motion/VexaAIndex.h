#pragma once
// The index tables below the "Mode Configuration" of the Vexa analog variants and their
// "Indexing" nodes: the index table and index node engines under each family's record.

#include "drives/io/VexaAAnalog.h"
#include "drives/motion/IndexNodeMgr.h"
#include "drives/motion/IndexTable.h"

TZ_MODE_PAGE(VexaAIndex, motion::IndexTable, VexaA, index, -595);
TZ_MODE_PAGE(VexaABIndex, motion::IndexTable, VexaAB, index, -895);
TZ_MODE_PAGE(VexaADIndex, motion::IndexTable, VexaAD, index, -1295);
TZ_MODE_PAGE(VexaTIndex, motion::IndexTable, VexaT, index, -695);

TZ_INDEX_NODE(VexaAIndexNodeMgr, VexaAIndexNode);
TZ_INDEX_NODE(VexaABIndexNodeMgr, VexaABIndexNode);
TZ_INDEX_NODE(VexaADIndexNodeMgr, VexaADIndexNode);
TZ_INDEX_NODE(VexaTIndexNodeMgr, VexaTIndexNode);
