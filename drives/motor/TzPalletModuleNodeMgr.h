#pragma once
// The tree node of the linear motor module page with the pallet offset table (Ostrel axes,
// Travex drive): the feedback node engine with the family's record (the "Travex Setting"
// group, "Save Parameters" and "Pallet Offset Setup"), plus the Pallet Offset Setup window.
// The window shows the current-pallet monitor and the 600 pallet records, built anew and
// reloaded from the drive at each opening, with six commands: the four flash and RAM
// commands and the table's download and upload. A transfer runs under the progress meter
// with the main window disabled; both are undone on every way out.

#include "drives/motor/TzFeedbackNodeMgr.h"
#include "framework/views/TzPropertyGroup.h"

class TzPalletModule;
class TzPropertiesView;

namespace pallet_node {

struct Record {
    feedback_node::Record node;
    unsigned windowHelp; // the Pallet Offset Setup frame's help topic
};

extern const Record kOstrel;
extern const Record kTravex;

inline constexpr unsigned kPalletOffsetSetup = 61796;
inline constexpr unsigned kWriteRamToFlash = 61797;
inline constexpr unsigned kReadRamFromFlash = 61798;
inline constexpr unsigned kWriteRamAsZero = 61799;
inline constexpr unsigned kWriteRamAsDefault = 61800;
inline constexpr unsigned kDownload = 61801;
inline constexpr unsigned kUpload = 61802;
inline constexpr std::uint16_t kWindowIcon = 256;

inline constexpr const char* kOffLine = "The Drive is Offline.";
inline constexpr const char* kDownloadQuestion = "Do you want to save pallet offset to RAM?";
inline constexpr const char* kUploadQuestion = "Do you want to load pallet offset from RAM?";
inline constexpr const char* kSaving = "Saving pallet offset to RAM...";
inline constexpr const char* kLoading = "Loading pallet offset from RAM...";

// The node of a pallet module page (Ostrel or Travex); null for any other page.
TzNodeMgr* MakeNode(TzObject* page, QTreeWidgetItem* item, TzWorkspaceView* tree);

} // namespace pallet_node

class TzPalletModuleNodeMgr : public TzFeedbackNodeMgr {
public:
    TzPalletModuleNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const pallet_node::Record& record);
    ~TzPalletModuleNodeMgr() override;

    void SetupNode() override;
    // "Pallet Offset Setup" from the menu.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The open Pallet Offset Setup window's view (null while it is closed) and its group.
    TzPropertiesView* PalletWindow() const { return m_window; }
    TzPropertyGroup& PalletGroup() { return m_palletGroup; }

protected:
    bool RunCommand(unsigned commandId) override;

private:
    TzPalletModule* Module() const;
    // "The Drive is Offline." when the page's drive is not connected; true when it is.
    bool CheckDriveOnLine() const;
    void OnPalletOffsetSetup();
    // Off line, the question, then the command (and the pause after it).
    void RunTableCommand(const char* question, const char* mnemonic, int pause);
    void OnDownloadPalletOffset();
    void OnUploadPalletOffset();
    // The monitor, then the records up to the first read that fails, without a question.
    void LoadPalletOffsets();

    const pallet_node::Record& m_pallet;
    TzPropertyGroup m_palletGroup;
    TzPropertiesView* m_window = nullptr;
};
