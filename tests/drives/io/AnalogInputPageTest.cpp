// The analog input pages of the Vexa analog line and of the Solt, Brenn and Pramo drives:
// what a new page holds in every family, the ranges as they are entered, the offset commands
// on a simulated drive, and the copies between drives and families.

#include "app/factory/DriveCommand.h"
#include "drives/io/BrennAnalog.h"
#include "drives/io/SoltAnalog.h"
#include "drives/io/VexaAAnalog.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/motor/TzMotorValues.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDefault.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzValAttribute.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/models/VexaAnalogOnLine.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace analog_input_page_test {
namespace {

using namespace tztest;
using analog_in::Page;

// The analog page below a drive's mode configuration.
Page& AnalogOf(TzObject& drive, int modeClass, int pageClass)
{
    TzObject* mode = drive.GetChild(modeClass);
    auto* page = mode ? dynamic_cast<Page*>(mode->GetChild(pageClass)) : nullptr;
    if (!page)
        throw std::logic_error("no analog page " + std::to_string(pageClass));
    return *page;
}

std::vector<std::string> Names(const TzObject::AttributeList& list)
{
    std::vector<std::string> names;
    for (TzAttribute* attribute : list)
        names.push_back(attribute->GetName());
    return names;
}

struct FamilyCase {
    const char* family;
    std::function<TzObject*(VexaAFactoryScope&)> make;
    int mode, page, version;
    std::vector<std::string> properties;
    std::vector<int> ids; // the attributes' ids in member order
    const char* velocityScale; // the new page's shown velocity scale
};

TzObject* MakeOf(VexaAFactoryScope& factory, int classId)
{
    TzObject* drive = factory.factory.CreateObject(classId);
    drive->Init();
    return drive;
}

const std::vector<std::string> kVexaProperties = {"Name", "Analog Velocity Command Scale", "Analog Velocity Command Offset",
                                                  "Analog Current Command Scale", "Analog Current Command Offset"};
const std::vector<std::string> kSerialProperties = {"Name", "Velocity Scale", "Current Scale", "Velocity Command Offset",
                                                    "Current Command Offset"};
const std::vector<int> kVexaIds = {200, 400, 201, 401, 0x4000D, 0x4000E, 0x40014, 0x40015};
const std::vector<int> kSerialIds = {200, 400, 600, 601, 0x4000D, 0x4000E, 0x40014, 0x40015};

// A copy source's values other than the defaults: 123.4, 12.0, 50.0 and -3.0.
bool SetOwnValues(Page& page)
{
    return page.Attr(analog_in::VelocityScale).SetAsString("123.4", TzValueOrigin::Given) &&
           page.Attr(analog_in::CurrentScale).SetAsString("50.0", TzValueOrigin::Given) &&
           page.Attr(analog_in::VelocityOffset).SetAsString("12.0", TzValueOrigin::Given) &&
           page.Attr(analog_in::CurrentOffset).SetAsString("-3.0", TzValueOrigin::Given);
}

TEST(AnalogInputs, ANewPageOfEveryFamilyHoldsItsIdsListsValuesAndCommands)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    const auto of = [](int id) { return [id](VexaAFactoryScope& f) { return MakeOf(f, id); }; };
    const FamilyCase cases[] = {
        {"VexaA", of(VexaADrive::kClassId), -599, -597, 526, kVexaProperties, kVexaIds, "500.0"},
        {"VexaAB", of(VexaABDrive::kClassId), -899, -897, 260, kVexaProperties, kVexaIds, "500.0"},
        {"VexaAD", of(VexaADDrive::kClassId), -1299, -1297, 258, kVexaProperties, kVexaIds, "500.0"},
        {"VexaT", of(VexaTDrive::kClassId), -699, -697, 516, kVexaProperties, kVexaIds, "500.0"},
        {"Solt", of(SoltDrive::kClassId), -150, -148, 77, kSerialProperties, kSerialIds, nullptr},
        {"Brenn", of(BrennDrive::kClassId), -118, -116, 75525, kSerialProperties, kSerialIds, "500.0"},
        {"Pramo", of(PramoDrive::kClassId), -135, -133, 256, kSerialProperties, kSerialIds, "500.0"},
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.family);
        std::unique_ptr<TzObject> drive(c.make(factory));
        Page& page = AnalogOf(*drive, c.mode, c.page);
        EXPECT_EQ(page.GetVersion(), static_cast<std::uint32_t>(c.version));
        EXPECT_EQ(page.GetName()->GetValue(), "Analog");
        EXPECT_EQ(Names(page.GetProperties()), c.properties);
        std::vector<int> ids;
        for (int m = 0; m < analog_in::kMembers; ++m)
            ids.push_back(page.Attr(static_cast<analog_in::Member>(m)).GetAttribute());
        EXPECT_EQ(ids, c.ids);
        ASSERT_EQ(page.GetStatus().size(), 2u);
        EXPECT_EQ(page.GetStatus()[0]->GetAttribute(), 0x4000E) << "the current offset monitor first";

        EXPECT_DOUBLE_EQ(page.Attr(analog_in::VelocityScale).GetValue(), 500);
        if (c.velocityScale) {
            EXPECT_EQ(page.Attr(analog_in::VelocityScale).GetAsString(), c.velocityScale);
        }
        EXPECT_EQ(page.Attr(analog_in::CurrentScale).GetInternalAsString(), "333");
        EXPECT_EQ(page.Attr(analog_in::CurrentScale).GetAsString(), "33.3");
        EXPECT_EQ(page.Attr(analog_in::VelocityOffset).GetAsString(), "0.0");
        EXPECT_EQ(page.Attr(analog_in::CurrentOffset).GetAsString(), "0.0");
        for (auto m : {analog_in::VelocityOffsetMonitor, analog_in::CurrentOffsetMonitor, analog_in::CommandVelocity,
                       analog_in::CommandCurrent})
            EXPECT_FALSE(page.Attr(m).IsWritable()) << m;

        std::vector<std::string> commands;
        for (TzCommand* command : page.GetCommands()) {
            auto* sent = dynamic_cast<DriveCommand*>(command);
            ASSERT_NE(sent, nullptr);
            EXPECT_EQ(sent->GetKind(), 1);
            commands.push_back(sent->GetMnemonic() + sent->GetArgument());
        }
        EXPECT_EQ(commands, (std::vector<std::string>{"TAT03", "TAT04", "TMN02", "TMN01", "TMN05", "TMN04", "TMN03",
                                                      "TMN06"}));
    }
}

TEST(AnalogInputs, TheVelocityScaleDefaultFollowsTheMotorType)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive(factory.Make());
    Page& page = AnalogOf(*drive, -599, -597);
    EXPECT_EQ(page.Attr(analog_in::VelocityScale).GetDefaultValue(), "500.0");
    ASSERT_TRUE(drive->GetMotor()->GetMotorType().SetAsString("Linear", TzValueOrigin::Given));
    EXPECT_EQ(page.Attr(analog_in::VelocityScale).GetDefaultValue(), "0.5000");
}

// The limits apply to the stored value; the entered value is converted first, and a refusal
// names the limit in shown units and changes nothing.
TEST(AnalogInputs, EnteredValuesAreCheckedInStoredUnitsAndARefusalChangesNothing)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> drive(factory.Make());
    Page& page = AnalogOf(*drive, -599, -597);
    struct Entry {
        analog_in::Member member;
        const char* text;
        bool accepted;
        const char* stored; // after the entry
        const char* message;
    };
    const Entry entries[] = {
        {analog_in::CurrentScale, "100.0", true, "1000", nullptr},
        {analog_in::CurrentScale, "100.1", false, "1000", "Value cannot be more than 100"},
        {analog_in::CurrentScale, "0.0", true, "0", nullptr},
        {analog_in::CurrentScale, "-0.1", false, "0", "Value cannot be less than 0"},
        {analog_in::VelocityOffset, "1000.0", true, "10000", nullptr},
        {analog_in::VelocityOffset, "1000.1", false, "10000", "Value cannot be more than 1000"},
        {analog_in::CurrentOffset, "-1000.0", true, "-10000", nullptr},
        {analog_in::CurrentOffset, "-1000.1", false, "-10000", "Value cannot be less than -1000"},
        {analog_in::VelocityScale, "2000.0", true, "20000", nullptr},
        {analog_in::VelocityScale, "2000.1", false, "20000", "Value cannot be more than 2000"},
        {analog_in::VelocityScale, "10.0", true, "100", nullptr},
        {analog_in::VelocityScale, "9.9", false, "100", "Value cannot be less than 10"},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(std::string(page.Attr(e.member).GetName()) + " " + e.text);
        boxes.Clear();
        // As the grid enters a value: checked first, then set.
        TzValAttribute& attribute = page.Attr(e.member);
        EXPECT_EQ(attribute.Validate(e.text) && attribute.SetAsString(e.text, TzValueOrigin::Given), e.accepted);
        EXPECT_EQ(page.Attr(e.member).GetInternalAsString(), e.stored);
        if (e.message) {
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_NE(boxes.Texts().front().find(e.message), std::string::npos) << boxes.Texts().front();
        } else {
            EXPECT_TRUE(boxes.Texts().empty());
        }
    }
}

struct AnalogOnLine : VexaAnalogOnLine<VexaADrive, VexaAStorage, VexaADevice> {
    AnalogOnLine()
    {
        link.drive.AnswerEveryRead("0");
        link.drive.AddUntilDone("TAT");
        link.drive.AddUntilDone("TMN");
        Attach();
        boxes.Clear();
    }
    Page& Analog() { return AnalogOf(*drive, -599, -597); }
    // The mnemonics sent with their arguments, polls left out.
    std::vector<std::string> Sent()
    {
        std::vector<std::string> sent;
        for (const std::string& command : link.Commands())
            if (command.size() > 3 && (command.rfind("TAT", 0) == 0 || command.rfind("TMN", 0) == 0))
                sent.push_back(command);
        return sent;
    }
};

TEST_F(AnalogOnLine, EachOffsetCommandSendsItsMnemonicsInOrder)
{
    struct Case {
        unsigned id;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {analog_in::kRemoveVelocityOffset, {"TAT03"}}, {analog_in::kRemoveCurrentOffset, {"TAT04"}},
        {analog_in::kVelocityOffsetUp, {"TMN02", "TMN03"}}, {analog_in::kVelocityOffsetDown, {"TMN01", "TMN03"}},
        {analog_in::kCurrentOffsetUp, {"TMN05", "TMN06"}},  {analog_in::kCurrentOffsetDown, {"TMN04", "TMN06"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        link.Clear();
        EXPECT_TRUE(Analog().Run(c.id));
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_TRUE(boxes.Texts().empty());
    }
    EXPECT_FALSE(Analog().Run(32782)) << "not an analog command";
}

TEST_F(AnalogOnLine, TheSecondCommandOfAStepIsSentWhenTheFirstIsRefused)
{
    // The drive refuses the first command's polls: that command fails, the second still goes.
    link.drive.RefuseAfterAcknowledge(0x15);
    EXPECT_TRUE(Analog().Run(analog_in::kVelocityOffsetUp));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"TMN02", "TMN03"}));
    EXPECT_EQ(link.Commands().back(), "TMN") << "the second command polled to its end";
}

TEST_F(AnalogOnLine, OffLineEachCommandOfAStepSaysSoAndNothingIsSent)
{
    device.SetOffLine(true);
    link.Clear();
    Analog().Run(analog_in::kCurrentOffsetDown);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"The drive is off-line.", "The drive is off-line."}));
}

TEST_F(AnalogOnLine, ACopyOntoAConnectedDriveWritesTheScalesAndLeavesTheOffsets)
{
    std::unique_ptr<VexaADrive> source(factory.Make());
    Page& theirs = AnalogOf(*source, -599, -597);
    ASSERT_TRUE(SetOwnValues(theirs));
    link.Clear();
    Analog().Copy(&theirs, true);
    std::vector<std::string> writes;
    for (const std::string& command : link.Commands())
        if (command.rfind("CHP", 0) == 0)
            writes.push_back(command.substr(0, 6));
    EXPECT_EQ(writes, (std::vector<std::string>{"CHP200", "CHP400"}));
    EXPECT_TRUE(Analog().Attr(analog_in::VelocityOffset).IsWritable());
    EXPECT_TRUE(Analog().Attr(analog_in::CurrentOffset).IsWritable());
}

TEST(AnalogInputs, OffLineCopiesTakeEveryValueAndOtherFamiliesGiveTheirsByTheTable)
{
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    std::unique_ptr<VexaADrive> source(factory.Make());
    Page& theirs = AnalogOf(*source, -599, -597);
    ASSERT_TRUE(SetOwnValues(theirs));
    const auto shown = [](Page& page) {
        std::vector<std::string> values;
        for (auto m : {analog_in::VelocityScale, analog_in::VelocityOffset, analog_in::CurrentScale,
                       analog_in::CurrentOffset})
            values.push_back(page.Attr(m).GetAsString());
        return values;
    };
    const std::vector<std::string> untouched = {"500.0", "0.0", "33.3", "0.0"};

    // A drive without a device is an off-line one: all four are copied.
    std::unique_ptr<VexaADrive> target(factory.Make());
    AnalogOf(*target, -599, -597).Copy(&theirs, true);
    EXPECT_EQ(shown(AnalogOf(*target, -599, -597)), (std::vector<std::string>{"123.4", "12.0", "50.0", "-3.0"}));

    // A VexaN drive resets the three Vexa variants that copy from it and leaves VexaT alone.
    std::unique_ptr<TzObject> network(MakeOf(factory, VexaNDrive::kClassId));
    struct Reset {
        int drive, mode, page;
        bool resets;
    };
    for (const Reset& r : {Reset{VexaADrive::kClassId, -599, -597, true}, Reset{VexaABDrive::kClassId, -899, -897, true},
                           Reset{VexaADDrive::kClassId, -1299, -1297, true},
                           Reset{VexaTDrive::kClassId, -699, -697, false}}) {
        SCOPED_TRACE(r.drive);
        std::unique_ptr<TzObject> drive(MakeOf(factory, r.drive));
        Page& page = AnalogOf(*drive, r.mode, r.page);
        ASSERT_TRUE(page.Attr(analog_in::VelocityScale).SetAsString("700.0", TzValueOrigin::Given));
        ASSERT_TRUE(page.Attr(analog_in::CurrentOffset).SetAsString("5.0", TzValueOrigin::Given));
        drive->GetChild(r.mode)->Copy(network.get(), true);
        const std::vector<std::string> kept = {"700.0", "0.0", "33.3", "5.0"};
        EXPECT_EQ(shown(page), r.resets ? untouched : kept);
    }

    // A Brenn drive's velocity scale arrives as it is stored, the rest as shown.
    std::unique_ptr<BrennDrive> brenn(factory.Make<BrennDrive>());
    Page& brennPage = AnalogOf(*brenn, -118, -116);
    ASSERT_TRUE(dynamic_cast<TzLongAttribute&>(brennPage.Attr(analog_in::VelocityScale)).SetInternalValue(4321));
    ASSERT_TRUE(brennPage.Attr(analog_in::CurrentScale).SetAsString("40.0", TzValueOrigin::Given));
    ASSERT_TRUE(brennPage.Attr(analog_in::VelocityOffset).SetAsString("-7.5", TzValueOrigin::Given));
    std::unique_ptr<VexaADrive> fromBrenn(factory.Make());
    fromBrenn->GetChild(-599)->Copy(brenn.get(), true);
    Page& copied = AnalogOf(*fromBrenn, -599, -597);
    EXPECT_EQ(copied.Attr(analog_in::VelocityScale).GetInternalAsString(), "4321");
    EXPECT_EQ(copied.Attr(analog_in::CurrentScale).GetAsString(), "40.0");
    EXPECT_EQ(copied.Attr(analog_in::VelocityOffset).GetAsString(), "-7.5");

    // A Brenn page takes a Pramo drive's page the same way; a Solt page takes nothing from it.
    std::unique_ptr<PramoDrive> pramo(factory.Make<PramoDrive>());
    Page& pramoPage = AnalogOf(*pramo, -135, -133);
    ASSERT_TRUE(pramoPage.Attr(analog_in::CurrentScale).SetAsString("12.5", TzValueOrigin::Given));
    std::unique_ptr<BrennDrive> brennTarget(factory.Make<BrennDrive>());
    brennTarget->GetChild(-118)->Copy(pramo.get(), true);
    EXPECT_EQ(AnalogOf(*brennTarget, -118, -116).Attr(analog_in::CurrentScale).GetAsString(), "12.5");
    std::unique_ptr<SoltDrive> solt(factory.Make<SoltDrive>());
    AnalogOf(*solt, -150, -148).Copy(pramo.get(), true);
    EXPECT_EQ(AnalogOf(*solt, -150, -148).Attr(analog_in::CurrentScale).GetAsString(), "33.3");
}

}  // namespace
}  // namespace analog_input_page_test
