#pragma once
// The scope data file "ScopeData.csv": six header lines of sweep settings, a title line
// with one "[signal] legend (units)" column per saved channel, and one line per sample
// with the time and the channel values, fields separated by " , ". Reading and writing
// are plain functions over text, so any input can be checked without windows.

#include "framework/model/TzModelExport.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TZTOOLS_API TzScopeData {
    static constexpr const char* kSeparator = " , ";
    static constexpr const char* kLoadError = "No data to load or data error";
    // Rows read at most, and channels per row.
    static constexpr std::size_t kMaxRows = 1000;
    static constexpr int kChannels = 4;

    // One saved channel.
    struct Column {
        std::string title; // "[%d] %s (%s)"
        std::vector<double> values;
    };

    // Header values; a header line without the separator leaves its value unset.
    std::optional<std::string> samplePeriod;
    std::optional<std::string> samplesPerDivision;
    std::optional<int> triggerSignalNum;
    std::optional<int> triggerModeNum;
    std::optional<std::string> triggerThreshold;
    std::optional<std::string> pretrigger;
    // Texts written after the numbers of the trigger lines.
    std::string triggerSignal;
    std::string triggerMode;

    // Read: the signal numbers of the title's bracket pairs (channels A to D in order) and
    // the rows of values; a channel without a bracket pair is not in the file.
    std::vector<int> channelNums;
    std::vector<std::array<float, kChannels>> rows;

    // A signal or trigger mode code of the file that is no number ("[abc]", or a trigger line
    // without a "["), read as 0: the row it sets and the file's text. The file's first such.
    struct Unreadable {
        std::string row;
        std::string text;
    };
    std::optional<Unreadable> unreadable;

    // Written: the saved channels in order.
    std::vector<Column> columns;

    // Reads a file's bytes. Throws TzError with kLoadError when there is no title line or
    // it has no "[". At most kMaxRows rows are kept, whatever the input's size.
    static TzScopeData Parse(std::string_view bytes);
    // The file's text, lines ended with CR LF: the header, the title line and one line per
    // value of the first column, the time starting at 0 and growing by `interval`.
    std::string Format(double interval) const;
    // The row of a channel's signal: "Channel A Input Signal" to "Channel D Input Signal".
    static std::string SignalRow(int channel);
    // "[%d] %s (%s)"
    static std::string ColumnTitle(int signalNum, const std::string& legend, const std::string& units);
};
