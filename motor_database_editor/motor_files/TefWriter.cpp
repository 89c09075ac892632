/*
 * Builds the image field by field at fixed offsets from the motor's record and its thermal
 * protection record, plus options the caller passes in. Refusals are thrown inside the lambda
 * given to MotorImage::Make, so a missing record or value stops the build before an image is
 * returned. The checksum covers the bytes before it, so it is written last.
 */
#include "motor_database_editor/motor_files/TefWriter.h"

#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/motor_files/MotorImage.h"
#include "motor_database_editor/records/MotorRecords.h"

#include <algorithm>
#include <cmath>

namespace kandor {

long TefWriter::SumBytes(const QByteArray& image, int first, int last)
{
    long sum = 0;
    // Both ends are included. The cast matters where char is signed: a byte 0xFF has to add 255,
    // not -1.
    for (int i = first; i <= last; ++i)
        sum += static_cast<quint8>(image[i]);
    return sum;
}

BlobWriter::Result TefWriter::Generate(platform::Database& db, short motorId, const BlobWriter::Options& options)
{
    const QString unable = QStringLiteral("Unable to Generate Tef. ");
    return MotorImage::Make([&] {
        Recordset r = Recordset::Open(db, MotorRecords::RecordQuery(QStringLiteral("Rotary")), {motorId});
        const RecordValues values(r, unable);
        if (r.IsEOF())
            values.Refuse(QStringLiteral("The motor is not in the database."));
        MotorImage img(kSize, unable);
        // Each flag is a different power of two, so adding them sets separate bits: reverse
        // phasing and MS style connectors alone give 64 + 16 = 80.
        img.Byte(0, (options.reversePhasing ? 64 : 0) + (options.limitSwitch ? 32 : 0)
                        + (options.msStyleConnectors ? 16 : 0) + (options.ironless ? 8 : 0)
                        + (values.Flag("IntegralThermostat") ? 4 : 0),
                 "electrical flags");
        img.Byte(1, (options.mount == BlobWriter::Mount::Special ? 32 : 0)
                        + (options.mount == BlobWriter::Mount::NEMA ? 16 : 0) + (options.keyWay ? 8 : 0)
                        + (options.brake ? 4 : 0) + (options.explosionProof ? 2 : 0) + (options.ip67 ? 1 : 0),
                 "mechanical flags");
        img.Byte(2, 1, "version");
        const QString revision = r.Text("MtrRevision");
        // Thrown directly, not through Refuse, so this message appears without the prefix.
        if (revision.isEmpty())
            throw FileRefusal{QStringLiteral("Mtr Rev cannot be empty. Enter 0xNNN")};
        img.Byte(3, img.TextNumber(revision, "MtrRevision"), "MtrRevision");
        img.Model(4, r.Text("MtrModel"));
        img.Word(20, img.TextNumber(r.Text("MtrMotorId"), "MtrMotorId"), "MtrMotorId");
        img.bytes.replace(22, 10, QByteArray(10, ' '));
        img.Byte(32, values.Number("PolesPerRevolution"), "PolesPerRevolution");
        // A RatedVoltage of 230 gives 230 * 1.4142 / 5, about 65.05.
        img.Byte(33, values.Number("RatedVoltage") * std::sqrt(2.0) / 5, "RatedVoltage");
        // The factors keep fractions in whole-number fields: an Inertia of 1.5 is passed as 98304.
        img.Long(34, 65536 * values.Number("Inertia"), "Inertia");
        img.Word(38, 128 * values.Number("ContinuousCurrent"), "ContinuousCurrent");
        img.Word(40, 128 * values.Number("IntermittentCurrent"), "IntermittentCurrent");
        img.Word(42, values.Number("MaximumSpeed"), "MaximumSpeed");
        img.Word(44, 512 * values.Number("RatedOutput"), "RatedOutput");
        img.Word(46, 4096 * values.Number("Torque Constant"), "Torque Constant");
        img.Word(48, 256 * values.Number("Resistance"), "Resistance");
        img.Word(50, 256 * values.Number("Inductance"), "Inductance");
        Recordset protection = Recordset::Open(db, MotorRecords::ProtectionQuery(), {motorId});
        if (protection.IsEOF())
            values.Refuse(QStringLiteral("The motor has no thermal protection data."));
        const RecordValues thermal(protection, unable);
        // Rounded, then capped at the largest 16-bit value: an RthWA of 70 gives 70000 and is
        // stored as 65535.
        img.Word(52, std::min(65535.0, MotorImage::Round(1000 * thermal.Number("RthWA"))), "RthWA");
        img.Word(54, thermal.Number("CthWA"), "CthWA");
        img.FluxSaturation(db, motorId, 56);
        img.Byte(66, values.Number("MaxBoost"), "MaxBoost");
        // Any field added later must be set above this line. A sum of 1000 leaves 232.
        img.Byte(79, SumBytes(img.bytes, 0, 78) % 256, "checksum");
        return img.bytes;
    });
}

} // namespace kandor
