#pragma once
// The tree node of a program project: its source and header files and its program as
// child nodes, the project commands (new source or header file, import, export, cut,
// copy, paste, delete, properties) and the build with the installed cross-compiler tool
// chain, whose output goes to the output pane. The tools run one at a time in the
// project's folder on disk, each as a program with its own argument list (never through a
// shell); their file names are settings (section "Tool Chain"). The last node that built
// answers the output pane's diagnostics ("main.c:12: ...").

#include "app/views/TzBuiltProject.h"
#include "framework/views/TzNodeMgr.h"

#include <QStringList>

#include <string>

class TzProject;

class TzProjectNodeMgr : public TzNodeMgr, public TzBuiltProject {
public:
    enum Command : unsigned {
        kInsertSource = 32775,
        kInsertHeader = 32776,
        kImport = 32778,
        kExport = 32779,
        kProperties = 32782,
        kBuild = 32788,
    };
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 20;
    static constexpr const char* kToolSection = "Tool Chain";
    struct Tool {
        const char* key;
        const char* fileName;
    };
    static constexpr Tool kPreprocessor{"Preprocessor", "tzcpp.exe"};
    static constexpr Tool kCompiler{"Compiler", "tzcc1.exe"};
    static constexpr Tool kAssembler{"Assembler", "tzas.exe"};
    static constexpr Tool kLinker{"Linker", "tzld.exe"};

    TzProjectNodeMgr(TzObject* project, TzTreeItem* item, TzWorkspaceView* tree);
    ~TzProjectNodeMgr() override;

    void SetupNode() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    // The project's properties view (its name, power-up mode, targeted firmware, compiler).
    void DefaultAction() override;
    TzModelDoc* BuildPropsDoc() override;
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    bool CanImport(long classId) override;
    void DragCopy(TzTreeItem* dragged) override;
    // base.extension made unique among the children of the class: base1.extension, ...
    bool MakeUnique(std::string& name, long classId, int maximumLength) override;
    // The same for any node's children (the project and cam nodes).
    static bool MakeUniqueName(TzNodeMgr& node, std::string& name, long classId, int maximumLength);

    void OnBuild();
    void OnNewSource();
    void OnNewHeader();
    void OnCut();
    void OnDelete();
    // Runs the tool with its arguments in the folder, its merged output appended to the
    // pane as it comes; whether it ended with exit code 0. TzError when it cannot start.
    bool RunTool(const std::string& program, const QStringList& arguments, const std::string& folder);
    // The files "Libs.dat" of the library folder names that exist there.
    QStringList GetExtraLibraries(const std::string& libraryFolder);
    void SaveOpenEditors();
    // Opens the child file of that name (any letter case) at the line.
    void ShowSourceLine(const std::string& fileName, int line);
    void GotoError(const std::string& file, int line) override { ShowSourceLine(file, line); }

    TzProject* GetProject() const { return m_pProject; }
    // The tool's file name (the setting, else the default).
    static std::string ToolFileName(const Tool& tool);

private:
    void BuildChildNodes(bool selectNew);
    void NewFile(int classId, const char* name);
    void Output(const std::string& text);
    // The compile steps of one source file; false when one failed.
    bool Compile(const std::string& name, const std::string& toolFolder, const std::string& includeFolder,
                 const std::string& folder, QStringList& objects);

    TzProject* m_pProject;
};
