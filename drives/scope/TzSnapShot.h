#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

// The frozen copy of a capture that the "Scope Snap Shot" window shows: up to four channels
// of up to 1000 points, one record of four values per point (value 4 n + k is channel k at
// point n), the ranges of each channel, the Y scaling choice, the two cursor pairs and their
// readouts. The window itself is the application's: it is reached through the viewer hook,
// so a scope fills this object and calls DoModal without knowing any widget.
class TzSnapShot {
public:
    static constexpr int kMaxChannels = 4;
    static constexpr int kMaxPoints = 1000;
    static constexpr int kBufferBytes = kMaxPoints * kMaxChannels * static_cast<int>(sizeof(double));
    // DoModal's answer when no window can be shown.
    static constexpr int kNotShown = -1;

    struct Colors {
        unsigned background, grid, text;
        std::array<unsigned, kMaxChannels> channel;
    };
    // A Y axis range: the lower end and the span.
    struct Range {
        double low = 0;
        double span = 0;
    };

    TzSnapShot() = default;
    virtual ~TzSnapShot() = default;

    // Filled by the caller before each opening.
    int channelCount = 2;
    double samplePeriod = 0; // ms per sample
    int pointCount = 300;
    std::array<std::string, kMaxChannels> captions;

    // Channel 0 to 3; any other index is ignored.
    void SetChannelEnabled(int channel, bool enabled);
    bool IsChannelEnabled(int channel) const;
    // Copies `bytes` bytes (at most the buffer's) and computes every channel's range.
    void SetChannelData(const double* data, int bytes);
    double Value(int point, int channel) const;
    double Minimum(int channel) const { return m_min[Index(channel)]; }
    double Maximum(int channel) const { return m_max[Index(channel)]; }
    // The channel count and point count held within the buffer's limits.
    int ShownChannels() const;
    int Points() const;

    // The axis range of a channel (lower end min - |0.1 max|, span 1.2 |max - min|).
    Range AxisRange(int channel) const;
    // AxisRange with a zero span widened by 1 each way, as a chart needs it.
    Range ChartRange(int channel) const;

    // Colours: scheme 1 at construction; "Toggle Color" flips it.
    int GetColorScheme() const { return m_scheme; }
    void ToggleColor() { m_scheme = 1 - m_scheme; }
    const Colors& GetColors() const;

    // Y scaling, 0 "Auto" or 1 + the channel whose scale every trace takes. A disabled
    // channel's entry goes back to "Auto". Answers the selection kept.
    int SelectScale(int selection);
    int GetScale() const { return m_scale; }
    // The channel whose axis a channel's trace is drawn against, and whether its axis shows.
    int AxisChannel(int channel) const;
    bool IsAxisVisible(int channel) const;

    // Cursors: one per shown channel, at 20, 40, 60, 80 % of the time axis when opened.
    double CursorX(int cursor) const { return m_cursorX[Index(cursor)]; }
    void SetCursorX(int cursor, double x) { m_cursorX[Index(cursor)] = x; }
    bool IsCursorVisible(int cursor) const { return m_cursorShown[Index(cursor)]; }
    void SetCursorVisible(int cursor, bool shown) { m_cursorShown[Index(cursor)] = shown; }
    // The channel a cursor follows: its own, or for a disabled channel the first enabled one
    // after it, else the last enabled one before it.
    int FollowedChannel(int cursor) const;
    // The followed trace's value at the sample nearest to the cursor.
    double CursorY(int cursor) const;
    // "A-B" (pair 0) and "C-D" (pair 1); "C-D" does nothing under three channels.
    void StepPair(int pair);
    int PairState(int pair) const { return m_pairState[pair == 0 ? 0 : 1]; }
    bool HasPairCD() const { return ShownChannels() >= 3; }
    // The readout of a pair (empty while its first cursor is hidden).
    std::string PairReadout(int pair) const;
    // Answers true and keeps the text when the readout of a pair changed since last read.
    bool RefreshReadout(int pair, std::string& text);

    // The combo entries: "Auto", "Same As Ch A" ... per shown channel.
    std::vector<std::string> ScaleEntries() const;
    // Readies an opening: "Auto", cursors placed, readouts forgotten (the colour scheme and
    // the pair states stay from the last opening).
    virtual void Open();

    // Shows the window: the viewer's answer, or kNotShown without a viewer.
    int DoModal();
    using Viewer = std::function<int(TzSnapShot&)>;
    static void SetViewer(Viewer viewer);

protected:
    static std::size_t Index(int channel);
    void ComputeRanges();
    std::array<double, kMaxPoints * kMaxChannels> m_buffer{};
    std::array<std::string, 2> m_readout;

private:
    std::array<bool, kMaxChannels> m_enabled{true, true, true, true};
    std::array<double, kMaxChannels> m_min{};
    std::array<double, kMaxChannels> m_max{};
    std::array<double, kMaxChannels> m_cursorX{};
    std::array<bool, kMaxChannels> m_cursorShown{};
    std::array<int, 2> m_pairState{};
    int m_scheme = 1;
    int m_scale = 0;
};
