// The Fenn drive object: its types and options, its product type word, the values it
// keeps in step, its copy and its storage in a ".tdb" file.

#include "app/factory/TzMasterFactory.h"
#include "drives/io/TzDeviceNetFenn.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzKestDevice.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/params/TzOperMode.h"
#include "drives/service/TzServiceInfo.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/OffLineFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace fenn_drive_test {
namespace {

using namespace tztest;

// The fixture supplies the factory and records messages; the drives themselves are made inside
// each test and are not attached to a line. Most come from Make. Tests of older firmware build the
// drive by hand, because the version has to be set between construction and Init, where Make
// offers no step.
struct FennDriveTest : ::testing::Test {
    FennDriveTest() { TzObject::SetFactory(&factory); }
    ~FennDriveTest() override { TzObject::SetFactory(nullptr); }

    // A new drive of the type from the factory, its product type set first when given.
    std::unique_ptr<TzDrive> Make(int type, int productType = -1)
    {
        // If the factory gives no TzDrive, the cast yields null. The steps below then skip it and
        // the caller receives an empty pointer, which a test can assert on.
        std::unique_ptr<TzDrive> drive(dynamic_cast<TzDrive*>(factory.CreateObject(type)));
        // A negative product type means none was given. The word is set ahead of Init so that it
        // is already known when Init sets up the drive's children.
        if (drive && productType >= 0)
            drive->SetProductType(productType);
        if (drive)
            drive->Init();
        return drive;
    }

    TzMasterFactory factory;
    MessageRecorder boxes;
};

// Returns the selectable texts of an index selection. The cast is unchecked, so the attribute must
// really be a TzIndexSelection, and its list must not be empty because the last entry is removed.
// The list is a local copy, so the options keep that entry.
std::vector<std::string> Choices(TzAttribute& attribute)
{
    std::vector<std::string> texts = static_cast<TzIndexSelection&>(attribute).GetOptions()->GetStrings();
    texts.pop_back(); // the entry for an unexpected value
    return texts;
}

// The cast is unchecked: pass only attributes that are TzUlongAttribute objects.
TzUlongAttribute& Ulong(TzAttribute& attribute)
{
    return static_cast<TzUlongAttribute&>(attribute);
}

TEST_F(FennDriveTest, TheIndexingDriveOffersTenOperationModesTheOtherEight)
{
    auto indexing = Make(TzDrive::kIndexingClassId);
    auto plain = Make(TzDrive::kClassId);
    ASSERT_TRUE(indexing && plain);
    for (const char* name : {"Operation Mode", "Oper Mode Override"}) {
        // The lists differ by two entries, and the counts below show that these are "Indexing" and
        // "Preset Position". Both attributes must offer the same choice, so the loop checks each
        // of them.
        EXPECT_EQ(Choices(indexing->Attr(name)).size(), 10u) << name;
        const std::vector<std::string> modes = Choices(plain->Attr(name));
        EXPECT_EQ(modes.size(), 8u) << name;
        EXPECT_EQ(std::count(modes.begin(), modes.end(), "Indexing"), 0);
        EXPECT_EQ(std::count(modes.begin(), modes.end(), "Preset Position"), 0);
        EXPECT_EQ(indexing->Attr(name).GetAsString(), "Analog Velocity Input");
        EXPECT_EQ(plain->Attr(name).GetAsString(), "Analog Velocity Input");
    }
    // The drive without indexing keeps its soft limits out of the drive and the properties.
    EXPECT_EQ(plain->Attr("Positive Soft Limit").GetAttribute(), -1);
    EXPECT_TRUE(plain->Attr("Positive Soft Limit").IsHidden());
    const auto& properties = plain->GetProperties();
    // The property list holds pointers, so the search is for this very attribute object and not
    // for one of the same name.
    EXPECT_EQ(std::find(properties.begin(), properties.end(), &plain->Attr("Enable Soft Limits")), properties.end());
    EXPECT_NE(std::find(indexing->GetProperties().begin(), indexing->GetProperties().end(),
                        &indexing->Attr("Enable Soft Limits")),
              indexing->GetProperties().end());

    // Both answer for the Mode Configuration by either id; only -178 has indexing and homing.
    EXPECT_EQ(plain->GetChild(-180), plain->GetChild(-179));
    // Asking by either id finds the one child a drive has, whose own class depends on the drive:
    // -179 without indexing, -180 with it. So the class returned can differ from the id asked for,
    // as it does for the indexing drive below.
    EXPECT_EQ(plain->GetChild(-179)->GetClass(), -179);
    EXPECT_EQ(plain->GetOperMode()->GetIndexing(), nullptr);
    EXPECT_EQ(indexing->GetChild(-179)->GetClass(), -180);
    EXPECT_NE(indexing->GetOperMode()->GetIndexing(), nullptr);
    EXPECT_EQ(indexing->GetChild(-161), nullptr) << "the monitor is not reached by type";
}

TEST_F(FennDriveTest, TheDeviceNetBitBeforeInitMakesTheDeviceNetPageAChild)
{
    // 0x1D is 11101 in binary and 0x0D is 01101, so the two drives differ in bit 4 (0x10) alone.
    // That bit decides whether the page becomes a child.
    auto withOption = Make(TzDrive::kIndexingClassId, 0x1D);
    auto without = Make(TzDrive::kIndexingClassId, 0x0D);
    auto unset = Make(TzDrive::kIndexingClassId);
    // GetDeviceNet gives the page even while it is not a child, so a non-null result proves
    // nothing. The test has to look for the pointer among the children.
    const auto isChild = [](TzDrive& drive) {
        const auto& children = drive.GetChildren();
        return std::find(children.begin(), children.end(), drive.GetDeviceNet()) != children.end();
    };
    EXPECT_TRUE(isChild(*withOption));
    EXPECT_EQ(Ulong(withOption->Attr("Product Type")).GetInternalValue(), 0x1Du);
    EXPECT_FALSE(isChild(*without));
    // This must be checked before the GetChild call below, which itself adds the page.
    EXPECT_FALSE(isChild(*unset));
    // Asking for the page by its type adds it.
    EXPECT_EQ(unset->GetChild(TzDeviceNetFenn::kClassId), unset->GetDeviceNet());
    EXPECT_TRUE(isChild(*unset));
}

TEST_F(FennDriveTest, ThePeakCurrentFollowsTheDriveSize)
{
    // Codes and currents do not rise together: 2 and 3 share 30 A, 6 has less than 2, and 11 has
    // the same 7.5 A as 0. A formula over the code would not do.
    const std::pair<int, double> cases[] = {{0, 7.5}, {1, 15}, {2, 30}, {3, 30}, {4, 75}, {6, 14}, {10, 94}, {11, 7.5}};
    auto drive = Make(TzDrive::kClassId);
    for (const auto& [code, amperes] : cases)
        EXPECT_EQ(TzDrive::PeakCurrentOfSize(code), amperes) << code;
    ASSERT_TRUE(drive->GetServiceInfo()->SetDriveSizeCode(3));
    EXPECT_EQ(drive->GetServiceInfo()->GetDriveSize().GetAsString(), "3");
    EXPECT_EQ(drive->GetPeakCurrent(), 30);
    // Going from code 3 back to 0 shows that the current follows each change: 30 A, then 7.5 A.
    ASSERT_TRUE(drive->GetServiceInfo()->SetDriveSizeCode(0));
    EXPECT_EQ(drive->GetPeakCurrent(), 7.5);
}

TEST_F(FennDriveTest, TheLocalSizeIsLinesTimesInterpolationTimesFour)
{
    auto drive = Make(TzDrive::kIndexingClassId);
    EXPECT_EQ(TzEncodersFenn::GetInterpolationFactor(0), 1);
    // The factor is looked up by the position of the choice, and the displayed text is four times
    // as large: position 8 gives 256, shown as "x1024".
    EXPECT_EQ(TzEncodersFenn::GetInterpolationFactor(8), 256);
    ASSERT_TRUE(drive->GetEncoders()->Attr("Motor Encoder Interpolation").SetAsString("x1024", TzValueOrigin::Given));
    Ulong(drive->GetMotor()->Attr("Lines/Revolution")).SetInternalValue(2048);
    // 2048 lines times 256 times 4 is 2097152. The multiplication by four is thus already
    // contained in the "x1024" text and must not be applied to 1024 again. The id -1 picks the
    // local "Size", which has no counterpart in the drive.
    EXPECT_EQ(Ulong(drive->Attr("Size", -1)).GetInternalValue(), 2097152u);
    EXPECT_FALSE(drive->Attr("Size", -1).GetEnabled()) << "computed, not edited";
}

TEST_F(FennDriveTest, TheCompareValueIsNamedAfterItsType)
{
    struct Case {
        const char* type;
        const char* name;
        bool maxHidden;
    };
    // A window has two bounds, so its value is shown as "Min" and the "Max" attribute appears
    // beside it. The other two types need one bound and hide "Max". Their names differ only in the
    // space that ends the "Less Than" one.
    const Case cases[] = {{"Less Than", "Posn Compare 1 ", true},
                          {"Within Window", "Posn Compare 1 Min", false},
                          {"Greater Than", "Posn Compare 1", true},
                          {"Outside Window", "Posn Compare 1 Min", false}};
    auto drive = Make(TzDrive::kIndexingClassId);
    for (const Case& c : cases) {
        ASSERT_TRUE(drive->Attr("Posn Compare 1 Type").SetAsString(c.type, TzValueOrigin::Given));
        // The lookup uses the base name and the id, and it keeps working after an earlier pass has
        // changed the name that GetName shows.
        EXPECT_EQ(drive->Attr("Posn Compare 1", 0x15D0000).GetName(), c.name) << c.type;
        EXPECT_EQ(drive->Attr("Posn Compare 1 Max").IsHidden(), c.maxHidden) << c.type;
    }
    EXPECT_EQ(drive->Attr("Posn Compare 2", 0x15D0001).GetName(), "Posn Compare 2") << "each value has its own";
}

TEST_F(FennDriveTest, SingleTurnAbsoluteNeedsASmartEncoderOnTheMotorSide)
{
    auto drive = Make(TzDrive::kIndexingClassId);
    TzAttribute& singleTurn = drive->Attr("Single-Turn Absolute");
    EXPECT_TRUE(singleTurn.IsHidden());
    ASSERT_TRUE(drive->GetEncoders()->Attr("Position Feedback Source").SetAsString("Motor Encoder", TzValueOrigin::Given));
    // Both conditions are now met: feedback comes from the motor encoder, and that encoder is a
    // smart one.
    ASSERT_TRUE(drive->GetMotor()->Attr("Encoder").SetAsString("SRS/SRM", TzValueOrigin::Given));
    EXPECT_FALSE(singleTurn.IsHidden()) << "off line any smart encoder will do";

    // Enabled, it shows the local rollover pair in place of the stored one.
    ASSERT_TRUE(static_cast<TzBoolAttribute&>(singleTurn).SetValue(true, TzValueOrigin::Given));
    EXPECT_TRUE(drive->Attr("Position Rollover", 0x194FFFF).IsHidden());
    EXPECT_FALSE(drive->Attr("Size", -1).IsHidden());
    // The option itself is not switched off here. Moving the feedback to the auxiliary encoder is
    // enough to hide it and to bring the stored pair back.
    ASSERT_TRUE(drive->GetEncoders()->Attr("Position Feedback Source").SetAsString("Auxiliary Encoder", TzValueOrigin::Given));
    EXPECT_TRUE(singleTurn.IsHidden());
    EXPECT_FALSE(drive->Attr("Position Rollover", 0x194FFFF).IsHidden()) << "hidden again: the stored pair";
    EXPECT_TRUE(drive->Attr("Size", -1).IsHidden());

    // On line the drive must report an SRS or SKS encoder (low bits 1 or 4).
    ASSERT_TRUE(drive->GetEncoders()->Attr("Position Feedback Source").SetAsString("Motor Encoder", TzValueOrigin::Given));
    FennLine line;
    TzKestDevice device(&line, false);
    drive->SetDevice(&device); // the drive alone: its pages stay off line
    // 2 is 010 in binary, neither 1 nor 4 in the low three bits, so the option is hidden although
    // the motor is still set to "SRS/SRM". On line the reported type decides.
    Ulong(drive->GetEncoders()->Attr("Smart Encoder Type")).SetInternalValue(2);
    EXPECT_TRUE(singleTurn.IsHidden());
    // 0x0C is 1100 in binary. Its low three bits are 100, that is 4, and the bit above them is
    // ignored. Comparing the whole value with 4 would miss this encoder.
    Ulong(drive->GetEncoders()->Attr("Smart Encoder Type")).SetInternalValue(0x0C);
    EXPECT_FALSE(singleTurn.IsHidden()) << "low three bits 4";
    // The device is a local declared after the drive and is destroyed first, so the drive has to
    // let go of it here.
    drive->SetDevice(nullptr);
}

// A firmware before 1.10 has neither "Single-Turn Absolute" nor the rollover pairs: the
// rule that switches between the pairs still finds each of them, unsupported, and passes
// them over.
TEST_F(FennDriveTest, TheSingleTurnRuleFindsTheRolloverPairsAFirmwareLacks)
{
    auto old = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
    // The version is set before Init, and the support check then runs over every property. That
    // check marks what this firmware lacks.
    old->SetVersion(0x10100);
    old->Init();
    for (TzAttribute* attribute : old->GetProperties())
        attribute->CheckSupported();
    TzAttribute& stored = old->Attr("Position Rollover", 0x194FFFF);
    ASSERT_FALSE(stored.IsSupported());
    // An unsupported attribute loses its id and reports -1, the same as its local partner. It can
    // still be looked up by the id it was created with, 0x194FFFF, and the comparison of addresses
    // below proves that the two are not confused.
    EXPECT_EQ(stored.GetAttribute(), -1);
    EXPECT_NE(&stored, &old->Attr("Position Rollover", -1)) << "each of the pair is found as the one it is";
    // This and the three changes below drive the rule in both directions: the conditions are met,
    // the option is turned on, and then the feedback moves away. None of them may throw although
    // the pairs are unsupported.
    ASSERT_TRUE(old->GetEncoders()->Attr("Position Feedback Source").SetAsString("Motor Encoder", TzValueOrigin::Given));
    EXPECT_NO_THROW(old->GetMotor()->Attr("Encoder").SetAsString("SRS/SRM", TzValueOrigin::Given));
    EXPECT_NO_THROW(static_cast<TzBoolAttribute&>(old->Attr("Single-Turn Absolute")).SetValue(true, TzValueOrigin::Given));
    EXPECT_NO_THROW(old->GetEncoders()->Attr("Position Feedback Source").SetAsString("Auxiliary Encoder", TzValueOrigin::Given));
}

TEST_F(FennDriveTest, RangesOfTheAddressTimeAndPrecisions)
{
    struct Case {
        const char* name;
        const char* text;
        bool accepted;
    };
    // The rows sit at the edges of the ranges: 253 is the last address and 254 is refused. Zero is
    // a valid address but not a valid time. A precision of 10 is accepted and 11 is not.
    const Case cases[] = {{"Drive Address", "0", true},      {"Drive Address", "253", true},
                          {"Drive Address", "254", false},   {"In Position Time", "0", false},
                          {"In Position Time", "255", true}, {"Velocity Precision", "10", true},
                          {"Current Precision", "11", false}};
    auto drive = Make(TzDrive::kIndexingClassId);
    for (const Case& c : cases)
        EXPECT_EQ(drive->Attr(c.name).Validate(c.text), c.accepted) << c.name << " " << c.text;
}

TEST_F(FennDriveTest, CopyMapsCompareTypesAndPolaritiesAcrossFirmware)
{
    // A source whose firmware has polarities only: "Less Than" becomes type 1.
    auto old = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
    old->SetVersion(0x11C00);
    old->Init();
    for (TzAttribute* attribute : old->GetProperties())
        attribute->CheckSupported();
    // The copy can only be tested if the source really lacks the type, leaving the polarity as the
    // one thing to derive it from.
    ASSERT_FALSE(old->Attr("Posn Compare 1 Type").IsSupported());
    ASSERT_TRUE(static_cast<TzBoolAttribute&>(old->Attr("Posn Compare 1 Polarity")).SetValue(true, TzValueOrigin::Given));
    auto fresh = Make(TzDrive::kIndexingClassId);
    fresh->Copy(old.get(), true);
    EXPECT_EQ(fresh->Attr("Posn Compare 1 Type").GetAsString(), "Less Than");
    // The second polarity was never set on the source, and an unset one becomes "Greater Than". So
    // true maps to "Less Than" and false to "Greater Than".
    EXPECT_EQ(fresh->Attr("Posn Compare 2 Type").GetAsString(), "Greater Than");

    // The other way "Within Window" (2) is no polarity: "Greater Than".
    ASSERT_TRUE(fresh->Attr("Posn Compare 1 Type").SetAsString("Within Window", TzValueOrigin::Given));
    ASSERT_TRUE(fresh->Attr("Posn Compare 2 Type").SetAsString("Less Than", TzValueOrigin::Given));
    auto back = std::make_unique<TzDrive>(TzDrive::kIndexingClassId);
    back->SetVersion(0x11C00);
    back->Init();
    for (TzAttribute* attribute : back->GetProperties())
        attribute->CheckSupported();
    back->Copy(fresh.get(), true);
    // A polarity has two states for four types, so the window is lost on the way: "Within Window"
    // arrives as false, which would read as "Greater Than" if copied forward again. "Less Than"
    // survives as true.
    EXPECT_FALSE(static_cast<TzBoolAttribute&>(back->Attr("Posn Compare 1 Polarity")).GetValue());
    EXPECT_TRUE(static_cast<TzBoolAttribute&>(back->Attr("Posn Compare 2 Polarity")).GetValue());
}

TEST_F(FennDriveTest, CopyCarriesTheProductTypeAndTheDeviceNetPage)
{
    // The low byte 0x1D has bit 4 set, so the source has its DeviceNet page. The high byte 0x03 is
    // there to show that the copy carries the whole word and not just the low bits.
    auto source = Make(TzDrive::kIndexingClassId, 0x0300001D);
    source->GetName()->SetValue("Axis 1", TzValueOrigin::Given);
    ASSERT_TRUE(source->GetDeviceNet()->Attr("Node Address").SetAsString("12", TzValueOrigin::Given));
    ASSERT_TRUE(source->Attr("Drive Address").SetAsString("7", TzValueOrigin::Given));
    // The target starts without a product type and so without the page as a child. Copy has to
    // attach the page as well as fill in its values.
    auto target = Make(TzDrive::kIndexingClassId);
    target->Copy(source.get(), true);
    EXPECT_EQ(target->GetProductType(), 0x0300001D);
    EXPECT_TRUE(target->IsDeviceNetAttached());
    EXPECT_EQ(target->GetDeviceNet()->Attr("Node Address").GetAsString(), "12");
    EXPECT_EQ(target->Attr("Drive Address").GetAsString(), "7");
    EXPECT_EQ(target->GetName()->GetValue(), "Axis 1");
}

TEST_F(FennDriveTest, AStoredDriveReopensWithItsValuesAndItsDeviceNetPage)
{
    OffLineFile file;
    // The drive is released from its unique pointer and handed to the file, and stored is a plain
    // pointer for filling in values before saving. In 0x0100001E the low byte 1E again has bit 4
    // set.
    TzDrive* stored = file.Add(Make(TzDrive::kClassId, 0x0100001E).release());
    stored->GetName()->SetValue("Line Drive", TzValueOrigin::Given);
    stored->GetServiceInfo()->SetDriveSizeCode(1);
    ASSERT_TRUE(stored->Attr("Drive Address").SetAsString("42", TzValueOrigin::Given));
    ASSERT_TRUE(stored->GetDeviceNet()->Attr("Data Rate").SetAsString("500 kps", TzValueOrigin::Given));

    TzKestFolder& root = file.SaveAndReopen();
    ASSERT_EQ(root.GetChildren().size(), 1u);
    // Everything below uses the drive found under the reopened root, not the one that was stored,
    // so the values must have come through the file.
    auto* drive = dynamic_cast<TzDrive*>(root.GetChildren().front());
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->GetClass(), TzDrive::kClassId);
    // This is checked before any Refresh, so the page is attached by reopening alone.
    EXPECT_TRUE(drive->IsDeviceNetAttached()) << "the product type brings the page back";
    drive->Refresh();
    // The page is refreshed separately from the drive before its data rate is read.
    drive->GetDeviceNet()->Refresh();
    EXPECT_EQ(drive->GetName()->GetValue(), "Line Drive");
    EXPECT_EQ(drive->Attr("Drive Address").GetAsString(), "42");
    EXPECT_EQ(drive->GetServiceInfo()->GetDriveSizeCode(), 1);
    EXPECT_EQ(drive->GetDeviceNet()->Attr("Data Rate").GetAsString(), "500 kps");
    // A search would be satisfied by the first match; counting also notices a page attached both
    // from the product type and from the stored children.
    EXPECT_EQ(std::count(drive->GetChildren().begin(), drive->GetChildren().end(), drive->GetDeviceNet()), 1)
        << "attached once, not twice";

    // Saved and read again, the page is still there once.
    drive = dynamic_cast<TzDrive*>(file.SaveAndReopen().GetChildren().front());
    ASSERT_NE(drive, nullptr);
    // The second round saves a drive that itself came from a file, so a value that survives only
    // the first save would show up here.
    drive->GetDeviceNet()->Refresh();
    EXPECT_EQ(drive->GetDeviceNet()->Attr("Data Rate").GetAsString(), "500 kps");
}

}  // namespace
}  // namespace fenn_drive_test
