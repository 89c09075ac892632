// The digital input and output assignment pages of the Vexa analog, Vexa network and
// linear lines: what Init leaves in the allocation texts by family, firmware and edition,
// the choices and pins, the copies between families, and the texts the pages refuse.

#include "app/shell/TzMorvaneApp.h"
#include "drives/io/BrennDigIn.h"
#include "drives/io/BrennDigOut.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaTDrive.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzOptions.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace digital_io_page_test {
namespace {

using digital_io::Kind;

// Fixture shared by the page tests. A test makes drives through Drive(), takes a page of one with
// PageOf(), and then works on the page's two views of the same data: the four-digit texts and the
// named functions, where choosing an option rewrites a digit. Members are constructed in the order
// written, so home is in place before app is built and outlives it.
struct DigitalPages : ::testing::Test {
    tztest::ScopedConfigHome home;
    TzMorvaneApp app;
    tztest::MessageRecorder boxes;
    tztest::VexaAFactoryScope factory;
    // Owns the drives that Drive() hands out by reference. The vector stores pointers, so a
    // reference to an earlier drive stays valid when a later call makes the vector grow.
    std::vector<std::unique_ptr<TzObject>> drives;

    // The body runs before any member is destroyed, so the drives go while the factory, the
    // message recorder and the application still exist.
    ~DigitalPages() override { drives.clear(); }

    // A drive of that type id made by the program's factory at that firmware, off line.
    TzObject& Drive(int typeId, std::uint32_t firmware)
    {
        TzObject* drive = factory.factory.CreateObject(typeId);
        // The firmware has to be set before Init, because Init picks the number of strings by it:
        // a VexaA gets 10 input strings at 275, 11 at 276 and 12 at 512.
        drive->SetVersion(firmware);
        drive->Init();
        drives.emplace_back(drive);
        return *drive;
    }
    // Looks only at the drive's direct children. The class alone does not tell the two pages
    // apart, so the record's kind decides between inputs and outputs. A drive without such a page
    // throws, which gtest reports as a failure of the running test.
    static TzDigitalIOPage& PageOf(TzObject& drive, Kind kind)
    {
        for (TzObject* child : drive.GetChildren())
            if (auto* page = dynamic_cast<TzDigitalIOPage*>(child); page && page->Record().kind == kind)
                return *page;
        throw std::logic_error("no digital page");
    }
    // Stops at GetTextCount, so a string that the firmware does not show is left out here even
    // where GetText can still reach it.
    static std::vector<std::string> Texts(TzDigitalIOPage& page)
    {
        std::vector<std::string> texts;
        for (int n = 0; n < page.GetTextCount(); ++n)
            texts.push_back(page.GetText(n).GetValue());
        return texts;
    }
    // Gives the first function of that name, or -1 if the page has none. A name that several
    // functions share can therefore only be reached through its index.
    static int Find(TzDigitalIOPage& page, const std::string& name)
    {
        for (int j = 0; j < page.GetFunctionCount(); ++j)
            if (page.GetFunction(j).GetName() == name)
                return j;
        return -1;
    }
    static TzIndexSelection& Function(TzDigitalIOPage& page, const std::string& name)
    {
        const int j = Find(page, name);
        // Without this check a misspelt or absent name would pass -1 on to GetFunction.
        if (j < 0)
            throw std::logic_error("no function " + name);
        return page.GetFunction(j);
    }
    // The list includes the invalid entry "Unexpected Value" where the selection has one, so a
    // count taken from it is one higher than the number of real choices.
    static std::vector<std::string> Options(TzIndexSelection& selection)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < selection.GetOptions()->GetCount(); ++i)
            texts.push_back(selection.GetOptions()->GetAsString(i));
        return texts;
    }
};

constexpr int kVexaA = -600, kVexaN = -559;

// "0000" is a string whose four functions are all unassigned.
std::vector<std::string> Zeros(int count)
{
    return std::vector<std::string>(static_cast<std::size_t>(count), "0000");
}

// Texts with the given ones (1-based numbers) set.
std::vector<std::string> With(int count, std::initializer_list<std::pair<int, const char*>> set)
{
    std::vector<std::string> texts = Zeros(count);
    // The numbers count from 1 as in the attribute names, whereas GetText counts from 0: With(12,
    // {{12, "00A9"}}) fills index 11. A number outside 1 to count would write beyond the vector,
    // since operator[] does not check.
    for (const auto& [n, text] : set)
        texts[static_cast<std::size_t>(n - 1)] = text;
    return texts;
}

// What Init leaves in the texts: the factory assignment through the update manager.
TEST_F(DigitalPages, InitLeavesTheFactoryAssignmentInTheTexts)
{
    // One drive per row. The edition flag and the firmware together decide how many strings there
    // are, and the family decides what stands in them.
    struct Case {
        const char* family;
        int typeId;
        std::uint32_t firmware;
        bool hbr;
        std::vector<std::string> inputs;
        std::vector<std::string> outputs;
        int inputFunctions;
    };
    // A string reads D3 to D0 from left to right and holds four functions, so function j is in
    // string j / 4 (from 0) at D(3 - j % 4), and 12 strings make 48 functions. On VexaA and VexaN
    // firmware 275 gives 10 input and 6 output strings; on VexaA 276 adds the eleventh input and
    // the seventh output string, and 512 the twelfth input string. The HBR row of VexaN has all 12
    // and 7 already at 275.
    const Case cases[] = {
        {"VexaA 512", kVexaA, 512, false, With(12, {{1, "4BB1"}, {2, "0765"}, {12, "00A9"}}), With(7, {{1, "0321"}}), 48},
        {"VexaA 276", kVexaA, 276, false, With(11, {{1, "4BB1"}, {2, "0765"}}), With(7, {{1, "0321"}}), 44},
        {"VexaA 275", kVexaA, 275, false, With(10, {{1, "4BB1"}, {2, "0765"}}), With(6, {{1, "0321"}}), 40},
        {"VexaN 512", kVexaN, 512, false, With(12, {{1, "032B"}, {7, "0004"}, {12, "00A9"}}), With(7, {{1, "0300"}}), 48},
        {"VexaN 275", kVexaN, 275, false, With(10, {{1, "032B"}, {7, "0004"}}), With(6, {{1, "0300"}}), 40},
        {"VexaN HBR", kVexaN, 275, true,
         With(12, {{1, "0BB1"}, {2, "0005"}, {3, "0004"}, {5, "0030"}, {11, "0206"}, {12, "0700"}}),
         With(7, {{1, "0026"}, {3, "0030"}, {7, "0154"}}), 48},
        {"VexaNV HBR", -1500, 300, true,
         With(12, {{1, "0BB1"}, {2, "0005"}, {3, "0004"}, {5, "0030"}, {11, "0206"}, {12, "0700"}}),
         With(7, {{1, "0300"}}), 48},
        {"VexaND", -1259, 300, false, With(12, {{1, "032B"}, {7, "0004"}, {12, "00A9"}}), With(7, {{1, "0300"}}), 48},
        {"Quen", -1000, 300, false, With(12, {{1, "032B"}, {12, "0054"}}), With(7, {{1, "0100"}}), 48},
        {"Ostrel", -1200, 300, false, With(12, {{1, "032B"}, {12, "0054"}}), With(7, {{1, "0300"}}), 48},
        {"Travex", -797, 300, false, With(12, {{1, "030B"}, {11, "0206"}, {12, "0700"}}), With(7, {{1, "0300"}}), 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        // Set before the drive is made, because the factory assignment that Init writes depends on
        // the edition: string 01 of a VexaN is "032B" outside HBR and "0BB1" in it.
        app.m_bHbr = c.hbr;
        TzObject& drive = Drive(c.typeId, c.firmware);
        TzDigitalIOPage& in = PageOf(drive, Kind::Inputs);
        TzDigitalIOPage& out = PageOf(drive, Kind::Outputs);
        EXPECT_EQ(Texts(in), c.inputs);
        EXPECT_EQ(Texts(out), c.outputs);
        EXPECT_EQ(in.GetFunctionCount(), c.inputFunctions);
        // Only the registered texts are properties (after "Name" and the polarities).
        int texts = 0;
        // rfind with position 0 is a prefix test, and its result adds 0 or 1. Counting by name
        // leaves out the other properties of the page.
        for (TzAttribute* attribute : in.GetProperties())
            texts += attribute->GetName().rfind("AllocInputSignal", 0) == 0;
        EXPECT_EQ(texts, in.GetTextCount());
    }
    app.m_bHbr = false;
}

// A pin serves one function; "Unassigned" and "Always on" take nothing from another.
TEST_F(DigitalPages, AChosenPinLeavesTheFunctionThatHadIt)
{
    // String 01 starts as "032B", with P-OT on input 2 at D1. Giving input 2 to Fault Reset, D0 of
    // string 02, clears that digit, so the strings become "030B" and "0002".
    TzDigitalIOPage& in = PageOf(Drive(kVexaN, 512), Kind::Inputs);
    ASSERT_TRUE(Function(in, "Fault Reset(/A-RST)").SetAsString("Input 2", TzValueOrigin::Given));
    EXPECT_EQ(Function(in, "Overtravel - Positive(P-OT)").GetAsString(), "Unassigned");
    EXPECT_EQ(in.GetText(0).GetValue(), "030B");
    EXPECT_EQ(in.GetText(1).GetValue(), "0002");

    // B is "Always on" and no pin, so several functions may hold it at once. /P-CON at D3 and N-OT
    // at D2 both turn to B, Drive Enable keeps its B at D0, and P-OT stays at the 0 it got above.
    ASSERT_TRUE(Function(in, "Integrator Inhibit(/P-CON)").SetAsString("Always on", TzValueOrigin::Given));
    ASSERT_TRUE(Function(in, "Overtravel - Negative(N-OT)").SetAsString("Always on", TzValueOrigin::Given));
    EXPECT_EQ(in.GetText(0).GetValue(), "BB0B") << "two functions and Drive Enable stay always on";

    TzDigitalIOPage& analog = PageOf(Drive(kVexaA, 512), Kind::Inputs);
    // Puts /P-CON on input 3 through the text, so that the choice below has a function to take the
    // pin from. Fault Reset then moves from 5 to 3 ("0765" to "0763") and "3BB1" loses its 3.
    analog.GetText(0).SetAsString("3BB1", TzValueOrigin::Given);
    ASSERT_TRUE(Function(analog, "Fault Reset(/A-RST)").SetAsString("Input 3", TzValueOrigin::Given));
    EXPECT_EQ(Function(analog, "Integrator Inhibit(/P-CON)").GetAsString(), "Unassigned");
    EXPECT_EQ(analog.GetText(0).GetValue(), "0BB1");
    EXPECT_EQ(analog.GetText(1).GetValue(), "0763");

    // The linear families through their own pin digits.
    TzDigitalIOPage& ostrel = PageOf(Drive(-1200, 300), Kind::Inputs);
    // Touch Probe 1 holds input 4 as the last digit of "0054" in string 12. The pin goes to the
    // home sensor in string 07, and the 5 next to it is untouched.
    ASSERT_TRUE(Function(ostrel, "Home Sensor(/HOM-SEN)").SetAsString("Input 4", TzValueOrigin::Given));
    EXPECT_EQ(Function(ostrel, "Touch Probe 1").GetAsString(), "Unassigned");
    EXPECT_EQ(ostrel.GetText(6).GetValue(), "0004");
    EXPECT_EQ(ostrel.GetText(11).GetValue(), "0050");
    TzDigitalIOPage& travex = PageOf(Drive(-797, 300), Kind::Inputs);
    // Input 2 belongs to D2 of "0206" in string 11, so the choice changes two strings that are far
    // apart: 01 from "030B" to "032B" and 11 to "0006".
    ASSERT_TRUE(Function(travex, "Overtravel - Positive(P-OT)").SetAsString("Input 2", TzValueOrigin::Given));
    EXPECT_EQ(Function(travex, "Plx Control Mode Selection").GetAsString(), "Unassigned");
    EXPECT_EQ(travex.GetText(0).GetValue(), "032B");
    EXPECT_EQ(travex.GetText(10).GetValue(), "0006");
    TzDigitalIOPage& ostrelOut = PageOf(Drive(-1200, 300), Kind::Outputs);
    EXPECT_EQ(Function(ostrelOut, "Brake(/BK)").GetAsString(), "Unassigned") << "its 3 is no Ostrel output";
    // The text starts as "0300". Choosing an output overwrites the 3 that no option carries, and
    // the result is "0100".
    ASSERT_TRUE(Function(ostrelOut, "Brake(/BK)").SetAsString("Output 1", TzValueOrigin::Given));
    EXPECT_EQ(ostrelOut.GetText(0).GetValue(), "0100");

    TzDigitalIOPage& out = PageOf(Drive(kVexaA, 512), Kind::Outputs);
    // Output 1 is the last digit of "0321". It moves to D3 of string 02, giving "0320" and "1000",
    // while the 3 and the 2 stay with their functions.
    ASSERT_TRUE(Function(out, "Warning(/WARN)").SetAsString("Output 1", TzValueOrigin::Given));
    EXPECT_EQ(Function(out, "Within In-Position Window(/P-COM)").GetAsString(), "Unassigned");
    EXPECT_EQ(Texts(out), With(7, {{1, "0320"}, {2, "1000"}}));
}

// A digit read from the drive shows through the family's options; one no option carries
// shows "Unexpected Value" (the list's invalid entry) or no valid choice beyond it.
TEST_F(DigitalPages, ADigitShowsThroughTheFamilysOptions)
{
    // A row writes one string as if read from the drive and names the function whose digit it
    // changes. The index text counts from 0, so 1 is string 02.
    struct Case {
        const char* family;
        int typeId;
        bool hbr;
        Kind kind;
        int text;
        const char* value;
        const char* function;
        const char* shown; // null: no valid choice
    };
    // What an unknown digit shows depends on family, edition and place. A 5 on a network input
    // reads "Unassigned" outside HBR but "Input 5" in it. B is a choice for functions 0 to 3 only,
    // so at function 7 it is "Unexpected Value". An analog C leaves the selection without a
    // choice, at -1.
    const Case cases[] = {
        {"network 5 outside HBR", kVexaN, false, Kind::Inputs, 1, "5000", "Operation Mode Override(/C-SEL)", "Unassigned"},
        {"network 5 in HBR", kVexaN, true, Kind::Inputs, 1, "5000", "Operation Mode Override(/C-SEL)", "Input 5"},
        {"network B beyond 0-3", kVexaN, false, Kind::Inputs, 1, "000B", "Fault Reset(/A-RST)", "Unexpected Value"},
        {"network output 5", kVexaN, false, Kind::Outputs, 0, "0500", "Brake(/BK)", "Unassigned"},
        {"network output 5 in HBR", kVexaN, true, Kind::Outputs, 0, "0500", "Brake(/BK)", "Output 5"},
        {"analog C", kVexaA, false, Kind::Inputs, 1, "000C", "Fault Reset(/A-RST)", nullptr},
        {"analog output 7", kVexaA, false, Kind::Outputs, 0, "7000", "Within Velocity Window(/V-COM)", "Unexpected Value"},
        {"Ostrel input 6", -1200, false, Kind::Inputs, 1, "0600", "Current Limit - Positive(/P-TL)", "Unassigned"},
        {"Quen output 3", -1000, false, Kind::Outputs, 0, "0300", "Brake(/BK)", "Unassigned"},
        {"Travex B beyond 0-3", -797, false, Kind::Inputs, 1, "000B", "Fault Reset(/A-RST)", "Unexpected Value"},
        {"Travex reserved 4", -797, false, Kind::Inputs, 6, "0004", "Reserved", nullptr},
        {"Travex output 6", -797, false, Kind::Outputs, 6, "0060", "Plx Enc Valid #2", "Output 6"},
        {"Travex output 7", -797, false, Kind::Outputs, 6, "0070", "Plx Enc Valid #2", "Unexpected Value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        app.m_bHbr = c.hbr;
        TzDigitalIOPage& page = PageOf(Drive(c.typeId, 512), c.kind);
        // Writing the text is the way in here. The function is only read afterwards, which shows
        // that the selection follows its string without being set itself.
        ASSERT_TRUE(page.GetText(c.text).SetAsString(c.value, TzValueOrigin::Given));
        // "Reserved" of Travex: function 27 (text 07, D0).
        TzIndexSelection& function = std::string(c.function) == "Reserved" ? page.GetFunction(27) : Function(page, c.function);
        if (c.shown)
            EXPECT_EQ(function.GetAsString(), c.shown);
        else
            EXPECT_EQ(function.GetValue(), -1);
    }
    app.m_bHbr = false;
}

// The options a function offers by family and edition.
TEST_F(DigitalPages, TheOptionsFollowFamilyAndEdition)
{
    // The edition is switched on before the drives are made, so that the lists of both families
    // below are those of HBR.
    app.m_bHbr = true;
    TzDigitalIOPage& vexaN = PageOf(Drive(kVexaN, 512), Kind::Inputs);
    EXPECT_EQ(Options(vexaN.GetFunction(0)).size(), 13u) << "0 to 11 and the invalid entry";
    EXPECT_EQ(vexaN.GetFunction(27).GetName(), "Reserved");
    // A reserved digit offers nothing to choose but 0. It still has its place among the functions,
    // which keeps the index arithmetic of four functions to a string intact.
    EXPECT_EQ(Options(vexaN.GetFunction(27)), (std::vector<std::string>{"Unassigned", "Unexpected Value"}));
    EXPECT_EQ(vexaN.GetFunction(27).GetUnits(), "-");
    TzDigitalIOPage& vexaNB = PageOf(Drive(-859, 300), Kind::Inputs);
    const auto nb = Options(vexaNB.GetFunction(0));
    EXPECT_EQ(std::count(nb.begin(), nb.end(), "Input 5"), 0) << "VexaNB offers no input 5 to 8 in any edition";
    EXPECT_EQ(vexaNB.GetFunction(27).GetName(), "Home Sensor(/HOM-SEN)");
    app.m_bHbr = false;

    TzDigitalIOPage& quen = PageOf(Drive(-1000, 300), Kind::Inputs);
    // Function 3 is among the first four, so "Always on" is offered, and the list ends with the
    // invalid entry after five inputs.
    EXPECT_EQ(Options(quen.GetFunction(3)), (std::vector<std::string>{"Unassigned", "Input 1", "Input 2", "Input 3",
                                                                      "Input 4", "Input 5", "Always on",
                                                                      "Unexpected Value"}));
    TzDigitalIOPage& analog = PageOf(Drive(kVexaA, 275), Kind::Outputs);
    // Six output strings of four functions at firmware 275.
    EXPECT_EQ(analog.GetFunctionCount(), 24);
    EXPECT_EQ(Find(analog, "Commutation Angle Valid(/CAG-V)"), -1);
    // Function 0 is the leftmost digit, D3, of the first output string, 0.22. The parameter number
    // and the name of the help file both carry that digit.
    EXPECT_EQ(analog.GetFunction(0).GetFTNumber(), "0.22 D3 ");
    EXPECT_EQ(analog.GetFunction(0).GetTipsFileName(), "Parameters\\VexaA\\FT0.22_D3.htm");
}

// Copies between families: the texts each source gives.
TEST_F(DigitalPages, ACopyTranslatesTheSourcesTexts)
{
    TzObject& vexaA = Drive(kVexaA, 512);
    TzDigitalIOPage& fromIn = PageOf(vexaA, Kind::Inputs);
    TzDigitalIOPage& fromOut = PageOf(vexaA, Kind::Outputs);
    // The digits within a string all differ, so the results below show which places of a source
    // string go over and which are cleared.
    fromIn.GetText(0).SetAsString("5678", TzValueOrigin::Given);
    fromIn.GetText(1).SetAsString("1234", TzValueOrigin::Given);
    fromOut.GetText(2).SetAsString("1234", TzValueOrigin::Given);
    fromOut.GetText(5).SetAsString("1234", TzValueOrigin::Given);

    for (int typeId : {kVexaN, -1259, -797}) {
        SCOPED_TRACE(typeId);
        TzObject& to = Drive(typeId, 512);
        // Read before the copy. The value differs by family: Travex has "0700" here and the source
        // "00A9", so a string carried over by mistake would show.
        const std::string last = PageOf(to, Kind::Inputs).GetText(11).GetValue();
        // The Travex drive copies only a drive of its own family; its pages translate a
        // VexaA drive given to them.
        if (typeId == -797) {
            PageOf(to, Kind::Inputs).Copy(&vexaA, false);
            PageOf(to, Kind::Outputs).Copy(&vexaA, false);
        } else {
            // The network drives are copied as a whole, which also covers the way from the drive's
            // Copy down to its pages.
            to.Copy(&vexaA, false);
        }
        // "5678" names inputs 5 to 8 only. These targets do not offer them outside HBR, so all
        // four digits become 0.
        EXPECT_EQ(PageOf(to, Kind::Inputs).GetText(0).GetValue(), "0000");
        // Of "1234" the digits at D2 to D0 go over as they are, while D3, the place of /C-SEL, is
        // cleared.
        EXPECT_EQ(PageOf(to, Kind::Inputs).GetText(1).GetValue(), "0234");
        EXPECT_EQ(PageOf(to, Kind::Inputs).GetText(11).GetValue(), last) << "strings 11 and 12 are left";
        // In output string 03 only D1 is taken over, so "1234" leaves "0030". In string 06 the
        // next line expects the opposite half, D3 and D2.
        EXPECT_EQ(PageOf(to, Kind::Outputs).GetText(2).GetValue(), "0030");
        EXPECT_EQ(PageOf(to, Kind::Outputs).GetText(5).GetValue(), "1200");
    }
    // The digits mix both cases: B and 2 exist on the target and are kept, 5 and 6 do not, so
    // "5B26" turns into "0B20".
    fromIn.GetText(0).SetAsString("5B26", TzValueOrigin::Given);
    TzObject& vexaND = Drive(-1259, 300);
    PageOf(vexaND, Kind::Inputs).Copy(&vexaA, false);
    // Inputs 5 to 8 are not offered there: the 5 and the 6 both become unassigned.
    EXPECT_EQ(PageOf(vexaND, Kind::Inputs).GetText(0).GetValue(), "0B20");

    // Pages that take only their own class ignore foreign sources.
    for (int typeId : {-859, -1500, -900 /* VexaAB */, -700 /* VexaT */}) {
        SCOPED_TRACE(typeId);
        TzObject& to = Drive(typeId, 512);
        // Taken after Init, so it is the family's own factory assignment, and the comparison
        // covers all strings and not just those the source has set.
        const auto before = Texts(PageOf(to, Kind::Inputs));
        PageOf(to, Kind::Inputs).Copy(&vexaA, false);
        // The second source is a network drive, since VexaNB and VexaNV are themselves network
        // types and still must not take over its strings.
        PageOf(to, Kind::Inputs).Copy(&Drive(kVexaN, 512), false);
        EXPECT_EQ(Texts(PageOf(to, Kind::Inputs)), before);
    }
    for (int typeId : {-1000, -1200}) {
        TzObject& to = Drive(typeId, 300);
        const auto before = Texts(PageOf(to, Kind::Inputs));
        // For Quen and Ostrel the refusal is checked at the drive. No exception is expected, only
        // unchanged input strings.
        to.Copy(&vexaA, false);
        EXPECT_EQ(Texts(PageOf(to, Kind::Inputs)), before) << typeId;
    }
}

// A Brenn drive as the source: the analog pages take its strings as they are and clear the
// ones it lacks, the network and linear pages translate them.
TEST_F(DigitalPages, ABrennDriveIsASourceOfEveryFamily)
{
    // The cast to a reference throws std::bad_cast if the factory gives another class, so brenn
    // cannot be null below.
    auto& brenn = dynamic_cast<BrennDrive&>(Drive(BrennDrive::kClassId, 0));
    brenn.GetDigIn()->GetAllocation(1).SetAsString("1234", TzValueOrigin::Given);
    // Allocation 8 is the highest input string set here. The allocations count from 0 like
    // GetText, so the 5 is expected in the ninth text of the target.
    brenn.GetDigIn()->GetAllocation(8).SetAsString("0005", TzValueOrigin::Given);
    brenn.GetDigOut()->GetAllocation(2).SetAsString("1234", TzValueOrigin::Given);
    brenn.GetDigOut()->GetAllocation(5).SetAsString("0006", TzValueOrigin::Given);

    TzObject& vexaA = Drive(kVexaA, 512);
    TzDigitalIOPage& in = PageOf(vexaA, Kind::Inputs);
    TzDigitalIOPage& out = PageOf(vexaA, Kind::Outputs);
    // Strings 10 to 12 have no counterpart in the source. They get a value other than zero first,
    // since otherwise "0000" after the copy would not prove that they were cleared.
    for (int n : {9, 10, 11})
        in.GetText(n).SetAsString("0009", TzValueOrigin::Given);
    out.GetText(6).SetAsString("0001", TzValueOrigin::Given);
    in.Copy(&brenn, false);
    out.Copy(&brenn, false);
    // String 02 arrives as "1234" with its leading 1, where the network pages make "0234" of the
    // same source below.
    EXPECT_EQ(Texts(in), (std::vector<std::string>{"4BB1", "1234", "0000", "0000", "0000", "0000", "0000", "0000",
                                                   "0005", "0000", "0000", "0000"}));
    EXPECT_EQ(Texts(out), (std::vector<std::string>{"0321", "0000", "1234", "0000", "0000", "0006", "0000"}));

    for (int typeId : {kVexaN, -1259, -797}) {
        SCOPED_TRACE(typeId);
        TzObject& to = Drive(typeId, 512);
        PageOf(to, Kind::Inputs).Copy(&brenn, false);
        EXPECT_EQ(PageOf(to, Kind::Inputs).GetText(1).GetValue(), "0234");
    }
    // The output side of the same translation: "1234" in string 03 keeps only its D1.
    for (int typeId : {-1000, -1200, -797}) {
        SCOPED_TRACE(typeId);
        TzObject& to = Drive(typeId, 512);
        PageOf(to, Kind::Outputs).Copy(&brenn, false);
        EXPECT_EQ(PageOf(to, Kind::Outputs).GetText(2).GetValue(), "0030");
    }
}

// Three sources for a VexaA input page, each with a different way of copying: a network drive, a
// drive of the same firmware, and a page of older firmware.
TEST_F(DigitalPages, AnAnalogPageCopiesFromVexaNAndFromOlderFirmware)
{
    TzObject& vexaN = Drive(kVexaN, 512);
    ASSERT_TRUE(Function(PageOf(vexaN, Kind::Inputs), "Drive Enable(/SV-ON)").SetAsString("Always on", TzValueOrigin::Given));
    TzObject& vexaA = Drive(kVexaA, 512);
    PageOf(vexaA, Kind::Inputs).Copy(&vexaN, false);
    // "Always on" of the network drive does not go over for this function. The analog page ends up
    // with 0 there and not with B.
    EXPECT_EQ(Function(PageOf(vexaA, Kind::Inputs), "Drive Enable(/SV-ON)").GetAsString(), "Unassigned");

    // Two VexaA drives from 512 on: the framework copy, polarities included.
    TzObject& source = Drive(kVexaA, 512);
    // A polarity is an attribute of its own beside the strings, so it shows that more than the
    // strings is copied.
    PageOf(source, Kind::Inputs).GetPolarity(0)->SetValue(1, TzValueOrigin::Given);
    TzObject& target = Drive(kVexaA, 512);
    target.Copy(&source, false);
    EXPECT_EQ(PageOf(target, Kind::Inputs).GetPolarity(0)->GetAsString(), "Inverted(NO)");

    // An older source into 512: strings one by one, the touch probes on 9 and 10.
    TzObject& older = Drive(kVexaA, 300);
    // At firmware 300 index 10 is the last string the source has, so the target's twelfth cannot
    // come from it.
    PageOf(older, Kind::Inputs).GetText(10).SetAsString("1000", TzValueOrigin::Given);
    TzObject& newer = Drive(kVexaA, 512);
    // Cleared so that the "00A9" expected below must have been written by the copy and is not left
    // over from Init. A is input 10 and 9 is input 9.
    PageOf(newer, Kind::Inputs).GetText(11).SetAsString("0000", TzValueOrigin::Given);
    // The source may be a page as well as a drive: the calls above pass the drive, this one the
    // page itself.
    PageOf(newer, Kind::Inputs).Copy(&PageOf(older, Kind::Inputs), false);
    EXPECT_EQ(PageOf(newer, Kind::Inputs).GetText(10).GetValue(), "1000");
    EXPECT_EQ(PageOf(newer, Kind::Inputs).GetText(11).GetValue(), "00A9");
}

// A VexaN output page of firmware 276 or later copied onto one below: strings 01 to 06 go over
// one by one and the seventh (0.28), which the older page does not show, is reset to "0000",
// as the source's firmware says. Copied with its drive off line, the target takes the
// source's firmware and with it the seventh string, the source's.
TEST_F(DigitalPages, AVexaNOutputPageOfNewerFirmwareResetsTheSeventhStringOfAnOlderOne)
{
    // Both rounds use the same strings. They differ in whether the target's firmware changes
    // first, and that decides the number of strings and the fate of the seventh.
    for (const bool withDrive : {false, true}) {
        SCOPED_TRACE(withDrive ? "with the drive" : "the page alone");
        TzObject& source = Drive(kVexaN, 276);
        TzDigitalIOPage& from = PageOf(source, Kind::Outputs);
        ASSERT_GE(from.GetTextCount(), 7);
        ASSERT_TRUE(from.GetText(0).SetAsString("0321", TzValueOrigin::Given));
        ASSERT_TRUE(from.GetText(6).SetAsString("1111", TzValueOrigin::Given));
        TzObject& target = Drive(kVexaN, 275);
        TzDigitalIOPage& to = PageOf(target, Kind::Outputs);
        // The target at 275 counts six texts, yet GetText(6) still reaches the seventh. "3333" is
        // neither the reset value nor the source's, so either outcome is visible.
        ASSERT_TRUE(to.GetText(6).SetAsString("3333", TzValueOrigin::Given));
        if (withDrive)
            target.Copy(&source, false);
        else
            to.Copy(&from, false);
        EXPECT_EQ(to.GetText(0).GetValue(), "0321");
        EXPECT_EQ(to.GetText(6).GetValue(), withDrive ? "1111" : "0000");
        // The count follows the firmware: 7 once the drive copy has brought 276 along, 6 while the
        // target stays at 275.
        EXPECT_EQ(to.GetTextCount(), withDrive ? 7 : 6);
    }
}

// Texts the pages refuse: not four hexadecimal digits. A text read as such moves nothing. A
// file's text (an exchange import's) is refused alike, with its reason and no box.
TEST_F(DigitalPages, ATextOfOtherThanFourHexadecimalDigitsIsRefused)
{
    TzDigitalIOPage& page = PageOf(Drive(kVexaN, 512), Kind::Inputs);
    // A character after 9 in ASCII, too short, too long, empty, and a letter just beyond F.
    for (const char* bad : {"0B:1", "12", "12345", "", "00G0"}) {
        SCOPED_TRACE(bad);
        // The round before leaves one box behind, which would spoil both counts below.
        boxes.Clear();
        for (const bool stored : {true, false}) {
            std::string why;
            EXPECT_FALSE(page.GetText(0).CheckFileValue(bad, stored, why));
            EXPECT_EQ(why, "not an allocation of four hexadecimal digits");
        }
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
        // The same text given directly is refused too, but with exactly one box that names the
        // attribute. The string keeps its factory value "032B".
        EXPECT_FALSE(page.GetText(0).SetAsString(bad, TzValueOrigin::Given));
        EXPECT_EQ(page.GetText(0).GetValue(), "032B");
        // Ends the test if there is no box, because the next line reads the first element.
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_NE(boxes.Texts()[0].find("AllocInputSignal01"), std::string::npos);
    }
    std::string why;
    EXPECT_TRUE(page.GetText(1).CheckFileValue("00a9", true, why)) << why;
    // The checks accept both cases of the hexadecimal digits, but the string is kept in capitals,
    // so texts can be compared as they stand.
    EXPECT_TRUE(page.GetText(1).SetAsString("00a9", TzValueOrigin::Given));
    EXPECT_EQ(page.GetText(1).GetValue(), "00A9") << "lower case is raised";
}

// Every page of every family built, initialised and destroyed (under the sanitizer).
TEST_F(DigitalPages, EveryPageIsBuiltAndDestroyed)
{
    for (int classId : {-593, -592, -893, -892, -1293, -1292, -693, -692, -552, -551, -852, -851, -1493, -1492, -1252,
                        -1251, -993, -992, -1193, -1192, -790, -789}) {
        SCOPED_TRACE(classId);
        // The page is made on its own, without a drive around it, so Init and the choice below
        // have to work with no parent. The unique_ptr destroys it at the end of the round.
        std::unique_ptr<TzObject> page(factory.factory.CreateObject(classId));
        ASSERT_NE(dynamic_cast<TzDigitalIOPage*>(page.get()), nullptr);
        page->Init();
        EXPECT_EQ(page->GetClass(), classId);
        // The assertion on the dynamic_cast above makes this static_cast valid.
        auto& io = static_cast<TzDigitalIOPage&>(*page);
        // Function 3 is D0 of the first string, so the choice has to write into text 0 and not
        // only into the selection.
        io.GetFunction(3).SetValue(1, TzValueOrigin::Given);
        EXPECT_NE(io.GetText(0).GetValue(), "");
    }
}

}  // namespace
}  // namespace digital_io_page_test
