#pragma once
// One channel of a Galt scope: the drive object of class 26 (instances 1 to 4 for channels
// A to D) whose Input Signal (attribute 0x80, 3 bytes) names the class, instance and
// attribute of the drive value it records. The scope adds the channel's Scale Type,
// Scale and Offset to it.

#include "framework/model/TzObject.h"
#include "framework/model/TzUlongAttribute.h"

class TzScopeChannelGalt : public TzObject {
public:
    static constexpr int kClassId = 26;
    static constexpr std::uint32_t kObjectVersion = 2;
    static constexpr std::uint32_t kFirstVersion = 0x10105;

    // The channel's letter is 'A' + channel.
    explicit TzScopeChannelGalt(int channel);

    void Init() override;

    TzUlongAttribute& GetInputSignal() { return m_inputSignal; }
    int GetChannel() const { return m_channel; }
    // "Channel A" to "Channel D".
    std::string DefaultName() const;

private:
    int m_channel;
    TzUlongAttribute m_inputSignal;
};
