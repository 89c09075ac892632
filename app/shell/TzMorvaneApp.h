#pragma once
// The application object: start-up and shut-down of the program, the options of its
// command line, the serial settings in use, the language library, the main window with its
// panes and the window-placement memory. The serial settings and option flags are plain
// data, so the on-line code and its tests use the object headless; InitInstance builds the
// user interface once a Qt application exists.

#include "app/shell/TzCommandLineInfo.h"
#include "app/shell/TzOffLineDevice.h"

#include <QDialog>
#include <QPointer>

#include "app/services/TzAppModes.h"
#include "app/services/TzAppCommandRunner.h"
#include "app/services/TzFirmwareCommands.h"
#include "app/services/TzOffLineCopy.h"
#include "app/services/TzScopeLogWriter.h"
#include "app/services/TzTuningWindowHost.h"
#include "app/shell/TzTuningWindow.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCommWarningHistory;
class CGridControlFactory;
class QSplashScreen;
class QWidget;
namespace platform {
class MessagePresenter;
}
class TzIdlePump;
class TzLanguageLibrary;
class TzBatchAnswers;
class TzLoadLog;
class TzMainFrame;
class TzNodeMgr;
struct TzCmdUI;
class TzScopeLog;
class TzWorkspaceView;
class DBStorage;
class TzKestFolder;
class TzObject;
class TzOffLineDBNodeMgr;
class QTreeWidgetItem;
class TzObject;
class TzOnLine;
class TzUlongOptions;
class TzWorkspaceView;
struct TzCmdUI;

// The services the drive pages use are its bases, each in a small header of app/services/.
class TzMorvaneApp : public TzAppModes,
                     public TzTuningWindowHost,
                     public TzOffLineCopy,
                     public TzScopeLogWriter,
                     public TzFirmwareCommands,
                     public TzAppCommandRunner {
public:
    static constexpr const char* kSerialSection = "Serial Port";
    static constexpr const char* kPortMapSection = "Serial Port Map";
    static constexpr const char* kPlacementSection = "Window Placement";
    static constexpr int kDefaultResponseTimeout = 1000;
    static constexpr int kFallbackBaudRate = 38400;
    // Splash bitmaps of the editions.
    static constexpr int kSplashTarsk = 282;
    static constexpr int kSplashHbr = 283;
    static constexpr int kSplashStandard = 270;
    // How long the splash stands at most: the start-up choice answered closes it sooner.
    static constexpr int kSplashMs = 2500;
    // Application commands of the main window's menus and toolbars.
    static constexpr unsigned kCmdAbout = 57664;
    static constexpr unsigned kCmdExit = 57665;
    static constexpr unsigned kCmdTipOfDay = 32883;
    static constexpr unsigned kCmdTest = 33113;
    static constexpr unsigned kCmdRestoreHiddenMessages = 304;
    static constexpr unsigned kCmdUserOptions = 32957;
    static constexpr unsigned kCmdMotorDatabase = 42638;
    static constexpr unsigned kCmdFileNew = 57600;
    static constexpr unsigned kCmdFileOpen = 57601;
    static constexpr unsigned kCmdFileClose = 32781;
    static constexpr unsigned kCmdFileSave = 32821;
    static constexpr unsigned kCmdFileSaveAs = 32780;

    // The settings start at their defaults. The newest application object is the
    // program's one (GetApp).
    TzMorvaneApp();
    virtual ~TzMorvaneApp();
    TzMorvaneApp(const TzMorvaneApp&) = delete;
    TzMorvaneApp& operator=(const TzMorvaneApp&) = delete;

    static TzMorvaneApp* GetApp();
    // Appends the 24 product codes that drives report in parameter 702, each with its
    // brand and series text; a null list is ignored. The list is the same in every
    // edition, so it needs no running application.
    static void AddProductCodeOptions(TzUlongOptions* options);

    // ---- Start-up and shut-down -------------------------------------------------------
    // Start-up with the program's arguments (the program name first); false ends the
    // program (ExitInstance still runs).
    bool InitInstance(const std::vector<std::string>& arguments);
    // Shut-down; the process exit code (m_nExitCode when it is not 0).
    int ExitInstance();
    // The help entry point: the running modal dialog's help context replaces the topic.
    void WinHelp(unsigned topic, unsigned command);
    unsigned GetLastHelpTopic() const { return m_nLastHelpTopic; }
    bool RestoreWindowPlacement(QWidget* window);
    void SaveWindowPlacement(QWidget* window);

    TzMainFrame* GetMainFrame() const { return m_pMainFrame; }
    TzWorkspaceView* GetWorkspaceView() const;
    QWidget* GetOutputView() const { return m_pOutputView; }
    int GetSplashBitmap() const { return m_nSplashBitmap; }
    // The edition's splash from the main window's creation to the end of the start-up
    // choice (hidden once its time is up or the choice is answered); null before and after.
    QSplashScreen* GetSplash() const { return m_pSplash.get(); }
    int GetExitCode() const { return m_nExitCode; }
    // The program editor's line numbers ("Line Numbers"/"Show"), written back at exit.
    bool m_bShowLineNumbers = true;

    // ---- Command-line options ----------------------------------------------------------
    // Copies every option of the parsed command line into the application.
    void CopyOptions(const TzCommandLineInfo& info);
    // The editions and modes (IsEngMode, m_bTarsk, ...) are the TzAppModes base's.
    bool m_bComOverride = false;
    std::string m_strComOverride;
    // The batch loader the command line asked for and its file argument.
    TzCommandLineInfo::BatchLoader m_nBatchLoader = TzCommandLineInfo::BatchLoader::None;
    std::string m_strCommandLineFile;

    // ---- Serial settings in use ---------------------------------------------------------
    // Reads "Port", "Baud Rate", "Format" and "Response Timeout" of the per-user section
    // "Serial Port"; a missing value keeps its default.
    void LoadSerialSettings();
    // Start-up's reading: the port override replaces the port, which is written back in
    // every case; other missing values are written with their defaults.
    void ReadSerialSettings();

    // "COMn" names are upper-cased in place; any other name (a device path) stays as it is.
    const std::string& GetPortName();
    // The baud text's leading number; 38400 when the text does not start with one.
    int GetBaudRate() const;
    // The format text is upper-cased in place. Parity: none 0, odd 1, even 2.
    unsigned char GetParity();
    unsigned char GetDataBits();
    int GetResponseTimeout() const { return m_responseTimeout; }
    // The device to open for the port name: a "COMn" name maps through the per-user section
    // "Serial Port Map" ("COM3" = "ttyUSB0" or a full path), else to /dev/ttyS<n-1>; any
    // other name is taken as the device path. Empty for "COM0".
    std::string GetPortDevice();
    // The device a port name stands for, by the rule of GetPortDevice.
    static std::string DeviceOfPort(const std::string& name);
    // The number of a "COMn" name (any case), or -1 for any other name.
    static int ComNumber(const std::string& name);

    void SetPortName(const std::string& name) { m_portName = name; }
    void SetBaudRate(const std::string& text) { m_baudRate = text; }
    void SetFormat(const std::string& text) { m_format = text; }
    void SetResponseTimeout(int ms) { m_responseTimeout = ms; }
    const std::string& GetFormat() const { return m_format; }
    const std::string& GetBaudText() const { return m_baudRate; }

    // ---- Language -----------------------------------------------------------------------
    // GetLanguage and SetLanguage: the TzAppModes base's.
    bool IsLanguageLibraryLoaded() const;

    // ---- Scope log ----------------------------------------------------------------------
    bool CreateScopeLogMapping();
    bool WriteScopeLog(const std::vector<double>& samples) override;
    bool ReadScopeLogTime(double& timeStamp) override;

    // ---- Messages, options and small dialogs ----------------------------------------------
    void ShowDriveAddedMessage(const std::string& driveName);
    void OnRestoreHiddenMessages();
    void OnUserOptions();
    int ReadCopyDepth();
    int m_nCopyDepth = 0;
    void OnMotorDatabase();
    void OnAppAbout();
    void ShowTipOfDay(bool force);
    void OnTipOfDay() { ShowTipOfDay(true); }
    // The "Test" command: the self-test runner (only with the "Test" option).
    void OnTest();
    // The on-line node's "Self-Test" (only with the "Test" option): WriteCopyTest.
    void RunSelfTest();
    // Writes the workspace's copy probe (whether each top node takes Copy) into
    // "CopyTest.txt" in the working folder.
    void WriteCopyTest();

    // Runs an application command of the main window's menus, toolbars and accelerators
    // (their table: TzAppCommands); false when the application has no handler for it.
    bool OnCommand(unsigned command) override;
    // The state of such a command; false when the application has no handler for it.
    bool OnUpdateCommand(unsigned command, TzCmdUI& ui) override;

    // ---- Application commands --------------------------------------------------------------
    // Whether a drive is connected (a child of the on-line root).
    bool HasConnectedDrive() const;
    // "Replace (All Axes)": asks, then ReplaceAllAxes.
    void OnReplaceAllAxes();
    // Copies the off-line root's children, from the first on, into the connected Quen and
    // Ostrel drives in their on-line order; other drives are passed over. False when
    // nothing could be paired (no drive connected, no database) or a copy failed.
    bool ReplaceAllAxes();
    // With one connected drive and one off-line drive, copies the off-line drive into the
    // connected one; false otherwise, or when the copy failed.
    bool ReplaceSingleDrive();
    // Closes the database's windows, then, unless one refused, the on-line windows.
    void OnCloseAll();
    // Show or hide the pane of the workspace or the output view.
    void OnViewWorkspace();
    void OnViewOutput();
    bool IsWorkspaceVisible() const;
    bool IsOutputVisible() const;
    // The print view's page set-up, else the printer's own.
    void OnPrintSetup();
    // The Insert commands: forwarded to the database node while a database is open.
    void OnInsertDrive(unsigned command);
    // The firmware dialogs: the menu commands run them, then rescan the line.
    void OnUpgradeFirmware() override;
    void OnBatchDownload() override;
    // The batch download dialog without the rescan of the menu command.
    virtual bool RunBatchDownload();
    // The communications recovery wizard; false when it did not run.
    bool OnRecoverCommunications();

    // ---- Off-line database: the state the main window asks for ---------------------------
    virtual bool IsDatabaseOpen() const;
    // Asks the database node to close its windows; false when one refuses.
    virtual bool CloseDatabaseWindows();
    // Every window of the workbook asked to close as its close box asks: the database's,
    // then the connected drives', then any that no node holds. False as soon as one stays
    // open (with what it holds); the windows after it stay too.
    virtual bool CloseAllWindows();
    virtual bool IsDatabaseModified() const;
    virtual std::string GetDatabaseName() const;
    // File Save; true when saved, or when there was nothing to save.
    virtual bool SaveDatabase();
    // Opens the file as the database; false when it was not opened.
    virtual bool OpenDocumentFile(const std::string& path);
    virtual TzOffLineDBNodeMgr* GetOffLineNodeMgr() const;
    // File New and File Open (commands 57600 and 57601).
    virtual void OnFileNew();
    virtual void OnFileOpen();
    // Whether the file commands exist (the start-up choice is offered only then).
    virtual bool HasFileCommands() const { return true; }

    // ---- On-line connection (the on-line root fills these in) -----------------------------
    virtual TzNodeMgr* GetOnLineNodeMgr() const;
    // Files a comm warning in the warning history window.
    virtual void AddCommWarning(const std::string& text);
    // Stops the motions the user left running, then offers to disable the enabled drives,
    // when the main window closes.
    virtual void OfferDisableOnClose();
    // Every motion the user started and has not stopped since is stopped, before any window
    // of the program closes (a window's own close gives its drive other commands).
    virtual void StopRunningMotions();

    // ---- Self-test entry points of the main window (only with the "Test" option) ----------
    // The firmware upgrade dialog without the rescan of the menu command.
    virtual bool RunFirmwareUpgrade();
    // Save, after offering to copy the connected drives into the database.
    virtual bool SaveWithOnLineCopy(bool suppressQuestion);
    // File Open, then the copy of the opened drives into the connected ones.
    virtual bool LoadIntoConnectedDrives();
    // Runs one command-line batch loader on the file; false when the load failed.
    virtual bool RunBatchLoader(TzCommandLineInfo::BatchLoader loader, const std::string& path);

protected:
    // ---- Start-up hook points -----------------------------------------------------------
    // Each is a step of start-up or shut-down that another part of the program carries
    // out; until it exists the step does nothing (and start-up goes on).
    virtual void InstallObjectFactory() {}
    // The row factory goes to the monitor set-ups, monitor views and node managers, with
    // the engineering option; shut-down takes it from them and deletes it.
    virtual void InstallRowFactory();
    virtual void DeleteRowFactory();
    virtual void ReadScanInfo();
    virtual void RegisterEditorLanguages() {}
    virtual void CreateDocumentTemplates() {}
    virtual void DeleteDocumentTemplates() {}
    // The view of the output pane and the hidden print view.
    virtual QWidget* CreateOutputView();
    virtual void CreatePrintView();
    virtual void AddWorkspaceRoots();
    // The start-up choice when no database was opened from the command line, in front of
    // the splash while that stands.
    void RunStartupChoice();
    // Takes the splash off the screen; the window itself stays until start-up is done with
    // it (the start-up choice is its child).
    void CloseSplash();
    virtual std::vector<std::string> EnumeratePorts();
    virtual void StartFirstScan();
    virtual void CreateCommWarnHistory();
    virtual void DeleteCommWarnHistory();
    virtual void DeleteToolWindows() {}
    virtual void ShutdownOnLine();
    // ---- The off-line database file -------------------------------------------------
    // At most one ".tdb" file is open. Its storage works on a private copy in the run's
    // temporary folder; the file on disk changes only when it is saved, and a save writes
    // a complete new file beside the old one before it takes its place.
public:
    static constexpr const char* kLastOpenFile = "LastOpenFile";
    static constexpr const char* kRecentFileSection = "Recent File List";
    static constexpr int kRecentFileCount = 4;
    static constexpr unsigned kFirstRecentFile = 57616;
    static constexpr unsigned kLastRecentFile = 57631;

    void SetWorkspaceView(TzWorkspaceView* view);
    // The parent of the connected drives whose copy Save offers: this one when set (a
    // test's), else the on-line root.
    void SetOnLineRoot(TzObject* root) { m_pOnLineRoot = root; }

    DBStorage* GetDBStorage() const { return m_pDBStorage; }
    TzKestFolder* GetOffLineRoot() const { return m_pOffLineRoot; }
    QTreeWidgetItem* GetOffLineItem() const { return m_hOffLineItem; }
    const std::string& GetFilePath() const { return m_strFilePath; }
    // Most recent first.
    const std::vector<std::string>& GetRecentFiles();

    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();
    bool OnRecentFile(unsigned commandId);

    // The ".tdb" file dialog; ".tdb" is appended to a name without it. True after OK.
    bool PromptForDatabaseFile(std::string& path, const std::string& title, bool open);
    // A new storage with an empty workspace named "Unsaved"; null after saying why.
    DBStorage* CreateNewDatabase();
    // A storage over the file; null after saying why.
    DBStorage* OpenDatabase(const std::string& path);
    // Makes the storage (now owned) the open database and shows it in the tree. A tree that
    // cannot be built from it (a damaged file) is said with its reason and thrown away with
    // the storage: false, and no database is open; so is one whose building the user
    // cancelled, without a word.
    bool AttachDatabase(DBStorage* storage);
    // What the last attach said it left out of the tree or put in the place of what it left
    // out, in the one message it said; empty when it left nothing out.
    const std::string& GetOpenLeftOut() const { return m_strOpenLeftOut; }
    // False when a window or the user refuses, or when the asked-for save failed.
    virtual bool CloseDatabase();
    // Copies the connected drives (or only the one) into the database. False when a copy
    // stopped before its end (nothing of it is placed, the drives after it are not copied),
    // and, for one drive, when it was not copied.
    bool CopyOnLineToOffLine(TzObject* only, bool suppressQuestion);
    // Inserts the database's root item (the on-line root item is the on-line branch's).
    void AddWorkspaceRoot(TzWorkspaceView* view, bool online);
    // The root folder's record, named after the file, unless the database has it.
    bool EnsureRootFolder(DBStorage* storage);
    // A new storage in the run's temporary folder, which is also its base directory.
    DBStorage* CreateOffLineStorage();

private:
    bool SaveAs();
    // Deletes the open database's node, objects and storage without asking.
    void ReleaseDatabase();
    void RememberLastFile(const std::string& path);
    void AddRecentFile(const std::string& path);
    void RemoveRecentFile(std::size_t index);
    void LoadRecentFiles();
    void StoreRecentFiles();
    // Attaches the opened storage and remembers its file.
    bool Opened(DBStorage* storage);
    TzObject* ConnectedDrivesRoot() const;

    TzObject* m_pOnLineRoot = nullptr;
    // The last attach stopped by the user's Cancel (not a damaged file).
    bool m_bOpenCancelled = false;
    std::string m_strOpenLeftOut;
    QTreeWidgetItem* m_hOffLineItem = nullptr;
    DBStorage* m_pDBStorage = nullptr;      // owned
    TzKestFolder* m_pOffLineRoot = nullptr; // owned
    TzOffLineDevice m_OffLineDevice;
    std::string m_strFilePath;
    std::vector<std::string> m_recentFiles;
    bool m_bRecentFilesLoaded = false;
    // ---- end of the off-line database file ------------------------------------------

private:
    bool StartUserInterface();
    void InstallUserInterfaceHooks();
    void RemoveUserInterfaceHooks();
    void InstallMessagePresenter();
    void RemoveMessagePresenter();
    // Writes the loader's failure line to standard output and sets the exit code.
    void ReportBatchFailure(TzCommandLineInfo::BatchLoader loader);
    // A loader's progress text on standard output, with "Quiet" as without.
    void LoaderProgress(const char* text) const;
    // The firmware loader of a Vexa line (the row of its table): node 1, the line's scan
    // type, 115200 baud; the drive's boot mode, the image read and checked as the upgrade
    // dialog checks it, the three steps, the image, the rescan.
    bool LoadVexaFirmware(int row, const std::string& path);
    // The scan of a loader (TzOnLine::ScanNode) while the drive is looked for: what the
    // boxes of the scan only report does not fail the load.
    int FindDrive(int node, TzObject*& drive, std::string& message, int scanType);
    // Whether a box answered for the user has failed the load; then its line is logged.
    // Asked before a loader says it completed.
    bool LoadSpoiled(TzLoadLog& log) const;
    // The start every loader shares: the port settings (`baud`; the response time-out
    // unless 0), the on-line root set up and the drive found at the node with the scan
    // type. Null after logging why (the message after `lead`).
    TzObject* StartLoader(TzLoadLog& log, const std::string& lead, const char* baud, int timeoutMs, int node,
                          int scanType);
    // The Fenn firmware loader: node 0, the image read and checked whole, the boot-mode
    // drive's upgrade switch, the S-record lines, the reset.
    bool LoadFennFirmware(const std::string& path);
    // The Galt firmware loader: node 1, the image read and checked whole, the flash
    // services of the boot-mode drive, the checksum word, the restart checked.
    bool LoadGaltFirmware(const std::string& path);
    // Copies the first drive of a ".tdb" file, a Fenn drive, into the drive at node 0.
    bool LoadFennParameters(const std::string& path);
    // A driver program (`driver`) or a plain file into the Galt drive root's folder of it.
    // A driver's Powerup Mode is the drive's own after an overwrite; after a write that
    // failed nothing more is written or saved.
    bool LoadGaltFile(const std::string& path, bool driver);
    // A firmware dialog of the menus, then a rescan.
    void RunFirmwareCommand(bool (TzMorvaneApp::*dialog)());
    // Copies the off-line drive into the connected one under the on-line node's progress;
    // false, after saying so, when the copy did not complete.
    bool CopyIntoConnectedDrive(TzObject* connected, TzObject* offline);

    // Main window and panes.
    TzMainFrame* m_pMainFrame = nullptr;
    QPointer<TzWorkspaceView> m_pWorkspaceView; // cleared when the tree goes
    QWidget* m_pOutputView = nullptr;
    std::unique_ptr<TzIdlePump> m_pIdlePump;
    std::unique_ptr<CGridControlFactory> m_pGridControlFactory;
    int m_nSplashBitmap = 0;
    std::unique_ptr<QSplashScreen> m_pSplash;
    unsigned m_nLastHelpTopic = 0;
    bool m_bUserInterface = false;
    std::shared_ptr<platform::MessagePresenter> m_pPresenter;

    // Serial settings.

public:
    // ---- On-line connection ------------------------------------------------------------
    // The on-line root, made on first use and kept for the whole run.
    TzOnLine& GetOnLine();
    bool HasOnLine() const { return m_pOnLine != nullptr; }
    // The tree items of the connected Quen and Ostrel drive roots, in the order the
    // on-line tree added them, and whether the scan found such drives.
    void ClearAxisItems();
    void AddAxisItem(QTreeWidgetItem* item) { m_AxisItems.push_back(item); }
    const std::vector<QTreeWidgetItem*>& GetAxisItems() const { return m_AxisItems; }
    void SetQuenFound(bool found) { m_bQuenFound = found; }
    void SetOstrelFound(bool found) { m_bOstrelFound = found; }
    bool IsQuenFound() const { return m_bQuenFound; }
    bool IsOstrelFound() const { return m_bOstrelFound; }

    // Copies a connected drive (null: every one) into the off-line database (a new one when
    // none is open) under its name; false when the copy stopped or nothing was copied.
    bool CopyDriveToOffLine(TzObject* drive, bool flag) override;
    void SaveOffLineDatabase() override;

    // The comm warning history window, made hidden at start-up.
    CCommWarningHistory* GetCommWarnHistory() const { return m_pCommWarnHistory.get(); }

    void OnSerialPort();
    // The "Solt Host Command" terminal (command 33112) and the "Host Command" terminal of
    // the Brenn protocol (33119): each made on first use, shown every time.
    void OnSoltHostCommand();
    // A new "Fenn Host Command" terminal each time (the one before, hidden or not, goes).
    void OnKestHostCommand();
    void OnBrennHostCommand();
    // The drive models' notices shown in the main window ("Message7" and the warning bar of
    // old firmware in new hardware).
    void InstallDriveNotices(TzMainFrame* frame);
    void RemoveDriveNotices();
    QDialog* GetSoltHostCmnd() const { return m_pSoltHostCmnd.get(); }
    QDialog* GetKestHostCmnd() const { return m_pKestHostCmnd.get(); }
    QDialog* GetBrennHostCmnd() const { return m_pBrennHostCmnd.get(); }
    void OnViewFaults();
    void OnViewMonitors();

    // Tuning windows: one auto-setup and two tact-time windows per family. Opening one
    // replaces the window of that kind and family; the families' root nodes close their
    // three when they go. The kinds, the families and the maker: TzTuningWindowHost.
    void SetTuningWindowMaker(const std::string& family, TuningWindowMaker maker) override;
    int ShowTuningWindow(const std::string& family, TuningKind kind, TzObject* drive) override;
    void CloseTuningWindow(const std::string& family, TuningKind kind) override;
    void CloseTuningWindows(const std::string& family) override;
    TzTuningWindow* GetTuningWindow(const std::string& family, TuningKind kind) const;

#define TZ_TUNING_LAUNCHERS(F)                                                                                  \
    int ShowAutoSetup##F(TzObject* drive) { return ShowTuningWindow(#F, TuningKind::AutoSetup, drive); }       \
    void ShowTactTime##F(TzObject* drive) { ShowTuningWindow(#F, TuningKind::TactTime, drive); }               \
    void ShowTuninglessTactTime##F(TzObject* drive) { ShowTuningWindow(#F, TuningKind::TuninglessTactTime, drive); } \
    void CloseAutoSetup##F() { CloseTuningWindow(#F, TuningKind::AutoSetup); }                                  \
    void CloseTactTime##F() { CloseTuningWindow(#F, TuningKind::TactTime); }                                    \
    void CloseTuninglessTactTime##F() { CloseTuningWindow(#F, TuningKind::TuninglessTactTime); }
    TZ_TUNING_LAUNCHERS(VexaA)
    TZ_TUNING_LAUNCHERS(VexaN)
    TZ_TUNING_LAUNCHERS(VexaAB)
    TZ_TUNING_LAUNCHERS(VexaNB)
    TZ_TUNING_LAUNCHERS(VexaAD)
    TZ_TUNING_LAUNCHERS(VexaND)
    TZ_TUNING_LAUNCHERS(VexaNV)
    TZ_TUNING_LAUNCHERS(Quen)
    TZ_TUNING_LAUNCHERS(Ostrel)
#undef TZ_TUNING_LAUNCHERS

private:
    struct TuningSlots {
        TuningWindowMaker maker;
        std::array<std::unique_ptr<TzTuningWindow>, kTuningKinds> windows;
    };
    TuningSlots* SlotsOf(const std::string& family) const;

    std::unique_ptr<TzOnLine> m_pOnLine;
    std::unique_ptr<CCommWarningHistory> m_pCommWarnHistory;
    std::unique_ptr<QDialog> m_pSoltHostCmnd;
    std::unique_ptr<QDialog> m_pKestHostCmnd;
    std::unique_ptr<QDialog> m_pBrennHostCmnd;
    mutable std::array<TuningSlots, kTuningFamilyCount> m_tuningSlots;
    QTreeWidgetItem* m_hOnLineItem = nullptr;
    std::vector<QTreeWidgetItem*> m_AxisItems;
    bool m_bQuenFound = false;
    bool m_bOstrelFound = false;
    // ---- end of the on-line connection -------------------------------------------------

    std::string m_portName;
    std::string m_baudRate;
    std::string m_format;
    int m_responseTimeout = kDefaultResponseTimeout;
    // The boxes answered for the user while a command-line loader runs.
    TzBatchAnswers* m_pBatchAnswers = nullptr;

    // Language (the number is the TzAppModes base's).
    std::unique_ptr<TzLanguageLibrary> m_hLanguageLib;

    // Scope log.
    std::unique_ptr<TzScopeLog> m_pScopeLog;

    // Off-line database: storage, root folder, tree item and off-line device.

    // Document templates.

    // Tool windows: comm warning history, tuning and auto-setup windows.

    // Exit.
    int m_nExitCode = 0;
    TzMorvaneApp* m_pPrevious = nullptr;
};
