// The PDO test panel: the "PPE" records its operations send to a simulated drive, the
// range of "Dwell Time", the status words it polls and what it reads from them, and the
// record and operation name it writes to the debug output.

#include "drives/models/OstrelDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/pdo/TzPdoTestRecord.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/pdo/PdoDriveFixture.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <functional>

namespace tz_pdo_test_panel_test {
namespace {

using namespace tztest;

using Commands = std::vector<std::string>;
using P = TzPdoTestPanel;

// The long record's five words with the default values.
constexpr const char* kDefaultWords = "&00002710&00002710&000186A0&000186A0&000F4240";

// As panel and link refer to parts of on, on is declared first. The drive is connected to the
// simulated link, so the commands of the panel can be read back from there.
struct VexaNBTestPanel : ::testing::Test {
    VexaNBOnLineDrive on{VexaNBComm::Instance(), "1305", 522};
    SimDriveLink& link = on.link;
    TzPdoTestPanel& panel = *FolderOf(*on.drive).GetTestPanel();

    // The status reply with these eight words.
    static std::string Reply(const std::vector<std::string>& words)
    {
        // Eight words give 9 + 8 * 9 = 81 characters, the same length as the records a panel
        // starts with. The cases that cut a reply count on this length.
        std::string reply = "00&000000";
        for (const std::string& word : words)
            reply += "&" + word;
        return reply;
    }
};

// Collects the messages of the test-run category while it lives.
struct DebugOutput {
    // A Qt message handler is a plain function pointer and cannot capture, so the lambda reaches
    // the collected texts through this static pointer. Hence only one DebugOutput may live at a
    // time.
    static inline std::vector<std::string>* s_texts = nullptr;
    std::vector<std::string> texts;
    QtMessageHandler previous;
    DebugOutput()
    {
        // Set before the handler is installed, so that a message that comes at once already has
        // its place.
        s_texts = &texts;
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.pdo.testrun.debug=true"));
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            // The category name may be null and is replaced before the comparison. Messages of
            // other categories are dropped here, not passed on to the previous handler.
            if (s_texts && std::string(context.category ? context.category : "") == "tavrin.pdo.testrun")
                s_texts->push_back(text.toStdString());
        });
    }
    ~DebugOutput()
    {
        // The previous handler comes back before the pointer is cleared and the list goes away, so
        // no later message is written into a list that has ended.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        s_texts = nullptr;
    }
};

TEST_F(VexaNBTestPanel, EachOperationSendsItsRecordWithTheValuesOfTheMoment)
{
    struct Case {
        std::function<void()> run;
        std::string record;
    } cases[] = {
        {[&] { panel.MoveVelocity(); }, "PPE000000&000001" + std::string(kDefaultWords)},
        {[&] { panel.MoveAbsolute(); }, "PPE000000&000003" + std::string(kDefaultWords)},
        {[&] { panel.Home(); }, "PPE000000&000004&00000000&00002710&000186A0&000186A0&000F4240"},
        {[&] { panel.PowerOnOff(true); }, "PPE000000&000106" + std::string(kDefaultWords)},
        {[&] { panel.Reset(); }, "PPE000000&000107" + std::string(kDefaultWords)},
        {[&] { panel.Halt(); }, "PPE000000&000009" + std::string(kDefaultWords)},
        {[&] { panel.Pause(true); }, "PPE000000&01010A" + std::string(kDefaultWords)},
        {[&] { panel.TestRun(); }, "PPE000000&000A0C" + std::string(kDefaultWords)},
        {[&] { panel.TaskRun(); }, "PPE000000&00010D"},
        {[&] { panel.PauseOn(); }, "PPE000000&000114"},
    };
    for (const Case& c : cases) {
        link.Clear();
        c.run();
        // Compares all that went over the link, so an operation that also polled a status or sent
        // its record twice would fail.
        EXPECT_EQ(link.Commands(), Commands{c.record});
    }

    // The values at the moment of the command: position and offset words in two's
    // complement, the operation mode's value, the direction's position.
    static_cast<TzLongAttribute&>(panel.Get(P::kPosition0)).SetInternalValue(-1);
    // Only SetPosition takes its first word from this value, -2 as FFFFFFFE; the other two records
    // below carry the position, -1 as FFFFFFFF.
    static_cast<TzLongAttribute&>(panel.Get(P::kSetHomeOffset)).SetInternalValue(-2);
    ASSERT_TRUE(panel.Get(P::kOperationMode).SetAsString("CSV Mode", TzValueOrigin::Given));
    ASSERT_TRUE(panel.Get(P::kDirection).SetAsString("Negative Direction", TzValueOrigin::Given));
    // Cleared after the values are set, so only the three records are compared. The direction
    // shows as 02 in each of them, the mode as 09 in that of SetOperationMode alone.
    link.Clear();
    panel.MoveRelative();
    panel.SetPosition();
    panel.SetOperationMode();
    EXPECT_EQ(link.Commands(), (Commands{"PPE000200&000002&FFFFFFFF&00002710&000186A0&000186A0&000F4240",
                                         "PPE000200&000005&FFFFFFFE&00002710&000186A0&000186A0&000F4240",
                                         "PPE000200&09000B&FFFFFFFF&00002710&000186A0&000186A0&000F4240"}));
}

TEST_F(VexaNBTestPanel, ADwellTimePastOneByteIsRefusedAndNeverSent)
{
    TzAttribute& dwell = panel.Get(P::kDwellTime);
    EXPECT_EQ(dwell.GetUnits(), "x100ms");
    // Validate says no and opens the box itself; 255, the largest value of one byte, passes.
    EXPECT_FALSE(dwell.Validate("300"));
    EXPECT_EQ(on.boxes.Texts(), std::vector<std::string>{"Dwell Time: Value cannot be more than 255"});
    EXPECT_TRUE(dwell.Validate("255"));

    // A value that came round the check (a damaged file) sends no record.
    static_cast<TzLongAttribute&>(dwell).SetInternalValue(300);
    on.boxes.Clear();
    link.Clear();
    // 300 is 0x12C and needs three digits where the record has two. The operation gives up before
    // sending, with a box that does not name the value, unlike the one from Validate.
    panel.TestRun();
    EXPECT_TRUE(link.Commands().empty());
    EXPECT_EQ(on.boxes.Texts(), std::vector<std::string>{"Invalid data value"});
}

TEST_F(VexaNBTestPanel, TheStatusWordsArePolledAndRead)
{
    // Attaching reads both words.
    link.Clear();
    // Each status word is asked for with a short record whose last byte picks it: 1E for the
    // profile values, 1F for the error codes.
    panel.Attach(&on.device, 1, 522);
    EXPECT_EQ(link.Commands(), (Commands{"PPE000000&00001E", "PPE000000&00001F"}));

    link.drive.SetValue("PPE000000&00001E", Reply({"00000001", "FFFFFFFF", "00000003", "00000004", "00000000",
                                                   "3FF00000", "00000000", "40000000"}));
    link.drive.SetValue("PPE000000&00001F", Reply({"12341000", "00000002", "00000003", "00000004", "00000005",
                                                   "00000006", "00000007", "00000008"}));
    ASSERT_TRUE(panel.Get(P::kMotionType).Refresh(true));  // a linked status reads its word
    ASSERT_TRUE(panel.Get(P::kErrCode).Refresh(true));
    EXPECT_EQ(panel.Get(P::kProfile1).GetAsString(), "1");
    EXPECT_EQ(panel.Get(P::kProfile2).GetAsString(), "-1");
    // A double is put together from two words, the lower one first: 00000000 and 3FF00000 make
    // 0x3FF0000000000000, which is 1.0. In the same way words seven and eight make 2.0.
    EXPECT_EQ(panel.Get(P::kProfile5Double).GetAsString(), "1.000");
    EXPECT_EQ(panel.Get(P::kProfile7Double).GetAsString(), "2.000");
    EXPECT_EQ(panel.Get(P::kErrCode1).GetAsString(), "12341000 (h)");
    EXPECT_EQ(panel.Get(P::kErrCode8).GetAsString(), "00000008 (h)");
    // The lower half of the first error word holds the state: 1000 is disabled and 1001 enabled.
    // The upper half, 1234 in this reply, plays no part.
    EXPECT_EQ(panel.Get(P::kTaskRunStatusText).GetAsString(), "Disabled");

    // Replies off the layout set nothing: the state stays as the last good reply left it.
    const std::vector<std::string> zeros(7, "00000000");
    // Builds a reply of full length in which only the first word, the one with the state, differs.
    auto reply = [&](const std::string& first) {
        std::vector<std::string> words{first};
        words.insert(words.end(), zeros.begin(), zeros.end());
        return Reply(words);
    };
    struct Case {
        std::string reply;
        std::string state;
    } cases[] = {
        {reply("00001001"), "Enabled"},
        {reply("00001000").substr(0, 80), "Enabled"},
        {reply("00001000").substr(0, 76) + "000Z", "Enabled"},
        {reply("00001234"), "Unexpected Value"},
    };
    // The order of the cases matters, as each starts from the state the one before has left. The
    // reply cut to 80 characters holds 1000; had it been taken, the state would be "Disabled" and
    // not still "Enabled".
    for (const Case& c : cases) {
        link.drive.SetValue("PPE000000&00001F", c.reply);
        // The refresh reports success also for a reply that sets nothing, so its result does not
        // tell whether the words were taken.
        ASSERT_TRUE(panel.Get(P::kErrCode).Refresh(true)) << c.reply;
        EXPECT_EQ(panel.Get(P::kTaskRunStatusText).GetAsString(), c.state) << c.reply;
    }
}

TEST_F(VexaNBTestPanel, TheRecordAndTheOperationGoToTheDebugOutput)
{
    // Has to live before the first operation. Each operation gives two messages, first the record
    // without its "PPE" and then its name.
    DebugOutput output;
    panel.MoveVelocity();
    panel.TaskRun();
    EXPECT_EQ(output.texts, (std::vector<std::string>{"000000&000001" + std::string(kDefaultWords), "Velocity",
                                                      "000000&00010D", "Task Run"}));
}

// The status records of an Ostrel or Quen axis start with its node; the Vexa ones with "00".
TEST(TestPanelRecords, TheAxisNodeStartsTheRecordsOfTheLinearDrives)
{
    VexaAFactoryScope factory;
    // A record holds the node, a field of six zeros and eight words, here one written out and
    // seven empty.
    const std::string profiles = "&000000&00000000" + EmptyEntries(7);
    const std::string errors = "&000000&10011001" + EmptyEntries(7);
    struct Case {
        int classId;
        int node;
        const char* head;  // null: empty records
    };
    // Nodes 0 and 5 get empty records on a Quen drive, while nodes 1 to 3 are accepted in the
    // cases here. The VexaNB drive has node 2 and still starts with "00": its node does not enter
    // the record.
    const Case cases[] = {
        {OstrelDrive::kClassId, 1, "01"}, {OstrelDrive::kClassId, 3, "03"}, {QuenDrive::kClassId, 2, "02"},
        {QuenDrive::kClassId, 0, nullptr}, {QuenDrive::kClassId, 5, nullptr}, {VexaNBDrive::kClassId, 2, "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classId);
        SCOPED_TRACE(c.node);
        std::unique_ptr<TzObject> made(factory.factory.CreateObject(c.classId));
        auto* drive = dynamic_cast<VexaNetworkDrive*>(made.get());
        ASSERT_NE(drive, nullptr);
        // The node is set before Init, and the records read after it already start with that node,
        // in the value as well as in the default.
        drive->SetNodeNum(c.node);
        drive->Init();
        TzPdoTestPanel& panel = *FolderOf(*drive).GetTestPanel();
        EXPECT_EQ(panel.Get(P::kProfiles).GetAsString(), c.head ? c.head + profiles : "");
        EXPECT_EQ(panel.Get(P::kErrCode).GetAsString(), c.head ? c.head + errors : "");
        EXPECT_EQ(panel.Get(P::kErrCode).GetDefaultValue(), c.head ? c.head + errors : "");
    }
}

// Off line the attach decodes what the records hold; nothing is decoded before it.
TEST(TestPanelRecords, AnOffLinePanelDecodesItsRecordsWhenAttached)
{
    VexaAFactoryScope factory;
    DeviceOffLineFile file;
    std::unique_ptr<QuenDrive> drive{dynamic_cast<QuenDrive*>(factory.factory.CreateObject(QuenDrive::kClassId))};
    drive->SetNodeNum(1);
    drive->Init();
    TzPdoTestPanel& panel = *FolderOf(*drive).GetTestPanel();
    // Set by hand to the opposite of what the record says (10011001, enabled), so that the
    // "Enabled" at the end can only come from decoding at the attach.
    ASSERT_TRUE(panel.Get(P::kTaskRunStatusText).SetAsString("Disabled", TzValueOrigin::Given));
    EXPECT_EQ(panel.Get(P::kErrCode1).GetAsString(), "00000000 (h)");
    // The drive is stored first, because the attach needs the instance that storing gives it.
    drive->Create(&file.device);
    drive->Attach(&file.device, drive->GetInstance(), 0);
    EXPECT_EQ(panel.Get(P::kErrCode1).GetAsString(), "10011001 (h)");
    EXPECT_EQ(panel.Get(P::kErrCode2).GetAsString(), "00000000 (h)");
    EXPECT_EQ(panel.Get(P::kTaskRunStatusText).GetAsString(), "Enabled");
    EXPECT_EQ(panel.Get(P::kProfile5Double).GetAsString(), "0.000");
}

TEST(TzPdoTestRecord, FieldsWiderThanAByteMakeNoRecord)
{
    // The six numbers become six bytes in the order given: 1 and 20 are the last two, 01 and 14.
    // With "PPE" in front this is the record of PauseOn.
    EXPECT_EQ(TzPdoTestRecord::Short({0, 0, 0, 0, 1, 20}), "000000&000114");
    EXPECT_EQ(TzPdoTestRecord::Short({0, 0, 0, 0, 255, 12}), "000000&00FF0C");
    EXPECT_FALSE(TzPdoTestRecord::Short({0, 0, 0, 0, 256, 12}));
    // A negative number is refused in the byte fields, yet allowed in the five words, where -1
    // becomes FFFFFFFF as the next check shows.
    EXPECT_FALSE(TzPdoTestRecord::Long({-1, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}));
    EXPECT_EQ(TzPdoTestRecord::Long({0, 0, 0, 0, 0, 1}, {-1, 0, 0, 0, 1}),
              "000000&000001&FFFFFFFF&00000000&00000000&00000000&00000001");
}

}  // namespace
}  // namespace tz_pdo_test_panel_test
