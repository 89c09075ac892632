// The row factory: which row kind each owner class, attribute id, name and flag gets, on
// the network and the main path, and how the grids leave out attributes without a row.
#include "app/factory/TzGridRowSource.h"
#include "app/factory/TzMasterRowFactory.h"
#include "app/factory/TzVersionRow.h"
#include "app/factory/TzVersionRowFenn.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzMotorOptions.h"
#include "framework/model/TzMotorRS.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzStringTable.h"
#include "framework/views/TzAsStringRow.h"
#include "framework/views/TzBoolEditRow.h"
#include "framework/views/TzBoolRow.h"
#include "framework/views/TzCheckListRow.h"
#include "framework/views/TzChoiceAsStringRow.h"
#include "framework/views/TzChoiceRow.h"
#include "framework/views/TzDynamicHeader.h"
#include "framework/views/TzEditRow.h"
#include "framework/views/TzFileSelectionRow.h"
#include "framework/views/TzGridBitmaps.h"
#include "framework/views/TzMotorChoiceRow.h"
#include "framework/views/TzProgressRow.h"
#include "framework/views/TzSpinRow.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzStaticHeader.h"
#include "drives/motor/TzMotorGalt.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/MotorDatabaseFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <typeindex>
#include <vector>

namespace tz_master_row_factory_test {
namespace {

using tzrows::TzRowRules;

// The factory's row kinds by the labels of the rule tables.
std::string Kind(TzGridRow* row)
{
    if (!row)
        return "no row";
    static const std::vector<std::pair<std::type_index, const char*>> kinds = {
        {typeid(TzEditRow), "edit"},           {typeid(TzAsStringRow), "text"},
        {typeid(TzChoiceRow), "choice"},       {typeid(TzBoolRow), "check"},
        {typeid(TzBoolEditRow), "bool-edit"},  {typeid(TzCheckListRow), "check-list"},
        {typeid(TzChoiceAsStringRow), "choice-text"}, {typeid(TzFileSelectionRow), "file"},
        {typeid(TzMotorChoiceRow), "motor-choice"},   {typeid(TzVersionRow), "version"},
        {typeid(TzVersionRowFenn), "version-Fenn"},   {typeid(TzSpinRow), "spin"},
        {typeid(TzProgressRow), "progress"},
    };
    for (const auto& [type, label] : kinds)
        if (type == std::type_index(typeid(*row)))
            return label;
    return typeid(*row).name();
}

enum class Attr { Long, Bool, Selection, Bits, Float };

// A page object whose owner tree is built per case, with attributes of every kind.
class TzMasterRowFactoryTest : public ::testing::Test {
protected:
    TzMasterRowFactoryTest() { factory.SetEngineering(false); }

    // An object of the class under the chain of parent classes (nearest parent first).
    TzObject* Owner(int classId, std::vector<int> parents = {})
    {
        TzObject* child = nullptr;
        TzObject* first = nullptr;
        parents.insert(parents.begin(), classId);
        for (int id : parents) {
            auto object = std::make_unique<TzObject>();
            object->SetClass(id);
            if (child)
                child->SetParent(object.get());
            else
                first = object.get();
            child = object.get();
            objects.push_back(std::move(object));
        }
        return first;
    }
    TzAttribute* Make(TzObject* owner, int id, const std::string& name = "Value", Attr kind = Attr::Long,
                      const std::string& flag = "")
    {
        std::unique_ptr<TzAttribute> attribute;
        switch (kind) {
        case Attr::Long: attribute = std::make_unique<TzLongAttribute>(owner->GetDevice(), 2); break;
        case Attr::Bool: attribute = std::make_unique<TzBoolAttribute>(owner->GetDevice(), 2, 0); break;
        case Attr::Selection: attribute = std::make_unique<TzIndexSelection>(owner->GetDevice()); break;
        case Attr::Bits: attribute = std::make_unique<TzLongBitField>(owner->GetDevice(), 4, 4); break;
        case Attr::Float: attribute = std::make_unique<TzFloatAttribute>(owner->GetDevice()); break;
        }
        attribute->SetObject(owner);
        attribute->Define(id);
        attribute->SetName(name);
        attribute->SetFlagValue(flag);
        attributes.push_back(std::move(attribute));
        return attributes.back().get();
    }
    std::string Row(TzAttribute* attribute, bool status = false)
    {
        std::unique_ptr<TzGridRow> row(factory.CreateRow(attribute, status));
        return Kind(row.get());
    }

    TzMasterRowFactory factory;
    std::vector<std::unique_ptr<TzObject>> objects;
    std::vector<std::unique_ptr<TzAttribute>> attributes;
};

struct Case {
    const char* what;
    int owner;
    std::vector<int> parents;
    int id;
    const char* name;
    Attr kind;
    bool status;
    bool engineering;
    const char* expected;
};

constexpr int kOstrel = TzMasterRowFactory::kOstrelDrive;
constexpr int kOstrelPdo = TzMasterRowFactory::kOstrelPDOMapMode;
constexpr int kVexaNV = TzMasterRowFactory::kVexaNVDrive;

TEST_F(TzMasterRowFactoryTest, RowKindsFollowTheRulesOfTheOwnerClass)
{
    const Case cases[] = {
        // The homing parameter 514 is editable only for engineering.
        {"Ostrel homing 514", -1194, {kOstrel}, 514, "Offset", Attr::Long, false, false, "text"},
        {"Ostrel homing 514, eng", -1194, {kOstrel}, 514, "Offset", Attr::Long, false, true, "edit"},
        {"homing completed", -1494, {kVexaNV}, -1, "Absolute Homing Completed", Attr::Selection, false, false, "text"},
        {"homing completed, eng", -1494, {kVexaNV}, -1, "Absolute Homing Completed", Attr::Selection, false, true,
         "choice"},
        // Default: edit in a property group, text in a status group.
        {"motor page, property", -1190, {kOstrel}, 100, "Inertia", Attr::Long, false, false, "edit"},
        {"motor page, status", -1190, {kOstrel}, 100, "Inertia", Attr::Long, true, false, "text"},
        {"motor id 926", -1190, {kOstrel}, 926, "Motor Id", Attr::Long, false, false, "text"},
        {"the drive itself", kOstrel, {}, 0x40019, "Enabled", Attr::Bool, false, false, "check"},
        {"drive id 0", kVexaNV, {}, 0, "Mode", Attr::Selection, false, false, "choice"},
        {"unstored, no name rule, property", kOstrel, {}, -1, "Other", Attr::Long, false, false, "edit"},
        {"unstored, no name rule, status", kOstrel, {}, -1, "Other", Attr::Long, true, false, "text"},
        {"encoder file", -1189, {kOstrel}, -1, "Tef File", Attr::Long, false, false, "file"},
        {"encoder other unstored", -1189, {kOstrel}, -1, "Battery", Attr::Bool, false, false, "bool-edit"},
        // Main path.
        {"VexaA index, name with #", -595, {-600}, 0x4001e, "Velocity #1", Attr::Bool, false, false, "choice-text"},
        {"VexaA index, choice name", -595, {-600}, 0x4001e, "Mode", Attr::Selection, false, false, "choice"},
        {"VexaA index, id", -595, {-600}, 0x4001e, "Done", Attr::Bool, false, false, "check"},
        {"VexaA homing, named", -594, {-600}, -1, "Home Sensor Polarity", Attr::Selection, false, false, "choice"},
        {"VexaA homing, other unstored", -594, {-600}, -1, "Other", Attr::Long, false, false, "no row"},
        {"service page, status", -585, {-600}, 700, "Drive Model", Attr::Selection, true, false, "text"},
        {"service page, property id", -585, {-600}, 700, "Drive Model", Attr::Selection, false, false, "choice"},
        {"service page, property name", -585, {-600}, 9, "Dynamic Brake Circuit Protection", Attr::Bool, false, false,
         "bool-edit"},
        {"Fenn inputs, data class 105", -168, {-178}, 0x690001, "Input 1", Attr::Bits, false, false, "check-list"},
        {"Fenn inputs, other", -168, {-178}, 0x6A0001, "Input 1", Attr::Bool, false, false, "check"},
        {"Fenn service version", -163, {-178}, 0x20003, "Firmware", Attr::Long, false, false, "version-Fenn"},
        {"Galt root version", 16, {}, 129, "Firmware", Attr::Long, false, false, "version"},
        {"Galt root 2", 16, {}, 2, "Name", Attr::Long, false, false, "edit"},
        {"Solt inputs, unnamed", -146, {-151}, -1, "Polarity", Attr::Bits, false, false, "no row"},
        {"Solt inputs, input", -146, {-151}, -1, "Input 2", Attr::Bits, false, false, "check-list"},
        {"Fenn drive, 350 not a selection", -178, {}, 0x15E0001, "Mode", Attr::Bool, false, false, "bool-edit"},
        {"Fenn drive, 350 a selection", -178, {}, 0x15E0001, "Mode", Attr::Selection, false, false, "choice"},
        {"Fenn tuning gain", -170, {-178}, 0x320001, "Gain", Attr::Long, false, false, "spin"},
        {"Galt sequencer", 25, {}, 128, "Progress", Attr::Float, true, false, "progress"},
        // Unlisted classes of the main path: by data class.
        {"unlisted, data class 2", -3000, {}, 0x20005, "Version", Attr::Long, false, false, "version-Fenn"},
        {"unlisted, data class 207", -3000, {}, 0xCF0005, "Flag", Attr::Bool, true, false, "check"},
        {"unlisted, data class 3", -3000, {}, 0x30005, "Value", Attr::Long, false, false, "text"},
        // The path is chosen by the owner and its parent only.
        {"two levels below the Ostrel drive", -1194, {-1191, kOstrel}, 514, "Offset", Attr::Long, false, true, "text"},
        {"unlisted class on the network path", -1195, {kOstrel}, 0x30005, "Value", Attr::Long, false, false, "no row"},
        {"unlisted class under VexaNV", -1470, {kVexaNV}, 0x20005, "Version", Attr::Long, false, false, "no row"},
    };
    for (const Case& c : cases) {
        factory.SetEngineering(c.engineering);
        TzAttribute* attribute = Make(Owner(c.owner, c.parents), c.id, c.name, c.kind);
        EXPECT_EQ(Row(attribute, c.status), c.expected) << c.what;
    }
}

TEST_F(TzMasterRowFactoryTest, DictionaryPagesEditOnlyReadWriteEntriesOfPropertyGroups)
{
    const struct {
        int owner;
        int parent;
        int id;
        const char* flag;
        bool status;
        const char* expected;
    } cases[] = {
        {-1161, kOstrelPdo, 0x1000, "rw", false, "edit"},
        {-1161, kOstrelPdo, 0x1000, "ro", false, "text"},
        {-1161, kOstrelPdo, 0x1000, "rw", true, "text"},
        {-1161, kOstrelPdo, -1, "rw", false, "edit"},
        {-1161, kOstrelPdo, -1, "const", false, "text"},
        {-1462, TzMasterRowFactory::kVexaNVPDOMapMode, 0x1000, "rw", false, "edit"},
        {-517, -519, 0x1000, "rw", false, "edit"},
        {-517, -519, 0x1000, "wo", false, "text"},
    };
    for (const auto& c : cases) {
        TzAttribute* attribute = Make(Owner(c.owner, {c.parent, -559}), c.id, "Entry", Attr::Long, c.flag);
        EXPECT_EQ(Row(attribute, c.status), c.expected) << c.owner << " " << c.flag << " status " << c.status;
    }
}

TEST_F(TzMasterRowFactoryTest, NamesByStringIdFollowTheLanguageAndLiteralNamesDoNot)
{
    TzObject* drive = Owner(-559);
    TzObject* follower = Owner(-1496, {kVexaNV});
    // In English, string 40022 is "Gear Ratio Change".
    EXPECT_EQ(Row(Make(drive, -1, "Gear Ratio Change", Attr::Selection)), "choice");
    EXPECT_EQ(Row(Make(follower, -1, "1st Gear Ratio")), "edit");

    static const TzResourceString kTable[] = {{40022, "Cambio de relación"}, {40023, "1ª relación"}};
    TzStringTable::SetModuleTable(kTable, 2);
    EXPECT_EQ(Row(Make(drive, -1, "Gear Ratio Change", Attr::Selection)), "edit") << "no longer the name of 40022";
    EXPECT_EQ(Row(Make(drive, -1, "Cambio de relación", Attr::Selection)), "choice");
    EXPECT_EQ(Row(Make(follower, -1, "1st Gear Ratio")), "edit") << "a literal name is not translated";
    EXPECT_EQ(Row(Make(follower, -1, "1ª relación", Attr::Selection)), "choice");
    TzStringTable::SetModuleTable(nullptr, 0);
}

TEST_F(TzMasterRowFactoryTest, RowsThatNeedAnotherAttributeClassFallBackToText)
{
    // A choice rule on an attribute that is no index selection, a lamp on a number.
    EXPECT_EQ(Row(Make(Owner(-590), 509, "Motor Type", Attr::Long)), "text");
    EXPECT_EQ(Row(Make(Owner(-3000), 0xCF0005, "Flag", Attr::Long)), "text");
}

TEST_F(TzMasterRowFactoryTest, SwappedLampsAndDynamicHeaders)
{
    // A clear "Fault State" lights the lamp; any other input's clear state does not.
    TzObject* inputs = Owner(-790);
    TzPropertiesGrid grid;
    grid.GetRows().push_back(factory.CreateRow(Make(inputs, 0x4000f, "Fault State", Attr::Bool), true));
    grid.GetRows().push_back(factory.CreateRow(Make(inputs, 0x4000f, "Enable", Attr::Bool), true));
    grid.UpdateRows();
    for (TzGridRow* row : grid.GetRows())
        row->Refresh(true);
    EXPECT_EQ(grid.GetValueRowCol(1, TzAttributeRow::kValueCol), TzGridBitmaps::PictureText(TzGridBitmaps::kLampOn));
    EXPECT_EQ(grid.GetValueRowCol(2, TzAttributeRow::kValueCol), TzGridBitmaps::PictureText(TzGridBitmaps::kLampOff));

    TzObject* input = Owner(2);
    input->Init();
    input->GetName()->SetInternalAsString("Input 3");
    std::unique_ptr<TzGridRow> named(factory.CreateRow(Make(input, 128, "State", Attr::Bool), true));
    auto* header = dynamic_cast<TzDynamicHeader*>(named->GetHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetName(), input->GetName());
}

// A page that hands out its channel rows and motor list.
class SourcePage : public TzObject, public TzGridRowSource {
public:
    TzGridRow* CreateChannelRow(TzAttribute* attribute) override
    {
        ++channelRows;
        return new TzChoiceAsStringRow(attribute, nullptr);
    }
    TzGridRow* CreateVarValueRow(TzAttribute* attribute, TzRowHeader* header) override
    {
        lastHeader = header;
        return new TzAsStringRow(attribute, header);
    }
    int channelRows = 0;
    TzRowHeader* lastHeader = nullptr;
};

TEST_F(TzMasterRowFactoryTest, ChannelAndVariableRowsComeFromTheOwnerPage)
{
    SourcePage page;
    page.SetClass(-587);
    EXPECT_EQ(Row(Make(&page, 505, "Channel 1")), "choice-text");
    EXPECT_EQ(page.channelRows, 1);
    EXPECT_EQ(Row(Make(Owner(-587), 505, "Channel 1")), "text") << "a page without channel rows";
    EXPECT_EQ(Row(Make(Owner(-590), 950, "Motor")), "motor-choice") << "a motor page without a motor table";

    SourcePage variable;
    variable.SetClass(24);
    auto* size = static_cast<TzLongAttribute*>(Make(&variable, 0x81, "Size"));
    variable.AddStatus(size);
    EXPECT_EQ(Row(Make(&variable, 2, "Name")), "edit");
    const struct {
        std::int32_t size;
        bool header;
    } sizes[] = {{1, true}, {2, false}};
    for (const auto& s : sizes) {
        size->SetValue(s.size, TzValueOrigin::Given);
        std::unique_ptr<TzGridRow> row(factory.CreateRow(Make(&variable, 130, "Value"), false));
        auto* header = dynamic_cast<TzStaticHeader*>(row->GetHeader());
        EXPECT_EQ(header != nullptr, s.header) << "size " << s.size;
        if (header) {
            EXPECT_EQ(header->GetHeaderNumber(), "Value");
        }
    }
}

// A motor page over a motor table.
class MotorPage : public TzObject, public TzGridRowSource {
public:
    TzMotorRS* GetMotorRS() override { return recordset; }
    std::string GetMotorFilter() override { return filter; }
    TzMotorRS* recordset = nullptr;
    std::string filter = "[Motor].[MotorID] = [FluxSaturation].[MotorID] AND [Index] = 8";
};

TEST_F(TzMasterRowFactoryTest, MotorRowsListTheOwnersMotorTableAndTheFennFilterReadsIt)
{
    tztest::ScopedConfigHome config;
    tztest::MessageRecorder boxes;
    tztest::TempDir dir;
    platform::Database db = tztest::CreateMotorDatabase(dir.File("motors.mdb"));
    const struct {
        int id;
        const char* model;
        int type;
        int encoder;
    } motors[] = {{1, "R1", 0, 3}, {2, "R2", 2, 3}, {3, "R3", 0, 4}, {4, "G1", 1, 2}};
    for (const auto& m : motors) {
        auto motor = db.Prepare("INSERT INTO Motor (MotorID, Model, TypeID, StandardMotor, EncoderID, CommutationID, "
                                "StartupID) VALUES (?, ?, ?, 0, ?, 2, 2)");
        motor.Bind(1, m.id).Bind(2, m.model).Bind(3, m.type).Bind(4, m.encoder);
        motor.Execute();
        auto flux = db.Prepare("INSERT INTO FluxSaturation (MotorID, `Index`, `Current`, Saturation) VALUES (?, 8, 1, 1)");
        flux.Bind(1, m.id);
        flux.Execute();
    }
    TzMotorRS table(&db);
    MotorPage page;
    page.SetClass(-590);
    page.recordset = &table;
    EXPECT_EQ(Row(Make(&page, 950, "Motor Model")), "motor-choice");

    // The Fenn motors: neither of type 2 nor with encoder 4.
    TzMotorOptions fenn(&page, &table, TzMasterRowFactory::kFennMotorFilter);
    ASSERT_EQ(fenn.GetCount(), 2);
    EXPECT_EQ(fenn.GetAsString(0), "G1");
    EXPECT_EQ(fenn.GetAsString(1), "R1");
    page.SetClass(TzMasterRowFactory::kFennMotor);
    EXPECT_EQ(Row(Make(&page, 0xEB0001, "Motor"), false), "motor-choice");
    // The Galt motors: encoders 1 to 3, rotary or linear.
    TzMotorOptions galt(&page, &table, legacy_motor::Galt().filter);
    ASSERT_EQ(galt.GetCount(), 2);
    EXPECT_EQ(galt.GetAsString(0), "G1");
    EXPECT_EQ(galt.GetAsString(1), "R1");
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());

    // A filter the database refuses, or a table that cannot be read, leaves the row
    // without motors and tells the user why, once.
    MotorPage refused;
    refused.SetClass(-590);
    refused.recordset = &table;
    refused.filter = "(Index = 8)";
    EXPECT_EQ(Row(Make(&refused, 950, "Motor Model")), "motor-choice");
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_FALSE(boxes.Texts().front().empty());
    boxes.Clear();
    db.ExecScript("DROP TABLE FluxSaturation");
    EXPECT_EQ(Row(Make(&page, 0xEB0001, "Motor"), false), "motor-choice");
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

// A page node whose property group holds the page's attributes.
class PageNode : public TzNodeMgr {
public:
    PageNode(TzObject* object, const std::vector<TzAttribute*>& properties) : TzNodeMgr(nullptr, object, nullptr)
    {
        for (TzAttribute* attribute : properties)
            GetProperties()->AddProperty(attribute);
    }
    void SetupNode() override {}
};

TEST_F(TzMasterRowFactoryTest, GridsLeaveOutAttributesWithoutARow)
{
    TzObject* homing = Owner(-594, {-600});
    TzObject* unlisted = Owner(-1195, {kOstrel});
    PageNode node(homing, {Make(homing, 0x4001e, "Done", Attr::Bool), Make(homing, -1, "Other"),
                           Make(unlisted, 7, "Value"), Make(homing, 100, "Speed")});
    TzNodeMgr::SetFactory(&factory);
    TzNodeMgr::RowList rows;
    node.BuildPropertyRows(rows);
    TzNodeMgr::SetFactory(nullptr);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Kind(rows[0]), "check");
    EXPECT_EQ(Kind(rows[1]), "edit");
    for (TzGridRow* row : rows)
        delete row;
}

TEST(TzMasterRowFactory, TheInstanceIsMadeOnceAndForgottenWhenDeleted)
{
    TzMasterRowFactory* first = TzMasterRowFactory::Instance();
    EXPECT_EQ(TzMasterRowFactory::Instance(), first);
    delete first;
    TzMasterRowFactory* second = TzMasterRowFactory::Instance();
    EXPECT_NE(second, nullptr);
    delete second;
}

TEST(TzRowRules, EveryClassIsListedOncePerPath)
{
    for (auto table : {TzRowRules::Network(), TzRowRules::Main()}) {
        std::set<int> seen;
        for (const tzrows::ClassRules& entry : table) {
            EXPECT_TRUE(seen.insert(entry.classId).second) << "class " << entry.classId << " listed twice";
            EXPECT_FALSE(entry.rules.empty()) << entry.classId;
        }
    }
    EXPECT_EQ(TzRowRules::FindClass(TzRowRules::Network(), -1194)->rules.size(), 6u);
    EXPECT_EQ(TzRowRules::FindClass(TzRowRules::Main(), -1194), nullptr);
}

}  // namespace
}  // namespace tz_master_row_factory_test
