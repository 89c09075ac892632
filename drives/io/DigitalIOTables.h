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

// The serial families, whose pages are TzSerialIOPage with their own records
// (drives/io/<Family>DigIn.cpp, DigOut.cpp); only their nodes are records here.
#define TZ_SERIAL_IO_FAMILIES(X) X(Solt) X(Brenn) X(Pramo)

#define TZ_SERIAL_IO_NODES(P)                                                                                        \
    const Node& P##InNode();                                                                                         \
    const Node& P##OutNode();

TZ_SERIAL_IO_FAMILIES(TZ_SERIAL_IO_NODES)

#undef TZ_SERIAL_IO_NODES

} // namespace digital_io
