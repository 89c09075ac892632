/*
 * Builds the 256-byte blob of a rotary motor from its database rows and the caller's options.
 * Generate checks the inputs, then fills the image block by block from low offsets to high,
 * closing each of the four blocks with a checksum of its words and the whole image with one more.
 * Rounding, range checks and byte order come from MotorImage. A refusal anywhere leaves through an
 * exception that MotorImage::Make turns into the result's message, so no partial image is
 * returned.
 */
#include "motor_database_editor/motor_files/BlobWriter.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/database/Recordset.h"
#include "motor_database_editor/motor_files/MotorImage.h"
#include "motor_database_editor/motor_files/RecordValues.h"
#include "motor_database_editor/records/MotorRecords.h"

#include <algorithm>
#include <cmath>

namespace kandor {

namespace {

const QString kUnable = QStringLiteral("Unable to Generate Blob. ");

// Ends the composition at once: the exception passes through the lambda in Generate and is caught
// in MotorImage::Make.
[[noreturn]] void Refuse(const QString& what)
{
    throw FileRefusal{kUnable + what};
}

double Round(double value)
{
    return MotorImage::Round(value);
}

class Image : public MotorImage {
public:
    Image() : MotorImage(BlobWriter::kSize, kUnable) {}
    void Checksum(int at, int first, int last)
    {
        // The sum is reduced modulo 65536, so it fits its two-byte field however many words it
        // covers.
        Word(at, static_cast<double>(BlobWriter::SumWords(bytes, first, last) % 65536), "checksum");
    }
};

// Gives the 1-based place of the value in the list, or 0 when it is not listed: 1 gives 1, 1000
// gives 9 and 1024 gives 10. The order of the list is therefore part of the file format.
int ResolutionCode(double value)
{
    static const int values[] = {1, 2, 16, 32, 64, 128, 256, 512, 1000, 1024, 2000, 2048, 4000, 4096, 5000, 8192};
    for (int i = 0; i < 16; ++i)
        if (values[i] == value)
            return i + 1;
    return 0;
}

} // namespace

long BlobWriter::SumWords(const QByteArray& image, int first, int last)
{
    long sum = 0;
    // Bytes are read in pairs, so last must be the second byte of a pair, as in 0 to 29. The casts
    // keep bytes of 0x80 and above from counting as negative. Bytes 01 02 03 04 give 258 + 772 =
    // 1030.
    for (int i = first; i <= last; i += 2)
        sum += static_cast<quint8>(image[i]) * 256 + static_cast<quint8>(image[i + 1]);
    return sum;
}

BlobWriter::Result BlobWriter::Generate(platform::Database& db, short motorId, const Options& options)
{
    return MotorImage::Make([&] {
        Recordset r = Recordset::Open(db, MotorRecords::RecordQuery(QStringLiteral("Rotary")), {motorId});
        if (r.IsEOF())
            Refuse(QStringLiteral("The motor is not in the database."));
        const RecordValues values(r, kUnable);
        // Rounding comes before the lookup, since ResolutionCode compares for exact equality.
        const double lines = Round(values.Number("LinesPerRevolution"));
        if (ResolutionCode(lines) == 0)
            throw FileRefusal{QStringLiteral(
                "Unable to Generate Blob. Motor Lines per Revolution not a valid value. See blob documentation.")};
        const bool resolver = options.encoderCode == kResolver;
        double resolverPoles = 0;
        if (resolver) {
            resolverPoles = Round(values.Number("ResolverPoles"));
            if (resolverPoles != 2 && resolverPoles != 4)
                throw FileRefusal{QStringLiteral("Unable to Generate Blob. Resolver Poles must be 2 or 4.")};
        }
        const double numerator = Round(values.Number("GearRatioNumerator"));
        const double denominator = Round(values.Number("GearRatioDenominator"));
        const QString gearMessage = QStringLiteral("Unable to Generate Blob. Gear Ratio must be an integer from 0 to 255");
        // The zero test stands first because the others divide by the numerator. Numerator 1 and
        // denominator 5 give ratio 5; 2 and 5 leave a remainder and are refused.
        if (numerator == 0 || std::fmod(denominator, numerator) != 0 || denominator / numerator < 0
            || denominator / numerator > 255)
            throw FileRefusal{gearMessage};
        const double ratio = denominator / numerator;
        const double tc = values.Number("Torque Constant");
        // Chooses the scale of the torque word at 70. At 13.27 the finer factor gives 13.27 ×
        // 4936.537 = 65508, just within 16 bits; above that a tenth of the factor is used, and
        // bytes 0 and 105 record the choice.
        const bool scaled = tc > 13.27;
        const QString revision = r.Text("MtrRevision");
        if (revision.isEmpty())
            throw FileRefusal{QStringLiteral("Mtr Rev cannot be empty. Enter 0xNNN")};

        Image img;
        img.Byte(0, scaled ? 4 : 3, "scale flag");
        img.Byte(1, img.TextNumber(revision, "MtrRevision"), "MtrRevision");
        img.Model(2, r.Text("MtrModel"));
        img.Word(18, img.TextNumber(r.Text("MtrMotorId"), "MtrMotorId"), "MtrMotorId");
        // Ten spaces replace ten bytes, so the image keeps its length and later offsets hold.
        img.bytes.replace(20, 10, QByteArray(10, ' '));
        img.Checksum(30, 0, 29);

        // The length is passed explicitly because the bytes include zeros, at which a plain C
        // string would end.
        img.bytes.replace(32, 11, QByteArray("\x54\x00\x00\x01\x01\x07\xCF\x4F\x4B\x00\x00", 11));
        const bool thermostat = values.Flag("IntegralThermostat");
        const bool gearBox = values.Flag("GearBox");
        // Each flag has its own bit, so the sum acts as a bitwise OR: MS connectors and a
        // thermostat give 16 + 4 = 20.
        img.Byte(43, (options.limitSwitch ? 32 : 0) + (options.msStyleConnectors ? 16 : 0) + (options.ironless ? 8 : 0)
                         + (thermostat ? 4 : 0),
                 "electrical flags");
        const double poles = values.Number("PolesPerRevolution");
        img.Byte(44, poles, "PolesPerRevolution");
        img.Long(45, 1000000 * values.Number("StallTorque") / values.Divisor("Inertia"), "acceleration");
        // The factor is 100 / √2, so the word holds hundredths of an RMS ampere: 10 gives 707,
        // stored as 02 C3.
        const double continuous = values.Number("ContinuousCurrent");
        img.Word(49, 70.7107 * continuous, "ContinuousCurrent");
        img.Word(51, 70.7107 * values.Number("IntermittentCurrent"), "IntermittentCurrent");
        // A split rounds once, then takes the two bytes of the whole number.
        const double speed = values.Number("MaximumSpeed");
        img.Word(53, speed, "MaximumSpeed");
        img.Word(55, speed, "MaximumSpeed");
        img.Word(57, 10 * values.Number("RatedOutput"), "RatedOutput");
        if (resolver) {
            img.Byte(59, 0, "resolution");
            img.Byte(60, resolverPoles / 2, "ResolverPoles");
        } else {
            img.Word(59, lines, "LinesPerRevolution");
        }
        // An IEC mount sets neither mount bit.
        img.Byte(61, (gearBox ? 64 : 0) + (options.mount == Mount::Special ? 32 : 0)
                         + (options.mount == Mount::NEMA ? 16 : 0) + (options.keyWay ? 8 : 0) + (options.brake ? 4 : 0)
                         + (options.explosionProof ? 2 : 0) + (options.ip67 ? 1 : 0),
                 "mechanical flags");
        img.Checksum(62, 32, 61);

        const double voltage = values.Divisor("RatedVoltage");
        // The fraction is cut before Word could round it: 460 V gives 650.54 and is stored as 650,
        // not 651.
        img.Word(66, std::trunc(voltage * std::sqrt(2.0)), "RatedVoltage");
        img.Word(68, 100 * values.Number("StallTorque"), "StallTorque");
        img.Word(70, scaled ? tc * 493.6537 : tc * 4936.537, "Torque Constant");
        // This is 100000 times the R1 value of the text file. Resistance 2, current 10 and 230 V
        // give 3074 here and 0.0307 there.
        img.Word(72, 35355.339 * values.Number("Resistance") * continuous / voltage, "Resistance");
        img.Word(78, 185.12012 * poles * continuous * values.Number("Inductance") / voltage, "Inductance");
        img.Checksum(94, 64, 93);

        Recordset protection = Recordset::Open(db, MotorRecords::ProtectionQuery(), {motorId});
        if (protection.IsEOF())
            Refuse(QStringLiteral("The motor has no thermal protection data."));
        const RecordValues thermal(protection, kUnable);
        img.Word(96, thermal.Number("CthWA"), "CthWA");
        // A large resistance is capped, not refused: 70 would need 70000 and is stored as 65535. A
        // negative one still fails in Word.
        img.Word(98, std::min(65535.0, Round(1000 * thermal.Number("RthWA"))), "RthWA");
        img.Word(100, thermal.Number("CthWE"), "CthWE");
        img.Word(102, std::min(65535.0, Round(1000 * thermal.Number("RthWE"))), "RthWE");
        // The ratio is stored here with or without a gear box; the options word below includes it
        // only when GearBox is set.
        img.Byte(104, ratio, "gear ratio");
        img.Byte(105, scaled ? 1 : 0, "scale flag");
        img.FluxSaturation(db, motorId, 110);
        img.Byte(118, values.Number("MaxBoost"), "MaxBoost");
        img.Checksum(126, 96, 125);

        // The ratio sits above the single-bit flags: a gear box of ratio 5 adds 2048 + 20480 =
        // 22528.
        const double optionsWord = (thermostat ? 1 : 0) + (options.ironless ? 2 : 0)
                                   + (options.msStyleConnectors ? 4 : 0) + (options.limitSwitch ? 8 : 0)
                                   + (options.ip67 ? 32 : 0) + (options.explosionProof ? 64 : 0)
                                   + (options.brake ? 128 : 0) + (options.keyWay ? 256 : 0)
                                   + (options.mount == Mount::NEMA ? 512 : 0) + (options.mount == Mount::Special ? 1024 : 0)
                                   + (gearBox ? 2048 + ratio * 4096 : 0);
        img.Long(244, optionsWord, "options word");
        const int resolution = resolver ? ResolutionCode(resolverPoles / 2) : ResolutionCode(lines);
        // Encoder code 1, 1024 lines (code 10) and multi-turn code 1 give 1 + 1280 + 8192 = 9473,
        // or 0x2501.
        img.Long(248, options.encoderCode + 128.0 * resolution + 8192.0 * options.multiTurnCode, "feedback word");
        // This sum covers the four block checksums too, so it must be written last.
        img.Checksum(254, 0, 253);
        return img.bytes;
    });
}

} // namespace kandor
