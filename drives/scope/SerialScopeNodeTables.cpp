// The tuning groups of the serial line's oscilloscope windows: the drive's tuning page rows by
// name and, where a name repeats on the page, by parameter number.

#include "drives/scope/VexaScopeNodeMgr.h"

namespace vexa_scope {

namespace {

// Brenn drives from this firmware have the moving average filter and vibration suppression.
constexpr std::uint32_t kBrennVibrationFrom = 73216;

} // namespace

// Each row pairs the name shown on the tuning page with its parameter number. The number matters
// where a name repeats: "Low Pass Filter Bandwidth" is 105 in the velocity group and 104 in the
// current group. The closing true makes a group start collapsed.
const std::vector<TuningGroup>& SoltTuningGroups()
{
    static const std::vector<TuningGroup> groups = {
        {"Velocity Regulator Gains",
         {{"P", 101}, {"Integrator Time", 102}, {"Integrator Mode", 110}, {"Integrator Hold Threshold", 111},
          {"D", 604}, {"Low Pass Filter Bandwidth", 105}},
         true},
        {"Position Regulator Gains",
         {{"Kp", 103}, {"Kff", 108}, {"Kff Low Pass Filter Bandwidth", 109}, {"High Error Output Offset", 112},
          {"High Error Output Threshold", 113}},
         true},
        {"Current Regulator Gains", {{"Low Pass Filter Bandwidth", 104}, {"Resonant Frequency Suppression", 107}}, true},
    };
    // The static is built on the first call and lives until the program ends, so callers may keep
    // the reference. All windows share this one constant table, so it can hold no state of a
    // single window.
    return groups;
}

// The numbering differs from Solt's, so the tables cannot be shared: P is 102 here against 101
// there, and Kp 104 against 103, while D is 604 in both.
const std::vector<TuningGroup>& PramoTuningGroups()
{
    static const std::vector<TuningGroup> groups = {
        {"Major Tuning Parameters", {{"System Gain", 101}, {"Velocity Regulator Response Level", 100}}, true},
        {"Velocity Regulator Gains",
         {{"P", 102}, {"Integrator Gain", 103}, {"Integrator Mode", 112}, {"Integrator Hold Threshold", 113},
          {"D", 604}, {"Low Pass Filter Bandwidth", 106}},
         true},
        {"Position Regulator Gains",
         {{"Kp", 104}, {"Kff", 110}, {"Kff Low Pass Filter Bandwidth", 111}, {"High Error Output Offset", 114},
          {"High Error Output Threshold", 115}},
         true},
        {"Current Regulator Gains",
         {{"Low Pass Filter Bandwidth", 105}, {"Resonant Frequency Suppression", 108},
          {"2nd Resonant Frequency Suppression", 109}},
         true},
    };
    return groups;
}

const std::vector<TuningGroup>& BrennTuningGroups()
{
    // The gain sets 2 to 4: P, I, the velocity and current filters and Kp, five parameters apart.
    const auto gainSet = [](const char* header, int first) {
        // The rows are listed in display order, not number order. With first = 128, P is 128,
        // Integrator Gain 129, Kp 130, the current filter 131 and the velocity filter 132, so the
        // next set begins at 133.
        return TuningGroup{header,
                           {{"P", first},
                            {"Integrator Gain", first + 1},
                            {"Low Pass Filter Bandwidth (VReg)", first + 4},
                            {"Kp", first + 2},
                            {"Low Pass Filter Bandwidth (IReg)", first + 3}},
                           true};
    };
    // The main groups start open and the others collapsed. A third value in a row, as for "Moving
    // Average Filter", is the firmware the row depends on; two groups carry such a threshold for
    // the group as a whole. Those two name their members because they skip some or set later ones,
    // and the names must keep the order in which TuningGroup declares them.
    static const std::vector<TuningGroup> groups = {
        {"Major Tuning Parameters", {{"Velocity Regulator Response Level", 100}, {"System Gain", 101}}, false},
        {"Main Velocity Regulator Gains",
         {{"P", 102}, {"Integrator Gain", 103}, {"Integrator Mode", 117}, {"I Gain Disable Threshold", 118},
          {"D", 104}, {"Vff", 119}, {"Low Pass Filter Bandwidth", 108}, {"Error Filter Bandwidth", 105}},
         false},
        {"Main Position Regulator Gains",
         {{"Kp", 106}, {"Kff", 115}, {"Kff Low Pass Filter Bandwidth", 116}, {"Low Pass Filter Bandwidth", 109},
          {"Moving Average Filter", 123, kBrennVibrationFrom}, {"High Error Output Offset", 119},
          {"High Error Output Threshold", 120}},
         false},
        {.header = "Main Current Regulator Gains",
         .rows = {{"Low Pass Filter Bandwidth", 107}, {"1st Resonant Frequency Suppression Filter", 110},
                  {"2nd Resonant Frequency Suppression Filter", 112},
                  {"1st Resonant Frequency Suppression Filter Width", 111},
                  {"2nd Resonant Frequency Suppression Filter Width", 113},
                  {"2nd Resonant Frequency Suppression Filter Depth", 114}},
         .collapsed = false,
         .collapsedBelow = kBrennVibrationFrom},
        gainSet("2nd Regulator Gains", 128),
        gainSet("3rd Regulator Gains", 133),
        gainSet("4th Regulator Gains", 138),
        {.header = "Vibration Suppression",
         .rows = {{"1st Damping Frequency", 309}, {"1st Damping Ratio", 310}, {"2nd Damping Frequency", 311},
                  {"2nd Damping Ratio", 312}},
         .collapsed = true,
         .from = kBrennVibrationFrom},
    };
    return groups;
}

} // namespace vexa_scope
