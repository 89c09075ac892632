// Copying one VexaA drive into another, and a VexaN or Brenn drive into the analog drives.

#include "drives/io/BrennDigOut.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/service/VexaAServiceInfo.h"
#include "drives/models/VexaNDrive.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/TzMotorPage.h"
#include "drives/tuning/TzGainTuning.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUpdate.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace vexa_a_drive_copy_test {
namespace {

using namespace tztest;

// Gives a source drive known values, copies it into a target and compares the attributes
// afterwards. What Copy does depends on the source's class (VexaA, VexaN, Brenn or something else)
// and on the target's class and firmware. Most checks read the shown text; where scaling could
// hide a difference the internal value is read instead. The fixtures declare the factory scope
// before the drives made from it, so it outlives them. A list of texts taken before a copy serves
// to prove that nothing changed.
std::vector<std::string> Texts(VexaADrive& drive)
{
    std::vector<std::string> texts;
    for (TzAttribute* attribute : drive.GetProperties())
        texts.push_back(attribute->GetAsString());
    return texts;
}

// Counts the copies a page receives: a deep page copy replaces its children.
struct CopySeen : platform::Observer {
    // Other updates are ignored. A page that loses several children counts several times, so only
    // zero or not zero has a meaning.
    void OnUpdate(platform::Subject*, platform::Message* message) override
    {
        if (TzUpdate::ReasonOf(message) == TzUpdate::ChildRemoved)
            ++copies;
    }
    int copies = 0;
};

// An off-line workspace: a database working copy (empty, or opened from `file`) behind a device.
struct OffLineWorkspace {
    // An empty file name opens an empty database in the work directory; otherwise the named file
    // is opened there. The device gets the storage only once it is open.
    explicit OffLineWorkspace(const std::filesystem::path& work, const std::string& file = {}) : db(work.string())
    {
        if (file.empty())
            db.OpenDB();
        else
            db.OpenDB(file);
        device.SetStorage(&db);
        device.SetOffLine(true);
    }
    // Declared before the device that points to it, so it is destroyed after it.
    DBStorage db;
    VexaADevice device;
};

// The source holds values of several kinds, among them free text, a choice from a list, a negative
// number and an internal value. A target made by the same factory starts without them, so a match
// shows that the copy took place.
struct VexaACopy : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> source{factory.Make()};

    VexaACopy()
    {
        source->GetName()->SetAsString("Source", TzValueOrigin::Given);
        source->Attr("Drive Address").SetAsString("33", TzValueOrigin::Given);
        source->Attr("Baud Rate").SetAsString("115200 bps", TzValueOrigin::Given);
        source->Attr("Operation Modes (Main/Override)").SetAsString("Indexing/None", TzValueOrigin::Given);
        source->Attr("Velocity Scaling Label").SetAsString("mm/s", TzValueOrigin::Given);
        source->Attr("Initial Current Bias").SetAsString("-7", TzValueOrigin::Given);
        // Set in internal units, past any scaling of the shown text; the tests read it back in the
        // same way.
        source->Attr("Zero Clamp").SetInternalAsString("120");
    }
};

TEST_F(VexaACopy, ADriveOfNewFirmwareTakesEveryProperty)
{
    std::unique_ptr<VexaADrive> target(factory.Make());
    target->Copy(source.get(), true);
    EXPECT_EQ(Texts(*target), Texts(*source));
    // Compared in internal units too, since equal texts alone don't prove equal stored values.
    EXPECT_EQ(target->Attr("Zero Clamp").GetInternalAsString(), "120");
}

TEST_F(VexaACopy, OldFirmwareGetsNoLinearFullyClosedOrBodePlotCopy)
{
    TempDir dir;
    OffLineWorkspace workspace(dir.Path() / "tmp");
    // Made directly and not by the factory, because the version has to be set before Init.
    auto* target = new VexaADrive;
    target->SetVersion(258);
    target->Init();
    std::unique_ptr<VexaADrive> owned(target);
    // Placing the drive in the database attaches it, which is why its version must survive the
    // copy.
    target->Create(&workspace.device);

    // Keyed by the page's class number. A map never moves its entries, so the addresses given to
    // the pages stay valid while further ones are added.
    std::map<int, CopySeen> seen;
    for (TzObject* page : target->GetChildren())
        page->AddObserver(&seen[page->GetClass()]);
    // The tuning page copies its values without children: it is seen by a value.
    auto& sourceTuning = dynamic_cast<TzGainTuning&>(*source->GetTuning());
    // These three values stand for the pages whose copy can't be told from removed children: each
    // is set to something recognisable and looked for in the target.
    ASSERT_TRUE(sourceTuning.Attr("1st Velocity Regulator P Gain").SetAsString("321", TzValueOrigin::Given));
    ASSERT_TRUE(source->GetMotor()->GetContinuousCurrent().SetAsString("3.00", TzValueOrigin::Given));
    ASSERT_TRUE(source->GetServiceInfo()->Attr("Motion Build Date").SetAsString("2024-01-02", TzValueOrigin::Given));
    target->Copy(source.get(), true);
    // The observers are locals and go before the drive does, so they are taken off while the pages
    // still exist.
    for (TzObject* page : target->GetChildren())
        page->RemoveObserver(&seen[page->GetClass()]);

    EXPECT_EQ(seen[-526].copies, 0) << "Linear";
    EXPECT_EQ(seen[-499].copies, 0) << "FullyClosed";
    EXPECT_EQ(seen[-527].copies, 0) << "BodePlot";
    EXPECT_EQ(seen[-521].copies, 0) << "Tuningless";
    // Below firmware 514 the Motor page takes the source's value list, not the whole page.
    EXPECT_EQ(target->GetMotor()->GetContinuousCurrent().GetAsString(), "3.00") << "Motor";
    EXPECT_EQ(dynamic_cast<TzGainTuning&>(*target->GetTuning()).Attr("1st Velocity Regulator P Gain").GetAsString(),
              "321")
        << "Tuning";
    // The service page takes the source's identity into its local copies.
    EXPECT_EQ(target->GetServiceInfo()->Attr("Motion Build Date String").GetAsString(), "2024-01-02") << "ServiceInfo";
    EXPECT_EQ(target->GetName()->GetAsString(), "Source");
    EXPECT_EQ(target->Attr("Velocity Scaling Label").GetAsString(), "mm/s");
    EXPECT_EQ(target->GetVersion(), 258u) << "an attached drive keeps its own firmware";
}

TEST_F(VexaACopy, ACancelStopsBetweenSteps)
{
    std::unique_ptr<VexaADrive> target(factory.Make());
    // The flag is set before the copy starts, so the first check for it ends the work.
    TzProgress::Instance()->SetCancelled(true);
    target->Copy(source.get(), true);
    // The progress object is shared by the whole program. Without this the cancel would also stop
    // copies in later tests.
    TzProgress::DestroyInstance();
    // "Drive" is the name the target had before; the source's is "Source".
    EXPECT_EQ(target->GetName()->GetAsString(), "Drive") << "stopped after the Motor page";
}

TEST_F(VexaACopy, OtherSourcesChangeNothing)
{
    std::unique_ptr<VexaADrive> target(factory.Make());
    // A bare object with a class number of its own. The copy has to end quietly and leave all
    // texts as they were.
    TzObject other;
    other.Init();
    other.SetClass(-181);
    const auto before = Texts(*target);
    target->Copy(&other, true);
    EXPECT_EQ(Texts(*target), before);
}

TEST_F(VexaACopy, ACopyPlacedInADatabaseKeepsItsValuesThroughSaveAndOpen)
{
    TempDir dir;
    const std::string file = (dir.Path() / "Line.tdb").string();
    // Kept outside the block, because the instance number is what finds the drive again in the
    // saved file.
    int instance = 0;
    {
        // The block ends the first workspace before the file is opened again. The drive is
        // declared after the workspace, so it goes first.
        OffLineWorkspace workspace(dir.Path() / "work");
        auto* made = new VexaADrive;
        made->Init();
        std::unique_ptr<VexaADrive> owned(made);
        // Copied while still without storage and only then created, so Create has to carry the
        // copied values into the database.
        made->Copy(source.get(), true);
        made->Create(&workspace.device);
        EXPECT_EQ(made->Attr("Initial Current Bias").GetAsString(), "-7");
        instance = made->GetInstance();
        workspace.db.SaveDBAs(file);
    }
    // A second work directory, so nothing left in the first can stand in for the saved file.
    OffLineWorkspace reopened(dir.Path() / "again", file);
    VexaADrive stored;
    stored.Init();
    stored.Attach(&reopened.device, instance, 0);
    // An attached drive reads its values from the file when they are shown or refreshed.
    stored.Refresh();
    EXPECT_EQ(stored.Attr("Initial Current Bias").GetAsString(), "-7");
    EXPECT_EQ(stored.Attr("Drive Address").GetAsString(), "33");
    EXPECT_EQ(stored.GetName()->GetAsString(), "Source");
}

TEST(VexaACopyFromVexaN, ParametersAreTakenFixedOrChangedByTheTable)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    VexaNDrive source;
    source.SetVersion(522);
    source.Init();
    // Given again after Init, so that 522 holds whatever Init did to it.
    source.SetVersion(522);
    // One row per parameter: the value given to the source, the value expected in the target, and
    // whether to compare internally. "Displayed Units" is taken as it is, "Serial Port Cfg" ends
    // as "0005" although the source has "0123", and "Follower" keeps its first two digits, "1234"
    // becoming "1200".
    struct Case {
        const char* name;
        const char* source;  // null: the VexaN drive gives none
        const char* copied;
        bool internal = false;
    } cases[] = {
        {"Serial Port Cfg", "0123", "0005"},
        {"Io Control Authority", "0011", "0000"},
        {"Displayed Units", "English", "English"},
        {"Velocity Scaling Label", "mm/s", "mm/s"},
        {"Operation Modes (Main/Override)", nullptr, "Follower/None"},
        {"Selection of 4 Basic Modes", "0020", "0010"},
        {"Auxiliary Function Selection 1", "0100", "0100"},
        {"Follower", "1234", "1200"},
        {"Acceleration Time", nullptr, "41667", true},
        {"Zero Clamp", nullptr, "0", true},
        {"In Position Size", "25", "25", true},
        {"Initial Current Bias", "-7", "-7"},
        {"Power Sag Current Limit Release Time", "250", "250"},
        {"STO Circuit Verification Mode", "Enable", "Enable"},
    };
    source.GetName()->SetAsString("Line 3", TzValueOrigin::Given);
    for (const Case& c : cases)
        if (c.source) {
            // An assertion, because a source that refuses its value would make the comparison
            // after the copy meaningless.
            ASSERT_TRUE(source.Attr(c.name).SetAsString(c.source, TzValueOrigin::Given)) << c.name;
        }

    std::unique_ptr<VexaADrive> target(factory.Make());
    // The target gets other values first. "Follower/None" and 0 are expected below, so these rows
    // prove that the copy writes even where the source was given nothing.
    target->Attr("Operation Modes (Main/Override)").SetAsString("Indexing/None", TzValueOrigin::Given);
    target->Attr("Zero Clamp").SetInternalAsString("120");
    target->Copy(&source, true);
    EXPECT_EQ(target->GetName()->GetAsString(), "Line 3");
    for (const Case& c : cases) {
        TzAttribute& attribute = target->Attr(c.name);
        EXPECT_EQ(c.internal ? attribute.GetInternalAsString() : attribute.GetAsString(), c.copied) << c.name;
    }

    // A source of old firmware gives "Disable"; a VexaAD drive, which has no firmware
    // gates, takes the source's choice whatever the version.
    source.SetVersion(511);
    // The firmware is held in two places, the object's version and this attribute, and both are
    // brought to 511.
    static_cast<TzUlongAttribute&>(source.Attr("VexaN Current Firmware Version")).SetInternalValue(511);
    target->Copy(&source, true);
    // The source still says "Enable", and the first copy had put that into this target. The second
    // copy has to overwrite it.
    EXPECT_EQ(target->Attr("STO Circuit Verification Mode").GetAsString(), "Disable");
    std::unique_ptr<VexaADDrive> vexaAD(factory.Make<VexaADDrive>());
    vexaAD->Copy(&source, true);
    EXPECT_EQ(vexaAD->Attr("STO Circuit Verification Mode").GetAsString(), "Enable");
    EXPECT_EQ(vexaAD->Attr("Serial Port Cfg").GetAsString(), "0005");

    // VexaAB drives take nothing from a VexaN drive.
    std::unique_ptr<VexaABDrive> vexaAB(factory.Make<VexaABDrive>());
    // Taken before the copy, so the comparison does not depend on what a new VexaAB drive
    // contains.
    const auto before = Texts(*vexaAB);
    vexaAB->Copy(&source, true);
    EXPECT_EQ(Texts(*vexaAB), before);
}

// ---- from a Brenn drive ---------------------------------------------------------------

struct BrennIntoVexaA : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<BrennDrive> brenn{factory.Make<BrennDrive>()};
    std::unique_ptr<VexaADrive> vexa{factory.Make()};

    // Finds a parameter by its attribute number. An unknown number throws with that number as its
    // text, so a wrong table row ends the test with a clear message.
    TzAttribute& Number(BrennDrive& drive, int id)
    {
        for (TzAttribute* attribute : drive.Parameters().All())
            if (attribute->GetAttribute() == id)
                return *attribute;
        throw std::out_of_range(std::to_string(id));
    }
};

TEST_F(BrennIntoVexaA, ABrennDrivesParametersMapOntoTheVexaAOnes)
{
    const std::pair<int, const char*> brennValues[] = {
        {9, "1056"}, {32, "0010"}, {5, "1110"}, {6, "0111"}, {201, "321"}, {202, "30000"}, {203, "20000"},
        {204, "15"}, {212, "4000"}, {503, "11"}, {504, "22"}, {505, "3"}, {300, "2100"}, {500, "12"},
        {502, "24"}, {401, "301"}, {406, "-7"}, {507, "40"}, {509, "101"},
    };
    brenn->GetName()->SetAsString("Axis B", TzValueOrigin::Given);
    // Values go in as internal ones, so no unit or decimal setting of the Brenn drive has a part
    // in the result.
    for (const auto& [id, value] : brennValues)
        ASSERT_TRUE(Number(*brenn, id).SetInternalAsString(value)) << id;
    brenn->Attr("Operation Modes (Main/Override)").SetAsString("Indexing/None", TzValueOrigin::Given);
    brenn->Attr("Velocity Label").SetAsString("mm/s", TzValueOrigin::Given);
    // The delays are on the digital output page, not among the parameters. Attribute 506 gets 60
    // and every other one 70, so the two brake delays expected below can't be exchanged unnoticed.
    for (TzAttribute* delay : brenn->GetDigOut()->GetProperties())
        delay->SetInternalAsString(delay->GetAttribute() == 506 ? "60" : "70");

    vexa->Copy(brenn.get(), true);

    struct Expected {
        const char* name;
        const char* internal;
    };
    // Characters are counted from the left: "1056" loses its first and becomes "0056", and "0111"
    // loses its third and fourth and becomes "0100". Most numbers pass unchanged. The values 10,
    // 350 and "0000" have no counterpart among those set above.
    const Expected expected[] = {
        {"Serial Port Cfg", "0056"},                 // the first character cleared
        {"Io Control Authority", "0010"},
        {"Auxiliary Function Selection 1", "1100"},  // the third cleared
        {"Auxiliary Function Selection 2", "0100"},  // the fourth and third cleared
        {"Operation Modes (Main/Override)", "Indexing/None"},
        {"Velocity Scaling Label", "mm/s"},
        {"Jog Velocity Command", "321"},
        {"Acceleration Time", "30000"},
        {"Deceleration Time", "20000"},
        {"S-Curve Time", "15"},
        {"Manual Velocity Limit", "4000"},
        {"Velocity Window", "11"},
        {"Up to Velocity", "22"},
        {"Zero Clamp", "3"},
        {"Follower", "2100"},
        {"In Position Size", "12"},
        {"Near Position Size", "24"},
        {"Positive Internal Current Limit", "301"},
        {"Initial Current Bias", "-7"},
        {"Current Feedback Squared Integrator Interval", "10"},
        {"RMS Current Feedback Threshold 1", "350"},
        {"Brake Inactive Delay", "60"},
        {"Disable Delay", "40"},
        {"Brake Active Delay", "70"},
        {"Braking Application Velocity", "101"},
        {"Display Monitoring Variable on Status Display Mode", "0000"},
    };
    for (const Expected& e : expected) {
        TzAttribute& attribute = vexa->Attr(e.name);
        // Text and choice attributes are compared by their shown text, all others by the internal
        // value, which display units don't touch.
        const std::string value = dynamic_cast<TzStringAttribute*>(&attribute) || dynamic_cast<TzIndexSelection*>(&attribute)
                                      ? attribute.GetAsString()
                                      : attribute.GetInternalAsString();
        EXPECT_EQ(value, e.internal) << e.name;
    }
    EXPECT_EQ(vexa->GetName()->GetAsString(), "Axis B");
    // The whole mapping has to go through without a message to the user.
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(BrennIntoVexaA, TheMotorCodeIsTakenOnlyFromTheMakersSeriesAndTheModelByTheMotorPage)
{
    struct Case {
        // Also expected at the start of the target's motor model text. Only as many characters as
        // this text has are compared, eight for "Orm-X999", so the target may add something after
        // it.
        const char* brennModel;
        const char* zyn; // "ZYN Motor Model" afterwards
    };
    const Case cases[] = {
        {"Orm-A1-0200", "Orm-A1-0200"}, // in the VexaA list
        {"Orm-X999", "Orm-A1-0100"},    // of the series, not in the list
        {"Acme 42", "STD-00000"},       // another maker's motor
        {"ORM-A1-0200", "STD-00000"},   // the series' letters are exact
    };
    for (const Case& c : cases) {
        // A new target for each row, so a motor code left by an earlier row can't pass for this
        // one's.
        std::unique_ptr<VexaADrive> to{factory.Make()};
        brenn->GetMotor()->GetModelAttribute().SetAsString(c.brennModel, TzValueOrigin::Given);
        to->Copy(brenn.get(), true);
        // A model of the series that is not in the list gives the code "Orm-A1-0100", while a
        // model outside it gives "STD-00000". The model text itself is taken over in all four
        // cases.
        EXPECT_EQ(to->Attr("ZYN Motor Model").GetAsString(), c.zyn) << c.brennModel;
        // The motor page then takes the Brenn page's values, its model text among them.
        EXPECT_EQ(to->GetMotor()->GetModelAttribute().GetAsString().substr(0, std::string(c.brennModel).size()),
                  c.brennModel);
        // The overload method is the same for every row, whether or not the motor code was
        // recognised. The cast to a reference throws if the page is of another class.
        EXPECT_EQ(dynamic_cast<TzMotorPage&>(*to->GetMotor()).Attr("Motor Overload Method Selection").GetAsString(),
                  "Thermal Model Method");
    }
}

}  // namespace
}  // namespace vexa_a_drive_copy_test
