#pragma once
// The capture cycle of a Vexa drive's four-channel recorder (or a serial drive's
// two-channel one): arm with "MOT" and the arm text, poll with "MOT" alone while the drive
// answers "BSY", read the samples back in numbered blocks ("MOT00", "MOT01", ...) and
// decode the "&"-separated hexadecimal words into one buffer a channel, abort with "ESC".
// A block's words go to the channels in turn, starting with A in every block; when every
// channel shows the same signal each word is a sample of each channel.
//
// Stopping: exchanges pump window messages while they wait, so "Stop Triggering" or
// closing can run in the middle of a read. They only set the stop flag; the read ends
// after the block in flight and "ESC" goes out once that exchange has returned.
//
// A read starts with empty buffers. A failed block, or a word that is empty or not
// hexadecimal (the empty text after a trailing "&" excepted), ends the read with no
// channel valid, so nothing stale is decoded or plotted.

#include "drives/scope/VexaScopeFamily.h"
#include "drives/scope/VexaScopeSettings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The drive side of the cycle: the scope's three drive commands.
class VexaScopeLink {
public:
    virtual ~VexaScopeLink() = default;
    // "MOT" with the arm text (acknowledged).
    virtual bool Arm(const std::string& text) = 0;
    // "MOT" with the argument (empty for the status poll) and its reply.
    virtual bool Query(const std::string& argument, std::string& reply) = 0;
    // "ESC".
    virtual bool Escape() = 0;
};

class VexaScopeCapture {
public:
    enum class Status { Idle, AwaitingTrigger, CollectingData };

    // How a channel's words become samples.
    struct ChannelDecode {
        double factor = 1.0;       // the signal's scale factor (1 without one)
        std::uint32_t ioMask = 0;  // for the digital I/O signal: the bit shown; 0 the whole word
    };

    VexaScopeCapture(const VexaScopeFamily& family, VexaScopeLink& link);
    void SetFamily(const VexaScopeFamily& family) { m_family = &family; }

    // Samples per channel and read blocks follow the drive's firmware.
    void SetFirmware(std::uint32_t firmware);
    int GetPoints() const { return m_points; }
    int GetBlocks() const { return m_blocks; }

    // "MOT" with the arm text; on success "Awaiting Trigger" and armed, on a refusal
    // "ESC" and nothing else changes.
    static std::string ArmText(const VexaScopeSettings& settings, int blocks);
    // The arm text of the family: its immediate-trigger field and slope rule, and as many
    // channel codes as the settings have channels.
    static std::string ArmText(const VexaScopeSettings& settings, int blocks, const VexaScopeFamily& family);
    bool Arm(const VexaScopeSettings& settings);
    // True exactly once when the armed drive answers anything but "BSY".
    bool Poll();
    // Reads a finished capture into the buffers; true when every channel got its samples.
    // `onBlock` runs after each block (to show the progress).
    bool Read(const std::array<ChannelDecode, 4>& decode, const std::function<void()>& onBlock = {});
    // Decodes one block reply; false when the read must end (a bad word).
    bool ParseBlock(const std::string& reply, const std::array<ChannelDecode, 4>& decode);
    // "Stop Triggering" and closing: during a read the stop flag only; else "ESC" now.
    void Stop();
    // After a plot without run continuous: "ESC" and "Idle" unless already idle.
    void Idle();

    Status GetStatus() const { return m_status; }
    static const char* StatusText(Status status);
    double GetProgress() const { return m_progress; }
    bool IsArmed() const { return m_armed; }
    bool IsReading() const { return m_reading; }
    bool IsStopped() const { return m_stop; }
    // A recorder's recall and the opening of its window read again after a close.
    void ClearStop() { m_stop = false; }
    bool IsImmediate() const { return m_immediate; }
    void SetRunContinuous(bool run) { m_runContinuous = run; }
    // Every channel shows one signal: each word of a block is a sample of each channel.
    void SetSameSignal(bool same) { m_sameSignal = same; }
    bool IsValid(int channel) const { return m_valid[static_cast<std::size_t>(channel)]; }
    const std::vector<double>& GetData(int channel) const { return m_data[static_cast<std::size_t>(channel)]; }
    // Samples of a file: as many as a capture holds (all of them on a family whose length
    // follows the firmware).
    void SetData(int channel, const std::vector<double>& data);
    // The most samples SetData keeps: the capture's length, or any number (INT_MAX) on a
    // family whose length follows the firmware.
    int FileCapacity() const;
    // The channel's signal changed: its samples no longer show it.
    void Invalidate(int channel) { m_valid[static_cast<std::size_t>(channel)] = false; }

    // One sample word; false for an empty or non-hexadecimal word.
    static bool DecodeWord(const std::string& word, bool network, const ChannelDecode& decode, double& sample);

private:
    void Clear();
    void FinishStop();

    const VexaScopeFamily* m_family;
    VexaScopeLink& m_link;
    int m_points = 300;
    int m_blocks = 30;
    Status m_status = Status::Idle;
    double m_progress = 0;
    bool m_armed = false;
    bool m_reading = false;
    bool m_stop = false;
    bool m_busy = false; // an exchange is in flight
    bool m_escapePending = false;
    bool m_immediate = false;
    bool m_runContinuous = false;
    bool m_sameSignal = false;
    std::array<std::vector<double>, 4> m_data;
    std::array<bool, 4> m_valid{};
};
