#pragma once
// The change message of every model: one reason number. Observers read the reason
// directly; messages live on the sender's stack for one delivery only.

#include "framework/model/TzModelExport.h"
#include "platform/Observer.h"

#include <cstdint>
#include <string>

// An interface id in the usual 128-bit layout.
struct TzGuid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
    friend bool operator==(const TzGuid&, const TzGuid&) = default;
};

// {92627E6B-AC36-42D7-9720-B79DC327041C}
inline constexpr TzGuid IID_TzUpdate = {0x92627E6B, 0xAC36, 0x42D7,
                                        {0x97, 0x20, 0xB7, 0x9D, 0xC3, 0x27, 0x04, 0x1C}};

class TZTOOLS_API TzUpdate : public platform::Message {
public:
    enum Reasons : std::int32_t {
        ValueChanged = 0,      // value refreshed or changed; model attached to a view
        EnabledChanged = 1,
        CommandExecuted = 2,
        Destroying = 3,        // subject is being destroyed
        Idle = 4,
        ChildAdded = 5,        // child added, moved or attached
        ChildRemoved = 6,      // child removed, or children replaced by a copy
        NodeSetup = 7,
        TimerTick = 8,         // workspace timer, every 200 ms
        HiddenChanged = 9,
        ScaleChanged = 10,
        UnitsChanged = 11,
        ProjectChanged = 12,
        NameChanged = 14,
        FTNumberChanged = 15,
        DefaultChanged = 16,
        ValueWritten = 17,     // value written to storage
        FlagTypeSizeChanged = 18,
    };

    explicit TzUpdate(Reasons reason) : m_reason(reason) {}
    explicit TzUpdate(int reason) : m_reason(static_cast<Reasons>(reason)) {}
    TzUpdate(const TzUpdate&) = default;
    TzUpdate& operator=(const TzUpdate&) = default;
    ~TzUpdate() override = default;

    // Sets *out to this message for the update interface id; clears it otherwise.
    virtual bool QueryGuid(const TzGuid& id, void** out);
    virtual int GetTypeID() const { return 0; }
    // "Reason = %d"
    virtual void Sprint(std::string& text) const;

    // The reason of a message, or -1 when it is not a TzUpdate.
    static int ReasonOf(const platform::Message* message);

    Reasons m_reason;
};
