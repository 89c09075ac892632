#pragma once
// A channel's capture of the Fenn scope, read from the drive over the Kest protocol.

#include "framework/model/TzAttribute.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TzChannelOption;

// One channel's capture: 128 signed samples. Its attribute id says where the capture lives
// in the drive (0 without a signal); a refresh reads the 8 blocks.
class FennChannelData : public TzAttribute {
public:
    static constexpr int kSamples = 128;
    static constexpr int kBlocks = 8;

    FennChannelData(TzDevice*& device, int channel);

    // 0x00A60000 + 8 x channel for a 16-bit signal, 0x01090000 + 8 x channel for a 32-bit
    // one, 0 without a signal.
    void SetChannelOption(TzChannelOption* option);
    TzChannelOption* GetChannelOption() const { return m_option; }
    int GetChannel() const { return m_channel; }
    const std::array<std::int32_t, kSamples>& GetSamples() const { return m_samples; }

    // The samples through the signal's scale into out (at most out.size()); nothing
    // without a signal.
    void GetScaledData(std::vector<double>& out);

    // The block read: false when the drive refuses a block or a read fails (the error is
    // shown); blocks read before keep their new values.
    bool Refresh(bool force) override;
    bool Exists() override { return IsSupported(); }
    std::string GetAsString() override { return "No string represention of channel data"; }
    using TzAttribute::SetAsString;
    bool SetInternalAsFormattedString(const std::string&, int) override { return false; }
    std::string GetInternalAsString() override { return GetAsString(); }
    bool SetInternalAsString(const std::string& text) override { return SetAsString(text, TzValueOrigin::Held); }
    bool Save() override { return false; }

    // The 16 words of a block reply; a word that does not parse is 0.
    static std::array<std::int32_t, 16> DecodeBlock(const std::string& reply, bool data16);

protected:
    bool SetGivenAsString(const std::string&) override { return false; }

private:
    int m_channel;
    TzChannelOption* m_option = nullptr;
    std::array<std::int32_t, kSamples> m_samples{};
};
