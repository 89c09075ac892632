#pragma once
// The application object: the settings the whole program reads (serial port, language,
// start-up options). For now it holds no Qt application object, so the on-line code and
// its tests use it headless; the program's start-up fills it.

#include "app/shell/TzTuningWindow.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCommWarningHistory;
class QTreeWidgetItem;
class TzObject;
class TzOnLine;
class TzWorkspaceView;
struct TzCmdUI;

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
    // The device a port name stands for, by the rule of GetPortDevice.
    static std::string DeviceOfPort(const std::string& name);
    // The number of a "COMn" name (any case), or -1 for any other name.
    static int ComNumber(const std::string& name);

    void SetPortName(const std::string& name) { m_portName = name; }
    void SetBaudRate(const std::string& text) { m_baudRate = text; }
    void SetFormat(const std::string& text) { m_format = text; }
    void SetResponseTimeout(int ms) { m_responseTimeout = ms; }
    void SetLanguage(int language) { m_language = language; }
    void SetBlobMode(bool on) { m_bBlobMode = on; }
    const std::string& GetFormat() const { return m_format; }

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
    // Command-line options the on-line code and the drive nodes read.
    bool IsTestMode() const { return m_bTestMode; }
    void SetTestMode(bool on) { m_bTestMode = on; }
    bool IsSercosMode() const { return m_bSercosMode; }
    void SetSercosMode(bool on) { m_bSercosMode = on; }
    bool IsEngMode() const { return m_bEngMode; }
    void SetEngMode(bool on) { m_bEngMode = on; }
    bool IsKaddMode() const { return m_bKaddMode; }
    void SetKaddMode(bool on) { m_bKaddMode = on; }

    // Copies a connected drive (null: every one) into the off-line database and saves it;
    // the off-line database commands install how (none: nothing is copied).
    using OffLineCopier = std::function<bool(TzObject* drive, bool flag)>;
    using OffLineSaver = std::function<void()>;
    void SetOffLineCommands(OffLineCopier copier, OffLineSaver saver);
    bool CopyDriveToOffLine(TzObject* drive, bool flag);
    void SaveOffLineDatabase();

    // The comm warning history window: made hidden at start-up, the sink of every warning.
    void CreateCommWarnHistory();
    void DestroyCommWarnHistory();
    CCommWarningHistory* GetCommWarnHistory() const { return m_pCommWarnHistory.get(); }

    // The application's commands of the serial line, the connected drives and the
    // windows: true when the command is one of them (run, or its state in `ui`).
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui);
    // The tree items of the "On-Line Drives" branch (for View Faults, View Monitors).
    void SetWorkspace(TzWorkspaceView* tree) { m_pWorkspace = tree; }
    void OnSerialPort();
    void OnViewFaults();
    void OnViewMonitors();

    // Tuning windows: one auto-setup and two tact-time windows per family. Opening one
    // replaces the window of that kind and family; the families' root nodes close their
    // three when they go.
    enum class TuningKind { AutoSetup, TactTime, TuninglessTactTime };
    static constexpr std::size_t kTuningKinds = 3;
    static constexpr const char* kTuningFamilies[] = {"VexaA",  "VexaN",  "VexaAB", "VexaNB", "VexaAD",
                                                      "VexaND", "VexaNV", "Quen",   "Ostrel"};
    static constexpr std::size_t kTuningFamilyCount = std::size(kTuningFamilies);
    // Makes the window of a kind for a drive of the family (the tuning pages install it).
    using TuningWindowMaker = std::function<std::unique_ptr<TzTuningWindow>(TzObject* drive, TuningKind kind)>;
    void SetTuningWindowMaker(const std::string& family, TuningWindowMaker maker);
    // The refresh timer's identifier of an auto-setup window; 0 when it did not show.
    int ShowTuningWindow(const std::string& family, TuningKind kind, TzObject* drive);
    void CloseTuningWindow(const std::string& family, TuningKind kind);
    // The three windows of the family, auto-setup first.
    void CloseTuningWindows(const std::string& family);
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
    mutable std::array<TuningSlots, kTuningFamilyCount> m_tuningSlots;
    OffLineCopier m_offLineCopier;
    OffLineSaver m_offLineSaver;
    TzWorkspaceView* m_pWorkspace = nullptr;
    std::vector<QTreeWidgetItem*> m_AxisItems;
    bool m_bQuenFound = false;
    bool m_bOstrelFound = false;
    bool m_bTestMode = false;
    bool m_bSercosMode = false;
    bool m_bEngMode = false;
    bool m_bKaddMode = false;
    // ---- end of the on-line connection -------------------------------------------------

    std::string m_portName;
    std::string m_baudRate;
    std::string m_format;
    int m_responseTimeout = kDefaultResponseTimeout;
    int m_language = 0;
    bool m_bBlobMode = false;
    TzMorvaneApp* m_pPrevious = nullptr;
};
