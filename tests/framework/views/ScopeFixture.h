/*
 * Plays a scope whose samples, validity and completion are plain data set by the test. A capture
 * runs in steps: ArmTrigger arms, the test sets complete, and the next PollTrigger reports it
 * once. ReadChannelData then marks channels valid and GetChannelData copies out their samples.
 * Along the way, counters and lists keep what was asked for and in which order.
 */
#pragma once
// A scope of a made-up family: channels with fixed samples, a capture that completes when
// the test says so, and counters of what the view asked for.

#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzScope.h"
#include "tests/support/ModelDoubles.h"

#include <array>
#include <string>
#include <vector>

namespace tztest {

class TestScope : public TzScope {
public:
    explicit TestScope(bool onLine) : device(nullptr, !onLine)
    {
        // Set before Init. The device is a member of this class and is already built when this
        // body runs.
        SetDevice(&device);
        Init();
        for (int channel = 0; channel < kMaxChannels; ++channel) {
            auto* options = new TzLongOptions(this, 4);
            options->Add(0, "Auto");
            options->Add(1, "Manual");
            // Values 0 and 1 are taken, so channel index 1 becomes option 3, "Same As ChB". The
            // list offers a channel itself too.
            for (int other = 0; other < kMaxChannels; ++other)
                options->Add(2 + other, std::string("Same As Ch") + static_cast<char>('A' + other));
            GetChnScaleType(channel)->SetOptions(options);
        }
    }

    // Scale type by option value (0 automatic, 1 manual, 2.. same as channel A..).
    void SetScaleType(int channel, int type) { GetChnScaleType(channel)->SetValue(type, TzValueOrigin::Given); }
    void SetChannels(int count) { SetChannelsNum(count); }

    // Changes only this flag; the channel's samples and validity stay as they are.
    void EnableChannel(int channel, bool enable) override { enabled[static_cast<std::size_t>(channel)] = enable; }
    bool IsChannelEnabled(int channel) override { return enabled[static_cast<std::size_t>(channel)]; }
    bool IsChannelDataValid(int channel) override { return valid[static_cast<std::size_t>(channel)]; }
    void GetChannelData(int channel, std::vector<double>& data) override
    {
        const auto& samples = this->samples[static_cast<std::size_t>(channel)];
        // The caller sets the length by the size of data, which is not changed. With three samples
        // and room for five, the last two entries keep what they held; surplus samples are left
        // out.
        for (std::size_t i = 0; i < data.size() && i < samples.size(); ++i)
            data[i] = samples[i];
    }
    void SetChannelData(int channel, const std::vector<double>& data) override
    {
        // Data put in this way counts as valid at once, without a capture or a read.
        samples[static_cast<std::size_t>(channel)] = data;
        valid[static_cast<std::size_t>(channel)] = true;
    }
    int GetChannelCapacity() override { return capacity; }
    TzChannelOptionList* GetChannelOptionList() override { return nullptr; }
    double GetChannelScale(int channel) override { return scale[static_cast<std::size_t>(channel)]; }
    double GetChannelOffset(int channel) override { return offset[static_cast<std::size_t>(channel)]; }
    std::string GetChannelUnits(int) override { return "rpm"; }
    double GetSampleInterval() override { return interval; }
    int GetSamplesPerDiv() override { return 30; }
    void ArmTrigger() override
    {
        ++arms;
        SetArmed(true);
    }
    void Idle() override { ++idles; }
    bool PollTrigger() override
    {
        ++polls;
        // Needs both flags. If complete is set while the scope is not armed, it is kept and
        // reported by the first poll after arming.
        if (!IsArmed() || !complete)
            return false;
        // Both flags are used up, so one completion gives one true answer and the next capture has
        // to be armed again.
        complete = false;
        SetArmed(false);
        return true;
    }
    void ReadChannelData(int channel) override
    {
        // Fetches nothing: the samples have to be placed by the test, and this only records the
        // request and marks the channel valid.
        reads.push_back(channel);
        valid[static_cast<std::size_t>(channel)] = true;
    }
    void UpdateSweepParameters(int direction) override { sweepUpdates.push_back(direction); }

    TestDevice device;
    // These arrays are indexed without a check, so channel numbers must be 0 to 3.
    std::array<bool, 4> enabled{};
    std::array<bool, 4> valid{};
    std::array<std::vector<double>, 4> samples;
    // Scales and offsets start at 0, so a test that depends on them has to set them.
    std::array<double, 4> scale{};
    std::array<double, 4> offset{};
    double interval = 1.0;
    int capacity = kAnyLength;
    bool complete = false;
    int arms = 0;
    int idles = 0;
    int polls = 0;
    std::vector<int> reads;
    std::vector<int> sweepUpdates;
};

// A ramp of `count` samples from `low` to `high`.
inline std::vector<double> Ramp(double low, double high, int count)
{
    std::vector<double> values;
    // Both ends are included, so there is one step fewer than samples: Ramp(0, 10, 5) gives 0,
    // 2.5, 5, 7.5, 10. The count must be at least 2, as 1 would divide by zero; 0 gives an empty
    // list.
    for (int i = 0; i < count; ++i)
        values.push_back(low + (high - low) * i / (count - 1));
    return values;
}

} // namespace tztest
