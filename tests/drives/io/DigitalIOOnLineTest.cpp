// The digital assignment pages on a simulated drive: what a choice writes (one frame per
// registered text), what the rows show after a text is read or a write is refused.

#include "comm/ByteSource.h"
#include "comm/VexaAComm.h"
#include "comm/VexaNComm.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/VexaADevice.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaAStorage.h"
#include "drives/models/VexaNDevice.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNStorage.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "tests/drives/models/NetworkOnLine.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SimDriveLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace digital_io_on_line_test {
namespace {

TzDigitalIOPage& PageOf(TzObject& drive, digital_io::Kind kind)
{
    for (TzObject* child : drive.GetChildren())
        if (auto* page = dynamic_cast<TzDigitalIOPage*>(child); page && page->Record().kind == kind)
            return *page;
    throw std::logic_error("no digital page");
}

TzIndexSelection& Function(TzDigitalIOPage& page, const std::string& name)
{
    for (int j = 0; j < page.GetFunctionCount(); ++j)
        if (page.GetFunction(j).GetName() == name)
            return page.GetFunction(j);
    throw std::logic_error("no function " + name);
}

// A frame as the line carries it between its start and end bytes: "01#CHP010030B:F".
std::string Framed(const std::string& frame)
{
    return frame.size() >= 2 ? frame.substr(1, frame.size() - 2) : frame;
}

std::vector<std::string> Writes(const tztest::SimDrive& sim)
{
    std::vector<std::string> writes;
    for (const std::string& frame : sim.Frames())
        if (Framed(frame).rfind("01#CHP", 0) == 0)
            writes.push_back(Framed(frame));
    return writes;
}

bool Has(const std::vector<std::string>& frames, const std::string& frame)
{
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

// The drive holds these texts from parameter `first` on, and the states word.
void Hold(tztest::SimAsciiDrive& drive, int first, std::initializer_list<const char*> texts)
{
    int id = first;
    for (const char* text : texts) {
        char read[16];
        std::snprintf(read, sizeof read, "SET%03d", id++);
        drive.SetValue(read, text);
    }
}

using VexaNOnLine = tztest::NetworkOnLine<VexaNDrive, VexaNStorage, VexaNDevice>;

TEST(DigitalIOOnLine, AVexaNChoiceWritesEveryTextAndFollowsTheDrivesDigits)
{
    VexaNOnLine on(VexaNComm::Instance(), "305", 512);
    Hold(on.link.drive, 10,
         {"032B", "0000", "0000", "0000", "0000", "0000", "0004", "0000", "0000", "0000", "0000", "00A9"});
    on.link.drive.SetValue("SET538", "0000");
    TzDigitalIOPage& page = PageOf(*on.drive, digital_io::Kind::Inputs);
    page.Refresh();
    on.link.Clear();

    ASSERT_TRUE(Function(page, "Fault Reset(/A-RST)").SetAsString("Input 2", TzValueOrigin::Given));
    EXPECT_EQ(Function(page, "Overtravel - Positive(P-OT)").GetAsString(), "Unassigned");
    const auto writes = Writes(on.link.sim);
    EXPECT_EQ(writes.size(), 12u) << "one write per registered text";
    EXPECT_TRUE(Has(writes, "01#CHP010030B:F"));
    EXPECT_TRUE(Has(writes, "01#CHP0110002:D"));

    // A digit the ordinary edition does not offer shows "Unassigned" and is written back.
    on.link.drive.SetValue("SET011", "5000");
    ASSERT_TRUE(page.GetText(1).Refresh(true));
    EXPECT_EQ(Function(page, "Operation Mode Override(/C-SEL)").GetAsString(), "Unassigned");
    EXPECT_EQ(Function(page, "Fault Reset(/A-RST)").GetAsString(), "Unassigned");
    on.link.Clear();
    ASSERT_TRUE(Function(page, "Fault Reset(/A-RST)").SetAsString("Input 2", TzValueOrigin::Given));
    EXPECT_TRUE(Has(on.link.Commands(), "CHP0115002"));

    // A typed text that is not four hexadecimal digits sends nothing.
    on.link.Clear();
    on.boxes.Clear();
    EXPECT_FALSE(page.GetText(0).SetAsString("0B:1", TzValueOrigin::Given));
    EXPECT_TRUE(on.link.Commands().empty()) << ::testing::PrintToString(on.link.Commands());
    ASSERT_EQ(on.boxes.Texts().size(), 1u);
    EXPECT_EQ(on.boxes.Texts()[0].rfind("AllocInputSignal01: ", 0), 0u) << on.boxes.Texts()[0];

    // A text read with another length moves no row.
    for (const char* odd : {"12", "12345", ""}) {
        SCOPED_TRACE(odd);
        on.link.drive.SetValue("SET010", odd);
        page.GetText(0).Refresh(true);
        EXPECT_EQ(Function(page, "Overtravel - Negative(N-OT)").GetAsString(), "Input 3");
        EXPECT_EQ(Function(page, "Drive Enable(/SV-ON)").GetAsString(), "Always on");
    }
}

// A page made for one firmware and attached to a drive of another gates its texts again;
// refreshing a function row then reads the texts the drive has, and only those.
TEST(DigitalIOOnLine, AFunctionRowReadsTheTextsOfTheFirmwareThePageWasAttachedAt)
{
    struct Case {
        std::uint32_t made, attached;
        int texts;
    } cases[] = {{512, 275, 10}, {275, 512, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.made) + " to " + std::to_string(c.attached));
        VexaNOnLine on(VexaNComm::Instance(), "305", c.made);
        Hold(on.link.drive, 10,
             {"032B", "0000", "0000", "0000", "0000", "0000", "0004", "0000", "0000", "0000", "0000", "00A9"});
        on.link.drive.SetValue("SET538", "0000");
        TzDigitalIOPage& page = PageOf(*on.drive, digital_io::Kind::Inputs);
        ASSERT_TRUE(on.drive->Attr("VexaN Current Firmware Version").SetInternalAsString(std::to_string(c.attached)));
        page.Attach(&on.device, 1, 0);
        ASSERT_EQ(page.GetTextCount(), c.texts);
        on.link.Clear();
        ASSERT_TRUE(page.GetFunction(3).Refresh(true)); // Drive Enable
        std::vector<std::string> reads;
        for (const std::string& command : on.link.Commands())
            if (command.size() == 6 && command.rfind("SET0", 0) == 0 && std::stoi(command.substr(3)) >= 10 &&
                std::stoi(command.substr(3)) <= 21)
                reads.push_back(command);
        std::vector<std::string> expected;
        for (int n = 0; n < c.texts; ++n)
            expected.push_back("SET0" + std::to_string(10 + n));
        EXPECT_EQ(reads, expected);
        EXPECT_EQ(page.GetFunction(3).GetAsString(), "Always on");
    }
}

// A VexaA drive at firmware 600 attached to the simulated drive at node 1, its digital
// pages read or never opened.
struct VexaAAttached {
    tztest::MessageRecorder boxes;
    tztest::VexaAFactoryScope factory;
    tztest::SimDriveLink link;
    VexaAStorage storage{link.comm, 1};
    VexaADevice device;
    std::unique_ptr<VexaADrive> drive;

    explicit VexaAAttached(bool pagesRead)
    {
        // What the attach reads besides the pages.
        const std::pair<const char*, const char*> values[] = {
            {"VER", "00600"},     {"STE", " P00000READY0"}, {"SET951", "Axis 1"}, {"SET960", "0"},
            {"SET953", "Counts"}, {"SET952", "1.0"},         {"SET955", "RPM"},    {"SET954", "1.0"},
            {"SET957", "Revs/s/s"}, {"SET956", "1.0"},       {"SET206", "3125"},   {"SET207", "3125"},
            {"MDM78", "62"},      {"SET002", "1000"},        {"SET700", "0"},      {"SET702", "1301"},
        };
        for (const auto& [command, value] : values)
            link.drive.SetValue(command, value);
        Hold(link.drive, 10,
             {"3BB1", "0765", "0000", "0000", "0000", "0000", "0000", "0000", "0000", "0000", "0000", "00A9"});
        Hold(link.drive, 22, {"0321", "0000", "0000", "0000", "0000", "0000", "0000"});
        link.drive.SetValue("SET538", "0000");
        link.drive.SetValue("MDM15", "0");
        device.SetStorage(&storage);
        device.SetOffLine(false);
        drive.reset(static_cast<VexaADrive*>(factory.factory.CreateObject(VexaADrive::kClassId)));
        drive->SetVersion(600);
        drive->Init();
        drive->Attach(&device, 1, 0);
        // An on-line attach reads the values when they are shown: the pages read theirs now.
        if (pagesRead) {
            drive->GetDigIn()->Refresh();
            drive->GetDigOut()->Refresh();
        }
        link.Clear();
        boxes.Clear();
    }
    ~VexaAAttached()
    {
        drive.reset();
        TzIdleController::DestroyInstance();
    }
    VexaAAttached(const VexaAAttached&) = delete;
    VexaAAttached& operator=(const VexaAAttached&) = delete;
};

struct VexaAOnLine : ::testing::Test, VexaAAttached {
    VexaAOnLine() : VexaAAttached(true) {}
};

// On pages never opened the texts hold the page's placeholders. A choice reads in its step the
// texts it changes and writes them with the drive's other characters; a real pin may sit on
// any function, so its choice reads every text and writes them all, as on a page read, the
// function that has the pin on the drive giving it up. A text that cannot be read stops the
// choice with its message, nothing sent, the row as it was.
TEST(VexaAPagesUnread, AChoiceReadsTheTextsItChangesAndKeepsTheDrivesCharacters)
{
    const std::string unread =
        "\"AllocInputSignal01\" could not be read from the drive: nothing was sent to the drive.";
    const std::vector<std::string> rest = {"CHP0120000", "CHP0130000", "CHP0140000", "CHP0150000", "CHP0160000",
                                           "CHP0170000", "CHP0180000", "CHP0190000", "CHP0200000", "CHP02100A9"};
    const auto every = [&](std::vector<std::string> first) {
        first.insert(first.end(), rest.begin(), rest.end());
        return first;
    };
    struct Case {
        const char* name;
        const char* input;    // the drive's text 010 ("" refused); 011 holds "0765"
        const char* function;
        const char* pick;
        std::vector<std::string> writes;
        bool refused;
    };
    const Case cases[] = {
        // Integrator Inhibit has input 3 on the drive: it gives it up, the rest stays.
        {"a pin another text's function had", "3BB1", "Fault Reset(/A-RST)", "Input 3",
         every({"CHP0100BB1", "CHP0110763"}), false},
        // Integrator Inhibit has it in the text of the function picked.
        {"a pin a function of the same text had", "3000", "Overtravel - Negative(N-OT)", "Input 3",
         every({"CHP0100300", "CHP0110765"}), false},
        // No pin: only the text the choice changes is read and written.
        {"unassigned", "3BB1", "Fault Reset(/A-RST)", "Unassigned", {"CHP0110760"}, false},
        {"a text not answered", "", "Overtravel - Negative(N-OT)", "Input 3", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VexaAAttached on(false);
        if (*c.input)
            on.link.drive.SetValue("SET010", c.input);
        else
            on.link.drive.Refuse({tzcomm::RS, tzcomm::RS, tzcomm::RS, tzcomm::RS});
        TzDigitalIOPage& in = *on.drive->GetDigIn();
        TzIndexSelection& function = Function(in, c.function);
        const std::string shown = function.GetAsString();
        function.SetAsString(c.pick, TzValueOrigin::Given);
        std::vector<std::string> writes;
        for (const std::string& command : on.link.Commands())
            if (command.rfind("CHP", 0) == 0)
                writes.push_back(command);
        EXPECT_EQ(writes, c.writes);
        const std::vector<std::string> boxes = on.boxes.Texts();
        EXPECT_EQ(std::count(boxes.begin(), boxes.end(), unread), c.refused ? 1 : 0) << ::testing::PrintToString(boxes);
        EXPECT_EQ(function.GetAsString(), c.refused ? shown : c.pick);
        if (!c.refused) {
            EXPECT_EQ(on.link.drive.Value("SET011"), c.writes[c.writes.size() > 1 ? 1 : 0].substr(6));
        }
    }
}

TEST_F(VexaAOnLine, AChoiceTakesThePinFromTheFunctionThatHadIt)
{
    TzDigitalIOPage& in = *drive->GetDigIn();
    ASSERT_EQ(in.GetText(0).GetValue(), "3BB1");
    ASSERT_TRUE(Function(in, "Fault Reset(/A-RST)").SetAsString("Input 3", TzValueOrigin::Given));
    const auto writes = Writes(link.sim);
    EXPECT_EQ(writes.size(), 12u);
    EXPECT_TRUE(Has(writes, "01#CHP0100BB1:F"));
    EXPECT_TRUE(Has(writes, "01#CHP0110763:B"));
    EXPECT_EQ(Function(in, "Integrator Inhibit(/P-CON)").GetAsString(), "Unassigned");

    TzDigitalIOPage& out = *drive->GetDigOut();
    link.Clear();
    ASSERT_TRUE(Function(out, "Warning(/WARN)").SetAsString("Output 1", TzValueOrigin::Given));
    EXPECT_TRUE(Has(link.Commands(), "CHP0220320"));
    EXPECT_TRUE(Has(link.Commands(), "CHP0231000"));
}

TEST_F(VexaAOnLine, ARefusedWriteLeavesTheRowsAsTheDriveHoldsThem)
{
    TzDigitalIOPage& in = *drive->GetDigIn();
    // Every attempt at the first text is refused.
    link.drive.Refuse({tzcomm::RS, tzcomm::RS, tzcomm::RS, tzcomm::RS});
    Function(in, "Fault Reset(/A-RST)").SetAsString("Input 3", TzValueOrigin::Given);
    EXPECT_EQ(in.GetText(0).GetValue(), "3BB1") << "the refused text keeps what the drive holds";
    EXPECT_EQ(link.drive.Value("SET010"), "3BB1");
    EXPECT_EQ(Function(in, "Integrator Inhibit(/P-CON)").GetAsString(), "Input 3");
    EXPECT_EQ(link.drive.Value("SET011"), "0763");
    EXPECT_EQ(Function(in, "Fault Reset(/A-RST)").GetAsString(), "Input 3");
}

}  // namespace
}  // namespace digital_io_on_line_test
