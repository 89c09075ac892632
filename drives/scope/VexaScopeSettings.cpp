/*
 * Turns the setting texts 958 and 959 into the fields of VexaScopeSettings and back. Each parser
 * checks the whole text before it stores a field, and each formatter writes the fields in the
 * order of the text, so an accepted text comes back the same apart from letter case. Both 959
 * directions size their text by channels, which must therefore be set first.
 */
#include "drives/scope/VexaScopeSettings.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

// Relies on IsHexText having passed the text, as strtoul would stop at a bad character and return
// what it had so far.
std::uint32_t Field(const std::string& text, std::size_t start, std::size_t length)
{
    return static_cast<std::uint32_t>(std::strtoul(text.substr(start, length).c_str(), nullptr, 16));
}

std::string Hex(std::uint32_t value, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", width, value);
    // A value wider than its field keeps the field's length from the left.
    return std::string(buffer).substr(0, static_cast<std::size_t>(width));
}

} // namespace

bool VexaScopeSettings::IsHexText(const std::string& text, std::size_t length)
{
    if (text.size() != length)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string VexaScopeSettings::Default959(int channels)
{
    // The tail is kept because channel A stands last: 2 channels start at 32, 4 at 0. More than 4
    // would wrap the unsigned start and make substr throw.
    return std::string(vexa_scope::kDefault959).substr(64 - 16 * static_cast<std::size_t>(channels));
}

VexaScopeSettings VexaScopeSettings::Initial(const VexaScopeFamily& family)
{
    VexaScopeSettings settings;
    // Set first, because Parse959 accepts only 16 characters a channel. The family's values follow
    // both parsers so that they replace what the texts gave.
    settings.channels = family.channels;
    settings.Parse958(family.default958);
    settings.Parse959(Default959(family.channels));
    settings.signal = {0, 1, family.channelCSignal, family.channelDSignal};
    settings.scale.fill(family.initialScale);
    settings.offset.fill(family.initialOffset);
    settings.samplePeriod = family.samplePeriod;
    settings.samplesPerDivision = family.samplesPerDivision;
    settings.threshold = family.threshold;
    return settings;
}

bool VexaScopeSettings::Parse958(const std::string& text)
{
    if (!IsHexText(text, 32))
        return false;
    unused = text.substr(0, 3);
    scaleType[3] = static_cast<int>(Field(text, 3, 1));
    scaleType[2] = static_cast<int>(Field(text, 4, 1));
    signal[3] = Field(text, 5, 2);
    signal[2] = Field(text, 7, 2);
    // The 8 digits are a two's complement value: FFFFFF9C gives -100.
    threshold = static_cast<std::int32_t>(Field(text, 9, 8));
    pretrigger = Field(text, 17, 1);
    triggerMode = static_cast<int>(Field(text, 18, 1));
    triggerSignal = Field(text, 19, 3);
    samplesPerDivision = Field(text, 22, 2);
    samplePeriod = Field(text, 24, 2);
    scaleType[1] = static_cast<int>(Field(text, 26, 1));
    scaleType[0] = static_cast<int>(Field(text, 27, 1));
    signal[1] = Field(text, 28, 2);
    signal[0] = Field(text, 30, 2);
    return true;
}

bool VexaScopeSettings::Parse959(const std::string& text)
{
    if (!IsHexText(text, 16 * static_cast<std::size_t>(channels)))
        return false;
    for (int channel = 0; channel < channels; ++channel) {
        // The highest channel comes first: of 4 channels, D is read at 0 and A at 48, each as 8
        // digits of offset, then 8 of scale.
        const std::size_t at = static_cast<std::size_t>(channels - 1 - channel) * 16;
        offset[static_cast<std::size_t>(channel)] = static_cast<std::int32_t>(Field(text, at, 8));
        scale[static_cast<std::size_t>(channel)] = Field(text, at + 8, 8);
    }
    return true;
}

std::string VexaScopeSettings::Format958() const
{
    std::string text = unused;
    text += Hex(static_cast<std::uint32_t>(scaleType[3]), 1);
    text += Hex(static_cast<std::uint32_t>(scaleType[2]), 1);
    text += Hex(signal[3], 2);
    text += Hex(signal[2], 2);
    text += Hex(static_cast<std::uint32_t>(threshold), 8);
    text += Hex(pretrigger, 1);
    text += Hex(static_cast<std::uint32_t>(triggerMode), 1);
    text += Hex(triggerSignal, 3);
    text += Hex(samplesPerDivision, 2);
    text += Hex(samplePeriod, 2);
    text += Hex(static_cast<std::uint32_t>(scaleType[1]), 1);
    text += Hex(static_cast<std::uint32_t>(scaleType[0]), 1);
    text += Hex(signal[1], 2);
    text += Hex(signal[0], 2);
    return text;
}

std::string VexaScopeSettings::Format959() const
{
    std::string text;
    for (int channel = channels - 1; channel >= 0; --channel) {
        text += Hex(static_cast<std::uint32_t>(offset[static_cast<std::size_t>(channel)]), 8);
        text += Hex(scale[static_cast<std::size_t>(channel)], 8);
    }
    return text;
}

bool VexaScopeSettings::SetSamplesPerDivision(unsigned value, int points)
{
    // The limit keeps the value within its two digits: 255 is FF, while 256 would be 100, which
    // Hex cuts to 10, read back as 16.
    if (value < 1 || value > MaxSamplesPerDivision(points))
        return false;
    samplesPerDivision = value;
    return true;
}

void VexaScopeSettings::ConvertBrennTexts(std::string& text958, std::string& text959)
{
    if (text958.size() == 32) {
        text958[6] = '3';
        text958[8] = '2';
        text958[24] = '0';
        text958[25] = '8';
    }
    // Offset 00000064 is 100. A 32-character text grows to the 64 that Parse959 needs for 4
    // channels; a second call would lengthen it again and have it refused.
    text959 = "00000064000000000000006400000000" + text959;
}
