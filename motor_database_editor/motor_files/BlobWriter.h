#pragma once
// The motor blob (".blb"): a 256-byte image of a rotary motor with an encoder of the
// SRS/SRM kind, with the options the database does not hold, protected by checksums of
// 16-bit words. Unsigned numbers are stored high byte first. The whole image is computed
// before a file is touched; a value that does not fit its field refuses the image.

#include "motor_database_editor/motor_files/MotorImage.h"

#include <QByteArray>
#include <QString>

namespace kandor {

class BlobWriter {
public:
    static constexpr int kSize = 256;
    // The encoder type code of a resolver in the window's list.
    static constexpr int kResolver = 7;

    enum class Mount { IEC, NEMA, Special };
    // The choices of the "Generate Blob" window, as it opens.
    struct Options {
        bool limitSwitch = false;
        bool msStyleConnectors = true;
        bool ironless = false;
        bool keyWay = true;
        bool brake = false;
        bool explosionProof = false;
        Mount mount = Mount::IEC;
        bool ip67 = false;
        int encoderCode = 1;    // "SRS"
        int multiTurnCode = 1;  // "1"
        bool reversePhasing = true;  // encoder data files only
    };

    using Result = MotorImageResult;

    static Result Generate(platform::Database& db, short motorId, const Options& options);
    // The sum of the words (byte i × 256 + byte i+1) for i = first, first+2, ... up to last.
    static long SumWords(const QByteArray& image, int first, int last);
};

} // namespace kandor
