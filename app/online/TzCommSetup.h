#pragma once
// The serial port dialog: port, baud rate, character format and the response timeout of
// every drive exchange. It only edits the four values its caller hands in; storing them
// and opening the line with them is the caller's work. It also lists the serial ports the
// machine has (UART, USB and ACM serial devices), each under a stable "COMn" name: a
// device met for the first time is given the lowest free name, recorded in the per-user
// port map, so that it keeps its name when other adapters come and go.

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
#include <QStringList>

class TzCommSetup : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 254;
    static constexpr int kPortListId = 1024;
    static constexpr int kBaudListId = 1025;
    static constexpr int kFormatListId = 1026;
    static constexpr int kTimeoutId = 1326;
    static constexpr int kHelpTopic = 1111;
    static constexpr int kMinTimeout = 200;
    static constexpr int kMaxTimeout = 60000;
    static constexpr int kHighestPort = 128;

    // One port found.
    struct SSerInfo {
        std::string strDevPath;        // the device to open
        std::string strPortName;       // its "COMn" name
        std::string strFriendlyName;   // the description followed by " (COMn)"
        bool bUsbDevice = false;
        std::string strPortDesc;
    };

    explicit TzCommSetup(QWidget* parent = nullptr);

    // Where the devices are looked for (the kernel's tty classes and the device folder);
    // tests point them at a folder of their own.
    void SetDeviceRoots(const std::string& ttyClassDir, const std::string& deviceDir);

    // Shows the values in the controls and lists the ports; run it through TzModalDialog.
    void Prepare();
    // Reads the controls back; false (after saying why, with the control focused) when a
    // value is out of its limits.
    bool Exchange();
    void accept() override;
    // The port list is filled afresh each time it is opened.
    void OnDropDownPort();

    // The display names of the ports, in order; returns their number.
    int GetPortNames(QStringList& names);
    void ListPorts(std::vector<SSerInfo>& ports);
    // The name shown for a port: the "COMn" at the end of its friendly name, else the whole.
    static std::string DisplayName(const std::string& friendlyName);

    int m_nResponseTimeout = 1000;
    std::string m_strBaudRate = "115200";
    std::string m_strFormat = "8 Data, No Parity";
    std::string m_strPort;

    QComboBox* GetPortList() const { return m_pPortList; }
    QComboBox* GetBaudList() const { return m_pBaudList; }
    QComboBox* GetFormatList() const { return m_pFormatList; }
    QLineEdit* GetTimeoutEdit() const { return m_pTimeout; }

private:
    void FillPorts();
    void SelectPort();

    std::string m_ttyClassDir = "/sys/class/tty";
    std::string m_deviceDir = "/dev";
    QComboBox* m_pPortList;
    QComboBox* m_pBaudList;
    QComboBox* m_pFormatList;
    QLineEdit* m_pTimeout;
};
