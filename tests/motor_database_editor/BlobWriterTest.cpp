// The motor blob: its 256-byte layout, its checksums and the checks that refuse a motor.

#include "motor_database_editor/motor_files/BlobWriter.h"
#include "motor_database_editor/motor_files/TefWriter.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"

using kandor::BlobWriter;

namespace kandortest::blob_writer_test {
namespace {

// Generates motor images from the database and compares single bytes, words and checksums with
// values worked out from the columns. SetUp stores one complete rotary motor, and the tests then
// change the columns they are about, so a refusal can be traced to its update. Generate reads the
// database on each call and hands back an image or an error text. The last test puts the same
// motor through TefWriter, whose image has 80 bytes and a one-byte checksum.
class BlobWriterTest : public KandorTest {
protected:
    void SetUp() override
    {
        AddMotor(1, "R1", 0);
        m_db.ExecScript(
            "UPDATE Motor SET EncoderID = 3, Resistance = 1, Inductance = 1, ContinuousCurrent = 10, "
            "IntermittentCurrent = 20, RatedVoltage = 230, RatedOutput = 1, MtrRevision = '0x1A', MtrMotorId = '0x123', "
            "MtrModel = 'ABC', MaxBoost = 50 WHERE MotorID = 1;"
            "UPDATE RotaryMotor SET \"Torque Constant\" = 13.27, LinesPerRevolution = 1000, PolesPerRevolution = 8, "
            "StallTorque = 1, Inertia = 1, MaximumSpeed = 3000, GearRatioNumerator = 3, GearRatioDenominator = 30, "
            "GearBox = 1, ResolverPoles = 4 WHERE MotorID = 1;"
            "UPDATE Protection SET RthWA = 70, CthWA = 1200, RthWE = 0.25, CthWE = 12 WHERE MotorID = 1;");
    }
    // High byte first. The casts to quint8 matter because char may be signed: a byte of 0xFF would
    // otherwise count as -1 and spoil the sum.
    static int Word(const QByteArray& b, int at) { return static_cast<quint8>(b[at]) * 256 + static_cast<quint8>(b[at + 1]); }
    static long Long(const QByteArray& b, int at) { return Word(b, at) * 65536L + Word(b, at + 2); }
};

TEST_F(BlobWriterTest, ImageLayoutAndChecksums)
{
    const BlobWriter::Result blob = BlobWriter::Generate(m_db, 1, {});
    ASSERT_TRUE(blob.error.isEmpty()) << blob.error.toStdString();
    const QByteArray& b = blob.image;
    ASSERT_EQ(b.size(), 256);
    // Four 32-byte blocks each end in the word sum of their first 30 bytes. The last range runs
    // over those four sums as well, so they must be in place before the one at 254 is taken.
    for (auto [first, last, at] : {std::tuple{0, 29, 30}, {32, 61, 62}, {64, 93, 94}, {96, 125, 126}, {0, 253, 254}})
        EXPECT_EQ(BlobWriter::SumWords(b, first, last) % 65536, Word(b, at)) << "checksum at " << at;
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(b[1], 26);
    EXPECT_EQ(b.mid(2, 16), QByteArray("ABC" + QByteArray(13, ' ')));
    EXPECT_EQ(Word(b, 18), 0x123);
    // The explicit length 11 is needed because the literal holds zero bytes, at which a plain C
    // string would end.
    EXPECT_EQ(b.mid(32, 11), QByteArray("\x54\x00\x00\x01\x01\x07\xCF\x4F\x4B\x00\x00", 11));
    EXPECT_EQ(b[43], 16) << "MS style connectors";
    EXPECT_EQ(b[61], 8 + 64) << "key way and gear box";
    EXPECT_EQ(Word(b, 53), 3000);
    EXPECT_EQ(Word(b, 59), 1000);
    EXPECT_EQ(Word(b, 66), 325);
    EXPECT_EQ(Word(b, 70), 65508);
    EXPECT_EQ(Word(b, 98), 65535) << "RthWA 70 is limited";
    EXPECT_EQ(b[104], 10);
    EXPECT_EQ(b[105], 0);
    EXPECT_EQ(b.mid(110, 8), QByteArray(8, '\xFF'));
    EXPECT_EQ(b[118], 50);
    EXPECT_EQ(Long(b, 244), 260 + 2048 + 10 * 4096);
    // 1 + 1152 + 8192 = 9345; shifted right by 7 that is 73, whose low five bits give 9.
    EXPECT_EQ(Long(b, 248), 1 + 128 * 9 + 8192 * 1);
}

TEST_F(BlobWriterTest, ChecksRefuseTheImage)
{
    BlobWriter::Options resolver;
    resolver.encoderCode = BlobWriter::kResolver;
    const BlobWriter::Result withFour = BlobWriter::Generate(m_db, 1, resolver);
    ASSERT_TRUE(withFour.error.isEmpty());
    EXPECT_EQ(withFour.image[59], 0);
    EXPECT_EQ(withFour.image[60], 2);
    // The resolver option puts 2 into the five bits that hold 9 under the default options.
    EXPECT_EQ((Long(withFour.image, 248) >> 7) & 0x1F, 2);

    // The updates build on each other: a case undoes what the one before it broke, then breaks
    // something else. In another order an earlier fault could answer first.
    const struct {
        const char* update;
        const char* error;
    } cases[] = {
        {"UPDATE RotaryMotor SET ResolverPoles = 6", "Unable to Generate Blob. Resolver Poles must be 2 or 4."},
        {"UPDATE RotaryMotor SET ResolverPoles = 4, LinesPerRevolution = 1023",
         "Unable to Generate Blob. Motor Lines per Revolution not a valid value. See blob documentation."},
        {"UPDATE RotaryMotor SET LinesPerRevolution = 1000, GearRatioDenominator = 10",
         "Unable to Generate Blob. Gear Ratio must be an integer from 0 to 255"},
        {"UPDATE RotaryMotor SET GearRatioDenominator = 30; UPDATE Motor SET MtrRevision = NULL",
         "Mtr Rev cannot be empty. Enter 0xNNN"},
        {"UPDATE Motor SET MtrRevision = '0X1A'", "Unable to Generate Blob. MtrRevision is not a number."},
        {"UPDATE Motor SET MtrRevision = '26', MaxBoost = 300", "Unable to Generate Blob. MaxBoost does not fit its field."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.update);
        m_db.ExecScript(c.update);
        const BlobWriter::Result blob = BlobWriter::Generate(m_db, 1, resolver);
        EXPECT_EQ(blob.error, QString::fromLatin1(c.error));
        EXPECT_TRUE(blob.image.isEmpty());
    }
    // A split value rounds once before it is split: 255.5 is 256, not 0.
    m_db.ExecScript("UPDATE Motor SET MaxBoost = 0; UPDATE RotaryMotor SET MaximumSpeed = 255.5");
    // Split first, 255.5 would give a high byte of 0 and a low part that rounds to 256 and wraps
    // to 0.
    const BlobWriter::Result blob = BlobWriter::Generate(m_db, 1, {});
    ASSERT_TRUE(blob.error.isEmpty()) << blob.error.toStdString();
    EXPECT_EQ(Word(blob.image, 53), 256);
}

TEST_F(BlobWriterTest, TheCommandTakesOnlyRotaryMotorsWithABlobEncoder)
{
    // L2 is linear; R3 is rotary but keeps the encoder AddMotor gives it, so each meets a
    // different refusal.
    AddMotor(2, "L2", 1);
    AddMotor(3, "R3", 0);
    Messages messages;
    TestMainWin window;
    window.files = {Path()};
    ASSERT_TRUE(window.Load("/Blob"));
    for (const char* model : {"L2", "R3"}) {
        for (int i = 0; i < window.lvwDB->topLevelItemCount(); ++i)
            if (window.lvwDB->topLevelItem(i)->text(kandor::MainWin::ColModel) == model)
                window.lvwDB->setCurrentItem(window.lvwDB->topLevelItem(i));
        window.GenBlob();
    }
    EXPECT_EQ(messages.texts,
              (QStringList{"Linear motors not supported yet", "Motor doesn't have a SRS/SRM or SA35 type encoder"}));
}

using kandor::TefWriter;

TEST_F(BlobWriterTest, EncoderDataFileLayoutAndChecksum)
{
    m_db.ExecScript("UPDATE Motor SET EncoderID = 4, ContinuousCurrent = 2.5 WHERE MotorID = 1;"
                    "UPDATE RotaryMotor SET Inertia = 0.5, \"Torque Constant\" = 15.99 WHERE MotorID = 1");
    BlobWriter::Result tef = TefWriter::Generate(m_db, 1, {});
    ASSERT_TRUE(tef.error.isEmpty()) << tef.error.toStdString();
    const QByteArray& b = tef.image;
    ASSERT_EQ(b.size(), 80);
    EXPECT_EQ(static_cast<quint8>(b[79]), TefWriter::SumBytes(b, 0, 78) % 256);
    EXPECT_EQ(b[0], 80) << "reverse phasing and MS style connectors";
    EXPECT_EQ(b[1], 8);
    EXPECT_EQ(b[2], 1);
    EXPECT_EQ(b[33], 65);
    // Inertia 0.5 counts in 65536ths: 0.5 * 65536 = 32768 = 0x8000. The current below it counts in
    // 128ths: 2.5 * 128 = 320 = 0x0140.
    EXPECT_EQ(Long(b, 34), 0x8000);
    EXPECT_EQ(Word(b, 38), 0x0140);
    EXPECT_EQ(Word(b, 42), 3000);
    // 15.99 * 4096 = 65495.04, stored as 65495. A torque constant of 16 would need 65536, one more
    // than a word holds, hence the refusal below.
    EXPECT_EQ(Word(b, 46), 65495);
    EXPECT_EQ(Word(b, 52), 65535);

    m_db.ExecScript("UPDATE RotaryMotor SET \"Torque Constant\" = 16 WHERE MotorID = 1");
    EXPECT_EQ(TefWriter::Generate(m_db, 1, {}).error, "Unable to Generate Tef. Torque Constant does not fit its field.");
    // The torque constant is still 16 here, so the message also shows that the revision is checked
    // first.
    m_db.ExecScript("UPDATE Motor SET MtrRevision = '' WHERE MotorID = 1");
    EXPECT_EQ(TefWriter::Generate(m_db, 1, {}).error, "Mtr Rev cannot be empty. Enter 0xNNN");
}

} // namespace
} // namespace kandortest::blob_writer_test
