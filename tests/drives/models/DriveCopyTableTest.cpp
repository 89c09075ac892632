// A drive copied onto a drive of every family that takes drops: for each destination
// family and each kind of source, which of the destination's pages the copy changes, the
// constants the copy rules write, and that a source the destination does not take changes
// nothing at all. Every value of source and destination is first moved off its default
// (the two by different steps), so a page that takes something shows it.

#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaTDevice.h"
#include "drives/models/VexaTDrive.h"
#include "drives/tuning/VexaTResonant.h"
#include "drives/tuning/VexaTTuningless.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/ValueSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <string>

namespace drive_copy_table_test {
namespace {

using namespace tztest;
using tztest::Take;

// The texts of the drive (under its own class) and of each of its pages (under the page's).
Snapshot Take(TzObject& drive)
{
    Snapshot snapshot;
    Take(drive, drive.GetClass(), snapshot);
    for (TzObject* page : drive.GetChildren()) {
        Snapshot own;
        Take(*page, page->GetClass(), own);
        snapshot.insert(own.begin(), own.end());
    }
    return snapshot;
}

struct DriveCopyTable : ::testing::Test {
    MessageRecorder boxes;
    VexaAFactoryScope factory;

    std::unique_ptr<TzObject> Make(int classId, int step)
    {
        std::unique_ptr<TzObject> drive(factory.factory.CreateObject(classId));
        drive->Init();
        Perturb(*drive, step);
        drive->GetName()->SetAsString(step == 1 ? "Destination" : "Source", TzValueOrigin::Given);
        return drive;
    }
    // Copies a source of that class into a new destination: the pages that changed.
    std::set<int> CopyInto(int destination, int source, std::unique_ptr<TzObject>* kept = nullptr)
    {
        std::unique_ptr<TzObject> to = Make(destination, 1);
        std::unique_ptr<TzObject> from = Make(source, 2);
        const Snapshot before = Take(*to);
        to->Copy(from.get(), true);
        std::set<int> changed = Changed(before, Take(*to));
        if (kept)
            *kept = std::move(to);
        return changed;
    }
};

constexpr int kVexaA = VexaADrive::kClassId, kVexaAB = VexaABDrive::kClassId, kVexaAD = VexaADDrive::kClassId,
              kVexaT = VexaTDrive::kClassId, kVexaN = VexaNDrive::kClassId, kBrenn = BrennDrive::kClassId,
              kPramo = PramoDrive::kClassId, kOstrel = OstrelDrive::kClassId, kTravex = TravexDrive::kClassId;

// The pages of the analog line by their offset from the drive's class id.
enum Offset { kOwn = 0, kOperMode = 1, kDigIn = 7, kDigOut = 8, kScope = 9, kMotor = 10, kEncoder = 11, kTuning = 12,
              kAnalogOut = 13, kFaults = 14, kServiceInfo = 15, kResonant = 70, kBodePlot = 73, kLinear = 74,
              kVibration = 77, kTuningless = 79, kExtra = 101 };
std::set<int> PagesOf(int drive, std::initializer_list<Offset> offsets)
{
    std::set<int> pages;
    for (Offset offset : offsets)
        pages.insert(drive + offset);
    return pages;
}
// Every page a copy from the own family takes: all but the group mode and the control panel.
std::set<int> OwnFamilyPages(int drive)
{
    return PagesOf(drive, {kOwn, kOperMode, kDigIn, kDigOut, kScope, kMotor, kEncoder, kTuning, kAnalogOut, kFaults,
                           kServiceInfo, kResonant, kBodePlot, kLinear, kVibration, kTuningless, kExtra});
}

struct Case {
    int source;
    std::set<int> changed; // empty: the source changes nothing at all
};

void ExpectPages(DriveCopyTable& test, int destination, const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(test.CopyInto(destination, c.source), c.changed) << destination << " <- " << c.source;
}

// A VexaN drive: every page but the fully closed one is asked; the fault, service and
// tuningless pages take nothing of it. A Brenn drive: neither tuningless nor vibration page is
// asked, and the Bode plot page takes nothing.
std::set<int> FromVexaN(int drive)
{
    return PagesOf(drive, {kOwn, kOperMode, kDigIn, kDigOut, kScope, kMotor, kEncoder, kTuning, kAnalogOut, kResonant,
                           kBodePlot, kLinear, kVibration});
}
std::set<int> FromBrenn(int drive)
{
    return PagesOf(drive,
                   {kOwn, kOperMode, kDigIn, kDigOut, kScope, kMotor, kEncoder, kTuning, kAnalogOut, kResonant, kLinear});
}

TEST_F(DriveCopyTable, IntoVexaA)
{
    ExpectPages(*this, kVexaA,
                {{kVexaA, OwnFamilyPages(kVexaA)}, {kVexaN, FromVexaN(kVexaA)}, {kBrenn, FromBrenn(kVexaA)},
                 {kPramo, {}}, {kVexaAB, {}}, {kVexaAD, {}}, {kVexaT, {}}, {kTravex, {}}});

    // The rules' constants, over a destination whose values all differ from them.
    std::unique_ptr<TzObject> kept;
    CopyInto(kVexaA, kVexaN, &kept);
    auto& fromVexaN = dynamic_cast<VexaADrive&>(*kept);
    EXPECT_EQ(fromVexaN.Attr("Serial Port Cfg").GetAsString(), "0005");
    EXPECT_EQ(fromVexaN.Attr("Operation Modes (Main/Override)").GetAsString(), "Follower/None");
    EXPECT_EQ(fromVexaN.Attr("Acceleration Time").GetInternalAsString(), "41667");
    const std::pair<const char*, const char*> analogOut[] = {{"Analog Output Ch 1 Selection", "0"},
                                                             {"Analog Output Ch 2 Selection", "1"},
                                                             {"Analog Output Ch 1 Scale", "500"},
                                                             {"Analog Output Ch 2 Scale", "500"}};
    for (const auto& [name, value] : analogOut)
        for (TzAttribute* attribute : kept->GetChild(kVexaA + kAnalogOut)->GetProperties())
            if (attribute->GetName() == name) {
                EXPECT_EQ(attribute->GetInternalAsString(), value) << name;
            }

    std::unique_ptr<TzObject> brenn = Make(kBrenn, 2);
    auto& fromBrenn = dynamic_cast<VexaADrive&>(*Make(kVexaA, 1).release());
    std::unique_ptr<TzObject> owned(&fromBrenn);
    fromBrenn.Copy(brenn.get(), true);
    for (const auto& [name, value] : {std::pair{"Current Feedback Squared Integrator Interval", "10"},
                                      std::pair{"RMS Current Feedback Threshold 1", "350"},
                                      std::pair{"RMS Current Feedback Threshold 2", "350"}})
        EXPECT_EQ(fromBrenn.Attr(name).GetInternalAsString(), value) << name;
    for (const auto& [name, value] : {std::pair{"Display Monitoring Variable on Status Display Mode", "0000"},
                                      std::pair{"STO Circuit Verification Mode", "Disable"}})
        EXPECT_EQ(fromBrenn.Attr(name).GetAsString(), value) << name;
    // The analog outputs take the Brenn page's values.
    TzObject* ownOut = fromBrenn.GetChild(kVexaA + kAnalogOut);
    TzObject* brennOut = brenn->GetChild(-107);
    ASSERT_TRUE(ownOut && brennOut);
    for (std::size_t i = 1; i < ownOut->GetProperties().size() && i < brennOut->GetProperties().size(); ++i)
        EXPECT_EQ(ownOut->GetProperties()[i]->GetInternalAsString(), brennOut->GetProperties()[i]->GetInternalAsString())
            << ownOut->GetProperties()[i]->GetName();
}

TEST_F(DriveCopyTable, IntoVexaAB)
{
    ExpectPages(*this, kVexaAB,
                {{kVexaAB, OwnFamilyPages(kVexaAB)}, {kVexaA, {}}, {kVexaN, {}}, {kBrenn, {}}, {kPramo, {}},
                 {kVexaAD, {}}, {kVexaT, {}}});
}

TEST_F(DriveCopyTable, IntoVexaAD)
{
    // No firmware gates: a new VexaAD drive (258) takes the linear, tuningless, vibration and
    // Bode plot pages of a VexaN drive.
    ExpectPages(*this, kVexaAD,
                {{kVexaAD, OwnFamilyPages(kVexaAD)}, {kVexaN, FromVexaN(kVexaAD)}, {kBrenn, FromBrenn(kVexaAD)},
                 {kVexaA, {}}, {kPramo, {}}, {kVexaAB, {}}, {kVexaT, {}}});
    std::unique_ptr<TzObject> kept;
    CopyInto(kVexaAD, kBrenn, &kept);
    EXPECT_EQ(dynamic_cast<VexaADrive&>(*kept).FirmwareVersion(), 258u);
    EXPECT_EQ(dynamic_cast<VexaADrive&>(*kept).Attr("STO Circuit Verification Mode").GetAsString(), "Disable");
}

TEST_F(DriveCopyTable, IntoVexaT)
{
    std::set<int> own;
    const std::unique_ptr<TzObject> made = Make(kVexaT, 1);
    for (TzObject* page : made->GetChildren())
        own.insert(page->GetClass());
    own.erase(-679); // the group mode
    own.erase(-683); // the control panel
    own.insert(kVexaT);
    ExpectPages(*this, kVexaT,
                {{kVexaT, own}, {kVexaA, {}}, {kVexaN, {}}, {kBrenn, {}}, {kPramo, {}}, {kVexaAB, {}}, {kVexaAD, {}}});
}

TEST_F(DriveCopyTable, IntoOstrel)
{
    // The index, group mode, control panel, EtherCAT (copy depth 0) and operation mode pages
    // are not copied.
    ExpectPages(*this, kOstrel,
                {{kOstrel,
                  {kOstrel, -1194, -1193, -1192, -1191, -1190, -1189, -1188, -1187, -1186, -1185, -1171, -1170, -1169,
                   -1168, -1167, -1166, -1165, -1164}},
                 {kVexaA, {}}, {kVexaN, {}}, {kBrenn, {}}, {kPramo, {}}, {kTravex, {}}});
}

TEST_F(DriveCopyTable, IntoTravex)
{
    // The index, group mode, control panel and Bode plot pages are not copied; the homing
    // page shows a field of the drive's "Auxiliary Function Selection 2", which the drive's
    // own values bring.
    ExpectPages(*this, kTravex,
                {{kTravex, {kTravex, -791, -790, -789, -788, -787, -786, -785, -783, -782, -768, -767, -765}},
                 {kVexaA, {}}, {kVexaN, {}}, {kBrenn, {}}, {kPramo, {}}, {kOstrel, {}}});
}

TEST_F(DriveCopyTable, IntoBrenn)
{
    // Service information is never copied between drives; a Pramo drive gives every other page.
    const std::set<int> pages = {kBrenn, -118, -113, -112, -111, -110, -109, -108, -107, -106};
    ExpectPages(*this, kBrenn, {{kBrenn, pages}, {kPramo, pages}, {kVexaA, {}}, {kVexaN, {}}, {kVexaAB, {}}});
}

// After the tuningless page the VexaT copy gives the index page's gain bank its own value
// once more, before the resonance page.
TEST_F(DriveCopyTable, VexaTSetsItsGainBankAgainAfterTheTuninglessPage)
{
    struct Log : platform::Observer {
        std::vector<std::string>& seen;
        std::string label;
        Log(std::vector<std::string>& s, std::string l) : seen(s), label(std::move(l)) {}
        void OnUpdate(platform::Subject*, platform::Message*) override { seen.push_back(label); }
    };
    // A stored destination: a write of an unchanged value reaches its observers too.
    TempDir dir;
    DBStorage db((dir.Path() / "work").string());
    db.OpenDB();
    VexaTDevice device;
    device.SetStorage(&db);
    device.SetOffLine(true);
    std::unique_ptr<TzObject> to = Make(kVexaT, 1);
    to->Create(&device);
    std::unique_ptr<TzObject> from = Make(kVexaT, 2);
    std::vector<std::string> seen;
    std::vector<std::pair<TzAttribute*, std::unique_ptr<Log>>> logs;
    const auto watch = [&](TzObject& object, const std::string& label) {
        for (TzAttribute* attribute : object.GetProperties())
            if (label != "GainBank" || attribute->GetName() == "Gain Bank Select") {
                logs.emplace_back(attribute, std::make_unique<Log>(seen, label));
                attribute->AddObserver(logs.back().second.get());
            }
    };
    watch(*to->GetChild(VexaTTuningless::kClassId), "Tuningless");
    watch(*to->GetChild(VexaTResonant::kClassId), "Resonant");
    for (TzObject* child : to->GetChild(kVexaT + kOperMode)->GetChildren())
        watch(*child, "GainBank");
    ASSERT_FALSE(logs.empty());
    to->Copy(from.get(), true);
    for (auto& [attribute, log] : logs)
        attribute->RemoveObserver(log.get());
    const auto lastTuningless = std::find(seen.rbegin(), seen.rend(), "Tuningless");
    const auto firstResonant = std::find(seen.begin(), seen.end(), "Resonant");
    ASSERT_NE(lastTuningless, seen.rend());
    ASSERT_NE(firstResonant, seen.end());
    EXPECT_NE(std::find(lastTuningless.base(), firstResonant, "GainBank"), firstResonant)
        << ::testing::PrintToString(seen);
}

// A cancel in the copy's progress window stops the copy after the page in progress.
TEST_F(DriveCopyTable, ACancelStopsBetweenPages)
{
    struct CancelAfter : platform::Observer {
        void OnUpdate(platform::Subject*, platform::Message*) override { TzProgress::Instance()->SetCancelled(true); }
    };
    const struct {
        int destination, source, cancellingPage;
        std::set<int> changed;
    } cases[] = {
        // From a VexaN drive the tuning page's value sets the cancel: the pages after it stay.
        {kVexaA, kVexaN, kVexaA + kTuning, PagesOf(kVexaA, {kOwn, kOperMode, kDigIn, kDigOut, kMotor, kLinear, kEncoder, kTuning})},
        // The Brenn tuning page lists the drive's "Auxiliary Function Selection 2", which the
        // drive takes before its pages.
        {kBrenn, kPramo, -112, {kBrenn, -118, -113, -112, -108}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TzObject> to = Make(c.destination, 1);
        std::unique_ptr<TzObject> from = Make(c.source, 2);
        CancelAfter cancel;
        TzObject* page = to->GetChild(c.cancellingPage);
        ASSERT_NE(page, nullptr);
        for (TzAttribute* attribute : page->GetProperties())
            attribute->AddObserver(&cancel);
        const Snapshot before = Take(*to);
        to->Copy(from.get(), true);
        for (TzAttribute* attribute : page->GetProperties())
            attribute->RemoveObserver(&cancel);
        TzProgress::DestroyInstance();
        EXPECT_EQ(Changed(before, Take(*to)), c.changed) << c.destination << " <- " << c.source;
    }
}

}  // namespace
}  // namespace drive_copy_table_test
