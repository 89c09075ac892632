// The Galt drive's digital input and output banks: the pins' names and rows, the exchange
// file's hand-out, attaching on line, the output services and "Turn All On/Off", and the
// output node's rows and menu states; the analog banks' pins, nodes and output units.

#include "app/factory/TzMasterFactory.h"
#include "drives/io/GaltAnaInBank.h"
#include "drives/io/GaltAnaOutBank.h"
#include "drives/io/TzDigInBankGalt.h"
#include "drives/io/TzDigInNodeMgrGalt.h"
#include "drives/io/TzDigOutBankGalt.h"
#include "drives/io/TzDigOutNodeMgrGalt.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/TzLumeqDevice.h"
#include "drives/scope/TzKestChannelRow.h"
#include "drives/scope/TzScopeGalt.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzUnits.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "tests/drives/units/ReasonLog.h"
#include "tests/support/LegacyLineDoubles.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/OffLineFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace galt_pin_bank_test {
namespace {

using namespace tztest;

// A Galt line that logs the requests to the pins and the drive's output word.
class PinLine : public LumeqLine {
public:
    // The service handler returns true, so a service sent through this line succeeds. It logs
    // without looking at the logging flag, unlike the reads and writes; a test that compares the
    // log therefore clears it just before the step it checks.
    PinLine()
    {
        service = [this](int classId, int instance, int number, std::optional<Bytes>&) {
            log.push_back("service " + Key(classId, instance, number));
            return true;
        };
    }
    // The overrides note a request before passing it to the base line, so it stands in the log
    // whatever the base answers.
    bool ReadBool(int c, int i, int a, bool& v) override
    {
        Note("read", c, i, a);
        return LumeqLine::ReadBool(c, i, a, v);
    }
    bool ReadLong(int c, int i, int a, std::int32_t& v, int size) override
    {
        Note("read", c, i, a);
        return LumeqLine::ReadLong(c, i, a, v, size);
    }
    // The value is logged in decimal, which is why the expected texts for the output word are
    // decimal although the cases are written in hex.
    bool WriteLong(int c, int i, int a, std::int32_t v, int size) override
    {
        Note("write", c, i, a, " = " + std::to_string(v));
        return LumeqLine::WriteLong(c, i, a, v, size);
    }
    bool WriteBool(int c, int i, int a, bool v) override
    {
        Note("write", c, i, a, v ? " = true" : " = false");
        return LumeqLine::WriteBool(c, i, a, v);
    }

    // Reads, writes and services share this one list in the order they were made, so comparing it
    // also checks their sequence.
    std::vector<std::string> log;
    // Off until OnLine has attached the drive, which keeps the reads and writes of attaching out
    // of the log.
    bool logging = false;

private:
    // The order is class, instance, number: output 3's state is "3/3/128". For a service the last
    // part is the service's number and not an attribute, so "read 3/3/128" and "service 3/3/128"
    // are unrelated requests.
    static std::string Key(int c, int i, int a)
    {
        return std::to_string(c) + "/" + std::to_string(i) + "/" + std::to_string(a);
    }
    // The parentheses around the blank and the key matter: they make a std::string first, which
    // the plain character pointer can then be joined to. A full entry reads "write 16/1/177 =
    // 4863".
    void Note(const char* what, int c, int i, int a, const std::string& rest = "")
    {
        // Only the pins (classes 2 and 3) and the root's output word matter here.
        if (logging && (c == 2 || c == 3 || (c == 16 && a == 177)))
            log.push_back(what + (" " + Key(c, i, a)) + rest);
    }
};

// Members are destroyed in reverse order, so the root goes first, then its device, then the line
// the device was built on. Keep the declarations in this order when adding to the fixture.
class GaltPinBanks : public ::testing::Test {
protected:
    // A drive root on line, whose firmware is `version`.
    TzLumeq& OnLine(std::uint32_t version)
    {
        // Set takes the attribute first, then the value, the class and the instance, unlike the
        // read and write calls, which start with the class. The version must be in place before
        // the root is attached.
        line.Set(1, static_cast<std::int32_t>(version), TzLumeq::kClassId, 1);
        // On a second call in one test this destroys the former root before the next line replaces
        // its device. The caller has to detach the former root beforehand, as the "Turn All" test
        // does.
        root = std::make_unique<TzLumeq>();
        root->Init();
        device = std::make_unique<TzLumeqDevice>(&line, false);
        root->AttachDevice(device.get(), 1);
        line.logging = true;
        return *root;
    }
    void TearDown() override
    {
        // Tests that never call OnLine leave both pointers null. Where a drive was attached, it is
        // detached here while the device and the line still exist.
        if (root && device)
            root->Detach();
    }

    MessageRecorder boxes;
    PinLine line;
    std::unique_ptr<TzLumeqDevice> device;
    std::unique_ptr<TzLumeq> root;
};

// Runs the same checks on either bank; the pins' class, their count and the word their names start
// with are what differ.
template <class Bank>
void CheckNamesAndHandOut(const char* kind, int pins, int pinClass)
{
    Bank bank;
    bank.Init();
    // Stops the helper when the count is wrong, since the loops below ask for pins up to this
    // number.
    ASSERT_EQ(bank.kPins, pins);
    EXPECT_EQ(bank.GetChildren().size(), static_cast<std::size_t>(pins));
    for (int i = 1; i <= pins; ++i) {
        SCOPED_TRACE(std::string(kind) + " " + std::to_string(i));
        auto* pin = bank.GetPin(i);
        const std::string name = std::string(kind) + " " + std::to_string(i);
        EXPECT_EQ(pin->GetClass(), pinClass);
        EXPECT_EQ(pin->GetName()->GetValue(), name);
        // The label of the name attribute and its value are separate things: pin 3 of the inputs
        // has the value "Input 3" under the label "Input 3 Name".
        EXPECT_EQ(pin->GetName()->GetName(), name + " Name");
        EXPECT_EQ(pin->GetName()->GetAttribute(), 2);
        EXPECT_EQ(pin->Polarity().GetName(), name);
        EXPECT_EQ(pin->Polarity().GetAsString(), "Active High");
        EXPECT_EQ(pin->Polarity().GetAttribute(), 129);
        EXPECT_EQ(pin->State().GetName(), name) << "the state row carries the pin's name";
        EXPECT_EQ(pin->State().GetAttribute(), 128);
        EXPECT_FALSE(pin->State().IsWritable());
    }
    // A rename renames the state row; an empty name is kept until the pin is attached.
    bank.GetPin(3)->GetName()->SetValue("Door Switch", TzValueOrigin::Given);
    EXPECT_EQ(bank.GetPin(3)->State().GetName(), "Door Switch");

    // The exchange file gets each pin once, in order; never another class.
    EXPECT_EQ(bank.GetChild(pinClass == 2 ? 3 : 2), nullptr);
    // The request for the other class just above returned null and must not have used up a pin:
    // the first request for the right class still gets pin 1.
    for (int i = 1; i <= pins; ++i)
        EXPECT_EQ(bank.GetChild(pinClass), bank.GetPin(i)) << i;
    EXPECT_EQ(bank.GetChild(pinClass), nullptr);
    EXPECT_EQ(bank.GetChild(pinClass), nullptr) << "the count is never reset";
}

TEST_F(GaltPinBanks, EveryPinIsNamedAndHandedOutOnce)
{
    CheckNamesAndHandOut<TzDigInBankGalt>("Input", 16, 2);
    CheckNamesAndHandOut<TzDigOutBankGalt>("Output", 8, 3);
}

TEST_F(GaltPinBanks, ACopyTakesEveryPinAtItsPosition)
{
    TzDigOutBankGalt from;
    from.Init();
    from.GetPin(2)->GetName()->SetValue("Brake", TzValueOrigin::Given);
    from.GetPin(8)->Polarity().SetAsString("Active Low", TzValueOrigin::Given);
    TzDigOutBankGalt to;
    to.Init();
    to.Copy(&from, true);
    EXPECT_EQ(to.GetPin(2)->GetName()->GetValue(), "Brake");
    // The state row has to follow the copied name, just as it follows a rename.
    EXPECT_EQ(to.GetPin(2)->State().GetName(), "Brake");
    EXPECT_EQ(to.GetPin(8)->Polarity().GetAsString(), "Active Low");
    // A pin left at its defaults in the source bank shows them after the copy as well.
    EXPECT_EQ(to.GetPin(1)->GetName()->GetValue(), "Output 1");
}

TEST_F(GaltPinBanks, OffLineTheFirstSixteenLinksFillThePinsByPositionABrokenOneIsDroppedAndTheRestKept)
{
    TzMasterFactory factory;
    // The factory pointer is shared by all objects and here points at a local, so it is set back
    // to null at the end of the test. The inner block makes sure the file is gone before that.
    TzObject::SetFactory(&factory);
    {
        OffLineFile file(OffLineFile::kAnyObject);
        auto* stored = new TzDigInBankGalt;
        stored->Init();
        for (int i = 1; i <= 16; ++i)
            stored->GetPin(i)->GetName()->SetValue("Stored " + std::to_string(i), TzValueOrigin::Given);
        // Pin 16 gets an empty name, but its link ends up seventeenth, so no pin of the bank read
        // back shows it.
        stored->GetPin(16)->GetName()->SetValue("", TzValueOrigin::Given);
        file.Add(stored);
        // Links: pin 1, a link to nothing, pins 2 to 16 (17 links in all).
        DBStorage& db = file.Db();
        const int bank = stored->GetInstance();
        std::vector<int> rows;
        // Each pin's link is taken off the bank while its row is remembered, so the links can be
        // added again in another order. rows[k] belongs to pin k + 1.
        for (int i = 1; i <= 16; ++i) {
            int row = 0;
            ASSERT_TRUE(db.FindInstance(TzDigInGalt::kClassId, stored->GetPin(i)->GetInstance(), row));
            ASSERT_TRUE(db.RemoveChild(TzDigInBankGalt::kClassId, bank, row));
            rows.push_back(row);
        }
        ASSERT_TRUE(db.AddChild(TzDigInBankGalt::kClassId, bank, rows[0]));
        ASSERT_TRUE(db.AddChild(TzDigInBankGalt::kClassId, bank, 99999));
        // Pins 2 to 16 now take link places 3 to 17, one further on than their own numbers,
        // because the link to nothing sits in second place.
        for (std::size_t k = 1; k < rows.size(); ++k)
            ASSERT_TRUE(db.AddChild(TzDigInBankGalt::kClassId, bank, rows[k]));

        TzKestFolder& root = file.SaveAndReopen();
        ASSERT_EQ(root.GetChildren().size(), 1u);
        auto* read = dynamic_cast<TzDigInBankGalt*>(root.GetChildren().front());
        ASSERT_NE(read, nullptr);
        // The link to nothing, and the seventeenth, past the bank's sixteen pins (kept in the file).
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>(2, "Corrupted project database. Data may have been lost."));
        EXPECT_EQ(read->GetPin(1)->GetName()->GetValue(), "Stored 1");
        EXPECT_EQ(read->GetPin(2)->GetName()->GetValue(), "Input 2") << "the broken link's pin keeps its defaults";
        // Places are not closed up after the broken link: pin 3 takes the third link, which leads
        // to "Stored 2", and pin 16 takes the sixteenth, "Stored 15".
        for (int i = 3; i <= 16; ++i)
            EXPECT_EQ(read->GetPin(i)->GetName()->GetValue(), "Stored " + std::to_string(i - 1)) << i;
        std::vector<std::int32_t> links;
        file.Db().GetChildren(TzDigInBankGalt::kClassId, read->GetInstance(), links);
        EXPECT_EQ(std::count(links.begin(), links.end(), 99999), 0) << "the broken link is removed";
        // rows[15] is the stored pin 16, whose link came seventeenth. Having no place in the bank
        // must not cost it its link in the file.
        EXPECT_EQ(std::count(links.begin(), links.end(), rows[15]), 1) << "the seventeenth stays in the file";
        // The total is again 17, but made up differently: the link to nothing is gone (17 - 1 =
        // 16) and the one for the newly stored pin 2 has been added (16 + 1 = 17).
        EXPECT_EQ(links.size(), 17u) << "the fifteen read, the seventeenth, the pin stored anew";
        // The pin left without a stored object is stored anew with its defaults.
        int row = 0;
        // An instance above zero shows that the pin was given a stored identity, and the lookup
        // below that a row really exists for it.
        EXPECT_GT(read->GetPin(2)->GetInstance(), 0);
        EXPECT_TRUE(file.Db().FindInstance(TzDigInGalt::kClassId, read->GetPin(2)->GetInstance(), row));
    }
    TzObject::SetFactory(nullptr);
}

TEST_F(GaltPinBanks, OnLineThePinsAreInstancesOneToNAndEmptyNamesGetTheirDefault)
{
    auto* stale = std::make_unique<TzLumeq>().release();
    stale->Init();
    // Off line (never attached) the outputs' services stay disabled.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(stale->GetDigOutBank()->GetPin(i)->OnCommand().GetEnabled());
        EXPECT_FALSE(stale->GetDigOutBank()->GetPin(i)->OffCommand().GetEnabled());
        // Being disabled does not take the services off the pin: both are still listed.
        EXPECT_EQ(stale->GetDigOutBank()->GetPin(i)->GetCommands().size(), 2u);
    }
    delete stale;

    // The objects are keyed by class and instance, then by attribute: this is the name of input 5,
    // the next line that of output 4. Both are set before OnLine, so that attaching finds them.
    line.objects[{2, 5}][2] = std::string();
    line.objects[{3, 4}][2] = std::string("Pump");
    TzLumeq& drive = OnLine(5);
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(drive.GetDigInBank()->GetPin(i)->GetInstance(), i);
    for (int i = 1; i <= 8; ++i) {
        TzDigOutGalt* pin = drive.GetDigOutBank()->GetPin(i);
        EXPECT_EQ(pin->GetInstance(), i);
        EXPECT_TRUE(pin->OnCommand().GetEnabled()) << i;
        EXPECT_TRUE(pin->OffCommand().GetEnabled()) << i;
    }
    // The names as the drive holds them after attaching; an empty one gets its default.
    EXPECT_EQ(drive.GetDigInBank()->GetPin(5)->GetName()->GetValue(), "Input 5");
    TzDigOutGalt* fourth = drive.GetDigOutBank()->GetPin(4);
    EXPECT_EQ(fourth->GetName()->GetValue(), "Pump");
    // The name that came from the drive has to reach the state row too, not just one given by the
    // user.
    EXPECT_EQ(fourth->State().GetName(), "Pump");
}

TEST_F(GaltPinBanks, ToggleReadsTheStateThenSwitchesTheOtherWay)
{
    TzLumeq& drive = OnLine(5);
    TzDigOutNodeMgrGalt node(drive.GetDigOutBank(), nullptr, nullptr);
    for (bool on : {true, false}) {
        // Just the state on the line changes here and the pin object is not told, so the right
        // choice depends on the toggle reading the state anew. State 1 must lead to service 129,
        // off, and state 0 to service 128, on.
        line.Set(128, on ? 1 : 0, 3, 3);
        // Drops what attaching and the pass before left behind, so the comparison sees this toggle
        // alone.
        line.log.clear();
        node.DoCommand(TzDigOutNodeMgrGalt::ToggleCommand(3));
        EXPECT_EQ(line.log, (std::vector<std::string>{"read 3/3/128", on ? "service 3/3/129" : "service 3/3/128"}))
            << (on ? "on" : "off");
    }
}

TEST_F(GaltPinBanks, TurnAllWritesTheOutputWordWhereTheFirmwareHasIt)
{
    // The word is the drive's output word before the command, and the requests are the exact
    // traffic the command may cause, in order.
    struct Case {
        std::uint32_t version;
        unsigned command;
        std::int32_t word;
        std::vector<std::string> requests;
    };
    // The older firmware is expected to get one service per output, from 1 to 8, with no read or
    // write of the output word.
    std::vector<std::string> eachOn, eachOff;
    for (int i = 1; i <= 8; ++i) {
        eachOn.push_back("service 3/" + std::to_string(i) + "/128");
        eachOff.push_back("service 3/" + std::to_string(i) + "/129");
    }
    // Firmware 5 has the output word and firmware 4 does not. The eight outputs are the low byte,
    // and the rest must survive: 0x1203 with the low byte filled is 0x12FF, or 4863, and 0x12F3
    // with it cleared is 0x1200, or 4608. That is why the word is read before it is written.
    const Case cases[] = {
        {5, TzDigOutNodeMgrGalt::kTurnAllOn, 0x1203, {"read 16/1/177", "write 16/1/177 = 4863"}},   // 0x12FF
        {5, TzDigOutNodeMgrGalt::kTurnAllOff, 0x12F3, {"read 16/1/177", "write 16/1/177 = 4608"}},  // 0x1200
        {4, TzDigOutNodeMgrGalt::kTurnAllOn, 0, eachOn},
        {4, TzDigOutNodeMgrGalt::kTurnAllOff, 0, eachOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("firmware " + std::to_string(c.version) + ", command " + std::to_string(c.command));
        // OnLine replaces the root and the device, so the drive of the case before is detached
        // first.
        if (root && device)
            root->Detach();
        // OnLine switched this on in the case before; off again, it keeps the next attach out of
        // the log until OnLine turns it back on.
        line.logging = false;
        line.Set(177, c.word, TzLumeq::kClassId, 1);
        TzLumeq& drive = OnLine(c.version);
        TzDigOutNodeMgrGalt node(drive.GetDigOutBank(), nullptr, nullptr);
        line.log.clear();
        node.DoCommand(c.command);
        EXPECT_EQ(line.log, c.requests);
    }
}

TEST_F(GaltPinBanks, TheOutputNodeListsPinsAndCommandsAndOffersThemOnlyOnLine)
{
    TzLumeq offLine;
    offLine.Init();
    TzDigOutNodeMgrGalt node(offLine.GetDigOutBank(), nullptr, nullptr);
    node.SetupNode();
    EXPECT_EQ(node.GetIconID(), 19713);
    EXPECT_EQ(node.GetHelpTopic(), 1022u);
    EXPECT_EQ(node.GetPropsHelpTopic(), 1048u);
    EXPECT_EQ(node.GetTitleFormat(), "%s - Digital Outputs");
    TzPropertyGroup& properties = *node.GetProperties();
    EXPECT_EQ(properties.GetName(), "Digital Outputs");
    // The size is checked with an assertion that ends the test, because the next line reads the
    // last element by its index.
    ASSERT_EQ(properties.GetProperties().size(), 8u);
    EXPECT_EQ(properties.GetProperties()[7]->GetName(), "Output 8 Name");
    ASSERT_EQ(properties.GetGroups().size(), 1u);
    const TzPropertyGroup& polarities = *properties.GetGroups()[0];
    EXPECT_EQ(polarities.GetName(), "Polarities");
    EXPECT_TRUE(polarities.IsCollapsed());
    ASSERT_EQ(polarities.GetProperties().size(), 8u);
    EXPECT_EQ(polarities.GetProperties()[0]->GetName(), "Output 1");
    ASSERT_EQ(node.GetStatuses()->GetProperties().size(), 8u);
    EXPECT_EQ(node.GetStatuses()->GetProperties()[2]->GetName(), "Output 3");

    TzNodeMgr::RowList rows;
    node.BuildCommandRows(rows);
    std::vector<std::pair<std::string, unsigned>> commands;
    // The list may hold rows that are no commands; those are passed over in the comparison but
    // still deleted.
    for (TzGridRow* row : rows) {
        if (auto* command = dynamic_cast<TzCommandRow*>(row))
            commands.emplace_back(command->GetText(), command->GetCommand());
        // BuildCommandRows hands over plain pointers, and this loop frees them. The text and the
        // number have been copied by then.
        delete row;
    }
    std::vector<std::pair<std::string, unsigned>> expected;
    // The toggles run without a gap from 32799 + 1 = 32800 for output 1 to 32799 + 8 = 32807 for
    // output 8. Those two ends are the toggles tried in the menu check below.
    for (unsigned i = 1; i <= 8; ++i)
        expected.emplace_back("Toggle Output " + std::to_string(i), 32799u + i);
    expected.emplace_back("Turn All On", 32865u);
    expected.emplace_back("Turn All Off", 32867u);
    EXPECT_EQ(commands, expected);

    // Off line the menu entries are greyed and running one sends nothing.
    for (unsigned command : {32800u, 32807u, 32865u, 32867u}) {
        // With a TzCmdUI the call asks for the entry's state: true means the node knows the
        // command, even when it is greyed, and the enabled flag carries the answer. A new object
        // for each command keeps one answer from passing for the next.
        TzCmdUI ui;
        EXPECT_TRUE(node.OnCmdMsg(command, &ui));
        EXPECT_FALSE(ui.enabled) << command;
    }
    TzLumeq& drive = OnLine(5);
    // The same kind of node over an attached drive's bank offers the command, so the difference
    // comes from the drive's connection and not from the node.
    TzDigOutNodeMgrGalt onLine(drive.GetDigOutBank(), nullptr, nullptr);
    TzCmdUI ui;
    EXPECT_TRUE(onLine.OnCmdMsg(32865u, &ui));
    EXPECT_TRUE(ui.enabled);

    TzDigInNodeMgrGalt inputs(drive.GetDigInBank(), nullptr, nullptr);
    inputs.SetupNode();
    EXPECT_EQ(inputs.GetIconID(), 19721);
    EXPECT_EQ(inputs.GetHelpTopic(), 1021u);
    EXPECT_EQ(inputs.GetPropsHelpTopic(), 1047u);
    EXPECT_EQ(inputs.GetProperties()->GetProperties().size(), 16u);
    EXPECT_EQ(inputs.GetProperties()->GetGroups()[0]->GetProperties().size(), 16u);
    EXPECT_EQ(inputs.GetStatuses()->GetProperties().size(), 16u);
}

// ---- the analog banks -------------------------------------------------------------------

TEST_F(GaltPinBanks, TheAnalogPinsAreTheDrivesConverterInstancesAndKeepTheirOwnNames)
{
    line.objects[{23, 2}][2] = std::string("Spindle Speed");
    TzLumeq& drive = OnLine(5);
    GaltAnaInBank& inputs = *drive.GetAnaInBank();
    GaltAnaOutBank& outputs = *drive.GetAnaOutBank();
    EXPECT_EQ(inputs.GetPin(1)->GetClass(), 22);
    EXPECT_EQ(outputs.GetPin(1)->GetClass(), 23);
    // For the inputs, a pin's position is not its instance on the drive: pins 1 and 2 are
    // instances 6 and 7, while the outputs are 1 and 2. Using the position to address an input
    // would reach another instance.
    const std::pair<TzObject*, int> pins[] = {
        {inputs.GetPin(1), 6}, {inputs.GetPin(2), 7}, {outputs.GetPin(1), 1}, {outputs.GetPin(2), 2}};
    for (const auto& [pin, instance] : pins)
        EXPECT_EQ(pin->GetInstance(), instance);
    // No default names: empty unless the drive holds one.
    EXPECT_EQ(inputs.GetPin(1)->GetName()->GetValue(), "");
    EXPECT_EQ(outputs.GetPin(2)->GetName()->GetValue(), "Spindle Speed");
    // The label is plain "Name", without the pin's number as on the digital pins; the heading of
    // the pin's sub-group tells which pin it is.
    EXPECT_EQ(inputs.GetPin(2)->GetName()->GetName(), "Name");

    // The nodes give each pin a sub-group of its own.
    GaltAnaInNodeMgr inNode(&inputs, nullptr, nullptr);
    inNode.SetupNode();
    GaltAnaOutNodeMgr outNode(&outputs, nullptr, nullptr);
    outNode.SetupNode();
    // One case for each group of rows: the headings of all its sub-groups, and the row labels of
    // the first one.
    struct Case {
        TzPropertyGroup* group;
        std::vector<std::string> heads;
        std::vector<std::string> first; // the first sub-group's rows
    } cases[] = {
        {inNode.GetProperties(), {"Analog Input 1", "Analog Input 2"}, {"Name", "Scale", "Offset"}},
        {inNode.GetStatuses(), {"Analog Input 1", "Analog Input 2"}, {"Input", "Output"}},
        {outNode.GetProperties(),
         {"Analog Output 1", "Analog Output 2"},
         {"Name", "Mode", "Source", "Scale", "Offset", "Manual Value"}},
        {outNode.GetStatuses(), {"Analog Output 1", "Analog Output 2"}, {"Output"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> heads, first;
        for (const auto& group : c.group->GetGroups())
            heads.push_back(group->GetName());
        // Guards the call to front() below, which must not be made on an empty list.
        ASSERT_FALSE(c.group->GetGroups().empty());
        for (TzAttribute* attribute : c.group->GetGroups().front()->GetProperties())
            first.push_back(attribute->GetName());
        EXPECT_EQ(heads, c.heads);
        EXPECT_EQ(first, c.first);
    }
}

TEST_F(GaltPinBanks, TheOutputScaleNamesTheSourcesUnitsOnlyInAuto)
{
    TzUnits rpm;
    rpm.SetBaseUnits("RPM");
    // Three kinds of source are tried: 5 has units, 6 is in the list without units, and 99 is not
    // in the list at all. The last two must come out alike.
    TzChannelOption velocity(5, nullptr, &rpm, true, true);
    TzChannelOption plain(6, nullptr, nullptr, true, true);
    // The options are locals handed over by pointer, and they are declared before the list so that
    // they outlive it.
    TzChannelOptionList list;
    list.AddOption(&velocity);
    list.AddOption(&plain);

    GaltAnaOutBank bank;
    bank.Init();
    GaltAnaOut& pin = *bank.GetPin(1);
    TzAttribute& scale = pin.Attr("Scale");
    // The padding differs before and after the first fit: the text starts with 24 blanks, 29
    // characters in all, and a fit that finds no units to name gives 27 blanks, 32 in all.
    EXPECT_EQ(scale.GetUnits(), std::string("Volts") + std::string(24, ' '));
    const std::string padded = std::string("Volts") + std::string(27, ' ');
    struct Case {
        const char* mode;
        std::uint32_t source;
        std::string units;
    } cases[] = {{"Auto", 5, "Volts / RPM"}, {"Manual", 5, padded}, {"Auto", 6, padded}, {"Auto", 99, padded}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.source));
        ASSERT_TRUE(pin.Attr("Mode").SetAsString(c.mode, TzValueOrigin::Given));
        ASSERT_TRUE(static_cast<TzUlongAttribute&>(pin.Attr("Source")).SetInternalValue(c.source));
        // The log is attached after the mode and the source have been set, so it holds nothing but
        // what FitScaleUnits reports.
        ReasonLog log(&scale);
        pin.FitScaleUnits(&list);
        EXPECT_EQ(scale.GetUnits(), c.units);
        // Exactly one report is expected per call, even when the text stays the same: the last
        // case goes from padded "Volts" to padded "Volts" and still reports a change of units.
        EXPECT_EQ(log.reasons, std::vector<int>{TzUpdate::UnitsChanged});
    }
    // Without the scope's list the change of a source leaves the padded "Volts".
    ASSERT_TRUE(static_cast<TzUlongAttribute&>(pin.Attr("Source")).SetInternalValue(5));
    // The mode is still "Auto" from the last case and source 5 has units, so the missing list
    // alone keeps "RPM" out of the text: this bank belongs to no drive.
    EXPECT_EQ(scale.GetUnits(), padded);
}

TEST_F(GaltPinBanks, TheOutputSourcePicksFromTheDriveScopesSignals)
{
    TzLumeq& drive = OnLine(5);
    GaltAnaOut& pin = *drive.GetAnaOutBank()->GetPin(1);
    ASSERT_NE(drive.GetScope(), nullptr);
    TzChannelOptionList* scopeList = drive.GetScope()->GetChannelOptionList();
    ASSERT_NE(scopeList, nullptr);
    // The pointers themselves are compared: the pin must use the scope's own list and not a copy.
    EXPECT_EQ(pin.ScopeSignals(), scopeList);
    // "Source" is a channel row over that list; no other attribute of the pin is.
    std::unique_ptr<TzGridRow> row(pin.CreateChannelRow(&pin.Attr("Source")));
    // The cast tells a channel row from any other kind of grid row, and it also fails on null.
    EXPECT_NE(dynamic_cast<TzKestChannelRow*>(row.get()), nullptr);
    EXPECT_EQ(pin.CreateChannelRow(&pin.Attr("Scale")), nullptr);
    // A pin outside a drive has no list and so no channel row.
    GaltAnaOutBank bank;
    // Init alone gives the pin its attributes but no drive, so both calls below must cope with the
    // missing scope and return null.
    bank.Init();
    EXPECT_EQ(bank.GetPin(1)->ScopeSignals(), nullptr);
    EXPECT_EQ(bank.GetPin(1)->CreateChannelRow(&bank.GetPin(1)->Attr("Source")), nullptr);
}

}  // namespace
}  // namespace galt_pin_bank_test
