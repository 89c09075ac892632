// Projects and their build: the firmware versions "Versions.dat" offers, the settings file,
// the tool chain's argument lists, what the output pane shows, the program a link leaves,
// the failures, and the diagnostics that open a source line.

#include "app/programs/TzProgram.h"
#include "app/programs/TzFileNodeMgr.h"
#include "app/views/TzEditFrame.h"
#include "app/views/TzEditView.h"
#include "framework/model/TzStringAttribute.h"
#include "tests/app/programs/ProgramsTestSupport.h"

#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

namespace project_build_test {
namespace {

using namespace tztest;

using Strings = std::vector<std::string>;

// Takes the last count strings of a list. The count is cut to the list's size first, so a call
// that logged fewer arguments than expected gives the whole list and a readable mismatch, not an
// iterator before the beginning.
Strings Tail(const Strings& all, std::size_t count)
{
    return Strings(all.end() - static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end());
}

// Each case writes its line as "Versions.dat" and lays out library folders for its versions, where
// dots become underscores: "1.2.x" gives "Lib_1_2_x". A version without its folder is dropped with
// a message. A line without the exact heading, or with nothing after it, falls back to "1.2.x".
TEST(ProjectVersions, OnlyVersionsWithTheirLibraryFolderAreOffered)
{
    struct Case {
        const char* line;
        Strings folders;
        Strings offered;
        Strings messages;
    };
    const Case cases[] = {
        {"Targeted Firmware:1.2.x,2.0.x", {"2.0.x"}, {"2.0.x"},
         {"Target firmware version 1.2.x specified in Versions.dat is not valid."}},
        {"Targeted Firmware:1.2.x,2.0.x", {"1.2.x", "2.0.x"}, {"1.2.x", "2.0.x"}, {}},
        {"targeted firmware:1.2.x", {"1.2.x"}, {"1.2.x"}, {"Can not find Targeted Firmware versions."}},
        {"Targeted Firmware:", {"1.2.x"}, {"1.2.x"}, {"Can not find Targeted Firmware versions."}},
        // Taken as written: the blank is part of the folder's name.
        {"Targeted Firmware:1.2.x, 2.0.x", {"1.2.x", "2.0.x"}, {"1.2.x"},
         {"Target firmware version  2.0.x specified in Versions.dat is not valid."}},
        // A value that would name a folder elsewhere is refused like a missing one.
        {"Targeted Firmware:../../x,2.0.x", {"2.0.x"}, {"2.0.x"},
         {"Target firmware version ../../x specified in Versions.dat is not valid."}},
    };
    for (const Case& c : cases) {
        // The recorder comes before the install folder and both are made anew for each case, so
        // the messages compared belong to this case alone. Leaving the round also destroys the
        // global data manager that holds the install path.
        MessageRecorder boxes;
        FakeToolChain install(c.folders, c.line);
        EXPECT_EQ(TzProject::LoadTargetVersions(), c.offered) << c.line;
        EXPECT_EQ(boxes.Texts(), c.messages) << c.line;
    }

    // With the file gone the answer is "1.2.x", although this folder has the library of 2.0.x and
    // no other: the fallback is not checked against the library folders.
    MessageRecorder boxes;
    FakeToolChain install;
    install.Remove("Versions.dat");
    EXPECT_EQ(TzProject::LoadTargetVersions(), Strings{"1.2.x"});
    EXPECT_EQ(boxes.Texts(), Strings{install.At("Versions.dat") + " does not exist."});
}

// What the installation's files tell is said once: every project made after it (a copy for
// the clipboard, one made to name a stored row, each project of a file) offers the same and
// says nothing, until the files tell something else, which is said once again.
TEST(ProjectVersions, WhatTheFilesTellIsSaidOnceUntilItChanges)
{
    // Five loads here bring two messages: three loads with the first file give one, two loads
    // without the file give the second.
    MessageRecorder boxes;
    FakeToolChain install({"2.0.x"}, "Targeted Firmware:1.2.x,2.0.x");
    const Strings invalid{"Target firmware version 1.2.x specified in Versions.dat is not valid."};
    for (int made = 0; made < 3; ++made)
        EXPECT_EQ(TzProject::LoadTargetVersions(), Strings{"2.0.x"});
    EXPECT_EQ(boxes.Texts(), invalid);
    install.Remove("Versions.dat");
    for (int made = 0; made < 2; ++made)
        EXPECT_EQ(TzProject::LoadTargetVersions(), Strings{"1.2.x"});
    EXPECT_EQ(boxes.Texts(), (Strings{invalid[0], install.At("Versions.dat") + " does not exist."}));
    // The file gets its first text back, and its message is said again as the third. What counts
    // is a change since the last load, not whether the text was ever reported before.
    install.Write("Versions.dat", "Targeted Firmware:1.2.x,2.0.x\n");
    EXPECT_EQ(TzProject::LoadTargetVersions(), Strings{"2.0.x"});
    EXPECT_EQ(boxes.Texts().size(), 3u);
    EXPECT_EQ(boxes.Texts().back(), invalid[0]);
}

// Gives each test a project with "main.c" and "io.c" and a tool chain of firmware 2.0.x. Tests
// drive the build through the project's node and then compare the tools' log, the output pane, the
// message boxes and the project's children.
struct ProjectBuild : ::testing::Test {
    // The workspace declares its tool chain ahead of the stored project, so the install path is
    // already set when the project is initialised and asks for its versions.
    ProjectWorkspace space;
    TzProject& Project() { return *space.stored.project; }
    FakeToolChain& Tools() { return space.tools; }
    std::vector<FakeToolChain::Call> Calls() { return Tools().Calls(); }
    // Finds the built program among the project's children by its type, not its name; null means
    // that the last build left none.
    TzProgram* Program()
    {
        for (TzObject* child : Project().GetChildren())
            if (auto* program = dynamic_cast<TzProgram*>(child))
                return program;
        return nullptr;
    }
    std::string Library() { return Tools().At("Lib_2_0_x"); }
};

TEST_F(ProjectBuild, ANewProjectStoresItsSettingsEachTextEndedByAZeroByte)
{
    // The length is given because the text holds zero bytes, at which a plain literal would end: 5
    // for "Idle", 6 for "2.0.x" and 4 for "2.x" make 15. The literals are split since "\0"
    // followed by a digit such as 2 would be read as one octal escape.
    EXPECT_EQ(space.stored.Stored("Settings.prj"), std::string("Idle\0" "2.0.x\0" "2.x\0", 15));

    // Read back, a file holding only the power-up mode changes only that.
    Project().GetSettingsFile()->SetContents(Bytes(std::string("Run\0", 4)));
    Project().GetSettingsFile()->SaveAll();
    // Set away from the stored default "2.x" first: if reading a short file put the missing
    // entries back to their defaults, the check below would find "2.x".
    Project().GetCompilerVersion()->SetAsString("1.x", TzValueOrigin::Given);
    Project().ReadSettings();
    EXPECT_EQ(Project().GetPowerupMode()->GetAsString(), "Run");
    EXPECT_EQ(Project().GetCompilerVersion()->GetAsString(), "1.x");
    EXPECT_TRUE(space.workspace.boxes.Texts().empty());

    // The firmware 9.9.x is not among the versions offered, so the read fails with a message and
    // the project keeps 2.0.x. The length is 5 + 6 = 11.
    Project().GetSettingsFile()->SetContents(Bytes(std::string("Idle\0" "9.9.x\0", 11)));
    Project().GetSettingsFile()->SaveAll();
    Project().ReadSettings();
    EXPECT_EQ(space.workspace.boxes.Texts(), Strings{"Unable to obtain project settings for Motor1"});
    EXPECT_EQ(Project().GetTargetedFirmware()->GetAsString(), "2.0.x");
}

// Two sources with three tools each and one link make the seven calls: 0 to 2 are for "main.c", 3
// to 5 for "io.c", and 6 is the linker. The header adds none.
TEST_F(ProjectBuild, EachSourceIsPreprocessedCompiledAndAssembledThenAllAreLinked)
{
    // The library has to exist, since a listed one that is missing is left out of the link. The
    // empty line after it in the list adds neither an argument nor a message.
    Tools().Write("Lib_2_0_x/extra.a", "L");
    Tools().Write("Lib_2_0_x/Libs.dat", "extra.a\n\n");
    // The quotes keep the blank inside one argument and are themselves removed, so the
    // preprocessor gets "-DNAME=a b" as a single string.
    TzGlobalDataMgr::Instance()->m_strCompileOptions = "-DLEVEL=2 \"-DNAME=a b\"";
    space.stored.AddFile("io.h", "int io;\n");
    space.project->OnBuild();

    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 7u);
    const std::string include = Tools().At("Include_2_0_x");
    EXPECT_EQ(calls[0].tool, "tzcpp.exe");
    // The start and the end of the preprocessor's list are compared separately, which leaves the
    // arguments between them open.
    EXPECT_EQ(Strings(calls[0].arguments.begin(), calls[0].arguments.begin() + 4),
              (Strings{"-I", include, "-DLEVEL=2", "-DNAME=a b"}));
    EXPECT_EQ(Tail(calls[0].arguments, 4), (Strings{"-U_REGPARM", "-D_BIGMODEL", "main.c", "main.i"}));
    EXPECT_EQ(calls[1].tool, "tzcc1.exe");
    EXPECT_EQ(calls[1].arguments, (Strings{"main.i", "-quiet", "-dumpbase", "main.c", "-m32", "-mmemparm", "-Wall",
                                           "-Werror", "-o", "main.s"}));
    EXPECT_EQ(calls[2].tool, "tzas.exe");
    EXPECT_EQ(calls[2].arguments, (Strings{"-m40", "-m32", "-p", "-b", "-o", "main.o", "main.s"}));
    EXPECT_EQ(Tail(calls[3].arguments, 2), (Strings{"io.c", "io.i"}));
    EXPECT_EQ(calls[6].tool, "tzld.exe");
    // Objects stand in the order of the sources, followed by the motion library and then the
    // listed libraries.
    EXPECT_EQ(calls[6].arguments, (Strings{"-r", "-o", "Motor1.exe", "main.o", "io.o", Library() + "/Motion.a",
                                           Library() + "/extra.a"}));

    // The "ran" lines are what the fake tools print; the build adds the others. Comparing the
    // whole text also fixes the order in which the two are mixed.
    EXPECT_EQ(space.Pane(), "Compiling main.c...\ntzcpp.exe ran\ntzcc1.exe ran\ntzas.exe ran\n"
                            "Compiling io.c...\ntzcpp.exe ran\ntzcc1.exe ran\ntzas.exe ran\n"
                            "Linking for target firmware version 2.0.x...\ntzld.exe ran\n"
                            "Build completed successfully!\n");
    ASSERT_NE(Program(), nullptr);
    EXPECT_EQ(Program()->GetName()->GetValue(), "Motor1.exe");
    EXPECT_EQ(Text(Program()->GetContents()), FakeToolChain::kExecutableBytes);
    // The program must be in the ".tdb" as well as in the object's contents checked above.
    EXPECT_EQ(space.stored.Stored("Motor1.exe"), FakeToolChain::kExecutableBytes);
    EXPECT_EQ(space.Children(), (Strings{"main.c", "io.c", "io.h", "Motor1.exe"}));
    // The header went to the build folder, untouched by the tools.
    EXPECT_TRUE(std::filesystem::exists(space.stored.BuildFolder() / "io.h"));
    EXPECT_TRUE(space.workspace.boxes.Texts().empty());

    // A second build replaces the program.
    space.project->OnBuild();
    EXPECT_EQ(space.Children(), (Strings{"main.c", "io.c", "io.h", "Motor1.exe"}));
}

// The first build succeeds so that there is a program for the failing one to remove.
TEST_F(ProjectBuild, AFailingSourceStillLetsTheOthersCompileAndLeavesNoProgram)
{
    space.project->OnBuild();
    ASSERT_NE(Program(), nullptr);
    // The tools append to one log, so without this the seven calls of the first build would stand
    // ahead of the ones compared.
    Tools().ClearCalls();
    // The fake compiler looks for this name among its arguments and finds it after "-dumpbase";
    // the preprocessor ignores the file.
    Tools().Write("fail", "main.c");
    space.project->OnBuild();

    Strings tools;
    for (const auto& call : Calls())
        tools.push_back(call.tool);
    // "main.c" stops at the compiler and never reaches the assembler, "io.c" passes all three
    // tools, and no linker follows.
    EXPECT_EQ(tools, (Strings{"tzcpp.exe", "tzcc1.exe", "tzcpp.exe", "tzcc1.exe", "tzas.exe"}));
    // The pane holds the second build alone, so a build starts with an emptied pane.
    EXPECT_EQ(space.Pane(), "Compiling main.c...\ntzcpp.exe ran\nmain.c:12: error: boom\n"
                            "Compiling io.c...\ntzcpp.exe ran\ntzcc1.exe ran\ntzas.exe ran\nBuild failed.\n");
    EXPECT_EQ(Program(), nullptr) << "the previous program goes too";
    EXPECT_EQ(space.Children(), (Strings{"main.c", "io.c"}));
}

TEST_F(ProjectBuild, TheOlderCompilerLinksTheMotionObjectWithoutTheLibraryList)
{
    // Lists a library that does not exist. Compiler 2.x would report it, so the empty message list
    // below shows that 1.x passes over the list.
    Tools().Write("Lib_2_0_x/Libs.dat", "extra.a\n");
    Project().GetCompilerVersion()->SetAsString("1.x", TzValueOrigin::Given);
    space.project->OnBuild();
    const auto calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().tool, "tzcpp.exe");
    EXPECT_EQ(calls.back().arguments, (Strings{"-r", "-o", "Motor1.exe", "main.o", "io.o", Library() + "/motion.o"}));
    EXPECT_TRUE(space.workspace.boxes.Texts().empty());
    ASSERT_NE(Program(), nullptr);
}

TEST_F(ProjectBuild, ListedLibrariesThatAreMissingOrLeadElsewhereAreSaidAndLeftOut)
{
    Tools().Write("Lib_2_0_x/extra.a", "L");
    // The lines end in carriage return and line feed. The carriage return must not become part of
    // the name, or "extra.a" would not be found and the messages would differ.
    Tools().Write("Lib_2_0_x/Libs.dat", "gone.a\r\nextra.a\r\n../../etc/passwd\r\n");
    space.project->OnBuild();
    // Bad entries do not stop the build: the linker still runs with the one usable library from
    // the list.
    EXPECT_EQ(Calls().back().arguments, (Strings{"-r", "-o", "Motor1.exe", "main.o", "io.o", Library() + "/Motion.a",
                                                 Library() + "/extra.a"}));
    EXPECT_EQ(space.workspace.boxes.Texts(),
              (Strings{"Library " + Library() + "/gone.a specified in Libs.dat is not valid.",
                       "Library " + Library() + "/../../etc/passwd specified in Libs.dat is not valid."}));
}

TEST_F(ProjectBuild, ALinkWithoutAnExecutableFailsAndAProjectWithoutSourcesStillLinks)
{
    // The fake linker tests just for the presence of this file, so it may be empty. The linker
    // still prints its line and ends with 0; the build fails because no executable was written.
    Tools().Write("noexe", "");
    space.project->OnBuild();
    EXPECT_EQ(Program(), nullptr);
    EXPECT_NE(space.Pane().find("Linking for target firmware version 2.0.x...\ntzld.exe ran\nBuild failed.\n"),
              std::string::npos)
        << space.Pane();
    EXPECT_EQ(space.Children(), (Strings{"main.c", "io.c"}));
}

TEST(ProjectBuildAlone, AProjectWithoutSourcesLinksAnEmptyObjectList)
{
    ProjectWorkspace space(Strings{});
    space.project->OnBuild();
    const auto calls = space.tools.Calls();
    // No source means no compiler run, just the link, whose list goes from the program's name
    // straight to the library.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments,
              (Strings{"-r", "-o", "Motor1.exe", space.tools.At("Lib_2_0_x") + "/Motion.a"}));
    EXPECT_NE(space.Pane().find("Build completed successfully!"), std::string::npos);
}

// A tool would take "-o.c" for an option. The check covers the sources before the first one is
// compiled, so "main.c" is not built either and the pane has no "Compiling" line.
TEST(ProjectBuildAlone, ASourceNamedLikeAnOptionIsRefusedBeforeAnyToolRuns)
{
    ProjectWorkspace space(Strings{"-o.c", "main.c"});
    space.project->OnBuild();
    EXPECT_TRUE(space.tools.Calls().empty());
    EXPECT_EQ(space.Pane(), "Build failed.\n");
    EXPECT_EQ(space.workspace.boxes.Texts(), Strings{"The source file name -o.c may not start with \"-\"."});
}

// Some compilers read an argument "@name" as a file of options: a source of such a name,
// and every file made from it, goes to the tools as a path of the build folder.
TEST(ProjectBuildAlone, ASourceNamedLikeAFileOfOptionsIsGivenAsAPathOfTheFolder)
{
    ProjectWorkspace space(Strings{"@opts.c", "main.c"});
    space.project->OnBuild();
    const auto calls = space.tools.Calls();
    ASSERT_EQ(calls.size(), 7u) << space.Pane();
    // The prefix is carried over to the ".i", ".s" and ".o" names, because each of them becomes an
    // argument of a later tool.
    EXPECT_EQ(Tail(calls[0].arguments, 2), (Strings{"./@opts.c", "./@opts.i"}));
    EXPECT_EQ(calls[1].arguments,
              (Strings{"./@opts.i", "-quiet", "-dumpbase", "./@opts.c", "-m32", "-mmemparm", "-Wall", "-Werror", "-o",
                       "./@opts.s"}));
    EXPECT_EQ(calls[2].arguments, (Strings{"-m40", "-m32", "-p", "-b", "-o", "./@opts.o", "./@opts.s"}));
    EXPECT_EQ(Tail(calls[3].arguments, 2), (Strings{"main.c", "main.i"})) << "other names go as they are";
    // The program is named after the project, so it needs no prefix here.
    EXPECT_EQ(calls[6].arguments,
              (Strings{"-r", "-o", "Motor1.exe", "./@opts.o", "main.o", space.tools.At("Lib_2_0_x") + "/Motion.a"}));
    // Goes over the arguments of all seven calls, including those not compared above.
    for (const auto& call : calls)
        for (const std::string& argument : call.arguments)
            EXPECT_NE(argument.front(), '@') << argument;
    EXPECT_NE(space.Pane().find("Build completed successfully!"), std::string::npos) << space.Pane();
}

// A tool that cannot be started fails the build with the system's reason for it.
TEST(ProjectBuildAlone, AToolThatCannotStartIsSaidWithTheSystemsErrorNumber)
{
    namespace fs = std::filesystem;
    // A way to spoil the preprocessor, which is the first tool a build starts, and the system
    // error it must lead to.
    struct Case {
        const char* what;
        std::function<void(const FakeToolChain&)> spoil;
        int code;
    };
    const Case cases[] = {
        {"missing", [](const FakeToolChain& tools) { tools.Remove("gcc_2_x/tzcpp.exe"); }, ENOENT},
        {"not executable",
         [](const FakeToolChain& tools) {
             // Takes the execute right from owner, group and others; the script itself stays in
             // place, which tells this case from the missing tool.
             fs::permissions(tools.Path() / "gcc_2_x/tzcpp.exe", fs::perms::owner_exec | fs::perms::group_exec |
                             fs::perms::others_exec, fs::perm_options::remove);
         },
         EACCES},
        {"of another machine",
         [](const FakeToolChain& tools) {
             // Overwrites the script but keeps its execute right, so the start fails on the
             // contents and not on permission. The header has the ELF mark followed by zeros,
             // which name no machine. The literal is split because "E" would otherwise be read as
             // part of the hexadecimal escape.
             tools.Write("gcc_2_x/tzcpp.exe", std::string("\x7f" "ELF\x01\x01\x01", 7) + std::string(64, '\0'));
         },
         ENOEXEC},
    };
    for (const Case& c : cases) {
        ProjectWorkspace space(Strings{"main.c"});
        // Spoiled after the workspace has laid out the tools, and before the build looks for them.
        c.spoil(space.tools);
        space.project->OnBuild();
        // The number is the system's own; on Linux ENOENT is 2, so the first case ends in "error
        // code: 2".
        EXPECT_EQ(space.workspace.boxes.Texts(),
                  Strings{"Build Process creation failed with error code: " + std::to_string(c.code)})
            << c.what;
        // The source is announced before its tool is started, so its line is there although
        // nothing ran.
        EXPECT_EQ(space.Pane(), "Compiling main.c...\nBuild failed.\n") << c.what;
        EXPECT_TRUE(space.tools.Calls().empty()) << c.what;
    }
}

TEST_F(ProjectBuild, ADiagnosticOfTheLastBuildOpensItsSourceAtItsLine)
{
    Tools().Write("fail", "main.c");
    // Index 1 among the project's objects but 0 among its nodes below: the project has a child
    // ahead of the sources that the tree does not show.
    TzFile* main = dynamic_cast<TzFile*>(Project().GetChildren()[1]);
    ASSERT_EQ(main->GetName()->GetValue(), "main.c");
    main->SetContents(Bytes(std::string(20, '\n')));
    main->SaveAll();
    space.project->OnBuild();

    // Finds the text in the pane, puts the cursor at the start of its line and double-clicks, so
    // the pane has to work out file and line from that whole line.
    auto doubleClick = [&](const std::string& text) {
        const QTextBlock block = space.pane.document()->find(QString::fromStdString(text)).block();
        QTextCursor cursor(block);
        space.pane.setTextCursor(cursor);
        space.pane.OnLButtonDblClk();
    };
    // Added after the build, which would have cleared it. It has the form of a diagnostic, but
    // source lines count from 1, so 0 names none.
    space.pane.Append("main.c:0: x\n");
    doubleClick("Compiling main.c...");
    doubleClick("main.c:0: x");
    auto* node = dynamic_cast<TzFileNodeMgr*>(space.project->ChildNodeMgrs()[0]);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetEditorFrame(), nullptr) << "lines without a line number open nothing";

    doubleClick("main.c:12: error: boom");
    ASSERT_NE(node->GetEditorFrame(), nullptr);
    int line = 0;
    int column = 0;
    node->GetEditorFrame()->GetView()->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 11);
}

}  // namespace
}  // namespace project_build_test
