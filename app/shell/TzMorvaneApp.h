#pragma once
// The application object: the settings the whole program reads (serial port, language,
// start-up options). For now it holds no Qt application object, so the on-line code and
// its tests use it headless; the program's start-up fills it.

#include <memory>
#include <string>
#include <vector>

class QTreeWidgetItem;
class TzOnLine;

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

private:
    std::unique_ptr<TzOnLine> m_pOnLine;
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
