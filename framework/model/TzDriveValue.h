#pragma once
// A connected drive's value is the drive's only once it was read from the drive: a page is
// read when its window opens, so until then it holds the program's values (its defaults, or
// what a file gave it). A step that keeps a value to put it back later (a measurement's saved
// gains, a panel's speeds, the filter a test switches off) or decides by one what to send
// takes it through these: read again from the object's storage first, the drive on line and
// the file off line.

#include "framework/model/TzModelExport.h"

#include <vector>

class TzAttribute;

// Reads the value again; true when what the attribute holds now is what its storage holds
// (a value without storage of its own, a field of a composite, is read through the
// attributes it is refreshed from). False when the read failed: the value in memory is then
// no value of the drive, and the step must not keep it or decide by it. So is a value that is
// not read at all (one made unreadable on line, one the file does not hold off line).
TZTOOLS_API bool TzReadDriveValue(TzAttribute& value);

// Every value of the list, in order (null entries passed over); false at the first read that
// failed, the rest left unread.
TZTOOLS_API bool TzReadDriveValues(const std::vector<TzAttribute*>& values);

// The text a step shows when it stops at a value it could not read: "%s" is the value's name.
inline constexpr int kDriveValueUnreadText = 20030;

// The same, for a step that stops at a failed read: it then says which value could not be
// read and that nothing was sent, so the step ends there.
TZTOOLS_API bool TzReadDriveValuesOrSay(const std::vector<TzAttribute*>& values);
