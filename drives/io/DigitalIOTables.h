#pragma once
// The records of the digital input and output assignment pages and their tree nodes, one
// per family page (DigitalIOTables.cpp).

#include "drives/io/DigitalIORecord.h"

namespace digital_io {

// The families with digital assignment pages, for the lists made of them.
#define TZ_DIGITAL_IO_FAMILIES(X)                                                                                    \
    X(VexaA) X(VexaAB) X(VexaAD) X(VexaT) X(VexaN) X(VexaNB) X(VexaNV) X(VexaND) X(Quen) X(Ostrel) X(Travex)

#define TZ_DIGITAL_IO_RECORDS(P)                                                                                     \
    const Page& P##In();                                                                                             \
    const Page& P##Out();                                                                                            \
    const Node& P##InNode();                                                                                         \
    const Node& P##OutNode();

TZ_DIGITAL_IO_FAMILIES(TZ_DIGITAL_IO_RECORDS)

#undef TZ_DIGITAL_IO_RECORDS

} // namespace digital_io
