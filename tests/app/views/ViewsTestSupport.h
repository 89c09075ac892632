#pragma once
// What the text window tests share: a C file object stored in an off-line ".tdb", whose
// temporary copies go to the storage's base folder, a recorder of help requests, and a
// node and a project that the editor and the output pane talk to.

#include "app/views/TzBuiltProject.h"
#include "app/views/TzEditDoc.h"
#include "app/views/TzEditView.h"
#include "app/views/TzEditableFile.h"
#include "app/views/TzEditorNode.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzAppServices.h"
#include "tests/app/shell/ShellTestSupport.h"
#include "tests/support/ModelDoubles.h"

#include <QMdiArea>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace tztest {

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A source file of a folder: its repository path is "<folder>/<name>" and its copies go
// through the off-line storage of its device.
class TestCFile : public TzObject, public TzEditableFile {
public:
    TzObject* GetFileObject() override { return this; }
    std::string GetPath() override
    {
        return GetParent()->GetName()->GetInternalAsString() + "/" + GetName()->GetInternalAsString();
    }
    bool CreateTempFile() override
    {
        return Guarded([this](DBStorage& db) {
            db.AddTempDir(GetParent()->GetName()->GetInternalAsString());
            return db.CreateTempFile(GetPath());
        });
    }
    bool SaveTempFile() override
    {
        return Guarded([this](DBStorage& db) {
            if (!db.SaveTempFile(GetPath()))
                return false;
            Refresh();
            return true;
        });
    }

private:
    template <typename F>
    bool Guarded(F&& step)
    {
        auto* db = GetDevice() ? dynamic_cast<DBStorage*>(GetDevice()->GetStorage()) : nullptr;
        if (!db)
            return false;
        try {
            return step(*db);
        } catch (const TzError& error) {
            TzMsgBox().Show(error.GetMessage());
            return false;
        }
    }
};

// A ".tdb" holding "prog/main.c" under the root "db.tdb"; the file object is ready to edit.
class StoredCFile {
public:
    static constexpr const char* kSource = "int main(void)\n{\n    return (1 + 2);\n}\n";

    explicit StoredCFile(const std::string& fileName = "main.c", const std::string& folder = "prog")
    {
        db.OpenDB(TdbPath().string());
        db.SetBaseDir(BaseDir().string());
        Store(folder + "/" + fileName, kSource);
        db.SaveDB();
        Name(root, "db.tdb");
        Name(folderObject, folder);
        Name(file, fileName);
        folderObject.SetParent(&root);
        file.SetParent(&folderObject);
        file.SetDevice(&device);
    }

    void Store(const std::string& path, const std::string& text) { db.WriteFile(path, {text.begin(), text.end()}); }
    std::string Stored(const std::string& path = "prog/main.c")
    {
        TzStorage::Bytes bytes;
        db.ReadFile(path, bytes);
        return {bytes.begin(), bytes.end()};
    }
    // What the ".tdb" on disk holds, read through a storage of its own.
    std::string StoredInFile(const std::string& path = "prog/main.c")
    {
        DBStorage other((dir.Path() / "other").string());
        other.OpenDB(TdbPath().string());
        TzStorage::Bytes bytes;
        other.ReadFile(path, bytes);
        return {bytes.begin(), bytes.end()};
    }
    std::filesystem::path TdbPath() const { return dir.Path() / "work.tdb"; }
    std::filesystem::path BaseDir() const { return dir.Path() / "base"; }
    std::filesystem::path CopyPath() const { return BaseDir() / "prog" / "main.c"; }

    static void Name(TzObject& object, const std::string& name) { object.GetName()->SetInternalAsString(name); }

    TempDir dir;
    DBStorage db{(dir.Path() / "tmp").string()};
    TestDevice device{&db};
    TzObject root;
    TzObject folderObject;
    TestCFile file;
};

// The file node of an editor: project membership and the builds asked for.
class TestEditorNode : public TzEditorNode {
public:
    bool IsInProject() override { return inProject; }
    void BuildProject() override { ++builds; }
    TzNodeMgr* GetEditorNodeMgr() override { return nullptr; }
    bool inProject = false;
    int builds = 0;
};

// The last built project: opens its file whose name matches (any letter case) in the
// editor at the line, as the project node does.
class TestProject : public TzBuiltProject {
public:
    void GotoError(const std::string& name, int line) override
    {
        calls.emplace_back(name, line);
        for (TestCFile* candidate : files) {
            if (!SameText(candidate->GetName()->GetInternalAsString(), name))
                continue;
            if (!opened)
                opened = TzEditDoc::OpenEditor(*candidate, nullptr, workbook);
            if (opened)
                opened->GotoLine(line);
            return;
        }
    }
    static bool SameText(const std::string& a, const std::string& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) ==
                                                      std::tolower(static_cast<unsigned char>(y)); });
    }
    std::vector<TestCFile*> files;
    QMdiArea* workbook = nullptr;
    TzEditView* opened = nullptr;
    std::vector<std::pair<std::string, int>> calls;
};

// Records help requests for the life of the object.
class HelpRecorder : public TzAppServices {
public:
    HelpRecorder() { TzAppServices::SetInstance(this); }
    ~HelpRecorder() override { TzAppServices::SetInstance(nullptr); }
    void WinHelp(unsigned topic, unsigned command) override { requests.emplace_back(topic, command); }
    std::vector<std::pair<unsigned, unsigned>> requests;
};

} // namespace tztest
