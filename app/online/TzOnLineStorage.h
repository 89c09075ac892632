#pragma once
// Base of every storage that reads and writes a connected drive instead of the off-line
// database: the drive's node number, one exchange with the drive (Transact) and one host
// command (ExecuteCommand). Everything above the device sees only TzStorage.

#include "framework/model/TzStorage.h"

#include <mutex>
#include <string>

// How one exchange talks to the drive; shared by DriveCommand, ExecuteCommand and Transact.
enum TransactKind : int {
    Acknowledge = 0,   // answered by an acknowledge character
    UntilTok = 1,      // command and data in one frame, then polled until "TOK"
    Response = 2,      // answered by a value text
    RawData = 3,       // hexadecimal digit pairs written as bytes, no framing
    SendOnly = 4,      // no answer awaited
    LongResponse = 5,  // a reply read without sending
};

class TzOnLineStorage : public TzStorage {
public:
    static constexpr std::int32_t kFreeSpace = 100000;

    // Throws TzError 6 for a node outside 1 to 255 (never reduced to its low byte).
    explicit TzOnLineStorage(int node);
    // A line whose drives may also answer at node 0 (the Kest protocol): 0 to 255.
    TzOnLineStorage(int node, int lowestNode);
    ~TzOnLineStorage() override;

    // What every drive family's storage does alike (a drive holds no objects of its own).
    bool Create(int classId, int& instance) override;           // TzError 5
    bool Delete(int classId, int instance) override;            // TzError 5
    bool GetFreeSpace(std::int32_t& freeBytes) override;        // 100000
    bool GetInstanceList(int classId, std::vector<std::int32_t>& instances) override;  // TzError 3
    // "VER" as major.minor: major * 256 + minor; a TzError is shown and gives false.
    bool GetVersion(int classId, int instance, std::uint32_t& version) override;
    bool InvokeService(int classId, int instance, int service, const std::uint8_t* request,
                       std::uint16_t requestLength, std::optional<Bytes>& response) override;  // false
    // ReadLong with data size 1: true when it is; false (value untouched) when it is not.
    bool ReadBool(int classId, int instance, int attribute, bool& value) override;
    // WriteLong of 1 or 0 with data size 1; false while the link is lost.
    bool WriteBool(int classId, int instance, int attribute, bool value) override;

    // One host command of a DriveCommand: its mnemonic, argument, the extra data of an
    // execution with data, the reply of a response kind, its kind, and the time-out and
    // retry count of an acknowledged exchange (0: the comm's own).
    virtual bool ExecuteCommand(std::string command, std::string argument, std::string data, std::string& reply,
                                int kind, int timeout, int retries) = 0;
    // One exchange with the drive. True when the drive answered as the kind expects;
    // false, with the user informed, when the link is lost; TzError when the drive
    // refuses the command for good.
    virtual bool Transact(std::string command, std::string data, std::string& reply, int kind, int timeout,
                          int retries) = 0;

    // The stops of motions (TzDriveStop). SendStopFrame sends one stop frame at once,
    // whatever the lost-link flag says and with no question asked: true once the drive
    // answered it (`acknowledged` false for a refusal), TzCommError when the line stays
    // silent; false when this storage sends no frame that way (the default). SendStops
    // sends the stops kept, before anything else, with the storage's handling of a lost
    // link; true when none is left. The default sends each as a host command.
    virtual bool SendStopFrame(const std::string& text, int kind, bool& acknowledged);
    virtual bool SendStops();
    // What tells this storage's line from another's: the stops of a drive outlive its
    // storage and go to the next one of the same line and node. The default: the storage.
    virtual const void* LineKey() const { return this; }

    unsigned char GetNode() const { return m_nNode; }

    // Held around every exchange on the serial line, by every on-line storage and the host
    // terminals: the families share one port, and a worker thread (the Solt jog) may
    // exchange while the user-interface thread does.
    static std::recursive_mutex& LineLock();

protected:
    // SendStops of a storage whose stops go as frames (SendStopFrame): the stops kept, before
    // anything else, on the line held. A stop refused during another exchange stays kept; on
    // a link given up already no question is asked, the stops stay kept and the user is told
    // what may still be moving; otherwise the lost link's question (RetryStops), whose Retry
    // sends them again first, and any other failure the usual report (HandleCommError). True
    // when none is left.
    bool SendKeptStopFrames();
    // The lost link's question of SendKeptStopFrames (a TzCommError code): true when the node
    // answers again. The default asks nothing (false).
    virtual bool RetryStops(int code);
    // The read of a value: a Response transaction of the command alone ("VER" goes
    // through it). A family storage may answer a read again from a reply it holds.
    virtual bool Read(const std::string& command, std::string& reply);
    // The version number of a "VER" reply: major.minor as major * 256 + minor.
    virtual bool ParseVersion(const std::string& reply, std::uint32_t& version) const;

    // The errors of bad values and replies, alike in every family.
    [[noreturn]] static void ThrowBadData();      // TzError 2 "Drive returned bad data"
    [[noreturn]] static void ThrowInvalidValue(); // TzError 6 "Invalid data value"
    [[noreturn]] static void ThrowInvalidSize();  // TzError 3 "Invalid Data Size"
    // The command and transaction of a storage whose drives speak no ASCII commands:
    // std::logic_error "The method or operation is not implemented."
    [[noreturn]] static void ThrowNotImplemented();

    // An attribute id holds the data class in its upper 16 bits and the parameter number
    // (or object index) in its lower 16 bits.
    static int DataClassOf(int attribute) { return (attribute >> 16) & 0xFFFF; }
    static int NumberOf(int attribute) { return attribute & 0xFFFF; }

private:
    unsigned char m_nNode;
};

// The text of a fault code of the legacy drives (Fenn, Galt).
std::string GetDriveFaultText(unsigned code);
