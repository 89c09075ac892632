#pragma once
// The on-line storage of the drive families that speak the ASCII drive protocol through a
// DriveComm singleton (the Vexa lines, the linear line, Brenn and Pramo): the exchange
// with its attempts, refusal texts and lost-link handling, the host command, the version
// reads and the object operations that a drive does not offer. The families add how an
// attribute id becomes a command.

#include "app/online/HandleCommError.h"
#include "app/online/TzOnLineStorage.h"
#include "comm/DriveComm.h"
#include "comm/TzCommError.h"

#include <mutex>

class TzDriveStorage : public TzOnLineStorage {
public:
    static constexpr int kAttempts = 4;
    static constexpr const char* kBadMessageText = kCommBadMessageText;

    // The comm is the family's singleton, not owned.
    TzDriveStorage(DriveComm* comm, int node);
    ~TzDriveStorage() override = default;

    // Kinds 0, 2 and 3 send the command followed by the data; kind 1 sends the argument
    // as the data; the others the command alone.
    bool ExecuteCommand(std::string command, std::string argument, std::string data, std::string& reply, int kind,
                        int timeout, int retries) override;
    // Up to four attempts while the drive refuses; a lost link asks the user once whether
    // to retry and otherwise marks the storage broken, after which every exchange fails at
    // once without touching the line. Texts holding a control byte are refused first.
    bool Transact(std::string command, std::string data, std::string& reply, int kind, int timeout,
                  int retries) override;

    // "MDM31", "MDM73", "MDM74", "MDM75" as numbers.
    virtual bool GetHardwareVersion(int classId, int instance, std::uint32_t& value);
    virtual bool GetFirmwareVersion(int classId, int instance, std::uint32_t& value);
    virtual bool GetProductRevision(int classId, int instance, std::uint32_t& value);
    virtual bool GetProductType(int classId, int instance, std::uint32_t& value);

    // The drive's model code (parameter 702, "SET702"); false, leaving the code as it
    // was, when the exchange fails. A refusal is shown, not thrown.
    bool ReadDriveType(int classId, int instance, int& code);

    DriveComm* GetComm() const { return m_pComm; }

protected:
    // Offers the user a retry of a lost link (codes 0 and 4) and re-probes the node;
    // true when the exchange should be tried again.
    bool RetryLostLink(TzCommError::CommError code);
    // The final handling of a link failure: code 5 throws TzError 0; any other marks the
    // storage broken, tells its observers and shows the code's message.
    void ReportCommError(TzCommError::CommError code);

private:
    // One call of the kind's comm operation; false for a kind that sends nothing.
    bool CallComm(const std::string& command, const std::string& data, std::string& reply, int kind,
                  int timeout, int retries, DriveComm::CommandError& error);
    // One "%d" read; true when the exchange went through, `parsed` when a number came.
    bool ReadNumber(const char* command, std::int64_t& number, bool& parsed);
    // A "%d" read of one of the drive's version numbers.
    bool ReadVersionNumber(const char* command, std::uint32_t& value);

    DriveComm* m_pComm;
    std::recursive_mutex m_csCommand;
    std::recursive_mutex m_csTransact;
};
