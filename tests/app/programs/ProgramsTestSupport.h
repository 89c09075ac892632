#pragma once
// What the program project tests share: a storage that keeps files by path and records
// the renames asked of it, an install folder with a fake cross-compiler tool chain whose
// tools record their argument lists, and a project of an off-line ".tdb".

#include "framework/model/TzObject.h"
#include "app/factory/TzMasterFactory.h"
#include "app/programs/ProgramMenus.h"
#include "app/programs/ProgramWindows.h"
#include "app/programs/TzProjectNodeMgr.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/views/TzOutputView.h"
#include "tests/drives/models/LegacyWorkspace.h"
#include "app/programs/TzFile.h"
#include "app/programs/TzProject.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/OffLineFile.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tztest {

// Files by path besides the objects; the renames and directory requests it was asked for.
class FileStorage : public MemoryStorage {
public:
    bool AddDir(const std::string& path) override
    {
        dirsMade.push_back(path);
        return true;
    }
    bool FileExists(const std::string& path) override { return files.count(path) > 0; }
    bool ReadFile(const std::string& path, Bytes& contents) override
    {
        if (failRead)
            throw TzError(0, failRead);
        if (loseLinkAtRead) {
            // The user gave up a silent drive: from then on it is broken and gives nothing.
            SetBroken(true);
            return false;
        }
        contents = files.at(path);
        return true;
    }
    bool WriteFile(const std::string& path, const Bytes& contents) override
    {
        if (loseLinkAtWrite) {
            SetBroken(true);
            return false;
        }
        files[path] = contents;
        return true;
    }
    bool RemoveFile(const std::string& path) override { return files.erase(path) > 0; }
    bool Rename(const std::string& oldPath, const std::string& newPath) override
    {
        renames.emplace_back(oldPath, newPath);
        return true;
    }
    bool GetDirList(const std::string& path, std::vector<std::string>& dirs, std::vector<std::string>& names) override
    {
        listed.push_back(path);
        dirs = listedDirs;
        names = listedFiles;
        return true;
    }

    // A file read that fails with this error; a file read or write on which the link is lost.
    const char* failRead = nullptr;
    bool loseLinkAtRead = false;
    bool loseLinkAtWrite = false;
    std::map<std::string, Bytes> files;
    std::vector<std::pair<std::string, std::string>> renames;
    std::vector<std::string> dirsMade;
    std::vector<std::string> listed;
    std::vector<std::string> listedDirs;
    std::vector<std::string> listedFiles;
};

inline std::string Text(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

inline std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// The install folder with the tool chain laid out as the build expects: "Versions.dat",
// gcc_1_x and gcc_2_x with the four tools, Include_<fw> and Lib_<fw> with "Motion.a",
// "motion.o" and "Libs.dat". Every tool records its name and arguments in "calls.log",
// prints a line, and writes its output file (the one after "-o", else its last argument);
// the linker writes "EXE" and two bytes. A source named in "fail" makes the compiler
// print "<name>:12: error: boom" and end with 1; "noexe" keeps the linker from writing.
class FakeToolChain {
public:
    static constexpr const char* kExecutableBytes = "EXE\x01\x02";

    explicit FakeToolChain(const std::vector<std::string>& firmware = {"2.0.x"},
                           const std::string& versions = "Targeted Firmware:2.0.x")
        : m_path(m_dir.Path()), m_own(true)
    {
        LayOut(firmware, versions);
        TzGlobalDataMgr::Instance()->SetInstallPath(Path().string());
    }
    // The tool chain in the program's own install folder.
    explicit FakeToolChain(const std::filesystem::path& install) : m_path(install), m_own(false)
    {
        LayOut({"2.0.x"}, "Targeted Firmware:2.0.x");
    }
    ~FakeToolChain()
    {
        if (m_own)
            TzGlobalDataMgr::DestroyInstance();
    }

    const std::filesystem::path& Path() const { return m_path; }
    void LayOut(const std::vector<std::string>& firmware, const std::string& versions) const
    {
        Write("Versions.dat", versions + "\n");
        std::filesystem::remove(Path() / "calls.log");
        for (const char* compiler : {"gcc_1_x", "gcc_2_x"})
            for (const char* tool : {"tzcpp.exe", "tzcc1.exe", "tzas.exe", "tzld.exe"})
                WriteTool(std::string(compiler) + "/" + tool);
        for (const std::string& version : firmware) {
            std::string folder = version;
            for (char& c : folder)
                if (c == '.')
                    c = '_';
            std::filesystem::create_directories(Path() / ("Include_" + folder));
            std::filesystem::create_directories(Path() / ("Lib_" + folder));
            Write("Lib_" + folder + "/Motion.a", "A");
            Write("Lib_" + folder + "/motion.o", "O");
        }
    }
    std::string At(const std::string& name) const { return (Path() / name).generic_string(); }
    void Write(const std::string& name, const std::string& text) const
    {
        std::filesystem::create_directories((Path() / name).parent_path());
        std::ofstream(Path() / name, std::ios::binary) << text;
    }
    void Remove(const std::string& name) const { std::filesystem::remove(Path() / name); }

    // The tool runs so far: the tool's file name and its arguments.
    struct Call {
        std::string tool;
        std::vector<std::string> arguments;
    };
    std::vector<Call> Calls() const
    {
        std::vector<Call> calls;
        std::ifstream in(Path() / "calls.log");
        std::string line;
        bool fresh = true;
        while (std::getline(in, line)) {
            if (line == "--") {
                fresh = true;
            } else if (fresh) {
                calls.push_back({line, {}});
                fresh = false;
            } else {
                calls.back().arguments.push_back(line);
            }
        }
        return calls;
    }
    void ClearCalls() const { std::filesystem::remove(Path() / "calls.log"); }

private:
    void WriteTool(const std::string& name) const
    {
        const std::string install = Path().generic_string();
        std::ostringstream script;
        script << "#!/bin/sh\n"
               << "tool=$(basename \"$0\")\n"
               << "{ echo \"$tool\"; for a in \"$@\"; do echo \"$a\"; done; echo \"--\"; } >> '" << install
               << "/calls.log'\n"
               << "out=\"\"; prev=\"\"; last=\"\"\n"
               << "for a in \"$@\"; do if [ \"$prev\" = \"-o\" ]; then out=\"$a\"; fi; prev=\"$a\"; last=\"$a\"; done\n"
               << "[ -z \"$out\" ] && out=\"$last\"\n"
               << "fail=$(cat '" << install << "/fail' 2>/dev/null)\n"
               << "if [ \"$tool\" = tzcc1.exe ] && [ -n \"$fail\" ]; then for a in \"$@\"; do\n"
               << "  if [ \"$a\" = \"$fail\" ]; then echo \"$fail:12: error: boom\"; exit 1; fi; done; fi\n"
               << "echo \"$tool ran\"\n"
               << "if [ \"$tool\" = tzld.exe ]; then [ -e '" << install
               << "/noexe' ] || printf 'EXE\\001\\002' > \"$out\"; else echo \"$tool\" > \"$out\"; fi\n"
               << "exit 0\n";
        Write(name, script.str());
        std::filesystem::permissions(Path() / name, std::filesystem::perms::owner_all);
    }

    TempDir m_dir;
    std::filesystem::path m_path;
    bool m_own;
};

// A ".tdb" whose root holds the project "Motor1" with the sources of the names (their
// text "int x;"), the editing copies going to the storage's base folder.
class StoredProject {
public:
    // The object factory is the caller's.
    explicit StoredProject(const std::vector<std::string>& sources = {"main.c", "io.c"})
    {
        file.Db().SetBaseDir(base.Path().string());
        file.Root().GetName()->SetValue("work.tdb", TzValueOrigin::Given);
        project = new TzProject;
        project->Init();
        project->GetName()->SetValue("Motor1", TzValueOrigin::Given);
        file.Add(project);
        for (const std::string& name : sources)
            AddFile(name, "int x;\n");
    }
    TzFile* AddFile(const std::string& name, const std::string& text)
    {
        auto* made = new TzFile;
        made->SetClass(TzFile::ExtensionOf(name) == "h" ? TzFile::kHeaderClass : TzFile::kSourceClass);
        made->Init();
        made->GetName()->SetValue(name, TzValueOrigin::Given);
        made->SetContents(Bytes(text));
        project->AddChild(made, true);
        return made;
    }
    // What the ".tdb" holds at the path of the project.
    std::string Stored(const std::string& name)
    {
        TzStorage::Bytes bytes;
        file.Db().ReadFile("Motor1.prj/" + name, bytes);
        return Text(bytes);
    }
    std::filesystem::path BuildFolder() const { return base.Path() / "Motor1.prj"; }

    OffLineFile file;
    TempDir base;
    TzProject* project = nullptr;
};

// The project in the program's tree: under the node of the open off-line database, with
// the output pane and workbook of a main window.
class ProjectWorkspace {
public:
    explicit ProjectWorkspace(const std::vector<std::string>& sources = {"main.c", "io.c"}) : stored(sources)
    {
        RegisterProgramMenus();
        programs::SetWindows(&pane, workspace.area);
        database = workspace.Show<TzOffLineDBNodeMgr>(&stored.file.Root(), "Off-line");
        for (TzNodeMgr* child : database->ChildNodeMgrs())
            if (auto* node = dynamic_cast<TzProjectNodeMgr*>(child))
                project = node;
    }
    ~ProjectWorkspace()
    {
        // The tree goes before the objects, as in the program.
        workspace.tree.OnDestroy();
        programs::SetWindows(nullptr, nullptr);
        TzOutputView::SetLastBuiltProject(nullptr);
    }
    std::string Pane() const { return pane.toPlainText().toStdString(); }
    std::vector<std::string> Children() const { return LegacyWorkspace::Children(*project); }

    LegacyWorkspace workspace;
    FakeToolChain tools;
    StoredProject stored;
    TzOutputView pane;
    TzOffLineDBNodeMgr* database = nullptr;
    TzProjectNodeMgr* project = nullptr;
};

} // namespace tztest
