#pragma once
// One channel's capture of a Galt scope: the scope's channel-data service (0x90) asked for
// 4 blocks of 32 single-precision samples. A request is the channel number, the first
// sample's index (32-bit little-endian) and the count 32; the reply is the count returned
// and that many values, 4 bytes each, little-endian.

#include "framework/model/TzCommand.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TzChannelOption;

class TzChannelDataGalt : public TzCommand {
public:
    static constexpr int kService = 0x90;
    static constexpr int kSamples = 128;
    static constexpr int kBlock = 32;

    TzChannelDataGalt(TzDevice*& device, int channel);

    void SetChannelOption(TzChannelOption* option) { m_option = option; }
    TzChannelOption* GetChannelOption() const { return m_option; }
    // The 4 block requests; false at the first that fails (no message), or after showing
    // any other error.
    bool ReadData();
    // The samples into out (at most its size); nothing without a signal.
    void GetData(std::vector<double>& out) const;
    const std::array<float, kSamples>& GetSamples() const { return m_samples; }

    // The request bytes of a block.
    static std::vector<std::uint8_t> BlockRequest(int channel, int block);
    // Takes a block reply into the samples from index first on: at most the count the
    // reply claims, the 32 of a block and the values the reply holds.
    void TakeBlock(const std::vector<std::uint8_t>& reply, int first);

    std::string GetAsString() const { return "No string represention of channel data"; }
    bool Save() const { return false; }
    bool SetFromString(const std::string&) const { return false; }

private:
    int m_channel;
    TzChannelOption* m_option = nullptr;
    std::array<float, kSamples> m_samples{};
};
