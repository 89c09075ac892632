// The ".uxf" exchange file: the exact lines written, reading back into another ".tdb",
// version 1.0 files with display texts, skipped unknown classes and broken files.

#include "framework/model/Tz3232Attribute.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzDoubleAttribute.h"
#include "framework/model/TzExchangeFile.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzGearAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValRangeValidation.h"
#include "tests/framework/model/TestTree.h"
#include "tests/support/ChildRun.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace tz_exchange_file_test {
namespace {

using namespace tztest;

constexpr int kDrive = 5;
constexpr int kAxis = 6;
constexpr int kBoolId = 0x5000D;

// Class 5: a scaled long (id 123, scale 10), a bit of a word (id 0x5000D, bit 2) and a
// text (id 200).
class Drive : public TzObject {
public:
    TzLongAttribute gain{GetDevice(), 2};
    TzBoolAttribute brake{GetDevice(), 4, 2};
    TzStringAttribute label{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    Drive() { SetClass(kDrive); }
    void Init() override
    {
        TzObject::Init();
        for (TzAttribute* a : std::initializer_list<TzAttribute*>{&gain, &brake, &label}) {
            a->SetObject(this);
            AddProperty(a);
        }
        gain.Define(123);
        gain.SetScale(10);
        auto* range = new TzValRangeValidation;
        range->SetMin(-2000);
        range->SetMax(2000);
        gain.SetRangeValidation(range);
        brake.Define(kBoolId);
        label.Define(200);
    }
};

class Axis : public TzObject {
public:
    TzStringAttribute note{GetDevice(), 0, TzStringAttribute::Raw, ' '};
    Axis() { SetClass(kAxis); }
    void Init() override
    {
        TzObject::Init();
        note.SetObject(this);
        note.Define(300);
        AddProperty(&note);
    }
};

// Class 7: a page with a property (id 123), a status (id 708), other attributes that are
// never stored (id 709) or share the property's key (id 123), and a parameter it builds
// without listing it anywhere (id 429), which only the application's lister names.
constexpr int kPage = 7;

class Page : public TzObject {
public:
    TzLongAttribute gain{GetDevice(), 4};
    TzLongAttribute serial{GetDevice(), 4};
    TzLongAttribute unstored{GetDevice(), 4};
    TzLongAttribute shadow{GetDevice(), 4};
    TzLongAttribute unlisted{GetDevice(), 4};
    Page() { SetClass(kPage); }
    void Init() override
    {
        TzObject::Init();
        const std::pair<TzLongAttribute*, int> ids[] = {
            {&gain, 123}, {&serial, 708}, {&unstored, 709}, {&shadow, 123}, {&unlisted, 429}};
        for (const auto& [attribute, id] : ids) {
            attribute->SetObject(this);
            attribute->Define(id);
        }
        AddProperty(&gain);
        AddStatus(&serial);
        AddMiscAttribute(&unstored);
        AddMiscAttribute(&shadow);
    }
};

// Class 8: a page of a connected drive with a parameter the drive's firmware reads (id 10),
// one it does not (id 11), an on/off setting in character 3 of a composite beyond the list
// (id 12) and a status (id 13).
constexpr int kGatedPage = 8;

class GatedPage : public TzObject {
public:
    TzLongAttribute read{GetDevice(), 4};
    TzLongAttribute gated{GetDevice(), 4};
    TzCompositeAttribute control{GetDevice(), false};
    TzBoolAttribute setting{GetDevice(), 1, -1};
    TzLongAttribute status{GetDevice(), 4};
    GatedPage() { SetClass(kGatedPage); }
    void Init() override
    {
        TzObject::Init();
        const std::pair<TzAttribute*, int> ids[] = {
            {&read, 10}, {&gated, 11}, {&control, 12}, {&setting, -1}, {&status, 13}};
        for (const auto& [attribute, id] : ids) {
            attribute->SetObject(this);
            attribute->Define(id);
        }
        control.SetAsString("0000", TzValueOrigin::Given);
        setting.SetField(new TzAttributeField(&setting, &control, 3, 1));
        setting.AddRefreshAttribute(&control);
        gated.SetReadable(false);
        AddProperty(&read);
        AddProperty(&gated);
        AddProperty(&setting);
        AddStatus(&status);
        AddMiscAttribute(&control);
    }
};

// Class 9: two choices of the values 3 and 5 (ids 20 and 21), and two properties of one
// key: a text the connected drive's firmware does not read (id 40, the parameter's older
// meaning) and the number it holds there now (id 40).
constexpr int kChoicePage = 9;

class ChoicePage : public TzObject {
public:
    TzIndexSelection mode{GetDevice()};
    TzIndexSelection bank{GetDevice()};
    TzStringAttribute older{GetDevice(), 0, TzStringAttribute::NoPadding, ' '};
    TzLongAttribute filter{GetDevice(), 4};
    ChoicePage() { SetClass(kChoicePage); }
    void Init() override
    {
        TzObject::Init();
        for (TzIndexSelection* choice : {&mode, &bank}) {
            auto* options = new TzLongOptions(this, 4);
            options->Add(3, "Three");
            options->Add(5, "Five");
            choice->SetOptions(options);
        }
        const std::pair<TzAttribute*, int> ids[] = {{&mode, 20}, {&bank, 21}, {&older, 40}, {&filter, 40}};
        for (const auto& [attribute, id] : ids) {
            attribute->SetObject(this);
            attribute->Define(id);
            AddProperty(attribute);
        }
        older.SetValue("0000", TzValueOrigin::Given);
        filter.SetInternalValue(200);
    }
};

// Class 10: a page whose property at attribute 1 (a motor code) holds the place of the
// version, and another property (id 2).
constexpr int kMotorPage = 10;

class MotorPage : public TzObject {
public:
    TzLongAttribute code{GetDevice(), 4};
    TzLongAttribute poles{GetDevice(), 4};
    MotorPage() { SetClass(kMotorPage); }
    void Init() override
    {
        TzObject::Init();
        const std::pair<TzLongAttribute*, int> ids[] = {{&code, 1}, {&poles, 2}};
        for (const auto& [attribute, id] : ids) {
            attribute->SetObject(this);
            attribute->Define(id);
            AddProperty(attribute);
        }
    }
};

// Class 11: a page of firmware 200 whose one parameter (id 2) is new in firmware 150.
constexpr int kNewerPage = 11;

class NewerPage : public TzObject {
public:
    TzLongAttribute added{GetDevice(), 4};
    NewerPage()
    {
        SetClass(kNewerPage);
        SetVersion(200);
    }
    void Init() override
    {
        TzObject::Init();
        added.SetObject(this);
        added.Define(2);
        added.SetFirstVersion(150);
        AddProperty(&added);
    }
};

// The Tarsk remap's pair of classes: a page of the default edition (-600) and the class the
// remap moves it to (-700), which holds one more parameter (id 3).
constexpr int kRemappedPage = -600;
constexpr int kTarskPage = -700;

class TarskPage : public TzObject {
public:
    TzLongAttribute gain{GetDevice(), 4};
    TzLongAttribute more{GetDevice(), 4};
    explicit TarskPage(int classId) { SetClass(classId); }
    void Init() override
    {
        TzObject::Init();
        const std::pair<TzLongAttribute*, int> ids[] = {{&gain, 2}, {&more, 3}};
        for (const auto& [attribute, id] : ids) {
            attribute->SetObject(this);
            attribute->Define(id);
            if (id == 2 || GetClass() == kTarskPage)
                AddProperty(attribute);
        }
    }
};

// Class 12: a page with a value of each kind beside the whole numbers: a float (id 30), a
// double (31), a fixed-point value (32), a gear ratio (master 33, follower 34), an on/off
// value (35), a text of four characters (36), a choice of the values 3 and 5 (37) and a bit
// field (38).
constexpr int kKindsPage = 12;

class KindsPage : public TzObject {
public:
    TzFloatAttribute rate{GetDevice()};
    TzDoubleAttribute position{GetDevice()};
    Tz3232Attribute offset{GetDevice()};
    TzGearAttribute ratio{GetDevice()};
    TzBoolAttribute brake{GetDevice(), 4, -1};
    TzStringAttribute label{GetDevice(), 4, TzStringAttribute::PadRight, ' '};
    TzIndexSelection mode{GetDevice()};
    TzLongBitField faults{GetDevice(), 8, 4};
    KindsPage() { SetClass(kKindsPage); }
    void Init() override
    {
        TzObject::Init();
        auto* options = new TzLongOptions(this, 4);
        options->Add(3, "Three");
        options->Add(5, "Five");
        mode.SetOptions(options);
        brake.SetStrings("Disable", "Enable");
        ratio.Define(33, 34);
        const std::pair<TzAttribute*, int> ids[] = {{&rate, 30},  {&position, 31}, {&offset, 32}, {&ratio, -1},
                                                    {&brake, 35}, {&label, 36},    {&mode, 37},   {&faults, 38}};
        for (const auto& [attribute, id] : ids) {
            attribute->SetObject(this);
            if (id != -1)
                attribute->Define(id);
            AddProperty(attribute);
        }
    }
};

class ExchangeFactory : public TzFactory {
public:
    TzObject* CreateObject(int classId) override
    {
        if (classId == kKindsPage)
            return new KindsPage;
        if (classId == kMotorPage)
            return new MotorPage;
        if (classId == kChoicePage)
            return new ChoicePage;
        if (classId == kDrive)
            return new Drive;
        if (classId == kAxis)
            return new Axis;
        if (classId == kPage)
            return new Page;
        if (classId == kGatedPage)
            return new GatedPage;
        if (classId == kNewerPage)
            return new NewerPage;
        if (classId == kRemappedPage || classId == kTarskPage)
            return new TarskPage(classId);
        return fallback.CreateObject(classId);
    }
    TestFactory fallback;
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::int64_t ObjectCount(DBStorage& db)
{
    std::vector<std::int32_t> all;
    for (int classId : {kDrive, kAxis, kFolder})
        db.GetInstanceList(classId, all);
    return static_cast<std::int64_t>(all.size());
}

struct ExchangeFile : ::testing::Test {
    ExchangeFactory factory;
    TempDir dir;
    std::string tmp = (dir.Path() / "tmp").string();
    MessageRecorder boxes;
    ExchangeFile() { TzObject::SetFactory(&factory); }
    ~ExchangeFile() override
    {
        TzExchangeFile::SetAttributeLister(nullptr);
        TzObject::SetFactory(nullptr);
        TzObject::SetImportVersion(1.0f);
    }

    // Reads the text under the root of a fresh workspace.
    TzObject* ImportText(Workspace& w, const std::string& text, const TzExchangeFile::ImportRules& rules = {})
    {
        std::istringstream in(text);
        return TzExchangeFile::Import(in, w.root, rules);
    }
};

const std::string kBody = "BeginAttributes:\n123:123\nEndAttributes:\nBeginChildren:\nEndChildren:\n";

TEST_F(ExchangeFile, ATreeIsWrittenLineByLineAndReadBackIntoAnotherDatabase)
{
    Workspace source(tmp + "1");
    auto* drive = static_cast<Drive*>(source.root.GetChild(kDrive));
    ASSERT_NE(drive, nullptr);
    ASSERT_TRUE(drive->gain.SetInternalValue(123));
    ASSERT_TRUE(drive->brake.SetValue(true, TzValueOrigin::Given));
    ASSERT_TRUE(drive->label.SetValue("abc", TzValueOrigin::Given));
    auto* axis = static_cast<Axis*>(drive->GetChild(kAxis));
    ASSERT_NE(axis, nullptr);
    // A long value with a colon: the reader keeps the whole rest of the line.
    const std::string note = "a:b " + std::string(400, 'x');
    ASSERT_TRUE(axis->note.SetValue(note, TzValueOrigin::Given));

    std::ostringstream out;
    TzExchangeFile::Export(out, *drive);
    EXPECT_EQ(out.str().find('\r'), std::string::npos);
    EXPECT_EQ(Lines(out.str()),
              (std::vector<std::string>{"ExportFileVersion:1.2", "BeginObject:5", "BeginAttributes:", "123:123",
                                        "Bool.327693.2:true", "200:abc", "EndAttributes:", "BeginChildren:",
                                        "BeginChild:6", "BeginAttributes:", "300:" + note, "EndAttributes:",
                                        "BeginChildren:", "EndChildren:", "EndChild:", "EndChildren:",
                                        "EndObject:"}));

    Workspace target(tmp + "2");
    auto* folder = target.root.GetChild(kFolder);
    ASSERT_NE(folder, nullptr);
    std::istringstream in(out.str());
    auto* copy = dynamic_cast<Drive*>(TzExchangeFile::Import(in, *folder));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FLOAT_EQ(TzObject::GetImportVersion(), 1.2f);
    ASSERT_EQ(copy->GetParent(), folder);
    ASSERT_GT(copy->GetInstance(), 0);

    // The values reached the target database in internal units.
    std::int32_t gain = 0;
    std::uint32_t word = 0;
    std::string label;
    ASSERT_TRUE(target.db.ReadLong(kDrive, copy->GetInstance(), 123, gain, 2));
    ASSERT_TRUE(target.db.ReadUlong(kDrive, copy->GetInstance(), kBoolId, word, 4));
    ASSERT_TRUE(target.db.ReadString(kDrive, copy->GetInstance(), 200, label));
    EXPECT_EQ(gain, 123);
    EXPECT_EQ(word, 4u);
    EXPECT_EQ(label, "abc");
    ASSERT_EQ(copy->GetChildren().size(), 1u);
    auto* axisCopy = static_cast<Axis*>(copy->GetChildren()[0]);
    std::string noteCopy;
    ASSERT_TRUE(target.db.ReadString(kAxis, axisCopy->GetInstance(), 300, noteCopy));
    EXPECT_EQ(noteCopy, note);
    std::int32_t linked = 0;
    ASSERT_TRUE(target.db.FindInstance(kDrive, copy->GetInstance(), linked));
    std::vector<std::int32_t> children;
    target.db.GetChildren(kFolder, folder->GetInstance(), children);
    EXPECT_EQ(children, std::vector<std::int32_t>{linked});
}

// An off-line page exports what it stores beside its properties, and the imported copy
// stores the same rows: the status (stored when the page was made), the
// unlisted parameter the lister names; never a value without a row, nor one whose key a
// property has.
TEST_F(ExchangeFile, StoredValuesBesideThePropertiesGoOutAndAreStoredWithTheCopy)
{
    TzExchangeFile::SetAttributeLister([](TzObject& object) {
        std::vector<TzAttribute*> all(object.GetStatus().begin(), object.GetStatus().end());
        all.insert(all.end(), object.GetMiscAttributes().begin(), object.GetMiscAttributes().end());
        if (auto* page = dynamic_cast<Page*>(&object))
            all.push_back(&page->unlisted);
        return all;
    });
    Workspace source(tmp + "1");
    auto* page = static_cast<Page*>(source.root.GetChild(kPage));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gain.SetInternalValue(5));
    ASSERT_TRUE(page->unlisted.SetInternalValue(10000));
    // (The page was stored before it listed its status: a file that holds no status row.)
    // A status the file holds no row of goes out as nothing, and the export stores nothing.
    {
        std::ostringstream before;
        TzExchangeFile::Export(before, *page);
        EXPECT_EQ(before.str().find("708:"), std::string::npos);
        EXPECT_FALSE(source.db.FindLongAttribute(kPage, page->GetInstance(), 708));
    }
    ASSERT_TRUE(page->serial.SetInternalValue(0)); // stored now

    std::ostringstream out;
    TzExchangeFile::Export(out, *page);
    EXPECT_EQ(Lines(out.str()),
              (std::vector<std::string>{"ExportFileVersion:1.2", "BeginObject:7", "BeginAttributes:", "123:5", "708:0",
                                        "429:10000", "EndAttributes:", "BeginChildren:", "EndChildren:",
                                        "EndObject:"}));

    Workspace target(tmp + "2");
    // The status's value in the file is the one the copy stores.
    std::string text = out.str();
    text.replace(text.find("708:0"), 5, "708:-1");
    auto* copy = dynamic_cast<Page*>(ImportText(target, text));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(boxes.Texts().empty());
    std::int32_t value = 0;
    const std::pair<int, std::int32_t> stored[] = {{123, 5}, {708, -1}, {429, 10000}};
    for (const auto& [id, expected] : stored) {
        EXPECT_TRUE(target.db.FindLongAttribute(kPage, copy->GetInstance(), id)) << id;
        target.db.ReadLong(kPage, copy->GetInstance(), id, value, 4);
        EXPECT_EQ(value, expected) << id;
    }
    EXPECT_FALSE(target.db.FindLongAttribute(kPage, copy->GetInstance(), 709));

    // Without the lister the unlisted parameter stays behind; a connected page exports its
    // properties only.
    TzExchangeFile::SetAttributeLister(nullptr);
    std::ostringstream plain;
    TzExchangeFile::Export(plain, *page);
    EXPECT_EQ(plain.str().find("429:"), std::string::npos);
    EXPECT_NE(plain.str().find("708:0"), std::string::npos);
    TestDevice online{&source.db, false};
    page->GetDevice() = &online;
    std::ostringstream connected;
    TzExchangeFile::Export(connected, *page);
    page->GetDevice() = &source.device;
    EXPECT_EQ(connected.str().find("708:"), std::string::npos);
}

// A page of a connected drive exports what its refresh read from the drive: not the parameter
// its firmware does not read, nor its status, and, beside its properties, the composite that
// holds a setting of its list, which a copy carries. Imported, the composite is stored.
TEST_F(ExchangeFile, AConnectedPageExportsWhatItReadAndTheCompositeOfItsSettings)
{
    MemoryStorage drive;
    TestDevice online{&drive, false};
    GatedPage page;
    page.Init();
    page.Create(&online);
    const std::pair<int, MemoryStorage::Value> held[] = {
        {10, std::int32_t{7}}, {11, std::int32_t{99}}, {12, std::string("0001")}, {13, std::int32_t{5}}};
    for (const auto& [id, value] : held)
        drive.objects[{kGatedPage, page.GetInstance()}][id] = value;

    std::ostringstream out;
    TzExchangeFile::Export(out, page);
    EXPECT_EQ(Lines(out.str()), (std::vector<std::string>{"ExportFileVersion:1.2", "BeginObject:8", "BeginAttributes:",
                                                          "10:7", "12:0001", "EndAttributes:", "BeginChildren:",
                                                          "EndChildren:", "EndObject:"}));
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());

    Workspace target(tmp + "2");
    auto* copy = dynamic_cast<GatedPage*>(ImportText(target, out.str()));
    ASSERT_NE(copy, nullptr);
    std::string control;
    ASSERT_TRUE(target.db.ReadString(kGatedPage, copy->GetInstance(), 12, control));
    EXPECT_EQ(control, "0001");
    EXPECT_TRUE(copy->setting.GetValue());
    page.Detach();
}

// A connected drive's choice holding a value no option names goes out as it is held, and the
// import stores it so; a value the export took from the second of two properties of one key
// (the first one's firmware does not read) comes back into that property. Files that name
// each value by its key alone (an earlier build's, an off-line page's) read as before.
TEST_F(ExchangeFile, AChoiceGoesOutAsHeldAndAValueBackIntoThePropertyItCameFrom)
{
    MemoryStorage drive;
    TestDevice online{&drive, false};
    ChoicePage page;
    page.Init();
    page.Create(&online);
    page.older.SetReadable(false);
    const std::pair<int, MemoryStorage::Value> held[] = {{20, std::int32_t{1589824}}, {21, std::int32_t{5}},
                                                         {40, std::int32_t{57}}};
    for (const auto& [id, value] : held)
        drive.objects[{kChoicePage, page.GetInstance()}][id] = value;

    std::ostringstream out;
    TzExchangeFile::Export(out, page);
    EXPECT_EQ(Lines(out.str()),
              (std::vector<std::string>{"ExportFileVersion:1.2", "BeginObject:9", "BeginAttributes:", "20:Held=1589824",
                                        "21:1", "40#2:57", "EndAttributes:", "BeginChildren:", "EndChildren:",
                                        "EndObject:"}));
    page.Detach();

    // What the target's file holds for each: the choice's value, the number, the text.
    struct Stored {
        std::int32_t mode = 0;
        std::int32_t bank = 0;
        std::int32_t filter = 0;
        std::string older;
    };
    const auto imported = [&](const std::string& name, const std::string& text) {
        Workspace target(tmp + name);
        auto* copy = dynamic_cast<ChoicePage*>(ImportText(target, text));
        Stored stored;
        EXPECT_NE(copy, nullptr) << name;
        if (!copy)
            return stored;
        const int instance = copy->GetInstance();
        EXPECT_TRUE(target.db.ReadLong(kChoicePage, instance, 20, stored.mode, 4)) << name;
        EXPECT_TRUE(target.db.ReadLong(kChoicePage, instance, 21, stored.bank, 4)) << name;
        EXPECT_TRUE(target.db.ReadLong(kChoicePage, instance, 40, stored.filter, 4)) << name;
        EXPECT_TRUE(target.db.ReadString(kChoicePage, instance, 40, stored.older)) << name;
        return stored;
    };
    const Stored fromExport = imported("export", out.str());
    EXPECT_EQ(fromExport.mode, 1589824);
    EXPECT_EQ(fromExport.bank, 5);
    EXPECT_EQ(fromExport.filter, 57);
    EXPECT_EQ(fromExport.older, "0000") << "the older meaning keeps the program's value";
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());

    // An earlier build's file: choices by their options' positions, the two properties of key
    // 40 in list order.
    const std::string earlier = "ExportFileVersion:1.2\nBeginObject:9\nBeginAttributes:\n20:0\n21:1\n40:0101\n40:57\n"
                                "EndAttributes:\nBeginChildren:\nEndChildren:\nEndObject:\n";
    const Stored fromEarlier = imported("earlier", earlier);
    EXPECT_EQ(fromEarlier.mode, 3);
    EXPECT_EQ(fromEarlier.bank, 5);
    EXPECT_EQ(fromEarlier.older, "0101");
    EXPECT_EQ(fromEarlier.filter, 57);

    // An off-line page writes both properties of the key as before, each by its key.
    Workspace source(tmp + "source");
    auto* stored = dynamic_cast<ChoicePage*>(ImportText(source, out.str()));
    ASSERT_NE(stored, nullptr);
    std::ostringstream offLine;
    TzExchangeFile::Export(offLine, *stored);
    EXPECT_EQ(Lines(offLine.str()),
              (std::vector<std::string>{"ExportFileVersion:1.2", "BeginObject:9", "BeginAttributes:", "20:Held=1589824",
                                        "21:1", "40:0000", "40:57", "EndAttributes:", "BeginChildren:", "EndChildren:",
                                        "EndObject:"}));
}

TEST_F(ExchangeFile, AFileThroughTheFileSystemWithCrLfLineEnds)
{
    Workspace source(tmp + "1");
    auto* drive = static_cast<Drive*>(source.root.GetChild(kDrive));
    ASSERT_TRUE(drive->label.SetValue("abc", TzValueOrigin::Given));
    const std::string path = dir.File("drive.uxf");
    TzExchangeFile::Export(path, *drive);

    std::ifstream written(path, std::ios::binary);
    std::stringstream text;
    text << written.rdbuf();
    std::string crlf;
    for (char c : text.str())
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string crlfPath = dir.File("crlf.uxf");
    std::ofstream(crlfPath, std::ios::binary) << crlf;

    Workspace target(tmp + "2");
    auto* copy = dynamic_cast<Drive*>(TzExchangeFile::Import(crlfPath, target.root));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->label.GetValue(), "abc");

    EXPECT_THROW(TzExchangeFile::Export(dir.File("missing/x.uxf"), *drive), TzError);
    // A failed export leaves the file it was to replace as it was.
    const std::string blocked = dir.File("blocked.uxf");
    std::ofstream(blocked) << "old";
    std::filesystem::create_directory(blocked + ".part");
    std::filesystem::create_directory(blocked + ".part/x");
    EXPECT_THROW(TzExchangeFile::Export(blocked, *drive), TzError);
    std::ifstream old(blocked);
    std::string oldText;
    old >> oldText;
    EXPECT_EQ(oldText, "old");
    EXPECT_EQ(TzExchangeFile::Import(dir.File("none.uxf"), target.root), nullptr);
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

// Exports the object to the path in a child process over and over until one is killed
// while it writes: its part file stays beside the path.
void KillAnExport(const std::string& path, TzObject& object)
{
    const std::filesystem::path part = path + ".part";
    for (int attempt = 0; attempt < 20 && !std::filesystem::exists(part); ++attempt) {
        ChildRun exporter([&] {
            for (;;)
                TzExchangeFile::Export(path, object);
        });
        ASSERT_TRUE(exporter.Started());
        ASSERT_TRUE(ChildRun::WaitFor([&] { return std::filesystem::exists(part); }));
        exporter.Kill();
    }
    ASSERT_TRUE(std::filesystem::exists(part)) << "the killed export left its part file";
}

// An export killed while it writes leaves its part file beside the target; the next
// export of that file writes the part file anew and puts it in place, complete.
TEST_F(ExchangeFile, TheNextExportTakesThePlaceOfOneThatWasKilled)
{
    Workspace source(tmp + "1");
    auto* drive = static_cast<Drive*>(source.root.GetChild(kDrive));
    auto* axis = static_cast<Axis*>(drive->GetChild(kAxis));
    const std::string note(4 << 20, 'n');
    ASSERT_TRUE(axis->note.SetValue(note, TzValueOrigin::Given));
    const std::string path = dir.File("drive.uxf");
    const std::filesystem::path part = path + ".part";
    KillAnExport(path, *drive);

    drive->label.SetValue("last", TzValueOrigin::Given);
    TzExchangeFile::Export(path, *drive);
    EXPECT_FALSE(std::filesystem::exists(part));
    Workspace target(tmp + "2");
    auto* copy = dynamic_cast<Drive*>(TzExchangeFile::Import(path, target.root));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->label.GetValue(), "last");
    ASSERT_EQ(copy->GetChildren().size(), 1u);
    EXPECT_EQ(static_cast<Axis*>(copy->GetChildren()[0])->note.GetValue(), note);
}

// The killed export's note in its run's folder names the part file, which goes when the
// folder's leftovers are removed; a note that names another kind of file removes nothing.
TEST_F(ExchangeFile, TheLeftoversOfAKilledRunsExportsAreRemovedByItsNotes)
{
    Workspace source(tmp + "1");
    auto* drive = static_cast<Drive*>(source.root.GetChild(kDrive));
    auto* axis = static_cast<Axis*>(drive->GetChild(kAxis));
    ASSERT_TRUE(axis->note.SetValue(std::string(4 << 20, 'n'), TzValueOrigin::Given));
    const std::filesystem::path run = dir.Path() / "Temp7";
    std::filesystem::create_directories(run);
    const std::string path = dir.File("drive.uxf");
    TzExchangeFile::SetNotesFolder(run.string());
    KillAnExport(path, *drive);
    TzExchangeFile::SetNotesFolder({});
    const std::string kept = dir.File("kept.uxf");
    std::ofstream(kept) << "a finished export";
    std::ofstream(run / "9.export") << kept;

    TzExchangeFile::RemoveLeftovers(run.string());
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_TRUE(std::filesystem::is_empty(run)) << "the notes go too";

    // A finished export leaves no note.
    TzExchangeFile::SetNotesFolder(run.string());
    TzExchangeFile::Export(path, *drive);
    TzExchangeFile::SetNotesFolder({});
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::is_empty(run));
}

TEST_F(ExchangeFile, AFileWithoutVersionIsReadWithDisplayTexts)
{
    Workspace w(tmp);
    TzObject::SetImportVersion(1.2f);
    auto* drive = dynamic_cast<Drive*>(ImportText(w, "BeginObject:5\n" + kBody + "EndObject:\n"));
    ASSERT_NE(drive, nullptr);
    EXPECT_FLOAT_EQ(TzObject::GetImportVersion(), 1.0f);
    EXPECT_EQ(drive->gain.GetInternalValue(), 1230);
    std::int32_t stored = 0;
    ASSERT_TRUE(w.db.ReadLong(kDrive, drive->GetInstance(), 123, stored, 2));
    EXPECT_EQ(stored, 1230);
}

// The workspace saved into the file and opened again, as the user's next session opens it.
struct Reopened {
    DBStorage db;
    TestDevice device{&db, true};
    Folder root;
    Reopened(Workspace& w, const std::string& file, const std::string& tmp) : Reopened(w.db, file, tmp) {}
    Reopened(DBStorage& from, const std::string& file, const std::string& tmp) : db(tmp)
    {
        from.SaveDBAs(file);
        db.OpenDB(file);
        root.Init();
        root.Attach(&device, 1, 0);
    }
};

// A value the import cannot take (too wide for its size, or no number) is never cut and never
// kept: the import keeps the rest, names the file, the row and the value, and leaves it out of
// every later write (a copy of the object gives the target none: the target keeps its own
// value, not the new object's default), in this session and once the workspace is saved and
// opened again (it holds no row of the value), and so does a new object copied from it (the
// clipboard's). One past the program's range is what a drive held (newer firmware's
// setting): it goes over as it is and is named in the same one message.
TEST_F(ExchangeFile, AValueTheImportCannotTakeIsNamedAndLeftOutOnePastTheRangeIsKeptAndNamed)
{
    const std::string left = "\": these values are not what their rows hold; they were left out:\n";
    const std::string past = "\": these values are outside their rows' ranges; they were kept as the file holds them:\n";
    struct Case {
        const char* what;
        std::string version, value;
        std::optional<std::int32_t> kept; // none: left out, the target of a copy keeps its own
        std::string heading, note;        // empty: no message
    } cases[] = {
        {"stored, past the size", "ExportFileVersion:1.2\n", "40000", {}, left, "123: 40000 (Value cannot be more than 3276.7)"},
        {"shown, past the size", "", "4000", {}, left, "123: 4000 (Value cannot be more than 3276.7)"},
        {"stored, no number", "ExportFileVersion:1.2\n", "abc", {}, left, "123: abc (Invalid Entry)"},
        {"shown, no number", "", "x5", {}, left, "123: x5 (Invalid Entry)"},
        {"stored, past the range", "ExportFileVersion:1.2\n", "2500", 2500, past, "123: 250 (Value cannot be more than 200)"},
        {"shown, past the range", "", "-250", -2500, past, "123: -250 (Value cannot be less than -200)"},
        {"stored, in range", "ExportFileVersion:1.2\n", "1500", 1500, "", ""},
    };
    const std::string other = "ExportFileVersion:1.2\nBeginObject:5\nBeginAttributes:\n123:700\nEndAttributes:\n"
                              "BeginChildren:\nEndChildren:\nEndObject:\n";
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Workspace w(tmp + std::to_string(++n));
        const std::string path = (dir.Path() / ("Drive" + std::to_string(n) + ".uxf")).string();
        std::ofstream(path, std::ios::binary) << c.version + "BeginObject:5\nBeginAttributes:\n123:" + c.value +
                                                     "\n200:abc\nEndAttributes:\nBeginChildren:\nEndChildren:\n"
                                                     "EndObject:\n";
        boxes.Clear();
        auto* drive = dynamic_cast<Drive*>(TzExchangeFile::Import(path, w.root));
        ASSERT_NE(drive, nullptr);
        EXPECT_EQ(boxes.Texts(), c.note.empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{"\"" + path + c.heading + c.note});
        EXPECT_EQ(drive->gain.GetInternalValue(), c.kept.value_or(0));
        EXPECT_EQ(drive->label.GetValue(), "abc");
        EXPECT_EQ(w.db.FindLongAttribute(kDrive, drive->GetInstance(), 123), c.kept.has_value());
        if (c.kept) {
            std::int32_t stored = -1;
            ASSERT_TRUE(w.db.ReadLong(kDrive, drive->GetInstance(), 123, stored, 2));
            EXPECT_EQ(stored, *c.kept);
        }

        // The imported object, and a new object of no device copied from it, copied onto
        // another that holds 70.0; then the same once the workspace is saved and opened again.
        Reopened again(w, dir.File("Drive" + std::to_string(n) + ".tdb"), tmp + std::to_string(n) + "again");
        ASSERT_EQ(again.root.GetChildren().size(), 1u);
        auto* reopened = dynamic_cast<Drive*>(again.root.GetChildren().front());
        ASSERT_NE(reopened, nullptr);
        for (Drive* source : {drive, reopened}) {
            SCOPED_TRACE(source == drive ? "imported" : "saved and opened again");
            Drive clipboard;
            clipboard.Init();
            clipboard.Copy(source, true);
            for (TzObject* from : std::initializer_list<TzObject*>{source, &clipboard}) {
                auto* target = dynamic_cast<Drive*>(ImportText(w, other));
                ASSERT_NE(target, nullptr);
                boxes.Clear();
                target->Copy(from, true);
                EXPECT_EQ(target->gain.GetInternalValue(), c.kept.value_or(700)) << (from == source ? "" : "clipboard");
                EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
            }
        }
        EXPECT_EQ(again.db.FindLongAttribute(kDrive, reopened->GetInstance(), 123), c.kept.has_value());
    }
}

// A text a kind of value cannot read, in a file of either version: the import names each in its
// one message ("<key>: <text> (<why>)"), keeps none and marks each not given, so a copy of the
// object leaves the target's own value; a text each can read goes over. Neither the setters'
// boxes nor a value of the object's own (0.0, "False", option 0) stand in for what the file
// did not give.
TEST_F(ExchangeFile, ATextAKindCannotReadIsNamedAndNoCopyWritesIt)
{
    struct Kind {
        const char* what;
        std::function<TzAttribute&(KindsPage&)> of;
        std::string key;
        std::string target;                // the target of a copy holds it (stored form)
        std::string readStored, readShown; // texts it reads, and the stored form they give
        std::string read;
        std::string badStored, badShown, why;
    } kinds[] = {
        {"float", [](KindsPage& p) -> TzAttribute& { return p.rate; }, "30", "7", "2.5", "2.5", "2.5", "xyz", "xyz",
         "Invalid Entry"},
        {"double", [](KindsPage& p) -> TzAttribute& { return p.position; }, "31", "7.000000", "2.5", "2.5",
         "2.500000", "abc", "-", "Invalid Entry"},
        {"fixed-point", [](KindsPage& p) -> TzAttribute& { return p.offset; }, "32", "7", "1.5", "1.5", "1.5", "1.5x",
         "1.5x", "Invalid Entry"},
        {"gear", [](KindsPage& p) -> TzAttribute& { return p.ratio; }, "34", "131073", "262147", "3:4", "262147",
         "abc", "3", "Invalid Entry"},
        {"on/off", [](KindsPage& p) -> TzAttribute& { return p.brake; }, "Bool.35.-1", "false", "true", "enable",
         "true", "yes", "maybe", "Invalid Entry"},
        {"text", [](KindsPage& p) -> TzAttribute& { return p.label; }, "36", "wxyz", "ab:c", "ab:c", "ab:c",
         "abcde", "abcde", "Cannot be more than 4 characters"},
        {"choice", [](KindsPage& p) -> TzAttribute& { return p.mode; }, "37", "0", "1", "Five", "1", "9", "Seven",
         "Invalid Entry"},
        {"bit field", [](KindsPage& p) -> TzAttribute& { return p.faults; }, "38", "0", "6", "6", "6", "abc", "x6",
         "Invalid Entry"},
    };
    const auto file = [&](bool stored, const std::function<std::string(const Kind&)>& text) {
        std::string lines = stored ? "ExportFileVersion:1.2\n" : "";
        lines += "BeginObject:12\nBeginAttributes:\n";
        for (const Kind& kind : kinds)
            lines += kind.key + ":" + text(kind) + "\n";
        return lines + "EndAttributes:\nBeginChildren:\nEndChildren:\nEndObject:\n";
    };
    int n = 0;
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "stored texts" : "shown texts");
        Workspace w(tmp + "kinds" + std::to_string(++n));
        const auto target = [&] {
            auto* page = dynamic_cast<KindsPage*>(ImportText(w, file(true, [](const Kind& k) { return k.target; })));
            EXPECT_NE(page, nullptr);
            return page;
        };

        boxes.Clear();
        auto* unread = dynamic_cast<KindsPage*>(
            ImportText(w, file(stored, [&](const Kind& k) { return stored ? k.badStored : k.badShown; })));
        ASSERT_NE(unread, nullptr);
        EXPECT_EQ(boxes.Texts().size(), 1u) << ::testing::PrintToString(boxes.Texts());
        const std::string said = boxes.Texts().empty() ? std::string() : boxes.Texts().back();
        EXPECT_NE(said.find("these values are not what their rows hold"), std::string::npos) << said;
        KindsPage* into = target();
        ASSERT_NE(into, nullptr);
        boxes.Clear();
        into->Copy(unread, true);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.what);
            const std::string text = stored ? kind.badStored : kind.badShown;
            EXPECT_NE(said.find(kind.key + ": " + text + " (" + kind.why + ")"), std::string::npos) << said;
            EXPECT_TRUE(kind.of(*unread).IsNotGiven());
            EXPECT_EQ(kind.of(*into).GetInternalAsString(), kind.target);
        }

        // The texts each kind reads go over, and a copy writes them.
        boxes.Clear();
        auto* read = dynamic_cast<KindsPage*>(
            ImportText(w, file(stored, [&](const Kind& k) { return stored ? k.readStored : k.readShown; })));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
        into = target();
        ASSERT_NE(into, nullptr);
        into->Copy(read, true);
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.what);
            EXPECT_FALSE(kind.of(*read).IsNotGiven());
            EXPECT_EQ(kind.of(*read).GetInternalAsString(), kind.read);
            EXPECT_EQ(kind.of(*into).GetInternalAsString(), kind.read);
        }
    }
}

// The property at attribute 1 holds the place of the object's version: the workspace stores
// it whatever the file gave it, or the open would store a default for every value the file
// did not give. Those stay out of a copy after the open, and so does the property itself,
// until it is given a value.
TEST_F(ExchangeFile, WhatTheFileDidNotGiveStaysOutAfterAnOpenBesideAPropertyAtTheVersion)
{
    Workspace w(tmp + "motor");
    auto* page = dynamic_cast<MotorPage*>(
        ImportText(w, "ExportFileVersion:1.2\nBeginObject:10\nBeginAttributes:\n1:abc\n2:abc\nEndAttributes:\n"
                      "BeginChildren:\nEndChildren:\nEndObject:\n"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(w.db.FindLongAttribute(kMotorPage, page->GetInstance(), 1));
    EXPECT_FALSE(w.db.FindLongAttribute(kMotorPage, page->GetInstance(), 2));
    Reopened again(w, dir.File("Motor.tdb"), tmp + "motoragain");
    ASSERT_EQ(again.root.GetChildren().size(), 1u);
    auto* target = dynamic_cast<MotorPage*>(
        ImportText(w, "ExportFileVersion:1.2\nBeginObject:10\nBeginAttributes:\n1:5\n2:6\nEndAttributes:\n"
                      "BeginChildren:\nEndChildren:\nEndObject:\n"));
    ASSERT_NE(target, nullptr);
    target->Copy(again.root.GetChildren().front(), true);
    EXPECT_EQ(target->code.GetInternalValue(), 5);
    EXPECT_EQ(target->poles.GetInternalValue(), 6);
    EXPECT_FALSE(again.db.FindLongAttribute(kMotorPage, again.root.GetChildren().front()->GetInstance(), 2));
    // Once given a value, the property at the version is given after an open too.
    auto* reopened = dynamic_cast<MotorPage*>(again.root.GetChildren().front());
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(reopened->code.SetInternalValue(9));
    Reopened third(again.db, dir.File("Motor given.tdb"), tmp + "motorthird");
    ASSERT_EQ(third.root.GetChildren().size(), 1u);
    target->Copy(third.root.GetChildren().front(), true);
    EXPECT_EQ(target->code.GetInternalValue(), 9);
    EXPECT_EQ(target->poles.GetInternalValue(), 6);
}

// What a file could not give stays so in every later file: an export writes its key alone,
// which an import takes for no value given (no message), before a save and after an open;
// and the open that fills an object's values with their defaults (one stored for older
// firmware, one the Tarsk remap moved) fills none of those.
TEST_F(ExchangeFile, WhatTheFileDidNotGiveIsNoValueInAnExportAndGetsNoDefaultAtAnOpen)
{
    Workspace w(tmp + "export");
    auto* drive = dynamic_cast<Drive*>(
        ImportText(w, "ExportFileVersion:1.2\nBeginObject:5\nBeginAttributes:\n123:abc\n200:kept\nEndAttributes:\n"
                      "BeginChildren:\nEndChildren:\nEndObject:\n"));
    ASSERT_NE(drive, nullptr);
    Reopened again(w, dir.File("Export.tdb"), tmp + "exportagain");
    ASSERT_EQ(again.root.GetChildren().size(), 1u);
    const std::string other = "ExportFileVersion:1.2\nBeginObject:5\nBeginAttributes:\n123:700\nEndAttributes:\n"
                              "BeginChildren:\nEndChildren:\nEndObject:\n";
    for (TzObject* source : {static_cast<TzObject*>(drive), again.root.GetChildren().front()}) {
        SCOPED_TRACE(source == drive ? "imported" : "saved and opened again");
        std::ostringstream out;
        TzExchangeFile::Export(out, *source);
        const std::vector<std::string> lines = Lines(out.str());
        EXPECT_NE(std::ranges::find(lines, "123"), lines.end()) << out.str();
        EXPECT_NE(std::ranges::find(lines, "200:kept"), lines.end()) << out.str();
        boxes.Clear();
        auto* exported = dynamic_cast<Drive*>(ImportText(w, out.str()));
        ASSERT_NE(exported, nullptr);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
        EXPECT_FALSE(w.db.FindLongAttribute(kDrive, exported->GetInstance(), 123));
        auto* target = dynamic_cast<Drive*>(ImportText(w, other));
        ASSERT_NE(target, nullptr);
        target->Copy(exported, true);
        EXPECT_EQ(target->gain.GetInternalValue(), 700);
        EXPECT_EQ(target->label.GetValue(), "kept");
    }

    // Stored for firmware 100, before its parameter came: the open gives it its default, but
    // not where the file gave it none.
    for (const char* line : {"2:55", "2"}) {
        SCOPED_TRACE(line);
        const bool given = std::string(line) != "2";
        Workspace old(tmp + "older" + (given ? "1" : "0"));
        TzObject* page = ImportText(old, std::string("ExportFileVersion:1.2\nBeginObject:11\nBeginAttributes:\n") + line +
                                             "\nEndAttributes:\nBeginChildren:\nEndChildren:\nEndObject:\n");
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(old.db.WriteUlong(kNewerPage, page->GetInstance(), 1, 100, 4));
        Reopened opened(old, dir.File(std::string("Older") + (given ? "1" : "0") + ".tdb"),
                        tmp + "olderagain" + (given ? "1" : "0"));
        ASSERT_EQ(opened.root.GetChildren().size(), 1u);
        EXPECT_EQ(opened.db.FindLongAttribute(kNewerPage, opened.root.GetChildren().front()->GetInstance(), 2), given);
        auto* target = dynamic_cast<NewerPage*>(ImportText(w, "ExportFileVersion:1.2\nBeginObject:11\nBeginAttributes:\n"
                                                              "2:77\nEndAttributes:\nBeginChildren:\nEndChildren:\n"
                                                              "EndObject:\n"));
        ASSERT_NE(target, nullptr);
        target->Copy(opened.root.GetChildren().front(), true);
        // Given, the open's default takes its place: the page held no such parameter then.
        EXPECT_EQ(target->added.GetInternalValue(), given ? 0 : 77);
    }

    // Moved to its Tarsk class by the open, which gives the class's parameter beyond the old
    // one its default, and not the one not given.
    for (const char* line : {"2:55", "2:abc"}) {
        SCOPED_TRACE(line);
        const bool given = std::string(line) == "2:55";
        const std::string name = given ? "1" : "0";
        Workspace old(tmp + "remap" + name);
        ASSERT_NE(ImportText(old, std::string("ExportFileVersion:1.2\nBeginObject:-600\nBeginAttributes:\n") + line +
                                      "\nEndAttributes:\nBeginChildren:\nEndChildren:\nEndObject:\n"),
                  nullptr);
        const std::string file = dir.File("Remap" + name + ".tdb");
        old.db.SaveDBAs(file);
        DBStorage db(tmp + "remapped" + name);
        db.SetTarsk(true);
        db.OpenDB(file);
        TestDevice device{&db, true};
        Folder root;
        root.Init();
        root.Attach(&device, 1, 0);
        ASSERT_EQ(root.GetChildren().size(), 1u);
        TzObject* moved = root.GetChildren().front();
        ASSERT_EQ(moved->GetClass(), kTarskPage);
        EXPECT_EQ(db.FindLongAttribute(kTarskPage, moved->GetInstance(), 2), given);
        EXPECT_TRUE(db.FindLongAttribute(kTarskPage, moved->GetInstance(), 3));
        auto* target = dynamic_cast<TarskPage*>(ImportText(w, "ExportFileVersion:1.2\nBeginObject:-700\nBeginAttributes:\n"
                                                              "2:77\nEndAttributes:\nBeginChildren:\nEndChildren:\n"
                                                              "EndObject:\n"));
        ASSERT_NE(target, nullptr);
        target->Copy(moved, true);
        EXPECT_EQ(target->gain.GetInternalValue(), given ? 55 : 77);
    }
}

// A composite's text of another length than the composite holds is no text of it: its
// settings' characters would stand elsewhere or be missing. The import names it in its one
// message with the rest it could not take, no box of its own, and leaves it out of every
// later write: a copy of the page gives its setting nowhere, before a save and after an open.
TEST_F(ExchangeFile, ACompositeTextOfAnotherLengthIsNamedAndLeftOut)
{
    const std::string left = "\": these values are not what their rows hold; they were left out:\n";
    const std::pair<const char*, const char*> cases[] = {
        {"01", "12: 01 (Cannot be less than 4 characters)\n10: x (Invalid Entry)"},
        {"000001", "12: 000001 (Cannot be more than 4 characters)\n10: x (Invalid Entry)"},
        {"0000", "10: x (Invalid Entry)"},
    };
    int n = 0;
    for (const auto& [text, note] : cases) {
        SCOPED_TRACE(text);
        Workspace w(tmp + "composite" + std::to_string(++n));
        const std::string path = dir.File("Page" + std::to_string(n) + ".uxf");
        std::ofstream(path, std::ios::binary) << "ExportFileVersion:1.2\nBeginObject:8\nBeginAttributes:\n12:" +
                                                     std::string(text) +
                                                     "\n10:x\nEndAttributes:\nBeginChildren:\nEndChildren:\n"
                                                     "EndObject:\n";
        boxes.Clear();
        auto* page = dynamic_cast<GatedPage*>(TzExchangeFile::Import(path, w.root));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"\"" + path + left + note});
        const bool taken = std::string(text).size() == 4;
        // The workspace holds the text taken, and no row of one left out.
        std::optional<std::string> stored;
        try {
            std::string read;
            if (w.db.ReadString(kGatedPage, page->GetInstance(), 12, read))
                stored = read;
        } catch (const TzError&) {
        }
        EXPECT_EQ(stored, taken ? std::optional<std::string>(text) : std::nullopt);

        Reopened again(w, dir.File("Page" + std::to_string(n) + ".tdb"), tmp + "composite" + std::to_string(n) + "again");
        ASSERT_EQ(again.root.GetChildren().size(), 1u);
        for (TzObject* source : {static_cast<TzObject*>(page), again.root.GetChildren().front()}) {
            auto* target = dynamic_cast<GatedPage*>(
                ImportText(w, "ExportFileVersion:1.2\nBeginObject:8\nBeginAttributes:\n12:0001\nEndAttributes:\n"
                              "BeginChildren:\nEndChildren:\nEndObject:\n"));
            ASSERT_NE(target, nullptr);
            boxes.Clear();
            target->Copy(source, true);
            EXPECT_EQ(target->control.GetValue(), taken ? "0000" : "0001") << (source == page ? "imported" : "opened");
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
        }
    }
}

TEST_F(ExchangeFile, UnknownKeysAndClassesAreSkipped)
{
    Workspace w(tmp);
    const std::string text = "ExportFileVersion:1.2\nBeginObject:5\nBeginAttributes:\n"
                             "-1:zzz\n999:1\n200:abc\nEndAttributes:\nBeginChildren:\n"
                             // an unknown class holding a known one: skipped whole
                             "BeginChild:77\nBeginAttributes:\n300:lost\nEndAttributes:\nBeginChildren:\n"
                             "BeginChild:6\nBeginAttributes:\n300:lost too\nEndAttributes:\n"
                             "BeginChildren:\nEndChildren:\nEndChild:\nEndChildren:\nEndChild:\n"
                             "BeginChild:6\nBeginAttributes:\n300:kept\nEndAttributes:\n"
                             "BeginChildren:\nEndChildren:\nEndChild:\n"
                             "EndChildren:\nEndObject:\n";
    auto* drive = dynamic_cast<Drive*>(ImportText(w, text));
    ASSERT_NE(drive, nullptr);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(drive->label.GetValue(), "abc");
    ASSERT_EQ(drive->GetChildren().size(), 1u);
    EXPECT_EQ(static_cast<Axis*>(drive->GetChildren()[0])->note.GetValue(), "kept");
    EXPECT_EQ(ObjectCount(w.db), 3); // root, drive and the one axis
}

TEST_F(ExchangeFile, BrokenFilesAreRefusedAndAddNothing)
{
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    const std::string child = "BeginChild:6\nBeginAttributes:\nEndAttributes:\nBeginChildren:\nEndChildren:\nEndChild:\n";
    const Case cases[] = {
        {"empty file", "", TzExchangeFile::kWrongFormat},
        {"first line without key", ":5\n", TzExchangeFile::kWrongFormat},
        {"blank first line", "\nBeginObject:5\n", TzExchangeFile::kWrongFormat},
        {"no object line", "ExportFileVersion:1.2\nBeginChild:5\n", TzExchangeFile::kWrongFormat},
        {"version line only", "ExportFileVersion:1.2\n", TzExchangeFile::kWrongFormat},
        {"cut before EndAttributes", "BeginObject:5\nBeginAttributes:\n123:123\n", TzExchangeFile::kCorrupted},
        {"cut inside a child", "BeginObject:5\nBeginAttributes:\nEndAttributes:\nBeginChildren:\n" + child +
                                   "BeginChild:6\nBeginAttributes:\n",
         TzExchangeFile::kCorrupted},
        {"missing EndChild", "BeginObject:5\nBeginAttributes:\nEndAttributes:\nBeginChildren:\nBeginChild:6\n"
                             "BeginAttributes:\nEndAttributes:\nBeginChildren:\nEndChildren:\nEndChildren:\n",
         TzExchangeFile::kCorrupted},
        {"missing EndObject", "BeginObject:5\n" + kBody, TzExchangeFile::kCorrupted},
        {"class the factory does not know", "BeginObject:4242\n" + kBody + "EndObject:\n",
         TzExchangeFile::kWrongType},
    };
    for (const Case& c : cases) {
        Workspace w(tmp + c.what);
        boxes.Clear();
        EXPECT_EQ(ImportText(w, c.text), nullptr) << c.what;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message}) << c.what;
        EXPECT_TRUE(w.root.GetChildren().empty()) << c.what;
        EXPECT_EQ(ObjectCount(w.db), 1) << c.what;
    }
}

TEST_F(ExchangeFile, TheNodeDecidesTheClassAndTheNameBeforeAdopting)
{
    Workspace w(tmp);
    const std::string text = "BeginObject:5\n" + kBody + "EndObject:\n";
    TzExchangeFile::ImportRules refuse;
    refuse.canImport = [](int classId) { return classId != kDrive; };
    EXPECT_EQ(ImportText(w, text, refuse), nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{TzExchangeFile::kWrongType});

    boxes.Clear();
    TzExchangeFile::ImportRules rename;
    bool adoptedYet = true;
    rename.beforeAdopt = [&](TzObject& object) {
        adoptedYet = object.GetParent() != nullptr;
        object.GetName()->SetInternalAsString("Drive (2)");
    };
    TzObject* drive = ImportText(w, text, rename);
    ASSERT_NE(drive, nullptr);
    EXPECT_FALSE(adoptedYet);
    EXPECT_EQ(drive->GetName()->GetValue(), "Drive (2)");
}

TEST_F(ExchangeFile, AStorageFailureWhileAdoptingLeavesNothingBehind)
{
    MemoryStorage storage;
    TestDevice device{&storage, true};
    Folder root;
    root.Init();
    root.Create(&device);
    storage.failWrites = true;
    std::istringstream in("BeginObject:5\n" + kBody + "EndObject:\n");
    EXPECT_EQ(TzExchangeFile::Import(in, root), nullptr);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{storage.failText, TzExchangeFile::kImportFailed}));
    EXPECT_TRUE(root.GetChildren().empty());
    EXPECT_EQ(storage.objects.size(), 1u);
}

// An import whose last object cannot be stored: the workspace keeps what it held, to the
// row, and is not marked changed.
TEST_F(ExchangeFile, AFailedImportLeavesTheWorkspaceAsItWas)
{
    Workspace w(tmp);
    ASSERT_NE(ImportText(w, "BeginObject:5\n" + kBody + "EndObject:\n"), nullptr);
    const std::string file = (dir.Path() / "plant.tdb").string();
    const std::string before = SavedRows(w.db, file);
    ASSERT_FALSE(w.db.IsModified());

    const std::string child = "BeginAttributes:\n123:123\nEndAttributes:\nBeginChildren:\nEndChildren:\n";
    std::string text = "BeginObject:-181\nBeginAttributes:\nEndAttributes:\nBeginChildren:\n";
    for (int i = 0; i < 3; ++i)
        text += "BeginChild:5\n" + child + "EndChild:\n";
    text += "BeginChild:-521\n" + child + "EndChild:\n";
    text += "EndChildren:\nEndObject:\n";
    EXPECT_EQ(ImportText(w, text), nullptr);

    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{BrokenPage::kFailure, TzExchangeFile::kImportFailed}));
    EXPECT_EQ(w.root.GetChildren().size(), 1u);
    EXPECT_FALSE(w.db.IsModified());
    EXPECT_EQ(SavedRows(w.db, file), before);
}

}  // namespace
}  // namespace tz_exchange_file_test
