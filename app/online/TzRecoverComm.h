#pragma once
// The communications recovery wizard: reaches a Fenn drive whose address, baud rate and
// frame format are unknown. The PC listens at 9600 baud, 8 data bits, no parity while the
// user powers the drive up; the scanning page polls node 254 every 500 ms until the drive
// answers, and the last page writes the drive's new settings and keeps the PC's for the
// caller, who stores them. Four pages on the framework's step dialog: TzRCConfirm,
// TzRCConnect, TzRCScanning and TzRCCommSetup.

#include "framework/views/TzWizardSheet.h"

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class TzOnLine;
class TzObject;

class TzRecoverComm : public TzWizardSheet {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 32887;
    static constexpr int kRecoveryNode = 254;
    static constexpr const char* kListenBaud = "9600";
    static constexpr const char* kListenFormat = "8 Data Bits, No Parity";

    // The PC texts are shown on the last page and read back after Finish.
    TzRecoverComm(TzOnLine& online, const std::string& pcBaud, const std::string& pcFormat,
                  QWidget* parent = nullptr);
    ~TzRecoverComm() override;

    // The drive the scanning page found (attached to the on-line root), or null.
    TzObject* GetDrive() const { return m_pDrive; }
    void SetDrive(TzObject* drive) { m_pDrive = drive; }
    // Takes the found drive off the on-line root and deletes it.
    void DropDrive();
    TzOnLine& GetOnLine() const { return m_online; }

    std::string GetPCBaudRate() const { return m_pcBaud; }
    std::string GetPCFormat() const { return m_pcFormat; }
    void SetPCSettings(std::string baud, std::string format)
    {
        m_pcBaud = std::move(baud);
        m_pcFormat = std::move(format);
    }

    void reject() override;

private:
    TzOnLine& m_online;
    TzObject* m_pDrive = nullptr;
    std::string m_pcBaud;
    std::string m_pcFormat;
};

class TzRCConfirm : public TzWizardPage {
    Q_OBJECT
public:
    TzRCConfirm();
    void OnInitDialog() override;
    void OnSetActive() override;
};

class TzRCConnect : public TzWizardPage {
    Q_OBJECT
public:
    TzRCConnect();
    void OnInitDialog() override;
    // Every on-line drive leaves the workspace.
    void OnSetActive() override;
};

class TzRCScanning : public TzWizardPage {
    Q_OBJECT
public:
    static constexpr int kPollMs = 500;

    TzRCScanning();
    void OnInitDialog() override;
    // Starts polling.
    void OnSetActive() override;
    // Leaving the page stops polling.
    int OnWizardBack() override;
    int OnWizardNext() override;
    bool IsPolling() const;
    // One poll of node 254 (the timer's work; tests call it too).
    void OnTimer();

private:
    QTimer* m_timer;
    QLabel* m_status = nullptr;
};

class TzRCCommSetup : public TzWizardPage {
    Q_OBJECT
public:
    TzRCCommSetup();
    void OnInitDialog() override;
    // Loads the drive's settings and the caller's PC settings into the controls.
    void OnSetActive() override;
    // Disables an enabled drive (asked first), checks and writes the four settings,
    // sends "10A1" to node 254 and drops the drive; false keeps the page open.
    bool OnWizardFinish() override;

    QComboBox* PcBaud() const { return m_pcBaud; }
    QComboBox* PcFormat() const { return m_pcFormat; }
    QComboBox* DriveBaud() const { return m_driveBaud; }
    QComboBox* DriveFormat() const { return m_driveFormat; }
    QLineEdit* DriveAddress() const { return m_driveAddress; }
    QLineEdit* BroadcastAddress() const { return m_broadcastAddress; }

private:
    TzRecoverComm* Recover() const;

    QComboBox* m_pcFormat = nullptr;
    QComboBox* m_pcBaud = nullptr;
    QComboBox* m_driveFormat = nullptr;
    QComboBox* m_driveBaud = nullptr;
    QLineEdit* m_driveAddress = nullptr;
    QLineEdit* m_broadcastAddress = nullptr;
};
