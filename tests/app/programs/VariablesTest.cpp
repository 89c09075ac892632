// The global variables of a Galt drive: the bytes of the drive services, the description
// file, the exchange block, values typed in binary and hexadecimal, copies, the
// variables kept in a ".tdb", and page choices bound to an element.

#include "drives/programs/TzVarOptions.h"
#include "drives/programs/TzVarValue.h"
#include "drives/programs/TzVarValueIndexSelection.h"
#include "drives/programs/TzVariable.h"
#include "drives/programs/TzVariablesList.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzProgress.h"
#include "framework/model/TzStringAttribute.h"
#include "platform/Database.h"
#include "tests/app/programs/ProgramsTestSupport.h"
#include "tests/support/GaltVariable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace variables_test {
namespace {

using namespace tztest;

using Raw = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// A drive's storage: files by path, and the variable class's services recorded with their
// request bytes; elements of one-byte indexes are kept in `elements` as written, and reads
// answer from there (or with `readReply` when it is set).
class VariableDrive : public FileStorage {
public:
    // One call as the drive received it, with its own copy of the bytes.
    struct Request {
        int service;
        int instance;
        Raw data;
    };
    // The result tells whether the service succeeded. Calls for other classes succeed without
    // being recorded, and response is filled for reads alone.
    bool InvokeService(int classId, int instance, int service, const std::uint8_t* data, std::uint16_t length,
                       std::optional<TzStorage::Bytes>& response) override
    {
        if (classId != TzVariable::kClassId)
            return true;
        // Recorded before the refusal below, so a refused allocation is still seen by Sent().
        requests.push_back({service, instance, Raw(data, data + length)});
        if (service == TzVariable::kAllocateService)
            return !refuseAllocate;
        // Six bytes are a one-byte index, the type and a value of four bytes, lowest first: FE 01
        // FE FF FF FF stores -2 at 254. Writes with a five-byte index are longer and are recorded
        // but not stored. The top byte is made unsigned because shifting it into the sign bit of
        // an int could overflow.
        if (service == TzVarValue::kWriteService && length == 6)
            elements[data[0]] = static_cast<std::int32_t>(data[2] | data[3] << 8 | data[4] << 16 |
                                                          static_cast<std::uint32_t>(data[5]) << 24);
        if (service == TzVarValue::kReadService) {
            // A set reply replaces the stored value for every read, whatever the index, until a
            // test resets it.
            if (readReply) {
                response = *readReply;
                return true;
            }
            // An index not written yet is created here with 0. A five-byte index starts with 0xFF,
            // so all of those read the entry 255.
            const std::int32_t word = elements[data[0]];
            response = TzStorage::Bytes{static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
                                        static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 24)};
        }
        return true;
    }
    // The request bytes of one service, in call order and for all instances together; tests clear
    // requests first to see the calls of one step.
    std::vector<Raw> Sent(int service) const
    {
        std::vector<Raw> sent;
        for (const Request& request : requests)
            if (request.service == service)
                sent.push_back(request.data);
        return sent;
    }

    std::vector<Request> requests;
    // Keyed by the index byte without the instance, so variables on the same drive share these
    // entries.
    std::map<int, std::int32_t> elements;
    std::optional<TzStorage::Bytes> readReply;
    // Makes InvokeService answer false to an allocation; reads and writes still succeed.
    bool refuseAllocate = false;
};

// A variables list attached to a recording drive. The members are declared in the order they
// depend on each other, so the list is destroyed first, while its device, drive and factory still
// exist.
struct Variables : ::testing::Test {
    Variables()
    {
        // The factory is set for all objects and is a member here, so the destructor takes it back
        // before the member is gone.
        TzObject::SetFactory(&factory);
        TzObject::SetImportVersion(1.2f);
        list.Init();
        list.Attach(&device, -1, 0);
    }
    ~Variables() override
    {
        // Detached while the factory is still set and the device still exists.
        list.Detach();
        TzObject::SetFactory(nullptr);
    }
    // A variable of the drive's list, stored through the list as Insert Variable stores it.
    TzVariable* Insert(const std::string& name, int size, const char* type)
    {
        // Name, size and type are set before AddChild because AddChild itself sends the
        // allocation, which carries the type and the count. The writes of the elements follow in
        // the same call, so a test that looks at later traffic clears the requests after Insert.
        auto* variable = new TzVariable;
        variable->Init();
        variable->GetName()->SetValue(name, TzValueOrigin::Given);
        variable->GetSizeAttribute()->SetInternalValue(size);
        variable->GetTypeAttribute()->SetAsString(type, TzValueOrigin::Given);
        list.AddChild(variable, true);
        return variable;
    }

    MessageRecorder boxes;
    TzMasterFactory factory;
    VariableDrive drive;
    TestDevice device{&drive, false};
    TzVariablesList list;
};

TEST_F(Variables, TheAllocationSendsTheTypeAndACountOfOneOrFiveBytes)
{
    // The first byte is the type, 1 for Long and 2 for Float. A count up to 254 takes one byte;
    // from 255 on, 0xFF comes first and the count follows in four bytes, lowest first: 300 is
    // 0x12C, sent as 2C 01 00 00. 255 needs the long form since its single byte would be the mark
    // itself.
    struct Case {
        int size;
        const char* type;
        Raw sent;
    } const cases[] = {
        {300, "Float", {0x02, 0xFF, 0x2C, 0x01, 0x00, 0x00}},
        {254, "Long", {0x01, 0xFE}},
        {255, "Long", {0x01, 0xFF, 0xFF, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        // Leaves out the traffic of the case before, so the counts below belong to this variable.
        drive.requests.clear();
        TzVariable* variable = Insert("V" + std::to_string(c.size), c.size, c.type);
        EXPECT_EQ(drive.Sent(TzVariable::kAllocateService), std::vector<Raw>{c.sent}) << c.size;
        EXPECT_EQ(variable->GetElementCount(), c.size);
        // The save after the allocation writes every element once, as 0.
        EXPECT_EQ(drive.Sent(TzVarValue::kWriteService).size(), static_cast<std::size_t>(c.size));
    }
    EXPECT_EQ(drive.files.count("Arrays/1.dsc"), 1u) << "the description file is made beside the variable";
}

TEST_F(Variables, ElementsAreAddressedByAnIndexOfOneOrFiveBytesAndTheirType)
{
    TzVariable* variable = Insert("Pos", 300, "Long");
    // Insert has already written all 300 elements; those requests must not mix with the reads
    // below.
    drive.requests.clear();
    // Changes the value on the drive behind the element's back, so "-7" can come only from the
    // read.
    drive.elements[3] = -7;
    TzVarValue* third = variable->GetElement(3);
    ASSERT_TRUE(third->Refresh(false));
    EXPECT_EQ(third->GetAsString(), "-7");
    // 255 is the first index in the long form: the mark FF, then FF 00 00 00, then the type.
    ASSERT_TRUE(variable->GetElement(255)->Refresh(false));
    EXPECT_EQ(drive.Sent(TzVarValue::kReadService),
              (std::vector<Raw>{{0x03, 0x01}, {0xFF, 0xFF, 0x00, 0x00, 0x00, 0x01}}));

    // A Long keeps what it is given and writes it truncated toward zero.
    drive.requests.clear();
    ASSERT_TRUE(third->SetValue(2.7, TzValueOrigin::Given));
    EXPECT_EQ(third->GetAsString(), "2");
    // 254 is the last index that fits one byte. -2.7 becomes -2, which is FE FF FF FF with the
    // lowest byte first.
    ASSERT_TRUE(variable->GetElement(254)->SetValue(-2.7, TzValueOrigin::Given));
    EXPECT_EQ(drive.Sent(TzVarValue::kWriteService),
              (std::vector<Raw>{{0x03, 0x01, 0x02, 0x00, 0x00, 0x00}, {0xFE, 0x01, 0xFE, 0xFF, 0xFF, 0xFF}}));
}

TEST_F(Variables, AReplyTooShortForAValueKeepsTheElementsValue)
{
    TzVariable* variable = Insert("Pos", 4, "Long");
    drive.elements[1] = 42;
    // A good read first, so that there is a known value to keep.
    ASSERT_TRUE(variable->GetElement(1)->Refresh(false));
    // A Long needs four bytes; three make the read fail.
    drive.readReply = TzStorage::Bytes{0x01, 0x02, 0x03};
    boxes.Clear();
    EXPECT_FALSE(variable->GetElement(1)->Refresh(true));
    EXPECT_EQ(variable->GetElement(1)->GetAsString(), "42");
    ASSERT_EQ(boxes.Texts().size(), 1u);
    // rfind with position 0 tests the start of the text: the message begins with the element's
    // name, which is its index.
    EXPECT_EQ(boxes.Texts().front().rfind("1: ", 0), 0u) << boxes.Texts().front();
}

TEST_F(Variables, ARefusedAllocationBuildsNoElements)
{
    // Set before Insert, because the allocation is sent from within AddChild.
    drive.refuseAllocate = true;
    TzVariable* variable = Insert("Speed", 3, "Float");
    EXPECT_EQ(variable->GetElementCount(), 0);
    // With no elements even index 0 gives null rather than an element.
    EXPECT_EQ(variable->GetElement(0), nullptr);
    const auto texts = boxes.Texts();
    // Searched for rather than compared with the whole list, so other messages may stand beside
    // it.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Failed to allocate memory for Global Variable: Speed"),
              texts.end())
        << ::testing::PrintToString(texts);
    EXPECT_TRUE(drive.Sent(TzVarValue::kWriteService).empty());
    EXPECT_EQ(drive.files.count("Arrays/1.dsc"), 0u) << "nothing is stored after the refusal";
}

TEST_F(Variables, DescriptionsAreEntriesOfIndexAndTextUpToALineFeed)
{
    TzVariable* variable = Insert("Gains", 3, "Long");
    variable->GetElement(0)->SetDescription("Speed");
    variable->GetElement(2)->SetDescription("Gain");
    variable->WriteDescriptions();
    // Each entry is the index in two bytes, highest first, the text and a line feed. Element 1 has
    // no description and gets no entry. The length 15 is given because the text holds zero bytes,
    // at which a plain literal would end.
    EXPECT_EQ(Text(drive.files["Arrays/1.dsc"]), std::string("\0\0Speed\n\0\x02Gain\n", 15));
    // Writing also clears the mark of a changed description.
    EXPECT_FALSE(variable->GetElement(0)->IsDescriptionChanged());

    // Read back: an entry past the elements and a last entry without its line feed are
    // not taken; the others are.
    drive.files["Arrays/1.dsc"] = Bytes(std::string("\0\x01One\n\x01\xF4" "Far\n\0\x02Two\n\0\0Cut", 23));
    // The second entry has index 0x01F4, which is 500 and past the three elements. Reading changes
    // just the elements it finds entries for: "Cut" has no line feed, so element 0 keeps "Speed"
    // instead of being emptied.
    variable->ReadDescriptions();
    EXPECT_EQ(variable->GetElement(0)->GetDescription(), "Speed");
    EXPECT_EQ(variable->GetElement(1)->GetDescription(), "One");
    EXPECT_EQ(variable->GetElement(2)->GetDescription(), "Two");

    // Descriptions never set are not written again.
    TzVariable* plain = Insert("Plain", 2, "Long");
    // Puts a marker in place of the file; any write by the call below would replace it.
    drive.files["Arrays/2.dsc"] = Bytes("kept");
    plain->WriteDescriptions();
    EXPECT_EQ(Text(drive.files["Arrays/2.dsc"]), "kept");
}

TEST_F(Variables, BinaryAndHexadecimalEntriesOfALong)
{
    TzVariable* variable = Insert("Bits", 1, "Long");
    TzVarValue* element = variable->GetElement(0);
    // Format 1 is binary and 2 hexadecimal. In format 2 the prefix decides the base: "0x1F" is 31,
    // "1F" without a prefix is refused, and "017" is read as octal, 1 * 8 + 7 = 15. Binary takes
    // leading blanks and a sign, so " -11" is -3. Values beyond 32 bits stop at the nearest limit:
    // -0x80000001 is one below the lowest Long and gives -2147483648.
    struct Case {
        int format;
        const char* typed;
        const char* shown; // null: refused with "Invalid Entry"
    } const cases[] = {
        {2, "0x1F", "31"},  {2, "1F", nullptr},          {2, "017", "15"},
        {1, "101", "5"},    {1, "102", nullptr},         {1, " -11", "-3"},
        {2, "0x7FFFFFFFFF", "2147483647"},               {2, "-0x80000001", "-2147483648"},
    };
    for (const Case& c : cases) {
        // A known value before each entry, so a refused one can be seen to leave 9 in place.
        ASSERT_TRUE(element->SetValue(9, TzValueOrigin::Given));
        boxes.Clear();
        // The result is true for refused entries too; a refusal shows in the message and the
        // unchanged value.
        EXPECT_TRUE(element->SetAsFormattedString(c.typed, c.format));
        EXPECT_EQ(element->GetAsString(), c.shown ? c.shown : "9") << c.typed;
        EXPECT_EQ(boxes.Texts(), c.shown ? std::vector<std::string>{} : std::vector<std::string>{"Invalid Entry"})
            << c.typed;
    }
    // Negative values are shown as their 32 bits in two's complement, without a sign: -1 has all
    // bits set.
    ASSERT_TRUE(element->SetValue(-1, TzValueOrigin::Given));
    EXPECT_EQ(element->GetHexString(), "0xFFFFFFFF");
    EXPECT_EQ(element->GetBinaryString(), std::string(32, '1'));

    // Plain text that is not a number names the element.
    boxes.Clear();
    // Unlike the formatted entry above, this one returns false, and its message starts with the
    // variable's name.
    EXPECT_FALSE(variable->GetElement(0)->SetAsString("abc", TzValueOrigin::Given));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Bits: Invalid Entry"});
}

TEST_F(Variables, TheExchangeBlockFollowsTheObjectAndACorruptedOneLeavesNoElements)
{
    TzVariable* variable = Insert("Pair", 2, "Long");
    ASSERT_TRUE(variable->GetElement(0)->SetValue(5, TzValueOrigin::Given));
    ASSERT_TRUE(variable->GetElement(1)->SetValue(-3, TzValueOrigin::Given));
    std::ostringstream out;
    variable->Export(out);
    const std::string text = out.str();
    // Type 0 stands for Long here, whereas the drive's services send 1 for it; the two numberings
    // must not be exchanged.
    const std::string block = "BeginVariableData:\nSize:2\nType:0\n0:5\n1:-3\nEndVariableData:\n";
    ASSERT_GE(text.size(), block.size());
    // Compares the tail of the text, since the object's own attributes and children come before
    // the block.
    EXPECT_EQ(text.substr(text.size() - block.size()), block);

    // Imported without a list or a device, so the elements come from the text alone.
    TzVariable copy;
    copy.Init();
    std::istringstream in(text);
    ASSERT_TRUE(copy.Import(in));
    ASSERT_EQ(copy.GetElementCount(), 2);
    EXPECT_EQ(copy.GetElement(1)->GetAsString(), "-3");
    EXPECT_EQ(copy.GetTypeAttribute()->GetAsString(), "Long");

    // The first text spells the key "size", which shows that keys are matched with case. The
    // second announces three elements but has lines for two, so the end line stands where a value
    // is expected.
    for (const std::string& broken : {text.substr(0, text.size() - block.size()) +
                                          "BeginVariableData:\nsize:2\nType:0\n0:5\n1:-3\nEndVariableData:\n",
                                      text.substr(0, text.size() - block.size()) +
                                          "BeginVariableData:\nSize:3\nType:0\n0:5\n1:-3\nEndVariableData:\n"}) {
        TzVariable damaged;
        damaged.Init();
        std::istringstream bad(broken);
        boxes.Clear();
        EXPECT_FALSE(damaged.Import(bad));
        // Nothing is kept from a broken block, not even the values read correctly before the fault
        // was met.
        EXPECT_EQ(damaged.GetElementCount(), 0);
        EXPECT_EQ(damaged.GetElement(0), nullptr);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Import file is corrupted. Unable to complete import."});
    }
}

TEST_F(Variables, ASizeOutsideItsRangeBuildsNoElements)
{
    TzVariable variable;
    variable.Init();
    variable.GetName()->SetValue("Odd", TzValueOrigin::Given);
    // The attribute and child sections are empty but present, as the block is read after them. The
    // block is well formed; only the size of -4 is wrong, hence the message about the range.
    std::istringstream in("BeginAttributes:\nEndAttributes:\nBeginChildren:\nEndChildren:\n"
                          "BeginVariableData:\nSize:-4\nType:0\nEndVariableData:\n");
    EXPECT_FALSE(variable.Import(in));
    EXPECT_EQ(variable.GetElementCount(), 0);
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_NE(boxes.Texts().front().find("out of range"), std::string::npos) << boxes.Texts().front();
}

// An off-line storage whose reads of elements cancel the progress after a number of them.
class CancellingStorage : public MemoryStorage {
public:
    // Only attributes from kFirstDbId on count as elements, and the && keeps other reads out of
    // the count. The read that reaches the limit still returns its value, so cancelling after 10
    // leaves ten elements copied.
    bool ReadFloat(int c, int i, int a, float& v) override
    {
        if (a >= TzVarValue::kFirstDbId && ++reads == cancelAfter)
            TzProgress::Instance()->SetCancelled(true);
        return MemoryStorage::ReadFloat(c, i, a, v);
    }
    int reads = 0;
    // 0 cancels nothing, since the count is already 1 when it is first compared.
    int cancelAfter = 0;
};

TEST_F(Variables, ACopyCancelledPartWayKeepsTheElementsCopiedSoFar)
{
    CancellingStorage db;
    TestDevice offLine(&db, true);
    TzVariablesList source;
    source.Init();
    source.Attach(&offLine, -1, 0);
    auto* big = new TzVariable;
    big->Init();
    big->GetName()->SetValue("Big", TzValueOrigin::Given);
    big->SetSize(2000);
    source.AddChild(big, false);
    // A positive instance shows that the list stored the variable, so the copy has rows to read
    // from.
    ASSERT_GT(big->GetInstance(), 0);

    // Set after the variable is stored, so that storing it cannot be what is cancelled.
    db.cancelAfter = 10;
    TzVariable copy;
    copy.Init();
    copy.Copy(big, true);
    // The progress is shared by the whole program; left cancelled, it would stop later work as
    // well.
    TzProgress::Instance()->SetCancelled(false);
    // The size shrinks with the elements, so the copy does not claim 2000 while holding ten.
    EXPECT_EQ(copy.GetSize(), 10);
    EXPECT_EQ(copy.GetElementCount(), 10);
    // This list is attached to a local device, and the fixture's destructor detaches only its own
    // list.
    source.Detach();
}

TEST_F(Variables, ADatabaseKeepsTypeSizeValuesAndDescriptions)
{
    OffLineFile file(OffLineFile::kAnyObject);
    auto* list = file.Add(new TzVariablesList);
    list->Init();
    auto* variable = new TzVariable;
    variable->Init();
    variable->GetName()->SetValue("Table", TzValueOrigin::Given);
    variable->SetType(TzVarValue::kFloat);
    variable->SetSize(3);
    list->AddChild(variable, true);
    ASSERT_TRUE(variable->GetElement(2)->SetValue(1.25, TzValueOrigin::Given));
    variable->GetElement(1)->SetDescription("Offset");
    // The value and the description were changed after AddChild stored the variable, so they are
    // saved here.
    variable->SaveAll();

    // From here on the test uses only objects reached from the new root, so whatever it finds came
    // from the file.
    TzKestFolder& root = file.SaveAndReopen();
    ASSERT_EQ(root.GetChildren().size(), 1u);
    auto* reopened = dynamic_cast<TzVariablesList*>(root.GetChildren().front());
    ASSERT_NE(reopened, nullptr);
    TzVariable* table = reopened->FindVariable("Table");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetElementCount(), 3);
    EXPECT_EQ(table->GetTypeAttribute()->GetAsString(), "Float");
    // The value is read from the file before it is compared, while the description below is there
    // without a call.
    ASSERT_TRUE(table->GetElement(2)->Refresh(true));
    EXPECT_EQ(table->GetElement(2)->GetAsString(), "1.25");
    EXPECT_EQ(table->GetElement(1)->GetDescription(), "Offset");
    EXPECT_EQ(table->GetElement(0)->GetName(), "0");
}

// The variable's rows as a file may hold them: its description file's row given another class
// (of a page another owner makes, of one the program does not know) at an instance no object of
// that class has, alone or followed by two description rows. The variable opens with its
// elements and descriptions, the first description row its file, or alone a file stored anew
// that keeps the descriptions; the odd row and a second description row are named and kept,
// and two more saves keep every one of them linked to the variable.
TEST_F(Variables, RowsOfAVariableAreTakenByWhatTheyAreAndTheRestNamedAndKept)
{
    constexpr int kGaltMonitor = -161;
    constexpr int kUnknown = -31337;
    // Three rounds: each odd class followed by description rows, and the known class once more
    // without them.
    for (const auto& [odd, described] : {std::pair{kGaltMonitor, true}, {kUnknown, true}, {kGaltMonitor, false}}) {
        SCOPED_TRACE(odd);
        SCOPED_TRACE(described ? "with description rows after it" : "alone");
        boxes.Clear();
        OffLineFile file(OffLineFile::kAnyObject);
        auto* list = file.Add(new TzVariablesList);
        list->Init();
        TzVariable* variable = AddVariable(*list, "V1", TzVarValue::kLong, 2);
        ASSERT_TRUE(variable->GetElement(1)->SetValue(7, TzValueOrigin::Given));
        variable->GetElement(1)->SetDescription("Offset");
        variable->SaveAll();
        const int instance = variable->GetInstance();
        // The variable's link rows: the rows' objects, in order.
        const auto linked = [instance](platform::Database& db) {
            // A link is a row of Integers with attribute -1: Object is the holder's key and Value
            // the key of the linked object. The order by rowid is the order in which the links
            // were stored, which the comparisons below depend on.
            auto st = db.Prepare("SELECT o.Class, o.Instance FROM Integers i JOIN Objects o ON o.Object = i.Value "
                                 "WHERE i.Attribute = -1 AND i.Object = (SELECT Object FROM Objects WHERE Class = ? "
                                 "AND Instance = ?) ORDER BY i.rowid");
            st.Bind(1, TzVariable::kClassId).Bind(2, instance);
            std::vector<std::pair<int, int>> rows;
            while (st.Step())
                rows.emplace_back(static_cast<int>(st.Int64(0)), static_cast<int>(st.Int64(1)));
            return rows;
        };
        // Gives null when the root holds anything but a single variables list, so the callers'
        // ASSERT_NE covers that too.
        const auto reopened = [](TzKestFolder& root) -> TzVariable* {
            auto* list = root.GetChildren().size() == 1 ? dynamic_cast<TzVariablesList*>(root.GetChildren().front())
                                                        : nullptr;
            return list ? list->FindVariable("V1") : nullptr;
        };
        // The function is run on the saved file before it is opened again, so the rows changed
        // here are what the program finds.
        TzKestFolder& root = file.SaveAndReopen([&](platform::Database& db) {
            ASSERT_EQ(linked(db), (std::vector<std::pair<int, int>>{{TzVariable::kDescriptionClass, 1}}));
            // Class and instance change but the Object key stays, so the variable's link now leads
            // to the odd row.
            db.Prepare("UPDATE Objects SET Class = ?, Instance = 9000 WHERE Class = ? AND Instance = 1")
                .Bind(1, odd)
                .Bind(2, TzVariable::kDescriptionClass)
                .Execute();
            for (const int description : described ? std::vector<int>{9001, 9002} : std::vector<int>{}) {
                db.Prepare("INSERT INTO Objects (Class, Instance) VALUES (?, ?)")
                    .Bind(1, TzVariable::kDescriptionClass)
                    .Bind(2, description)
                    .Execute();
                // LastInsertId is the key of the description row just added, so it is taken before
                // this statement adds a row of its own. The new links come after the first one:
                // 9000, 9001, 9002.
                db.Prepare("INSERT INTO Integers (Object, Attribute, Value) SELECT o.Object, -1, ? FROM Objects o "
                           "WHERE o.Class = ? AND o.Instance = ?")
                    .Bind(1, static_cast<std::int64_t>(db.LastInsertId()))
                    .Bind(2, TzVariable::kClassId)
                    .Bind(3, instance)
                    .Execute();
            }
        });
        TzVariable* v1 = reopened(root);
        ASSERT_NE(v1, nullptr);
        ASSERT_EQ(v1->GetElementCount(), 2);
        ASSERT_TRUE(v1->GetElement(1)->Refresh(true));
        EXPECT_EQ(v1->GetElement(1)->GetAsString(), "7");
        EXPECT_EQ(v1->GetElement(1)->GetDescription(), "Offset");
        if (described)
            EXPECT_EQ(v1->GetDescriptionFile()->GetInstance(), 9001);
        else
            EXPECT_GT(v1->GetDescriptionFile()->GetInstance(), 0) << "stored anew";
        // Kept for the later saves. Without description rows the number is chosen by the program,
        // so it can only be learned here.
        const int own = v1->GetDescriptionFile()->GetInstance();
        // A class the program does not know is listed among the unknown rows; a known class that
        // the variable does not hold is listed among the unheld ones.
        const auto& named = odd == kUnknown ? file.Db().GetUnknownRows() : file.Db().GetUnheldRows();
        // Holder and linked class of both lists, unknown rows first. The odd row therefore comes
        // before the second description row in every round, whichever list it is in.
        std::vector<std::pair<int, int>> odds;
        for (const auto& [holder, object] : file.Db().GetUnknownRows())
            odds.emplace_back(holder.classId, object.classId);
        for (const auto& [holder, object] : file.Db().GetUnheldRows())
            odds.emplace_back(holder.classId, object.classId);
        EXPECT_FALSE(named.empty());
        std::vector<std::pair<int, int>> expected{{TzVariable::kClassId, odd}};
        if (described)
            expected.emplace_back(TzVariable::kClassId, TzVariable::kDescriptionClass);
        EXPECT_EQ(odds, expected);
        // Every row is accounted for by the lists above; none was dropped silently.
        EXPECT_EQ(file.Db().GetLeftOutRows(), 0);
        // Two saves more: the odd rows stay, the variable's own file between them.
        for (int save = 0; save < 2; ++save) {
            SCOPED_TRACE(save);
            // The function looks at the rows after the save and before the reopening, and the
            // checks after it at the objects made from them.
            TzVariable* again = reopened(file.SaveAndReopen([&](platform::Database& db) {
                const std::vector<std::pair<int, int>> rows = linked(db);
                // The variable's own file stays in second place, also when it was stored anew, and
                // the unused row 9002 stays last.
                std::vector<std::pair<int, int>> kept{{odd, 9000}, {TzVariable::kDescriptionClass, own}};
                if (described)
                    kept.emplace_back(TzVariable::kDescriptionClass, 9002);
                EXPECT_EQ(rows, kept);
            }));
            ASSERT_NE(again, nullptr);
            // The same instance after each save shows that no further description file is made.
            EXPECT_EQ(again->GetDescriptionFile()->GetInstance(), own);
            EXPECT_EQ(again->GetElement(1)->GetDescription(), "Offset");
        }
    }
}

// ---- choices bound to an element --------------------------------------------------------------

struct BoundChoice : ::testing::Test {
    // The variable stands alone, without a list or a device. Its eight elements are 0 to 7, so the
    // one the choices are bound to is the last.
    BoundChoice()
    {
        page.Init();
        page.SetDevice(&device);
        variable.Init();
        variable.GetName()->SetValue("DNetConfigData", TzValueOrigin::Given);
        variable.SetSize(8);
    }
    // A choice of the options 0 to 3 on element 7.
    std::unique_ptr<TzVarValueIndexSelection> Choice(TzVarOptions* options = nullptr)
    {
        // The choice takes the page's device when it is made, so a test that wants another device
        // sets it on the page before calling Choice().
        auto choice = std::make_unique<TzVarValueIndexSelection>(page.GetDevice());
        choice->SetObject(&page);
        choice->SetName("Data Rate");
        if (!options)
            options = new TzVarOptions(&page, variable.GetElement(7));
        // Each option's text is its own number, so GetAsString() tells which value is selected.
        // Options given by the caller are filled in the same way.
        for (int value = 0; value < 4; ++value)
            options->Add(value, std::to_string(value));
        choice->SetOptions(options);
        return choice;
    }

    MessageRecorder boxes;
    MemoryStorage storage;
    TestDevice device{&storage, false};
    TzObject page;
    TzVariable variable;
};

// Options whose element cannot be read.
class FailingOptions : public TzVarOptions {
public:
    using TzVarOptions::TzVarOptions;
    // Counts the attempt before throwing, so a failed read is counted as well.
    bool ReadValue(TzStorage*, int, int, int, int&) override
    {
        ++reads;
        throw TzError(0, "boom");
    }
    int reads = 0;
};

TEST_F(BoundChoice, TheOptionOfTheElementsTruncatedValueIsSelected)
{
    // 2.9 is truncated to 2 and finds that option. 7 has no option: Refresh returns false and the
    // choice stays at 1. 999999 is a case of its own, which succeeds and shows "Unexpected Value".
    struct Case {
        double value;
        bool found;
        const char* shown;
    } const cases[] = {{2.9, true, "2"}, {7, false, "1"}, {999999, true, "Unexpected Value"}, {3, true, "3"}};
    for (const Case& c : cases) {
        auto choice = Choice();
        // Choosing 1 also writes 1 into the element, so the case's value must be set after it.
        ASSERT_TRUE(choice->SetValue(1, TzValueOrigin::Given));
        ASSERT_TRUE(variable.GetElement(7)->SetValue(c.value, TzValueOrigin::Given));
        EXPECT_EQ(choice->Refresh(false), c.found) << c.value;
        EXPECT_EQ(choice->GetAsString(), c.shown) << c.value;
    }
    // Choosing an option writes its value into the element.
    auto choice = Choice();
    ASSERT_TRUE(choice->SetValue(3, TzValueOrigin::Given));
    EXPECT_EQ(variable.GetElement(7)->GetValue(), 3);
}

TEST_F(BoundChoice, ANoToTheQuestionAfterAFailedReadStopsReadingTheChoice)
{
    auto* options = new FailingOptions(&page, variable.GetElement(7));
    auto choice = Choice(options);
    // The answer is given in advance, because Refresh asks its question before it returns.
    boxes.Answer(7); // No
    EXPECT_FALSE(choice->Refresh(false));
    EXPECT_EQ(boxes.Texts(), Strings{"Data Rate: boom\nDo you want to save this parameter?"});
    EXPECT_FALSE(choice->IsReadable());
    // The No made the choice unreadable, so this call reports success without reading the element.
    EXPECT_TRUE(choice->Refresh(false));
    EXPECT_EQ(options->reads, 1) << "later refreshes return at once";
}

TEST_F(BoundChoice, APageThatCannotWriteOnlySelectsAndTakesTheDefaultText)
{
    TestDevice offLine(&storage, true);
    // Must come before Choice(), which takes its device from the page.
    page.SetDevice(&offLine);
    auto choice = Choice();
    choice->SetWritable(false);
    // The element holds 0 and the choice becomes 2, so any write would show in the element.
    ASSERT_TRUE(variable.GetElement(7)->SetValue(0, TzValueOrigin::Given));
    ASSERT_TRUE(choice->SetValue(2, TzValueOrigin::Given));
    EXPECT_EQ(choice->GetAsString(), "2");
    // The default takes the text of the option just selected, although it was not set here.
    EXPECT_EQ(choice->GetDefaultValue(), "2");
    EXPECT_EQ(variable.GetElement(7)->GetValue(), 0) << "nothing is written";
}

}  // namespace
}  // namespace variables_test
