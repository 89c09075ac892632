#pragma once
// The cell controls of the grids, by the numbers the grid styles use, and the user
// attributes of cell styles that the controls read.

namespace TzControlKind {

enum Kind : int {
    kEdit = 52512,          // also every number not listed
    kStatic = 52513,
    kPushButton = 52514,
    kRadio = 52515,
    kCheckBox = 52516,
    kComboFlags2 = 52517,   // combo box of the string choice row (value = text)
    kHotSpotEdit = 52518,   // edit with a button
    kSpinEdit = 52519,
    kHeader = 52520,
    kCheckBox3d = 52523,
    kRadio3d = 52524,
    kComboFlags4 = 52525,
    kComboFlags8 = 52526,
    kComboFlags1 = 52527,
    kComboFlags24 = 52531,
    kComboFlags20 = 52532,  // zero-based drop-down list showing the text
    kProgress = 52536,
    kCheckList = 52542,
    kSecretEdit = 52543,    // edit of a secret: typed characters are not shown, it opens empty
    kValueSpinEdit = 19850, // registered by the properties grid
};

// Combo flag bits.
enum ComboFlags : int {
    kComboText = 1,        // the value is the entry text, matched exactly
    kComboZeroBased = 4,   // the value is the zero-based position
    kComboOneBased = 8,    // the value is the one-based position
    kComboShowText = 16,   // the cell shows the entry text rather than the value
};

// The combo flags of a control number; 0 for controls that are no combo box.
inline int ComboFlagsOf(int control)
{
    switch (control) {
    case kComboFlags2: return 2;
    case kComboFlags4: return 4;
    case kComboFlags8: return 8;
    case kComboFlags1: return 1;
    case kComboFlags24: return 24;
    case kComboFlags20: return 20;
    default: return 0;
    }
}
inline bool IsCombo(int control) { return ComboFlagsOf(control) != 0; }

} // namespace TzControlKind

// User attributes of a progress cell (the spin edit's are TzValSpinStep's).
namespace TzUserAttribute {
enum Id : int {
    kProgressLow = 51060,
    kProgressHigh = 51061,
    kProgressCaption = 51062,
    // A push button cell with this attribute set to "1" is drawn disabled and ignores clicks.
    kButtonDisabled = 51063,
};
} // namespace TzUserAttribute
