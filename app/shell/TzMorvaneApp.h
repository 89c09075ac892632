#pragma once
// The application object: the settings the whole program reads (serial port, language,
// start-up options). For now it holds no Qt application object, so the on-line code and
// its tests use it headless; the program's start-up fills it.

#include <string>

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

private:
    std::string m_portName;
    std::string m_baudRate;
    std::string m_format;
    int m_responseTimeout = kDefaultResponseTimeout;
    int m_language = 0;
    bool m_bBlobMode = false;
    TzMorvaneApp* m_pPrevious = nullptr;
};
