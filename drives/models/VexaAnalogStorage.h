#pragma once
// The storage of a connected drive of the Vexa analog line (VexaA, VexaAB, VexaAD, VexaT):
// every attribute read and write becomes one drive command chosen by the data class in the
// upper 16 bits of the attribute id; the lower 16 bits are the parameter number. The data
// size gives a value's width. The four family classes differ only in their comm singleton.

#include "app/online/TzDriveStorage.h"

class VexaAnalogStorage : public TzDriveStorage {
public:
    // Data classes of the attribute id.
    enum DataClass : int {
        Parameter = 0,          // "SET%03d" / "CHP%03d%s"
        Status = 1,             // "STS", text reads only
        DriveType = 2,          // "TYP", text reads only
        VersionText = 3,        // "VER", text reads only
        Monitor = 4,            // "MDM%02d", never written
        ExtendedMonitor = 5,    // "MDE%03d", never written
        WaitParameter = 6,      // "SET%03d" / "STR" then polled until done
        ExtendedParameter = 9,  // "XET%05d" / "XHP%05d%s"
        ExtendedWaitParameter = 10,  // "XET%05d" / "XTR" then polled until done
        NewStatus = 11,         // "STE", text reads only
        ProgramOnly = 12,       // kept in the program, never exchanged
    };

    // The program's own firmware-version and CPLD-version attributes.
    static constexpr int kFirmwareVersionId = -997;
    static constexpr int kCpldVersionId = -996;

    VexaAnalogStorage(DriveComm* comm, int node);
    ~VexaAnalogStorage() override = default;

    static int DataClassOf(int attribute) { return (attribute >> 16) & 0xFFFF; }
    static int NumberOf(int attribute) { return attribute & 0xFFFF; }

    bool ReadDouble(int classId, int instance, int attribute, double& value) override;
    bool ReadFloat(int classId, int instance, int attribute, float& value) override;
    bool ReadLong(int classId, int instance, int attribute, std::int32_t& value, int size) override;
    bool ReadString(int classId, int instance, int attribute, std::string& value) override;
    bool ReadUlong(int classId, int instance, int attribute, std::uint32_t& value, int size) override;
    bool WriteDouble(int classId, int instance, int attribute, double value) override;
    bool WriteFloat(int classId, int instance, int attribute, float value) override;
    bool WriteLong(int classId, int instance, int attribute, std::int32_t value, int size) override;
    bool WriteString(int classId, int instance, int attribute, const std::string& value) override;
    bool WriteUlong(int classId, int instance, int attribute, std::uint32_t value, int size) override;

private:
    enum class ReadKind { Text, Integer, Float };

    // The read command of the attribute for the kind of value (empty for a class without
    // one, which still goes out); false for a value kept in the program.
    static bool ReadCommand(int attribute, ReadKind kind, std::string& command);
    // The reply of the read command; false when the storage is broken, the class is kept
    // in the program or the exchange failed.
    bool ReadReply(int attribute, ReadKind kind, std::string& reply);
    bool ReadInteger(int attribute, std::int64_t& value);
    bool ReadBits(int attribute, std::uint32_t& bits);
    // Sends the value text with the write command of the attribute's class; false for a
    // class that is never written.
    bool WriteText(int attribute, const std::string& text);
};
