#pragma once
// The storage of a connected Solt drive node: every attribute read and write becomes one
// command of the Solt protocol, chosen by the data class in the upper 16 bits of the
// attribute id; the lower 16 bits are the parameter number, written in upper-case
// hexadecimal ("SET1A5", "CHP0105", "MDM0F"). Values travel as hexadecimal texts.
// Refusals become TzErrors with the Solt protocol's own texts; a lost link is asked about
// once per exchange and then marks the storage broken, after which it answers false to
// everything without touching the line.

#include "app/online/TzOnLineStorage.h"

#include <mutex>

class SoltComm;

class SoltStorage : public TzOnLineStorage {
public:
    enum DataClass : int {
        Parameter = 0,      // "SET%03X" / "CHP%03X%s", acknowledged
        Status = 1,         // "STS", text reads only
        DriveType = 2,      // "TYP", text reads only
        VersionText = 3,    // "VER", text reads only
        Monitor = 4,        // "MDM%02X", never written
        WaitParameter = 5,  // "SET%03X" / "STR" with "%03X%s", polled until "TOK"
    };

    // The comm is the Solt singleton, not owned.
    SoltStorage(SoltComm* comm, int node);
    ~SoltStorage() override = default;

    bool ReadDouble(int classId, int instance, int attribute, double& value) override;
    bool ReadFloat(int classId, int instance, int attribute, float& value) override;
    // A reply of exactly four digits is a 16-bit value and is sign-extended.
    bool ReadLong(int classId, int instance, int attribute, std::int32_t& value, int size) override;
    bool ReadString(int classId, int instance, int attribute, std::string& value) override;
    bool ReadUlong(int classId, int instance, int attribute, std::uint32_t& value, int size) override;
    bool WriteDouble(int classId, int instance, int attribute, double value) override;
    bool WriteFloat(int classId, int instance, int attribute, float value) override;
    bool WriteLong(int classId, int instance, int attribute, std::int32_t value, int size) override;
    bool WriteString(int classId, int instance, int attribute, const std::string& value) override;
    bool WriteUlong(int classId, int instance, int attribute, std::uint32_t value, int size) override;

    // The host command of a drive command: kinds 0 and 2 send the command followed by the
    // extra data, kind 1 sends the argument as the data; the others send nothing.
    bool ExecuteCommand(std::string command, std::string argument, std::string data, std::string& reply, int kind,
                        int timeout, int retries) override;
    // One exchange, tried a second time only after the user asked for it. Texts holding a
    // control byte are refused with TzError 6 before anything is sent.
    bool Transact(std::string command, std::string data, std::string& reply, int kind, int timeout,
                  int retries) override;

    SoltComm* GetComm() const { return m_pComm; }

    // A stop's command ("JOG0", "SVROF") sent at once as an acknowledged command, whatever the
    // lost-link flag says: TzCommError when the line stays silent; `acknowledged` false for a
    // refusal.
    bool SendStopFrame(const std::string& text, int kind, bool& acknowledged) override;
    // The stops kept, before anything else, with the retry question of a lost link.
    bool SendStops() override;
    // The stops of a drive pass to the next storage of the same line and node.
    const void* LineKey() const override { return m_pComm; }

protected:
    bool RetryStops(int code) override;

private:
    // The lost link's question; on Retry the node is polled again.
    bool AskRetry(int code);

    enum class ReadKind { Text, Integer, Float };

    // The read command of the attribute for the kind of value; false for a data class
    // that has none (nothing is sent).
    static bool ReadCommand(int attribute, ReadKind kind, std::string& command);
    bool ReadReply(int attribute, ReadKind kind, std::string& reply);
    // The reply as a hexadecimal number; TzError 2 when it is none.
    bool ReadHexReply(int attribute, ReadKind kind, std::uint32_t& value, std::size_t& digits);
    // Sends the value text with the write command of the attribute's class; false for a
    // class that is never written.
    bool WriteText(int attribute, const std::string& text);

    SoltComm* m_pComm;
    std::recursive_mutex m_csCommand;
};
