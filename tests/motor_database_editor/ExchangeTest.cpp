// Motor exchange files and the migration of custom motors between motor databases.

#include "motor_database_editor/app/UpdateForm.h"
#include "motor_database_editor/database/MotorDbError.h"
#include "motor_database_editor/exchange/LegacyMtrImport.h"
#include "motor_database_editor/exchange/MotorExchange.h"
#include "motor_database_editor/exchange/MotorMigration.h"
#include "motor_database_editor/motor_files/MtrFormat.h"
#include "motor_database_editor/motor_files/MtrWriter.h"
#include "platform/Crc32.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>

#include <cstring>
#include <limits>
#include <random>

using kandor::MessageBox;
using kandor::MotorExchange;

namespace kandortest::exchange_test {
namespace {

// Gives the four bytes of a value lowest first, as the check at the end of an exchange file stores
// its CRC: 0x01020304 becomes 04 03 02 01. The shifts are 0, 8, 16 and 24, so the result is four
// bytes long for small values too.
QByteArray LittleEndian(quint32 value)
{
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((value >> shift) & 0xFF);
    return bytes;
}

// Holds two motor databases: m_db from the base class and m_other, created empty beside it in the
// same folder. Export and import can thus run between two files, or back into the one the motor
// came from.
class ExchangeTest : public KandorTest {
protected:
    ExchangeTest() : m_otherPath(m_dir.File("Other.mdb")), m_other(tztest::CreateMotorDatabase(m_otherPath)) {}

    // Scripts the user's replies. Each callback logs its question in asked and takes the next
    // reply from its queue. The callbacks capture the fixture, and the queues are shared: a second
    // call replaces the replies that an earlier Questions object would still use. The log in asked
    // is not cleared here.
    MotorExchange::Questions Answers(std::vector<bool> overwrite, std::deque<QString> names)
    {
        m_overwrite = std::move(overwrite);
        m_names = std::move(names);
        MotorExchange::Questions q;
        q.overwrite = [this](const QString& model) {
            asked << model;
            // The reply is read before it is erased. A queue that has run out answers No, so
            // Answers({}, {}) declines every overwrite.
            bool yes = !m_overwrite.empty() && m_overwrite.front();
            if (!m_overwrite.empty())
                m_overwrite.erase(m_overwrite.begin());
            return yes;
        };
        q.newName = [this](const QString& prompt) {
            asked << prompt;
            // With no names left the reply is an empty string, which the import takes as giving
            // up.
            QString name = m_names.empty() ? QString() : m_names.front();
            if (!m_names.empty())
                m_names.pop_front();
            return name;
        };
        return q;
    }

    // Must stay declared before m_other: members are initialised in order of declaration, and
    // m_other is created from this path.
    std::string m_otherPath;
    platform::Database m_other;
    // Models and name prompts go into one list, so a test can check the order in which the two
    // kinds of question came.
    QStringList asked;
    std::vector<bool> m_overwrite;
    std::deque<QString> m_names;
};

TEST_F(ExchangeTest, ARotaryMotorArrivesEqualUnderTheNextMotorId)
{
    AddMotor(4, "M4", 0);
    // The doubled quote is SQL escaping: the stored text is x'y, so a quote has to survive the
    // trip. The FluxSaturation row checks that a child table travels along with the Motor row.
    m_db.ExecScript("UPDATE Motor SET Resistance = 1.5, MtrModel = 'x''y' WHERE MotorID = 4;"
                    "UPDATE FluxSaturation SET Saturation = 0.25 WHERE MotorID = 4 AND `Index` = 3");
    // The highest MotorID in the target is now 9, so the imported motor is expected at 9 + 1 = 10
    // and not under its old number 4.
    m_other.Prepare("INSERT INTO Motor (MotorID, Model) VALUES (9, 'Nine')").Execute();
    const QString file = QString::fromStdString(m_dir.File("m4.mxf"));
    MotorExchange::Export_By_ID(m_db, 4, file);
    // Starts at a value the import does not hand out, so the 10 below shows that the out parameter
    // was really set.
    short id = -1;
    EXPECT_EQ(MotorExchange::Import_mxf(m_other, file, Answers({}, {}), MotorExchange::Match::ByPosition, &id),
              MotorExchange::Outcome::Imported);
    EXPECT_EQ(id, 10);
    EXPECT_EQ(Rows(m_other, 10), Rows(m_db, 4));
    // The target holds no model M4, so neither the overwrite question nor a name prompt has a
    // reason to come up.
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(ExchangeTest, ADamagedFileOrOneWithBytesAfterItsCheckIsRefusedAndNothingChanges)
{
    AddMotor(4, "M4", 0);
    m_db.ExecScript("UPDATE Motor SET Resistance = 1.5, MtrModel = 'abc' WHERE MotorID = 4;"
                    "UPDATE FluxSaturation SET Saturation = 0.25 WHERE MotorID = 4 AND `Index` = 3");
    const QString file = QString::fromStdString(m_dir.File("m4.mxf"));
    MotorExchange::Export_By_ID(m_db, 4, file);
    QByteArray good;
    {
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        good = in.readAll();
    }
    // The slices below, such as the last eight bytes or the first five, need a file clearly longer
    // than the check itself.
    ASSERT_GT(good.size(), 100);
    // A file that got in would overwrite motor 4 with its own values.
    m_db.ExecScript("UPDATE Motor SET Resistance = 9 WHERE MotorID = 4");
    // Taken after Resistance was set to 9. Since the file carries 1.5, an import that slipped
    // through would show up in these rows.
    const std::string rows = Rows(m_db, 4);
    const int version = DataVersion();
    const std::string damaged = file.toStdString() + " is not a motor exchange file, or it is damaged.";
    auto said = [&](const char* why) { return file.toStdString() + why; };
    const std::string wrongCheck = said(" is damaged: its check value is wrong.");
    const std::string cutShort = said(" has no check value: it is cut short or damaged.");
    // Writes the bytes to the path of the export, imports them and returns the refusal text, or
    // "imported" if nothing was thrown. The path stays the same because the expected messages
    // contain it. The overwrite reply is Yes each time, so only the file check stands between a
    // damaged file and motor 4.
    auto refusal = [&](const QByteArray& bytes) {
        {
            // The inner block ends the QFile's life, which flushes and closes it before the import
            // opens the same path.
            QFile out(file);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        try {
            MotorExchange::Import_mxf(m_db, file, Answers({true}, {}), MotorExchange::Match::ByPosition);
        } catch (const kandor::MotorDbError& e) {
            return e.Description();
        }
        return std::string("imported");
    };

    // Every byte changed, in one bit and in all of them.
    int refused = 0;
    for (qsizetype at = 0; at < good.size(); ++at) {
        // Lowest bit, highest bit and all eight: a byte 0x41 becomes 0x40, 0xC1 and 0xBE. No mask
        // is zero, so the byte differs each time.
        for (const char flip : {'\x01', '\x80', '\xFF'}) {
            QByteArray bytes = good;
            // The XOR is done in int after promotion, and the cast brings it back to one byte.
            bytes[at] = static_cast<char>(bytes[at] ^ flip);
            const std::string answer = refusal(bytes);
            // Changing the check's tag makes a file without a check.
            const bool inTag = at >= good.size() - 8 && at < good.size() - 4;
            // The check is the last eight bytes, four of tag and four of CRC. In a file of 200
            // bytes the tag is at 192 to 195. A change there leaves no check to be found, while a
            // change before it or in the CRC at 196 to 199 leaves a check that does not match.
            EXPECT_EQ(answer, inTag ? cutShort : wrongCheck)
                << "byte " << at << " ^ " << int(static_cast<unsigned char>(flip));
            refused += answer != "imported";
        }
    }
    EXPECT_EQ(refused, 3 * good.size());
    // Each case holds a label, the whole file content and the exact message, so a file refused for
    // the wrong reason fails as well.
    const struct {
        const char* what;
        QByteArray bytes;
        std::string message;
    } cases[] = {
        {"a zero byte after the check", good + QByteArray(1, '\0'), said(" has bytes after its check value.")},
        {"the check twice", good + good.right(8), said(" has bytes after its check value.")},
        {"a second file after the first", good + good, said(" has bytes after its check value.")},
        {"a byte after the last section, checked with it",
         [&] {
             // A file whose check covers a byte after the last section.
             const QByteArray bytes = good.left(good.size() - 8) + 'x' + "MXC1";
             // The CRC is computed anew over the added byte and the tag, so the check itself
             // matches. The refusal must then come from reading the sections, hence the general
             // "damaged" message and not the one about the check value.
             return bytes + LittleEndian(platform::Crc32(bytes.constData(), static_cast<std::size_t>(bytes.size())));
         }(),
         damaged},
        {"the check value changed", good.chopped(1) + char(good.back() ^ 0x10), wrongCheck},
        {"the last byte gone", good.chopped(1), cutShort},
        {"cut in the middle", good.left(good.size() / 2), cutShort},
        {"a file of an older version, without the check", good.chopped(8),
         said(" has no check value: it was written by an older version of Kandor. Export the motor again.")},
        {"an empty file", QByteArray(), said(" is empty.")},
        {"five bytes", good.left(5), said(" is too short to hold a check value.")},
        {"a text file", QByteArray("Model=Orm-400\r\nResistance=1.5\r\n"), said(" is not a motor exchange file.")},
        {"the check alone", good.right(8), wrongCheck},
    };
    // The last case, the check alone, has a tag in the right place, but its CRC was made over the
    // whole file and not over the four tag bytes that now precede it.
    for (const auto& c : cases)
        EXPECT_EQ(refusal(c.bytes), c.message) << c.what;
    EXPECT_EQ(Rows(m_db, 4), rows) << "nothing written";
    EXPECT_EQ(DataVersion(), version);
    // Has to come before the good file is imported below, because that import does ask about the
    // overwrite and adds to the list.
    EXPECT_TRUE(asked.isEmpty()) << "refused before anything is asked";

    // The good file still goes in, and brings its own values back.
    EXPECT_EQ(refusal(good), "imported");
    EXPECT_EQ(Query("SELECT Resistance FROM Motor WHERE MotorID = ?", 4), "1.5");
}

// Goes through the three outcomes of a name clash with one file: No without a name cancels, No
// with a free name adds a motor, and Yes replaces the existing one.
TEST_F(ExchangeTest, AnExistingModelIsOverwrittenRenamedOrLeftAlone)
{
    AddMotor(4, "M4", 0);
    m_db.ExecScript("UPDATE Motor SET Resistance = 7 WHERE MotorID = 4");
    const QString file = QString::fromStdString(m_dir.File("m4.mxf"));
    MotorExchange::Export_By_ID(m_db, 4, file);
    // The file holds 7 and the database now 1, so the value found later tells whether the file was
    // written to a motor.
    m_db.ExecScript("UPDATE Motor SET Resistance = 1 WHERE MotorID = 4");
    // Takes MotorID 5 and a name that the second import will try, so the renamed motor must come
    // in as 6.
    AddMotor(5, "Taken", 0);

    const int before = DataVersion();
    EXPECT_EQ(MotorExchange::Import_mxf(m_db, file, Answers({false}, {}), MotorExchange::Match::ByPosition),
              MotorExchange::Outcome::Cancelled);
    EXPECT_EQ(DataVersion(), before) << "nothing written";
    EXPECT_EQ(asked, (QStringList{"M4", "Enter a new name for the imported motor"}));

    asked.clear();
    short id = -1;
    // "Taken" belongs to motor 5 and brings the second prompt; "Fresh" is free and ends the
    // questions.
    MotorExchange::Import_mxf(m_db, file, Answers({false}, {"Taken", "Fresh"}), MotorExchange::Match::ByPosition, &id);
    EXPECT_EQ(asked, (QStringList{"M4", "Enter a new name for the imported motor", "Name in use. Enter another name"}));
    EXPECT_EQ(id, 6);
    EXPECT_EQ(Query("SELECT Model || '/' || Resistance FROM Motor WHERE MotorID = ?", 6), "Fresh/7.0");

    // The database now holds M4, Taken and Fresh. The file still names its motor M4, so the Yes
    // applies to motor 4.
    MotorExchange::Import_mxf(m_db, file, Answers({true}, {}), MotorExchange::Match::ByPosition, &id);
    EXPECT_EQ(id, 4) << "an overwrite keeps the MotorID";
    EXPECT_EQ(Query("SELECT Resistance FROM Motor WHERE MotorID = ?", 4), "7.0");
}

TEST_F(ExchangeTest, FileLayoutAndTheCommands)
{
    AddMotor(3, "Ind", 2);
    // The lambda returns a bool so that a failed load can stop the steps inside and still fail the
    // test. The window and its message recorder are gone when it ends.
    ASSERT_TRUE([&] {
        TestMainWin window;
        Messages messages;
        window.files = {Path()};
        if (!window.Load("/Induction"))
            return false;
        window.lvwDB->setCurrentItem(window.lvwDB->topLevelItem(0));
        window.exchangePath = QString::fromStdString(m_dir.File("ind.mxf"));
        window.FileExport();
        QFile file(window.exchangePath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Motor and Type sections, then the end mark of an induction motor.
        const int motor = static_cast<quint8>(bytes[0]) | static_cast<quint8>(bytes[1]) << 8;
        // Each section starts with its length in two bytes, low byte first. A Motor section of 300
        // bytes starts with 44 and 1, as 44 + 1 * 256 = 300, and the Type length is then at 302
        // and 303. The casts to quint8 keep bytes from 0x80 up from turning negative where char is
        // signed.
        const int type = static_cast<quint8>(bytes[2 + motor]) | static_cast<quint8>(bytes[3 + motor]) << 8;
        // Then the check: "MXC1" and the CRC-32 of everything before it, little-endian.
        EXPECT_EQ(bytes.size(), 2 + motor + 2 + type + 2 + 8);
        // The length 6 has to be given: the literal starts with zero bytes and would otherwise end
        // at the first one.
        EXPECT_EQ(bytes.mid(2 + motor + 2 + type, 6), QByteArray("\0\0MXC1", 6));
        // The CRC covers the tag too and leaves out only its own four bytes.
        EXPECT_EQ(bytes.right(4), LittleEndian(platform::Crc32(bytes.constData(), static_cast<std::size_t>(bytes.size() - 4))));

        // Import answered with No and no name: nothing changes, the list is refilled.
        messages.answers = {MessageBox::Answer::No};
        window.FileImport();
        EXPECT_EQ(messages.texts, (QStringList{"Motor Ind already exists in database. Overwrite it?", "Import Cancelled"}));
        // Any motor besides number 3 would be a renamed copy that came in although the import was
        // cancelled.
        EXPECT_EQ(Count("SELECT count(*) FROM Motor WHERE MotorID <> ?", 3), 0);

        // A ".mtr" file in a folder named like an exchange file is no exchange file.
        QDir().mkpath(QString::fromStdString(m_dir.File("dir.mxf")));
        window.exchangePath = QString::fromStdString(m_dir.File("dir.mxf/motor.mtr"));
        {
            QFile legacy(window.exchangePath);
            EXPECT_TRUE(legacy.open(QIODevice::WriteOnly));
            // A length byte of 5 and a model name of five letters: the start of a legacy record
            // that ends before its numbers. The refusal speaks of the MTR format, which shows that
            // the file went to the legacy import although "mxf" is in its path.
            legacy.write("\x05short");
        }
        messages.texts.clear();
        window.FileImport();
        EXPECT_EQ(messages.texts, QStringList{window.exchangePath + " is not a binary motor file of the Pyrr Master "
                                                                    "MTR format; nothing was imported."});
        return true;
    }());
}

// The numbers of a legacy record: resistance, -, intermittent current, speed, thermal,
// torque constant, inertia, inductance, -, Hall offset, lines, continuous current, -.
std::vector<double> LegacyNumbers(int index = -1, double value = 0)
{
    std::vector<double> numbers = {2.5, 0.0, 30.0, 4000.0, 1500.0, 0.75, 1.25, 8.0, 0.0, 30.0, 2048.0, 10.0, 0.0};
    // The default -1 leaves the list as it is. LegacyNumbers(7, -1) replaces the 8.0 of the
    // inductance with -1; the index must stay within 0 to 12.
    if (index >= 0)
        numbers[static_cast<size_t>(index)] = value;
    return numbers;
}

// A record of the other tool's binary motor file.
QByteArray LegacyRecord(const QByteArray& model, int startup, int poleValue, int protection,
                        const std::vector<double>& numbers = LegacyNumbers())
{
    // The model is stored as a length byte and its characters. A record is 1 + model + 4 + 13 * 8
    // + 4 * 2 bytes long, so 120 for "LEG".
    QByteArray bytes(1, static_cast<char>(model.size()));
    bytes += model;
    bytes += QByteArray(4, '\0');
    auto number = [&bytes](double value) {
        char raw[8];
        // Copies the eight bytes of the double as they lie in memory, so NaN and infinity reach
        // the file unchanged.
        std::memcpy(raw, &value, 8);
        bytes += QByteArray(raw, 8);
    };
    // Writes the low 16 bits, low byte first. Negative values go in as two's complement: -2
    // becomes FE FF.
    auto word = [&bytes](int value) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>((value >> 8) & 0xFF);
    };
    for (double value : numbers)
        number(value);
    word(1);
    word(startup);
    word(poleValue);
    word(protection);
    return bytes;
}

TEST_F(ExchangeTest, LegacyMotorFilesBecomeRotaryMotors)
{
    const QString file = QString::fromStdString(m_dir.File("legacy.mtr"));
    // The ASSERT inside leaves only this lambda, not the test. The file is closed when the lambda
    // returns, before the import reads it.
    auto write = [&file](const QByteArray& bytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    QStringList information;
    MotorExchange::Questions questions = Answers({}, {});
    // Answers sets only the overwrite and name callbacks, so the one for information is added to
    // its result.
    questions.information = [&information](const QString& text) { information << text; };

    // Startup 2 brings the message about Hall inputs and is stored as StartupID 1. The pole value
    // counts from zero in pairs: 1 gives 2 * (1 + 1) = 4 poles per revolution.
    write(LegacyRecord("LEG", 2, 1, 1));
    short id = -1;
    ASSERT_EQ(kandor::LegacyMtrImport::Import_mtr(m_db, file, questions, &id), MotorExchange::Outcome::Imported);
    // The first motor of an empty database gets MotorID 0, so 0 is a valid id and no sign of
    // failure.
    EXPECT_EQ(id, 0);
    EXPECT_EQ(information, QStringList{"The file specifies a startup type other than Hall/Hall. Startup commutation "
                                       "will be set to Hall Inputs"});
    EXPECT_EQ(Query("SELECT Model || '/' || Resistance || '/' || StartupID || '/' || IntegralThermostat || '/' || "
                    "SoftwareProtection || '/' || HallInputOffset FROM Motor WHERE MotorID = ?",
                    0),
              "LEG/2.5/1/1/1/30");
    EXPECT_EQ(Query("SELECT PolesPerRevolution || '/' || LinesPerRevolution || '/' || \"Torque Constant\" FROM "
                    "RotaryMotor WHERE MotorID = ?",
                    0),
              "4/2048/0.75");
    // With protection switched on, the thermal number 1500 of the record arrives as CthWA.
    EXPECT_EQ(Query("SELECT CthWA || '/' || RthWA FROM Protection WHERE MotorID = ?", 0), "1500.0/1.0");
    EXPECT_EQ(Count("SELECT count(*) FROM FluxSaturation WHERE MotorID = ?", 0), 8);

    // The same model again, answered with Yes: the motor keeps its MotorID.
    information.clear();
    // Startup 4 needs no message, and pole value 0 gives 2 poles, which tells the overwritten
    // motor from the first one.
    write(LegacyRecord("LEG", 4, 0, 0));
    questions = Answers({true}, {});
    // The line above replaced the whole object, so the information callback has to be set again.
    questions.information = [&information](const QString& text) { information << text; };
    ASSERT_EQ(kandor::LegacyMtrImport::Import_mtr(m_db, file, questions, &id), MotorExchange::Outcome::Imported);
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(information.isEmpty());
    EXPECT_EQ(Query("SELECT PolesPerRevolution FROM RotaryMotor WHERE MotorID = ?", 0), "2");
    EXPECT_EQ(Count("SELECT count(*) FROM Motor WHERE MotorID >= ?", 0), 1);
}

TEST_F(ExchangeTest, AFileThatIsNoBinaryMotorFileOrHoldsAValueOutOfRangeIsRefusedBeforeAnythingIsAsked)
{
    // The model of the records below exists: a file read any later would first bring the
    // overwrite question.
    AddMotor(5, "LEG", 0);
    m_db.ExecScript("UPDATE Motor SET MtrModel = 'LEG', ContinuousCurrent = 10, IntermittentCurrent = 20, "
                    "Resistance = 1, Inductance = 1, RatedVoltage = 230 WHERE MotorID = 5;"
                    "UPDATE RotaryMotor SET \"Torque Constant\" = 1, PolesPerRevolution = 8, Inertia = 1 "
                    "WHERE MotorID = 5;");
    const kandor::MtrWriter::Result text = kandor::MtrWriter::GenMtrRotary(m_db, 5);
    // Without a text from the writer the case of the text file below would test nothing.
    ASSERT_TRUE(text.error.isEmpty()) << text.error.toStdString();
    // The fixed seed and the plain use of the generator's output give the same bytes on each run.
    std::mt19937 random(84);
    auto randomBytes = [&random](int size) {
        QByteArray bytes;
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(random() & 0xFF);
        return bytes;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // A record of the format with one value its column cannot take names that value; with
    // more than one, or shorter than a record, it is no file of the format.
    const QString notAMotorFile = "is not a binary motor file of the Pyrr Master MTR format; nothing was imported.";
    // The bounds are tried from both sides. Pole value 126 gives 2 * 127 = 254 and fits a byte,
    // while 127 gives 256. The offset -32768 is the lowest 16-bit value, while 32767.5 lies above
    // the highest. 1e39 is beyond the largest float, about 3.4e38. An unusable thermal value
    // counts only if protection is on.
    const struct {
        const char* what;
        QByteArray bytes;
        bool motorFile;
        const char* named;  // the value the refusal names; null: no motor file of the format
    } cases[] = {
        {"a text file", QByteArray("Motor data, one value a line\r\n").repeated(20), false, nullptr},
        {"Kandor's own motor text file", kandor::MtrFormat::Encode(text.lines), false, nullptr},
        {"64 random bytes", randomBytes(64), false, nullptr},
        {"random bytes longer than a record", randomBytes(400), false, nullptr},
        {"a record one byte short", LegacyRecord("LEG", 4, 1, 0).chopped(1), false, nullptr},
        {"a record without a model name", LegacyRecord("", 4, 1, 0), false, nullptr},
        {"two values out of range", LegacyRecord("LEG", 4, 127, 0, LegacyNumbers(7, -1)), false, nullptr},
        {"a resistance that is no number", LegacyRecord("LEG", 4, 1, 0, LegacyNumbers(0, nan)), false,
         "Resistance value nan"},
        {"a negative inductance", LegacyRecord("LEG", 4, 1, 0, LegacyNumbers(7, -1)), false, "Inductance value -1"},
        {"a current beyond single precision", LegacyRecord("LEG", 4, 1, 0, LegacyNumbers(11, 1e39)), false,
         "ContinuousCurrent value 1e+39"},
        {"a Hall offset beyond 16 bits", LegacyRecord("LEG", 4, 1, 0, LegacyNumbers(9, 32767.5)), false,
         "HallInputOffset value 32767.5"},
        {"lines per revolution beyond a long", LegacyRecord("LEG", 4, 1, 0, LegacyNumbers(10, 2147483648.0)), false,
         "LinesPerRevolution value 2147483648"},
        {"a pole count beyond a byte", LegacyRecord("LEG", 4, 127, 0), false, "PolesPerRevolution value 256"},
        {"a pole count below 0", LegacyRecord("LEG", 4, -2, 0), false, "PolesPerRevolution value -2"},
        {"protection with a thermal value that is no number", LegacyRecord("LEG", 4, 1, 1, LegacyNumbers(4, infinity)),
         false, "CthWA value inf"},
        {"the largest pole count and Hall offset", LegacyRecord("NEW1", 4, 126, 0, LegacyNumbers(9, -32768)), true,
         nullptr},
        {"an unused thermal value without protection", LegacyRecord("NEW2", 4, -1, 0, LegacyNumbers(4, nan)), true,
         nullptr},
    };
    Messages messages;
    TestMainWin window;
    window.files = {Path()};
    ASSERT_TRUE(window.Load(QString()));
    window.exchangePath = QString::fromStdString(m_dir.File("motor.mtr"));
    // The cases share one database. The refused ones leave nothing in it, and the two accepted
    // ones have models of their own, so no case depends on an overwrite answer.
    for (const auto& c : cases) {
        {
            QFile file(window.exchangePath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        messages.texts.clear();
        // No motor has MotorID -1, so this counts all of them.
        const int motors = Count("SELECT count(*) FROM Motor WHERE MotorID <> ?", -1);
        // Read anew for each case, since an accepted file changes the database.
        const int version = DataVersion();
        window.FileImport();
        if (c.motorFile) {
            EXPECT_TRUE(messages.texts.isEmpty()) << c.what << ": " << messages.texts.join('|').toStdString();
            EXPECT_EQ(Count("SELECT count(*) FROM Motor WHERE MotorID <> ?", -1), motors + 1) << c.what;
            continue;
        }
        const QString refusal = c.named ? window.exchangePath + ": the " + c.named
                                              + " does not fit its column; nothing was imported."
                                        : window.exchangePath + " " + notAMotorFile;
        // The list must hold the refusal and nothing else, which also rules out an overwrite
        // question for the existing model LEG.
        EXPECT_EQ(messages.texts, QStringList{refusal}) << c.what;
        EXPECT_EQ(DataVersion(), version) << c.what << ": nothing is written";
    }
    // The inner query sorts by model, so NEW1 comes first with 2 * (126 + 1) = 254 poles and the
    // lowest offset. NEW2 follows with 2 * (-1 + 1) = 0 poles and the default offset 30.
    EXPECT_EQ(Query("SELECT group_concat(PolesPerRevolution || '/' || HallInputOffset) FROM (SELECT * FROM "
                    "RotaryMotor JOIN Motor USING (MotorID) WHERE Model LIKE 'NEW%' AND MotorID > ? ORDER BY Model)",
                    -1),
              "254/-32768,0/30");
}

// Here m_db's file plays the old database and m_other the one that receives the motors. SetUp
// closes m_db, so tests reach the old file through Path() or a connection of their own.
class MigrationTest : public ExchangeTest {
protected:
    void SetUp() override
    {
        // The old database: three custom motors and a standard one.
        for (int id : {2, 5, 7})
            AddMotor(id, "Custom" + std::to_string(id), id == 5 ? 1 : 0);
        AddMotor(9, "Std9", 0, true);
        // Done after the last AddMotor, which needs the connection. The window opens this file
        // itself, and update mode deletes it, which an open handle can prevent on some platforms.
        m_db.Close();
        m_watch.Close();
        // MotorID 0 is taken by this motor, so it stays first when the models are listed by id and
        // the migrated ones follow it.
        m_other.Prepare("INSERT INTO Motor (MotorID, Model) VALUES (0, 'Zero')").Execute();
        m_other.Prepare("INSERT INTO RotaryMotor (MotorID) VALUES (0)").Execute();
    }
    QByteArray OldBytes()
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    std::string OtherModels()
    {
        auto st = m_other.Prepare("SELECT group_concat(Model, ',') FROM (SELECT Model FROM Motor ORDER BY MotorID)");
        st.Step();
        return st.Text(0);
    }
};

TEST_F(MigrationTest, FromTheMenuTheCustomMotorsAreAddedAndTheOldFileStays)
{
    const QByteArray before = OldBytes();
    TestMainWin window;
    Messages messages;
    // The paths are used up in order: the first is the database the window opens, the second the
    // old one chosen for the migration.
    window.files = {QString::fromStdString(m_otherPath), Path()};
    ASSERT_TRUE(window.Load(QString()));
    window.FileMigrate();
    EXPECT_EQ(OtherModels(), "Zero,Custom2,Custom5,Custom7");
    EXPECT_EQ(OldBytes(), before);
    EXPECT_EQ(messages.texts, QStringList{"3 custom motor(s) migrated."});
    // The list shows Zero and the three migrated motors, so it was refilled after the copy.
    EXPECT_EQ(window.lvwDB->topLevelItemCount(), 4);
}

TEST_F(MigrationTest, FromTheMenuEveryMotorLeftBehindIsToldAndSummed)
{
    // Five custom motors in the old file, three of which the open database refuses: one of
    // a model it holds as another motor type (overwrite answered Yes), one whose encoder
    // its lookup table lacks, one whose model is longer than it takes.
    {
        // Lives only in this block, so the connection is closed before the window works with the
        // file. Check constraints are switched off on it to let in a model of 300 characters.
        platform::Database old = tztest::OpenMotorDatabase(Path().toStdString());
        old.ExecScript("UPDATE Motor SET Model = 'Zero' WHERE MotorID = 5;"  // a linear motor
                       "UPDATE Motor SET EncoderID = 9 WHERE MotorID = 7;"
                       "PRAGMA ignore_check_constraints = ON;"
                       "INSERT INTO Motor (MotorID, Model, StandardMotor) VALUES (11, printf('%.300c', 'L'), 0);"
                       "INSERT INTO RotaryMotor (MotorID) VALUES (11);"
                       "INSERT INTO Motor (MotorID, Model, StandardMotor) VALUES (12, 'Custom12', 0);"
                       "INSERT INTO RotaryMotor (MotorID) VALUES (12);");
    }
    m_other.ExecScript("PRAGMA foreign_keys = OFF; DELETE FROM EncoderTypes WHERE EncoderID = 9;");
    const std::string zeroBefore = Rows(m_other, 0);
    TestMainWin window;
    Messages messages;
    messages.answers = {MessageBox::Answer::Yes};  // overwrite "Zero"
    window.files = {QString::fromStdString(m_otherPath), Path()};
    ASSERT_TRUE(window.Load(QString()));
    // Drops what the load may have said, so that the five texts counted below belong to the
    // migration.
    messages.texts.clear();
    window.FileMigrate();

    // Custom12 comes after all the refused motors, so a refusal does not end the run.
    EXPECT_EQ(OtherModels(), "Zero,Custom2,Custom12") << "the two good motors, nothing else";
    EXPECT_EQ(Rows(m_other, 0), zeroBefore);
    const QString longModel(300, 'L');
    // Stops the test here if the count differs, because the lines below index into the list.
    ASSERT_EQ(messages.texts.size(), 5) << messages.texts.join('|').toStdString();
    EXPECT_EQ(messages.texts[0], "Motor Zero already exists in database. Overwrite it?");
    EXPECT_EQ(messages.texts[1],
              "Motor Zero: Motor Zero is of another motor type in the database and cannot be overwritten.");
    // Only the start is compared, as the reason given for the missing encoder is not fixed by this
    // test.
    EXPECT_TRUE(messages.texts[2].startsWith("Motor Custom7: ")) << messages.texts[2].toStdString();
    EXPECT_TRUE(messages.texts[3].startsWith("Motor " + longModel + ": Model must be 1 to 255 characters long"))
        << messages.texts[3].toStdString();
    EXPECT_TRUE(messages.texts[4].startsWith("2 custom motor(s) migrated. Not migrated: Zero (Motor Zero is of "
                                             "another motor type in the database and cannot be overwritten.); "
                                             "Custom7 ("))
        << messages.texts[4].toStdString();
    EXPECT_TRUE(messages.texts[4].endsWith("; " + longModel + " (Model must be 1 to 255 characters long)."))
        << messages.texts[4].toStdString();
}

TEST_F(ExchangeTest, TheMigrationMatchesColumnsByName)
{
    // An older database whose RotaryMotor table orders its columns otherwise.
    m_db.ExecScript("DROP TABLE RotaryMotor; CREATE TABLE RotaryMotor (MotorID INTEGER PRIMARY KEY, "
                    "MaximumSpeed DOUBLE, Inertia DOUBLE, \"Torque Constant\" REAL)");
    AddMotor(1, "Old", 0);
    m_db.ExecScript("UPDATE RotaryMotor SET \"Torque Constant\" = 0.5 WHERE MotorID = 1");
    const std::vector<short> motors = kandor::MotorMigration::CustomMotors(m_db);
    ASSERT_EQ(motors, std::vector<short>{1});
    const auto result = kandor::MotorMigration::Run(m_db, m_other, motors, Answers({}, {}), {});
    EXPECT_EQ(result.copied, 1);
    // The target was empty, so motor 1 of the old database becomes motor 0.
    auto st = m_other.Prepare("SELECT \"Torque Constant\", Inertia, MaximumSpeed FROM RotaryMotor WHERE MotorID = 0");
    ASSERT_TRUE(st.Step());
    // Three different values in a different order: copying by position would put at least one of
    // them into the wrong column.
    EXPECT_EQ(st.Text(0) + "/" + st.Text(1) + "/" + st.Text(2), "0.5/1.5/3000.0");
}

TEST_F(MigrationTest, UpdateModeRefusesBadNamesWithoutShowingTheWindow)
{
    const QString old = Path();
    const QString missing = QString::fromStdString(m_dir.File("missing.mdb"));
    // The old name comes first and the new one second. The cases cover a lone name without quotes,
    // no name at all, a second name without its closing quote, an old file that is missing, and a
    // lone quoted name, which leaves the new name empty.
    const struct {
        QString commandLine;
        QString message;
    } cases[] = {
        {"/Update " + old, "Database update failed. Bad filenames: " + old},
        {"/Update", "Database update failed. Bad filenames: "},
        {"/Update \"" + old + "\" \"" + missing, "Database update failed. Bad new filename: \"" + missing},
        {"/Update " + missing + " " + old, "Database update failed. Old file doesn't exist: " + missing},
        {"/Update \"" + old + "\"", "Database update failed. New file doesn't exist: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine.toStdString());
        TestMainWin window;
        Messages messages;
        EXPECT_FALSE(window.Load(c.commandLine));
        EXPECT_EQ(messages.texts, QStringList{c.message});
        EXPECT_EQ(window.dialogs, 0);
        // The refused command lines name a real old database, and it must survive each of them.
        EXPECT_TRUE(QFile::exists(old));
    }
}

TEST_F(MigrationTest, UpdateModeCopiesAndDeletesTheOldFileUnlessAMotorWasLeftBehind)
{
    // A motor the user declines to rename keeps the old database.
    m_other.Prepare("UPDATE Motor SET Model = 'Custom7' WHERE MotorID = 0").Execute();
    {
        // The block ends this window and its messages before the second run. The answer No with no
        // new name leaves Custom7 behind, and that alone keeps the old file.
        TestMainWin window;
        Messages messages;
        messages.answers = {MessageBox::Answer::No};
        EXPECT_FALSE(window.Load("/Update \"" + Path() + "\" \"" + QString::fromStdString(m_otherPath) + "\""));
        EXPECT_TRUE(QFile::exists(Path()));
        ASSERT_FALSE(messages.texts.isEmpty());
        EXPECT_TRUE(messages.texts.last().startsWith("Database update incomplete: 1 custom motor(s) were not copied"))
            << messages.texts.last().toStdString();
    }
    // The first run had already copied the other two motors, so the target is put back to motor 0
    // only. The rows of the dependent tables go before the Motor rows they belong to.
    m_other.ExecScript("DELETE FROM FluxSaturation; DELETE FROM Protection; DELETE FROM LinearMotor;"
                       "DELETE FROM RotaryMotor WHERE MotorID <> 0; DELETE FROM Motor WHERE MotorID <> 0");
    // Gives up the name Custom7, so the second run meets no clash and has nothing to ask.
    m_other.Prepare("UPDATE Motor SET Model = 'Zero' WHERE MotorID = 0").Execute();
    TestMainWin window;
    Messages messages;
    // Load returns false after a successful update too, since the program is not meant to go on to
    // its window. Success shows in the empty message list, the copied models and the deleted old
    // file.
    EXPECT_FALSE(window.Load("/Update " + Path() + " " + QString::fromStdString(m_otherPath)));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
    EXPECT_EQ(OtherModels(), "Zero,Custom2,Custom5,Custom7");
    EXPECT_FALSE(QFile::exists(Path())) << "the old database is deleted";
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace kandortest::exchange_test
