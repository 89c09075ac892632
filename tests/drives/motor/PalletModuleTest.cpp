// The linear motor module pages: the Ostrel and Travex pages with their pallet offset
// table and the Quen page, their identities, initial composites, ranges, list orders and FT
// numbers, the pallet counters, the enable rule of the loop's velocity feedback, the copy
// rule; on simulated drives the pallet transfers of the node (download, upload stopping at
// a refused read, the flash commands after their questions, the off-line refusals) with the
// meter run out and the main window enabled again on every way out.

#include "comm/OstrelComm.h"
#include "comm/TravexComm.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/TravexDevice.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TravexStorage.h"
#include "drives/motor/FeedbackWait.h"
#include "drives/motor/OstrelTravexNodeMgr.h"
#include "drives/motor/QuenTravex.h"
#include "drives/motor/TravexTravexNodeMgr.h"
#include "framework/model/TzProgress.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/motor/FeedbackNodeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pallet_module_test {
namespace {

using namespace tztest;

using Page = VexaNetworkDrive::Page;
using OstrelOnLine = NetworkOnLine<OstrelDrive, OstrelStorage, OstrelDevice>;
using TravexOnLine = NetworkOnLine<TravexDrive, TravexStorage, TravexDevice>;
// The Windows message box results IDYES and IDNO as plain numbers, used to answer the Yes/No
// questions of the pallet commands.
constexpr int kYes = 6;
constexpr int kNo = 7;

// A page of a class outside TzSetupObject throws std::bad_cast and fails the test at once.
TzSetupObject& SetupOf(TzObject* object)
{
    return dynamic_cast<TzSetupObject&>(*object);
}

// A family's drive made off line by the factory, with its module page.
struct OffLineDrive {
    // Must stay above the drive: members are built in this order, so the constructor can use the
    // factory, and the drive is destroyed before it.
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> drive;
    explicit OffLineDrive(int classId) : drive(factory.factory.CreateObject(classId)) { drive->Init(); }
    // Every family keeps its module page under the same page key, Quen included. The page belongs
    // to the drive, so the reference must not outlive this struct.
    TzSetupObject& Module() { return SetupOf(dynamic_cast<VexaNetworkDrive&>(*drive).GetPage(Page::Travex)); }
};

TEST(PalletRecord, MakesAndReadsTheExchangeTexts)
{
    // Declared before the records that are given its address, so it outlives them.
    TzObject owner;
    TravexPalletRecord records[3];
    // Pallet numbers count from 1 while the array index counts from 0. The exchange texts pad the
    // number to three digits: 1 becomes 001.
    const int indexes[] = {1, 7, 600};
    for (int k = 0; k < 3; ++k)
        records[k].Define(&owner, indexes[k], 8000);
    records[1].SetFrom("12&0&-35&40&0&0");
    EXPECT_EQ(records[0].WriteArgument(), "001%0&0&0&0&0&0");
    EXPECT_EQ(records[1].WriteArgument(), "007%12&0&-35&40&0&0") << "the minus sign is sent";
    EXPECT_EQ(records[2].ReadArgument(), "600*");
    // The FT number is the base plus the pallet, then the field counted from 1: 8000 + 600 gives
    // 8600, and field 5 gives 06.
    EXPECT_EQ(records[2].Field(5).GetFTNumber(), "8600:06");

    struct Case {
        const char* reply;
        std::vector<std::int32_t> values;
    };
    for (const Case& c : {Case{"12&0&-35&40&0&0", {12, 0, -35, 40, 0, 0}},
                          Case{" 7&x1&+9&-3abc&&", {7, 0, 9, -3, 0, 0}}, // atoi: blanks, sign, leading digits
                          Case{"5&6", {5, 6, 0, 0, 0, 0}},                // missing fields read 0
                          Case{"", {0, 0, 0, 0, 0, 0}},
                          Case{"1&2&3&4&5&6&7&8", {1, 2, 3, 4, 5, 6}}}) {
        SCOPED_TRACE(c.reply);
        TravexPalletRecord& record = records[0];
        // Filled with nines first, so a field absent from the reply has to be set to 0 and not
        // just skipped: after "5&6" the last four must read 0 and not 9. The same holds for the
        // empty reply, which clears all six.
        record.SetFrom("9&9&9&9&9&9");
        record.SetFrom(c.reply);
        // A reply with more than six fields is cut off: the 7 and 8 of the last case go nowhere.
        for (int f = 0; f < TravexPalletRecord::kFields; ++f)
            EXPECT_EQ(record.Field(f).GetValue(), c.values[static_cast<std::size_t>(f)]) << f;
    }
}

TEST(PalletModulePage, ANewPageHoldsItsIdentityAndInitialTexts)
{
    struct Case {
        int driveClass;
        int classId;
        std::uint32_t version;
        const char* alarms; // "1100" with the alarm enables written in
        const char* threshold;
    };
    for (const Case& c : {Case{OstrelDrive::kClassId, -1170, 256, "1001", "3.0"},
                          Case{TravexDrive::kClassId, -767, 276, "1001", "3.0"},
                          Case{QuenDrive::kClassId, -970, 260, "1011", "3.0"}}) {
        SCOPED_TRACE(c.classId);
        OffLineDrive made(c.driveClass);
        TzSetupObject& module = made.Module();
        EXPECT_EQ(module.GetClass(), c.classId);
        EXPECT_EQ(module.GetVersion(), c.version);
        EXPECT_EQ(module.GetName()->GetValue(), "Travex Setting");
        EXPECT_EQ(module.Attr("Plx Function Alarm Enable").GetAsString(), c.alarms);
        EXPECT_EQ(module.Attr("Plx Motor Jerk Detection Threshold").GetAsString(), c.threshold);
        // The threshold is kept in tenths: the text "3.0" is 30 inside.
        EXPECT_EQ(module.Attr("Plx Motor Jerk Detection Threshold").GetInternalAsUINT(), 30u);
        EXPECT_EQ(module.Attr("Plx 1st Velocity").GetAsString(), "600");
    }
    OffLineDrive travex(TravexDrive::kClassId);
    // These composites are checked on the Travex page alone; each starts as four zero digits.
    for (const char* composite : {"Plx Zero Current Limit Band", "Plx Position Option Band",
                                  "Velocity Feedback Select Method", "SyncMotion Pallet Counter for Moving"})
        EXPECT_EQ(travex.Module().Attr(composite).GetAsString(), "0000") << composite;
}

TEST(PalletModulePage, PropertiesListThePalletsThenTheMonitorThenTheParameters)
{
    struct Case {
        int driveClass;
        // Each axis adds six monitor values to the property list, so this number shifts everything
        // that comes after the pallets.
        int axes;
        const char* firstPallet;
        const char* lastPallet;
        // Travex has six monitor values, so the middle and the last place checked are the same one
        // and its entry is given twice.
        std::vector<std::pair<std::string, std::string>> monitor; // (FT number, name) at 0, 9 and the last
        const char* lastProperty;
        std::size_t parameters;
    };
    for (const Case& c :
         {Case{OstrelDrive::kClassId, 3, "8001:01", "8600:06",
               {{"8000:01", "Axis-A Pallet ID"}, {"8000:0A", "Axis-B Encoder B Offset"},
                {"8000:12", "Axis-C Encoder B Default"}},
               "Plx Velocity Feedback Select Method", 45},
          Case{TravexDrive::kClassId, 1, "4001:01", "4600:06",
               {{"4000:01", "Pallet ID"}, {"4000:06", "Encoder B Default"}, {"4000:06", "Encoder B Default"}},
               "SyncMotion Pallet Counter for Moving", 46}}) {
        SCOPED_TRACE(c.driveClass);
        OffLineDrive made(c.driveClass);
        auto& module = dynamic_cast<TzPalletModule&>(made.Module());
        const auto& properties = module.GetProperties();
        const std::size_t monitors = static_cast<std::size_t>(c.axes) * 6;
        // The name, 600 pallets of six fields, the monitor and the parameters: 1 + 3600 + 18 + 45
        // = 3664 for Ostrel and 1 + 3600 + 6 + 46 = 3653 for Travex. Fatal, since the checks below
        // index into the list.
        ASSERT_EQ(properties.size(), 1 + 3600 + monitors + c.parameters);
        EXPECT_EQ(properties[0], module.GetName());
        EXPECT_EQ(properties[1]->GetFTNumber(), c.firstPallet);
        EXPECT_EQ(properties[1]->GetName(), "Pallet ID");
        EXPECT_EQ(properties[3600]->GetFTNumber(), c.lastPallet);
        EXPECT_EQ(properties[3600]->GetName(), "Encoder B Default");
        // Pallet index 599 and field 5 land at 1 + 599 * 6 + 5 = 3600. The addresses are compared,
        // so the list must hold the record's own attributes.
        EXPECT_EQ(properties[3600], &module.GetPalletRecord(599).Field(5));
        // Ostrel is checked at 0, 9 and 17, Travex at 0, 5 and 5, the 9 being cut to its last
        // value. Place 9 is axis B's field 3 (1 * 6 + 3), and as FT sub-indexes count from 1 in
        // hexadecimal it reads 0A; place 17 reads 12.
        const std::size_t at[] = {0, std::min<std::size_t>(9, monitors - 1), monitors - 1};
        for (int k = 0; k < 3; ++k) {
            TzAttribute* value = properties[3601 + at[k]];
            EXPECT_EQ(value->GetFTNumber(), c.monitor[static_cast<std::size_t>(k)].first);
            EXPECT_EQ(value->GetName(), c.monitor[static_cast<std::size_t>(k)].second);
            EXPECT_FALSE(value->GetEnabled()) << "the monitor is read-only";
        }
        EXPECT_TRUE(properties[1]->GetEnabled()) << "a pallet value is edited in the grid";
        EXPECT_EQ(properties[1]->GetAttribute(), -1) << "never stored";
        // The parameters start right behind the monitor, at 3619 for Ostrel and 3607 for Travex.
        EXPECT_EQ(properties[3601 + monitors]->GetName(), "Plx Positive Distance/Position");
        EXPECT_EQ(properties.back()->GetName(), c.lastProperty);
        // "Plx Pallet ID" names a parameter and a monitor; each is in its own list once.
        const auto named = [](const std::vector<TzAttribute*>& list) {
            // Gathers the ids of all attributes with this name, so comparing with a vector of one
            // id fails on a duplicate as well as on a wrong id.
            std::vector<int> ids;
            for (const TzAttribute* attribute : list)
                if (attribute->GetName() == "Plx Pallet ID")
                    ids.push_back(attribute->GetAttribute());
            return ids;
        };
        EXPECT_EQ(named(properties), std::vector<int>{c.driveClass == OstrelDrive::kClassId ? 160 : 150});
        // Status ids carry 5 in the upper 16 bits and the number in the lower ones, here 327680 +
        // 155 = 327835, which keeps the monitor apart from the parameter of the same name.
        EXPECT_EQ(named(module.GetStatus()), std::vector<int>{(5 << 16) | 155});
        ASSERT_EQ(module.GetStatus().size(), 42u);
        EXPECT_EQ(module.GetStatus().front()->GetName(), "Plx Encoder RX ID");
        EXPECT_EQ(module.GetStatus().back()->GetAttribute(), (5 << 16) | 173);
        ASSERT_EQ(module.GetCommands().size(), 6u);
    }
}

TEST(PalletModulePage, TheTravexPalletCountersAreHexadecimalDigitsOfTheirParameter)
{
    OffLineDrive made(TravexDrive::kClassId);
    TzSetupObject& module = made.Module();
    TzAttribute& counter = module.Attr("Pallet Counter for CW Moving");
    ASSERT_TRUE(counter.Validate("12"));
    ASSERT_TRUE(counter.SetAsString("12", TzValueOrigin::Given));
    // The counter is entered in decimal and stored as one hexadecimal digit, here the last: 12
    // becomes C.
    EXPECT_EQ(module.Attr("SyncMotion Pallet Counter for Moving").GetAsString(), "000C");
    MessageRecorder boxes;
    // One hexadecimal digit holds at most 15, so 16 is the first value refused.
    EXPECT_FALSE(module.Attr("Pallet Counter for CCW Moving2").Validate("16"));
    EXPECT_EQ(module.Attr("SyncMotion Pallet Counter for Moving").GetAsString(), "000C");
    ASSERT_TRUE(module.Attr("Pallet Alarm Enable").SetAsString("Disable", TzValueOrigin::Given));
    // The alarm composite started as "1001"; disabling this option turns its last digit to 0 and
    // leaves the others alone.
    EXPECT_EQ(module.Attr("Plx Function Alarm Enable").GetAsString(), "1000");
}

TEST(PalletModulePage, ACutoffOfZeroDisablesTheLoopsVelocityFeedbackChoice)
{
    for (int driveClass : {OstrelDrive::kClassId, TravexDrive::kClassId}) {
        SCOPED_TRACE(driveClass);
        OffLineDrive made(driveClass);
        TzSetupObject& module = made.Module();
        TzAttribute& loop = module.Attr("Velocity Feedback Select for Velocity Loop");
        EXPECT_FALSE(loop.GetEnabled()) << "applied at the end of Init";
        TzAttribute& cutoff = module.Attr("Plx Velocity Feedback Filter Cutoff Frequency");
        // Any change of the cutoff must apply the rule at once, without an attach; the test goes
        // through both directions, 0 to 5 and back to 0.
        ASSERT_TRUE(cutoff.SetAsString("5", TzValueOrigin::Given));
        EXPECT_TRUE(loop.GetEnabled());
        ASSERT_TRUE(cutoff.SetAsString("0", TzValueOrigin::Given));
        EXPECT_FALSE(loop.GetEnabled());
        // Every attach applies it again, changed or not.
        loop.SetEnabled(true);
        // The choice was just enabled by hand while the cutoff is still 0. As no value changes
        // here, only a rule that attach applies unconditionally can disable it again.
        module.Attach(made.drive->GetDevice(), module.GetInstance(), 0);
        EXPECT_FALSE(loop.GetEnabled());
        EXPECT_TRUE(module.Attr("Velocity Feedback Select for Moving").GetEnabled()) << "only the loop's choice";
    }
}

TEST(PalletModulePage, ACopyTakesOnlyItsOwnClassIntoAPageOfADrive)
{
    // The refusals are tried on the target first, while it still holds the initial 600, and the
    // accepted copy comes last.
    OffLineDrive source(OstrelDrive::kClassId);
    OffLineDrive target(OstrelDrive::kClassId);
    OffLineDrive travex(TravexDrive::kClassId);
    auto& from = dynamic_cast<TzPalletModule&>(source.Module());
    auto& to = dynamic_cast<TzPalletModule&>(target.Module());
    ASSERT_TRUE(from.Attr("Plx 1st Velocity").SetAsString("1234", TzValueOrigin::Given));
    // Index 6 is pallet 7, which is why the text checked after the copy begins with 007.
    from.GetPalletRecord(6).SetFrom("12&0&-35&40&0&0");
    // Three axes of six values. Each value is its place in the reply counted from 1, so a value
    // put in the wrong place shows.
    from.Monitor().SetFrom("1&2&3&4&5&6&7&8&9&10&11&12&13&14&15&16&17&18");

    to.Copy(&travex.Module(), false);
    EXPECT_EQ(to.Attr("Plx 1st Velocity").GetAsString(), "600") << "another class";
    // Has the same class as the source and is initialised, so only the missing drive can account
    // for the refused copy.
    OstrelTravex orphan;
    orphan.Init();
    orphan.Copy(&from, false);
    EXPECT_EQ(orphan.Attr("Plx 1st Velocity").GetAsString(), "600") << "no drive";
    to.Copy(&from, false);
    EXPECT_EQ(to.Attr("Plx 1st Velocity").GetAsString(), "1234");
    EXPECT_EQ(to.GetPalletRecord(6).WriteArgument(), "007%12&0&-35&40&0&0") << "the pallets go with the page";
    // Axis 2 and field 5 are at 2 * 6 + 5 = 17 counted from 0, the 18th value.
    EXPECT_EQ(to.Monitor().Value(2, 5).GetValue(), 18);

    // Quen takes only a Quen page.
    OffLineDrive quen(QuenDrive::kClassId);
    OffLineDrive otherQuen(QuenDrive::kClassId);
    ASSERT_TRUE(otherQuen.Module().Attr("Plx 1st Velocity").SetAsString("700", TzValueOrigin::Given));
    // The Ostrel source holds 1234 by now, so a copy that wrongly went through would show.
    quen.Module().Copy(&from, false);
    EXPECT_EQ(quen.Module().Attr("Plx 1st Velocity").GetAsString(), "600");
    quen.Module().Copy(&otherQuen.Module(), false);
    EXPECT_EQ(quen.Module().Attr("Plx 1st Velocity").GetAsString(), "700");
}

TEST(PalletModulePage, TheQuenPageRefusesWhatItsRangesDoNotHold)
{
    OffLineDrive made(QuenDrive::kClassId);
    TzSetupObject& module = made.Module();
    MessageRecorder boxes;
    struct Case {
        const char* name;
        const char* value;
        bool taken;
    };
    // The limits are tried from both sides: 6000 is taken and 6001 refused, 10.0 taken and 10.1
    // refused. The order counts for the threshold, whose last accepted value is read after the
    // loop.
    for (const Case& c : {Case{"Plx 1st Velocity", "6000", true}, Case{"Plx 1st Velocity", "6001", false},
                          Case{"Plx 1st Velocity", "0", false},
                          Case{"Plx Motor Jerk Detection Threshold", "10.0", true},
                          Case{"Plx Motor Jerk Detection Threshold", "10.1", false}}) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value);
        TzAttribute& attribute = module.Attr(c.name);
        // Set is reached only when Validate accepts, so a refused value never gets to the
        // attribute and the one before it stays.
        EXPECT_EQ(attribute.Validate(c.value) && attribute.SetAsString(c.value, TzValueOrigin::Given), c.taken);
    }
    // Still the 10.0 of the loop, in tenths; the refused 10.1 left no trace.
    EXPECT_EQ(module.Attr("Plx Motor Jerk Detection Threshold").GetInternalAsUINT(), 100u);
    TzAttribute& sensor = module.Attr("Plx Sensor Data");
    ASSERT_TRUE(sensor.SetInternalAsString("300"));
    // The internal value is decimal and the shown text eight hexadecimal digits: 300 is 0x12C.
    EXPECT_EQ(sensor.GetAsString(), "0000012C (h)");
    // The Ostrel and Travex pages take a faster first velocity.
    OffLineDrive ostrel(OstrelDrive::kClassId);
    EXPECT_TRUE(ostrel.Module().Attr("Plx 1st Velocity").Validate("10000"));
    EXPECT_FALSE(ostrel.Module().Attr("Plx 1st Velocity").Validate("10001"));
}

// What the main window went through: the services record each disable and enable.
struct MainWindowRecorder : TzAppServices {
    // False for a disable and true for an enable, in the order they came.
    std::vector<bool> calls;
    void EnableMainWindow(bool enable) override { calls.push_back(enable); }
};

// The node of an axis's module page on a simulated drive, with the main window, the meter's
// enabling of it and the pauses recorded.
template <class OnLine, class Node>
struct PalletNode {
    // The order of the members matters: the page reference and the node are taken from the drive
    // inside this one, so it is built first and destroyed last.
    OnLine on;
    MainWindowRecorder window;
    std::vector<int> pauses;
    TzPalletModule& module;
    Node node;

    PalletNode(DriveComm* comm, const char* model, std::uint32_t version)
        : on(comm, model, version),
          module(dynamic_cast<TzPalletModule&>(*on.drive->GetPage(Page::Travex))),
          node(&module, nullptr, nullptr)
    {
        // All three hooks are in place before the node is set up or any command runs, so no real
        // window or pause comes into a transfer.
        TzAppServices::SetInstance(&window);
        // The meter's own enabling goes into the same list as the node's calls, so an enabling by
        // either side is seen, and so is one too many.
        TzProgress::SetMainWindowEnabler([this] { window.EnableMainWindow(true); });
        feedback::SetWaiter([this](int milliseconds) { pauses.push_back(milliseconds); });
        node.SetupNode();
        // Setting up the drive and node may have sent frames or raised boxes; the tests count from
        // here.
        on.link.Clear();
        on.boxes.Clear();
    }
    ~PalletNode()
    {
        // The waiter and the enabler hold this object's address and are kept outside it, so they
        // are taken out before the members go.
        feedback::SetWaiter({});
        TzProgress::SetMainWindowEnabler({});
        TzAppServices::SetInstance(nullptr);
    }
    std::vector<std::string> Sent(const std::string& prefix) const
    {
        // Matches by prefix: "ERD" finds the monitor read "ERD*" along with the pallet reads,
        // while "ERD251*" finds one pallet's attempts.
        std::vector<std::string> sent;
        for (const std::string& command : on.link.Commands())
            if (command.rfind(prefix, 0) == 0)
                sent.push_back(command);
        return sent;
    }
    // The meter ran to its end and closed, and the main window is enabled again.
    void ExpectUndone(std::size_t transfers)
    {
        // One disable followed by one enable for each transfer and nothing else, so a window left
        // disabled and a call too many both fail.
        std::vector<bool> expected;
        for (std::size_t k = 0; k < transfers; ++k) {
            expected.push_back(false);
            expected.push_back(true);
        }
        EXPECT_EQ(window.calls, expected);
        TzProgress* progress = TzProgress::Instance();
        // Holds for a transfer that stopped early too: the meter must be run out to its total, or
        // it would stay on the screen.
        EXPECT_EQ(progress->GetDone(), progress->GetTotal());
        EXPECT_FALSE(progress->IsMeterShown());
    }
};

using OstrelNode = PalletNode<OstrelOnLine, OstrelTravexNodeMgr>;
using TravexNode = PalletNode<TravexOnLine, TravexTravexNodeMgr>;

TEST(PalletTransfers, TheDownloadSendsEveryPalletAfterItsQuestionAndStopsAtARefusal)
{
    OstrelNode axis{OstrelComm::Instance(), "600", 256};
    axis.module.GetPalletRecord(6).SetFrom("12&0&-35&40&0&0");

    axis.on.boxes.Answer(kNo);
    axis.node.DoCommand(pallet_node::kDownload);
    EXPECT_EQ(axis.on.boxes.Texts(), std::vector<std::string>{pallet_node::kDownloadQuestion});
    EXPECT_TRUE(axis.on.link.Commands().empty());
    // A refused question returns before the window is disabled, so there is nothing to undo.
    EXPECT_TRUE(axis.window.calls.empty());

    axis.on.boxes.Answer(kYes);
    axis.node.DoCommand(pallet_node::kDownload);
    const std::vector<std::string> sent = axis.Sent("EWR");
    // All 600 pallets are sent, those still at zero included. Fatal, because the checks below
    // index up to 599.
    ASSERT_EQ(sent.size(), 600u);
    EXPECT_EQ(sent[0], "EWR001%0&0&0&0&0&0");
    EXPECT_EQ(sent[6], "EWR007%12&0&-35&40&0&0");
    EXPECT_EQ(sent[599], "EWR600%0&0&0&0&0&0");
    axis.ExpectUndone(1);
    EXPECT_EQ(TzProgress::Instance()->GetTotal(), 600);

    // A refusal ends the download there.
    axis.on.link.Clear();
    // ExpectUndone compares the whole list, so the pair of the first download has to go before the
    // second is judged.
    axis.window.calls.clear();
    // One refusal for each attempt at pallet 1 and none beyond. A download that went on would have
    // the next pallet's frame in the list below.
    axis.on.link.drive.Refuse({0x1F, 0x1F, 0x1F, 0x1F});
    axis.on.boxes.Answer(kYes);
    axis.node.DoCommand(pallet_node::kDownload);
    EXPECT_EQ(axis.Sent("EWR"), std::vector<std::string>(4, "EWR001%0&0&0&0&0&0")) << "four attempts, then no more";
    axis.ExpectUndone(1);
}

TEST(PalletTransfers, AnUploadRefusedAtPallet250KeepsTheRestAsItWas)
{
    OstrelNode axis{OstrelComm::Instance(), "600", 256};
    axis.on.link.drive.SetValue("ERD*", "1&2&3&4&5&6&7&8&9&10&11&12&13&14&15&16&17&18");
    // Pallet 250 gets no answer of its own, which makes its read the refused one. The others
    // answer with their number in two fields, so a reply stored in the wrong record shows: pallet
    // 249 must end as 249&1&-249&4&5&6.
    for (int n = 1; n <= 600; ++n)
        if (n != 250) {
            char read[16];
            std::snprintf(read, sizeof read, "ERD%03d*", n);
            axis.on.link.drive.SetValue(read, std::to_string(n) + "&1&-" + std::to_string(n) + "&4&5&6");
        }
    // Every record starts at 99, which no reply contains, so a record the upload did not reach can
    // be told from one that was read.
    for (int i = 0; i < 600; ++i)
        axis.module.GetPalletRecord(i).SetFrom("99&99&99&99&99&99");

    axis.on.boxes.Answer(kYes);
    axis.node.DoCommand(pallet_node::kUpload);
    ASSERT_FALSE(axis.on.boxes.Texts().empty());
    EXPECT_EQ(axis.on.boxes.Texts().front(), pallet_node::kUploadQuestion);
    const std::vector<std::string> sent = axis.Sent("ERD");
    // The monitor read and 250 pallets make 251. It is a lower bound because the refused read of
    // pallet 250 is repeated.
    ASSERT_GE(sent.size(), 251u);
    EXPECT_EQ(sent[0], "ERD*");
    EXPECT_EQ(sent[1], "ERD001*");
    EXPECT_EQ(sent[250], "ERD250*");
    EXPECT_EQ(axis.Sent("ERD251*").size(), 0u) << "the upload stops at the refused read";
    EXPECT_EQ(axis.module.GetPalletRecord(0).WriteArgument(), "001%1&1&-1&4&5&6");
    EXPECT_EQ(axis.module.GetPalletRecord(248).WriteArgument(), "249%249&1&-249&4&5&6");
    // The refused record keeps all six old values; a failed read must not clear it or leave it
    // half filled.
    EXPECT_EQ(axis.module.GetPalletRecord(249).WriteArgument(), "250%99&99&99&99&99&99");
    EXPECT_EQ(axis.module.GetPalletRecord(599).WriteArgument(), "600%99&99&99&99&99&99");
    // Axis B's "Encoder A Offset" is reply field 6 + 2.
    EXPECT_EQ(axis.module.Monitor().Value(1, 2).GetValue(), 9);
    // The last of the 18 reply values, at 2 * 6 + 5, so all three axes were filled.
    EXPECT_EQ(axis.module.Monitor().Value(2, 5).GetValue(), 18);
    axis.ExpectUndone(1);
    // One step for the monitor and 600 for the pallets. The total stays that of a full upload
    // although this one ended at pallet 250.
    EXPECT_EQ(TzProgress::Instance()->GetTotal(), 601);
}

TEST(PalletTransfers, ATravexMonitorReadTakesOnePalletAndAFailedOneDoesNotStopTheUpload)
{
    TravexNode drive{TravexComm::Instance(), "306", 600};
    // The reply has 18 fields but this monitor has a single axis, so the first six are kept and
    // the sevens must appear nowhere.
    drive.on.link.drive.SetValue("ERD*", "12&0&-35&40&0&0&7&7&7&7&7&7&7&7&7&7&7&7");
    // Only pallet 1 has a reply, so the table read ends at pallet 2.
    drive.on.link.drive.SetValue("ERD001*", "3&3&3&3&3&3");
    drive.on.boxes.Answer(kYes);
    drive.node.DoCommand(pallet_node::kUpload);
    TravexPalletMonitor& monitor = drive.module.Monitor();
    ASSERT_EQ(monitor.Axes(), 1);
    const std::int32_t expected[] = {12, 0, -35, 40, 0, 0};
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(monitor.Value(0, f).GetValue(), expected[f]) << f;
    EXPECT_EQ(drive.module.GetPalletRecord(0).Field(0).GetValue(), 3);
    EXPECT_EQ(drive.Sent("ERD002*").size(), 4u) << "refused at each of its four attempts, then the upload stops";
    EXPECT_TRUE(drive.Sent("ERD003*").empty());

    // The monitor refused: the table is still read.
    drive.on.link.Clear();
    drive.on.link.drive.SetValue("ERD*", "");
    TravexOnLine& on = drive.on;
    // Refuses the monitor read alone and passes every other frame on to the simulated drive, so
    // the two parts of the upload can fail separately.
    on.link.sim.SetResponder([&on](const std::string& frame) {
        return frame.find("ERD*") != std::string::npos ? Ctl(0x1F) : on.link.drive.Respond(frame);
    });
    drive.on.boxes.Answer(kYes);
    drive.node.DoCommand(pallet_node::kUpload);
    // Once means that the read was made in spite of the failed monitor and was answered at the
    // first attempt.
    EXPECT_EQ(drive.Sent("ERD001*").size(), 1u);
    EXPECT_EQ(monitor.Value(0, 0).GetValue(), 12) << "unchanged";
    // Puts the ordinary answers back, so any frame sent while the fixture is taken down is not
    // judged by the test's responder.
    on.link.sim.SetResponder(on.link.drive.Responder());
}

TEST(PalletTransfers, TheFlashCommandsRunOnlyOnYesAndOnlyTheFlashWriteWaits)
{
    struct Case {
        unsigned command;
        const char* question;
        const char* sent;
        // In milliseconds, as handed to the waiter; an empty list means the command must not wait
        // at all.
        std::vector<int> pauses;
    };
    for (const Case& c : {Case{pallet_node::kWriteRamToFlash, "Do you want to write RAM values to flash?", "EWR300*", {500}},
                          Case{pallet_node::kReadRamFromFlash, "Do you want to read RAM values from flash?", "EWR300$", {}},
                          Case{pallet_node::kWriteRamAsZero, "Do you want to write RAM values as zero?", "EWR300@", {}},
                          Case{pallet_node::kWriteRamAsDefault, "Do you want to write RAM values as default?", "EWR300!",
                               {}}}) {
        SCOPED_TRACE(c.sent);
        // A new drive and node for each command, so the frames, boxes and pauses of one cannot
        // count for the next.
        TravexNode drive{TravexComm::Instance(), "306", 600};
        drive.on.link.drive.AddAcknowledged(c.sent);
        drive.on.boxes.Answer(kNo);
        drive.node.DoCommand(c.command);
        EXPECT_EQ(drive.on.boxes.Texts(), std::vector<std::string>{c.question});
        // The Windows flags for Yes/No buttons, the question icon and the second button as
        // default, together 0x124. Pressing Enter without reading therefore leaves the values as
        // they are.
        EXPECT_EQ(drive.on.boxes.Boxes().front().type, 0x4u | 0x20u | 0x100u) << "Yes/No, No the default";
        EXPECT_TRUE(drive.on.link.Commands().empty());
        EXPECT_TRUE(drive.pauses.empty());
        drive.on.boxes.Answer(kYes);
        drive.node.DoCommand(c.command);
        // The whole log is compared, not just a prefix, so the command has to be this one frame
        // with nothing before or after it.
        EXPECT_EQ(drive.on.link.Commands(), std::vector<std::string>{c.sent});
        // The pause is recorded by the waiter and not slept through, so the 500 of the flash write
        // costs the test no time.
        EXPECT_EQ(drive.pauses, c.pauses);
    }
}

TEST(PalletTransfers, OffLineTheWindowsCommandsSayTheDriveIsOffline)
{
    MessageRecorder boxes;
    OffLineDrive made(OstrelDrive::kClassId);
    OstrelTravexNodeMgr node(&made.Module(), nullptr, nullptr);
    node.SetupNode();
    // The six commands of the pallet window have consecutive ids. No answer is prepared, because
    // the refusal has to come before any question.
    for (unsigned command : {61797u, 61798u, 61799u, 61800u, 61801u, 61802u}) {
        SCOPED_TRACE(command);
        // Each command must raise exactly one box, so the one from the command before is dropped.
        boxes.Clear();
        node.DoCommand(command);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The Drive is Offline."});
    }
}

TEST(PalletModuleNode, GroupsRowsAndMenusFollowTheFamily)
{
    struct Case {
        int driveClass;
        const pallet_node::Record* record;
        unsigned menu;
        unsigned help;
        unsigned propsHelp;
        unsigned save;
        std::vector<std::string> groups;
        std::size_t rootRows;
        const char* lastRow;
    };
    for (const Case& c : {Case{OstrelDrive::kClassId, &pallet_node::kOstrel, 514, 2129, 2173, 42552,
                               {"Position", ""}, 40, "Plx Encoder Delta Threshold for Motor Stop Detection"},
                          Case{TravexDrive::kClassId, &pallet_node::kTravex, 61674, 2052, 2094, 61704, {}, 59,
                               "Pallet Counter for CCW Moving2"}}) {
        SCOPED_TRACE(c.menu);
        OffLineDrive made(c.driveClass);
        // The factory function gets only the page and has to pick the family's node class. The
        // unique_ptr keeps ownership; the cast below is a plain view of the same object.
        std::unique_ptr<TzNodeMgr> made_node(pallet_node::MakeNode(&made.Module(), nullptr, nullptr));
        auto* node = dynamic_cast<TzPalletModuleNodeMgr*>(made_node.get());
        ASSERT_NE(node, nullptr);
        node->SetupNode();
        EXPECT_EQ(node->GetMenuID(), c.menu);
        EXPECT_EQ(node->GetMenuSubIndex(), 5u);
        EXPECT_EQ(node->GetHelpTopic(), c.help);
        EXPECT_EQ(node->GetPropsHelpTopic(), c.propsHelp);
        EXPECT_EQ(node->GetIconID(), 19748);
        EXPECT_EQ(c.record->node.node.saveCommand, c.save);
        EXPECT_EQ(node->GetProperties()->GetName(), "Travex Setting");
        EXPECT_EQ(GroupNames(*node->GetProperties()), c.groups);
        const std::vector<std::string> rows = RowNames(node->GetProperties());
        ASSERT_EQ(rows.size(), c.rootRows);
        EXPECT_EQ(rows.back(), c.lastRow);
        // The composite is left out of the rows in favour of its single options, so the same
        // digits are not offered for editing twice.
        EXPECT_FALSE(Shows(*node->GetProperties(), "Plx Function Alarm Enable")) << "its fields stand for it";
        EXPECT_TRUE(Shows(*node->GetProperties(), "Pallet Alarm Enable"));
        EXPECT_EQ(RowTexts(*node), (std::vector<std::string>{"Save Parameters", "Pallet Offset Setup"}));

        // The window's group: the monitor, then 600 pallets; 3618 or 3606 rows.
        TzPropertyGroup& pallets = node->PalletGroup();
        EXPECT_EQ(pallets.GetName(), "Pallet Offset Setup");
        ASSERT_EQ(pallets.GetGroups().size(), 601u);
        EXPECT_EQ(pallets.GetGroups()[0]->GetName(), "Pallet Encoder Offset Monitor");
        // With the monitor at place 0, a pallet's group sits at the index equal to its number.
        EXPECT_EQ(pallets.GetGroups()[600]->GetName(), "Pallet Encoder Offset 600");
        std::size_t count = 0;
        for (const auto& group : pallets.GetGroups()) {
            // Summed over all groups: 600 * 6 = 3600 pallet rows, plus 18 monitor rows for the
            // three axes of Ostrel or 6 for the one of Travex.
            count += group->GetProperties().size();
            EXPECT_FALSE(group->IsCollapsed());
        }
        EXPECT_EQ(count, c.driveClass == OstrelDrive::kClassId ? 3618u : 3606u);
    }
    // The Ostrel sub-groups.
    OffLineDrive ostrel(OstrelDrive::kClassId);
    OstrelTravexNodeMgr node(&ostrel.Module(), nullptr, nullptr);
    node.SetupNode();
    EXPECT_EQ(RowNames(SubGroup(*node.GetProperties(), "Position")).size(), 9u);
    // The second Ostrel group has an empty name and is looked up by it; its rows are compared in
    // order.
    EXPECT_EQ(RowNames(SubGroup(*node.GetProperties(), "")),
              (std::vector<std::string>{"Plx Emergency Stop Deceleration", "Plx Emergency Stop Torque Limit",
                                        "Plx 2nd Positive Distance/Position", "Plx 2nd Negative Distance/Position",
                                        "Plx Positive Torque Assist Value", "Plx Negative Torque Assist Value"}));
}

}  // namespace
}  // namespace pallet_module_test
