#pragma once
// The on-line storage of the drive families that speak the ASCII drive protocol through a
// DriveComm singleton (the Vexa lines, the linear line, Brenn and Pramo): the exchange
// with its attempts, refusal texts and lost-link handling, the host command and the
// version reads ("VER", the object operations a drive does not offer and the bool reads
// and writes are those of every on-line storage, TzOnLineStorage).
//
// Its typed reads and writes are those of the network and linear drives: the data class
// in the upper 16 bits of the attribute id picks the command (TzDriveDataClass), the
// lower 16 bits are the parameter number or object index. The analog storages replace
// them with their own.

#include "app/online/HandleCommError.h"
#include "app/online/TzOnLineStorage.h"
#include "comm/DriveComm.h"
#include "comm/TzCommError.h"

#include <map>
#include <mutex>
#include <span>
#include <string>
#include <utility>

struct TzDriveDataClass;

class TzDriveStorage : public TzOnLineStorage {
public:
    static constexpr int kAttempts = 4;
    static constexpr const char* kBadMessageText = kCommBadMessageText;

    // What differs between the families that share this storage.
    struct Family {
        // The data classes of the attribute ids; empty: those of the network and linear drives.
        std::span<const TzDriveDataClass> classes;
        // Exchanges made while the drive refuses, the first included.
        int attempts = kAttempts;
        // Kinds past raw data (send only, a reply read without sending) answer true
        // without sending.
        bool rawDataLastKind = false;
        // A read or write that no command of the attribute's class serves is a TzError
        // (else it answers false).
        bool unservedIsError = false;
        // A double travels as the bit pattern of a float, like every number the drive holds
        // (else: sixteen hexadecimal digits, the low word first).
        bool doubleAsFloat = false;
        // "VER" answers major.minor[.patch], packed as major x 65536 + minor x 256 + patch
        // (else major.minor as major x 256 + minor).
        bool patchVersion = false;
    };
    // The network and linear drives' family data.
    static const Family& NetworkFamily();

    // The comm is the family's singleton, not owned.
    TzDriveStorage(DriveComm* comm, int node, const Family& family = NetworkFamily());
    ~TzDriveStorage() override = default;

    // The program's own firmware-version and CPLD-version attributes, which the unsigned
    // operations answer without a command.
    static constexpr int kFirmwareVersionId = -997;
    static constexpr int kCpldVersionId = -996;

    // Class 5 only: sixteen hexadecimal digits, the low word of the double first.
    bool ReadDouble(int classId, int instance, int attribute, double& value) override;
    // The float's bit pattern in hexadecimal.
    bool ReadFloat(int classId, int instance, int attribute, float& value) override;
    // A decimal reply, or for a dictionary entry the hexadecimal text after the reply's
    // six-character index field (sign-extended from a 16- or 8-bit text).
    bool ReadLong(int classId, int instance, int attribute, std::int32_t& value, int size) override;
    bool ReadString(int classId, int instance, int attribute, std::string& value) override;
    bool ReadUlong(int classId, int instance, int attribute, std::uint32_t& value, int size) override;
    bool WriteDouble(int classId, int instance, int attribute, double value) override;
    bool WriteFloat(int classId, int instance, int attribute, float value) override;
    // Sizes 1, 2 and 4, each within its signed range (TzError 6), any other TzError 3.
    bool WriteLong(int classId, int instance, int attribute, std::int32_t value, int size) override;
    bool WriteString(int classId, int instance, int attribute, const std::string& value) override;
    // Sizes 2 (at most 65535) and 4 only.
    bool WriteUlong(int classId, int instance, int attribute, std::uint32_t value, int size) override;

    // Kinds 0, 2 and 3 send the command followed by the data; kind 1 sends the argument
    // as the data; the others the command alone.
    bool ExecuteCommand(std::string command, std::string argument, std::string data, std::string& reply, int kind,
                        int timeout, int retries) override;
    // Up to four attempts while the drive refuses; a lost link asks the user once whether
    // to retry and otherwise marks the storage broken, after which every exchange fails at
    // once without touching the line. Texts holding a control byte are refused first. An
    // exchange asked for while the program waits inside another one is refused by the
    // library and gives false, with nothing shown and the storage as it was.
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

    // A stop frame goes as an acknowledged exchange, repeated while the drive refuses.
    bool SendStopFrame(const std::string& text, int kind, bool& acknowledged) override;
    // On a link given up already no question is asked: the stops stay kept and the user is
    // told what may still be moving.
    bool SendStops() override;
    // A parameter is the drive's one value, whatever page reads or writes it.
    bool OneValuePerAttribute() const override { return true; }
    // The family's comm object: one a line.
    const void* LineKey() const override { return m_pComm; }
    const Family& GetFamily() const { return m_family; }

protected:
    // During a fill (TzStorage::Fill) or a copy (TzCopyScope) a read answered once is
    // answered again from that reply, until any other transaction.
    bool Read(const std::string& command, std::string& reply) override;
    // Sends the attribute's write (its command and data) of that kind; within a copy a
    // write of the text the copy gave the attribute last is not sent again (true).
    bool TransactWrite(int attribute, std::string command, std::string data, int kind);
    // Offers the user a retry of a lost link (codes 0 and 4) and re-probes the node;
    // true when the exchange should be tried again.
    bool RetryLostLink(TzCommError::CommError code);
    bool RetryStops(int code) override;
    // The final handling of a link failure: code 5 throws TzError 0; any other marks the
    // storage broken, tells its observers and shows the code's message.
    void ReportCommError(TzCommError::CommError code);
    bool ParseVersion(const std::string& reply, std::uint32_t& version) const override;

private:
    // The family's row of a data class; null for a class it does not have.
    const TzDriveDataClass* RowOf(int dataClass) const;
    // A class that the operation finds no command in: false, or the family's TzError.
    bool Unserved(int attribute) const;
    // The reply to the read command of the attribute's class for that operation; false,
    // with nothing sent, for a class the operation does not serve.
    bool ReadReply(int attribute, unsigned operation, std::string& reply);
    // The number of a read reply; TzError 2 when it holds none.
    std::int64_t ParseInteger(int attribute, const std::string& reply, bool isSigned) const;
    // Sends the value text with the write command of the attribute's class; false, with
    // nothing sent, for a class the operation does not serve.
    bool WriteText(int attribute, unsigned operation, std::string text);
    // The text of an integer for the attribute's class: the entry width's hexadecimal
    // digits for a dictionary entry, else the decimal text given.
    std::string IntegerText(int attribute, std::uint32_t bits, std::string decimal) const;

    // One call of the kind's comm operation; false for a kind that sends nothing.
    bool CallComm(const std::string& command, const std::string& data, std::string& reply, int kind,
                  int timeout, int retries, DriveComm::CommandError& error);
    // One "%d" read; true when the exchange went through, `parsed` when a number came.
    bool ReadNumber(const char* command, std::int64_t& number, bool& parsed);
    // A "%d" read of one of the drive's version numbers.
    bool ReadVersionNumber(const char* command, std::uint32_t& value);

    DriveComm* m_pComm;
    const Family& m_family;
    std::map<std::string, std::string> m_replies;  // reads answered during the fill or copy
    std::pair<std::uint32_t, std::uint32_t> m_repliesPass{};  // the fill's number, the copy's
    bool m_bRead = false;  // the next transaction is a Read
    std::recursive_mutex m_csCommand;
    std::recursive_mutex m_csTransact;
};
