#pragma once
// The storage of a connected Fenn drive (Kest protocol). A Fenn drive is one flat set of
// parameters addressed by the attribute id alone: its upper 16 bits are the parameter
// number, its lower 16 bits the array index and, for writes, the write function (0 to
// 255: index, function 3; 256 to 511: index minus 256, function 1; 512 to 65534: no
// index, function 1; 65535: no index, function 3). A request is "%03X" parameter, one
// function digit, "%02X" index when there is one, then the data as hexadecimal digits.
// Refusals become TzErrors by the drive's error code; a lost link is asked about once.

#include "app/online/TzOnLineStorage.h"
#include "drives/models/FennRequests.h"

class KestComm;

class FennStorage : public TzOnLineStorage, public FennRequests {
public:
    // The comm is the Kest singleton, not owned. Nodes 0 to 255.
    FennStorage(KestComm* comm, int node);
    ~FennStorage() override = default;

    // Parameter 2 (2 bytes); from 257 up, that value * 256 plus parameter 0x179 (1 byte).
    bool GetVersion(int classId, int instance, std::uint32_t& version) override;
    // A function-1 write of the raw request bytes to the parameter numbered `service`;
    // the reply must be empty.
    bool InvokeService(int classId, int instance, int service, const std::uint8_t* request,
                       std::uint16_t requestLength, std::optional<Bytes>& response) override;
    bool ReadBool(int classId, int instance, int attribute, bool& value) override;
    bool ReadDouble(int classId, int instance, int attribute, double& value) override;
    bool ReadFloat(int classId, int instance, int attribute, float& value) override;
    // Sizes 1, 2 and 4; the reply has two digits a byte; 1 and 2 are sign-extended.
    bool ReadLong(int classId, int instance, int attribute, std::int32_t& value, int size) override;
    // Each pair of digits is one character; a pair that is no hexadecimal number is "*".
    bool ReadString(int classId, int instance, int attribute, std::string& value) override;
    bool ReadUlong(int classId, int instance, int attribute, std::uint32_t& value, int size) override;
    bool WriteBool(int classId, int instance, int attribute, bool value) override;
    bool WriteDouble(int classId, int instance, int attribute, double value) override;
    bool WriteFloat(int classId, int instance, int attribute, float value) override;
    bool WriteLong(int classId, int instance, int attribute, std::int32_t value, int size) override;
    // At most 64 characters, each as two hexadecimal digits.
    bool WriteString(int classId, int instance, int attribute, const std::string& value) override;
    bool WriteUlong(int classId, int instance, int attribute, std::uint32_t value, int size) override;

    // The ASCII drives' command and transaction have no meaning here: std::logic_error.
    bool ExecuteCommand(std::string command, std::string argument, std::string data, std::string& reply, int kind,
                        int timeout, int retries) override;
    bool Transact(std::string command, std::string data, std::string& reply, int kind, int timeout,
                  int retries) override;

    // A drive function with data: the parameter and index of the id (as a read), the
    // function code (at most 15, else TzError 3 "Invalid function code."), the data bytes
    // as digit pairs; the reply must have exactly replyLength characters.
    void SendCommand(int id, int functionCode, const std::uint8_t* data, int length, std::uint8_t* reply,
                     int replyLength, int timeoutMs) override;
    // The raw reply of a read, at most 128 characters (TzError 16 beyond).
    bool ReadText(int id, std::string& text);

    // The request heads of the attribute id (no data).
    static std::string ReadRequest(int id);
    static std::string WriteRequest(int id);

    KestComm* GetComm() const { return m_pComm; }

    // The drive function of the service (no data) given as the stop of a motion
    // (TzDriveStop): sent as it stands, kept while the line is lost and sent first once it
    // answers. True when it reached the drive now.
    bool GiveStop(int service, const std::string& data = {});
    // The drive function of the service starts the motion `motion` (TzDriveStop::Started):
    // said before it is sent, so that the message of a lost line names it.
    void Started(const std::string& motion, int service, const std::string& data = {});
    // A homing starts (Started): it ends by itself once a read of the status word shows the
    // axis homed after it was not, or the axis still after it moved; the message of a later
    // lost line no longer names it then.
    void HomingStarted(const std::string& motion, int service);
    // A stop's request sent at once, whatever the lost-link flag says: TzCommError when the
    // line stays silent; `acknowledged` false for a refusal.
    bool SendStopFrame(const std::string& text, int kind, bool& acknowledged) override;
    // The stops kept, before anything else, with the retry question of a lost link.
    bool SendStops() override;
    // The stops of a drive pass to the next storage of the same line and node.
    const void* LineKey() const override { return m_pComm; }

protected:
    bool RetryStops(int code) override;

private:
    // The request of the drive function of the service, as sent (no data).
    static std::string FunctionRequest(int service);
    // One request; false when the link is lost (the user told), TzError for a refusal.
    bool Exchange(const std::string& request, std::string& reply, unsigned long timeout = 0);
    // One request as it goes: TzCommError passes, a refusal is a TzError.
    void Send(const std::string& request, std::string& reply, unsigned long timeout);
    bool ReadReply(int id, std::string& reply);
    bool WriteDigits(int id, const std::string& digits);
    // The retry question of a lost link; on Retry the node is polled and, when it answers,
    // told that the host is back (parameter 0x1C9).
    bool AskRetry(int code);

    // A read of the status word while a homing is watched (HomingStarted).
    void WatchHoming(int id, const std::string& reply);

    KestComm* m_pComm;
    // The homing watched, and what the status word showed of it since it started.
    struct HomingWatch {
        bool armed = false;
        bool moved = false;
        bool unhomed = false;
    };
    HomingWatch m_homing;
};
