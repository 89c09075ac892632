#pragma once
// The root of the "On-Line" branch: every drive that answers on the serial line hangs
// under it with the storage and device through which it talks to the drive. It owns the
// serial port and the PCCC messenger, keeps the attached drives by node number, keeps the
// scan settings, and drives the scan: Refresh starts it, and the idle notifications probe
// one node after the other, one family per notification. Drives whose link was lost are removed at the next
// idle notification.

#include "app/online/TzScanFamily.h"
#include "app/online/TzScanInfo.h"
#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

class PCCC;
class SerialComm;
class TzScanning;

class TzOnLine : public TzObject, public platform::Observer {
public:
    // Results of ScanNode and of the node commands.
    enum Result : int {
        NoRemark = 0,          // attached without comment, or nothing answered
        FirmwareTooOld = 1,    // attached in boot mode (when the family has it)
        FirmwareTooNew = 2,    // nothing attached
        FirmwareOlder = 3,     // attached
        FirmwareNewer = 4,     // attached
        FamilyCommError = 5,   // the one family asked could not be asked
        ExchangeFailed = 6,    // a node command did not go through
    };

    TzOnLine();
    ~TzOnLine() override;

    // Adds a drive that has a device with an on-line storage: maps its node, observes its
    // storage and registers for idle notifications.
    void AddChild(TzObject* drive, bool notify) override;
    // Sets up the serial line and makes the PCCC messenger.
    void Init() override;
    // Starts a scan of the line (a new port set-up first); the idle steps carry it out.
    // While a long operation works on an attached drive, the scan starts at the first idle
    // step after it.
    void Refresh() override;
    // Unlinks the drive, takes its device off it and its pages, then deletes the device
    // and the storage. The caller deletes the drive.
    void RemoveChild(TzObject* drive) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The scan types of the legacy lines, which the scan-settings table does not hold.
    static constexpr int kFennScanType = 1;  // Kest protocol, nodes 0 to 255
    static constexpr int kGaltScanType = 2;  // DF1 with PCCC, nodes 1 to 254
    static constexpr int kGaltDriveClass = 16;

    // Finds the drive at the node, family by family (scan type 0: all ASCII families; a
    // family's own type: that family; 1 and 2: the Fenn and Galt drives; any other: none),
    // and attaches it. Whatever was attached at the node is removed first. `message` is
    // set for every result but 0.
    int ScanNode(int node, TzObject*& drive, std::string& message, int scanType);
    // The judgement of a rescan after a firmware image went out, from ScanNode's result and
    // drive: the drive answers from its boot loader (a too-old drive, or a boot-mode drive
    // object), so the image did not start and the load failed.
    static bool StillInBootLoader(int scanResult, const TzObject* drive);
    // Turns an attached drive into its family's boot-mode drive under this root; the drive
    // itself when already in boot mode; none for a drive without a boot-mode class.
    TzObject* MakeBrokenDrive(TzObject* drive);
    // One host command to whatever drive answers at the node; the attached drive is not
    // used. Query returns the drive's reply.
    int SendNodeCommand(int node, const std::string& command, std::string& message, int scanType);
    int QueryNodeCommand(int node, const std::string& command, std::string& message, std::string& reply,
                         int scanType);

    void RemoveAllDrives();
    // Once, at exit.
    void Shutdown();
    // (Re)opens the serial port from the application's settings and binds every protocol
    // singleton to it; says so once when the port cannot be opened.
    void SetupComm();

    void DisableAllDrives();
    void ClearAllFaults();
    // Asks, drive by drive, whether a software-enabled drive should be disabled.
    void AskDisableEnabledDrives();

    void ReadScanInfo() { m_scanInfo.Read(); }
    void WriteScanInfo() { m_scanInfo.Write(); }
    TzScanInfo& GetScanInfo() { return m_scanInfo; }

    void SetOptions(const TzScanFamily::Options& options) { m_options = options; }
    const TzScanFamily::Options& GetOptions() const { return m_options; }

    PCCC* GetPCCC() const { return m_pPCCC.get(); }
    SerialComm* GetSerialPort() const { return m_pSerialPort.get(); }
    bool IsScanning() const { return m_bScanning; }
    TzScanning* GetScanningDialog() const { return m_pScanning.get(); }
    bool IsIdleObserver() const { return m_bIdleObserver; }
    int GetCurrentNode() const { return m_nCurrentNode; }
    TzObject* DriveAt(int node) const;
    bool IsQueuedForRemoval(TzObject* drive) const;
    // Whether a long operation (a copy, a report) still works on an attached drive.
    bool HasDriveInUse() const;
    bool IsRescanPending() const { return m_bRescanPending; }
    static bool IsQuenAtNode1() { return s_bQuenAtNode1; }
    static bool IsOstrelAtNode1() { return s_bOstrelAtNode1; }

private:
    void RegisterIdle();
    void UnregisterIdle();
    // Binds every protocol singleton to the port (none: unbound).
    void BindComms(SerialComm* port);
    void ReleasePort();
    // One idle step of a running scan.
    void ScanStep();
    void EndScan();
    void RemoveLostDrives();
    // Removes and deletes the drive at the node, if any.
    void DropDriveAt(int node);
    // The first family of `families` (in that order) that answers at the node.
    const TzScanFamily* FindFamily(int node, int scanType, const std::vector<const TzScanFamily*>& families,
                                   std::string& message, int& result);
    // A Fenn drive: the node check, then the firmware version (refused: the boot loader
    // runs, result 1; a major version above 1: result 2) and the product type word
    // (indexing bit: class -178, else -177).
    int ScanFennNode(int node, TzObject*& drive, std::string& message);
    // The Galt drive root (class 16) at a DF1 station that answers the poll.
    int ScanGaltNode(int node, TzObject*& drive, std::string& message);
    int RunNodeCommand(int node, const std::string& command, std::string& message, std::string& reply,
                       int scanType, int kind);

    std::unique_ptr<PCCC> m_pPCCC;
    std::unique_ptr<SerialComm> m_pSerialPort;
    int m_nResponseTimeout = 1000;
    bool m_bScanning = false;
    std::map<unsigned short, TzObject*> m_nodeMap;
    TzScanInfo m_scanInfo;
    int m_nCurrentNode = 0;
    int m_nStartNode = 0;
    int m_nEndNode = 0;
    // The next family of the scan-settings table to ask at the current node.
    std::size_t m_nNextFamily = 0;
    std::unique_ptr<TzScanning> m_pScanning;
    std::deque<TzObject*> m_removalQueue;
    bool m_bIdleObserver = false;
    bool m_bEndedEarly = false;
    // A rescan asked while a drive was in use; it starts once none is.
    bool m_bRescanPending = false;
    // Set while an idle step runs: a message box of the step lets the event loop run, and
    // the idle notifications it brings must not start another step inside it.
    bool m_bInStep = false;
    TzScanFamily::Options m_options;

    static bool s_bQuenAtNode1;
    static bool s_bOstrelAtNode1;
};
