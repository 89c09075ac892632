#pragma once
// The tree node of a cam file in the Galt drive's cam folder: exported to the PC, loaded
// into the drive's cam table, copied, cut and deleted; its label is the file's name and
// always ends in ".cam". An edited cam is saved (encoded, then written) before it leaves.
// "Properties..." (and a double-click) opens the cam editor; closing an edited cam's
// editor asks about saving it, however the editor closes (its close box, the close of the
// node's or the program's windows, the node going).

#include "framework/views/TzNodeMgr.h"

class CSizableChildFrame;
class TzCamFile;
class TzCamGalt;
class TzCamTable;
class TzCamView;
class TzStringAttribute;

class TzCamFileNodeMgr : public TzNodeMgr {
public:
    static constexpr unsigned kMenu = 250;
    static constexpr int kMenuSub = 29;
    static constexpr unsigned kExport = 32915;
    static constexpr unsigned kLoadInMemory = 32921;
    static constexpr unsigned kProperties = 32782;
    static constexpr int kImage = 45;

    static constexpr std::uint16_t kIcon = 19735;
    static constexpr unsigned kEditorHelp = 1121;

    TzCamFileNodeMgr(TzObject* file, TzTreeItem* item, TzWorkspaceView* tree);
    ~TzCamFileNodeMgr() override;

    void SetupNode() override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    bool EditName(std::string& name) override;
    // Closes the open editor as its close box does: the node asks about the unsaved edits
    // when the view goes.
    bool CloseWindows() override;
    bool IsWindowOpen() override { return m_pFrame != nullptr; }
    // Shows the open editor, or opens one over the cam as the drive has it.
    void DefaultAction() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    void OnCopy();
    void OnCut();
    void OnDelete();
    void OnExport();
    void OnLoadInMemory();

    TzCamFile* GetCamFile() const { return m_pCam; }
    CSizableChildFrame* GetFrame() const { return m_pFrame; }
    TzCamView* GetView() const { return m_pView; }

private:
    // Asks the question when the cam is modified; Yes encodes and saves. False when the
    // save was asked for and failed.
    bool OfferSave(const char* question);
    // Encodes and writes the cam; false (after the message) when it cannot be encoded.
    bool EncodeAndSave();
    TzCamGalt* GetCamFolder() const;
    TzCamTable* GetCamTable() const;
    bool IsOnLine() const;

    void SetTitle();
    void StopObservingNames();

    TzCamFile* m_pCam;
    CSizableChildFrame* m_pFrame = nullptr;
    TzCamView* m_pView = nullptr;
    TzStringAttribute* m_pCamName = nullptr;
    TzStringAttribute* m_pRootName = nullptr;
};
