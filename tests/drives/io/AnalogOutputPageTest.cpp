// The analog output pages of every family: what a new page holds, how a scale follows its
// signal under each family's rule, the range on the stored value, the copies between
// families, the report, the axis digits of the three-axis drives, the Brenn list by
// firmware on a simulated drive.

#include "comm/OstrelComm.h"
#include "app/shell/TzMorvaneApp.h"
#include "drives/io/AnalogOutputPage.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDevice.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/OstrelStorage.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaTDrive.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzChannelScale.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "framework/views/TzNodeMgr.h"
#include "tests/drives/models/BrennOnLine.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/units/ReasonLog.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace analog_output_page_test {
namespace {

using namespace tztest;
using analog_out::Page;

// The new object goes straight into a unique_ptr, so an exception out of Init still frees it. The
// result is used without a null check, so classId must be one the factory can create.
std::unique_ptr<TzObject> MakeDrive(VexaAFactoryScope& factory, int classId)
{
    std::unique_ptr<TzObject> drive(factory.factory.CreateObject(classId));
    drive->Init();
    return drive;
}

// Throws instead of handing back null, so a drive without the page fails the running test with a
// clear text. The reference comes from the drive, so callers hold the drive in a unique_ptr for as
// long as they use the page.
Page& OutputsOf(TzObject& drive)
{
    Page* page = analog_out::PageOf(&drive);
    if (!page)
        throw std::logic_error("no analog output page");
    return *page;
}

// Keeps the order of the list, so comparing the result checks order, count and repeated names in
// one step.
std::vector<std::string> Names(const TzObject::AttributeList& list)
{
    std::vector<std::string> names;
    for (TzAttribute* attribute : list)
        names.push_back(attribute->GetName());
    return names;
}

// The code is a signal's own number, not its position in the option list, and it may be one the
// list does not hold. The ASSERT leaves just this helper: after a refused choice the calling test
// goes on, and its later checks fail too. A selection that is no TzValAttribute throws
// std::bad_cast.
void Select(Page& page, int channel, std::uint32_t code)
{
    ASSERT_TRUE(dynamic_cast<TzValAttribute&>(page.Selection(channel)).SetValue(code, TzValueOrigin::Given));
}

const std::vector<std::string> kVexaNames = {"Name", "Analog Output Ch 1 Selection", "Analog Output Ch 2 Selection",
                                             "Analog Output Ch 1 Scale", "Analog Output Ch 2 Scale"};
// Both outputs carry the same two names here, so a lookup by name could not tell them apart. The
// tests reach the attributes by channel number instead.
const std::vector<std::string> kSerialNames = {"Name", "Signal", "Signal", "Scale", "Scale"};
const std::vector<std::string> kAxisNames = {"Name",
                                             "Analog Output Ch 1 Selection",
                                             "Analog Output Ch 2 Selection",
                                             "Analog Output Ch 1 Scale",
                                             "Analog Output Ch 2 Scale",
                                             "Analog Output Channel",
                                             "Analog Output Ch 1 Axis",
                                             "Analog Output Ch 2 Axis"};

// Each row makes a drive by its class id, takes the page Init gave it and checks it untouched.
// Every family starts with the same two signals and differs in version, names, numbering, list
// length and the way the scale is stored.
TEST(AnalogOutputs, ANewPageOfEveryFamilyHoldsItsSignalsScalesAndUnits)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    struct Case {
        const char* family;
        int drive, page;
        std::uint32_t version;
        const char* name;
        const std::vector<std::string>& properties;
        int firstId;
        std::size_t count;
        double scale;          // shown
        // Where this is "500", the stored text equals the shown number. A null skips the check on
        // the stored text, and the shown number alone is compared.
        const char* stored;    // nullptr: through the signal's scale
        const char* units;
    } cases[] = {
        {"VexaA", VexaADrive::kClassId, -587, 526, "Analog Outputs", kVexaNames, 505, 28, 500, nullptr, "RPM/Volt"},
        {"VexaAB", VexaABDrive::kClassId, -887, 260, "Analog Outputs", kVexaNames, 505, 28, 500, "500", "RPM/Volt"},
        {"VexaAD", VexaADDrive::kClassId, -1287, 258, "Analog Outputs", kVexaNames, 505, 28, 1000, nullptr,
         "RPM/Volt"},
        {"VexaT", VexaTDrive::kClassId, -687, 516, "Analog Outputs", kVexaNames, 505, 28, 500, nullptr, "RPM/Volt"},
        {"VexaND", VexaNDDrive::kClassId, -1246, 267, "Analog Outputs", kVexaNames, 505, 33, 500, nullptr, "%/Volt"},
        {"Ostrel", OstrelDrive::kClassId, -1187, 256, "Analog Outputs", kAxisNames, 505, 33, 500, "500", "RPM/Volt"},
        {"Quen", QuenDrive::kClassId, -987, 260, "Analog Outputs", kAxisNames, 505, 33, 500, "500", "RPM/Volt"},
        {"Brenn", BrennDrive::kClassId, -107, 0x12705, "Analog Output", kSerialNames, 513, 27, 500, nullptr,
         "RPM/Volt"},
        {"Solt", SoltDrive::kClassId, -140, 77, "Analog Output", kSerialNames, 512, 27, 500, "500", "RPM/Volt"},
        {"Pramo", PramoDrive::kClassId, -124, 256, "Analog Output", kSerialNames, 513, 25, 500, "500", "RPM/Volt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        std::unique_ptr<TzObject> drive = MakeDrive(factory, c.drive);
        Page& page = OutputsOf(*drive);
        EXPECT_EQ(page.GetClass(), c.page);
        EXPECT_EQ(page.GetVersion(), c.version);
        EXPECT_EQ(page.GetName()->GetValue(), c.name);
        EXPECT_EQ(Names(page.GetProperties()), c.properties);
        EXPECT_EQ(page.Selection(1).GetAttribute(), c.firstId);
        // The numbers start at the first selection and end three further on at the second scale:
        // 505 and 508 for VexaA, 513 and 516 for Brenn.
        EXPECT_EQ(page.Scale(2).GetAttribute(), c.firstId + 3);
        EXPECT_EQ(page.SignalName(1), "Velocity Feedback");
        EXPECT_EQ(page.SignalName(2), "Velocity Command");
        // The next line dereferences the list, so a null has to stop here. An ASSERT in the loop
        // ends the whole test, and the families after this one are then not checked.
        ASSERT_NE(page.GetChannelOptionList(), nullptr);
        EXPECT_EQ(page.GetChannelOptionList()->GetChannelOptions().size(), c.count);
        for (int channel : {1, 2}) {
            EXPECT_DOUBLE_EQ(page.Scale(channel).GetValue(), c.scale) << channel;
            if (c.stored) {
                EXPECT_EQ(page.Scale(channel).GetInternalAsString(), c.stored) << channel;
            }
            EXPECT_EQ(page.Scale(channel).GetUnits(), c.units) << channel;
        }
    }
}

// A change of signal moves the decimal point and leaves the stored number alone: 12345 reads
// 123.45 in hundredths and 1234.5 in tenths. Each row picks a signal the family knows, then code
// 999, and checks the text, the units and the updates sent after each.
TEST(AnalogOutputs, ANewSignalFitsTheScaleByTheFamilysRule)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    const std::vector<int> kThree = {TzUpdate::UnitsChanged, TzUpdate::ValueChanged, TzUpdate::DefaultChanged};
    // Brenn, Solt and Pramo end their updates with the value. The other families here send
    // DefaultChanged after it.
    const std::vector<int> kTwo = {TzUpdate::UnitsChanged, TzUpdate::ValueChanged};
    struct Case {
        const char* family;
        int drive;
        std::uint32_t code;
        // A null means that the text must stay what it was before the change. That is the VexaND
        // row, where the same scale is fitted whatever the signal.
        const char* shown; // the stored 12345 shown after the change
        const char* units;
        const std::vector<int>& reasons; // the page's own updates, last in the log
        // After a code the list does not hold: the units objects name no signal, a units
        // text set by the page stays; VexaND fits signal 44's scale on every change.
        const char* unknownUnits;
        bool unknownTold;
    } cases[] = {
        {"VexaA", VexaADrive::kClassId, 20, "123.45", "Volts/Volt", kThree, "", false}, // hundredths
        {"VexaAB", VexaABDrive::kClassId, 20, "12345", "Volts/Volt", kThree, "", false},
        {"VexaND", VexaNDDrive::kClassId, 20, nullptr, "%/Volt", kThree, "", true}, // signal 44's scale
        {"Ostrel", OstrelDrive::kClassId, 38, "12345", "", kThree, "", false},     // touch probe: no units
        {"Brenn", BrennDrive::kClassId, 20, "123.45", "Volts/Volt", kTwo, "", false},
        {"Solt", SoltDrive::kClassId, 20, "123.45", "Volts/Volt", kTwo, "Volts/Volt", false},
        {"Pramo", PramoDrive::kClassId, 8, "1234.5", "Degrees/Volt", kTwo, "Degrees/Volt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        std::unique_ptr<TzObject> drive = MakeDrive(factory, c.drive);
        Page& page = OutputsOf(*drive);
        auto& scale = page.Scale(1);
        // Set as stored text, so that it bypasses the scale and the same digits stand in every
        // family before the signal changes.
        ASSERT_TRUE(scale.SetInternalAsString("12345"));
        const std::string before = scale.GetAsString();
        const std::string twoUnits = page.Scale(2).GetUnits();
        // Attached after the 12345 was stored, so that change is not in the log. It is declared
        // after the drive and therefore destroyed before the scale it watches.
        ReasonLog log(&scale);
        Select(page, 1, c.code);
        EXPECT_EQ(scale.GetInternalAsString(), "12345") << "the stored value stays";
        EXPECT_EQ(scale.GetAsString(), c.shown ? std::string(c.shown) : before);
        EXPECT_EQ(scale.GetUnits(), c.units);
        // Guards the next line: with fewer entries than expected, stepping back from end() would
        // pass the start of the vector. Just the tail is compared, so updates sent ahead of the
        // page's own do not matter.
        ASSERT_GE(log.reasons.size(), c.reasons.size());
        EXPECT_EQ(std::vector<int>(log.reasons.end() - static_cast<long>(c.reasons.size()), log.reasons.end()),
                  c.reasons);
        EXPECT_EQ(page.Scale(2).GetUnits(), twoUnits) << "output 2 untouched";

        // A code the list does not hold leaves the scale as it is.
        log.reasons.clear();
        const std::string shown = scale.GetAsString();
        Select(page, 1, 999);
        EXPECT_EQ(scale.GetAsString(), shown);
        EXPECT_EQ(scale.GetUnits(), c.unknownUnits);
        // Counts ValueChanged alone, since the units may still be announced. VexaND gives one
        // because it fits its scale again even for an unknown code; the others give none.
        EXPECT_EQ(std::count(log.reasons.begin(), log.reasons.end(), TzUpdate::ValueChanged), c.unknownTold ? 1 : 0);
        EXPECT_EQ(page.SignalName(1), "Unassigned");
    }
}

TEST(AnalogOutputs, TheScaleRangeIsOnTheStoredValueAndARefusalChangesNothing)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> vexa = MakeDrive(factory, VexaADrive::kClassId);
    std::unique_ptr<TzObject> solt = MakeDrive(factory, SoltDrive::kClassId);
    Select(OutputsOf(*vexa), 1, 11); // bus voltage: shown as stored
    Select(OutputsOf(*vexa), 2, 20); // analog command: shown in hundredths
    // The rows run in order on the same two drives, and a refused row expects what the row before
    // it left. After "99999" is taken, both "100000" and "0" must leave 99999 stored, so moving a
    // row changes what its neighbours should expect.
    struct Entry {
        TzObject* drive;
        int channel;
        // Typed as shown, while the limit applies to the stored number. In hundredths "999.99"
        // becomes 99999 and is taken, and "1000" would become 100000 and is refused. The message
        // then names the limit in shown form, 999.99.
        const char* text;
        bool accepted;
        const char* stored;
        const char* message;
    } entries[] = {
        {vexa.get(), 1, "99999", true, "99999", nullptr},
        {vexa.get(), 1, "100000", false, "99999", "Value cannot be more than 99999"},
        {vexa.get(), 1, "0", false, "99999", "Value cannot be less than 1"},
        {vexa.get(), 2, "999.99", true, "99999", nullptr},
        {vexa.get(), 2, "1000", false, "99999", "Value cannot be more than 999.99"},
        {vexa.get(), 2, "0.01", true, "1", nullptr},
        {solt.get(), 1, "5000", true, "5000", nullptr},
        {solt.get(), 1, "5001", false, "5000", "Value cannot be more than 5000"},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(std::string(e.text));
        boxes.Clear();
        TzValAttribute& scale = OutputsOf(*e.drive).Scale(e.channel);
        // The && stops at a failed Validate, so a text refused there is never set.
        EXPECT_EQ(scale.Validate(e.text) && scale.SetAsString(e.text, TzValueOrigin::Given), e.accepted);
        EXPECT_EQ(scale.GetInternalAsString(), e.stored);
        if (e.message) {
            // The boxes were cleared for this row, so exactly one message must belong to it. The
            // check also keeps front() from being called on an empty list.
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_NE(boxes.Texts().front().find(e.message), std::string::npos) << boxes.Texts().front();
        } else {
            EXPECT_TRUE(boxes.Texts().empty());
        }
    }
}

// A source the target accepts brings its signals and scales over; any other leaves the target as
// it was. The VexaN source stays at its initial values, so its rows expect 0, 1, 500 and 500.
// Pramo changes just its first signal and second scale, which gives 11, 1, 500 and 777.
TEST(AnalogOutputs, CopiesTakeWhatEachFamilyAccepts)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> network = MakeDrive(factory, VexaNDrive::kClassId);
    std::unique_ptr<TzObject> brenn = MakeDrive(factory, BrennDrive::kClassId);
    std::unique_ptr<TzObject> pramo = MakeDrive(factory, PramoDrive::kClassId);
    // Signals shown as stored on both sides, so each value arrives as it is.
    Select(OutputsOf(*brenn), 1, 11);
    Select(OutputsOf(*brenn), 2, 6);
    ASSERT_TRUE(OutputsOf(*brenn).Scale(1).SetValue(250, TzValueOrigin::Given));
    Select(OutputsOf(*pramo), 1, 11);
    ASSERT_TRUE(OutputsOf(*pramo).Scale(2).SetInternalAsString("777"));

    // What a target holds before the copy, and keeps when it ignores the source.
    const std::vector<std::string> kIgnored = {"5", "7", "42", "43.0"}; // 7 in tenths
    struct Case {
        const char* what;
        int target;
        TzObject* source;
        std::vector<std::string> shown; // selection 1, 2, scale 1, 2 as shown
    } cases[] = {
        {"VexaN onto VexaAD", VexaADDrive::kClassId, network.get(), {"0", "1", "500", "500"}},
        {"VexaN onto Ostrel", OstrelDrive::kClassId, network.get(), {"0", "1", "500", "500"}},
        {"Brenn onto VexaA", VexaADrive::kClassId, brenn.get(), {"11", "6", "250", "500"}},
        {"Brenn onto VexaT", VexaTDrive::kClassId, brenn.get(), kIgnored},
        {"Pramo onto Brenn", BrennDrive::kClassId, pramo.get(), {"11", "1", "500", "777"}},
        {"Pramo onto VexaA", VexaADrive::kClassId, pramo.get(), kIgnored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<TzObject> target = MakeDrive(factory, c.target);
        Page& page = OutputsOf(*target);
        // Values other than the initial ones, so that a reset shows.
        Select(page, 1, 5);
        Select(page, 2, 7);
        // The scales are set after the signals because a change of signal alters how a stored
        // number is shown. Set first, 42 and 43 could read differently by the time of the copy.
        ASSERT_TRUE(page.Scale(1).SetValue(42, TzValueOrigin::Given));
        ASSERT_TRUE(page.Scale(2).SetValue(43, TzValueOrigin::Given));
        // Axis gives null on the families without axes; of these targets, Ostrel has them. A new
        // page shows Axis A, so Axis C would reveal a copy that reset the choice.
        if (page.Axis(1)) {
            ASSERT_TRUE(page.Axis(1)->SetAsString("Axis C", TzValueOrigin::Given));
        }
        page.Copy(c.source, true);
        // Filled in the order of Case::shown: both selections, then both scales.
        std::vector<std::string> shown;
        for (TzAttribute* attribute : {&page.Selection(1), &page.Selection(2)})
            shown.push_back(attribute->GetAsString());
        for (int channel : {1, 2})
            shown.push_back(page.Scale(channel).GetAsString());
        EXPECT_EQ(shown, c.shown);
        if (page.Axis(1)) {
            EXPECT_EQ(page.Axis(1)->GetAsString(), "Axis C") << "the axes stay";
        }
    }
}

// Compares the full text, trailing spaces included. On the VexaA output with no signal the units
// are empty, but the space before them is still printed.
TEST(AnalogOutputs, TheReportListsEachOutputsSignalAndScale)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> vexa = MakeDrive(factory, VexaADrive::kClassId);
    std::unique_ptr<TzObject> ostrel = MakeDrive(factory, OstrelDrive::kClassId);
    Select(OutputsOf(*vexa), 2, 23); // a code naming no signal
    // The expected lines read the scales of the VexaA page, so the signal of output 2 has to be
    // changed before this table is built.
    struct Case {
        TzObject* drive;
        std::vector<std::string> lines;
    } cases[] = {
        {vexa.get(),
         {"   Analog Outputs:", "      Analog Output 1\n         Analog Output Ch 1 Selection      Velocity Feedback",
          "      Analog Output Ch 1 Scale" + std::string(30, ' ') + OutputsOf(*vexa).Scale(1).GetAsString() +
              " RPM/Volt",
          "      Analog Output 2\n         Analog Output Ch 2 Selection      Unassigned",
          "      Analog Output Ch 2 Scale" + std::string(30, ' ') + OutputsOf(*vexa).Scale(2).GetAsString() + " ",
          ""}},
        {ostrel.get(),
         {"   Analog Outputs:", "      Analog Output 1\n      Analog Output Ch 1 Axis" + std::string(31, ' ') + "Axis A ",
          "         Analog Output Ch 1 Selection      Velocity Feedback",
          "      Analog Output Ch 1 Scale" + std::string(30, ' ') + "500 RPM/Volt",
          "      Analog Output 2\n      Analog Output Ch 2 Axis" + std::string(31, ' ') + "Axis A ",
          "         Analog Output Ch 2 Selection      Velocity Command",
          "      Analog Output Ch 2 Scale" + std::string(30, ' ') + "500 RPM/Volt", ""}},
    };
    for (const Case& c : cases) {
        // The indent is static and shared by all nodes. It must start at 0 for the leading spaces
        // in the table to fit, and the last check makes sure that Report put it back.
        TzNodeMgr::s_Indent = 0;
        analog_out::NodeMgr node(&OutputsOf(*c.drive), nullptr, nullptr);
        std::string text;
        node.Report(text);
        std::vector<std::string> lines;
        // Splits at "\r\n" alone, so a bare "\n" stays inside an entry, as in the table. Text
        // ending "x\r\n\r\n" gives "x" and then "", which is the empty last entry expected. When
        // no separator follows, substr cuts the huge length down to the rest of the text.
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find("\r\n", start);
            lines.push_back(text.substr(start, end - start));
            start = end == std::string::npos ? text.size() : end + 2;
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(TzNodeMgr::s_Indent, 0);
    }
}

// The last digit belongs to output 1 and the one before it to output 2, with 0, 1 and 2 for Axis
// A, B and C. So "0012" gives Axis C and Axis B. In "1020" the leading 1 affects neither axis.
TEST(AnalogOutputs, TheAxesAreTwoDigitsOfParameter556)
{
    using OstrelOnLine = NetworkOnLine<OstrelDrive, OstrelStorage, OstrelDevice>;
    OstrelOnLine on{OstrelComm::Instance(), "600", 256};
    Page& page = OutputsOf(*on.drive);
    TzAttribute& channel = *page.Find("Analog Output Channel");
    struct Case {
        const char* read;
        const char* one;
        const char* two;
    } cases[] = {{"0012", "Axis C", "Axis B"}, {"0000", "Axis A", "Axis A"}, {"1020", "Axis A", "Axis C"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        // Changes what the simulated drive will answer; the page knows nothing of it until the
        // Refresh below reads it.
        on.link.drive.SetValue("SET556", c.read);
        ASSERT_TRUE(channel.Refresh(true));
        EXPECT_EQ(page.Axis(1)->GetAsString(), c.one);
        EXPECT_EQ(page.Axis(2)->GetAsString(), c.two);
    }
    on.link.drive.SetValue("SET556", "0000");
    ASSERT_TRUE(channel.Refresh(true));
    // Drops the reads made so far, so that the list compared below holds just what the new axis
    // sends. Axis B on output 2 turns "0000" into "0010", and the whole parameter goes out in one
    // write.
    on.link.Clear();
    ASSERT_TRUE(page.Axis(2)->SetAsString("Axis B", TzValueOrigin::Given));
    EXPECT_EQ(on.link.Commands(), (std::vector<std::string>{"CHP5560010"}));

    // A digit that names no axis leaves the choice invalid.
    on.link.drive.SetValue("SET556", "0003");
    ASSERT_TRUE(channel.Refresh(true));
    // The text for an invalid choice is left open: the check just rules out the three real axes.
    const std::string shown = page.Axis(1)->GetAsString();
    EXPECT_TRUE(shown != "Axis A" && shown != "Axis B" && shown != "Axis C") << shown;
}

// The factory is declared first and so destroyed last, after the drive that was made with it.
struct BrennOutputsOnLine : ::testing::Test {
    VexaAFactoryScope factory;
    MessageRecorder boxes;
    BrennOnLine on;
    // The body runs before any member is destroyed, so the drive detaches and goes while its link
    // still exists. The idle controller is shared by the whole process and is removed last, so
    // that nothing of it reaches the next test.
    ~BrennOutputsOnLine() override
    {
        on.drive->Detach();
        on.drive.reset();
        TzIdleController::DestroyInstance();
    }
};

TEST(AnalogOutputs, TheBrennListVariantFollowsFirmwareAndEdition)
{
    // The values sit on both sides of each step: below 0x11700, from there up to 0x11DFF, and from
    // 0x11E00 on. The bytes are the parts of the version, so 0x11700 is 1.23.0 and 0x11E00 is
    // 1.30.0. The result is not a list length: 4 goes with 26 signals and 12 with 27.
    EXPECT_EQ(analog_out::BrennVariant(0x116FF), 0u);
    EXPECT_EQ(analog_out::BrennVariant(0x11700), 4u);
    EXPECT_EQ(analog_out::BrennVariant(0x11DFF), 4u);
    EXPECT_EQ(analog_out::BrennVariant(0x11E00), 12u);
    EXPECT_EQ(analog_out::BrennVariant(0x12705), 12u);

    // The Tarsk edition offers all 28 whatever the firmware, "Dwell Time" among them.
    MessageRecorder boxes;
    TzMorvaneApp app;
    // BrennVariant takes no edition argument, so the switch reaches it through shared state. The
    // checks above run before it is set, and the drive is made after it, so that its page gets the
    // longer list.
    app.SetTarsk(true);
    EXPECT_EQ(analog_out::BrennVariant(0x11700), 28u);
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> brenn = MakeDrive(factory, BrennDrive::kClassId);
    TzChannelOptionList* list = OutputsOf(*brenn).GetChannelOptionList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetChannelOptions().size(), 28u);
    ASSERT_NE(list->FindOption(36), nullptr);
    EXPECT_EQ(list->FindOption(36)->GetName(), "Dwell Time");
}

TEST(AnalogOutputs, TheVexaTOutputsCarryTheirModbusRegisters)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<TzObject> drive = MakeDrive(factory, VexaTDrive::kClassId);
    Page& page = OutputsOf(*drive);
    // Address and size in bytes. A Modbus register holds two bytes, so a selection fills one and a
    // scale two: scale 1 takes 507 and 508, which puts scale 2 at 509. Its attribute number is
    // 508, so address and number must not be mixed up here.
    const std::pair<TzAttribute*, std::pair<std::uint32_t, int>> registers[] = {
        {&page.Selection(1), {505, 2}}, {&page.Selection(2), {506, 2}},
        {&page.Scale(1), {507, 4}},     {&page.Scale(2), {509, 4}}};
    for (const auto& [attribute, expected] : registers) {
        EXPECT_EQ(attribute->GetModbusAddress(), expected.first) << attribute->GetName();
        EXPECT_EQ(attribute->GetModbusByteSize(), expected.second) << attribute->GetName();
    }
}

// A new Brenn page at 0x12705 holds 27 signals. Attached to a drive at 0x11700 it must hold 26,
// with code 34 still offered and code 35 gone.
TEST_F(BrennOutputsOnLine, AnOlderFirmwareGetsItsShorterListOnAttach)
{
    on.Connect(factory, "1.23.0"); // 0x11700
    ASSERT_EQ(on.drive->FirmwareVersion(), 0x11700u);
    Page& page = OutputsOf(*on.drive);
    TzChannelOptionList* list = page.GetChannelOptionList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetChannelOptions().size(), 26u);
    EXPECT_NE(list->FindOption(34), nullptr);
    EXPECT_EQ(list->FindOption(35), nullptr);
    // The scales take their scales from the new list's signals.
    for (int channel : {1, 2}) {
        // Codes 0 and 1 are the initial signals of outputs 1 and 2, Velocity Feedback and Velocity
        // Command.
        TzChannelOption* signal = list->FindOption(channel == 1 ? 0 : 1);
        ASSERT_NE(signal, nullptr);
        // Compares addresses, not values: a scale still tied to an object of another list would
        // fail even if it showed the same number. The cast brings both sides to the same base type
        // first.
        EXPECT_EQ(page.Scale(channel).GetScaleObject(), static_cast<TzScale*>(signal->GetScaleObject()));
    }
}

}  // namespace
}  // namespace analog_output_page_test
