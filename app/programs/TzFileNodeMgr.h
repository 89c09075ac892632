#pragma once
// The tree node of one source or header file of a project: opens the file in the program
// editor (its editing copy on disk), renames it ("main" becomes "main.c"), shows its
// properties, and hands Build to its project's node. It is the editor's file and node.

#include "app/views/TzEditableFile.h"
#include "app/views/TzEditorNode.h"
#include "framework/views/TzNodeMgr.h"

#include <QPointer>

#include "app/views/TzEditFrame.h"
class TzFile;
class TzProjectNodeMgr;

class TzFileNodeMgr : public TzNodeMgr, public TzEditableFile, public TzEditorNode {
public:
    enum Command : unsigned {
        kExport = 32779,
        kProperties = 32782,
        kBuild = 32788,
        kEdit = 32820,
        kSave = 57603,
    };
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 21;

    TzFileNodeMgr(TzObject* file, TzTreeItem* item, TzWorkspaceView* tree);
    ~TzFileNodeMgr() override;

    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void DefaultAction() override;
    // Ancestors are refused where they are dropped; files go to the project.
    void CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop) override;
    bool CloseWindows() override;
    bool IsWindowOpen() override;
    void DoSave() override;
    bool EditName(std::string& name) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    void OnEdit();
    void OnProperties();
    void OnCut();
    void OnDelete();
    void OnBuild();
    // Opens the editor at the 1-based line.
    void ShowLine(int line);
    void UpdateEditorTitle();

    // The editor's side.
    TzObject* GetFileObject() override;
    bool CreateTempFile() override;
    bool SaveTempFile() override;
    bool IsInProject() override;
    void BuildProject() override { OnBuild(); }
    TzNodeMgr* GetEditorNodeMgr() override { return this; }

    TzEditFrame* GetEditorFrame() const { return m_pFrame.data(); }
    // The name with the extension of the file's kind ("main" becomes "main.c").
    static std::string WithKindExtension(int classId, const std::string& name);
    // While set, open editors close without asking about their changes.
    static void SuppressSaveQuestion(bool on) { s_bNoSaveQuestion = on; }

private:
    TzProjectNodeMgr* ProjectNode() const;

    TzFile* m_pFile;
    QPointer<TzEditFrame> m_pFrame;
    static bool s_bNoSaveQuestion;
};
