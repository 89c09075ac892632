#pragma once
// The records of the digital input and output assignment pages and their tree nodes, one
// per family page (DigitalIOTables.cpp).

#include "drives/io/DigitalIORecord.h"

namespace digital_io {

#define TZ_DIGITAL_IO_RECORDS(P)                                                                                     \
    const Page& P##In();                                                                                             \
    const Page& P##Out();                                                                                            \
    const Node& P##InNode();                                                                                         \
    const Node& P##OutNode();

TZ_DIGITAL_IO_RECORDS(VexaA)
TZ_DIGITAL_IO_RECORDS(VexaAB)
TZ_DIGITAL_IO_RECORDS(VexaAD)
TZ_DIGITAL_IO_RECORDS(VexaT)
TZ_DIGITAL_IO_RECORDS(VexaN)
TZ_DIGITAL_IO_RECORDS(VexaNB)
TZ_DIGITAL_IO_RECORDS(VexaNV)
TZ_DIGITAL_IO_RECORDS(VexaND)
TZ_DIGITAL_IO_RECORDS(Quen)
TZ_DIGITAL_IO_RECORDS(Ostrel)
TZ_DIGITAL_IO_RECORDS(Travex)

#undef TZ_DIGITAL_IO_RECORDS

} // namespace digital_io
