#pragma once
// The encoder data file (".tef"): an 80-byte image of a rotary motor with an SA35
// encoder, whose last byte is the low byte of the sum of the others. Tavrin's encoder
// pages read the same images.

#include "motor_database_editor/motor_files/BlobWriter.h"

namespace kandor {

class TefWriter {
public:
    static constexpr int kSize = 80;

    static BlobWriter::Result Generate(platform::Database& db, short motorId, const BlobWriter::Options& options);
    static long SumBytes(const QByteArray& image, int first, int last);
};

} // namespace kandor
