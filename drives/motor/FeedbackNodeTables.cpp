// The node records of the motor and feedback pages of the Vexa drives: the Motor node of
// every family; of the VexaAB and VexaAD drives also the "Linear Motor Setup", "3rd Party
// Rotary Motor Setup" and "Fully Closed System" branches with their pages, and the
// "Encoders" node; the "Encoders" nodes of the VexaA, VexaT, VexaNV, VexaNB and VexaND drives;
// of the Quen axis the "Linear Motor Setup" and "3rd Party Rotary Motor Setup" branches.

#include "drives/motor/TzFeedbackNodeMgr.h"

#include <array>
#include <string_view>

namespace feedback_node {

namespace {

using tuning::CommandRow;
using tuning::Entry;
using tuning::Group;
using tuning::NodeRecord;
using tuning::RowWhen;
using tuning::Source;

// Shortens the long tables, so that rows taken from another source, such as Tuning, Motor or
// Drive, stand out. An entry identifies its setting by source, text and an optional id and stores
// no pointer to it, so a changed text names a different setting.
constexpr Source Own = Source::Own;

// The drive's fault object's setting, and the place of a page's fault flags.
constexpr Entry kFollowingErrorLimit{Source::Faults, "Following Error Limit"};
// Has a title but no entries. The records whose groups include it also give a fault list as their
// third member, and those flags belong at this position. Moving the group within a page's array
// therefore moves the flags, and a record with this group needs a fault list to go with it.
constexpr Group kFaultsGroup{0, "Faults", false, {}};

// ---- Motor

constexpr Entry kMotorTop[] = {
    {Own, "Motor Model"}, {Own, "Inertia Ratio"}, {Own, "Motor Overload Method Selection"},
    {Own, "PWM Switching Frequency"}};
// One table serves rotary and linear motors, so their counterparts stand side by side: torque
// constant and force constant, inertia and mass, poles per revolution and electrical cycle length.
// Nothing in the table picks one of a pair.
constexpr Entry kGeneral[] = {
    {Own, "Motor Flag"},       {Own, "Motor Type"},       {Own, "Torque Constant,(Sine Kt)"},
    {Own, "Force Constant"},   {Own, "Motor Inertia"},    {Own, "Motor Mass"},
    {Own, "Poles/Revolution"}, {Own, "Electrical cycle length"}, {Own, "Integral Limits"}};
constexpr Entry kElectrical[] = {
    {Own, "Motor Rated Voltage"}, {Own, "Phase-phase Motor Resistance"}, {Own, "Phase-phase Motor Inductance"}};
// As in the general group, the rotary and the linear speed limit are both listed, and the table
// makes no choice between them.
constexpr Entry kRatings[] = {{Own, "Maximum rotary speed - RPM"}, {Own, "Maximum linear Speed"},
                              {Own, "Motor Intermittent Current"}, {Own, "Motor Continuous Current"}};
// "Encoder type" occurs twice, so the text alone can't identify the setting; the third value tells
// the two apart. If that value were dropped from either row, the rows would no longer name two
// different settings. The line counts per revolution and per metre are again the rotary and the
// linear form.
constexpr Entry kFeedback[] = {{Own, "Encoder type", 907},
                               {Own, "Encoder type", kStandardEncoder},
                               {Own, "Commutation type"},
                               {Own, "Startup Type"},
                               {Own, "Hall Offset"},
                               {Own, "Encoder-lines/Revolution"},
                               {Own, "Encoder-lines/Meter"}};
// The resistance and capacitance rows come in pairs, winding to encoder and winding to ambient.
// The spaces around the colons are part of the names, so tidying the text would change what the
// entry refers to.
constexpr Entry kThermal[] = {{Own, "Motor Thermostat"},
                              {Own, "Motor thermal Protection enable"},
                              {Own, "Motor thermal resistance : winding to encoder"},
                              {Own, "Motor thermal capacitance : winding to encoder"},
                              {Own, "Motor thermal resistance : winding to ambient"},
                              {Own, "Motor thermal capacitance : winding to ambient"}};
// The null title gives the group no heading of its own; its settings come directly under the root
// name that the record passes along, here "Motor". The same form opens most of the property lists
// below.
constexpr Group kMotorProperties[] = {{0, nullptr, false, kMotorTop}};
// Shared by the Motor nodes except the Travex one, which repeats the array because its Feedback
// group differs by one row. A group added here therefore appears for those other drives at once
// and has to be added to kMotorStatusTravex separately.
constexpr Group kMotorStatus[] = {{40523, "General", false, kGeneral},
                                  {40530, "Electrical", false, kElectrical},
                                  {40534, "Ratings", false, kRatings},
                                  {40538, "Feedback", false, kFeedback},
                                  {40544, "Thermal", false, kThermal}};
// Carries the save command 42800, which kVexaABMotor gives a second time as its saveCommand. The
// two must stay equal: the row says what the button sends, the record says which id is its save.
constexpr CommandRow kMotorRowsAB[] = {{0, "Refresh Data", 32929}, {4810, "Save Parameters", 42800}};
// Differs from the VexaAB rows just in the save id, 61529, the id that the other VexaAD nodes
// below also save with.
constexpr CommandRow kMotorRowsAD[] = {{0, "Refresh Data", 32929}, {4810, "Save Parameters", 61529}};
// Refresh is the one action listed, because the save id reaches the record through saveCommand and
// not through a Command array. Since 32929 is the same for every drive, one array serves all the
// Motor nodes, and the "Motor" pop-up menus send that id too.
constexpr Command kMotorCommands[] = {{32929, Action::RefreshData}};

// The other families' Motor nodes: their own property lists and save commands.
constexpr tuning::Versions kFrom514{514};
// A single number is a lower bound: a row with this condition is absent at firmware 514 and
// present at 515. The records whose tables hold such bounds are passed through Gated, which a new
// record using them needs as well.
constexpr tuning::Versions kFrom515{515};
// The PWM row has to spell out kAnyId and Edition::All because the firmware bound is the fifth
// member and the braces are positional. "Field Weakening Mode" comes from the drive object, while
// the three values that go with it are the motor object's own. VexaN uses this list as well.
constexpr Entry kMotorTopA[] = {
    {Own, "Motor Model"},
    {Own, "Inertia Ratio"},
    {Own, "Motor Overload Method Selection"},
    {Own, "Motor Overload Detection Level"},
    {Own, "PWM Switching Frequency", tuning::kAnyId, tuning::Edition::All, kFrom514},
    {Source::Drive, "Field Weakening Mode"},
    {Own, "Field Weakening Start Velocity"},
    {Own, "Maximum Extended Velocity"},
    {Own, "Field Weakening Current Command Gain"}};
// The switching frequency starts at firmware 515 here and at 514 in the VexaA list, so the two
// lists can't be merged even where their rows agree.
constexpr Entry kMotorTopT[] = {
    {Own, "Motor Model"},
    {Own, "Inertia Ratio"},
    {Own, "Motor Overload Method Selection"},
    {Own, "PWM Switching Frequency", tuning::kAnyId, tuning::Edition::All, kFrom515}};
// The VexaA list without the field weakening rows and without a firmware bound, so the nodes built
// on it need no gating. The Quen Motor node uses it too.
constexpr Entry kMotorTopND[] = {{Own, "Motor Model"},
                                 {Own, "Inertia Ratio"},
                                 {Own, "Motor Overload Method Selection"},
                                 {Own, "Motor Overload Detection Level"},
                                 {Own, "PWM Switching Frequency"}};
// Each property list gets a one-group array of its own because a record takes a span of groups,
// not of entries. The span points at this array, so the array must outlive the records, as a
// namespace-scope constant does.
constexpr Group kMotorPropertiesA[] = {{0, nullptr, false, kMotorTopA}};
constexpr Group kMotorPropertiesT[] = {{0, nullptr, false, kMotorTopT}};
constexpr Group kMotorPropertiesND[] = {{0, nullptr, false, kMotorTopND}};
// From here the Motor rows differ by family in the save id, and each id is repeated as saveCommand
// in the record that uses the rows: 42530 here and in kVexaAMotor.
constexpr CommandRow kMotorRowsA[] = {{0, "Refresh Data", 32929}, {4810, "Save Parameters", 42530}};
constexpr CommandRow kMotorRowsT[] = {{4889, "Refresh Data", 32929}, {4810, "Save Parameters", 42701}};
constexpr CommandRow kMotorRowsNV[] = {{4889, "Refresh Data", 32929}, {4810, "Save Parameters", 6003}};
constexpr CommandRow kMotorRowsNB[] = {{4889, "Refresh Data", 32929}, {4810, "Save Parameters", 42836}};
// The id 61595 returns in the linear, encoder, fully closed and module pages of VexaND, so a
// change to the family's save command touches the rows and records of those pages too.
constexpr CommandRow kMotorRowsND[] = {{4889, "Refresh Data", 32929}, {4810, "Save Parameters", 61595}};

// ---- Linear motor set-up: the AqB, BiSS and hall sensorless pages

constexpr const char* kAqBFaultsAB[] = {"Hall Sector Count Range Mismatch", "Hall Signal Fault",
                                        "Converter Pulse Fault",          "Converter Hall Fault",
                                        "Converter Inner Data Fault",     "Excess Velocity Error Fault",
                                        "Motor Overspeed Fault",          "Encoder Cable Open Fault",
                                        "Commutation Angle Unknown Fault"};
// Serves the AqB pages of both VexaAD and VexaND, so a flag added for one of them shows up on the
// other.
constexpr const char* kAqBFaultsAD[] = {"Serial Converter Fault",       "Serial Converter Resolution Mismatch Fault",
                                        "Hall Sector Count Range Mismatch", "Hall Signal Fault",
                                        "Excess Velocity Error Fault",  "Motor Overspeed Fault",
                                        "Encoder Cable Open Fault"};
// Compared with the VexaAD list this one lacks "Serial Converter Fault" and adds the converter's
// pulse, hall and inner data flags: seven less one plus three gives nine.
constexpr const char* kAqBFaultsQuen[] = {"Converter Pulse Fault",     "Serial Converter Resolution Mismatch Fault",
                                          "Hall Sector Count Range Mismatch", "Hall Signal Fault",
                                          "Excess Velocity Error Fault", "Converter Hall Fault",
                                          "Converter Inner Data Fault",  "Motor Overspeed Fault",
                                          "Encoder Cable Open Fault"};
// Shared by the linear BiSS pages that show properties, whatever the family. It has the encoder
// communication flag and none of the hall or converter flags, which fits the page's note that a
// BiSS scale needs neither a hall sensor nor a serial converter.
constexpr const char* kBissFaults[] = {"Commutation Angle Unknown Fault", "Motor Overspeed Fault",
                                       "Encoder Cable Open Fault", "Encoder Communication Fault",
                                       "Excess Velocity Error Fault"};

// A single setting, without the converter's write enable, because the pages that use it, those of
// VexaAB and VexaNB, offer no converter commands.
constexpr Entry kAqBTopAB[] = {{Own, "Encoder Feedback Forward Direction"}};
// The velocity error limit and the overspeed level each exist twice under the same text; the third
// value picks the pair. On VexaAB the AqB page takes pair 0 and the BiSS and Hall Sensorless pages
// pair 1. Quen and VexaNB do it the other way round, with tables of their own, so the tables are
// not interchangeable.
constexpr Entry kProtectionAqB[] = {kFollowingErrorLimit, {Own, "Motor Velocity Error Limit", 0},
                                    {Own, "Motor Overspeed Level", 0}};
// The second pair for VexaAB. Using kProtectionAqB on these pages would show and change the AqB
// page's levels under the same labels, with no visible sign of it.
constexpr Entry kProtectionOthers[] = {kFollowingErrorLimit, {Own, "Motor Velocity Error Limit", 1},
                                       {Own, "Motor Overspeed Level", 1}};
// The velocity error is read from the page's own object here and from the tuning object in
// kDeviationAD, although the text is the same. Only the source separates them.
constexpr Entry kDeviationAB[] = {{Source::Tuning, "Position Error"}, {Own, "Velocity Error"}};
// The position comes from the tuning object and the other two values from the set-up object. They
// are grouped because the set-up process asks the user to compare the direction of the position
// with the hall sequence.
constexpr Entry kMotorFeedbackAB[] = {{Source::Tuning, "Motor Feedback Position"}, {Own, "ABSA Data"},
                                      {Own, "Hall Value"}};
// One row of the motor object used under two headings: "Motor Startup Type" on the VexaAB and
// VexaNB pages and "Linear Motor Type" on the other AqB pages.
constexpr Entry kStartup[] = {{Source::Motor, "Startup Type"}};
constexpr Group kAqBPropertiesAB[] = {{0, nullptr, false, kAqBTopAB},
                                      {0, "Protection", false, kProtectionAqB},
                                      {0, "Deviation Monitor", true, kDeviationAB},
                                      {0, "Motor Feedback Monitor", false, kMotorFeedbackAB},
                                      kFaultsGroup,
                                      {0, "Motor Startup Type", true, kStartup}};
// The hall sequence in the text changes one bit per step: 5, 1, 3, 2, 6, 4 is 101, 001, 011, 010,
// 110, 100, and from 100 back to 101 is again one bit. The values 0 and 7 don't occur in it. That
// makes the direction readable from two neighbouring values: 5 then 1 is forward, 1 then 5 is
// backward.
constexpr Entry kAqBNotice[] = {
    {Source::Label, " - This window shows Linear setup information, when AqB type scale use."},
    {Source::Label, " - 'Hall Value' change status when forward direction move: 5->1->3->2->6->4"},
    {Source::Label, " - It is need that 'Motor Feedback Position' value increase during 'Hall Value' change "
                    "5->1->3->2->6->4. This is 'forward direction'"}};
// Label rows are plain text lines and name no setting. The last line quotes a setting and one of
// its choices, so it has to follow if "Encoder Feedback Forward Direction" is ever renamed.
// Choosing the opposite lead of A and B reverses the count, which is what brings it into line with
// the hall direction.
constexpr Entry kAqBSetupProcess[] = {
    {Source::Label, " - Check Hall Value direction is forward or backward."},
    {Source::Label, " - Check Motor Feedback Position value increase direction is same with Hall Value direction."},
    {Source::Label, " - If Motor Feedback Position value increase direction is not same with Hall Value direction,"},
    {Source::Label, "   Change Encoder Feedback Forward Direction to B Leads A"}};
// Describes what the "Set Protection Parameters" row does; the levels themselves are not computed
// from this table, so text and action have to be kept in step by hand. By the stated rule an
// overspeed level of 0.000 with a maximum speed of 4 m/s stands for 4 x 1.05 = 4.2 m/s.
constexpr Entry kAqBProtectionNoteAB[] = {
    {Source::Label, " - When you push the button 'Set Protection',"},
    {Source::Label, "   'Following Error Limit(when Linear)' value is set as 'Counts per pole pitch' x 2"},
    {Source::Label, "    and 'Motor Velocity Error Limit' value is set as 1.5m/s."},
    {Source::Label, " - 'Motor Overspeed Level is overspeed alarm detection level."},
    {Source::Label, "    When you set '0.000', the value of 'Maximum Speed x 105%' will be set."},
    {Source::Label, "    Maximum Speed' value is located in Motor Configuration."}};
// These groups hold text alone, and their titles start with an asterisk, unlike groups that hold
// values. The VexaNB AqB page uses the same array.
constexpr Group kAqBStatusAB[] = {{0, "* Notice", false, kAqBNotice},
                                  {0, "* Setup Process", false, kAqBSetupProcess},
                                  {0, "* Protection", false, kAqBProtectionNoteAB}};

// The write enable stands first because the page's notice tells the user to set it to "Enable"
// before initialising or writing the EEPROM. VexaAD, Quen and VexaA share these two rows; other
// converter pages use kAqBTopConverter, which has one more.
constexpr Entry kAqBTopAD[] = {{Own, "Converter EEPROM Write Enable"}, {Own, "Encoder Feedback Forward Direction"}};
// These names contain "Linear Motor", so each is unique and needs no third value to choose a pair,
// unlike the levels in kProtectionAqB. The same list can therefore serve the AqB, BiSS and Hall
// Sensorless pages of a family.
constexpr Entry kProtectionAD[] = {kFollowingErrorLimit, {Own, "Linear Motor Velocity Error Limit"},
                                   {Own, "Linear Motor Overspeed Level"}};
// Both deviations come from the tuning object. The rows look like those of kDeviationAB, but the
// second one has a different source.
constexpr Entry kDeviationAD[] = {{Source::Tuning, "Position Error"}, {Source::Tuning, "Velocity Error"}};
// ABSS and ABSA are explained in the page's notice as the incremental and the absolute single turn
// count. Both should rise while the hall value runs through 5, 1, 3, 2, 6, 4, so the three rows
// are meant to be watched together.
constexpr Entry kConverterMonitor[] = {{Own, "ABSS Data"}, {Own, "ABSA Data"}, {Own, "Hall Value"}};
// The abbreviations are spelled out for the user in kAqBNoticeAD: hall value, resolution data or
// checksum, and open A/B signal. A new alarm row needs a line there.
constexpr Entry kInnerAlarm[] = {{Own, "CSE(Phase Alarm)"}, {Own, "ZE(Resolution Alarm)"}, {Own, "CE(Pulse Alarm)"}};
// Two of the names end in a space, "SFOME(Short Form Alarm) " and "CRCE(CRC Alarm) ". The space is
// part of the name the entry holds, so it must not be trimmed here alone.
constexpr Entry kCommunicationAlarm[] = {{Own, "TIMOT(Encoder Open Alarm)"}, {Own, "SFOME(Short Form Alarm) "},
                                         {Own, "FOME(Form Alarm)"}, {Own, "CRCE(CRC Alarm) "},
                                         {Own, "CONTE(Control Field Alarm)"}};
constexpr Entry kVersion[] = {{Own, "Converter FPGA Ver."}};
// The names lack the word "Offset" that the rows of kSensorlessMonitorAB have. The two tables name
// different settings although their group title is the same, and a family has to use the wording
// its object knows.
constexpr Entry kSensorlessMonitorAD[] = {{Own, "Commutation Angle Search Status"},
                                          {Own, "Commutation Angle Search Result"}};
// The base form of the angle search setting, with ratio and slope. VexaA and VexaNV have versions
// with a moving count, VexaN and VexaNB one with a single ratio, so a change here reaches some
// families and not others.
constexpr Entry kAngleSetting[] = {{Own, "Angle Search Current Command Ratio"},
                                   {Own, "Angle Search Current Command Slope"}};
// The array order is the page order: what the user sets comes first, then what is watched during
// set-up, then alarms, version and the hall sensorless groups. VexaA, VexaT, VexaNV, VexaN, VexaND
// and Quen have variants of this list, and a new group has to be added to each of them separately.
constexpr Group kAqBPropertiesAD[] = {{0, nullptr, false, kAqBTopAD},
                                      {0, "Protection", false, kProtectionAD},
                                      {0, "Deviation Monitor", true, kDeviationAD},
                                      {0, "Converter Monitor", false, kConverterMonitor},
                                      kFaultsGroup,
                                      {0, "Converter Inner Alarm", false, kInnerAlarm},
                                      {0, "Converter Communication Alarm", true, kCommunicationAlarm},
                                      {0, "Version", true, kVersion},
                                      {0, "Linear Motor Type", true, kStartup},
                                      {0, "Hall Sensorless Monitor", true, kSensorlessMonitorAD},
                                      {0, "Hall Sensorless Angle Search Setting", true, kAngleSetting}};
// Twenty-three unnamed entries, one for each of the bytes 0 to 22 of the converter image. Here the
// third value does the whole work of identification: kImageByte + 5 is byte 5. The offsets must
// stay consecutive, since a repeated one would show the same byte twice and leave another out.
constexpr Entry kRawBytes[] = {
    {Own, "", kImageByte + 0},  {Own, "", kImageByte + 1},  {Own, "", kImageByte + 2},  {Own, "", kImageByte + 3},
    {Own, "", kImageByte + 4},  {Own, "", kImageByte + 5},  {Own, "", kImageByte + 6},  {Own, "", kImageByte + 7},
    {Own, "", kImageByte + 8},  {Own, "", kImageByte + 9},  {Own, "", kImageByte + 10}, {Own, "", kImageByte + 11},
    {Own, "", kImageByte + 12}, {Own, "", kImageByte + 13}, {Own, "", kImageByte + 14}, {Own, "", kImageByte + 15},
    {Own, "", kImageByte + 16}, {Own, "", kImageByte + 17}, {Own, "", kImageByte + 18}, {Own, "", kImageByte + 19},
    {Own, "", kImageByte + 20}, {Own, "", kImageByte + 21}, {Own, "", kImageByte + 22}};
// The phase states in the hall order 5, 1, 3, 2, 6, 4.
constexpr Entry kEepromData[] = {
    {Own, "Resolution Data", kImageComposed + 0},          {Own, "Phase State5 Middle Data", kImageComposed + 5},
    {Own, "Phase State1 Middle Data", kImageComposed + 1}, {Own, "Phase State3 Middle Data", kImageComposed + 3},
    {Own, "Phase State2 Middle Data", kImageComposed + 2}, {Own, "Phase State6 Middle Data", kImageComposed + 6},
    {Own, "Phase State4 Middle Data", kImageComposed + 4}, {Own, "Hall Input Type", kImageComposed + 7}};
// The VexaAD wording of the protection note: the following error limit is twice the "Resolution
// Data", where the VexaAB note speaks of twice the counts per pole pitch. With a resolution of
// 10000 counts the note gives a limit of 20000. The families that use kQuenAqBStatus show this
// text too.
constexpr Entry kAqBProtectionNoteAD[] = {
    {Source::Label, " - When you push the button 'Linear Protection Set',"},
    {Source::Label, "   'Following Error Limit(when Linear)' value is set  as Resolution Data x 2 "},
    {Source::Label, "   and 'Linear Motor Velocity Error Limit' Value is set as 1.5m/s."},
    {Source::Label, "   "},
    {Source::Label, " - Linear Overspeed Level is overspeed alarm detection level."},
    {Source::Label, "   When you set '0.000', the value of 'Maximum Speed * 105%' will be set."},
    {Source::Label, "   'Maximum Speed' value is located in Motor Configuration."},
    {Source::Label, ""}};
// Explains to the user the alarms, the hall input type and the two counters that other groups of
// the page show by their short names. It also holds the order of work: enable EEPROM writing,
// initialise or write, then disable it again. Since several families share the text, it should say
// nothing that holds for one of them alone.
constexpr Entry kAqBNoticeAD[] = {
    {Source::Label, " - If you want to execute 'Init Conv. EEPROM' or 'Write EEPROM',"},
    {Source::Label, "   It is need to change 'Converter EEPROM Write Enable' Parameter to 'Enable'."},
    {Source::Label, " - After you finish Serial Converter and Linear motor Setup,"},
    {Source::Label, "   It is recommended to change 'Converter EEPROM Write Enable' Parameter to 'Disable'."},
    {Source::Label, ""},
    {Source::Label, " - This window shows Linear setup information, when Serial Converter(AqB signal -> Serial data) use."},
    {Source::Label, " - Converter Alarm Description"},
    {Source::Label, "   > CSE(Phase Alarm) : Hall value is not correct."},
    {Source::Label, "   > ZE(Resolution Alarm) : Resolution data is not correct or checksum is not correct."},
    {Source::Label, "   > CE(Pulse Alarm) : Encoder A,B signal is occured open phase."},
    {Source::Label, " - Hall Input Type Description"},
    {Source::Label, "   > Hall Input Type : 1 - Sensor Type, 0 - Sensorless Type"},
    {Source::Label, " - ABSS_data means Incremental Single Turn Count Value."},
    {Source::Label, " - ABSA_data means Absolute Single Turn Count Value."},
    {Source::Label, " - Hall value change status when forword direction move: 5->1->3->2->6->4"},
    {Source::Label, " - It is need that ABSS_data and ABSA_data value increase during Hall value change "
                    "5->1->3->2->6->4. This is 'forward direction'."}};
// The raw bytes are listed without an edition condition here, while kQuenAqBStatus, otherwise the
// same four groups, limits them to the engineering edition. Swapping one array for the other would
// change who sees the bytes.
constexpr Group kAqBStatusAD[] = {{0, "EEPROM Raw Data ", true, kRawBytes},
                                  {0, "EEPROM Data", false, kEepromData},
                                  {0, "* Protection", false, kAqBProtectionNoteAD},
                                  {0, "* Notice", false, kAqBNoticeAD}};

// Used by the AqB page and by the two rotary encoder pages of VexaAB. The ids are therefore
// handled twice, in kAqBCommandsAB and in kRotaryCommands, and a row added here needs an entry in
// both.
constexpr CommandRow kAqBRowsAB[] = {{61796, "Set Protection Parameters", 42828},
                                     {4810, "Save Parameters", 42800},
                                     {45469, "View Tooltips", 42832}};
// The help pages of the set-up actions, shown before the action when the help pane is open.
constexpr const char* kInitHelp = "Linear\\LinearSetup_004.htm";
// The doubled backslash is one character in the string, so the path is the folder Linear and a
// file in it. The six pages run from 004 to 009 in the order initialise, write, read, checksum,
// reset, protection.
constexpr const char* kWriteHelp = "Linear\\LinearSetup_005.htm";
constexpr const char* kReadHelp = "Linear\\LinearSetup_006.htm";
constexpr const char* kChecksumHelp = "Linear\\LinearSetup_007.htm";
constexpr const char* kResetHelp = "Linear\\LinearSetup_008.htm";
constexpr const char* kProtectionHelp = "Linear\\LinearSetup_009.htm";

// Ties the row ids to actions. Save is left out on purpose of structure: its id 42800 goes to the
// record as saveCommand. The third member names the help page of the action and may be omitted, as
// it is for the tooltips.
constexpr Command kAqBCommandsAB[] = {{42828, Action::Protection, kProtectionHelp}, {42832, Action::ViewTooltips}};
// The rotary pages share the AqB page's rows; their protection shows no help page.
constexpr Command kRotaryCommands[] = {{42828, Action::Protection}, {42832, Action::ViewTooltips}};
// Eight rows against seven entries in kAqBCommandsAD; the difference is "Save Parameters". When a
// row is added, its id has to be entered there as well, since the row itself says nothing about
// what the command does.
constexpr CommandRow kAqBRowsAD[] = {{4890, "Initialize EEPROM", 61546},      {0, "Write EEPROM", 61547},
                                     {0, "Read EEPROM", 61548},               {0, "Check Checksum", 61549},
                                     {4894, "Reset Serial Converter", 61550}, {61796, "Set Protection Parameters", 61557},
                                     {4810, "Save Parameters", 61529},        {45469, "View Tooltips", 61561}};
// The help page goes with the action, not with the row, so the same action can come with a page
// here and without one elsewhere, as in kQuenConverterCommands.
constexpr Command kAqBCommandsAD[] = {{61546, Action::InitEeprom, kInitHelp},
                                      {61547, Action::WriteEeprom, kWriteHelp},
                                      {61548, Action::ReadEeprom, kReadHelp},
                                      {61549, Action::CheckChecksum, kChecksumHelp},
                                      {61550, Action::ResetConverter, kResetHelp},
                                      {61557, Action::Protection, kProtectionHelp},
                                      {61561, Action::ViewTooltips}};

// Heads the linear BiSS pages of the various families. The enable is followed by the three
// direction settings, because the angle search depends on encoder and motor phase running the same
// way.
constexpr Entry kBissTop[] = {{Own, "BiSS Commutation Angle Search Enable"},
                              {Own, "Encoder Feedback Forward Direction"},
                              {Own, "Motor UVW Phase Forward Direction"},
                              {Own, "Encoder Feedback Increase Direction"}};
// The suffix "(BiSS)" is part of the names and keeps these two counters apart from the "ABSS Data"
// and "ABSA Data" of the converter.
constexpr Entry kBissData[] = {{Own, "ABSS Data(BiSS)"}, {Own, "ABSA Data(BiSS)"}};
constexpr Entry kBissDetail[] = {{Own, "SVALID: Single cycle data invalid"},
                                 {Own, "Error bit: BiSS data is not trusted"},
                                 {Own, "Warn bit: BiSS scale should be cleaned"}};
// VexaAB, VexaA, VexaN and VexaNB use this name with "Offset".
constexpr Entry kBissResultAB[] = {{Own, "Commutation Angle Offset Search Result"}};
// The name without "Offset", used by VexaAD, VexaNV, VexaND and Quen. The two arrays stand under
// the same heading, so a mix-up would be noticed in the row and not in the title.
constexpr Entry kBissResultAD[] = {{Own, "Commutation Angle Search Result"}};
constexpr Entry kBissValue[] = {{Own, "BiSS Commutation Angle Value"}};
// Stands under "Confirmation Status": it is the row in which the user can see the writing that
// "Write BiSS Communication Angle to Finish" starts.
constexpr Entry kBissFlash[] = {{Own, "Writing BiSS Commutation Angle to Flash"}};
constexpr Entry kBissClock[] = {{Own, "BiSS Master Clock Frequency"}};
// The BiSS page follows the order of the work: directions, protection, data and faults, then the
// search result, the angle value and the confirmation of the flash write. The VexaAB form takes
// its protection levels by index, and the search result under the "Offset" name.
constexpr Group kBissPropertiesAB[] = {{0, nullptr, false, kBissTop},
                                       {0, "Protection", false, kProtectionOthers},
                                       {0, "BiSS Data Monitor", false, kBissData},
                                       kFaultsGroup,
                                       {0, "Detail BiSS Fault Status", false, kBissDetail},
                                       {0, "Hall Sensorless Monitor", false, kBissResultAB},
                                       {0, "BiSS Commutation Angle Value Setting", false, kBissValue},
                                       {0, "Confirmation Status", false, kBissFlash},
                                       {0, "Hall Sensorless Angle Search Setting", true, kAngleSetting},
                                       {0, "BiSS MA Clock Setting", true, kBissClock}};
// Differs from the VexaAB list in two groups, the protection levels and the search result. VexaND
// uses this array unchanged, with commands of its own.
constexpr Group kBissPropertiesAD[] = {{0, nullptr, false, kBissTop},
                                       {0, "Protection", false, kProtectionAD},
                                       {0, "BiSS Data Monitor", false, kBissData},
                                       kFaultsGroup,
                                       {0, "Detail BiSS Fault Status", false, kBissDetail},
                                       {0, "Hall Sensorless Monitor", false, kBissResultAD},
                                       {0, "BiSS Commutation Angle Value Setting", false, kBissValue},
                                       {0, "Confirmation Status", false, kBissFlash},
                                       {0, "Hall Sensorless Angle Search Setting", true, kAngleSetting},
                                       {0, "BiSS MA Clock Setting", true, kBissClock}};
// States the condition the rest of the page rests on: without hall sensors the commutation angle
// has to be found once by a search. An absolute scale keeps its position, which is why one search
// is enough.
constexpr Entry kBissNotice[] = {
    {Source::Label, " - This window is used when Linear Motor Scale Type is BiSS Scale Type."},
    {Source::Label, " - BiSS  scale is serial communication type and absolute type scale."},
    {Source::Label, " - Servo drive supports RENISHAW BiSS  scale(26BIT)."},
    {Source::Label, " - When you use BiSS  scale, It is not need serial converter."},
    {Source::Label, " - It is not need Hall Sensor when you use BiSS  scale, but you must do commutation angle search "
                    "operation only once."}};
// The text is a reference to a picture by number and not wording for the user, so its form has to
// stay exactly as it is.
constexpr Entry kBissPicture[] = {{Source::Label, "#BMP(19763)"}};
constexpr Group kBissStatus[] = {{0, "* Notice", false, kBissNotice},
                                 {0, "* Motor UVW Phase Direction Description", false, kBissPicture}};
// The Idle condition is on each row but "View Tooltips". The angle search and the direction check
// take time, and with this condition the protection, search, write and save commands are offered
// when none is under way, while the help remains available throughout.
constexpr CommandRow kBissRowsAB[] = {{61796, "Set Protection Parameters", 42828, RowWhen::Idle},
                                      {4852, "Check Encoder Feedback Forward Direction", 42831, RowWhen::Idle},
                                      {0, "Search BiSS Commutation Angle", 42829, RowWhen::Idle},
                                      {0, "Write BiSS Communication Angle to Finish", 42830, RowWhen::Idle},
                                      {4810, "Save Parameters", 42800, RowWhen::Idle},
                                      {45469, "View Tooltips", 42832}};
// Row order and command order differ here in nothing that matters: the entries are tied by id.
// "Check Encoder Feedback Forward Direction" runs SearchDirection on a BiSS page, whereas the row
// with the same text on the Hall Sensorless page runs CheckDirection.
constexpr Command kBissCommandsAB[] = {{42828, Action::Protection},     {42831, Action::SearchDirection},
                                       {42829, Action::BissAngleSearch}, {42830, Action::SaveBissAngle},
                                       {42832, Action::ViewTooltips}};
// The VexaAD ids for the same six rows. The protection, save and tooltips ids 61557, 61529 and
// 61561 are those of the family's AqB page; the three in between belong to BiSS alone.
constexpr CommandRow kBissRowsAD[] = {{61796, "Set Protection Parameters", 61557, RowWhen::Idle},
                                      {4852, "Check Encoder Feedback Forward Direction", 61560, RowWhen::Idle},
                                      {0, "Search BiSS Commutation Angle", 61558, RowWhen::Idle},
                                      {0, "Write BiSS Communication Angle to Finish", 61559, RowWhen::Idle},
                                      {4810, "Save Parameters", 61529, RowWhen::Idle},
                                      {45469, "View Tooltips", 61561}};
constexpr Command kBissCommandsAD[] = {{61557, Action::Protection},     {61560, Action::SearchDirection},
                                       {61558, Action::BissAngleSearch}, {61559, Action::SaveBissAngle},
                                       {61561, Action::ViewTooltips}};

// The enable comes first and the finish flag after the target angle and interval, which mirrors
// the use: switch the set-up on, drive the motor by the angle, judge the direction, finish. The
// rotary pages have a longer copy in kRotaryDirectionSet.
constexpr Entry kDirectionSet[] = {{Own, "Encoder Direction Setup Enable"},
                                   {Own, "Current Command Target Angle"},
                                   {Own, "Current Command Target Interval Angle"},
                                   {Own, "Encoder Direction Setup Finish"},
                                   {Own, "Encoder Feedback Forward Direction"},
                                   {Own, "Motor UVW Phase Forward Direction"},
                                   {Own, "Encoder Feedback Increase Direction"}};
// Nine settings of the short angle search, from the command through the stop conditions to the
// velocity check. The rotary form, kRotaryShortAngleSet, has the same rows with one of them
// redirected to the rotary object, so a new row belongs in both.
constexpr Entry kShortAngleSet[] = {{Own, "Short Angle Search Command Ratio"},
                                    {Own, "Short Angle Search Command Max Time"},
                                    {Own, "Short Angle Search Command LPF Bandwidth"},
                                    {Own, "Short Angle Search Zero Moving Pulse Width"},
                                    {Own, "Short Angle Search Stop Pulse Count"},
                                    {Own, "Short Angle Search Stop Time"},
                                    {Own, "Short Angle Search Stop Time Limit"},
                                    {Own, "Short Angle Search Velocity Stable Level"},
                                    {Own, "Short Angle Search Velocity Stable Time Count"}};
// The "Offset" names of the search status and result, as opposed to kSensorlessMonitorAD. The
// linear and the rotary Hall Sensorless pages of VexaAB share them.
constexpr Entry kSensorlessMonitorAB[] = {{Own, "Commutation Angle Offset Search Status"},
                                          {Own, "Commutation Angle Offset Search Result"}};
// Has no fault group, and the record built on it passes an empty fault list to match.
constexpr Group kShortAngleProperties[] = {{0, "Encoder Direction Set", false, kDirectionSet},
                                           {0, "Short Angle Search Set", false, kShortAngleSet},
                                           {4104, "Protection", false, kProtectionOthers},
                                           {4132, "Hall Sensorless Monitor", false, kSensorlessMonitorAB}};
// The three ids 46119 to 46121 are the same for every family, so these rows and
// kShortAngleCommands are shared by all the Hall Sensorless pages. There is no save row, which is
// why most of those pages give 0 as their save command.
constexpr CommandRow kShortAngleRows[] = {{46122, "Clear Encoder Direction Setup Finish", 46119},
                                          {4852, "Check Encoder Feedback Forward Direction", 46120},
                                          {46124, "Finish Encoder Direction Setup", 46121}};
// Clear, check and finish form one sequence around the finish flag in the direction group. VexaNV
// lists these three ids again in its AqB commands, because there the rows appear in a side window
// of that page.
constexpr Command kShortAngleCommands[] = {{46119, Action::ClearDirectionFinish},
                                           {46120, Action::CheckDirection},
                                           {46121, Action::FinishDirection}};

// Builds the node of a set-up page. The groups, rows and names are kept as spans and pointers and
// are not copied, so callers have to pass arrays with static storage; a temporary would be gone by
// the time the record is used. The title keeps its %s, to be filled in later.
NodeRecord Page(unsigned menu, const char* title, std::uint16_t icon, unsigned help, unsigned propsHelp, bool labels,
                std::span<const Group> properties, const char* rootName, std::span<const Group> status,
                const char* statusName, std::span<const CommandRow> rows, unsigned save)
{
    // Sub-menu 18 is the pop-up that RegisterFeedbackMenus fills with "Properties..." for several
    // of these menus, so the two numbers belong together. Node overwrites it for records with
    // another pop-up. Members not named here, such as the firmware and greying flags, keep their
    // defaults and are set afterwards by Gated, Greyed and EnableGreyed.
    return NodeRecord{.menu = menu,
                      .subMenu = 18,
                      .titleId = 0,
                      .title = title,
                      .icon = icon,
                      .helpTopic = help,
                      .propsHelpTopic = propsHelp,
                      .labels = labels,
                      .properties = properties,
                      .rootName = rootName,
                      .status = status,
                      .statusName = statusName,
                      .rows = rows,
                      .saveCommand = save};
}

// Makes the node of a folder: a title, an icon and help topics, and nothing to show or command.
// The pages under it are not known here; the Record around this node carries them as its children.
NodeRecord Root(const char* title, std::uint16_t icon, unsigned help, unsigned propsHelp)
{
    // The empty braces are empty spans and the names are null, so code that walks a folder's
    // groups or rows gets zero elements. Menu and save command are 0, as a folder has neither.
    return NodeRecord{.menu = 0, .subMenu = 0, .titleId = 0, .title = title, .icon = icon, .helpTopic = help,
                      .propsHelpTopic = propsHelp, .labels = false, .properties = {}, .rootName = nullptr,
                      .status = {}, .statusName = nullptr, .rows = {}, .saveCommand = 0};
}

// The members after the node are given by position: commands, faults, closeDisablesEepromWrite,
// children, report, a number, setupHelp and readBack. So this page sets the first flag and both of
// the last two, and has no children. Because several neighbours are bools, a value put one place
// off may still compile.
const Record kAqBAB{Page(500, "%s - AqB Scale Type", 19750, 1619, 1674, true, kAqBPropertiesAB, "AqB Scale Type",
                         kAqBStatusAB, "Linear", kAqBRowsAB, 42800),
                    kAqBCommandsAB, kAqBFaultsAB, true, {}, nullptr, 0, true, true};
// No faults, no status groups and no save command, to match its tables. The list ends after
// setupHelp, so readBack and what follows keep their defaults.
const Record kShortAngleAB{Page(500, "%s - Hall Sensorless Type", 19750, 1619, 1674, false, kShortAngleProperties,
                                "Hall Sensorless Type", {}, nullptr, kShortAngleRows, 0),
                           kShortAngleCommands, {}, true, {}, nullptr, 0, true};
// Like the AqB record but without readBack, which none of the BiSS and Hall Sensorless records
// sets.
const Record kBissAB{Page(500, "%s - BiSS Scale Type", 19750, 1619, 1674, true, kBissPropertiesAB, "BiSS Scale Type",
                          kBissStatus, "Linear", kBissRowsAB, 42800),
                     kBissCommandsAB, kBissFaults, true, {}, nullptr, 0, true};
// The help topics 1901 and 1940 are shared by the linear and the fully closed pages of VexaAD and
// by the folders above them, so they occur in several records.
const Record kAqBAD{Page(61500, "%s - AqB Scale Type", 19750, 1901, 1940, true, kAqBPropertiesAD, "AqB Scale Type",
                         kAqBStatusAD, "Linear", kAqBRowsAD, 61529),
                    kAqBCommandsAD, kAqBFaultsAD, true, {}, nullptr, 0, true, true};
const Record kBissAD{Page(61500, "%s - BiSS Scale Type", 19750, 1901, 1940, true, kBissPropertiesAD,
                          "BiSS Scale Type", kBissStatus, "Linear", kBissRowsAD, 61529),
                     kBissCommandsAD, kBissFaults, true, {}, nullptr, 0, true};

// Holds the addresses of the page records. An address of a static object is a constant even though
// the records' contents come from calls to Page, so this array can be constexpr. The records have
// to be defined above it.
constexpr Child kLinearPagesAB[] = {{"AqB Scale Type", 65, &kAqBAB},
                                    {"Hall Sensorless Type", 65, &kShortAngleAB},
                                    {"BiSS Scale Type", 65, &kBissAB}};
// VexaAD has no Hall Sensorless page, so its folder has two children.
constexpr Child kLinearPagesAD[] = {{"AqB Scale Type", 65, &kAqBAD}, {"BiSS Scale Type", 65, &kBissAD}};

// ---- Rotary motor set-up (VexaAB)

constexpr Entry kRotaryTop1[] = {{Own, "Encoder Feedback Forward Direction"},
                                 {Own, "U-V-W Phase Sequence of Rotor Direction"},
                                 {Own, "Hall Offset Clear Signal"}};
// The list for a serial encoder, without "Hall Offset Clear Signal", as such an encoder page shows
// no hall value. Quen uses it directly, VexaNB and VexaT through kRotary2Properties.
constexpr Entry kRotaryTop2[] = {{Own, "Encoder Feedback Forward Direction"},
                                 {Own, "U-V-W Phase Sequence of Rotor Direction"}};
// No third value is needed, since the rotary object is the page's own and these names are taken as
// they are. On the rotary Hall Sensorless page the same two levels need kOnRotary, because that
// page is made on another object.
constexpr Entry kRotaryProtection[] = {kFollowingErrorLimit, {Own, "Motor Velocity Error Limit"},
                                       {Own, "Motor Overspeed Level"}};
constexpr Entry kRotaryDeviation[] = {{Source::Tuning, "Position Error"}, {Source::Tuning, "Velocity Error"}};
// The AqB encoder page shows the single turn counters and the hall value beside the position; the
// serial encoder page uses kRotaryFeedback2 with the position alone.
constexpr Entry kRotaryFeedback1[] = {{Source::Tuning, "Motor Feedback Position"},
                                      {Own, "ABSS Data"},
                                      {Own, "ABSA Data"},
                                      {Own, "Hall Value"}};
// Both values come from the drive object, not from the rotary one: whole turns and the position
// within a turn.
constexpr Entry kRotarySerial[] = {{Source::Drive, "Absolute Rotations"}, {Source::Drive, "Absolute Single Turn"}};
constexpr Entry kRotaryFeedback2[] = {{Source::Tuning, "Motor Feedback Position"}};
// Shows hall and converter counters in one monitor group. kRotary2Properties has a serial encoder
// monitor instead.
constexpr Group kRotary1Properties[] = {{0, nullptr, false, kRotaryTop1},
                                        {0, "Protection", false, kRotaryProtection},
                                        {0, "Deviation Monitor", true, kRotaryDeviation},
                                        {0, "Motor Feedback Monitor", false, kRotaryFeedback1},
                                        kFaultsGroup};
// The only property list of the serial encoder pages of VexaAB, VexaNB and VexaT. Quen has a
// shorter one without the protection and deviation groups.
constexpr Group kRotary2Properties[] = {{0, nullptr, false, kRotaryTop2},
                                        {0, "Protection", false, kRotaryProtection},
                                        {0, "Deviation Monitor", true, kRotaryDeviation},
                                        {0, "Serial Encoder Monitor", true, kRotarySerial},
                                        {0, "Motor Feedback Monitor", false, kRotaryFeedback2},
                                        kFaultsGroup};
constexpr Entry kRotaryNotice[] = {
    {Source::Label, " - This window shows 3rd Party Rotary setup information.", 44310},
    {Source::Label, " - 'U-V-W Phase Sequence of Rotor Direction' means Motor BEMF Phase forward direction.", 44311},
    {Source::Label, "   Example : TAMAGAWA rotary motor : CCW direction is  BEMF Phase forward direction.", 44312}};
// Names the setting by number as well as by text and gives the test for a right choice: turning
// the motor clockwise by hand must make the feedback position rise. If it falls, the encoder
// direction is the one to change, not the phase sequence, which follows from the motor's
// specification.
constexpr Entry kRotarySetup[] = {
    {Source::Label, " - Set Ft-5.22 D1 (U-V-W Phase Sequence of Rotor Direction) to CW/CCW by motor specification.",
     44315},
    {Source::Label, " - Set Ft-5.22 D0 (Encoder Feedback Forwawd Direction) to CW/CCW properly.", 44316},
    {Source::Label, "   (When motor rotate CW direction, Motor Feedback Position value must be increased)", 44317}};
// Read as resolution times 4 divided by the number of poles: 131072 counts and 8 poles give 131072
// x 4 / 8 = 65536, half a turn, which is two electrical cycles of such a motor. The linear rule,
// two pole pitches, has the same form but other units. The zero overspeed level means 105% again,
// so 3000 rpm gives 3150.
constexpr Entry kRotaryProtectionNote[] = {
    {Source::Label, " - When you push the button 'Set Protection',", 44319},
    {Source::Label, "   'Following Error Limit(when Rotary)' value is set as 'Full Resolution' x 4/pole", 44320},
    {Source::Label, "    and 'Motor Velocity Error Limit' value is set as 150rpm.", 44321},
    {Source::Label, " - 'Motor Overspeed Level is overspeed alarm detection level.", 44322},
    {Source::Label, "    When you set '0.000', the value of 'Maximum Speed x 105%' will be set.", 44323},
    {Source::Label, "    Maximum Speed' value is located in Motor Configuration.", 44324}};
// Shared by the rotary encoder pages of VexaAB, VexaNB and VexaT and by Quen's serial page. Quen's
// AqB page puts the EEPROM data before the same three groups.
constexpr Group kRotaryStatus[] = {{0, "* Notice", false, kRotaryNotice},
                                   {0, "* Setup", false, kRotarySetup},
                                   {0, "* Protection", false, kRotaryProtectionNote}};

// The rotary "Hall Sensorless Type" page is made on the linear set-up object; its direction
// choices, stable level and protection levels are the rotary object's.
constexpr Entry kRotaryDirectionSet[] = {{Own, "Encoder Direction Setup Enable"},
                                         {Own, "Current Command Target Angle"},
                                         {Own, "Current Command Target Interval Angle"},
                                         {Own, "Encoder Direction Setup Finish"},
                                         {Own, "Encoder Feedback Forward Direction", kOnRotary},
                                         {Own, "U-V-W Phase Sequence of Rotor Direction", kOnRotary},
                                         {Own, "Motor UVW Phase Forward Direction"},
                                         {Own, "Encoder Feedback Increase Direction"}};
// Eight of the nine rows belong to the page's linear object; the velocity stable level carries
// kOnRotary because its value is the rotary object's. Without the mark the row would refer to the
// linear object's setting of the same name.
constexpr Entry kRotaryShortAngleSet[] = {{Own, "Short Angle Search Command Ratio"},
                                          {Own, "Short Angle Search Command Max Time"},
                                          {Own, "Short Angle Search Command LPF Bandwidth"},
                                          {Own, "Short Angle Search Zero Moving Pulse Width"},
                                          {Own, "Short Angle Search Stop Pulse Count"},
                                          {Own, "Short Angle Search Stop Time"},
                                          {Own, "Short Angle Search Stop Time Limit"},
                                          {Own, "Short Angle Search Velocity Stable Level", kOnRotary},
                                          {Own, "Short Angle Search Velocity Stable Time Count"}};
// Both levels are marked kOnRotary, which takes the place of the pair index that the linear pages
// give in the same position. The following error limit needs no mark, as it belongs to the fault
// object.
constexpr Entry kRotaryShortAngleProtection[] = {kFollowingErrorLimit,
                                                 {Own, "Motor Velocity Error Limit", kOnRotary},
                                                 {Own, "Motor Overspeed Level", kOnRotary}};
// The group titles and their order are those of kShortAngleProperties, so the linear and rotary
// pages look alike while three of the four groups refer to different settings.
constexpr Group kRotaryShortAngleProperties[] = {{0, "Encoder Direction Set", false, kRotaryDirectionSet},
                                                 {0, "Short Angle Search Set", false, kRotaryShortAngleSet},
                                                 {4104, "Protection", false, kRotaryShortAngleProtection},
                                                 {4132, "Hall Sensorless Monitor", false, kSensorlessMonitorAB}};
// The AqB encoder's flags include the hall signal; the serial encoder's list below has the
// communication flag in its place. The other three flags are common to both.
constexpr const char* kRotary1Faults[] = {"Hall Signal Fault", "Excess Velocity Error Fault", "Motor Overspeed Fault",
                                          "Encoder Cable Open Fault"};
constexpr const char* kRotary2Faults[] = {"Excess Velocity Error Fault", "Motor Overspeed Fault",
                                          "Encoder Cable Open Fault", "Encoder Communication Fault"};

// The help topics are 0, as for the other rotary pages. closeDisablesEepromWrite is false because
// this page neither shows the write enable nor offers converter commands, while setupHelp and
// readBack are both set.
const Record kRotary1{Page(500, "%s - 3rd Party Rotary Setup", 19785, 0, 0, true, kRotary1Properties,
                           "3rd Party Rotary Motor Setup", kRotaryStatus, "Rotary", kAqBRowsAB, 42800),
                      kRotaryCommands, kRotary1Faults, false, {}, nullptr, 0, true, true};
// The same rows and commands as kRotary1; what differs is the property list and the fault list.
// The two must be changed as a pair, since the fault flags are shown at the place the property
// list gives them.
const Record kRotary2{Page(500, "%s - 3rd Party Rotary Setup", 19785, 0, 0, true, kRotary2Properties,
                           "3rd Party Rotary Motor Setup", kRotaryStatus, "Rotary", kAqBRowsAB, 42800),
                      kRotaryCommands, kRotary2Faults, false, {}, nullptr, 0, true, true};
// Sets closeDisablesEepromWrite although the other two rotary pages don't: this page is made on
// the linear set-up object, as the linear Hall Sensorless page is.
const Record kRotaryShortAngle{Page(500, "%s - Hall Sensorless Type", 19785, 0, 0, false, kRotaryShortAngleProperties,
                                    "Hall Sensorless Type", {}, nullptr, kShortAngleRows, 0),
                               kShortAngleCommands, {}, true, {}, nullptr, 0, true};
// The extra true marks the page that is made on the linear object. It is set for "Hall Sensorless
// Type" in each rotary folder that has that page, and goes with the kOnRotary marks in its
// entries: one without the other would address the wrong object.
constexpr Child kRotaryPages[] = {{"AqB Encoder Type", 84, &kRotary1},
                                  {"Hall Sensorless Type", 84, &kRotaryShortAngle, true},
                                  {"Serial Encoder Type", 84, &kRotary2}};

// ---- Fully closed system (VexaAD)

constexpr Entry kClosedTop[] = {{Own, "Fully Closed System Selection"}, {Own, "Load Side Encoder Type"}};
// Adds the scale resolution at the top, because the BiSS page has no "Converter Configuration"
// group, which is where the AqB page shows it.
constexpr Entry kClosedTopBiss[] = {{Own, "Fully Closed System Selection"},
                                    {Own, "Load Side Encoder Type"},
                                    {Own, "Scale Resolution"}};
// The write enable belongs to the linear set-up object, hence kOnLinear; the two scale values are
// the fully closed object's own. The converter commands of the page depend on that enable in the
// same way as on the linear AqB page.
constexpr Entry kClosedConverter[] = {{Own, "Converter EEPROM Write Enable", kOnLinear},
                                      {Own, "Scale Resolution"},
                                      {Own, "AqB Scale Lines Per Meter"}};
constexpr Entry kClosedDirection[] = {{Own, "Load Side Encoder Feedback Forward Direction"}};
// The motor side resolution comes from the motor object, beside the ratio that relates motor side
// and load side counts. The filter bandwidth also decides which encoder is used, as the notice of
// these pages explains.
constexpr Entry kClosedSetting[] = {{Source::Motor, "Motor Side Encoder Resolution"},
                                    {Own, "Conversion Ratio Denominator"},
                                    {Own, "Conversion Ratio Numerator"},
                                    {Own, "Smart Compensator Filter Bandwidth"}};
constexpr Entry kClosedProtection[] = {{Own, "Position Difference Error Level"}, {Own, "Motor Side Overspeed Level"}};
// One row used under two titles, "Converter Monitor" on the AqB page and "BiSS Data Monitor" on
// the BiSS page.
constexpr Entry kClosedScale[] = {{Own, "ABSS Data(LoadSide)"}};
constexpr Entry kClosedAuxiliary[] = {{Own, "Auxiliary Encoder Cable Open"},
                                      {Own, "Auxiliary Encoder Communication Error"}};
// Two of the three inner alarms of the linear page. The phase alarm is missing, which the linear
// notice ties to the hall value, and these pages show no hall value.
constexpr Entry kClosedInnerAlarm[] = {{Own, "ZE(Resolution Alarm)", kOnLinear}, {Own, "CE(Pulse Alarm)", kOnLinear}};
constexpr Entry kClosedVersion[] = {{Own, "Converter FPGA Ver.", kOnLinear}};
// The same three texts as kBissDetail but with kOnLinear, since this page's own object is the
// fully closed one. The arrays therefore can't be exchanged.
constexpr Entry kClosedBissDetail[] = {{Own, "SVALID: Single cycle data invalid", kOnLinear},
                                       {Own, "Error bit: BiSS data is not trusted", kOnLinear},
                                       {Own, "Warn bit: BiSS scale should be cleaned", kOnLinear}};
constexpr Entry kClosedBissClock[] = {{Own, "BiSS Master Clock Frequency", kOnLinear}};
// The letters in brackets label the three pulse counts, B and C being the motor side before and
// after the conversion ratio. The last entry is a picture reference in the same list, so it has to
// stay behind the values it goes with.
constexpr Entry kClosedMonitor[] = {{Own, "[ A ] Load Side Feedback Pulse"},
                                    {Own, "[ B ] Motor Side Feedback Pulse(Before Conversion)"},
                                    {Own, "[ C ] Motor Side Feedback Pulse(After Conversion)"},
                                    {Own, "#BMP(19782)"}};
constexpr Entry kClosedDifference[] = {{Own, "Load and Motor Side Feedback Difference"}};
// The bandwidth has two special values: 0 and 1000 both mean that the load side encoder is used
// alone, while 1 to 999 combine both encoders. So 200 mixes the two, and going down from 1 to 0
// doesn't weaken the filter but switches to the load side. The position unit depends on the system
// selected, not on the bandwidth.
constexpr Entry kClosedNotice[] = {
    {Source::Label, " - Smart Compensator Filter Bandwidth 1 ~ 999 : Motor side encoder value and load side encoder "
                    "value are used, Position Feedback unit is linear scale unit.", 45733},
    {Source::Label, " - Smart Compensator Filter Bandwidth 1000 or 0 : Only Load side encoder value is used, Position "
                    "Feedback unit is linear scale unit. ", 45734},
    {Source::Label, " - When you select Fully Closed System, Position Feedback unit is linear scale unit. ", 45735},
    {Source::Label, " - When you select Semi Closed System, Position Feedback unit is motor side encoder unit. ",
     45736}};
// The groups with kOnLinear entries, converter configuration, inner alarm and version, stand
// beside groups of the page's own object. One page thus works on two objects, and the marks in the
// entries keep them apart.
constexpr Group kClosedAqBProperties[] = {{0, nullptr, false, kClosedTop},
                                          {0, "Converter Configuration", false, kClosedConverter},
                                          {0, "Load Side Encoder Direction Setting", false, kClosedDirection},
                                          {0, "Fully Closed System Setting", false, kClosedSetting},
                                          {0, "Protection", false, kClosedProtection},
                                          {0, "Converter Monitor", false, kClosedScale},
                                          kFaultsGroup,
                                          {0, "Auxiliary Encoder Detail Status", true, kClosedAuxiliary},
                                          {0, "Converter Inner Alarm", true, kClosedInnerAlarm},
                                          {0, "Version", true, kClosedVersion}};
// Without the converter groups, and with the detailed BiSS flags and the master clock in their
// place. VexaA and VexaN use kClosedBissPropertiesA, which has one more row in the first group and
// must otherwise be kept the same.
constexpr Group kClosedBissProperties[] = {{0, nullptr, false, kClosedTopBiss},
                                           {0, "Load Side Encoder Direction Setting", false, kClosedDirection},
                                           {0, "Fully Closed System Setting", false, kClosedSetting},
                                           {0, "Protection", false, kClosedProtection},
                                           {0, "BiSS Data Monitor", false, kClosedScale},
                                           kFaultsGroup,
                                           {0, "Auxiliary Encoder Detail Status", true, kClosedAuxiliary},
                                           {0, "Detail BiSS Fault Status", true, kClosedBissDetail},
                                           {0, "BiSS MA Clock Setting", true, kClosedBissClock}};
// The "EEPROM Data" group, unlike the raw bytes above it, has no edition condition, so the decoded
// values remain visible outside the engineering edition.
constexpr Group kClosedAqBStatus[] = {{0, "Fully Closed Method Monitor", false, kClosedMonitor},
                                      {0, "Protect Monitor", false, kClosedDifference},
                                      // The raw bytes only in the engineering edition.
                                      {0, "EEPROM Raw Data ", true, kRawBytes, {}, 0, tuning::Edition::Eng},
                                      {0, "EEPROM Data", true, kEepromData},
                                      {0, "* Notice", false, kClosedNotice}};
// The AqB status list less the two EEPROM groups, as a BiSS scale works without the converter.
constexpr Group kClosedBissStatus[] = {{0, "Fully Closed System Monitor", false, kClosedMonitor},
                                       {0, "Protect Monitor", false, kClosedDifference},
                                       {0, "* Notice", false, kClosedNotice}};
// Also passed to the BiSS pages of VexaNV, VexaND and VexaA, where it adds "Serial Converter
// Fault" to the three flags of kClosedBissFaults.
constexpr const char* kClosedAqBFaults[] = {"Motor Overspeed Fault", "Encoder Cable Open Fault", "Serial Converter Fault",
                                           "Auxiliary Encoder Fault"};
constexpr const char* kClosedBissFaults[] = {"Motor Overspeed Fault", "Encoder Cable Open Fault",
                                            "Auxiliary Encoder Fault"};

// What a family gives its fully closed pages: the menu of the two pages, the help topics of
// all three nodes and the command ids of the rows.
struct ClosedIds {
    // The members are filled by position with eleven plain numbers, so the compiler can't notice
    // two of them being swapped. Their order is the order in kClosedIdsAD and the four sets after
    // it.
    unsigned menu;
    unsigned help;
    // Both help topics are repeated by hand in the family's folder record, for example 1901 and
    // 1940 in kVexaADFullyClosedRoot, and have to be changed there too.
    unsigned propsHelp;
    // The initialise, write, read and reset ids are the same as on the family's linear AqB page:
    // 61546, 61547, 61548 and 61550 for VexaAD. The actions behind them are the same as well.
    unsigned init;
    unsigned write;
    unsigned read;
    unsigned reset;
    // Exists on the load side AqB page alone and has no counterpart among the linear commands.
    unsigned finish;
    // Deliberately a different id from the linear page's protection, 61563 against 61557 for
    // VexaAD, because it runs LoadProtection and not Protection.
    unsigned protection;
    // Used twice for a page, in its row and as the record's saveCommand. Both are taken from this
    // one member, so they can't drift apart as hand-written rows can.
    unsigned save;
    unsigned tips;
};

// Lays out the eight rows once for all families, with just the ids varying. The array is returned
// by value, so the result has to be stored in a named constant before a span is taken of it; that
// is what TZ_CLOSED_FAMILY does.
constexpr std::array<CommandRow, 8> ClosedAqBRows(const ClosedIds& ids)
{
    // The outer braces are for std::array, the next for the array inside it and the inner ones for
    // the rows. With one level fewer the first row would be taken for the whole array.
    return {{{4890, "Initialize EEPROM", ids.init},
             {45721, "Write EEPROM(Load Side)", ids.write},
             {45722, "Read EEPROM(Load Side)", ids.read},
             {4894, "Reset Serial Converter", ids.reset},
             {45723, "Finish Serial Converter Setup", ids.finish},
             {45724, "Set Protection Parameter", ids.protection},
             {4810, "Save Parameters", ids.save},
             {45469, "View Tooltips", ids.tips}}};
}

// The action side of ClosedAqBRows, with one entry fewer because the save id goes to saveCommand.
// Being built from the same ids, row and action always match; a row added there needs its action
// here and the array size raised in both.
constexpr std::array<Command, 7> ClosedAqBCommands(const ClosedIds& ids)
{
    // The converter actions come with the help pages of the linear set-up, while finishing the
    // converter and setting the load side protection have none.
    return {{{ids.init, Action::InitEeprom, kInitHelp},
             {ids.write, Action::WriteEeprom, kWriteHelp},
             {ids.read, Action::ReadEeprom, kReadHelp},
             {ids.reset, Action::ResetConverter, kResetHelp},
             {ids.finish, Action::FinishConverter},
             {ids.protection, Action::LoadProtection},
             {ids.tips, Action::ViewTooltips}}};
}

// The BiSS page needs no converter, so three of the eight AqB rows remain. The finish command is
// dropped along with the converter's own.
constexpr std::array<CommandRow, 3> ClosedBissRows(const ClosedIds& ids)
{
    return {{{45724, "Set Protection Parameter", ids.protection},
             {4810, "Save Parameters", ids.save},
             {45469, "View Tooltips", ids.tips}}};
}

// Two actions for three rows; the third row is again the save command.
constexpr std::array<Command, 2> ClosedBissCommands(const ClosedIds& ids)
{
    return {{{ids.protection, Action::LoadProtection}, {ids.tips, Action::ViewTooltips}}};
}

// A family's fully closed pages, each array a row of the family's ids.
#define TZ_CLOSED_FAMILY(NAME, IDS)                                                                            \
    constexpr auto kClosedAqBRows##NAME = ClosedAqBRows(IDS);                                                  \
    constexpr auto kClosedAqBCommands##NAME = ClosedAqBCommands(IDS);                                          \
    constexpr auto kClosedBissRows##NAME = ClosedBissRows(IDS);                                                \
    constexpr auto kClosedBissCommands##NAME = ClosedBissCommands(IDS)

// Traced through the builders, the fourth number, 61546, becomes the row "Initialize EEPROM" and
// the command that runs InitEeprom with its help page, while the tenth, 61529, becomes the save
// row and the saveCommand of both pages.
constexpr ClosedIds kClosedIdsAD{61500, 1901, 1940, 61546, 61547, 61548, 61550, 61553, 61563, 61529, 61561};
constexpr ClosedIds kClosedIdsNV{515, 2322, 2354, 6008, 6009, 6010, 6011, 6012, 6006, 6003, 6007};
constexpr ClosedIds kClosedIdsND{61564, 1974, 2006, 61611, 61612, 61613, 61615, 61618, 61656, 61595, 61655};
constexpr ClosedIds kClosedIdsA{370, 1319, 1374, 42567, 42568, 42569, 42571, 42583, 42635, 42530, 42630};
// VexaN follows VexaA in the layout of its BiSS page, but its ids are separate throughout.
constexpr ClosedIds kClosedIdsN{390, 1426, 1466, 42575, 42576, 42577, 42579, 42584, 42636, 42550, 42631};
// Expands to four constants: kClosedAqBRowsAD with eight rows, kClosedAqBCommandsAD with seven
// commands, and kClosedBissRowsAD and kClosedBissCommandsAD with three and two. The macro ends
// without a semicolon, which the call supplies. The name is pasted on unchecked, so it has to
// match the suffix that the records below use.
TZ_CLOSED_FAMILY(AD, kClosedIdsAD);
TZ_CLOSED_FAMILY(NV, kClosedIdsNV);
TZ_CLOSED_FAMILY(ND, kClosedIdsND);
TZ_CLOSED_FAMILY(A, kClosedIdsA);
TZ_CLOSED_FAMILY(N, kClosedIdsN);
#undef TZ_CLOSED_FAMILY

// VexaA offers the load-side BiSS protocol on the BiSS page, after the scale resolution.
constexpr Entry kClosedTopBissA[] = {{Own, "Fully Closed System Selection"},
                                     {Own, "Load Side Encoder Type"},
                                     {Own, "Scale Resolution"},
                                     {Own, "Load Side BiSS Protocol"}};
// A full copy of kClosedBissProperties with the first group exchanged, since a group array can't
// be patched. Changes to the other groups have to be made in both arrays.
constexpr Group kClosedBissPropertiesA[] = {{0, nullptr, false, kClosedTopBissA},
                                            {0, "Load Side Encoder Direction Setting", false, kClosedDirection},
                                            {0, "Fully Closed System Setting", false, kClosedSetting},
                                            {0, "Protection", false, kClosedProtection},
                                            {0, "BiSS Data Monitor", false, kClosedScale},
                                            kFaultsGroup,
                                            {0, "Auxiliary Encoder Detail Status", true, kClosedAuxiliary},
                                            {0, "Detail BiSS Fault Status", true, kClosedBissDetail},
                                            {0, "BiSS MA Clock Setting", true, kClosedBissClock}};

// Puts a family's ids around the shared AqB tables. The rows and commands are passed in and not
// built here, because the record keeps spans: arrays made inside this function would be destroyed
// on return.
Record ClosedAqB(const ClosedIds& ids, std::span<const CommandRow> rows, std::span<const Command> commands)
{
    // After the faults come closeDisablesEepromWrite as false, no children, no report and the
    // number 0, and then setupHelp and readBack, both true.
    return Record{Page(ids.menu, "%s - Load Side AqB Scale", 19783, ids.help, ids.propsHelp, true,
                       kClosedAqBProperties, "Fully Closed System", kClosedAqBStatus, "Fully Closed System", rows,
                       ids.save),
                  commands, kClosedAqBFaults, false, {}, nullptr, 0, true, true};
}

// Takes the groups and the faults as arguments, unlike ClosedAqB, because they differ between the
// families: VexaA and VexaN have the protocol row, and VexaAD and VexaN the shorter fault list.
Record ClosedBiss(const ClosedIds& ids, std::span<const CommandRow> rows, std::span<const Command> commands,
                  std::span<const Group> properties, std::span<const char* const> faults)
{
    // Ends after setupHelp, so readBack stays at its default as on the other BiSS pages.
    return Record{Page(ids.menu, "%s - Load Side BiSS Scale", 19783, ids.help, ids.propsHelp, true, properties,
                       "Fully Closed System", kClosedBissStatus, "Fully Closed System", rows, ids.save),
                  commands, faults, false, {}, nullptr, 0, true};
}

// Ids, rows and commands must come from the same family. The function can't check it, and a mixed
// call would compile and give a page whose buttons send another drive's ids.
const Record kClosedAqB = ClosedAqB(kClosedIdsAD, kClosedAqBRowsAD, kClosedAqBCommandsAD);
const Record kClosedBiss =
    ClosedBiss(kClosedIdsAD, kClosedBissRowsAD, kClosedBissCommandsAD, kClosedBissProperties, kClosedBissFaults);
const Record kClosedAqBNV = ClosedAqB(kClosedIdsNV, kClosedAqBRowsNV, kClosedAqBCommandsNV);
// Uses the common BiSS groups with the four-flag fault list, where VexaAD's page has the
// three-flag one.
const Record kClosedBissNV =
    ClosedBiss(kClosedIdsNV, kClosedBissRowsNV, kClosedBissCommandsNV, kClosedBissProperties, kClosedAqBFaults);
const Record kClosedAqBND = ClosedAqB(kClosedIdsND, kClosedAqBRowsND, kClosedAqBCommandsND);
const Record kClosedBissND =
    ClosedBiss(kClosedIdsND, kClosedBissRowsND, kClosedBissCommandsND, kClosedBissProperties, kClosedAqBFaults);
const Record kClosedAqBA = ClosedAqB(kClosedIdsA, kClosedAqBRowsA, kClosedAqBCommandsA);
// The one combination of the protocol row with the four-flag fault list; VexaN has the protocol
// row with three flags.
const Record kClosedBissA =
    ClosedBiss(kClosedIdsA, kClosedBissRowsA, kClosedBissCommandsA, kClosedBissPropertiesA, kClosedAqBFaults);
// Each family needs its own child array, since a child names one record and the records hold that
// family's ids. The texts are the same in all five.
constexpr Child kClosedPages[] = {{"Load Side AqB Scale", 81, &kClosedAqB}, {"Load Side BiSS Scale", 81, &kClosedBiss}};
constexpr Child kClosedPagesNV[] = {{"Load Side AqB Scale", 81, &kClosedAqBNV},
                                    {"Load Side BiSS Scale", 81, &kClosedBissNV}};
constexpr Child kClosedPagesND[] = {{"Load Side AqB Scale", 81, &kClosedAqBND},
                                    {"Load Side BiSS Scale", 81, &kClosedBissND}};
constexpr Child kClosedPagesA[] = {{"Load Side AqB Scale", 81, &kClosedAqBA},
                                   {"Load Side BiSS Scale", 81, &kClosedBissA}};
// VexaN: the VexaA BiSS page with the BiSS page's own fault flags.
const Record kClosedAqBN = ClosedAqB(kClosedIdsN, kClosedAqBRowsN, kClosedAqBCommandsN);
const Record kClosedBissN =
    ClosedBiss(kClosedIdsN, kClosedBissRowsN, kClosedBissCommandsN, kClosedBissPropertiesA, kClosedBissFaults);
constexpr Child kClosedPagesN[] = {{"Load Side AqB Scale", 81, &kClosedAqBN},
                                   {"Load Side BiSS Scale", 81, &kClosedBissN}};

// ---- Encoders

constexpr Entry kEncoderTop[] = {{Own, "Encoder Output Forward Direction"},
                                 {Own, "Encoder Output Ratio"},
                                 {Own, "Encoder Backup Battery"},
                                 {Own, "Absolute Single Turn Reset"},
                                 {Own, "Absolute Feedback Transfer Type"}};
// Serves VexaAB, VexaAD and VexaT, whose encoder pages show the five rows without a firmware
// condition.
constexpr Group kEncoderProperties[] = {{0, nullptr, false, kEncoderTop}};
// The reset id 42801 occurs in three places that have to agree: this row, kEncoderCommandsAB and
// the "Encoders" pop-up of menu 500 in the family table of the menu registration.
constexpr CommandRow kEncoderRowsAB[] = {{4833, "Absolute Encoder Reset", 42801}, {4810, "Save Parameters", 42800}};
constexpr CommandRow kEncoderRowsAD[] = {{4833, "Absolute Encoder Reset", 61530}, {4810, "Save Parameters", 61529}};
// Lists two commands that no row of the page has: 32941, which menus offer as "Program
// Encoder...", and 32893, which runs StartProgram. They are the same for every drive, so just the
// reset id changes from one of these arrays to the next.
constexpr Command kEncoderCommandsAB[] = {
    {42801, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};
constexpr Command kEncoderCommandsAD[] = {
    {61530, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};
// The VexaA page shows the single turn reset from firmware 259 on.
constexpr Entry kEncoderTopA[] = {{Own, "Encoder Output Forward Direction"},
                                  {Own, "Encoder Output Ratio"},
                                  {Own, "Encoder Backup Battery"},
                                  {Own, "Absolute Single Turn Reset", tuning::kAnyId, tuning::Edition::All, {259}},
                                  {Own, "Absolute Feedback Transfer Type"}};
// Separate from kEncoderProperties because of the single turn reset's lower bound, which also
// makes the VexaA record one of the gated ones.
constexpr Group kEncoderPropertiesA[] = {{0, nullptr, false, kEncoderTopA}};
// The reset id is again the one in the pop-up of the family's menu, 42531 for menu 370.
constexpr CommandRow kEncoderRowsA[] = {{4833, "Absolute Encoder Reset", 42531}, {4810, "Save Parameters", 42530}};
constexpr CommandRow kEncoderRowsT[] = {{4833, "Absolute Encoder Reset", 42702}, {4810, "Save Parameters", 42701}};
constexpr Command kEncoderCommandsA[] = {
    {42531, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};
constexpr Command kEncoderCommandsT[] = {
    {42702, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};

// The network pages: the drive's touch probe and gear ratio settings below the page's own
// (VexaNV also shows the touch probe composite itself); Reset, Save and Program Encoder
// as on the analog pages.
constexpr Entry kEncoderTopNV[] = {{Own, "Encoder Output Forward Direction"},
                                   {Own, "Encoder Output Ratio"},
                                   {Own, "Encoder Backup Battery"},
                                   {Own, "Absolute Single Turn Reset"},
                                   {Own, "Absolute Feedback Transfer Type"},
                                   {Source::Drive, "Touch Probe Function"}};
// The source row is spelled "Touch probe 1 Source" with a small p, unlike its neighbours. As the
// text is the name of the setting, the difference has to be kept.
constexpr Entry kTouchProbe1[] = {{Source::Drive, "Touch Probe 1 Enable"},
                                  {Source::Drive, "Touch Probe 1 Trigger Event Mode"},
                                  {Source::Drive, "Touch probe 1 Source"},
                                  {Source::Drive, "Sampling at Positive Edge of Touch Probe 1"},
                                  {Source::Drive, "Sampling at Negative Edge of Touch Probe 1"}};
constexpr Entry kTouchProbe2[] = {{Source::Drive, "Touch Probe 2 Enable"},
                                  {Source::Drive, "Touch Probe 2 Trigger Event Mode"},
                                  {Source::Drive, "Touch probe 2 Source"},
                                  {Source::Drive, "Sampling at Positive Edge of Touch Probe 2"},
                                  {Source::Drive, "Sampling at Negative Edge of Touch Probe 2"}};
// The four parts of a single touch probe, for the drives that don't have two numbered probes:
// VexaND, Ostrel, Quen and Travex, and VexaN before firmware 514.
constexpr Entry kTouchProbeDigits[] = {{Source::Drive, "Enable Touch Probe"},
                                       {Source::Drive, "Touch Probe Mode"},
                                       {Source::Drive, "Touch Probe Source"},
                                       {Source::Drive, "Touch Probe Edge"}};
constexpr Entry kGearRatio[] = {{Source::Drive, "Gear Ratio Change"}, {Source::Drive, "1st Gear Ratio"}};
// The touch probe rows belong to the drive object, so the page mixes encoder and drive settings.
// The first group also has the composite "Touch Probe Function", of which the other rows are the
// readable parts.
constexpr Group kEncoderPropertiesNV[] = {{0, nullptr, false, kEncoderTopNV},
                                          {40312, "Touch Probe 1", false, kTouchProbe1},
                                          {40318, "Touch Probe 2", false, kTouchProbe2},
                                          {45614, "Gear Ratio", false, kGearRatio}};
// The same probe and gear groups as VexaNV, under the plain top group without the composite.
constexpr Group kEncoderPropertiesNB[] = {{0, nullptr, false, kEncoderTop},
                                          {40312, "Touch Probe 1", true, kTouchProbe1},
                                          {40318, "Touch Probe 2", true, kTouchProbe2},
                                          {45614, "Gear Ratio", false, kGearRatio}};
// One probe group in place of two. Ostrel and Quen use this list as well, so a change for VexaND
// reaches all three.
constexpr Group kEncoderPropertiesND[] = {{0, nullptr, false, kEncoderTop},
                                          {0, "Touch Probe", false, kTouchProbeDigits},
                                          {45614, "Gear Ratio", false, kGearRatio}};
constexpr CommandRow kEncoderRowsNV[] = {{4833, "Absolute Encoder Reset", 6004}, {4810, "Save Parameters", 6003}};
constexpr CommandRow kEncoderRowsNB[] = {{4833, "Absolute Encoder Reset", 42837}, {4810, "Save Parameters", 42836}};
constexpr CommandRow kEncoderRowsND[] = {{4833, "Absolute Encoder Reset", 61596}, {4810, "Save Parameters", 61595}};
// The three arrays for the network drives have the same form as the analog ones: the family's
// reset id first, then the two common program commands.
constexpr Command kEncoderCommandsNV[] = {
    {6004, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};
constexpr Command kEncoderCommandsNB[] = {
    {42837, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};
constexpr Command kEncoderCommandsND[] = {
    {61596, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};

// Builds a node that has its own pop-up and title id, such as Motor and Encoders. It lets Page do
// the filling and then changes what differs, so a member added to Page reaches these nodes as
// well. It has no labels parameter and passes false; QuenPage sets that member afterwards.
NodeRecord Node(unsigned menu, int subMenu, int titleId, const char* title, std::uint16_t icon, unsigned help,
                unsigned propsHelp, std::span<const Group> properties, const char* rootName,
                std::span<const Group> status, const char* statusName, std::span<const CommandRow> rows,
                unsigned save)
{
    NodeRecord record = Page(menu, title, icon, help, propsHelp, false, properties, rootName, status, statusName,
                             rows, save);
    // Replaces the 18 that Page puts in. The numbers match the registered pop-ups: 6 for "Motor"
    // and 9 for "Encoders" in the main families, 6 or 8 for the serial drives' encoder pages.
    record.subMenu = subMenu;
    record.titleId = titleId;
    return record;
}

// Marks a node whose tables hold firmware bounds. It takes a copy, sets one flag and returns it,
// so it can be wrapped round Page or Node, and its order relative to Greyed doesn't matter as they
// set different members.
NodeRecord Gated(NodeRecord record)
{
    // Needed for the VexaA, VexaT and VexaN records that use a Versions value in an entry, group
    // or row. A page that is bounded as a whole, like the BiSS page of VexaA, needs no flag: its
    // bound stands in the folder's child list.
    record.firmwareGates = true;
    return record;
}

// "Enable Drive" and "Disable All" greyed while the node is active.
NodeRecord Greyed(NodeRecord record)
{
    // Leaves greysEnableOnly at its default; that is the whole difference from EnableGreyed.
    record.greysDriveCommands = true;
    return record;
}

// "Enable Drive" alone greyed while the node is active; "Disable All" as the drive has it.
NodeRecord EnableGreyed(NodeRecord record)
{
    record.greysDriveCommands = true;
    // Narrows the flag set just before it and is set together with it here. A record meant to grey
    // both commands must leave this one alone.
    record.greysEnableOnly = true;
    return record;
}

// ---- Quen axis: the "Linear Motor Setup" and "3rd Party Rotary Motor Setup" folders

constexpr unsigned kQuenMenu = 46000;
// The Quen set-up pages use pop-up 19 of menu 46000 where Page would give 18, so they are made
// through QuenPage.
constexpr int kQuenSubMenu = 19;
// The save id of the Quen set-up pages, named once and used in their rows and, through QuenPage,
// in their records, which keeps the two equal.
constexpr unsigned kQuenSave = 46031;
// The text is also an entry in the fault lists of the records that name it as checksumFault, on
// Quen, VexaNV, VexaN and VexaND. Its spelling has to stay the same in both places.
constexpr const char* kQuenChecksumFault = "Encoder Cable Open Fault";

// The AqB page shows the second pair of protection levels, the others the first.
constexpr Entry kQuenProtectionAqB[] = {kFollowingErrorLimit, {Own, "Motor Velocity Error Limit", 1},
                                        {Own, "Motor Overspeed Level", 1}};
// Pair 0 for the BiSS and Hall Sensorless pages, the reverse of VexaAB, where pair 0 is the AqB
// page's. VexaNB follows the Quen order and uses both arrays.
constexpr Entry kQuenProtection[] = {kFollowingErrorLimit, {Own, "Motor Velocity Error Limit", 0},
                                     {Own, "Motor Overspeed Level", 0}};
// A choice of search method that VexaAB and VexaA don't show. It gets a group of its own ahead of
// the direction settings, since it decides how the search below is done.
constexpr Entry kQuenMethod[] = {{Own, "Short Angle Search Method"}};
// The VexaAD groups with one exchanged: protection takes the indexed pair 1 in place of the
// "Linear Motor" levels.
constexpr Group kQuenAqBProperties[] = {{0, nullptr, false, kAqBTopAD},
                                        {0, "Protection", false, kQuenProtectionAqB},
                                        {0, "Deviation Monitor", true, kDeviationAD},
                                        {0, "Converter Monitor", false, kConverterMonitor},
                                        kFaultsGroup,
                                        {0, "Converter Inner Alarm", false, kInnerAlarm},
                                        {0, "Converter Communication Alarm", true, kCommunicationAlarm},
                                        {0, "Version", true, kVersion},
                                        {0, "Linear Motor Type", true, kStartup},
                                        {0, "Hall Sensorless Monitor", true, kSensorlessMonitorAD},
                                        {0, "Hall Sensorless Angle Search Setting", true, kAngleSetting}};
// The raw converter bytes only in the engineering edition.
constexpr Group kQuenAqBStatus[] = {{0, "EEPROM Raw Data ", true, kRawBytes, {}, 0, tuning::Edition::Eng},
                                    {0, "EEPROM Data", false, kEepromData},
                                    {0, "* Protection", false, kAqBProtectionNoteAD},
                                    {0, "* Notice", false, kAqBNoticeAD}};
// Shared by the linear AqB page and the rotary AqB page of Quen. Both can use the same ids because
// the converter rows run on the linear set-up object in either case.
constexpr CommandRow kQuenAqBRows[] = {{4890, "Initialize EEPROM", 46047},      {0, "Write EEPROM", 46048},
                                       {0, "Read EEPROM", 46049},               {0, "Check Checksum", 46050},
                                       {4894, "Reset Serial Converter", 46051}, {61796, "Set Protection Parameters", 46055},
                                       {4810, "Save Parameters", kQuenSave},   {45469, "View Tooltips", 46091}};
// The VexaAD actions without help pages; the omitted third member leaves the action without one.
constexpr Command kQuenConverterCommands[] = {{46047, Action::InitEeprom},     {46048, Action::WriteEeprom},
                                              {46049, Action::ReadEeprom},     {46050, Action::CheckChecksum},
                                              {46051, Action::ResetConverter}, {46055, Action::Protection},
                                              {46091, Action::ViewTooltips}};
// Like the VexaAB page with the method group put first, the indexed pair 0 for protection and the
// search result under the name without "Offset".
constexpr Group kQuenShortAngleProperties[] = {{0, "Angle Search Method Set", false, kQuenMethod},
                                               {0, "Encoder Direction Set", false, kDirectionSet},
                                               {0, "Short Angle Search Set", false, kShortAngleSet},
                                               {0, "Protection", false, kQuenProtection},
                                               {0, "Hall Sensorless Monitor", false, kSensorlessMonitorAD}};
// Combines the common BiSS groups with Quen's protection pair 0. Using kProtectionOthers here
// would show pair 1, which on Quen belongs to the AqB page.
constexpr Group kQuenBissProperties[] = {{0, nullptr, false, kBissTop},
                                         {0, "Protection", false, kQuenProtection},
                                         {0, "BiSS Data Monitor", false, kBissData},
                                         kFaultsGroup,
                                         {0, "Detail BiSS Fault Status", false, kBissDetail},
                                         {0, "Hall Sensorless Monitor", false, kBissResultAD},
                                         {0, "BiSS Commutation Angle Value Setting", false, kBissValue},
                                         {0, "Confirmation Status", false, kBissFlash},
                                         {0, "Hall Sensorless Angle Search Setting", true, kAngleSetting},
                                         {0, "BiSS MA Clock Setting", true, kBissClock}};
// Protection, save and tooltips have the ids of the AqB page; 46088 to 46090 are the BiSS
// commands. As in the other families, only the tooltips row is free of the Idle condition.
constexpr CommandRow kQuenBissRows[] = {{61796, "Set Protection Parameters", 46055, RowWhen::Idle},
                                        {4852, "Check Encoder Feedback Forward Direction", 46090, RowWhen::Idle},
                                        {0, "Search BiSS Commutation Angle", 46088, RowWhen::Idle},
                                        {0, "Write BiSS Communication Angle to Finish", 46089, RowWhen::Idle},
                                        {4810, "Save Parameters", kQuenSave, RowWhen::Idle},
                                        {45469, "View Tooltips", 46091}};
constexpr Command kQuenBissCommands[] = {{46055, Action::Protection},      {46090, Action::SearchDirection},
                                         {46088, Action::BissAngleSearch}, {46089, Action::SaveBissAngle},
                                         {46091, Action::ViewTooltips}};

// Fixes menu, pop-up and save command for the Quen set-up pages and passes the rest on. Like Page
// it stores spans, so its arguments must be static arrays.
NodeRecord QuenPage(const char* title, std::uint16_t icon, unsigned help, unsigned propsHelp, bool labels,
                    std::span<const Group> properties, const char* rootName, std::span<const Group> status,
                    const char* statusName, std::span<const CommandRow> rows)
{
    // Passes kQuenSave even for the Hall Sensorless pages, whose rows have no save entry. In the
    // other families those pages give 0.
    NodeRecord record = Node(kQuenMenu, kQuenSubMenu, 0, title, icon, help, propsHelp, properties, rootName, status,
                             statusName, rows, kQuenSave);
    // Node passes false for labels, so the caller's choice has to be set after the call.
    record.labels = labels;
    return record;
}

// Written with named members, which may be left out but have to keep the order of the declaration.
// Those not named, such as children and report, take their defaults. The checksum fault named at
// the end is one of the flags in the fault list above it.
const Record kQuenAqB{.node = QuenPage("%s - AqB Scale Type", 19750, 1826, 1866, true, kQuenAqBProperties, "AqB Scale Type",
                                      kQuenAqBStatus, "Linear", kQuenAqBRows),
                      .commands = kQuenConverterCommands,
                      .faults = kAqBFaultsQuen,
                      .closeDisablesEepromWrite = true,
                      .setupHelp = true,
                      .readBack = true,
                      .checksumFault = kQuenChecksumFault};
// No faults, no readBack and no checksum fault: the page has no converter commands and no fault
// group.
const Record kQuenShortAngle{.node = QuenPage("%s - Hall Sensorless Type", 19750, 1826, 1866, false,
                                              kQuenShortAngleProperties, "Hall Sensorless Type", {}, nullptr,
                                              kShortAngleRows),
                             .commands = kShortAngleCommands,
                             .closeDisablesEepromWrite = true,
                             .setupHelp = true};
// Uses the common BiSS status and fault lists, so just the properties, rows and commands are
// Quen's own.
const Record kQuenBiss{.node = QuenPage("%s - BiSS Scale Type", 19750, 1826, 1866, true, kQuenBissProperties, "BiSS Scale Type",
                                       kBissStatus, "Linear", kQuenBissRows),
                       .commands = kQuenBissCommands,
                       .faults = kBissFaults,
                       .closeDisablesEepromWrite = true,
                       .setupHelp = true};
// The order is the order of the pages in the folder, AqB, Hall Sensorless, BiSS, as in the other
// families that have all three.
constexpr Child kQuenLinearPages[] = {{"AqB Scale Type", 65, &kQuenAqB},
                                      {"Hall Sensorless Type", 65, &kQuenShortAngle},
                                      {"BiSS Scale Type", 65, &kQuenBiss}};

// The rotary pages: the converter rows run on the linear set-up object, whose write enable,
// alarms and EEPROM data the AqB page shows. "Set Protection Parameters" is offered where the
// "* Protection" note speaks of it.
constexpr Entry kQuenRotaryTop1[] = {{Own, "Converter EEPROM Write Enable", kOnLinear},
                                     {Own, "Encoder Feedback Forward Direction"},
                                     {Own, "U-V-W Phase Sequence of Rotor Direction"}};
// The three alarms of kInnerAlarm once more, marked kOnLinear because the page's own object is the
// rotary one. If the plain array were used, the entries would refer to the wrong object.
constexpr Entry kQuenRotaryAlarm[] = {{Own, "CSE(Phase Alarm)", kOnLinear},
                                      {Own, "ZE(Resolution Alarm)", kOnLinear},
                                      {Own, "CE(Pulse Alarm)", kOnLinear}};
// Shows converter and rotary values on one page and leaves out the protection and deviation groups
// of the VexaAB form. The EEPROM data in the status pane goes with the converter rows.
constexpr Group kQuenRotary1Properties[] = {{0, nullptr, false, kQuenRotaryTop1},
                                            {0, "Motor Feedback Monitor", false, kRotaryFeedback1},
                                            kFaultsGroup,
                                            {0, "Converter Inner Alarm", false, kQuenRotaryAlarm}};
// The serial encoder page has no converter groups and no EEPROM data, and its rows below have no
// converter commands to match.
constexpr Group kQuenRotary2Properties[] = {{0, nullptr, false, kRotaryTop2},
                                            {0, "Serial Encoder Monitor", false, kRotarySerial},
                                            {0, "Motor Feedback Monitor", false, kRotaryFeedback2},
                                            kFaultsGroup};
// The EEPROM data are taken from kEepromData without a mark of their own; the image values are
// identified by their kImageComposed number.
constexpr Group kQuenRotary1Status[] = {{0, "EEPROM Data", false, kEepromData},
                                        {0, "* Notice", false, kRotaryNotice},
                                        {0, "* Setup", false, kRotarySetup},
                                        {0, "* Protection", false, kRotaryProtectionNote}};
// Three of the eight AqB rows, with the same ids. The rotary serial page has no converter to
// initialise, read or reset.
constexpr CommandRow kQuenRotary2Rows[] = {{61796, "Set Protection Parameters", 46055},
                                           {4810, "Save Parameters", kQuenSave},
                                           {45469, "View Tooltips", 46091}};
constexpr Command kQuenRotary2Commands[] = {{46055, Action::Protection}, {46091, Action::ViewTooltips}};
// The four flags of the VexaAB encoder page followed by the converter's five, since this page
// works with the converter and the other doesn't.
constexpr const char* kQuenRotary1Faults[] = {"Hall Signal Fault",
                                              "Excess Velocity Error Fault",
                                              "Motor Overspeed Fault",
                                              "Encoder Cable Open Fault",
                                              "Converter Pulse Fault",
                                              "Serial Converter Resolution Mismatch Fault",
                                              "Hall Sector Count Range Mismatch",
                                              "Converter Hall Fault",
                                              "Converter Inner Data Fault"};
// The rotary tables of VexaAB with the method group in front. They can be reused because their
// kOnRotary marks don't depend on the drive.
constexpr Group kQuenRotaryShortAngleProperties[] = {
    {0, "Angle Search Method Set", false, kQuenMethod},
    {0, "Encoder Direction Set", false, kRotaryDirectionSet},
    {0, "Short Angle Search Set", false, kRotaryShortAngleSet},
    {0, "Protection", false, kRotaryShortAngleProtection},
    {0, "Hall Sensorless Monitor", false, kSensorlessMonitorAD}};

// Uses the rows and commands of the linear AqB page under a rotary title. closeDisablesEepromWrite
// keeps its default here.
const Record kQuenRotary1{.node = QuenPage("%s - 3rd Party Rotary Setup", 19785, 0, 0, true, kQuenRotary1Properties,
                                           "3rd Party Rotary Motor Setup", kQuenRotary1Status, "Rotary",
                                           kQuenAqBRows),
                          .commands = kQuenConverterCommands,
                          .faults = kQuenRotary1Faults,
                          .setupHelp = true,
                          .readBack = true,
                          .checksumFault = kQuenChecksumFault};
// Takes the status and fault lists of the VexaAB serial page unchanged; the menu, rows and
// commands are Quen's.
const Record kQuenRotary2{.node = QuenPage("%s - 3rd Party Rotary Setup", 19785, 0, 0, true, kQuenRotary2Properties,
                                           "3rd Party Rotary Motor Setup", kRotaryStatus, "Rotary", kQuenRotary2Rows),
                          .commands = kQuenRotary2Commands,
                          .faults = kRotary2Faults,
                          .setupHelp = true};
const Record kQuenRotaryShortAngle{.node = QuenPage("%s - Hall Sensorless Type", 19785, 0, 0, false,
                                                    kQuenRotaryShortAngleProperties, "Hall Sensorless Type", {},
                                                    nullptr, kShortAngleRows),
                                   .commands = kShortAngleCommands,
                                   .closeDisablesEepromWrite = true,
                                   .setupHelp = true};
// The middle child again has the flag for the page made on the linear object, which its kOnRotary
// entries rely on.
constexpr Child kQuenRotaryPages[] = {{"AqB Encoder Type", 84, &kQuenRotary1},
                                      {"Hall Sensorless Type", 84, &kQuenRotaryShortAngle, true},
                                      {"Serial Encoder Type", 84, &kQuenRotary2}};

// ---- VexaA, VexaT, VexaNV and VexaNB: "Linear Motor Setup"; VexaNB: "3rd Party Rotary Motor Setup"

constexpr tuning::Versions kFrom276{276};
constexpr tuning::Versions kFrom517{517};
// Two numbers give a range, from 0 up to the second. It is meant to meet kFrom515 without overlap:
// 514 falls in the lower range and 515 in the upper. If one bound is moved, its partner has to
// move with it, or a firmware gets both rows or neither.
constexpr tuning::Versions kBelow515{0, 515};
constexpr tuning::Versions kBelow517{0, 517};

// VexaA: the groups and rows come with the drive's firmware.
constexpr const char* kAqBFaultsA[] = {"Serial Converter Resolution Mismatch Fault", "Hall Sector Count Range Mismatch",
                                       "Hall Signal Fault",           "Converter Pulse Fault",
                                       "Converter Hall Fault",        "Converter Inner Data Fault",
                                       "Excess Velocity Error Fault", "Motor Overspeed Fault",
                                       "Encoder Cable Open Fault",    "Encoder Data Parameter Fault"};
// The moving count is shown below firmware 515 alone, the other two rows without a bound of their
// own. At firmware 300 the group has three rows, at 515 two. VexaNV shows the three rows without a
// condition.
constexpr Entry kAngleSettingA[] = {{Own, "Angle Search Current Command Ratio"},
                                    {Own, "Angle Search Current Command Slope"},
                                    {Own, "Angle Search Moving Count", tuning::kAnyId, tuning::Edition::All, kBelow515}};
// "Converter Inner Alarm" is listed twice so that it can change its place: up to firmware 516 it
// stands before the faults, from 517 after them, followed by the communication alarm. Firmware 300
// gets neither protection nor deviation but does get the version and hall sensorless groups;
// firmware 517 gets the whole list with the alarm once.
constexpr Group kAqBPropertiesA[] = {{0, nullptr, false, kAqBTopAD},
                                     {0, "Protection", false, kProtectionAD, kFrom515},
                                     {0, "Deviation Monitor", true, kDeviationAD, kFrom515},
                                     {0, "Converter Monitor", false, kConverterMonitor},
                                     {0, "Converter Inner Alarm", false, kInnerAlarm, kBelow517},
                                     kFaultsGroup,
                                     {0, "Converter Inner Alarm", false, kInnerAlarm, kFrom517},
                                     {0, "Converter Communication Alarm", true, kCommunicationAlarm, kFrom517},
                                     {0, "Version", true, kVersion, kFrom276},
                                     {0, "Linear Motor Type", true, kStartup},
                                     {0, "Hall Sensorless Monitor", true, kSensorlessMonitorAB, kFrom276},
                                     {0, "Hall Sensorless Angle Search Setting", true, kAngleSettingA, kFrom276}};
// The protection row has the same lower bound, 515, as the protection group it sets, so the button
// doesn't appear without its values. RowWhen::Always has to be written out to reach the bound
// behind it.
constexpr CommandRow kAqBRowsA[] = {{4890, "Initialize EEPROM", 42567},
                                    {0, "Write EEPROM", 42568},
                                    {0, "Read EEPROM", 42569},
                                    {0, "Check Checksum", 42570},
                                    {4894, "Reset Serial Converter", 42571},
                                    {61796, "Set Protection Parameters", 42589, RowWhen::Always, kFrom515},
                                    {4810, "Save Parameters", 42530},
                                    {45469, "View Tooltips", 42630}};
// The commands are listed without a firmware condition. An id whose row is hidden isn't offered by
// the page, so the bound in the row list is enough.
constexpr Command kAqBCommandsA[] = {{42567, Action::InitEeprom, kInitHelp},
                                     {42568, Action::WriteEeprom, kWriteHelp},
                                     {42569, Action::ReadEeprom, kReadHelp},
                                     {42570, Action::CheckChecksum, kChecksumHelp},
                                     {42571, Action::ResetConverter, kResetHelp},
                                     {42589, Action::Protection, kProtectionHelp},
                                     {42630, Action::ViewTooltips}};
// The BiSS page is there from firmware 517 on, when all of its groups are.
constexpr Group kBissPropertiesA[] = {{0, nullptr, false, kBissTop},
                                      {0, "Protection", false, kProtectionAD},
                                      {0, "BiSS Data Monitor", false, kBissData},
                                      kFaultsGroup,
                                      {0, "Detail BiSS Fault Status", false, kBissDetail},
                                      {0, "Hall Sensorless Monitor", false, kBissResultAB},
                                      {0, "BiSS Commutation Angle Value Setting", false, kBissValue},
                                      {0, "Confirmation Status", false, kBissFlash},
                                      {0, "Hall Sensorless Angle Search Setting", true, kAngleSetting},
                                      {0, "BiSS MA Clock Setting", true, kBissClock}};
// No firmware bounds on the rows: the page as a whole is offered from 517 on, above the 515 at
// which the protection levels start.
constexpr CommandRow kBissRowsA[] = {{61796, "Set Protection Parameters", 42589, RowWhen::Idle},
                                     {4852, "Check Encoder Feedback Forward Direction", 42627, RowWhen::Idle},
                                     {0, "Search BiSS Commutation Angle", 42624, RowWhen::Idle},
                                     {0, "Write BiSS Communication Angle to Finish", 42626, RowWhen::Idle},
                                     {4810, "Save Parameters", 42530, RowWhen::Idle},
                                     {45469, "View Tooltips", 42630}};
constexpr Command kBissCommandsA[] = {{42589, Action::Protection},     {42627, Action::SearchDirection},
                                      {42624, Action::BissAngleSearch}, {42626, Action::SaveBissAngle},
                                      {42630, Action::ViewTooltips}};
// Shared with VexaN. The protection group uses the "Linear Motor" names, where VexaAB needs an
// index.
constexpr Group kShortAnglePropertiesA[] = {{0, "Encoder Direction Set", false, kDirectionSet},
                                            {0, "Short Angle Search Set", false, kShortAngleSet},
                                            {4104, "Protection", false, kProtectionAD},
                                            {4132, "Hall Sensorless Monitor", false, kSensorlessMonitorAB}};

// Gated because the groups, the angle settings and the protection row all contain firmware bounds.
// The status groups are Quen's array, which has no family ids in it and so can be shared by
// several drives.
const Record kAqBA{.node = Gated(Page(370, "%s - AqB Scale Type", 19750, 1319, 1374, true, kAqBPropertiesA,
                                          "AqB Scale Type", kQuenAqBStatus, "Linear", kAqBRowsA, 42530)),
                   .commands = kAqBCommandsA,
                   .faults = kAqBFaultsA,
                   .closeDisablesEepromWrite = true,
                   .readBack = true};
// Its tables hold no firmware bounds, so it isn't wrapped in Gated. The save command is 0, as
// there is no save row.
const Record kShortAngleA{.node = Page(370, "%s - Hall Sensorless Type", 19750, 1319, 1374, false,
                                       kShortAnglePropertiesA, "Hall Sensorless Type", {}, nullptr, kShortAngleRows, 0),
                          .commands = kShortAngleCommands,
                          .closeDisablesEepromWrite = true};
// Ungated as well; its firmware condition is the 517 in the child list.
const Record kBissA{.node = Page(370, "%s - BiSS Scale Type", 19750, 1319, 1374, true, kBissPropertiesA,
                                 "BiSS Scale Type", kBissStatus, "Linear", kBissRowsA, 42530),
                    .commands = kBissCommandsA,
                    .faults = kBissFaults,
                    .closeDisablesEepromWrite = true};
// The last member is the lowest firmware that has the page: a drive with 516 gets two children and
// one with 517 gets three. The false before it has to be written to reach that place and says that
// the page is made on the usual object.
constexpr Child kLinearPagesA[] = {{"AqB Scale Type", 65, &kAqBA},
                                   {"Hall Sensorless Type", 65, &kShortAngleA},
                                   {"BiSS Scale Type", 65, &kBissA, false, 517}};

// VexaT: the AqB page alone, with no firmware conditions and no help pages.
constexpr const char* kAqBFaultsT[] = {"Serial Converter Fault", "Motor Overspeed Fault",
                                       "Serial Converter Resolution Mismatch Fault",
                                       "Hall Sector Count Range Mismatch", "Hall Signal Fault",
                                       "Excess Velocity Error Fault"};
// Adds "Converter EEPROM" between the write enable and the direction. VexaT, VexaNV, VexaN and
// VexaND use this form, VexaAD, Quen and VexaA the one without it.
constexpr Entry kAqBTopConverter[] = {{Own, "Converter EEPROM Write Enable"},
                                      {Own, "Converter EEPROM"},
                                      {Own, "Encoder Feedback Forward Direction"}};
// The inner alarms stand under the shorter title "Converter Alarm", and there is no communication
// alarm group.
constexpr Group kAqBPropertiesT[] = {{0, nullptr, false, kAqBTopConverter},
                                     {0, "Protection", false, kProtectionAD},
                                     {0, "Deviation Monitor", true, kDeviationAD},
                                     {0, "Converter Monitor", false, kConverterMonitor},
                                     kFaultsGroup,
                                     {0, "Converter Alarm", false, kInnerAlarm},
                                     {0, "Version", true, kVersion},
                                     {0, "Linear Motor Type", true, kStartup},
                                     {0, "Hall Sensorless Monitor", true, kSensorlessMonitorAD},
                                     {0, "Hall Sensorless Angle Search Setting", true, kAngleSetting}};
// Has no "View Tooltips" row, and kAqBCommandsT accordingly no such action. The tooltips id 42632
// appears on the family's rotary page instead.
constexpr CommandRow kAqBRowsT[] = {{4890, "Initialize EEPROM", 42717},
                                    {0, "Write EEPROM", 42718},
                                    {0, "Read EEPROM", 42719},
                                    {0, "Check Checksum", 42720},
                                    {4894, "Reset Serial Converter", 42721},
                                    {61796, "Set Protection Parameters", 42729},
                                    {4810, "Save Parameters", 42701}};
constexpr Command kAqBCommandsT[] = {{42717, Action::InitEeprom},     {42718, Action::WriteEeprom},
                                     {42719, Action::ReadEeprom},     {42720, Action::CheckChecksum},
                                     {42721, Action::ResetConverter}, {42729, Action::Protection}};
// Not gated, as no table of the page has a bound, in contrast to the family's Motor node. It shows
// help neither before its actions nor through setupHelp, which is left at its default.
const Record kAqBT{.node = Page(450, "%s - AqB Scale Type", 19750, 1519, 1574, true, kAqBPropertiesT, "AqB Scale Type",
                                kQuenAqBStatus, "Linear", kAqBRowsT, 42701),
                   .commands = kAqBCommandsT,
                   .faults = kAqBFaultsT,
                   .closeDisablesEepromWrite = true,
                   .readBack = true};
// A folder with a single page is still a folder; the array form keeps it the same as the others
// for the code that walks the children.
constexpr Child kLinearPagesT[] = {{"AqB Scale Type", 65, &kAqBT}};

// VexaNV: the AqB page opens its short angle search in a window of its own.
constexpr const char* kAqBFaultsNV[] = {"Serial Converter Fault",       "Serial Converter Resolution Mismatch Fault",
                                        "Hall Sector Count Range Mismatch", "Hall Signal Fault",
                                        "Excess Velocity Error Fault",  "Motor Overspeed Fault",
                                        "Encoder Cable Open Fault",     "Encoder Data Parameter Fault"};
// Also used on the family's BiSS page, so both VexaNV pages show the moving count.
constexpr Entry kAngleSettingNV[] = {{Own, "Angle Search Current Command Ratio"},
                                     {Own, "Angle Search Current Command Slope"},
                                     {Own, "Angle Search Moving Count"}};
constexpr Group kAqBPropertiesNV[] = {{0, nullptr, false, kAqBTopConverter},
                                      {0, "Protection", false, kProtectionAD},
                                      {0, "Deviation Monitor", true, kDeviationAD},
                                      {0, "Converter Monitor", false, kConverterMonitor},
                                      kFaultsGroup,
                                      {0, "Converter Inner Alarm", false, kInnerAlarm},
                                      {0, "Converter Communication Alarm", true, kCommunicationAlarm},
                                      {0, "Version", true, kVersion},
                                      {0, "Linear Motor Type", true, kStartup},
                                      {0, "Hall Sensorless Monitor", true, kSensorlessMonitorAD},
                                      {0, "Hall Sensorless Angle Search Setting", true, kAngleSettingNV}};
// Named because the row and the command entry both need it and must agree.
constexpr unsigned kShortAngleWindow = 42899;
// Nine rows: the eight of the other converter pages and the one that opens the short angle window.
// That window takes the place of the Hall Sensorless page, which VexaNV's folder doesn't have.
constexpr CommandRow kAqBRowsNV[] = {{4890, "Initialize EEPROM", 6008},
                                     {0, "Write EEPROM", 6009},
                                     {0, "Read EEPROM", 6010},
                                     {0, "Check Checksum", 6013},
                                     {4894, "Reset Serial Converter", 6011},
                                     {61796, "Set Protection Parameters", 6014},
                                     {0, "Short Angle Search Function", kShortAngleWindow},
                                     {4810, "Save Parameters", 6003},
                                     {45469, "View Tooltips", 6007}};
// Eleven commands for nine rows. The save id is missing as usual, and the three direction commands
// are extra: their rows are in the side window, which has no command list of its own, so the page
// has to know them.
constexpr Command kAqBCommandsNV[] = {{6008, Action::InitEeprom},     {6009, Action::WriteEeprom},
                                      {6010, Action::ReadEeprom},     {6013, Action::CheckChecksum},
                                      {6011, Action::ResetConverter}, {6014, Action::Protection},
                                      {6007, Action::ViewTooltips},   {kShortAngleWindow, Action::ShowSideWindow},
                                      {46119, Action::ClearDirectionFinish}, {46120, Action::CheckDirection},
                                      {46121, Action::FinishDirection}};
// The groups of Quen's Hall Sensorless page with the "Linear Motor" protection levels.
constexpr Group kShortAngleWindowNV[] = {{0, "Angle Search Method Set", false, kQuenMethod},
                                         {0, "Encoder Direction Set", false, kDirectionSet},
                                         {0, "Short Angle Search Set", false, kShortAngleSet},
                                         {0, "Protection", false, kProtectionAD},
                                         {0, "Hall Sensorless Monitor", false, kSensorlessMonitorAD}};
// Describes the window and not a node: it has a title, groups, a root name and rows, but no
// commands. The ids its rows send, 46119 to 46121, are therefore listed in kAqBCommandsNV.
constexpr SideWindow kShortAngleSideNV{256, "%s - Short Angle Search Function", 1766, kShortAngleWindowNV,
                                       "Short Angle Search Function", kShortAngleRows};
// The VexaAD groups with the three-row angle setting in place of the two-row one.
constexpr Group kBissPropertiesNV[] = {{0, nullptr, false, kBissTop},
                                       {0, "Protection", false, kProtectionAD},
                                       {0, "BiSS Data Monitor", false, kBissData},
                                       kFaultsGroup,
                                       {0, "Detail BiSS Fault Status", false, kBissDetail},
                                       {0, "Hall Sensorless Monitor", false, kBissResultAD},
                                       {0, "BiSS Commutation Angle Value Setting", false, kBissValue},
                                       {0, "Confirmation Status", false, kBissFlash},
                                       {0, "Hall Sensorless Angle Search Setting", true, kAngleSettingNV},
                                       {0, "BiSS MA Clock Setting", true, kBissClock}};
// The protection, save and tooltips ids 6014, 6003 and 6007 are the AqB page's own, so each of
// them is mapped once per page, in kAqBCommandsNV and in kBissCommandsNV.
constexpr CommandRow kBissRowsNV[] = {{61796, "Set Protection Parameters", 6014, RowWhen::Idle},
                                      {4852, "Check Encoder Feedback Forward Direction", 6017, RowWhen::Idle},
                                      {0, "Search BiSS Commutation Angle", 6015, RowWhen::Idle},
                                      {0, "Write BiSS Communication Angle to Finish", 6016, RowWhen::Idle},
                                      {4810, "Save Parameters", 6003, RowWhen::Idle},
                                      {45469, "View Tooltips", 6007}};
constexpr Command kBissCommandsNV[] = {{6014, Action::Protection},     {6017, Action::SearchDirection},
                                       {6015, Action::BissAngleSearch}, {6016, Action::SaveBissAngle},
                                       {6007, Action::ViewTooltips}};

// In the HBR edition the BiSS pages have a title alone.
NodeRecord TitleOnly(unsigned menu, unsigned help, unsigned propsHelp)
{
    // Empty spans for groups and rows and 0 for the save command leave just the title and root
    // name. The help topics are still passed, so the page keeps its help.
    return Page(menu, "%s - BiSS Scale Type", 19750, help, propsHelp, false, {}, "BiSS Scale Type", {}, nullptr, {},
                0);
}

// The side member points at the window opened by the "Short Angle Search Function" row; without it
// that row's command would have nothing to show. plainDirection is set on this record alone.
const Record kAqBNV{.node = Page(515, "%s - AqB Scale Type", 19750, 2322, 2354, true, kAqBPropertiesNV,
                                 "AqB Scale Type", kQuenAqBStatus, "Linear", kAqBRowsNV, 6003),
                    .commands = kAqBCommandsNV,
                    .faults = kAqBFaultsNV,
                    .closeDisablesEepromWrite = true,
                    .setupHelp = true,
                    .readBack = true,
                    .checksumFault = kQuenChecksumFault,
                    .plainDirection = true,
                    .side = &kShortAngleSideNV,
                    .openHeight = 0.9f};
// Defined before kBissNV because that record stores its address. It isn't in the class table below
// and is reached through the hbr member.
const Record kBissHbrNV{.node = TitleOnly(515, 2322, 2354), .closeDisablesEepromWrite = true, .titleOnly = true};
// The normal page, with the title-only record attached for the HBR edition. Both have the same
// menu and help topics, so they have to be changed together.
const Record kBissNV{.node = Page(515, "%s - BiSS Scale Type", 19750, 2322, 2354, true, kBissPropertiesNV,
                                  "BiSS Scale Type", kBissStatus, "Linear", kBissRowsNV, 6003),
                     .commands = kBissCommandsNV,
                     .faults = kBissFaults,
                     .closeDisablesEepromWrite = true,
                     .hbr = &kBissHbrNV,
                     .openHeight = 1.0f,
                     .helpOnOpen = true};
// No lower firmware bound on either page, and no Hall Sensorless child, as its settings are in the
// AqB page's side window.
constexpr Child kLinearPagesNV[] = {{"AqB Scale Type", 65, &kAqBNV}, {"BiSS Scale Type", 65, &kBissNV}};

// ---- VexaN: the Motor and Encoders nodes and the "Linear Motor Setup" folder

constexpr CommandRow kMotorRowsN[] = {{4889, "Refresh Data", 32929}, {4810, "Save Parameters", 42550}};

// The single turn reset from firmware 262; the two touch probes from 514, the one before;
// the gear ratio from 517. The HBR edition has neither the reset nor the gear ratio, and
// the one touch probe.
constexpr Entry kEncoderTopN[] = {{Own, "Encoder Output Forward Direction"},
                                  {Own, "Encoder Output Ratio"},
                                  {Own, "Encoder Backup Battery"},
                                  {Own, "Absolute Single Turn Reset", tuning::kAnyId, tuning::Edition::All, {262}},
                                  {Own, "Absolute Feedback Transfer Type"},
                                  {Source::Drive, "Touch Probe Function", tuning::kAnyId, tuning::Edition::All,
                                   kFrom514}};
// Three firmware bounds work together. At 300 the page has the single turn reset and the one
// "Touch Probe" group; at 514 that group gives way to the two numbered ones and the composite row
// appears; at 517 the gear ratio is added. The range {0, 514} has to end where kFrom514 begins, or
// a drive would show both forms or none.
constexpr Group kEncoderPropertiesN[] = {{0, nullptr, false, kEncoderTopN},
                                         {40312, "Touch Probe 1", false, kTouchProbe1, kFrom514},
                                         {40318, "Touch Probe 2", false, kTouchProbe2, kFrom514},
                                         {0, "Touch Probe", false, kTouchProbeDigits, {0, 514}},
                                         {45614, "Gear Ratio", false, kGearRatio, kFrom517}};
// A list of its own and not a condition in kEncoderTopN, because the HBR page differs in several
// rows and groups at once.
constexpr Entry kEncoderTopNHbr[] = {{Own, "Encoder Output Forward Direction"},
                                     {Own, "Encoder Output Ratio"},
                                     {Own, "Encoder Backup Battery"},
                                     {Own, "Absolute Feedback Transfer Type"}};
// The single probe group stands here without a firmware bound, so it appears on 514 and later too,
// where the normal page has moved on to two.
constexpr Group kEncoderPropertiesNHbr[] = {{0, nullptr, false, kEncoderTopNHbr},
                                            {0, "Touch Probe", false, kTouchProbeDigits}};
constexpr CommandRow kEncoderRowsN[] = {{4833, "Absolute Encoder Reset", 42551}, {4810, "Save Parameters", 42550}};
constexpr Command kEncoderCommandsN[] = {
    {42551, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};
// Without Gated, since its tables have no bounds. Rows and commands are those of the normal page,
// so the reset and save ids stay the same in both editions. kVexaNEncoder refers to it through its
// hbr member.
const Record kVexaNEncoderHbr{Greyed(Node(390, 9, 4717, "%s - Encoders", 19726, 1404, 1454, kEncoderPropertiesNHbr,
                                          "Encoder", {}, nullptr, kEncoderRowsN, 42550)),
                              kEncoderCommandsN, {}, false, {}, nullptr, 32941, false, false, 1472};

// The folder is there from firmware 276 outside the HBR edition; the BiSS page from 517.
// The AqB page shows the VexaA page's fault flags.
constexpr Group kAqBPropertiesN[] = {{0, nullptr, false, kAqBTopConverter},
                                     {0, "Protection", false, kProtectionAD, kFrom515},
                                     {0, "Deviation Monitor", true, kDeviationAD, kFrom515},
                                     {0, "Converter Monitor", false, kConverterMonitor},
                                     {0, "Converter Inner Alarm", false, kInnerAlarm, kBelow517},
                                     kFaultsGroup,
                                     {0, "Converter Inner Alarm", false, kInnerAlarm, kFrom517},
                                     {0, "Converter Communication Alarm", true, kCommunicationAlarm, kFrom517},
                                     {0, "Version", true, kVersion},
                                     {0, "Linear Motor Type", true, kStartup}};
// The protection row and the protection group again share the bound 515, as on the VexaA page.
constexpr CommandRow kAqBRowsN[] = {{4890, "Initialize EEPROM", 42575},
                                    {0, "Write EEPROM", 42576},
                                    {0, "Read EEPROM", 42577},
                                    {0, "Check Checksum", 42578},
                                    {4894, "Reset Serial Converter", 42579},
                                    {61796, "Set Protection Parameters", 42590, RowWhen::Always, kFrom515},
                                    {4810, "Save Parameters", 42550},
                                    {45469, "View Tooltips", 42631}};
// Without help pages, unlike the VexaA list with the same seven actions.
constexpr Command kAqBCommandsN[] = {{42575, Action::InitEeprom},     {42576, Action::WriteEeprom},
                                     {42577, Action::ReadEeprom},     {42578, Action::CheckChecksum},
                                     {42579, Action::ResetConverter}, {42590, Action::Protection},
                                     {42631, Action::ViewTooltips}};
// A single row in place of ratio and slope; it names the short angle search's ratio, which is a
// different setting from "Angle Search Current Command Ratio".
constexpr Entry kAngleRatioN[] = {{Own, "Short Angle Search Command Ratio"}};
constexpr Group kBissPropertiesN[] = {{0, nullptr, false, kBissTop},
                                      {0, "Protection", false, kProtectionAD},
                                      {0, "BiSS Data Monitor", false, kBissData},
                                      kFaultsGroup,
                                      {0, "Detail BiSS Fault Status", false, kBissDetail},
                                      {0, "Hall Sensorless Monitor", false, kBissResultAB},
                                      {0, "BiSS Commutation Angle Value Setting", false, kBissValue},
                                      {0, "Confirmation Status", false, kBissFlash},
                                      {0, "Hall Sensorless Angle Search Setting", true, kAngleRatioN},
                                      {0, "BiSS MA Clock Setting", true, kBissClock}};
constexpr CommandRow kBissRowsN[] = {{61796, "Set Protection Parameters", 42590, RowWhen::Idle},
                                     {4852, "Check Encoder Feedback Forward Direction", 42628, RowWhen::Idle},
                                     {0, "Search BiSS Commutation Angle", 42623, RowWhen::Idle},
                                     {0, "Write BiSS Communication Angle to Finish", 42625, RowWhen::Idle},
                                     {4810, "Save Parameters", 42550, RowWhen::Idle},
                                     {45469, "View Tooltips", 42631}};
constexpr Command kBissCommandsN[] = {{42590, Action::Protection},     {42628, Action::SearchDirection},
                                      {42623, Action::BissAngleSearch}, {42625, Action::SaveBissAngle},
                                      {42631, Action::ViewTooltips}};

// Gated for the bounds in its groups and in the protection row. It borrows VexaA's fault flags,
// which include the named checksum fault.
const Record kAqBN{.node = Gated(Page(390, "%s - AqB Scale Type", 19750, 1426, 1466, true, kAqBPropertiesN,
                                      "AqB Scale Type", kQuenAqBStatus, "Linear", kAqBRowsN, 42550)),
                   .commands = kAqBCommandsN,
                   .faults = kAqBFaultsA,
                   .closeDisablesEepromWrite = true,
                   .setupHelp = true,
                   .readBack = true,
                   .checksumFault = kQuenChecksumFault};
// The VexaA groups and the common rows under VexaN's menu and help topics.
const Record kShortAngleN{.node = Page(390, "%s - Hall Sensorless Type", 19750, 1426, 1466, false,
                                       kShortAnglePropertiesA, "Hall Sensorless Type", {}, nullptr, kShortAngleRows, 0),
                          .commands = kShortAngleCommands,
                          .closeDisablesEepromWrite = true,
                          .setupHelp = true};
const Record kBissN{.node = Page(390, "%s - BiSS Scale Type", 19750, 1426, 1466, true, kBissPropertiesN,
                                 "BiSS Scale Type", kBissStatus, "Linear", kBissRowsN, 42550),
                    .commands = kBissCommandsN,
                    .faults = kBissFaults,
                    .closeDisablesEepromWrite = true,
                    .setupHelp = true};
// As on VexaA, the BiSS page asks for firmware 517 and the other two have no bound here. The
// folder's own condition isn't part of this array.
constexpr Child kLinearPagesN[] = {{"AqB Scale Type", 65, &kAqBN},
                                   {"Hall Sensorless Type", 65, &kShortAngleN},
                                   {"BiSS Scale Type", 65, &kBissN, false, 517}};
// VexaND: the VexaNV pages without the short angle search, the angle search setting of
// ratio and slope, and its own command ids; no help page before an action.
constexpr Group kAqBPropertiesND[] = {{0, nullptr, false, kAqBTopConverter},
                                      {0, "Protection", false, kProtectionAD},
                                      {0, "Deviation Monitor", true, kDeviationAD},
                                      {0, "Converter Monitor", false, kConverterMonitor},
                                      kFaultsGroup,
                                      {0, "Converter Inner Alarm", false, kInnerAlarm},
                                      {0, "Converter Communication Alarm", true, kCommunicationAlarm},
                                      {0, "Version", true, kVersion},
                                      {0, "Linear Motor Type", true, kStartup},
                                      {0, "Hall Sensorless Monitor", true, kSensorlessMonitorAD},
                                      {0, "Hall Sensorless Angle Search Setting", true, kAngleSetting}};
// The initialise, write, read and reset ids 61611 to 61613 and 61615 return in kClosedIdsND for
// the load side page, while 61614 and 61619 are used on this page alone or on the BiSS page.
constexpr CommandRow kAqBRowsND[] = {{4890, "Initialize EEPROM", 61611},      {0, "Write EEPROM", 61612},
                                     {0, "Read EEPROM", 61613},               {0, "Check Checksum", 61614},
                                     {4894, "Reset Serial Converter", 61615}, {61796, "Set Protection Parameters", 61619},
                                     {4810, "Save Parameters", 61595},        {45469, "View Tooltips", 61655}};
constexpr Command kAqBCommandsND[] = {{61611, Action::InitEeprom},     {61612, Action::WriteEeprom},
                                      {61613, Action::ReadEeprom},     {61614, Action::CheckChecksum},
                                      {61615, Action::ResetConverter}, {61619, Action::Protection},
                                      {61655, Action::ViewTooltips}};
constexpr CommandRow kBissRowsND[] = {{61796, "Set Protection Parameters", 61619, RowWhen::Idle},
                                      {4852, "Check Encoder Feedback Forward Direction", 61654, RowWhen::Idle},
                                      {0, "Search BiSS Commutation Angle", 61652, RowWhen::Idle},
                                      {0, "Write BiSS Communication Angle to Finish", 61653, RowWhen::Idle},
                                      {4810, "Save Parameters", 61595, RowWhen::Idle},
                                      {45469, "View Tooltips", 61655}};
constexpr Command kBissCommandsND[] = {{61619, Action::Protection},     {61654, Action::SearchDirection},
                                       {61652, Action::BissAngleSearch}, {61653, Action::SaveBissAngle},
                                       {61655, Action::ViewTooltips}};
// The fault list is VexaAD's and the status list Quen's; the groups, rows and commands are its
// own. A change to either borrowed list shows up here.
const Record kAqBND{.node = Page(61564, "%s - AqB Scale Type", 19750, 1974, 2006, true, kAqBPropertiesND,
                                 "AqB Scale Type", kQuenAqBStatus, "Linear", kAqBRowsND, 61595),
                    .commands = kAqBCommandsND,
                    .faults = kAqBFaultsAD,
                    .closeDisablesEepromWrite = true,
                    .setupHelp = true,
                    .readBack = true,
                    .checksumFault = kQuenChecksumFault};
const Record kBissHbrND{.node = TitleOnly(61564, 1974, 2006), .closeDisablesEepromWrite = true, .titleOnly = true};
// Uses VexaAD's BiSS groups unchanged and sets setupHelp, unlike the VexaNV page, which sets
// helpOnOpen and an opening height.
const Record kBissND{.node = Page(61564, "%s - BiSS Scale Type", 19750, 1974, 2006, true, kBissPropertiesAD,
                                  "BiSS Scale Type", kBissStatus, "Linear", kBissRowsND, 61595),
                     .commands = kBissCommandsND,
                     .faults = kBissFaults,
                     .closeDisablesEepromWrite = true,
                     .setupHelp = true,
                     .hbr = &kBissHbrND};
constexpr Child kLinearPagesND[] = {{"AqB Scale Type", 65, &kAqBND}, {"BiSS Scale Type", 65, &kBissND}};

// VexaNB: no converter commands; the AqB page shows the second pair of protection levels.
constexpr Group kAqBPropertiesNB[] = {{0, nullptr, false, kAqBTopAB},
                                      {0, "Protection", false, kQuenProtectionAqB},
                                      {0, "Deviation Monitor", true, kDeviationAB},
                                      {0, "Motor Feedback Monitor", false, kMotorFeedbackAB},
                                      kFaultsGroup,
                                      {0, "Motor Startup Type", true, kStartup}};
// The three rows serve the AqB page and both rotary encoder pages of VexaNB. That works with one
// command list because no row depends on a converter.
constexpr CommandRow kSetupRowsNB[] = {{61796, "Set Protection Parameters", 42860},
                                       {4810, "Save Parameters", 42836},
                                       {45469, "View Tooltips", 42896}};
constexpr Command kSetupCommandsNB[] = {{42860, Action::Protection}, {42896, Action::ViewTooltips}};
// The same single row as kAngleRatioN, kept under a name of its own so that one family can change
// without the other.
constexpr Entry kAngleSettingNB[] = {{Own, "Short Angle Search Command Ratio"}};
// Pair 0 of the protection levels, with pair 1 on the family's AqB page, so the two pages don't
// change each other's levels.
constexpr Group kBissPropertiesNB[] = {{0, nullptr, false, kBissTop},
                                       {0, "Protection", false, kQuenProtection},
                                       {0, "BiSS Data Monitor", false, kBissData},
                                       kFaultsGroup,
                                       {0, "Detail BiSS Fault Status", false, kBissDetail},
                                       {0, "Hall Sensorless Monitor", false, kBissResultAB},
                                       {0, "BiSS Commutation Angle Value Setting", false, kBissValue},
                                       {0, "Confirmation Status", false, kBissFlash},
                                       {0, "Hall Sensorless Angle Search Setting", true, kAngleSettingNB},
                                       {0, "BiSS MA Clock Setting", true, kBissClock}};
constexpr CommandRow kBissRowsNB[] = {{61796, "Set Protection Parameters", 42860, RowWhen::Idle},
                                      {4852, "Check Encoder Feedback Forward Direction", 42895, RowWhen::Idle},
                                      {0, "Search BiSS Commutation Angle", 42893, RowWhen::Idle},
                                      {0, "Write BiSS Communication Angle to Finish", 42894, RowWhen::Idle},
                                      {4810, "Save Parameters", 42836, RowWhen::Idle},
                                      {45469, "View Tooltips", 42896}};
constexpr Command kBissCommandsNB[] = {{42860, Action::Protection},     {42895, Action::SearchDirection},
                                       {42893, Action::BissAngleSearch}, {42894, Action::SaveBissAngle},
                                       {42896, Action::ViewTooltips}};
// Equal to the VexaA list but for the protection levels, which are taken by index here.
constexpr Group kShortAnglePropertiesNB[] = {{0, "Encoder Direction Set", false, kDirectionSet},
                                             {0, "Short Angle Search Set", false, kShortAngleSet},
                                             {4104, "Protection", false, kQuenProtection},
                                             {4132, "Hall Sensorless Monitor", false, kSensorlessMonitorAB}};

// The fault and status lists are those of VexaAB, which has no converter commands either. readBack
// is set all the same, as on the VexaAB page.
const Record kAqBNB{.node = Page(513, "%s - AqB Scale Type", 19750, 1726, 1766, true, kAqBPropertiesNB,
                                 "AqB Scale Type", kAqBStatusAB, "Linear", kSetupRowsNB, 42836),
                    .commands = kSetupCommandsNB,
                    .faults = kAqBFaultsAB,
                    .closeDisablesEepromWrite = true,
                    .setupHelp = true,
                    .readBack = true,
                    .openHeight = 0.9f};
const Record kShortAngleNB{.node = Page(513, "%s - Hall Sensorless Type", 19750, 1726, 1766, false,
                                        kShortAnglePropertiesNB, "Hall Sensorless Type", {}, nullptr, kShortAngleRows, 0),
                           .commands = kShortAngleCommands,
                           .closeDisablesEepromWrite = true,
                           .setupHelp = true};
const Record kBissHbrNB{.node = TitleOnly(513, 1726, 1766), .closeDisablesEepromWrite = true, .titleOnly = true};
// Follows the VexaNV page in its opening height and helpOnOpen, and has its own title-only record
// for the HBR edition.
const Record kBissNB{.node = Page(513, "%s - BiSS Scale Type", 19750, 1726, 1766, true, kBissPropertiesNB,
                                  "BiSS Scale Type", kBissStatus, "Linear", kBissRowsNB, 42836),
                     .commands = kBissCommandsNB,
                     .faults = kBissFaults,
                     .closeDisablesEepromWrite = true,
                     .hbr = &kBissHbrNB,
                     .openHeight = 1.0f,
                     .helpOnOpen = true};
constexpr Child kLinearPagesNB[] = {{"AqB Scale Type", 65, &kAqBNB},
                                    {"Hall Sensorless Type", 65, &kShortAngleNB},
                                    {"BiSS Scale Type", 65, &kBissNB}};

// VexaNB's rotary pages: those of the VexaAB drive under the VexaNB menu, ids and icons.
const Record kRotary1NB{.node = Page(513, "%s - 3rd Party Rotary Setup", 19785, 0, 0, true, kRotary1Properties,
                                     "3rd Party Rotary Motor Setup", kRotaryStatus, "Rotary", kSetupRowsNB, 42836),
                        .commands = kSetupCommandsNB,
                        .faults = kRotary1Faults,
                        .setupHelp = true,
                        .readBack = true};
// Differs from kRotary1NB in the properties and the faults, the same two lists that separate the
// VexaAB originals.
const Record kRotary2NB{.node = Page(513, "%s - 3rd Party Rotary Setup", 19785, 0, 0, true, kRotary2Properties,
                                     "3rd Party Rotary Motor Setup", kRotaryStatus, "Rotary", kSetupRowsNB, 42836),
                        .commands = kSetupCommandsNB,
                        .faults = kRotary2Faults,
                        .setupHelp = true,
                        .readBack = true};
// Shares the rotary tables with their kOnRotary marks, so its entry in the child list must carry
// the flag for the linear object.
const Record kRotaryShortAngleNB{.node = Page(513, "%s - Hall Sensorless Type", 19785, 0, 0, false,
                                              kRotaryShortAngleProperties, "Hall Sensorless Type", {}, nullptr,
                                              kShortAngleRows, 0),
                                 .commands = kShortAngleCommands,
                                 .closeDisablesEepromWrite = true,
                                 .setupHelp = true};
constexpr Child kRotaryPagesNB[] = {{"AqB Encoder Type", 84, &kRotary1NB},
                                    {"Hall Sensorless Type", 84, &kRotaryShortAngleNB, true},
                                    {"Serial Encoder Type", 84, &kRotary2NB}};

// VexaT's rotary branch: the serial encoder page alone, under the VexaT menu and ids.
constexpr CommandRow kSetupRowsT[] = {{61796, "Set Protection Parameters", 42729},
                                      {4810, "Save Parameters", 42701},
                                      {45469, "View Tooltips", 42632}};
// The protection id 42729 is also the one of the linear AqB page. Which object it works on follows
// from the page it is sent from, so both pages list it.
constexpr Command kSetupCommandsT[] = {{42729, Action::Protection}, {42632, Action::ViewTooltips}};
const Record kRotary2T{.node = Page(450, "%s - 3rd Party Rotary Setup", 19785, 0, 0, true, kRotary2Properties,
                                    "3rd Party Rotary Motor Setup", kRotaryStatus, "Rotary", kSetupRowsT, 42701),
                       .commands = kSetupCommandsT,
                       .faults = kRotary2Faults,
                       .setupHelp = true,
                       .readBack = true};
// The one rotary folder without a Hall Sensorless page, so no child needs the linear object flag.
constexpr Child kRotaryPagesT[] = {{"Serial Encoder Type", 84, &kRotary2T}};

} // namespace

// The records from here on are outside the unnamed namespace. A const object at namespace scope is
// visible to other files just when an extern declaration comes before it, so a new record meant
// for use elsewhere needs one. Only node and commands are given; the remaining members, from the
// faults on, take their defaults.
const Record kVexaABMotor{Node(500, 6, 4711, "%s - Motor", 19722, 1607, 1656, kMotorProperties, "Motor", kMotorStatus,
                               "Motor", kMotorRowsAB, 42800),
                          kMotorCommands};
// The same properties and status as VexaAB; menu, help topics, rows and save id are the family's.
const Record kVexaADMotor{Node(61500, 6, 4711, "%s - Motor", 19722, 1889, 1922, kMotorProperties, "Motor",
                               kMotorStatus, "Motor", kMotorRowsAD, 61529),
                          kMotorCommands};
// Gated because kMotorTopA holds a bound of 514 on the switching frequency. Without the flag the
// bound would be in the table but not asked for by the record.
const Record kVexaAMotor{Gated(Node(370, 6, 4711, "%s - Motor", 19722, 1307, 1356, kMotorPropertiesA, "Motor",
                                     kMotorStatus, "Motor", kMotorRowsA, 42530)),
                         kMotorCommands};
// Gated for the bound of 515 in kMotorTopT.
const Record kVexaTMotor{Gated(Node(450, 6, 4711, "%s - Motor", 19722, 1507, 1556, kMotorPropertiesT, "Motor",
                                     kMotorStatus, "Motor", kMotorRowsT, 42701)),
                         kMotorCommands};
// The network line's Motor nodes grey "Enable Drive" and "Disable All".
const Record kVexaNVMotor{Greyed(Node(515, 6, 4711, "%s - Motor", 19722, 2301, 2339, kMotorProperties, "Motor",
                                      kMotorStatus, "Motor", kMotorRowsNV, 6003)),
                          kMotorCommands};
// Both wrappers are needed: Gated for the VexaA property list it uses and Greyed for the drive
// commands. Each copies the record and sets its own members, so neither undoes the other.
const Record kVexaNMotor{Greyed(Gated(Node(390, 6, 4711, "%s - Motor", 19722, 1401, 1451, kMotorPropertiesA, "Motor",
                                            kMotorStatus, "Motor", kMotorRowsN, 42550))),
                         kMotorCommands};
// The positional list runs on past readBack to reach the last members: the checksum fault's name,
// plainDirection, no side window and the HBR record. The placeholders between have to stay, since
// a dropped one would shift the rest. The number 32941 is the id that kEncoderCommandsN maps to
// ProgramEncoder.
const Record kVexaNEncoder{Greyed(Gated(Node(390, 9, 4717, "%s - Encoders", 19726, 1404, 1454, kEncoderPropertiesN,
                                             "Encoder", {}, nullptr, kEncoderRowsN, 42550))),
                           kEncoderCommandsN, {}, false, {}, nullptr, 32941, false, false, 1472,
                           "Encoder Data Parameter Fault", false, nullptr, &kVexaNEncoderHbr};
// Enable Drive greyed while the folder itself is active.
const Record kVexaNLinearRoot{.node = Greyed(Root("%s - Linear Motor Setup", 19750, 1426, 1466)),
                              .children = kLinearPagesN,
                              .report = "Linear Mode Configuration"};
const Record kVexaNBMotor{Greyed(Node(513, 6, 4711, "%s - Motor", 19722, 1701, 1751, kMotorProperties, "Motor",
                                      kMotorStatus, "Motor", kMotorRowsNB, 42836)),
                          kMotorCommands};
// Uses the five-row list with the overload detection level, where the VexaNV and VexaNB nodes use
// the four-row list of VexaAB.
const Record kVexaNDMotor{Greyed(Node(61564, 6, 4711, "%s - Motor", 19722, 1953, 1991, kMotorPropertiesND, "Motor",
                                      kMotorStatus, "Motor", kMotorRowsND, 61595)),
                          kMotorCommands};
// The Ostrel and Quen axes' Motor nodes: every row on every firmware, the Quen one with the
// overload detection level; both save with 42550 and grey "Enable Drive" and "Disable All".
const Record kOstrelMotor{Greyed(Node(514, 6, 4711, "%s - Motor", 19722, 2111, 2151, kMotorProperties, "Motor",
                                      kMotorStatus, "Motor", kMotorRowsN, 42550)),
                          kMotorCommands};
const Record kQuenMotor{Greyed(Node(46000, 6, 4711, "%s - Motor", 19722, 1801, 1851, kMotorPropertiesND, "Motor",
                                    kMotorStatus, "Motor", kMotorRowsN, 42550)),
                        kMotorCommands};
// The Travex drive's Motor node: model, inertia ratio and overload method; the startup type
// reads "Startup communication"; it saves with 61704 and greys "Enable Drive".
constexpr Entry kMotorTopTravex[] = {
    {Own, "Motor Model"}, {Own, "Inertia Ratio"}, {Own, "Motor Overload Method Selection"}};
// A copy of kFeedback with one name changed, "Startup communication" in place of "Startup Type".
// As the text is the name of the setting, the shared table could not be used.
constexpr Entry kFeedbackTravex[] = {{Own, "Encoder type", 907},
                                     {Own, "Encoder type", kStandardEncoder},
                                     {Own, "Commutation type"},
                                     {Own, "Startup communication"},
                                     {Own, "Hall Offset"},
                                     {Own, "Encoder-lines/Revolution"},
                                     {Own, "Encoder-lines/Meter"}};
constexpr Group kMotorPropertiesTravex[] = {{0, nullptr, false, kMotorTopTravex}};
// Repeats kMotorStatus to exchange its fourth group; the other four still refer to the shared
// entry arrays, so changes to the entries carry over and changes to the group list don't.
constexpr Group kMotorStatusTravex[] = {{40523, "General", false, kGeneral},
                                        {40530, "Electrical", false, kElectrical},
                                        {40534, "Ratings", false, kRatings},
                                        {40538, "Feedback", false, kFeedbackTravex},
                                        {40544, "Thermal", false, kThermal}};
constexpr CommandRow kMotorRowsTravex[] = {{4889, "Refresh Data", 32929}, {4810, "Save Parameters", 61704}};
// EnableGreyed and not Greyed, so "Disable All" stays as the drive has it while this page is
// active.
const Record kTravexMotor{EnableGreyed(Node(61674, 6, 4711, "%s - Motor", 19722, 2034, 2072, kMotorPropertiesTravex,
                                            "Motor", kMotorStatusTravex, "Motor", kMotorRowsTravex, 61704)),
                          kMotorCommands};
// A folder has no commands and no faults, hence the two empty braces before the flag. What counts
// are the last two members, the child pages and the report's title.
const Record kVexaABLinearRoot{Root("%s - Linear Motor Setup", 19750, 1619, 1674), {}, {}, false, kLinearPagesAB,
                               "Linear Mode Configuration"};
const Record kVexaADLinearRoot{Root("%s - Linear Motor Setup", 19750, 1901, 1940), {}, {}, false, kLinearPagesAD,
                               "Linear Mode Configuration"};
// The members after the commands are placeholders up to 32941, the id that the command list maps
// to ProgramEncoder. setupHelp and readBack are false, as this isn't a set-up page. The status
// list is empty and its name null.
const Record kVexaABEncoder{Node(500, 9, 4717, "%s - Encoders", 19726, 1611, 1660, kEncoderProperties, "Encoder", {},
                                 nullptr, kEncoderRowsAB, 42800),
                            kEncoderCommandsAB, {}, false, {}, nullptr, 32941, false, false, 1661};
const Record kVexaADEncoder{Node(61500, 9, 4717, "%s - Encoders", 19726, 1893, 1926, kEncoderProperties, "Encoder", {},
                                 nullptr, kEncoderRowsAD, 61529),
                            kEncoderCommandsAD, {}, false, {}, nullptr, 32941, false, false, 1927};
// The one encoder page beside VexaN's that needs Gated, for the single turn reset from firmware
// 259.
const Record kVexaAEncoder{Gated(Node(370, 9, 4717, "%s - Encoders", 19726, 1311, 1360, kEncoderPropertiesA, "Encoder",
                                       {}, nullptr, kEncoderRowsA, 42530)),
                           kEncoderCommandsA, {}, false, {}, nullptr, 32941, false, false, 1361};
// Uses the ungated common rows although the family's Motor node is gated; the flag goes with the
// tables of a node and not with the family.
const Record kVexaTEncoder{Node(450, 9, 4717, "%s - Encoders", 19726, 1511, 1560, kEncoderProperties, "Encoder", {},
                                nullptr, kEncoderRowsT, 42701),
                           kEncoderCommandsT, {}, false, {}, nullptr, 32941, false, false, 1561};
// The network drives' encoder pages are greyed like their Motor nodes, which the analog ones
// before them aren't.
const Record kVexaNVEncoder{Greyed(Node(515, 9, 4717, "%s - Encoders", 19726, 2304, 2342, kEncoderPropertiesNV,
                                        "Encoder", {}, nullptr, kEncoderRowsNV, 6003)),
                            kEncoderCommandsNV, {}, false, {}, nullptr, 32941, false, false, 2362};
const Record kVexaNBEncoder{Greyed(Node(513, 9, 4717, "%s - Encoders", 19726, 1704, 1754, kEncoderPropertiesNB,
                                        "Encoder", {}, nullptr, kEncoderRowsNB, 42836)),
                            kEncoderCommandsNB, {}, false, {}, nullptr, 32941, false, false, 1772};
const Record kVexaNDEncoder{Greyed(Node(61564, 9, 4717, "%s - Encoders", 19726, 1956, 1994, kEncoderPropertiesND,
                                        "Encoder", {}, nullptr, kEncoderRowsND, 61595)),
                            kEncoderCommandsND, {}, false, {}, nullptr, 32941, false, false, 2014};
// The Ostrel and Quen axes' Encoders nodes: the VexaND groups, their own reset and save ids.
constexpr CommandRow kEncoderRowsOstrel[] = {{4833, "Absolute Encoder Reset", 42559}, {4810, "Save Parameters", 42552}};
// The reset id 46032 is also the one in the "Encoders" pop-up of menu 46000, and 46031 equals
// kQuenSave, so the encoder page saves with the same command as the set-up pages.
constexpr CommandRow kEncoderRowsQuen[] = {{4833, "Absolute Encoder Reset", 46032}, {4810, "Save Parameters", 46031}};
constexpr Command kEncoderCommandsOstrel[] = {
    {42559, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};
constexpr Command kEncoderCommandsQuen[] = {
    {46032, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};
// Saves with 42552, while the Ostrel Motor node uses 42550. The two nodes therefore can't share a
// row list.
const Record kOstrelEncoder{Greyed(Node(514, 9, 4717, "%s - Encoders", 19726, 2114, 2154, kEncoderPropertiesND,
                                        "Encoder", {}, nullptr, kEncoderRowsOstrel, 42552)),
                            kEncoderCommandsOstrel, {}, false, {}, nullptr, 32941, false, false, 2174};

// The serial drives' encoder pages: the rows of the page's own options, Reset and Save, and
// "Program Encoder..." with the "Blob" option.
constexpr Entry kEncoderTopSolt[] = {{Own, "Encoder Output Forward Direction"},
                                     {Own, "Output Ratio"},
                                     {Own, "Encoder Backup Battery"},
                                     {Own, "Incremental Feedback Loss"}};
// The three serial lists agree in their first three rows and differ in the fourth: feedback loss
// for Solt, transfer type for Brenn and none for Pramo. The ratio is called "Output Ratio" here
// and "Encoder Output Ratio" on the other drives.
constexpr Entry kEncoderTopBrenn[] = {{Own, "Encoder Output Forward Direction"},
                                      {Own, "Output Ratio"},
                                      {Own, "Encoder Backup Battery"},
                                      {Own, "Absolute Feedback Transfer Type"}};
constexpr Entry kEncoderTopPramo[] = {
    {Own, "Encoder Output Forward Direction"}, {Own, "Output Ratio"}, {Own, "Encoder Backup Battery"}};
constexpr Group kEncoderPropertiesSolt[] = {{0, nullptr, false, kEncoderTopSolt}};
constexpr Group kEncoderPropertiesBrenn[] = {{0, nullptr, false, kEncoderTopBrenn}};
constexpr Group kEncoderPropertiesPramo[] = {{0, nullptr, false, kEncoderTopPramo}};
// Reset and save ids are again the drive's own; 42507 is also in the pop-up of menu 307 in
// RegisterFeedbackMenus.
constexpr CommandRow kEncoderRowsSolt[] = {{4833, "Absolute Encoder Reset", 42507}, {4810, "Save Parameters", 42502}};
constexpr CommandRow kEncoderRowsBrenn[] = {{4833, "Absolute Encoder Reset", 42511}, {4810, "Save Parameters", 42510}};
constexpr CommandRow kEncoderRowsPramo[] = {{4833, "Absolute Encoder Reset", 33134}, {4810, "Save Parameters", 33133}};
constexpr Command kEncoderCommandsSolt[] = {
    {42507, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};
// Includes ProgramEncoder as the others do, although the pop-up of menu 306 doesn't offer it. The
// command list says what the page can carry out, not what its menu shows.
constexpr Command kEncoderCommandsBrenn[] = {
    {42511, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};
constexpr Command kEncoderCommandsPramo[] = {
    {33134, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};
// Pop-up 6 here and 8 on the other two serial drives, matching the "Encoders" pop-ups registered
// for menus 307, 306 and 342. The title id is 0, and the title reads "Encoder" in the singular.
const Record kSoltEncoder{Node(307, 6, 0, "%s - Encoder", 19724, 1607, 1654, kEncoderPropertiesSolt, "Encoder", {},
                               nullptr, kEncoderRowsSolt, 42502),
                          kEncoderCommandsSolt, {}, false, {}, nullptr, 32941, false, false, 1655};
const Record kBrennEncoder{Node(306, 8, 0, "%s - Encoder", 19726, 1209, 1258, kEncoderPropertiesBrenn, "Encoder", {},
                                nullptr, kEncoderRowsBrenn, 42510),
                           kEncoderCommandsBrenn, {}, false, {}, nullptr, 32941, false, false, 1259};
// The reset and save ids 33134 and 33133 complete the set: the reset also stands in the pop-up of
// menu 342.
const Record kPramoEncoder{Node(342, 8, 0, "%s - Encoder", 19726, 1509, 1558, kEncoderPropertiesPramo, "Encoder", {},
                                nullptr, kEncoderRowsPramo, 33133),
                           kEncoderCommandsPramo, {}, false, {}, nullptr, 32941, false, false, 1559};
// Placed after the serial drives, but built like the other network encoder pages: VexaND's groups,
// the flag for greying and the common program command.
const Record kQuenEncoder{Greyed(Node(46000, 9, 4717, "%s - Encoders", 19726, 1804, 1854, kEncoderPropertiesND,
                                      "Encoder", {}, nullptr, kEncoderRowsQuen, 46031)),
                          kEncoderCommandsQuen, {}, false, {}, nullptr, 32941, false, false, 1872};
// The Travex drive's Encoders node: the output direction alone in its main group, the
// drive's touch probe rows, no gear ratio; an empty status group of the same name.
constexpr Entry kEncoderTopTravex[] = {{Own, "Encoder Output Forward Direction"}};
// The drive's touch probe parts without the gear ratio group, so kEncoderPropertiesND could not be
// used as it is.
constexpr Group kEncoderPropertiesTravex[] = {{0, nullptr, false, kEncoderTopTravex},
                                              {0, "Touch Probe", false, kTouchProbeDigits}};
constexpr CommandRow kEncoderRowsTravex[] = {{4833, "Absolute Encoder Reset", 61705},
                                             {4810, "Save Parameters", 61704}};
constexpr Command kEncoderCommandsTravex[] = {
    {61705, Action::AbsoluteReset}, {32941, Action::ProgramEncoder}, {32893, Action::StartProgram}};
// Has a status name although the status list is empty, which gives a heading with nothing under
// it; the other encoder pages pass a null name. This node greys both drive commands, where the
// Travex Motor node greys just one.
const Record kTravexEncoder{Greyed(Node(61674, 9, 4717, "%s - Encoders", 19726, 2037, 2075, kEncoderPropertiesTravex,
                                        "Encoders", {}, "Encoders", kEncoderRowsTravex, 61704)),
                            kEncoderCommandsTravex, {}, false, {}, nullptr, 32941, false, false, 2095};
// The report title says "Rotary Mode Configuration", where the linear folders have "Linear Mode
// Configuration". Folders and pages share the zero help topics.
const Record kVexaABRotaryRoot{Root("%s - 3rd Party Rotary Setup", 19785, 0, 0), {}, {}, false, kRotaryPages,
                               "Rotary Mode Configuration"};
// The help topics are those in kClosedIdsAD, written out a second time because Root takes plain
// numbers. The same holds for the four folders of the other families.
const Record kVexaADFullyClosedRoot{Root("%s - Fully Closed System", 19750, 1901, 1940), {}, {}, false, kClosedPages,
                                    "Fully Closed System Configuration"};
const Record kVexaNVFullyClosedRoot{Root("%s - Fully Closed System", 19750, 2322, 2354), {}, {}, false,
                                    kClosedPagesNV, "Fully Closed System Configuration"};
const Record kVexaNDFullyClosedRoot{Root("%s - Fully Closed System", 19750, 1974, 2006), {}, {}, false,
                                    kClosedPagesND, "Fully Closed System Configuration"};
// Enable Drive greyed while the folder itself is active.
const Record kVexaNFullyClosedRoot{Greyed(Root("%s - Fully Closed System", 19750, 1426, 1466)), {}, {}, false,
                                   kClosedPagesN, "Fully Closed System Configuration"};
// Not greyed, in contrast to the VexaN folder before it, though both belong to pages built by the
// same two functions.
const Record kVexaAFullyClosedRoot{Root("%s - Fully Closed System", 19750, 1319, 1374), {}, {}, false, kClosedPagesA,
                                   "Fully Closed System Configuration"};
// Named members let a folder skip commands, faults and the flag. The result is of the same kind as
// the positional folders above; children and report are the members that matter.
const Record kQuenLinearRoot{.node = Root("%s - Linear Motor Setup", 19750, 1826, 1866),
                             .children = kQuenLinearPages,
                             .report = "Linear Mode Configuration"};
const Record kQuenRotaryRoot{.node = Root("%s - 3rd Party Rotary Setup", 19785, 0, 0),
                             .children = kQuenRotaryPages,
                             .report = "Rotary Mode Configuration"};
// The BiSS page in this folder has its firmware bound in the child array, so the folder itself
// needs no flag for it.
const Record kVexaALinearRoot{.node = Root("%s - Linear Motor Setup", 19750, 1319, 1374),
                              .children = kLinearPagesA,
                              .report = "Linear Mode Configuration"};
const Record kVexaTLinearRoot{.node = Root("%s - Linear Motor Setup", 19750, 1519, 1574),
                              .children = kLinearPagesT,
                              .report = "Linear Mode Configuration"};
const Record kVexaNVLinearRoot{.node = Root("%s - Linear Motor Setup", 19750, 2322, 2354),
                               .children = kLinearPagesNV,
                               .report = "Linear Mode Configuration"};
const Record kVexaNDLinearRoot{.node = Root("%s - Linear Motor Setup", 19750, 1974, 2006),
                               .children = kLinearPagesND,
                               .report = "Linear Mode Configuration"};
const Record kVexaNBLinearRoot{.node = Root("%s - Linear Motor Setup", 19750, 1726, 1766),
                               .children = kLinearPagesNB,
                               .report = "Linear Mode Configuration"};
// Enable Drive greyed while the rotary folder itself is active.
// The linear motor module page of VexaND (in the HBR edition only): one group, the three
// alarm enables standing for their composite, and "Save Parameters".
constexpr Entry kModuleSetting[] = {
    {Own, "Plx Positive Distance/Position"},      {Own, "Plx Negative Distance/Position"},
    {Own, "Plx 1st Velocity"},                    {Own, "Plx 1st Acceleration time"},
    {Own, "Plx 1st Deceleration time"},           {Own, "Plx 2nd Velocity"},
    {Own, "Plx 2nd Acceleration time"},           {Own, "Plx 2nd Deceleration time"},
    {Own, "Plx Home Positive Distance/Position"}, {Own, "Plx Home Negative Distance/Position"},
    {Own, "Plx Home 1st Velocity"},               {Own, "Plx Home 1st Acceleration time"},
    {Own, "Plx Home 1st Deceleration time"},      {Own, "Plx Home 2nd Velocity"},
    {Own, "Plx Home 2nd Acceleration time"},      {Own, "Plx Home 2nd Deceleration time"},
    {Own, "Plx Deadzone Current Level"},          {Own, "Pallet Alarm Enable"},
    {Own, "Over Speed Alarm Enable"},             {Own, "Motor Jerk Function Enable"},
    {Own, "Plx Two Pallet Detection Threshold"},  {Own, "Plx Over Speed Alarm Threshold"},
    {Own, "Plx Motor Jerk Detection Threshold"}};
// One untitled group, so the settings come directly under the root name "Travex Setting".
constexpr Group kModuleProperties[] = {{0, nullptr, false, kModuleSetting}};
// The object's status list, in the status pane.
constexpr Entry kModuleMonitors[] = {
    {Own, "Plx Encoder RX ID"},  {Own, "Plx Digital Input Data"},      {Own, "Plx Digital Output Data"},
    {Own, "Plx Sensor Data"},    {Own, "Plx Status"},                  {Own, "Plx Encoder Data Difference"},
    {Own, "Plx Encoder Valid"},  {Own, "Plx Dead Zone Flag"},          {Own, "Plx Trigger Flag"},
    {Own, "Plx Motor Jerk"}};
// The monitor values go to the status pane, apart from the settings, and under the same name as
// the properties.
constexpr Group kModuleStatus[] = {{0, nullptr, false, kModuleMonitors}};
constexpr CommandRow kModuleRowsND[] = {{4810, "Save Parameters", 61595}};
// The second member, the commands, is left out: the page's single row is the save command, which
// is handled through saveCommand. Pop-up 5 of menu 61564 is the one registered as "Follower".
const Record kVexaNDTravex{.node = Node(61564, 5, 0, "%s - Travex", 19748, 1971, 2013, kModuleProperties,
                                        "Travex Setting", kModuleStatus, "Travex Setting", kModuleRowsND, 61595)};

// "Enable Drive" greyed while the folder itself is active; "Disable All" as the drive has it.
const Record kVexaTRotaryRoot{.node = EnableGreyed(Root("%s - 3rd Party Rotary Setup", 19785, 0, 0)),
                              .children = kRotaryPagesT,
                              .report = "Rotary Mode Configuration"};
// The same flags as the VexaT folder, and more child pages. The greying holds for the folder node;
// the pages below have records of their own, which aren't wrapped.
const Record kVexaNBRotaryRoot{.node = EnableGreyed(Root("%s - 3rd Party Rotary Setup", 19785, 0, 0)),
                               .children = kRotaryPagesNB,
                               .report = "Rotary Mode Configuration"};

namespace {

// The node classes of these pages, each a row naming its record.
struct NodeClass {
    // A pointer to a string literal, which lives as long as the program, so the table needs no
    // storage for names.
    const char* name;
    // Points at a static record and owns nothing. The address is a constant although the record's
    // contents are made by function calls, which is what allows the table to be constexpr.
    const Record* record;
};
// The one place where a node class gets its record; a record without a row can be reached just as
// the child or HBR form of another. In the names, Linear1 and FullyClosed1 stand for the AqB
// pages, Linear2 and FullyClosed2 for BiSS, Rotary1 for the AqB encoder and Rotary2 for the serial
// one. VexaT accordingly has a Rotary2 and no Rotary1. The HBR records have no rows here.
constexpr NodeClass kNodeClasses[] = {
    {"VexaABMotorNodeMgr", &kVexaABMotor},
    {"VexaADMotorNodeMgr", &kVexaADMotor},
    {"VexaAMotorNodeMgr", &kVexaAMotor},
    {"VexaTMotorNodeMgr", &kVexaTMotor},
    {"VexaNVMotorNodeMgr", &kVexaNVMotor},
    {"VexaNBMotorNodeMgr", &kVexaNBMotor},
    {"VexaNDMotorNodeMgr", &kVexaNDMotor},
    {"OstrelMotorNodeMgr", &kOstrelMotor},
    {"QuenMotorNodeMgr", &kQuenMotor},
    {"OstrelEncoderNodeMgr", &kOstrelEncoder},
    {"QuenEncoderNodeMgr", &kQuenEncoder},
    {"TravexMotorNodeMgr", &kTravexMotor},
    {"TravexEncoderNodeMgr", &kTravexEncoder},
    {"SoltEncoderNodeMgr", &kSoltEncoder},
    {"BrennEncoderNodeMgr", &kBrennEncoder},
    {"PramoEncoderNodeMgr", &kPramoEncoder},
    {"VexaABLinearNodeMgr", &kVexaABLinearRoot},
    {"VexaADLinearNodeMgr", &kVexaADLinearRoot},
    {"VexaABLinear1NodeMgr", &kAqBAB},
    {"VexaABLinearShortAngleNodeMgr", &kShortAngleAB},
    {"VexaABLinear2NodeMgr", &kBissAB},
    {"VexaADLinear1NodeMgr", &kAqBAD},
    {"VexaADLinear2NodeMgr", &kBissAD},
    {"VexaABEncoderNodeMgr", &kVexaABEncoder},
    {"VexaADEncoderNodeMgr", &kVexaADEncoder},
    {"VexaAEncoderNodeMgr", &kVexaAEncoder},
    {"VexaTEncoderNodeMgr", &kVexaTEncoder},
    {"VexaNVEncoderNodeMgr", &kVexaNVEncoder},
    {"VexaNBEncoderNodeMgr", &kVexaNBEncoder},
    {"VexaNDEncoderNodeMgr", &kVexaNDEncoder},
    {"VexaABRotaryNodeMgr", &kVexaABRotaryRoot},
    {"VexaABRotary1NodeMgr", &kRotary1},
    {"VexaABRotary2NodeMgr", &kRotary2},
    {"VexaABRotaryShortAngleNodeMgr", &kRotaryShortAngle},
    {"VexaADFullyClosedNodeMgr", &kVexaADFullyClosedRoot},
    {"VexaADFullyClosed1NodeMgr", &kClosedAqB},
    {"VexaADFullyClosed2NodeMgr", &kClosedBiss},
    {"VexaNVFullyClosedNodeMgr", &kVexaNVFullyClosedRoot},
    {"VexaNVFullyClosed1NodeMgr", &kClosedAqBNV},
    {"VexaNVFullyClosed2NodeMgr", &kClosedBissNV},
    {"VexaNDFullyClosedNodeMgr", &kVexaNDFullyClosedRoot},
    {"VexaNDFullyClosed1NodeMgr", &kClosedAqBND},
    {"VexaNDFullyClosed2NodeMgr", &kClosedBissND},
    {"VexaAFullyClosedNodeMgr", &kVexaAFullyClosedRoot},
    {"VexaAFullyClosed1NodeMgr", &kClosedAqBA},
    {"VexaAFullyClosed2NodeMgr", &kClosedBissA},
    {"VexaNFullyClosedNodeMgr", &kVexaNFullyClosedRoot},
    {"VexaNFullyClosed1NodeMgr", &kClosedAqBN},
    {"VexaNFullyClosed2NodeMgr", &kClosedBissN},
    {"QuenLinearNodeMgr", &kQuenLinearRoot},
    {"QuenLinear1NodeMgr", &kQuenAqB},
    {"QuenLinearShortAngleNodeMgr", &kQuenShortAngle},
    {"QuenLinear2NodeMgr", &kQuenBiss},
    {"QuenRotaryNodeMgr", &kQuenRotaryRoot},
    {"QuenRotary1NodeMgr", &kQuenRotary1},
    {"QuenRotaryShortAngleNodeMgr", &kQuenRotaryShortAngle},
    {"QuenRotary2NodeMgr", &kQuenRotary2},
    {"VexaALinearNodeMgr", &kVexaALinearRoot},
    {"VexaALinear1NodeMgr", &kAqBA},
    {"VexaALinearShortAngleNodeMgr", &kShortAngleA},
    {"VexaALinear2NodeMgr", &kBissA},
    {"VexaTLinearNodeMgr", &kVexaTLinearRoot},
    {"VexaTLinear1NodeMgr", &kAqBT},
    {"VexaNVLinearNodeMgr", &kVexaNVLinearRoot},
    {"VexaNVLinear1NodeMgr", &kAqBNV},
    {"VexaNVLinear2NodeMgr", &kBissNV},
    {"VexaNDLinearNodeMgr", &kVexaNDLinearRoot},
    {"VexaNDLinear1NodeMgr", &kAqBND},
    {"VexaNDLinear2NodeMgr", &kBissND},
    {"VexaNBLinearNodeMgr", &kVexaNBLinearRoot},
    {"VexaNBLinear1NodeMgr", &kAqBNB},
    {"VexaNBLinearShortAngleNodeMgr", &kShortAngleNB},
    {"VexaNBLinear2NodeMgr", &kBissNB},
    {"VexaTRotaryNodeMgr", &kVexaTRotaryRoot},
    {"VexaNDTravexNodeMgr", &kVexaNDTravex},
    {"VexaTRotary2NodeMgr", &kRotary2T},
    {"VexaNBRotaryNodeMgr", &kVexaNBRotaryRoot},
    {"VexaNBRotary1NodeMgr", &kRotary1NB},
    {"VexaNBRotaryShortAngleNodeMgr", &kRotaryShortAngleNB},
    {"VexaNBRotary2NodeMgr", &kRotary2NB},
    {"VexaNMotorNodeMgr", &kVexaNMotor},
    {"VexaNEncoderNodeMgr", &kVexaNEncoder},
    {"VexaNLinearNodeMgr", &kVexaNLinearRoot},
    {"VexaNLinear1NodeMgr", &kAqBN},
    {"VexaNLinearShortAngleNodeMgr", &kShortAngleN},
    {"VexaNLinear2NodeMgr", &kBissN},
};

} // namespace

// Turns a node class name into its record by searching the table from the top. The pointer refers
// to static data: the caller must not delete it and may keep it. The records are filled in when
// this source file's constants are initialised, so static initialisers elsewhere shouldn't rely on
// their contents.
const Record* RecordOf(std::string_view nodeClass)
{
    // The comparison covers the whole name and is case-sensitive, so "VexaABLinearNodeMgr" finds
    // the folder and not the page "VexaABLinear1NodeMgr". With two equal names the first row would
    // win, so a duplicate added lower down would have no effect.
    for (const NodeClass& row : kNodeClasses)
        if (nodeClass == row.name)
            return row.record;
    // An unknown name is an ordinary result and not an error here; the caller has to test for null
    // before using the record.
    return nullptr;
}

} // namespace feedback_node
