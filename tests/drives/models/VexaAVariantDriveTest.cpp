// The VexaAB, VexaAD and VexaT drive objects: what their tables define, how they keep in a
// ".tdb" file, and on the simulated drive their status texts, the "AC Line Loss Check"
// rule, the STO choice of the advanced products, the VexaT reset and its Modbus lines.

#include "drives/models/VexaABDevice.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaABStorage.h"
#include "drives/models/VexaADDevice.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADStorage.h"
#include "drives/models/VexaAVariantParameters.h"
#include "drives/models/VexaTDevice.h"
#include "drives/models/VexaTDrive.h"
#include "drives/models/VexaTStorage.h"
#include "drives/service/VexaAServiceInfo.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"
#include "tests/support/TempDir.h"
#include "tests/drives/models/VexaAnalogOnLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vexa_a_variant_drive_test {
namespace {

using namespace tztest;
using Texts = std::vector<std::string>;

// The cast is unchecked, so pass only an attribute that really is an index selection. A list of
// four strings counts as 3 choices.
std::size_t Choices(TzAttribute& attribute)
{
    // The list also holds its invalid entry.
    return static_cast<TzIndexSelection&>(attribute).GetOptions()->GetStrings().size() - 1;
}

// Keeps the order of the list, so a caller can check positions as well as presence.
Texts Names(const std::vector<TzAttribute*>& attributes)
{
    Texts names;
    for (TzAttribute* attribute : attributes)
        names.push_back(attribute->GetName());
    return names;
}

// For tests that need no simulated drive. The factory stays installed until the fixture is
// destroyed, after the drives a test body owns are gone.
struct Variants : ::testing::Test {
    VexaAFactoryScope factory;
    MessageRecorder boxes;
};

// One row per variant holds what differs; the checks in the loop that use literals hold for the
// three variants alike.
TEST_F(Variants, EachDefinesItsOwnTablesOnTheVexaAMachinery)
{
    // The version serves twice: it is the drive's own version and also the default number held by
    // the attribute named in the firmware column.
    struct Case {
        VexaADrive* drive;
        int classId;
        unsigned version;
        std::size_t attributes; // besides the object name
        std::size_t statuses;
        std::size_t baudRates;
        const char* firmware;
        const char* acceleration; // default text on a rotary motor
        const char* lastProperty;
    };
    // Make hands over a raw pointer, so ownership is taken at once. The rows below only borrow
    // these drives, which must outlive the loop.
    std::unique_ptr<VexaADrive> ab(factory.Make<VexaABDrive>());
    std::unique_ptr<VexaADrive> ad(factory.Make<VexaADDrive>());
    std::unique_ptr<VexaADrive> t(factory.Make<VexaTDrive>());
    const Case cases[] = {
        {ab.get(), -900, 260, 162, 19, 10, "VexaAB Current Firmware Version", "31.25", "Shunt Resistor Connection"},
        {ad.get(), -1300, 258, 166, 19, 6, "VexaAD Current Firmware Version", "416.67", "Shunt Resistor Connection"},
        {t.get(), -700, 516, 161, 18, 8, "VexaT Current Firmware Version", "416.67", "STO Circuit Verification Mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classId);
        VexaADrive& drive = *c.drive;
        EXPECT_EQ(drive.GetClass(), c.classId);
        EXPECT_EQ(drive.GetVersion(), c.version);
        EXPECT_EQ(drive.Parameters().All().size(), c.attributes);
        EXPECT_EQ(drive.GetProperties().size(), 54u);
        EXPECT_EQ(drive.GetStatus().size(), c.statuses);
        EXPECT_EQ(drive.GetChildren().size(), 18u);
        EXPECT_EQ(Choices(drive.Attr("Baud Rate")), c.baudRates);
        EXPECT_EQ(static_cast<TzUlongAttribute&>(drive.Attr(c.firmware)).GetInternalValue(), c.version);
        EXPECT_EQ(drive.Attr("Acceleration").GetDefaultValue(), c.acceleration);
        EXPECT_EQ(drive.GetProperties().back()->GetName(), c.lastProperty);
        // Parameter 217 is one choice at position 23; there is no field weakening mode.
        TzAttribute& limitMode = *drive.GetProperties().at(23);
        EXPECT_EQ(limitMode.GetName(), "Velocity Limit Mode");
        EXPECT_EQ(limitMode.GetAttribute(), 217);
        EXPECT_EQ(limitMode.GetAsString(), "Disabled");
        EXPECT_EQ(drive.Find("Field Weakening Mode"), nullptr);
        // No firmware gates: every firmware has the STO choice and the 13-character status.
        EXPECT_EQ(drive.Attr("STO Circuit Verification Mode").GetFirstVersion(), 0u);
        // The attribute number packs two values: 11 in the upper 16 bits and 0 in the lower,
        // 720896 in all.
        EXPECT_EQ(drive.Attr("Statuses").GetAttribute(), (11 << 16) | 0);
        EXPECT_EQ(drive.Attr("Statuses").GetAsString().size(), 13u);
    }
    EXPECT_EQ(ad->Attr("Over Temperature Fault Config").GetAsString(), "0000");
    EXPECT_EQ(ad->Attr("Over Temperature Fault Setting").GetAsString(), "Disable");
    // This looks only at the property list. It does not say whether a lookup by name would find
    // the level attribute.
    const Texts adProperties = Names(ad->GetProperties());
    EXPECT_EQ(std::count(adProperties.begin(), adProperties.end(), "Over Temperature Fault Level"), 0);

    // The first entry fixes the pair type for the bare braces after it. The space at the end of
    // "Modbus Run Function Control " belongs to the name being looked up, so it must not be
    // trimmed.
    for (const auto& [name, text] : {std::pair{"Baud Rate", "115200 bps"}, {"Modbus Enable", "Enable"},
                                     {"Modbus Input Function Control", "Enable"},
                                     {"Modbus Run Function Control ", "Enable"}, {"Serial Port Cfg", "0106"},
                                     {"Io Control Authority", "0011"}, {"Zero Clamp", "0"}})
        EXPECT_EQ(t->Attr(name).GetAsString(), text) << name;
    EXPECT_EQ(t->Attr("Baud Rate").GetTooltips(), "Modbus Communication Baudrate");
    // Absence is tested with Find, which gives a pointer that can be null; Attr gives a reference
    // and suits only attributes that exist.
    EXPECT_EQ(t->Find("Temperature"), nullptr);
    EXPECT_EQ(t->Find("Fault Output Config"), nullptr);
    EXPECT_EQ(t->GetTuning(), nullptr);
    EXPECT_EQ(t->GetScope(), nullptr);
    EXPECT_NE(ab->GetScope(), nullptr);
    // The names are kept in one local vector because both iterators below must come from the same
    // container. Order counts in the comparison of the last five.
    const Texts tProperties = Names(t->GetProperties());
    EXPECT_EQ(Texts(tProperties.end() - 5, tProperties.end()),
              (Texts{"Shunt Overload Fault Trip Level Offset", "Warning Status", "External Shunt Resistance",
                     "External Shunt Resistor Power Rate", "STO Circuit Verification Mode"}));
}

// An address of 0xFFFFFFFF marks an attribute without a Modbus register. The parameter list leaves
// out the object name, so its address is checked apart: 42 from the list and the name at 960 make
// 43.
TEST_F(Variants, TheVexaTModbusMapGivesItsRegisters)
{
    std::unique_ptr<VexaTDrive> t(factory.Make<VexaTDrive>());
    std::size_t addressed = 0;
    std::size_t wide = 0;
    for (TzAttribute* attribute : t->Parameters().All()) {
        // The comparison adds 0 or 1 to the count.
        addressed += attribute->GetModbusAddress() != 0xFFFFFFFFu;
        wide += attribute->GetModbusByteSize() == 4;
    }
    EXPECT_EQ(addressed, 42u) << "43 with the object name";
    EXPECT_EQ(wide, 7u);
    EXPECT_EQ(t->GetName()->GetModbusAddress(), 960u);
}

// The same target is first offered a drive of another family and then one of its own, so the
// second copy also shows that the refused one did no lasting harm.
TEST_F(Variants, ACopyTakesADriveOfTheOwnFamilyOnly)
{
    const auto texts = [](VexaADrive& drive) {
        Texts values;
        for (TzAttribute* attribute : drive.GetProperties())
            values.push_back(attribute->GetAsString());
        return values;
    };
    // Returns the pointer it was given, so a drive can be made and edited inside the loop's list.
    // It does not take ownership; the loop body does that.
    const auto edited = [](VexaADrive* drive) {
        drive->GetName()->SetAsString("Source", TzValueOrigin::Given);
        drive->Attr("Velocity Limit Mode").SetAsString("Analog Input", TzValueOrigin::Given);
        drive->Attr("Drive Address").SetAsString("33", TzValueOrigin::Given);
        drive->Attr("Zero Clamp").SetInternalAsString("120");
        return drive;
    };
    std::unique_ptr<VexaADrive> vexaA(factory.Make<VexaADrive>());
    vexaA->GetName()->SetAsString("Source", TzValueOrigin::Given);
    for (VexaADrive* source : std::initializer_list<VexaADrive*>{edited(factory.Make<VexaABDrive>()),
                                                                 edited(factory.Make<VexaTDrive>())}) {
        std::unique_ptr<VexaADrive> owned(source);
        SCOPED_TRACE(source->GetClass());
        // The target is made with the same class as the source. One arm is cast to the base
        // pointer so that both arms of the conditional share a type.
        std::unique_ptr<VexaADrive> target(source->GetClass() == VexaABDrive::kClassId
                                               ? static_cast<VexaADrive*>(factory.Make<VexaABDrive>())
                                               : factory.Make<VexaTDrive>());
        const Texts before = texts(*target);
        target->Copy(vexaA.get(), true);
        EXPECT_EQ(texts(*target), before) << "a VexaA source changes nothing";
        target->Copy(source, true);
        EXPECT_EQ(texts(*target), texts(*source));
    }
}

// ---- Off line in a ".tdb" file ----------------------------------------------------------

TEST_F(Variants, AVariantDriveKeepsItsValuesInATdbFile)
{
    // Declared first so that the directory outlives both stores, which work in the same tmp path.
    // The inner scope ends the first store before the second opens there.
    TempDir dir;
    const std::string tmp = (dir.Path() / "tmp").string();
    const std::string file = (dir.Path() / "drives.tdb").string();
    Texts saved;
    {
        DBStorage db(tmp);
        db.OpenDB();
        // The order of declaration matters: drive, device and store are destroyed in reverse, so
        // neither the drive nor the device outlives what it points to.
        VexaTDevice device;
        device.SetStorage(&db);
        device.SetOffLine(true);
        std::unique_ptr<VexaTDrive> drive(factory.Make<VexaTDrive>());
        drive->Create(&device);
        ASSERT_TRUE(drive->Attr("Velocity Limit Mode").SetAsString("Manual and Analog", TzValueOrigin::Given));
        ASSERT_TRUE(drive->Attr("Baud Rate").SetAsString("57600 bps", TzValueOrigin::Given));
        ASSERT_TRUE(drive->Attr("Shunt Overload Fault Trip Level Offset").SetAsString("12", TzValueOrigin::Given));
        // Writes to the store directly, past the drive object: -700 is the VexaT type id, 1 the
        // instance attached again below, and 600 the value. The live drive does not pick it up, so
        // the texts saved next still hold the old firmware version.
        ASSERT_TRUE(db.WriteUlong(-700, 1, -997, 600, 4));
        for (TzAttribute* attribute : drive->GetProperties())
            saved.push_back(attribute->GetAsString());
        db.SaveDBAs(file);
    }
    DBStorage db(tmp);
    db.OpenDB(file);
    VexaTDevice device;
    device.SetStorage(&db);
    device.SetOffLine(true);
    std::unique_ptr<VexaTDrive> drive(factory.Make<VexaTDrive>());
    // Instance 1 is the record the first drive created; the refresh then brings the stored values
    // into the new object.
    drive->Attach(&device, 1, 0);
    drive->Refresh();
    Texts read;
    for (TzAttribute* attribute : drive->GetProperties())
        read.push_back(attribute->GetAsString());
    // Position 47 is the firmware version, the one text that differs from the live drive because
    // of the direct write.
    saved.at(47) = "600"; // the stored firmware version is shown...
    EXPECT_EQ(read, saved);
    EXPECT_EQ(drive->GetVersion(), 516u) << "...but VexaT keeps its own version field";
    // Follows the baud rate: the default 115200 bps goes with 0106, and the 57600 bps set above
    // turns the last digit into 5.
    EXPECT_EQ(drive->Attr("Serial Port Cfg").GetAsString(), "0105");
    EXPECT_TRUE(boxes.Boxes().empty());
}

// ---- On the simulated drive -------------------------------------------------------------

using VexaABOnLine = VexaAnalogOnLine<VexaABDrive, VexaABStorage, VexaABDevice>;
using VexaADOnLine = VexaAnalogOnLine<VexaADDrive, VexaADStorage, VexaADDevice>;
using VexaTOnLine = VexaAnalogOnLine<VexaTDrive, VexaTStorage, VexaTDevice>;

TEST_F(VexaABOnLine, TheVelocityLimitModeIsWrittenToParameter217)
{
    Attach();
    ASSERT_TRUE(drive->Attr("Velocity Limit Mode").SetAsString("Manual Limit", TzValueOrigin::Given));
    // The command is CHP, then parameter 217, then the value 1 for "Manual Limit". Attach clears
    // the log, so only this write is in it.
    EXPECT_EQ(link.Commands(), Texts{"CHP2171"});
}

TEST_F(VexaABOnLine, AKnownDriveModelLosesTheSinglePhaseChoiceAndShowsTheDrivesValue)
{
    Attach();
    EXPECT_EQ(Choices(drive->Attr("AC Line Loss Check")), 3u) << "model 0 is undefined";
    // The fixture reports model 0. A new drive object is attached after the model changes, so that
    // the choices are built afresh from model 100.
    drive.reset(factory.Make<VexaABDrive>());
    link.drive.SetValue("SET700", "100");
    Attach();
    TzAttribute& lineLoss = drive->Attr("AC Line Loss Check");
    EXPECT_EQ(Choices(lineLoss), 2u);
    EXPECT_EQ(lineLoss.GetAsString(), "Disable") << "what the drive holds, not the first choice";
    ASSERT_TRUE(lineLoss.SetAsString("Enable", TzValueOrigin::Given));
    // The line loss choice also shows in this mode text, which reads 0000 once the check is
    // enabled.
    EXPECT_EQ(drive->Attr("Selection of 4 Basic Modes").GetAsString(), "0000");
    EXPECT_FALSE(drive->Attr("STO Circuit Verification Mode").GetEnabled()) << "product 1301";
}

TEST_F(VexaABOnLine, StatusTextsComeFromTheVexaABTables)
{
    // Must come before Attach, and replaces the fixture's product 1301, for which the STO choice
    // is disabled.
    link.drive.SetValue("SET702", "1310");
    Attach();
    EXPECT_TRUE(drive->Attr("STO Circuit Verification Mode").GetEnabled()) << "the advanced product";
    // The digits after W are a hexadecimal mask: 0004 sets bit 2, which the warning status shows
    // as the third digit from the right.
    EXPECT_EQ(StatusText(" P00000W0004"), "Warning : Abnormal Single Turn Resolution");
    EXPECT_EQ(drive->Attr("Warning Status").GetAsString(), "0000000000000100");
    EXPECT_EQ(StatusText(" P00000E0037"), "Single Turn Counting Fault");
    EXPECT_EQ(StatusText(" P00000E0039"), "Converter Pulse Fault");
    // Depends on the call before it: the text kept is that of E0039.
    EXPECT_EQ(StatusText(" P00000E003B"), "Converter Pulse Fault") << "an unknown code changes nothing";
    // The bit set by W0004 is gone after the fault replies.
    EXPECT_EQ(drive->Attr("Warning Status").GetAsString(), "0000000000000000");
}

TEST_F(VexaADOnLine, StatusTextsComeFromTheVexaADTables)
{
    link.drive.SetValue("SET702", "510");
    Attach();
    EXPECT_TRUE(drive->Attr("STO Circuit Verification Mode").GetEnabled());
    EXPECT_EQ(StatusText(" P00000E003F"), "Auxiliary Encoder Fault");
    EXPECT_EQ(StatusText(" P00000E0058"), "Position Difference Overflow Fault");
    // The same mask gives "Abnormal Single Turn Resolution" on a VexaAB, so this tells the two
    // tables apart.
    EXPECT_EQ(StatusText(" P00000W0004"), "Warning : Power Up Over Speed Warning");
    // The code E0080 leaves the previous text standing, even though that text was a warning and
    // not a fault.
    EXPECT_EQ(StatusText(" P00000E0080"), "Warning : Power Up Over Speed Warning");
}

TEST_F(VexaTOnLine, StatusTextsComeFromTheVexaTTables)
{
    Attach();
    // 0600 is 0400 plus 0200, two warnings at once, so the text starts with their count and joins
    // both names.
    EXPECT_EQ(StatusText(" P00000W0600"), "(2) : Warning : Compliance,  Warning : Collision");
    // The two spaces before "Fault" are part of the expected text.
    EXPECT_EQ(StatusText(" P00000E0057"), "Overtravel Limit  Fault");
    EXPECT_EQ(StatusText(" P00000E0022"), "Overtravel Limit  Fault");
}

TEST_F(VexaTOnLine, TheAdvancedProductOfTheVexaTListEnablesTheStoChoice)
{
    Attach();
    EXPECT_FALSE(drive->Attr("STO Circuit Verification Mode").GetEnabled());
    // The first attach saw product 1301. A new drive is made and the product changed before
    // attaching again, so nothing is carried over from the first object.
    drive.reset(factory.Make<VexaTDrive>());
    link.drive.SetValue("SET702", "312");
    Attach();
    EXPECT_EQ(drive->GetServiceInfo()->GetProductCode().GetAsString(), "TARSK : VexaA_T Advanced");
    EXPECT_TRUE(drive->Attr("STO Circuit Verification Mode").GetEnabled());
}

TEST_F(VexaTOnLine, AResetWaitsFiveSecondsBeforeLiv)
{
    // The simulated drive has to acknowledge the reset command for the sequence to go on to the
    // wait.
    link.drive.AddAcknowledged("ETC16");
    Attach();
    std::vector<int> waits;
    std::size_t commandsBeforeWait = 0;
    // Stands in for the real wait, so the test does not pause for five seconds. It notes how many
    // commands had been sent when the wait began, which splits the log into before and after.
    drive->SetResetWait([&](int milliseconds) {
        waits.push_back(milliseconds);
        commandsBeforeWait = link.Commands().size();
    });
    drive->ResetDrive(false);
    EXPECT_EQ(waits, std::vector<int>{5000});
    const Texts commands = link.Commands();
    // Guards the index below: with a count of 0, subtracting 1 from the unsigned value would wrap
    // round.
    ASSERT_GE(commandsBeforeWait, 1u);
    EXPECT_EQ(commands.at(commandsBeforeWait - 1), "ETC16");
    ASSERT_GT(commands.size(), commandsBeforeWait);
    // With n commands sent before the wait, index n - 1 is the last one before it and index n the
    // first one after it.
    EXPECT_EQ(commands.at(commandsBeforeWait), "LIV");
}

}  // namespace
}  // namespace vexa_a_variant_drive_test
