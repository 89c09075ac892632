#pragma once
// What a step puts back into a connected drive once it is done: the values it keeps to
// give back (a measurement's saved gains and filters, the adaptive notch filter it switched
// off, the "Save Powerup" written back to store the parameters), each read from the drive in
// the step (TzDriveValue.h) and kept as the attribute holds it. Each goes back once, as it
// was held, through the attribute's usual write: set back when the step changed it, saved as
// it stands when it is still as kept.
//
// A write the drive did not take (the line was lost and the user gave up, so the storage
// refuses every exchange without a word; a refusal the comm warning history records) leaves
// the drive with the step's value. The step then says, once, after the boxes of the line
// itself, which values were not put back and what the drive held: one message, and the same
// lines in the output pane, so that the user can enter them again.
//
// A value goes back only as far as it was the drive's when kept (received from it or set
// into it, TzAttribute::IsDriveValue): the write runs under a TzDerivedWrite::PutBack scope,
// which refuses it otherwise, and it is said as not put back.
//
// A value is said as its row showed it when it was kept (the value column's text, the units
// column's after a blank where the row has units), which is what the user types or picks
// in that row; a secret is said as the grid shows it.

#include "framework/model/TzModelExport.h"

#include <functional>
#include <string>
#include <vector>

class TzAttribute;

// The text of the message: "%s" is the lines of the values, one a line.
inline constexpr int kDriveValuesNotPutBackText = 20031;

class TZTOOLS_API TzDriveRestore {
public:
    // Where the lines also go (the application's output pane), each without its line end;
    // none: the message alone.
    using Output = std::function<void(const std::string& line)>;
    static void SetOutput(Output output);
    // The line to the output, when there is one.
    static void ToOutput(const std::string& line);
    // One message of the text `textId` ("%s" the lines, one a line), in a box; with
    // `alsoOutput` its lines also go to the output.
    static void Say(int textId, const std::vector<std::string>& lines, bool alsoOutput);

    // Keeps what the value holds now, to be put back; a null value is passed over.
    void Keep(TzAttribute* value);
    // The values `later` keeps go back after these ones; `later` keeps none afterwards.
    void Append(TzDriveRestore& later);
    void Clear() { m_kept.clear(); }
    bool IsEmpty() const { return m_kept.empty(); }

    // Writes every kept value back once, in the order kept, and keeps none afterwards. The
    // values the drive did not take are said; true when every one went back.
    bool PutBackOrSay();

    // A value's line: its name, ": ", the text its row shows and its units.
    static std::string LineOf(TzAttribute& value);

private:
    struct Kept {
        TzAttribute* value;
        std::string held; // GetInternalAsString when kept
        std::string line; // LineOf when kept
        bool fromDrive;   // IsDriveValue when kept
    };
    std::vector<Kept> m_kept;
};
