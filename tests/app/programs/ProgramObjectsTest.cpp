// The folder and file objects: their paths, the renames a name change asks for, the
// exchange text of a file's contents, the transaction count, the names a listing takes,
// and the 8.3 question.

#include "app/programs/TzFile.h"
#include "app/programs/TzFolder.h"
#include "app/programs/TzProgram.h"
#include "app/programs/TzProject.h"
#include "app/programs/TzProjectsFolder.h"
#include "app/shell/TzModalDialog.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzStringEntry.h"
#include "tests/app/programs/ProgramsTestSupport.h"
#include "tests/app/shell/ShellTestSupport.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <sstream>

namespace program_objects_test {
namespace {

using namespace tztest;

// Exercises the folder, file, project and program objects against a storage that hands out
// listings set by the test and records the renames asked of it. Named prepares an object by
// setting its class, initialising it and giving it a first name; tests that need storage then
// attach a device. Refusals show up as message texts in boxes, which gathers them over a whole
// test, so loops clear it for each case. The object factory and the import version are static to
// TzObject and therefore shared by all objects of a test.
struct ProgramObjects : ::testing::Test {
    ProgramObjects()
    {
        TzObject::SetFactory(&factory);
        // Set anew for each test, so a test that lowers the version to read older text does not
        // affect the next one.
        TzObject::SetImportVersion(1.2f);
    }
    // The factory is a member and dies with the fixture; this body runs before members are
    // destroyed, so TzObject is not left with a pointer to it.
    ~ProgramObjects() override { TzObject::SetFactory(nullptr); }

    // A class id of 0 keeps the class the object was constructed with, as for projects, folders
    // and programs. Otherwise the class is set before Init, and the name after it.
    template <class T>
    T* Named(T* object, const std::string& name, int classId = 0)
    {
        if (classId)
            object->SetClass(classId);
        object->Init();
        object->GetName()->SetValue(name, TzValueOrigin::Given);
        return object;
    }

    MessageRecorder boxes;
    TzMasterFactory factory;
    FakeToolChain install;
};

TEST_F(ProgramObjects, PathsJoinTheParentsPathAndTheFolderExtension)
{
    TzProject project;
    Named(&project, "Motor1");
    auto* main = Named(new TzFile, "main.c", TzFile::kSourceClass);
    project.AddChild(main, false);
    // Each parent adds its name with its own extension, .prj for a project and .dir for a folder,
    // while a file's name is used as it stands. An object without a parent has no prefix, as
    // "a.txt" below shows.
    EXPECT_EQ(main->GetPath(), "Motor1.prj/main.c");
    // The settings file belongs to the project from the start: nothing has added it here, yet it
    // has a path.
    EXPECT_EQ(project.GetSettingsFile()->GetPath(), "Motor1.prj/Settings.prj");

    TzFolder work;
    Named(&work, "Work");
    auto* data = Named(new TzFolder, "Data");
    work.AddChild(data, false);
    EXPECT_EQ(data->GetPath(), "Work.dir/Data.dir");
    TzFile loose;
    Named(&loose, "a.txt", TzFile::kGenericClass);
    EXPECT_EQ(loose.GetPath(), "a.txt");
}

TEST_F(ProgramObjects, ANameChangeRenamesInTheStorageAFileOnlyWhenItsPathChanges)
{
    FileStorage storage;
    TestDevice device(&storage, false);
    TzFolder folder;
    Named(&folder, "Work");
    auto* file = Named(new TzFile, "a.txt", TzFile::kGenericClass);
    folder.AddChild(file, false);
    // The devices come after the names and the parent are set, so the preparation itself asks the
    // storage for no rename and the list starts empty.
    folder.SetDevice(&device);
    file->SetDevice(&device);

    // The same name again: the file asks for nothing, the folder for its own path.
    TzUpdate changed(TzUpdate::ValueChanged);
    // The handlers are called directly, with the name as the sender, while the names are
    // unchanged.
    file->OnUpdate(file->GetName(), &changed);
    folder.OnUpdate(folder.GetName(), &changed);
    EXPECT_EQ(storage.renames, (std::vector<std::pair<std::string, std::string>>{{"Work.dir", "Work.dir"}}));

    storage.renames.clear();
    // The file is renamed while its folder is still "Work", so both of its paths begin with
    // Work.dir. The folder's own rename follows as a single request; its file is not renamed again
    // for the new parent path.
    file->GetName()->SetValue("b.txt", TzValueOrigin::Given);
    folder.GetName()->SetValue("Old", TzValueOrigin::Given);
    EXPECT_EQ(storage.renames, (std::vector<std::pair<std::string, std::string>>{{"Work.dir/a.txt", "Work.dir/b.txt"},
                                                                                 {"Work.dir", "Old.dir"}}));

    // A file never stored (no old name yet) only takes the new name.
    storage.renames.clear();
    TzFile fresh;
    fresh.Init();
    fresh.SetDevice(&device);
    fresh.GetName()->SetValue("c.txt", TzValueOrigin::Given);
    // Only this second name produces a request, since now there is a "c.txt" to rename from.
    fresh.GetName()->SetValue("d.txt", TzValueOrigin::Given);
    EXPECT_EQ(storage.renames, (std::vector<std::pair<std::string, std::string>>{{"c.txt", "d.txt"}}));
    EXPECT_TRUE(boxes.Texts().empty());
}

std::string Repeat(const std::string& text, int times)
{
    std::string result;
    for (int k = 0; k < times; ++k)
        result += text;
    return result;
}

TEST_F(ProgramObjects, ContentsExportAsFiftyBytesALineOfPaddedHexadecimalPairs)
{
    struct Case {
        std::string contents;
        std::string block;
    };
    // Each byte takes two characters, in lower case and with a space in place of a leading zero:
    // 10 is " a", 1 is " 1". Fifty bytes fill exactly one line of 100 characters, the 51st opens a
    // second, and empty contents give the end mark alone without a blank line.
    const Case cases[] = {
        {"", "EndFile:\n"},
        {std::string(50, 'A'), Repeat("41", 50) + "\nEndFile:\n"},
        {std::string(51, 'A'), Repeat("41", 50) + "\n41\nEndFile:\n"},
        {"\n\xff\x01", " aff 1\nEndFile:\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        TzFile::WriteBlock(out, Bytes(c.contents), "EndFile:");
        EXPECT_EQ(out.str(), c.block) << c.contents.size() << " bytes";

        // And back, the byte 10 from " a" too.
        std::istringstream in(out.str());
        std::vector<std::uint8_t> read;
        ASSERT_TRUE(TzFile::ReadBlock(in, read, "EndFile:", false));
        EXPECT_EQ(Text(read), c.contents);
    }
}

TEST_F(ProgramObjects, AFileImportsItsBlockAndRefusesOneWithoutItsEnd)
{
    TzFile source;
    Named(&source, "a.txt", TzFile::kGenericClass);
    source.SetContents(Bytes("one\ntwo"));
    std::ostringstream out;
    source.Export(out);
    // The seven bytes of "one\ntwo" become 14 characters: 6f 6e 65, then " a" for the line break,
    // then 74 77 6f.
    EXPECT_NE(out.str().find("BeginFile:\n6f6e65 a74776f\nEndFile:\n"), std::string::npos) << out.str();

    TzFile copy;
    Named(&copy, "b.txt", TzFile::kGenericClass);
    std::istringstream in(out.str());
    EXPECT_TRUE(copy.Import(in));
    EXPECT_EQ(Text(copy.GetContents()), "one\ntwo");

    std::string cut = out.str();
    // Cuts off the end mark and all that follows, so the reader reaches the end of the stream
    // still inside the block.
    cut.erase(cut.find("EndFile:"));
    std::istringstream broken(cut);
    EXPECT_FALSE(copy.Import(broken));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Import file is corrupted. Unable to complete import."});

    // Files of exchange texts before 1.2 hold their lines as text.
    TzObject::SetImportVersion(1.1f);
    std::string old = out.str();
    // Replaces the 14 characters of the block by two plain lines and keeps the rest of the
    // exported text as it was.
    old.replace(old.find("6f6e65 a74776f"), 14, "one\ntwo");
    std::istringstream lines(old);
    EXPECT_TRUE(copy.Import(lines));
    // Reading as text ends every line with a line break, the last one too, so the contents come
    // back one byte longer than the "one\ntwo" that went in.
    EXPECT_EQ(Text(copy.GetContents()), "one\ntwo\n");
}

TEST_F(ProgramObjects, TheTransactionCountAddsABlockPer230BytesAndSeven)
{
    // The object's own count is one per stored property of a stored object: the name, and
    // for a program its power-up mode too.
    struct Case {
        TzFile* file;
        int instance;
        std::int32_t count;
    };
    TzFile plain;
    Named(&plain, "a.txt", TzFile::kGenericClass);
    TzProgram program;
    Named(&program, "a.exe");
    // 460 bytes are two full blocks of 230, and 2 + 7 = 9. Instance 0 means not stored and adds
    // nothing; with instance 3 the plain file adds 1 for its name, making 10, and the program adds
    // 2, making 11.
    const Case cases[] = {{&plain, 0, 9}, {&plain, 3, 10}, {&program, 3, 11}};
    for (const Case& c : cases) {
        c.file->SetContents(std::vector<std::uint8_t>(460, 1));
        c.file->SetInstance(c.instance);
        std::int32_t count = 0;
        // The count comes back through the argument; the return value only tells whether it could
        // be worked out.
        ASSERT_TRUE(c.file->GetTransCount(count));
        EXPECT_EQ(count, c.count) << c.file->GetClass() << " instance " << c.instance;
    }
}

// Each kind measures the base of a name with its own extension, the whole text of any
// other; a program's own extension is "exe" (the built "<project>.exe").
TEST_F(ProgramObjects, EachKindMeasuresItsNamesWithoutItsOwnExtension)
{
    const std::string tooLong = "Name: Cannot be more than 8 characters";
    const std::string tooShort = "Name: Cannot be less than 1 characters";
    TzProgram program;
    Named(&program, "Motor1.exe");
    TzFile source;
    Named(&source, "main.c", TzFile::kSourceClass);
    TzFile header;
    Named(&header, "io.h", TzFile::kHeaderClass);
    TzFile plain;
    Named(&plain, "notes", TzFile::kGenericClass);
    // The measured length must be 1 to 8. "Motor123.exe" has a base of 8 and passes,
    // "Motor1234.exe" has 9, and ".exe" leaves nothing. With a foreign extension the whole text
    // counts: "Mtr1.c" is 6 and passes for a program, "motor.exe" is 9 and fails for a source. A
    // generic file has no extension of its own, so "makefile" just fits.
    const struct {
        TzFile* file;
        std::string entered;
        std::string refusal; // empty: accepted
    } cases[] = {
        {&program, "Motor123.exe", ""},
        {&program, "Motor1234.exe", tooLong},
        {&program, ".exe", tooShort},
        {&program, "Motor1.EXE", tooLong}, // the extension is compared exactly
        {&program, "Mtr1.c", ""},
        {&source, "motor123.c", ""},
        {&source, "motor1234.c", tooLong},
        {&source, "motor.exe", tooLong},
        {&header, "motor123.h", ""},
        {&header, "motor1234.h", tooLong},
        {&plain, "makefile", ""},
        {&plain, "makefile1", tooLong},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        const bool accepted = c.refusal.empty();
        // Validate shows the refusal itself, so an accepted name must leave no message and a
        // refused one exactly one.
        EXPECT_EQ(c.file->GetName()->Validate(c.entered), accepted) << c.entered;
        EXPECT_EQ(boxes.Texts(), accepted ? std::vector<std::string>{} : std::vector<std::string>{c.refusal})
            << c.entered;
    }
}

TEST_F(ProgramObjects, AListingMakesGenericFilesOfSafeNamesOnly)
{
    FileStorage storage;
    TestDevice device(&storage, false);
    TzFolder folder;
    Named(&folder, "Files");
    folder.SetDevice(&device);
    storage.listedDirs = {"sub"};
    // Left out are the empty name, the two dot entries, names with either kind of slash and the
    // one with a control character. The subdirectory above does not become a child either.
    storage.listedFiles = {"notes.txt", "..", ".", "", "a/b", "a\\b", std::string("x\ty"), "ok.c"};
    folder.AttachOnLineChildren();
    std::vector<std::string> names;
    for (TzObject* child : folder.GetChildren()) {
        // In a plain folder the extension does not choose the class: "ok.c" is a generic file
        // here, whereas a project or the archive makes a source of it.
        EXPECT_EQ(child->GetClass(), TzFile::kGenericClass);
        names.push_back(child->GetName()->GetValue());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"notes.txt", "ok.c"}));
}

// What a listing of the drive's archive or of a project's directory names becomes: the
// extensions compared case-sensitively, names that would lead elsewhere left out.
TEST_F(ProgramObjects, AnArchiveListsItsProjectsThenItsSourcesAndHeaders)
{
    FileStorage storage;
    TestDevice device(&storage, false);
    TzProjectsFolder archive(TzProject::kArchiveFolderClass);
    Named(&archive, "Archives");
    archive.SetDevice(&device);
    // Only "Motor1.prj" qualifies, and the child's name drops the extension. "Old" has none,
    // "Axis.PRJ" differs in case, ".prj" leaves an empty name, and the last two contain a slash or
    // backslash.
    storage.listedDirs = {".", "..", "Old", "Motor1.prj", "Axis.PRJ", ".prj", "a/b.prj", "..\\x.prj"};
    // Unlike a plain folder, the archive also drops files that are neither .c nor .h, such as
    // "notes.txt", and "MAIN.C" for its case.
    storage.listedFiles = {"notes.txt", "main.c", "MAIN.C", "io.h", "a/b.c", "..", std::string("x\ny.h")};
    archive.AttachOnLineChildren();
    std::vector<std::pair<int, std::string>> children;
    for (TzObject* child : archive.GetChildren())
        children.emplace_back(child->GetClass(), child->GetName()->GetValue());
    EXPECT_EQ(children, (std::vector<std::pair<int, std::string>>{{TzProject::kClassId, "Motor1"},
                                                                  {TzFile::kSourceClass, "main.c"},
                                                                  {TzFile::kHeaderClass, "io.h"}}));
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
}

TEST_F(ProgramObjects, AListedProjectTakesItsFilesAndReadsItsSettingsBack)
{
    struct Case {
        std::string settings;
        std::string powerup, target, compiler;
        std::vector<std::string> said;
    };
    const std::string unreadable = "Unable to obtain project settings for Motor1";
    // Builds the stored form of the settings: each text followed by a zero byte, in the order
    // power-up mode, targeted firmware, compiler version. The string keeps its length, so the
    // zeros reach the storage as data.
    const auto ended = [](std::initializer_list<std::string> texts) {
        std::string stored;
        for (const std::string& text : texts)
            stored += text + '\0';
        return stored;
    };
    // A fresh project has "Idle", "2.0.x" and "2.x", which is what remains wherever a text is
    // missing. Missing texts bring no message; "Walk" brings one and the mode stays "Idle", but
    // the compiler still changes to "1.x".
    const Case cases[] = {
        {ended({"Run", "2.0.x", "1.x"}), "Run", "2.0.x", "1.x", {}},
        // Missing texts at the end leave the selections as they were.
        {ended({"Run"}), "Run", "2.0.x", "2.x", {}},
        {"", "Idle", "2.0.x", "2.x", {}},
        // A text that is no option leaves that selection alone and the next ones are read.
        {ended({"Walk", "2.0.x", "1.x"}), "Idle", "2.0.x", "1.x", {unreadable}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.settings));
        boxes.Clear();
        FileStorage storage;
        TestDevice device(&storage, false);
        // A new project for each case, so the selections start from their defaults and not from
        // what the previous case read.
        TzProject project;
        Named(&project, "Motor1");
        project.SetDevice(&device);
        storage.files["Motor1.prj/Settings.prj"] = Bytes(c.settings);
        storage.listedDirs = {"sub"};
        storage.listedFiles = {"main.c", "Settings.prj", "x.txt", "io.h", "..", "a\\b.c", "Main.C"};
        project.AttachOnLineChildren();
        std::vector<std::string> names;
        for (TzObject* child : project.GetChildren())
            names.push_back(child->GetName()->GetValue());
        // Settings.prj appears once and comes first, although the listing has it after main.c.
        // "Main.C" is dropped for the case of its extension.
        EXPECT_EQ(names, (std::vector<std::string>{"Settings.prj", "main.c", "io.h"}));
        EXPECT_EQ(project.GetPowerupMode()->GetAsString(), c.powerup);
        EXPECT_EQ(project.GetTargetedFirmware()->GetAsString(), c.target);
        EXPECT_EQ(project.GetCompilerVersion()->GetAsString(), c.compiler);
        EXPECT_EQ(boxes.Texts(), c.said);
    }
}

TEST_F(ProgramObjects, TheShortNameQuestionComesBackUntilTheNameFits)
{
    TzFile file;
    Named(&file, "x", TzFile::kGenericClass);
    std::string name = "readme";
    EXPECT_TRUE(file.CheckShortName(name));
    // A short name without an extension is accepted without a question, but the argument is
    // changed: a dot is added to its end.
    EXPECT_EQ(name, "readme.");
    EXPECT_TRUE(boxes.Texts().empty());

    std::vector<std::string> offered;
    std::vector<std::string> typed = {"toolongname.txt", "short.txt"};
    // Stands in for the user at each question: notes the text offered, then puts in the next typed
    // name and accepts. The cast holds because the dialog this check opens is a TzStringEntry.
    // There are two typed names, for exactly two questions.
    DialogDriver driver([&](QDialog& dialog) {
        auto& entry = static_cast<TzStringEntry&>(dialog);
        offered.push_back(entry.m_strText);
        entry.m_strText = typed.front();
        typed.erase(typed.begin());
        return int(QDialog::Accepted);
    });
    name = "ninechars.txt";
    EXPECT_TRUE(file.CheckShortName(name));
    EXPECT_EQ(name, "short.txt");
    // The base "ninechars" has 9 characters, so it is offered first. The reply "toolongname.txt"
    // is too long as well and is offered in its turn, and "short.txt" ends the loop. Each of the
    // two misfits also brings a message.
    EXPECT_EQ(offered, (std::vector<std::string>{"ninechars.txt", "toolongname.txt"}));
    EXPECT_EQ(boxes.Texts().size(), 2u);

    // The typed names are used up by now, so this question gets a driver of its own. Rejecting the
    // dialog ends the check with false instead of asking again.
    DialogDriver cancel([](QDialog&) { return int(QDialog::Rejected); });
    name = "ninechars.c";
    EXPECT_FALSE(file.CheckShortName(name));
}

}  // namespace
}  // namespace program_objects_test
