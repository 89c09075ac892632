#pragma once
// The application object: the settings the whole program reads (serial port, language,
// start-up options). For now it holds no Qt application object, so the on-line code and
// its tests use it headless; the program's start-up fills it.

#include "app/shell/TzOffLineDevice.h"

#include <QPointer>

#include <string>
#include <vector>

class DBStorage;
class QTreeWidgetItem;
class TzKestFolder;
class TzObject;
class TzOffLineDBNodeMgr;
class TzWorkspaceView;

class TzMorvaneApp {
public:
    static constexpr const char* kSerialSection = "Serial Port";
    static constexpr const char* kPortMapSection = "Serial Port Map";
    static constexpr int kDefaultResponseTimeout = 1000;
    static constexpr int kFallbackBaudRate = 38400;

    // The settings start at their defaults. The newest application object is the
    // program's one (GetApp).
    TzMorvaneApp();
    ~TzMorvaneApp();
    TzMorvaneApp(const TzMorvaneApp&) = delete;
    TzMorvaneApp& operator=(const TzMorvaneApp&) = delete;

    static TzMorvaneApp* GetApp();

    // Reads "Port", "Baud Rate", "Format" and "Response Timeout" of the per-user section
    // "Serial Port"; a missing value keeps its default.
    void LoadSerialSettings();

    // "COMn" names are upper-cased in place; any other name (a device path) stays as it is.
    const std::string& GetPortName();
    // The baud text's leading number; 38400 when the text does not start with one.
    int GetBaudRate() const;
    // The format text is upper-cased in place. Parity: none 0, odd 1, even 2.
    unsigned char GetParity();
    unsigned char GetDataBits();
    int GetResponseTimeout() const { return m_responseTimeout; }
    // 0 English, 1 Korean, 2 Chinese.
    int GetLanguage() const { return m_language; }
    bool IsBlobMode() const { return m_bBlobMode; }

    // The device to open for the port name: a "COMn" name maps through the per-user section
    // "Serial Port Map" ("COM3" = "ttyUSB0" or a full path), else to /dev/ttyS<n-1>; any
    // other name is taken as the device path. Empty for "COM0".
    std::string GetPortDevice();

    void SetPortName(const std::string& name) { m_portName = name; }
    void SetBaudRate(const std::string& text) { m_baudRate = text; }
    void SetFormat(const std::string& text) { m_format = text; }
    void SetResponseTimeout(int ms) { m_responseTimeout = ms; }
    void SetLanguage(int language) { m_language = language; }
    void SetBlobMode(bool on) { m_bBlobMode = on; }
    const std::string& GetFormat() const { return m_format; }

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
    TzWorkspaceView* GetWorkspaceView() const;
    // The parent of the connected drives (null while there is none); Save offers to copy
    // its children into the database.
    void SetOnLineRoot(TzObject* root) { m_pOnLineRoot = root; }
    void SetTarsk(bool tarsk) { m_bTarsk = tarsk; }

    bool IsDatabaseOpen() const;
    DBStorage* GetDBStorage() const { return m_pDBStorage; }
    TzKestFolder* GetOffLineRoot() const { return m_pOffLineRoot; }
    QTreeWidgetItem* GetOffLineItem() const { return m_hOffLineItem; }
    TzOffLineDBNodeMgr* GetOffLineNodeMgr() const;
    const std::string& GetFilePath() const { return m_strFilePath; }
    // Most recent first.
    const std::vector<std::string>& GetRecentFiles();

    // The File menu.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();
    bool OnRecentFile(unsigned commandId);
    // Opens the file as the database; nonzero on success.
    int OpenDocumentFile(const std::string& path);

    // The ".tdb" file dialog; ".tdb" is appended to a name without it. True after OK.
    bool PromptForDatabaseFile(std::string& path, const std::string& title, bool open);
    // A new storage with an empty workspace named "Unsaved"; null after saying why.
    DBStorage* CreateNewDatabase();
    // A storage over the file; null after saying why.
    DBStorage* OpenDatabase(const std::string& path);
    // Makes the storage (now owned) the open database and shows it in the tree.
    void AttachDatabase(DBStorage* storage);
    // False when a window or the user refuses, or when the asked-for save failed.
    bool CloseDatabase();
    // True when saved, or when there was nothing to save.
    bool SaveDatabase();
    bool SaveWithOnLineCopy(bool suppressQuestion);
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
    void Opened(DBStorage* storage);

    QPointer<TzWorkspaceView> m_pWorkspaceView; // cleared when the tree goes
    TzObject* m_pOnLineRoot = nullptr;
    QTreeWidgetItem* m_hOffLineItem = nullptr;
    DBStorage* m_pDBStorage = nullptr;      // owned
    TzKestFolder* m_pOffLineRoot = nullptr; // owned
    TzOffLineDevice m_OffLineDevice;
    std::string m_strFilePath;
    std::vector<std::string> m_recentFiles;
    bool m_bRecentFilesLoaded = false;
    bool m_bTarsk = false;
    // ---- end of the off-line database file ------------------------------------------

private:
    std::string m_portName;
    std::string m_baudRate;
    std::string m_format;
    int m_responseTimeout = kDefaultResponseTimeout;
    int m_language = 0;
    bool m_bBlobMode = false;
    TzMorvaneApp* m_pPrevious = nullptr;
};
