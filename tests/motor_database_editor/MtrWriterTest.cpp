// The motor text files: number patterns, the three records line by line, the checks that
// refuse a motor, and how the file is written.

#include "motor_database_editor/motor_files/MtrFormat.h"
#include "motor_database_editor/motor_files/MtrWriter.h"
#include "motor_database_editor/motor_files/frmGenBlob.h"
#include "motor_database_editor/records/MotorEditor.h"
#include "tests/motor_database_editor/KandorTestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#include <vector>

using kandor::MtrFormat;
using kandor::MtrWriter;

namespace kandortest::mtr_writer_test {
namespace {

// A user's rights for the scope, so that a read-only file is read-only to the program: a
// test run by the superuser acts as an unprivileged user, in a folder that user may write.
class UserRights {
public:
    explicit UserRights(const std::string& folder)
    {
        // Without superuser rights there is nothing to give up; m_dropped stays false and the
        // destructor leaves the IDs alone.
        if (::geteuid() != 0)
            return;
        ::chmod(folder.c_str(), 0777);
        // The saved user id stays the superuser's, so the rights come back at the end.
        m_dropped = ::setresuid(kNobody, kNobody, 0) == 0;
    }
    ~UserRights()
    {
        // Runs only when the switch succeeded. The saved ID of 0 is what allows the process to
        // take the superuser's rights again.
        if (m_dropped)
            (void)::setresuid(0, 0, 0);
    }
    // A copy would take the rights back when it is destroyed, while the first object is still
    // meant to hold them down.
    UserRights(const UserRights&) = delete;
    UserRights& operator=(const UserRights&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool m_dropped = false;
};

TEST(MtrFormat, NumbersFollowTheirPatternWhateverTheLocale)
{
    // German writes a comma as the decimal sign, so a conversion that follows the default locale
    // would fail nearly all the cases with decimals.
    QLocale::setDefault(QLocale(QLocale::German));
    // A 0 in the pattern is a digit that is always written, a # one that is dropped when not
    // needed: 5 with ##000 gives 005, and 0.013043478 with ##0.00## rounds to 0.0130 and loses the
    // last zero. Halves go away from zero (0.5 gives 1), a result that rounds to zero has no minus
    // sign, and digits beyond the pattern's whole part are kept.
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {8, "##0", "8"},           {229.5, "##0", "230"},        {7.0710678, "##0.00", "7.07"},
        {3000, "####0.0", "3000.0"}, {0.0123456, "#0.0000", "0.0123"}, {12, "##0.0#", "12.0"},
        {12.25, "##0.0#", "12.25"}, {12.251, "##0.0#", "12.25"},  {1.5, "##0.00#", "1.50"},
        {1.2345, "##0.00#", "1.235"}, {2.675, "##0.00", "2.68"},   {-7.0710678, "##0.00", "-7.07"},
        {-0.001, "##0.00", "0.00"}, {5, "##000", "005"},          {0.013043478, "##0.00##", "0.013"},
        {1234567, "##0", "1234567"}, {0.4, "##0", "0"},            {0.5, "##0", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MtrFormat::Number(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    // In binary 0.1 + 0.2 is 0.30000000000000004. The stray 4 stands in the seventeenth decimal
    // place and the pattern has sixteen.
    EXPECT_EQ(MtrFormat::Number(0.1 + 0.2, "#0.0000000000000000", MtrFormat::Precision::Double), "0.3000000000000000");
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
    // The encoding has one byte per character: the accented letter and the euro sign have a code,
    // the Chinese character has none and becomes a question mark. The line gets its CR LF here.
    EXPECT_EQ(MtrFormat::Encode({QStringLiteral("\u00e9\u20ac\u4e2d")}), QByteArray("\xe9\x80?\r\n"));
}

class MtrWriterTest : public KandorTest {
protected:
    // Line n (from 1) of a record and its value text (the first 21 characters, trimmed).
    static QString Value(const QStringList& lines, int n) { return lines.at(n - 1).left(21).trimmed(); }
    // Runs the statements as they stand. An update without WHERE is enough where the test has
    // added a single motor.
    void Set(const std::string& sql) { m_db.ExecScript(sql); }
};

TEST_F(MtrWriterTest, RotaryRecordLineByLine)
{
    AddMotor(1, "R1", 0);
    // The inputs are chosen so that rounding and scaling show in the record; flux indexes 1 to 4
    // keep their saturation of 1.0.
    Set("UPDATE Motor SET MtrModel = 'ABC', MtrMotorId = '0x1A3', MtrRevision = '0x0002', ContinuousCurrent = 10, "
        "IntermittentCurrent = 30, Resistance = 2.5, Inductance = 10, RatedVoltage = 230, RatedOutput = 1.5, "
        "CommutationID = 1, HallInputOffset = 90, MaxBoost = 50, IntegralThermostat = 1 WHERE MotorID = 1;"
        "UPDATE RotaryMotor SET \"Torque Constant\" = 0.5, PolesPerRevolution = 8, ResolverPoles = 2, StallTorque = 3,"
        " Inertia = 1.5, MaximumSpeed = 3000, GearBox = 1, GearRatioNumerator = 1, GearRatioDenominator = 10 "
        "WHERE MotorID = 1;"
        "UPDATE Protection SET RthWA = 0.5, CthWA = 1200, RthWE = 0.25, CthWE = 12 WHERE MotorID = 1;"
        "UPDATE FluxSaturation SET Saturation = 0.9 WHERE MotorID = 1 AND `Index` = 5;"
        "UPDATE FluxSaturation SET Saturation = 0.8 WHERE MotorID = 1 AND `Index` = 6;"
        "UPDATE FluxSaturation SET Saturation = 0.7 WHERE MotorID = 1 AND `Index` = 7;"
        "UPDATE FluxSaturation SET Saturation = 0.6 WHERE MotorID = 1 AND `Index` = 8;");
    const MtrWriter::Result file = MtrWriter::GenMtrRotary(m_db, 1);
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    const QStringList& lines = file.lines;
    // Asserted, because the checks below read lines by index up to 40.
    ASSERT_EQ(lines.size(), 41);
    // No MtrFileName was set for this motor, and "*" takes its place.
    EXPECT_EQ(file.proposedName, "*");
    EXPECT_EQ(lines[0], "/* WARNING!!!! DO NOT MODIFY COMMENT FIELDS ON RECORDS");
    EXPECT_EQ(lines[2], "{\"ABC             \"},/* [name]                        :Motor Character String 16 Characters"
                        "                      */");
    EXPECT_EQ(lines[3], "{0x1A3},             /* [id]                          :Unique motor ID"
                        "                                           */");
    // Each saturation becomes a byte by multiplying with 255: 0.9 gives 229.5 and is written 230,
    // 0.8 gives 204, 0.7 gives 178.5 and is written 179, 0.6 gives 153.
    EXPECT_EQ(lines[33], "{255,255,255,255,230,204,179,153},   /* [flux_sat]    :Flux saturation table  (255 = 100%)"
                         "                       */");
    EXPECT_EQ(lines[40], "50                   /* [max_cont_curr_boost]         :maximum additional continuous current "
                         "capability allowed  */");
    // The comments are padded to a fixed end column, so lines with very different values still
    // have the same length.
    for (int n : {3, 4, 5, 7, 8, 20, 41})
        EXPECT_EQ(lines[n - 1].size(), 115) << "line " << n;
    const std::vector<std::pair<int, const char*>> values = {
        {5, "0x0002,"},          {6, "ROTARY_PM,"},  {7, "{0xA905},"},  {8, "7.07,"},      {9, "8,"},
        {10, "2,"},              {11, "3.00,"},      {12, "RPSS_CONVERT(20000),"},       {13, "RPS_CONVERT(3000.0),"},
        {18, "0.0644,"},         {19, "0.0384,"},    {21, "21.21,"},    {23, "1.5,"},      {25, "325,"},
        {26, "24.68,"},          {29, "0.50,"},      {30, "1200.0,"},   {31, "0.25,"},     {32, "12.0,"},
        {33, "10,"},             {35, "3,"},         {39, "{ 1, 1, 1999},"},             {40, "625.0,"}};
    // Pairs count lines from 1, as the record is read by people; Value turns that into the list's
    // index.
    for (const auto& [n, text] : values)
        EXPECT_EQ(Value(lines, n), text) << "line " << n;
    // The value takes the first 21 characters, so the comment starts at index 21. The uneven
    // brackets belong to the expected text.
    EXPECT_TRUE(lines[38].mid(21).startsWith("/* [[man_date[month][day][year]]"));
}

TEST_F(MtrWriterTest, RotaryChecksRefuseBeforeAnythingIsWritten)
{
    AddMotor(1, "R1", 0);
    Set("UPDATE Motor SET MtrModel = 'M', ContinuousCurrent = 10, IntermittentCurrent = 20, Resistance = 1, "
        "Inductance = 1, RatedVoltage = 230, RatedOutput = 1, MaxBoost = 0, HallInputOffset = 0 WHERE MotorID = 1;"
        "UPDATE RotaryMotor SET PolesPerRevolution = 8, ResolverPoles = 2, StallTorque = 1, Inertia = 1, "
        "GearRatioNumerator = 1, GearRatioDenominator = 1 WHERE MotorID = 1;"
        "UPDATE Protection SET RthWA = 1, CthWA = 1, RthWE = 1, CthWE = 1 WHERE MotorID = 1;");
    const QString gear = "Unable to Generate Mtr File. Gear Ratio must be an integer from 0 to 255";
    // The updates build on each other, because each case leaves its change in the database. The
    // third therefore sets the torque constant back to 1, or the torque error would hide the one
    // for the gear. The ratio is denominator over numerator: 7 / 2 is no integer, 256 / 1 is above
    // 255, 0 / 0 has no value, but 0 / 1 = 0 is accepted. A model of spaces passes the blank
    // check, so the next error is the missing voltage.
    const struct {
        const char* update;
        const char* error;  // empty: accepted
    } cases[] = {
        {"UPDATE RotaryMotor SET \"Torque Constant\" = 132.7", ""},
        {"UPDATE RotaryMotor SET \"Torque Constant\" = 132.71",
         "Error: Torque Constant must be less then 132.7 to avoid firmware overflow."},
        {"UPDATE RotaryMotor SET \"Torque Constant\" = 1, GearRatioDenominator = 7, GearRatioNumerator = 2", "gear"},
        {"UPDATE RotaryMotor SET GearRatioDenominator = 256, GearRatioNumerator = 1", "gear"},
        {"UPDATE RotaryMotor SET GearRatioDenominator = 0, GearRatioNumerator = 0", "gear"},
        {"UPDATE RotaryMotor SET GearRatioDenominator = 0, GearRatioNumerator = 1", ""},
        {"UPDATE Motor SET MtrModel = NULL", "Error: .mtr Model may not be blank"},
        {"UPDATE Motor SET MtrModel = '   ', RatedVoltage = NULL", "Unable to Generate Mtr File. RatedVoltage has no value."},
        {"UPDATE Motor SET RatedVoltage = 0", "Unable to Generate Mtr File. RatedVoltage must not be 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.update);
        Set(c.update);
        // "gear" is a short name in the table for the long message above.
        const QString expected = QString::fromLatin1(c.error) == "gear" ? gear : QString::fromLatin1(c.error);
        const MtrWriter::Result file = MtrWriter::GenMtrRotary(m_db, 1);
        EXPECT_EQ(file.error, expected);
        // A refused motor gives no lines at all, so a caller cannot write half a record.
        EXPECT_EQ(file.lines.size(), expected.isEmpty() ? 41 : 0);
    }
}

TEST_F(MtrWriterTest, LinearRecordValues)
{
    AddMotor(2, "L2", 1);
    // A cycle length in metres and a speed in metres per second are used, so the record shows the
    // conversions. Saturation is set to NULL at index 2 to see how a missing value is written.
    Set("UPDATE Motor SET MtrModel = 'LIN', ContinuousCurrent = 10, IntermittentCurrent = 20, Resistance = 2.5, "
        "Inductance = 10, RatedVoltage = 230, RatedOutput = 1, MaxBoost = 50, CommutationID = 1, HallInputOffset = 90,"
        " IntegralThermostat = 1, IntegralLimits = 1 WHERE MotorID = 2;"
        "UPDATE LinearMotor SET ElectricalCycleLength = 0.032, MaximumSpeed = 5, ForceConstant = 100, StallForce = 90,"
        " Mass = 4.5, Ironless = 1 WHERE MotorID = 2;"
        "UPDATE Protection SET RthWA = 1, CthWA = 1, RthWE = 1, CthWE = 1 WHERE MotorID = 2;"
        "UPDATE FluxSaturation SET Saturation = 0.5 WHERE MotorID = 2 AND `Index` = 1;"
        "UPDATE FluxSaturation SET Saturation = NULL WHERE MotorID = 2 AND `Index` = 2;");
    const MtrWriter::Result file = MtrWriter::GenMtrLinear(m_db, 2);
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    const QStringList& lines = file.lines;
    ASSERT_EQ(lines.size(), 41);
    const std::vector<std::pair<int, const char*>> values = {
        {6, "LINEAR_PM_IRONLESS,"}, {7, "{0x000B},"}, {8, "7.07,"},  {9, "32,"},  {10, "0,"}, {12, "20.00,"},
        {13, "RPS_CONVERT(300.0),"}, {18, "0.0302,"}, {19, "0.0384,"}, {22, "RPS_CONVERT(300.0),"}, {25, "325,"},
        {26, "47.14,"},             {33, "1,"},        {35, "4,"},     {40, "2500.0,"}, {41, "50"}};
    for (const auto& [n, text] : values)
        EXPECT_EQ(Value(lines, n), text) << "line " << n;
    // 0.5 * 255 = 127.5 is written as 128. The NULL leaves its place empty between two commas, so
    // the later values keep their positions.
    EXPECT_TRUE(lines[33].startsWith("{128,,255,255,255,255,255,255},   ")) << lines[33].toStdString();
    // The spelling of this label is part of the expected text and must match letter for letter.
    EXPECT_TRUE(lines[14].contains(":Asychronous motor slip frequency (rad/s)"));

    // Just above the limit of 13902.07. The value stays in the database, so for the next check the
    // motor has two faults and the message tells which is looked at first.
    Set("UPDATE LinearMotor SET ForceConstant = 13902.08");
    EXPECT_EQ(MtrWriter::GenMtrLinear(m_db, 2).error,
              "Error: Force Constant must be less then 13902.07 to avoid firmware overflow.");
    Set("UPDATE Motor SET MtrModel = ''");
    EXPECT_EQ(MtrWriter::GenMtrLinear(m_db, 2).error, "Error: .mtr Model may not be blank") << "checked first";
}

TEST_F(MtrWriterTest, InductionRecordValues)
{
    AddMotor(3, "I3", 2);
    // MtrFileName and MtrNameComment are set here: the first becomes the proposed file name, the
    // second goes into the comment of the name line.
    Set("UPDATE Motor SET MtrModel = 'IND', RatedVoltage = 230, RatedOutput = 5, MaxBoost = 0, "
        "MtrFileName = 'ind5' WHERE MotorID = 3;"
        "UPDATE InductionMotor SET IndContCurrent = 10, IndIntCurrent = 20, MagnetizingCurrent = 4, BaseFrequency = 60,"
        " BaseSpeed = 1750, PolesPerRevolution = 4, ResolverPoles = 2, X1 = 0.5, X2 = 0.6, Xm = 20, R1 = 0.3, "
        "R2 = 0.2, StallTorque = 10, Inertia = 0.001, MaximumSpeed = 3000, MaxVoltage = 460, "
        "MtrNameComment = 'Induction 5 kW' WHERE MotorID = 3;");
    MtrWriter::Result file = MtrWriter::GenMtrInduction(m_db, 3);
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    EXPECT_EQ(file.proposedName, "ind5");
    const QStringList& lines = file.lines;
    ASSERT_EQ(lines.size(), 41);
    // The 14 characters of the comment are filled up with 21 spaces to a width of 35.
    EXPECT_TRUE(lines[2].endsWith(":Motor Character String Induction 5 kW" + QString(21, ' ') + "*/"));
    EXPECT_TRUE(lines[4].endsWith(":Revision */"));
    const std::vector<std::pair<int, const char*>> values = {
        {6, "ROTARY_INDUCTION,"}, {7, "{0x0105},"}, {8, "10.00,"},  {12, "RPSS_CONVERT(10000),"},
        {13, "RPS_CONVERT(1750.0),"}, {14, "0.40,"}, {15, "10.472,"}, {16, "0.0217,"}, {18, "0.8696,"},
        {19, "0.013,"},           {24, "650,"},      {25, "325,"},   {26, "44.0,"},  {34, "{0,0,0,0,0,0,0,0},"},
        {35, "3,"},               {41, "0"}};
    for (const auto& [n, text] : values)
        EXPECT_EQ(Value(lines, n), text) << "line " << n;

    // The base speed is rounded to a whole number with halves going to the even neighbour: 1750.5
    // falls to 1750 and 1751.5 rises to 1752. MtrFormat::Number rounds halves away from zero, so
    // the two must not be exchanged.
    Set("UPDATE InductionMotor SET BaseSpeed = 1750.5 WHERE MotorID = 3");
    EXPECT_EQ(Value(MtrWriter::GenMtrInduction(m_db, 3).lines, 13), "RPS_CONVERT(1750.0),");
    Set("UPDATE InductionMotor SET BaseSpeed = 1751.5 WHERE MotorID = 3");
    EXPECT_EQ(Value(MtrWriter::GenMtrInduction(m_db, 3).lines, 13), "RPS_CONVERT(1752.0),");
}

TEST_F(MtrWriterTest, GenMtrAsksBeforeReplacingAFileAndWritesCrLfLines)
{
    AddMotor(1, "R1", 0);
    Set("UPDATE Motor SET MtrModel = 'M', ContinuousCurrent = 10, IntermittentCurrent = 20, Resistance = 1, "
        "Inductance = 1, RatedVoltage = 230, RatedOutput = 1, MaxBoost = 0, HallInputOffset = 0 WHERE MotorID = 1;"
        "UPDATE RotaryMotor SET \"Torque Constant\" = 1, PolesPerRevolution = 8, ResolverPoles = 2, StallTorque = 1,"
        " Inertia = 1, GearRatioNumerator = 1, GearRatioDenominator = 1 WHERE MotorID = 1;"
        "UPDATE Protection SET RthWA = 1, CthWA = 1, RthWE = 1, CthWE = 1 WHERE MotorID = 1;");
    Messages messages;
    TestMainWin window;
    window.files = {Path()};
    ASSERT_TRUE(window.Load("/Blob"));
    window.lvwDB->setCurrentItem(window.lvwDB->topLevelItem(0));
    const QString target = QString::fromStdString(m_dir.File("out.mtr"));
    {
        // The block closes the old file before the window is asked to replace it.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    window.mtrPath = target;
    messages.answers = {kandor::MessageBox::Answer::Cancel};
    window.GenMtr();
    // The question must come before the file is touched; the check of the contents below shows
    // that Cancel left them alone.
    EXPECT_EQ(messages.texts, QStringList{"File: " + target + " already exists. Overwrite?"});
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old contents");
    // The QFile object is opened again further down, which works only after it has been closed.
    file.close();

    // OK replaces the old file even when it is read-only: the new one is written afresh.
    ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadOther));
    // A comma as decimal sign would break the file, so it is written under a locale that uses one.
    QLocale::setDefault(QLocale(QLocale::German));
    {
        // Whether a read-only file can be removed and made anew depends on the rights to its
        // folder, so the folder is opened to the unprivileged user. The inner block ends the loss
        // of rights right after the write.
        UserRights user(m_dir.Path().string());
        window.GenMtr();
    }
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The expected bytes are generated after the locale was put back, so equality also shows that
    // the German locale left no trace in the file.
    EXPECT_EQ(bytes, MtrFormat::Encode(MtrWriter::GenMtrRotary(m_db, 1).lines));
    // As many line ends as lines: the last line has its CR LF too.
    EXPECT_EQ(bytes.count("\r\n"), 41);
    EXPECT_TRUE(bytes.endsWith("*/\r\n"));
    EXPECT_EQ(window.proposedMtrName, "*");
    EXPECT_EQ(messages.texts.size(), 2) << "the question, asked twice, and nothing else";
}

// A new motor as a user makes it: New, the visible fields typed in, the editor closed, then
// the file commands, with the gearbox, the software protection and the flux table left
// as the database gives them.
class NewMotorFilesTest : public MtrWriterTest {
protected:
    using Fields = std::vector<std::pair<const char*, const char*>>;

    void SetUp() override
    {
        window.files = {Path()};
        ASSERT_TRUE(window.Load("/Blob"));
    }
    // Presses a New command, types into the editor it opens and closes it, which saves the motor.
    // The ID must be the one the new motor will get, since the editor is looked up by it. The
    // function returns void because ASSERT needs that.
    void Fill(QPushButton* command, short id, const Fields& fields, const QString& encoder = QString())
    {
        command->click();
        Settle();
        // A QPointer becomes null when its object is deleted, so the check at the end can tell
        // that the editor is gone without touching a dead pointer.
        QPointer<kandor::MotorEditor> editor = window.Editors.value(kandor::MotorEditor::EditorKeyFor(id));
        ASSERT_TRUE(editor);
        for (const auto& [name, text] : fields) {
            auto* box = editor->findChild<QLineEdit*>(name);
            // A field that is hidden or disabled is refused, so the test cannot fill in anything a
            // user could not. isVisibleTo asks about the field inside the editor, whatever the
            // state of the editor itself.
            ASSERT_TRUE(box && box->isVisibleTo(editor) && box->isEnabled()) << name;
            box->setText(text);
        }
        if (!encoder.isEmpty()) {
            auto* choice = editor->findChild<QComboBox*>("dcEncoder");
            // findText gives -1 for a text that is not in the list, and the box would then be left
            // without a choice.
            choice->setCurrentIndex(choice->findText(encoder));
        }
        editor->close();
        // Lets the pending events run, among them the deletion of the closed editor, before the
        // pointer is looked at.
        Settle();
        EXPECT_FALSE(editor) << "the editor saved and closed";
    }
    void Select(short id)
    {
        // Searches by the ID column, so the order of the list does not matter. Without a match the
        // selection stays as it was.
        for (int i = 0; i < window.lvwDB->topLevelItemCount(); ++i)
            if (window.lvwDB->topLevelItem(i)->text(kandor::MainWin::ColID) == QString::number(id))
                window.lvwDB->setCurrentItem(window.lvwDB->topLevelItem(i));
    }
    QStringList WrittenLines(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // The file ends with CR LF, so the split gives one empty piece after the last line: 41
        // lines make 42 pieces, and the last is removed.
        QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
        lines.removeLast();
        return lines;
    }

    // Declared before the window and so destroyed after it: messages that come up while the window
    // is being closed still find their receiver.
    Messages messages;
    TestMainWin window;
};

TEST_F(NewMotorFilesTest, ANewMotorWithItsVisibleFieldsFilledGoesIntoItsFiles)
{
    // The database is empty, so the first motor has ID 0. Gear ratio, thermal values and
    // saturation are not typed in, and the checks below see what the column defaults make of them.
    Fill(window.btnNewRotary, 0,
         {{"txtModel", "Rotary 0"}, {"txtTorqueConstant", "0.75"}, {"txtInertia", "1.25"},
          {"txtPolesPerRevolution", "8"}, {"txtResistance", "2.5"}, {"txtInductance", "8"},
          {"txtRatedVoltage", "230"}, {"txtMaximumSpeed", "3000"}, {"txtIntermittentCurrent", "30"},
          {"txtContinuousCurrent", "10"}, {"txtMtrModel", "ROT0"}, {"txtLinesPerRevolution", "1000"},
          {"txtMotorId", "0x1A3"}, {"txtRev", "0x01"}},
         "SRS/SRM");
    window.mtrPath = QString::fromStdString(m_dir.File("rotary.mtr"));
    Select(0);
    window.GenMtr();
    // No message means that the motor passed the writer's checks. A missing gear or thermal value
    // would have been refused.
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
    const QStringList rotary = WrittenLines(window.mtrPath);
    ASSERT_EQ(rotary.size(), 41);
    EXPECT_EQ(Value(rotary, 7), "{0x000},") << "no gearbox";
    // This and the next three lines are the Protection defaults 0.1, 1000, 0.05 and 200 in the
    // patterns of the record.
    EXPECT_EQ(Value(rotary, 29), "0.10,");
    EXPECT_EQ(Value(rotary, 30), "1000.0,");
    EXPECT_EQ(Value(rotary, 31), "0.05,");
    EXPECT_EQ(Value(rotary, 32), "200.0,");
    EXPECT_EQ(Value(rotary, 33), "1,") << "gear ratio 1:1";
    EXPECT_TRUE(rotary[33].startsWith("{255,255,255,255,255,255,255,255},")) << rotary[33].toStdString();
    EXPECT_EQ(Value(rotary, 41), "0") << "no current boost";

    // Its blob, from the "Generate Blob" window with the options it opens with.
    const QString blobPath = QString::fromStdString(m_dir.File("rotary.blb"));
    bool generated = false;
    // GenBlob opens a modal window and does not return until that is closed. The timer fires
    // inside the window's event loop, generates the blob and then closes the window with reject;
    // without that the test would hang.
    QTimer::singleShot(0, &window, [&] {
        if (auto* blob = qobject_cast<kandor::frmGenBlob*>(QApplication::activeModalWidget())) {
            blob->Generate(blobPath);
            generated = true;
            blob->reject();
        }
    });
    window.GenBlob();
    // Shows that the timer really met the window; otherwise the checks below would only report a
    // missing file.
    EXPECT_TRUE(generated);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
    QFile blob(blobPath);
    ASSERT_TRUE(blob.open(QIODevice::ReadOnly));
    const QByteArray image = blob.readAll();
    ASSERT_EQ(image.size(), 256);
    EXPECT_EQ(image[104], 1) << "gear ratio";
    // The length is given because the expected bytes contain zeros, at which a plain string
    // literal would be cut off.
    EXPECT_EQ(image.mid(96, 8), QByteArray("\x03\xE8\x00\x64\x00\xC8\x00\x32", 8)) << "the thermal defaults";
    EXPECT_EQ(image.mid(110, 8), QByteArray(8, '\xFF'));

    // The rotary motor took ID 0, so this one gets 1. No encoder is passed, and the box keeps the
    // choice the editor opened with.
    Fill(window.btnNewLinear, 1,
         {{"txtModel", "Linear 1"}, {"txtForceConstant", "100"}, {"txtMass", "4.5"},
          {"txtElectricalCycleLength", "0.032"}, {"txtResistance", "2.5"}, {"txtInductance", "10"},
          {"txtRatedVoltage", "230"}, {"txtMaximumSpeed", "5"}, {"txtIntermittentCurrent", "20"},
          {"txtContinuousCurrent", "10"}, {"txtMtrModel", "LIN1"}});
    window.mtrPath = QString::fromStdString(m_dir.File("linear.mtr"));
    Select(1);
    window.GenMtr();
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('|').toStdString();
    const QStringList linear = WrittenLines(window.mtrPath);
    ASSERT_EQ(linear.size(), 41);
    // Ironless was not chosen, so the type lacks the _IRONLESS ending that the linear record above
    // has.
    EXPECT_EQ(Value(linear, 6), "LINEAR_PM,");
    EXPECT_EQ(Value(linear, 29), "0.10,");
    EXPECT_EQ(Value(linear, 32), "200.0,");
    EXPECT_TRUE(linear[33].startsWith("{255,255,255,255,255,255,255,255},"));
}

} // namespace
} // namespace kandortest::mtr_writer_test
