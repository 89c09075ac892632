#pragma once
// The reading of a batch download's script ("cmd.txt"): its lines, each "KEY: value"
// (the key in any case, blanks around both dropped; a line starting with ';' is a
// comment), and the values of the keys that take one apart. Plain C++: the batch dialog
// (TzFWUpgradeASIC) carries the steps out.

#include <istream>
#include <string>

namespace batch_script {

// The longest line that is carried out.
constexpr std::size_t kLineLimit = 127;
// The longest wait a DELAY line may ask for.
constexpr int kLongestDelayMs = 600000;

// The next line without its line end (a trailing CR goes too); false at the end.
bool NextLine(std::istream& script, std::string& line);
// The key (upper case) and value of a line; false for a blank line, a comment and a line
// without a colon.
bool Entry(const std::string& line, std::string& key, std::string& value);
// The text without the blanks at either end.
std::string Trim(const std::string& text);

// DOWNLOAD: a plain file name (no folder, not "." or "..").
bool IsPlainName(const std::string& value);
// DELAY: the milliseconds, 0 to kLongestDelayMs.
int DelayMs(const std::string& value);
// CMD_WBIT "parameter position digit": the position 0 to 3 from the right, the digit one
// hexadecimal digit; false for anything else.
bool DigitStep(const std::string& value, int& parameter, int& position, unsigned& digit);
// The parameter's four-digit reply with the digit set; false when the reply is shorter.
bool SetDigit(std::string& reply, int position, unsigned digit);
// PRODUCTTYPE: whether the drive's product type (0 unknown, 1 analog, 2 network) fits.
bool TypeFits(int type, const std::string& value);
// PRODUCTREV: the revision without "REV." and blanks, and whether the drive's product
// revision fits it ("A" for 0 and 1, "B" to "F" for 2 to 6).
std::string Revision(const std::string& value);
bool RevisionFits(const std::string& revision, int drive);

} // namespace batch_script
