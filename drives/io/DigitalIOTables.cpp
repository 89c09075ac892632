/*
 * Builds the constant records behind the digital input and output assignment pages and their tree
 * nodes. Small tables of names, starting texts, options, presets, state bits and copy rules come
 * first. Two pairs of page records, kVexaAIn/kVexaAOut and kVexaNIn/kVexaNOut, refer to them, and
 * the other families are copies of one of these pairs altered by constexpr helpers. A change to a
 * base or shared table therefore reaches the families that don't override that field. The records
 * sit in an unnamed namespace, and other code gets them by reference from the accessors generated
 * at the end.
 */
#include "drives/io/DigitalIOTables.h"

namespace digital_io {

namespace {

// The input functions of the Vexa lines, in digit order (function j: text j / 4 + 1,
// character j % 4).
constexpr const char* kInputNames[] = {
    "Integrator Inhibit(/P-CON)", "Overtravel - Negative(N-OT)", "Overtravel - Positive(P-OT)",
    "Drive Enable(/SV-ON)", "Operation Mode Override(/C-SEL)", "Current Limit - Positive(/P-TL)",
    "Current Limit - Negative(/N-TL)", "Fault Reset(/A-RST)", "Preset select 3(/C-SP3)", "Preset select 2(/C-SP2)",
    "Preset select 1(/C-SP1)", "Velocity Direction(/C-DIR)", "Position Clear(/PCLR)",
    "Alternate Gain Select(/G-SEL)", "Pause Follower(/INHIBIT)", "Zero Velocity Clamp Enable(/Z-CLP)",
    "Indexing Mode Jog Enable(/I-JOG)", "Analog Velocity Command Enable(/C-SP4)", "Motor Moving Start(/START)",
    "Absolute Position Strobe(/ABS-DT)", "Absolute Position Transfer Mode(/ABS-MD)", "Current Limit - Analog",
    "Gain Bank Select(/BANK-SEL)", "Absolute Encoder Reset(/R-ABS)", "Pause Indexing(/I-PAUSE)",
    "Stop Indexing(/I-STOP)", "Start Homing(/I-HSTART)", "Home Sensor(/HOM-SEN)",
    "Index Select 3 Input(/I-SEL3-IN)", "Index Select 2 Input(/I-SEL2-IN)", "Index Select 1 Input(/I-SEL1-IN)",
    "Index Select 0 Input(/I-SEL0-IN)", "Start Indexing(/I-START)", "Stop Homing(/I-HSTOP)",
    "Index Select 5 Input(/I-SEL5-IN)", "Index Select 4 Input(/I-SEL4-IN)", "Indexing Mode Jog Backward(/I-JOGBW)",
    "Indexing Mode Jog Forward(/I-JOGFW)", "Electronic Gear Bank Select 2(/E-GEAR2)",
    "Electronic Gear Bank Select 1(/E-GEAR1)", "Reserved", "Reserved", "Compliance Control Enable(/I-CPLNC)",
    "Index Select 6 Input(/I-SEL6-IN)", "Reserved", "Reserved", "Touch Probe 2", "Touch Probe 1",
};
// 48 functions fill exactly twelve texts of four characters, the length of the input text tables
// below. Dropping a name would move the later functions to other characters, so unused places keep
// a "Reserved" entry. Function 27, Home Sensor, is text 27 / 4 + 1 = 7, character 27 % 4 = 3.
static_assert(std::size(kInputNames) == 48);

// Outputs use the same digit layout: function 10, Ready, is text 3, character 2. Presets, renames
// and hidden lists refer to these positions by number, so the order is part of the data.
constexpr const char* kOutputNames[] = {
    "Within Velocity Window(/V-COM)", "Brake(/BK)", "Up to Velocity(/TG-ON)", "Within In-Position Window(/P-COM)",
    "Warning(/WARN)", "Within Near-Position Window(/NEAR)", "Velocity Limited(/V-LMT)", "Current Limited(/T-LMT)",
    "Reserved", "In Homing(/I-HOM)", "Ready(/RDY)", "Absolute Position Valid(/A-VLD)",
    "Index Select 0 Output(/I-SEL0-OUT)", "Axis Homed(/I-HOMC)", "In Dwell(I-DW)", "In Motion(/I-MO)",
    "Index Select 4 Output(/I-SEL4-OUT)", "Index Select 3 Output(/I-SEL3-OUT)", "Index Select 2 Output(/I-SEL2-OUT)",
    "Index Select 1 Output(/I-SEL1-OUT)", "RMS Current Feedback Threshold Output 2(/RMS-CLT2)",
    "RMS Current Feedback Threshold Output 1(/RMS-CLT1)", "End of Indexing Sequence(/I-ESEQ)",
    "Index Select 5 Output(/I-SEL5-OUT)", "Reserved", "Reserved", "Reserved", "Commutation Angle Valid(/CAG-V)",
};
// 28 functions make seven texts, as many as each output text table holds.
static_assert(std::size(kOutputNames) == 28);

// The functions the network and linear pages name; the others are "Reserved".
constexpr int kNetworkInputsNamed[] = {0, 1, 2, 3, 4, 5, 6, 7, 13, 22, 23, 27, 46, 47};
// Function 27 is named here but gets another name from kPlxOutputs; 25 and 26 are absent and have
// a name only through that rename table.
constexpr int kNetworkOutputsNamed[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 20, 21, 27};

// The names of the linear-system functions (the HBR edition's, and always on Travex).
constexpr Rename kPlxInputs[] = {
    {11, "Velocity Direction(/C-DIR)"}, {18, "Moving Enable(/START)"},  {27, "Reserved"},
    {41, "Plx Control Mode Selection"}, {43, "Plx Velocity Selection"}, {45, "Plx Home Mode Selection"},
};
// kHbrOutputPresets assigns these same three functions, to outputs 1, 5 and 4 in this order.
constexpr Rename kPlxOutputs[] = {{25, "Plx Homing Status"}, {26, "Plx Enc Valid #2"}, {27, "Plx Enc Valid #1"}};

// Each character is a hexadecimal pin value for one function. "4BB1" gives function 0 the value 4,
// functions 1 and 2 the value 11 and function 3 the value 1, which is what kAnalogInputPresets
// says of them too.
constexpr const char* kAnalogInputTexts[] = {"4BB1", "0765", "0000", "0000", "0000", "0000",
                                             "0000", "0000", "0000", "0000", "0000", "0000"};
// Differs from kAnalogInputTexts: only functions 1, 2 and 3 have a digit, B, and function 0 starts
// at 0 instead of 4.
constexpr const char* kAnalogInputStart[] = {"0BBB", "0000", "0000", "0000", "0000", "0000",
                                             "0000", "0000", "0000", "0000", "0000", "0000"};
// Agrees with kNetworkInputPresets: function 1 has digit 3 (Input 3), function 2 has digit 2
// (Input 2), and function 3 has B, which the preset calls "Always on".
constexpr const char* kNetworkInputTexts[] = {"032B", "0000", "0000", "0000", "0000", "0000",
                                              "0000", "0000", "0000", "0000", "0000", "0000"};
// Registered texts of kVexaNIn, which differ from its page texts; kVexaNOut by contrast uses one
// table for both.
constexpr const char* kZeroInputs[] = {"0000", "0000", "0000", "0000", "0000", "0000",
                                       "0000", "0000", "0000", "0000", "0000", "0000"};
// Digits 3, 2 and 1 for functions 1, 2 and 3 repeat kAnalogOutputPresets, so the two have to
// change together.
constexpr const char* kAnalogOutputTexts[] = {"0321", "0000", "0000", "0000", "0000", "0000", "0000"};
// Only function 1, the brake, has a digit: output 3, the same assignment as in kBrakeOnOutput3.
constexpr const char* kNetworkOutputTexts[] = {"0300", "0000", "0000", "0000", "0000", "0000", "0000"};
constexpr const char* kZeroOutputs[] = {"0000", "0000", "0000", "0000", "0000", "0000", "0000"};
// The same two numbers as midFrom and fullFrom of kVexaAIn.
constexpr std::uint32_t kVexaATextVersions[] = {276, 512};

// Eleven bits for the eleven rows of kElevenInputs. The highest is bit 10, so a state of two bytes
// holds them.
constexpr int kInputBits[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kNetworkInputBits[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// The list skips bit 14, so an output's bit can't be computed from its number: the third entry is
// 13 and the fourth is 15. Bits 16 and 17 don't fit in two bytes, hence stateSize 4 on the output
// pages.
constexpr int kOutputBits[] = {11, 12, 13, 15, 16, 17};

// The pin values end at 10. The value 11 in presets and texts has no entry here.
constexpr PinOption kAnalogInputOptions[] = {
    {0, "Unassigned"}, {1, "Input 1"}, {2, "Input 2"}, {3, "Input 3"}, {4, "Input 4"},  {5, "Input 5"},
    {6, "Input 6"},    {7, "Input 7"}, {8, "Input 8"}, {9, "Input 9"}, {10, "Input 10"},
};
// Inputs 5 to 8 carry the flag. The same four are flagged in kNetworkInputStates and spelled out
// in translationCleared of kVexaNIn, so the three places need to stay in step.
constexpr PinOption kNetworkInputOptions[] = {
    {0, "Unassigned"},      {1, "Input 1"},       {2, "Input 2"},       {3, "Input 3"},
    {4, "Input 4"},         {5, "Input 5", true}, {6, "Input 6", true}, {7, "Input 7", true},
    {8, "Input 8", true},   {9, "Input 9"},       {10, "Input 10"},
};
constexpr PinOption kFiveInputOptions[] = {
    {0, "Unassigned"}, {1, "Input 1"}, {2, "Input 2"}, {3, "Input 3"}, {4, "Input 4"}, {5, "Input 5"},
};
constexpr PinOption kSixOutputOptions[] = {
    {0, "Unassigned"}, {1, "Output 1"}, {2, "Output 2"}, {3, "Output 3"},
    {4, "Output 4"},   {5, "Output 5"}, {6, "Output 6"},
};
// Outputs 4 to 6 are flagged, matching kNetworkOutputStates and the "456" of kVexaNOut.
constexpr PinOption kNetworkOutputOptions[] = {
    {0, "Unassigned"},     {1, "Output 1"},       {2, "Output 2"},       {3, "Output 3"},
    {4, "Output 4", true}, {5, "Output 5", true}, {6, "Output 6", true},
};
constexpr PinOption kOneOutputOptions[] = {{0, "Unassigned"}, {1, "Output 1"}};

// Each entry pairs a function with a pin value. Functions may share a value, as 1 and 2 share 11,
// but no function is listed twice.
constexpr Preset kAnalogInputPresets[] = {
    {3, 1}, {2, 11}, {1, 11}, {0, 4}, {7, 5}, {6, 6}, {5, 7}, {47, 9}, {46, 10},
};
constexpr Preset kAnalogOutputPresets[] = {{1, 3}, {2, 2}, {3, 1}};
// Where an entry has a text, its pin value is 0 and the text names the choice. Such a text has to
// match an option's wording, or "Always on", to mean anything.
constexpr Preset kNetworkInputPresets[] = {
    {3, 0, "Always on"}, {2, 0, "Input 2"}, {1, 0, "Input 3"}, {27, 0, "Input 4"}, {47, 0, "Input 9"}, {46, 0, "Input 10"},
};
// Sets functions 11, 18, 41, 43 and 45, which kPlxInputs renames. Function 27, which that table
// turns into "Reserved", has no entry.
constexpr Preset kHbrInputPresets[] = {
    {3, 1}, {2, 11}, {1, 11}, {7, 5}, {11, 4}, {18, 3}, {43, 6}, {41, 2}, {45, 7},
};
// The one preset with a fourth field, 514. kBrakeOnOutput3 makes the same assignment without it,
// for the VexaNB, VexaNV and VexaND outputs.
constexpr Preset kVexaNOutputPresets[] = {{1, 3, nullptr, 514}};
constexpr Preset kBrakeOnOutput3[] = {{1, 3}};
constexpr Preset kHbrOutputPresets[] = {{3, 6}, {2, 2}, {10, 3}, {27, 4}, {26, 5}, {25, 1}};
constexpr Preset kQuenInputPresets[] = {
    {3, 0, "Always on"}, {2, 0, "Input 2"}, {1, 0, "Input 3"}, {47, 0, "Input 4"}, {46, 0, "Input 5"},
};
constexpr Preset kQuenOutputPresets[] = {{1, 0, "Output 1"}};
// Differs from the Quen list in that function 27 is added and shares Input 4 with function 47.
constexpr Preset kOstrelInputPresets[] = {
    {3, 0, "Always on"}, {2, 0, "Input 2"},  {1, 0, "Input 3"},
    {27, 0, "Input 4"},  {47, 0, "Input 4"}, {46, 0, "Input 5"},
};
// Value 0 with no text is the "Unassigned" option, so the brake gets no output here, whereas Quen
// names "Output 1".
constexpr Preset kOstrelOutputPresets[] = {{1, 0}};
// Functions 7, 11 and 18 are listed with an explicit 0 where kHbrInputPresets gives them 5, 4 and
// 3.
constexpr Preset kTravexInputPresets[] = {
    {3, 11}, {2, 2}, {1, 3}, {7, 0}, {11, 0}, {18, 0}, {43, 6}, {41, 2}, {45, 7},
};

// A VexaA or Brenn page into a network or linear page.
constexpr TranslatedText kInputTranslation[] = {
    {0}, {1, 0b0001}, {-1}, {3, 0b1101}, {-1}, {5, 0b0011}, {6, 0b0111}, {-1}, {-1}, {-1},
};
// Entry n belongs to text n + 1. Reading bit k of a mask as character k, 0b0011 on text 3 picks
// out functions 8 and 9, which kNetworkOutputsNamed lacks, and leaves 10 and 11, which it has.
// Likewise 0b1100 on text 6 picks 22 and 23 and leaves 20 and 21. Check these masks whenever the
// named lists change.
constexpr TranslatedText kOutputTranslation[] = {
    {0}, {1}, {2, 0b0011}, {-1}, {-1}, {5, 0b1100}, {-1},
};

// Drive ids for the later entries of the copy lists. The first entry of each list holds a page id
// instead, equal to the classId of the page that uses the list.
constexpr int kVexaADrive = -600;
constexpr int kVexaNDrive = -559;
constexpr int kBrennDrive = -119;

// The 512 here and the 276 in the output list repeat fullFrom of the two VexaA pages; moving a
// threshold means editing both places.
constexpr CopySource kVexaAInputCopies[] = {
    {-593, CopyRule::AnalogOlderInputs, 512}, {kVexaNDrive, CopyRule::FromVexaN}, {kBrennDrive, CopyRule::FromBrenn}};
constexpr CopySource kVexaAOutputCopies[] = {
    {-592, CopyRule::AnalogOlderOutputs, 276}, {kVexaNDrive, CopyRule::FromVexaN}, {kBrennDrive, CopyRule::FromBrenn}};
constexpr CopySource kVexaABInputCopies[] = {{-893, CopyRule::Whole}};
constexpr CopySource kVexaABOutputCopies[] = {{-892, CopyRule::Whole}};
// Has the same sources as the VexaA inputs, but its own page is copied by WholeThenTexts, a rule
// no other list uses.
constexpr CopySource kVexaADInputCopies[] = {{-1293, CopyRule::WholeThenTexts},
                                             {kVexaNDrive, CopyRule::FromVexaN, 0, false},
                                             {kBrennDrive, CopyRule::FromBrenn}};
constexpr CopySource kVexaADOutputCopies[] = {
    {-1292, CopyRule::Whole}, {kVexaNDrive, CopyRule::FromVexaN}, {kBrennDrive, CopyRule::FromBrenn}};
constexpr CopySource kVexaTInputCopies[] = {{-693, CopyRule::Whole}};
constexpr CopySource kVexaTOutputCopies[] = {{-692, CopyRule::Whole}};
// Pages of the analog lines reach a network page by the Translated rule, which goes with the
// translation tables that kVexaNIn and kVexaNOut carry.
constexpr CopySource kVexaNInputCopies[] = {{-552, CopyRule::NetworkOlderInputs, 512},
                                            {kVexaADrive, CopyRule::Translated},
                                            {kBrennDrive, CopyRule::Translated}};
constexpr CopySource kVexaNOutputCopies[] = {{-551, CopyRule::NetworkOlderOutputs, 276},
                                             {kVexaADrive, CopyRule::Translated},
                                             {kBrennDrive, CopyRule::Translated}};
constexpr CopySource kVexaNBInputCopies[] = {{-852, CopyRule::Whole}};
constexpr CopySource kVexaNBOutputCopies[] = {{-851, CopyRule::Whole}};
constexpr CopySource kVexaNVInputCopies[] = {{-1493, CopyRule::Whole}};
constexpr CopySource kVexaNVOutputCopies[] = {{-1492, CopyRule::Whole}};
constexpr CopySource kVexaNDInputCopies[] = {
    {-1252, CopyRule::Whole}, {kVexaADrive, CopyRule::Translated}, {kBrennDrive, CopyRule::Translated}};
constexpr CopySource kVexaNDOutputCopies[] = {
    {-1251, CopyRule::Whole}, {kVexaADrive, CopyRule::Translated}, {kBrennDrive, CopyRule::Translated}};
// Quen inputs list their own page as the only source, while the outputs list the two other drives
// as well. Ostrel is arranged the same way.
constexpr CopySource kQuenInputCopies[] = {{-993, CopyRule::Whole}};
constexpr CopySource kQuenOutputCopies[] = {
    {-992, CopyRule::Whole}, {kVexaADrive, CopyRule::Translated}, {kBrennDrive, CopyRule::Translated}};
constexpr CopySource kOstrelInputCopies[] = {{-1193, CopyRule::Whole}};
constexpr CopySource kOstrelOutputCopies[] = {
    {-1192, CopyRule::Whole}, {kVexaADrive, CopyRule::Translated}, {kBrennDrive, CopyRule::Translated}};
constexpr CopySource kTravexInputCopies[] = {
    {-790, CopyRule::Whole}, {kVexaADrive, CopyRule::Translated}, {kBrennDrive, CopyRule::Translated}};
constexpr CopySource kTravexOutputCopies[] = {
    {-789, CopyRule::Whole}, {kVexaADrive, CopyRule::Translated}, {kBrennDrive, CopyRule::Translated}};

// The page records of a line, as the differences from its first family.
constexpr Page kVexaAIn{
    .kind = Kind::Inputs, .classId = -593, .version = 526, .name = "Digital Inputs",
    .firmware = "VexaA Current Firmware Version", .fullFrom = 512, .midFrom = 276,
    .firstTextId = 10, .prefix = "AllocInputSignal", .texts = kAnalogInputTexts, .registered = kAnalogInputStart,
    .textVersions = kVexaATextVersions, .polarity = Polarity::Closed, .names = kInputNames,
    .options = kAnalogInputOptions, .alwaysOn = true, .presets = kAnalogInputPresets, .stateSize = 2,
    .stateBits = kInputBits, .copies = kVexaAInputCopies,
};
// Text ids continue from the inputs: twelve input texts from 10 take 10 to 21, so the outputs
// begin at 22. A longer input table would run into them.
constexpr Page kVexaAOut{
    .kind = Kind::Outputs, .classId = -592, .version = 526, .name = "Digital Outputs",
    .firmware = "VexaA Current Firmware Version", .fullFrom = 276, .firstTextId = 22,
    .prefix = "m_AllocOutputSignal", .texts = kAnalogOutputTexts, .registered = kZeroOutputs,
    .names = kOutputNames, .options = kSixOutputOptions, .presets = kAnalogOutputPresets, .stateSize = 4,
    .stateBits = kOutputBits, .copies = kVexaAOutputCopies,
};

// Derives a sibling of a VexaA page. The page is taken by value, so the base record stays as it
// is. Names, options, presets and state bits are inherited, and fullFrom and midFrom still hold
// the base's numbers.
constexpr Page Ungated(Page page, int classId, std::uint32_t version, std::span<const CopySource> copies)
{
    page.classId = classId;
    page.version = version;
    page.firmware = nullptr;
    page.textVersions = {};
    page.copies = copies;
    return page;
}
// An input page built with this needs a node whose polarity group is off, as VexaAD, VexaT and
// VexaND have.
constexpr Page WithoutPolarity(Page page)
{
    page.polarity = Polarity::None;
    return page;
}
// Applied to the two VexaT pages, whose nodes get the matching modbusReport from WithTextRows.
constexpr Page WithModbus(Page page)
{
    page.modbus = true;
    return page;
}

// Base of the network, linear and Travex inputs. The hbr flags choose which parts depend on the
// edition, while renames and hbrPresets hold the data for it, so a derived page that drops flags
// has to consider these tables too.
constexpr Page kVexaNIn{
    .kind = Kind::Inputs, .classId = -552, .version = 527, .name = "Digital Inputs",
    .firmware = "VexaN Current Firmware Version", .fullFrom = 512, .midFrom = 276,
    .hbr = HbrFull | HbrOptions | HbrNames | HbrPresets | HbrStates, .firstTextId = 10,
    .prefix = "AllocInputSignal", .texts = kNetworkInputTexts, .registered = kZeroInputs,
    .polarity = Polarity::Network, .names = kInputNames, .named = kNetworkInputsNamed, .renames = kPlxInputs,
    .reservedUnassignedOnly = true, .options = kNetworkInputOptions, .alwaysOn = true,
    .presets = kNetworkInputPresets, .hbrPresets = kHbrInputPresets, .stateSize = 2, .stateBits = kNetworkInputBits,
    .copies = kVexaNInputCopies, .translation = kInputTranslation, .translationCleared = "5678",
};
constexpr Page kVexaNOut{
    .kind = Kind::Outputs, .classId = -551, .version = 527, .name = "Digital Outputs",
    .firmware = "VexaN Current Firmware Version", .fullFrom = 276,
    .hbr = HbrFull | HbrOptions | HbrNames | HbrPresets | HbrStates, .firstTextId = 22,
    .prefix = "m_AllocOutputSignal", .texts = kNetworkOutputTexts, .registered = kNetworkOutputTexts,
    .names = kOutputNames, .named = kNetworkOutputsNamed, .renames = kPlxOutputs, .reservedUnassignedOnly = true,
    .options = kNetworkOutputOptions, .presets = kVexaNOutputPresets, .hbrPresets = kHbrOutputPresets,
    .stateSize = 4, .stateBits = kOutputBits, .copies = kVexaNOutputCopies, .translation = kOutputTranslation,
    .translationCleared = "456",
};

// Replaces what differs between all families of the line. The hbr flags and the presets are
// parameters because hardly two families agree on them; named lists, texts, options, state bits
// and translation come along from the base unless a caller changes them afterwards.
constexpr Page Family(Page page, int classId, std::uint32_t version, unsigned hbr, std::span<const Preset> presets,
                      std::span<const CopySource> copies)
{
    page.classId = classId;
    page.version = version;
    page.firmware = nullptr;
    page.hbr = hbr;
    page.presets = presets;
    page.copies = copies;
    return page;
}

// Keeps only HbrStates of the edition flags and sets pinsIgnoreEdition, so this family's pin
// options don't follow the edition as those of kVexaNIn do.
constexpr Page VexaNBInRecord()
{
    Page page = Family(kVexaNIn, -852, 286, HbrStates, kNetworkInputPresets, kVexaNBInputCopies);
    page.pinsIgnoreEdition = true;
    return page;
}
// Drops HbrFull and the polarity but keeps the other edition flags of the base. textsShown is set
// on this record alone.
constexpr Page VexaNDInRecord()
{
    Page page = WithoutPolarity(Family(kVexaNIn, -1252, 267, HbrOptions | HbrNames | HbrPresets | HbrStates,
                                       kNetworkInputPresets, kVexaNDInputCopies));
    page.textsShown = true;
    return page;
}
// Family runs first and the linear differences are laid over its result. The renames are emptied
// because these pages have no HBR edition, so function 27 keeps its name "Home Sensor(/HOM-SEN)".
constexpr Page Linear(Page page, int classId, std::uint32_t version, Polarity polarity,
                      std::span<const PinOption> options, std::span<const Preset> presets,
                      std::span<const CopySource> copies)
{
    page = Family(page, classId, version, HbrNone, presets, copies);
    page.polarity = polarity;
    page.options = options;
    page.renames = {};
    return page;
}
// Sets HbrNone but keeps the base's renames and applies them always, the opposite of Linear. The
// edition's presets are emptied, since the family's own presets argument takes their place.
constexpr Page TravexRecord(Page page, int classId, std::span<const PinOption> options,
                            std::span<const Preset> presets, std::span<const CopySource> copies)
{
    page = Family(page, classId, 276, HbrNone, presets, copies);
    page.polarity = Polarity::None;
    page.options = options;
    page.renamesAlways = true;
    page.hbrPresets = {};
    return page;
}

constexpr Page kVexaABIn = Ungated(kVexaAIn, -893, 260, kVexaABInputCopies);
constexpr Page kVexaABOut = Ungated(kVexaAOut, -892, 260, kVexaABOutputCopies);
constexpr Page kVexaADIn = WithoutPolarity(Ungated(kVexaAIn, -1293, 258, kVexaADInputCopies));
constexpr Page kVexaADOut = Ungated(kVexaAOut, -1292, 258, kVexaADOutputCopies);
constexpr Page kVexaTIn = WithModbus(WithoutPolarity(Ungated(kVexaAIn, -693, 516, kVexaTInputCopies)));
constexpr Page kVexaTOut = WithModbus(Ungated(kVexaAOut, -692, 516, kVexaTOutputCopies));
constexpr Page kVexaNBIn = VexaNBInRecord();
constexpr Page kVexaNBOut = Family(kVexaNOut, -851, 286, HbrOptions | HbrNames, kBrakeOnOutput3, kVexaNBOutputCopies);
constexpr Page kVexaNVIn =
    Family(kVexaNIn, -1493, 256, HbrOptions | HbrNames | HbrPresets | HbrStates, kNetworkInputPresets,
           kVexaNVInputCopies);
constexpr Page kVexaNVOut = Family(kVexaNOut, -1492, 256, HbrOptions | HbrNames, kBrakeOnOutput3, kVexaNVOutputCopies);
constexpr Page kVexaNDIn = VexaNDInRecord();
constexpr Page kVexaNDOut =
    Family(kVexaNOut, -1251, 267, HbrOptions | HbrNames | HbrPresets, kBrakeOnOutput3, kVexaNDOutputCopies);
constexpr Page kQuenIn =
    Linear(kVexaNIn, -993, 260, Polarity::Plain, kFiveInputOptions, kQuenInputPresets, kQuenInputCopies);
constexpr Page kQuenOut =
    Linear(kVexaNOut, -992, 260, Polarity::None, kOneOutputOptions, kQuenOutputPresets, kQuenOutputCopies);
constexpr Page kOstrelIn =
    Linear(kVexaNIn, -1193, 256, Polarity::Plain, kFiveInputOptions, kOstrelInputPresets, kOstrelInputCopies);
constexpr Page kOstrelOut =
    Linear(kVexaNOut, -1192, 256, Polarity::None, kOneOutputOptions, kOstrelOutputPresets, kOstrelOutputCopies);
constexpr Page kTravexIn = TravexRecord(kVexaNIn, -790, kAnalogInputOptions, kTravexInputPresets, kTravexInputCopies);
// The empty braces give an empty preset list: no Travex output has a preset.
constexpr Page kTravexOut = TravexRecord(kVexaNOut, -789, kSixOutputOptions, {}, kTravexOutputCopies);

// The nodes.
constexpr int kAnalogInputsHidden[] = {40, 41, 42, 44, 45};
// Unlike kAnalogInputsHidden this leaves out 42, so VexaT shows Compliance Control Enable. The
// other four are the inputs named "Reserved".
constexpr int kVexaTInputsHidden[] = {40, 41, 44, 45};
// Exactly the four outputs named "Reserved" in kOutputNames.
constexpr int kAnalogOutputsHidden[] = {8, 24, 25, 26};
constexpr StateRow kElevenInputs[] = {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}};
constexpr StateRow kTenInputs[] = {{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}};
// The flagged rows must be the inputs flagged in kNetworkInputOptions.
constexpr StateRow kNetworkInputStates[] = {{1},       {2},       {3},       {4}, {5, true},
                                            {6, true}, {7, true}, {8, true}, {9}, {10}};
constexpr StateRow kFiveInputs[] = {{1}, {2}, {3}, {4}, {5}};
constexpr StateRow kSixOutputs[] = {{1}, {2}, {3}, {4}, {5}, {6}};
constexpr StateRow kNetworkOutputStates[] = {{1}, {2}, {3}, {4, true}, {5, true}, {6, true}};
// Used by the VexaNB, VexaNV and VexaND nodes, whose page records still inherit all six output
// bits.
constexpr StateRow kThreeOutputs[] = {{1}, {2}, {3}};
constexpr StateRow kOneOutput[] = {{1}};

// One argument switches both groups. It has to be false when the page record has no polarity, as
// for VexaAD and VexaT.
constexpr Node AnalogIn(unsigned menu, unsigned help, unsigned props, unsigned save, bool groups)
{
    return Node{.menu = menu, .subMenu = 10, .helpTopic = help, .propsHelpTopic = props, .saveCommand = save,
                .hidden = kAnalogInputsHidden, .polarityGroup = groups, .assignmentGroup = groups,
                .states = kElevenInputs};
}
constexpr Node AnalogOut(unsigned menu, unsigned help, unsigned props, unsigned save)
{
    return Node{.menu = menu, .subMenu = 11, .helpTopic = help, .propsHelpTopic = props, .saveCommand = save,
                .hidden = kAnalogOutputsHidden, .states = kSixOutputs};
}
// The home polarity row follows the polarity argument, so the two appear together. The assignment
// group is separate: Quen and Ostrel have polarity without it.
constexpr Node NetworkIn(unsigned menu, unsigned help, unsigned props, unsigned save, bool polarity, bool assignment,
                         std::span<const StateRow> states)
{
    return Node{.menu = menu, .subMenu = 10, .helpTopic = help, .propsHelpTopic = props, .saveCommand = save,
                .polarityGroup = polarity, .homePolarityRow = polarity, .assignmentGroup = assignment,
                .greysDriveCommands = true, .states = states};
}
// An input node and output node of a family are given the same menu and save command, and differ
// in sub-menu (10 or 11) and help topics.
constexpr Node NetworkOut(unsigned menu, unsigned help, unsigned props, unsigned save, std::span<const StateRow> states)
{
    return Node{.menu = menu, .subMenu = 11, .helpTopic = help, .propsHelpTopic = props, .saveCommand = save,
                .greysDriveCommands = true, .states = states};
}
// Overwrites the hidden list set by AnalogIn or AnalogOut, so the caller has to pass one even if
// it is unchanged, as kVexaTOutNode does.
constexpr Node WithTextRows(Node node, std::span<const int> hidden)
{
    node.hidden = hidden;
    node.textRows = true;
    node.modbusReport = true;
    return node;
}
// Nodes not wrapped in this keep the default double click of Node.
constexpr Node Opening(Node node, DoubleClick doubleClick)
{
    node.doubleClick = doubleClick;
    return node;
}
constexpr Node Gated(Node node, std::uint32_t fullFrom, std::uint32_t midFrom)
{
    node.fullFrom = fullFrom;
    node.midFrom = midFrom;
    return node;
}

constexpr Node kVexaAInNode = Opening(AnalogIn(370, 1312, 1362, 42530, true), DoubleClick::Properties);
constexpr Node kVexaAOutNode = AnalogOut(370, 1313, 1363, 42530);
constexpr Node kVexaABInNode = Opening(AnalogIn(500, 1612, 1662, 42800, true), DoubleClick::Properties);
constexpr Node kVexaABOutNode = AnalogOut(500, 1613, 1663, 42800);
constexpr Node kVexaADInNode = Opening(AnalogIn(61500, 1894, 1928, 61529, false), DoubleClick::TreeItem);
constexpr Node kVexaADOutNode = AnalogOut(61500, 1895, 1929, 61529);
constexpr Node kVexaTInNode = WithTextRows(AnalogIn(450, 1512, 1562, 42701, false), kVexaTInputsHidden);
constexpr Node kVexaTOutNode = WithTextRows(AnalogOut(450, 1513, 1563, 42701), kAnalogOutputsHidden);
// The node has its own thresholds, 514 and 276, apart from the 512 and 276 of kVexaNIn; changing
// one record doesn't move the other.
constexpr Node kVexaNInNode = Gated(NetworkIn(390, 1405, 1455, 42550, true, true, kNetworkInputStates), 514, 276);
constexpr Node kVexaNOutNode = NetworkOut(390, 1406, 1456, 42550, kNetworkOutputStates);
constexpr Node kVexaNBInNode = NetworkIn(513, 1705, 1755, 42836, true, true, kNetworkInputStates);
constexpr Node kVexaNBOutNode = NetworkOut(513, 1706, 1756, 42836, kThreeOutputs);
constexpr Node kVexaNVInNode =
    Opening(NetworkIn(515, 2305, 2343, 6003, true, true, kNetworkInputStates), DoubleClick::TreeItem);
constexpr Node kVexaNVOutNode = Opening(NetworkOut(515, 2306, 2344, 6003, kThreeOutputs), DoubleClick::TreeItem);
constexpr Node kVexaNDInNode =
    Opening(NetworkIn(61564, 1957, 1995, 61595, false, false, kNetworkInputStates), DoubleClick::TreeItem);
constexpr Node kVexaNDOutNode = Opening(NetworkOut(61564, 1958, 1996, 61595, kThreeOutputs), DoubleClick::TreeItem);
constexpr Node kQuenInNode = Opening(NetworkIn(46000, 1805, 1855, 46031, true, false, kFiveInputs), DoubleClick::TreeItem);
constexpr Node kQuenOutNode = Opening(NetworkOut(46000, 1806, 1856, 46031, kOneOutput), DoubleClick::TreeItem);
constexpr Node kOstrelInNode = NetworkIn(514, 2115, 2155, 42552, true, false, kFiveInputs);
constexpr Node kOstrelOutNode = NetworkOut(514, 2116, 2156, 42552, kOneOutput);
constexpr Node kTravexInNode = NetworkIn(61674, 2038, 2076, 61704, false, false, kTenInputs);
constexpr Node kTravexOutNode = NetworkOut(61674, 2039, 2077, 61704, kSixOutputs);

// The serial families: inputs on sub-menu 9, outputs on 10; the bit field inputs report
// their functions per input.
constexpr Node SerialIn(unsigned menu, unsigned help, unsigned props, unsigned save, bool report)
{
    // These nodes list no state rows. The sub-menus are one lower than those of the digital
    // families above.
    return Node{.menu = menu, .subMenu = 9, .helpTopic = help, .propsHelpTopic = props, .saveCommand = save,
                .states = {}, .pinReport = report};
}
constexpr Node SerialOut(unsigned menu, unsigned help, unsigned props, unsigned save)
{
    return Node{.menu = menu, .subMenu = 10, .helpTopic = help, .propsHelpTopic = props, .saveCommand = save,
                .states = {}};
}

// Solt and Brenn share menu 306, so only help topics, save command and the pin report tell their
// nodes apart.
constexpr Node kSoltInNode = SerialIn(306, 1608, 1658, 42502, true);
constexpr Node kSoltOutNode = SerialOut(306, 1609, 1659, 42502);
constexpr Node kBrennInNode = SerialIn(306, 1210, 1260, 42510, false);
constexpr Node kBrennOutNode = SerialOut(306, 1211, 1261, 42510);
constexpr Node kPramoInNode = SerialIn(342, 1510, 1560, 33133, true);
constexpr Node kPramoOutNode = SerialOut(342, 1511, 1561, 33133);

} // namespace

// Pastes the family name into four accessors: for Quen, QuenIn() returns kQuenIn. The references
// stay valid for the whole run, since the records are constants of static duration.
#define TZ_DIGITAL_IO_RECORDS(P)                                                                                     \
    const Page& P##In() { return k##P##In; }                                                                         \
    const Page& P##Out() { return k##P##Out; }                                                                       \
    const Node& P##InNode() { return k##P##InNode; }                                                                 \
    const Node& P##OutNode() { return k##P##OutNode; }

// A family added to the list in the header needs four constants here with the matching k names, or
// this expansion doesn't compile. Serial families need just the two node constants.
TZ_DIGITAL_IO_FAMILIES(TZ_DIGITAL_IO_RECORDS)

#undef TZ_DIGITAL_IO_RECORDS

#define TZ_SERIAL_IO_NODES(P)                                                                                        \
    const Node& P##InNode() { return k##P##InNode; }                                                                 \
    const Node& P##OutNode() { return k##P##OutNode; }

TZ_SERIAL_IO_FAMILIES(TZ_SERIAL_IO_NODES)

#undef TZ_SERIAL_IO_NODES

} // namespace digital_io
