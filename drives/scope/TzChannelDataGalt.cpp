/*
 * Reads one channel's capture block by block, decodes it into a fixed buffer and hands it out as
 * doubles. ReadData sends the request of a block, TakeBlock stores the reply at that block's
 * place, and observers are told once, after the last block. When a block fails, the buffer keeps
 * the blocks already taken beside its earlier samples.
 */
#include "drives/scope/TzChannelDataGalt.h"

#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzUpdate.h"

#include <algorithm>
#include <cstring>

TzChannelDataGalt::TzChannelDataGalt(TzDevice*& device, int channel) : TzCommand(device), m_channel(channel)
{
    Define(kService);
}

std::vector<std::uint8_t> TzChannelDataGalt::BlockRequest(int channel, int block)
{
    // Block 3 starts at sample 96, so for channel 1 the request is 1, 96, 0, 0, 0, 32.
    const auto first = static_cast<std::uint32_t>(kBlock * block);
    return {static_cast<std::uint8_t>(channel),
            static_cast<std::uint8_t>(first & 0xFF),
            static_cast<std::uint8_t>((first >> 8) & 0xFF),
            static_cast<std::uint8_t>((first >> 16) & 0xFF),
            static_cast<std::uint8_t>((first >> 24) & 0xFF),
            static_cast<std::uint8_t>(kBlock)};
}

void TzChannelDataGalt::TakeBlock(const std::vector<std::uint8_t>& reply, int first)
{
    if (reply.empty())
        return;
    // Whole values only: a reply of 11 bytes holds (11 - 1) / 4 = 2, and its last two bytes are
    // ignored.
    const std::size_t held = (reply.size() - 1) / 4;
    const std::size_t count = std::min({static_cast<std::size_t>(reply[0]), static_cast<std::size_t>(kBlock), held});
    for (std::size_t k = 0; k < count && first + static_cast<int>(k) < kSamples; ++k) {
        const std::uint32_t bits = static_cast<std::uint32_t>(reply[1 + 4 * k]) |
                                   static_cast<std::uint32_t>(reply[2 + 4 * k]) << 8 |
                                   static_cast<std::uint32_t>(reply[3 + 4 * k]) << 16 |
                                   static_cast<std::uint32_t>(reply[4 + 4 * k]) << 24;
        // The bits are copied, as reading them through a float pointer would break the aliasing
        // rules.
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        m_samples[static_cast<std::size_t>(first) + k] = value;
    }
}

bool TzChannelDataGalt::ReadData()
{
    try {
        for (int block = 0; block < kSamples / kBlock; ++block) {
            if (!Execute(BlockRequest(m_channel, block), false))
                return false;
            TakeBlock(GetResponse(), kBlock * block);
        }
    } catch (const TzError& error) {
        TzMsgBox().Show(error.GetMessage());
        return false;
    }
    UpdateAllObservers(TzUpdate::ValueChanged);
    return true;
}

void TzChannelDataGalt::GetData(std::vector<double>& out) const
{
    // Without a signal, out keeps the caller's values.
    if (!m_option)
        return;
    const std::size_t count = std::min(out.size(), m_samples.size());
    for (std::size_t i = 0; i < count; ++i)
        out[i] = m_samples[i];
}
