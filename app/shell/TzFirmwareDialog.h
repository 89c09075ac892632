#pragma once
// What the firmware upgrade dialog (TzFWUpgrade) and the batch download dialog
// (TzFWUpgradeASIC) share: the list of the on-line drives (item data: the drive object),
// the file name with its browse button, the progress bar and status text, the Begin Load,
// Cancel and Close buttons, the progress timer, the drive's disable before a download,
// its conversion into the boot-mode counterpart and the lookup of that node.
// Only one run at a time: Begin Load does nothing while a run is going on.

#include <QDialog>

#include <cstdint>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;
class QToolButton;
class TzBrokenNodeMgr;
class TzNodeMgr;
class TzObject;
class TzOnLine;

class TzFirmwareDialog : public QDialog {
public:
    // String ids of the dialogs' texts.
    enum Text : int {
        kInProgress = 45637,
        kReconnecting = 45638,
        kResetDrive = 45639,
        kComplete = 45640,
        kNotComplete = 45641,
        kConnectFailed = 45642,
        kNoDrives = 45643,
        kSelectDrive = 45644,
        kEnterFile = 45645,
        kFileMissing = 45646,
        kOpenFailed = 45647,
        kDisableQuestion = 45648,
        kCannotDisable = 45649,
        kBadFileName = 45650,
        kBadFileVersion = 45651,
        kOldFirmware = 45652,
        kOpenWindows = 45653,
        kProblemFinding = 45654,
        kCannotRestore = 45655,
    };
    static std::string Text(int id);

    // Control ids of the dialog resources.
    static constexpr int kBeginLoad = 1003;
    static constexpr int kCancelLoad = 1004;

    QListWidget* DriveList() const { return m_pList; }
    QLineEdit* FileEdit() const { return m_pFile; }
    QToolButton* BrowseButton() const { return m_pBrowse; }
    QProgressBar* Progress() const { return m_pProgress; }
    QLabel* Status() const { return m_pStatus; }
    QPushButton* BeginButton() const { return m_pBegin; }
    QPushButton* CancelButton() const { return m_pCancel; }
    QPushButton* CloseButton() const { return m_pClose; }
    // The boot-mode node of the running download (null when none runs).
    TzBrokenNodeMgr* Running() const { return m_pBroken; }
    bool IsRunning() const { return m_running; }

    // "Begin Load": one run at a time, under the wait cursor.
    void OnBeginLoad();
    virtual void OnCancelLoad();
    void OnTimer();

protected:
    // The dialog's own run, started by Begin Load.
    virtual void Run() = 0;
    // `fileLabel`: the static text above the file name; null for none.
    TzFirmwareDialog(TzOnLine* onLine, TzNodeMgr* onLineNode, QWidget* parent, const char* caption,
                     const char* fileLabel, const char* filter, const char* defaultSuffix);

    // `extra` sits between the progress bar and the buttons (the batch dialog's delay).
    void AddExtraRow(QWidget* label, QWidget* field);
    void FillDriveList();
    TzObject* SelectedDrive() const;
    static std::string ListName(TzObject* drive, int node);
    static int NodeOf(TzObject* drive);
    // Replaces the selected entry by the drive (or deletes it for null) and selects it.
    void ReplaceSelected(TzObject* drive, int node);
    void DeleteSelected();

    // The disable question for an enabled drive; false when the run must stop.
    bool DisableDrive(TzObject* drive);
    // The question about the drive's open windows; false when the user says Cancel.
    bool CloseDriveWindows(TzObject* drive);
    // The boot-mode node of the drive under "On-Line"; null when none.
    TzBrokenNodeMgr* BrokenNodeOf(TzObject* drive) const;
    // Converts the selected drive into its boot-mode counterpart and finds its node;
    // "Problem finding drive." and the entry deleted when either fails.
    TzBrokenNodeMgr* ConvertSelected(int node);

    void StartTimer(int periodMs);
    void StopTimer();
    void SetRunningControls(bool running);
    void SetStatus(const std::string& text);
    void Repaint();
    static void Show(const std::string& text, unsigned type = 0);
    static bool AskOkCancel(const std::string& text);

    // The wait cursor for the life of the object.
    struct WaitCursor {
        WaitCursor();
        ~WaitCursor();
        WaitCursor(const WaitCursor&) = delete;
        WaitCursor& operator=(const WaitCursor&) = delete;
    };

    // Marks a run for its life; Begin Load is refused while one lasts.
    class RunGuard {
    public:
        explicit RunGuard(TzFirmwareDialog& dialog);
        ~RunGuard();
        RunGuard(const RunGuard&) = delete;
        RunGuard& operator=(const RunGuard&) = delete;

    private:
        TzFirmwareDialog& m_dialog;
    };

    TzOnLine* m_pOnLine;
    TzNodeMgr* m_pOnLineNode;
    TzBrokenNodeMgr* m_pBroken = nullptr;
    int m_node = 0;

private:
    void Browse();

    QListWidget* m_pList = nullptr;
    QLineEdit* m_pFile = nullptr;
    QToolButton* m_pBrowse = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QLabel* m_pStatus = nullptr;
    QPushButton* m_pBegin = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pClose = nullptr;
    QTimer* m_pTimer = nullptr;
    class QGridLayout* m_pExtra = nullptr;
    std::string m_filter;
    std::string m_suffix;
    bool m_running = false;
};
