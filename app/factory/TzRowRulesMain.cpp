// The rules of the main path: every owner outside the Ostrel and VexaNV drive trees. A
// class id that is not listed here takes the data-class fall-back of the row factory.

#include "app/factory/TzRowRules.h"

namespace tzrows {

namespace {

using enum RowKind;

// -698 VexaTPreset, -697 VexaTAnalog, -598 VexaAPreset, -597 VexaAAnalog, -898 VexaABPreset, -897 VexaABAnalog,
// -1298 VexaADPreset, -1297 VexaADAnalog, -149 SoltPreset, -148 SoltAnalog, -134 PramoPreset, -133 PramoAnalog,
// -117 BrennPreset, -116 BrennAnalog
constexpr RowRule kDefaultRows[] = {
    {Default, kAny},
};

// -696 VexaTFollower, -596 VexaAFollower, -896 VexaABFollower, -1296 VexaADFollower
constexpr RowRule kVexaTFollower[] = {
    {Edit, Res(40023, "1st Gear Ratio")},
    {Edit, Res(40024, "2nd Gear Ratio")},
    {Edit, Res(40025, "3rd Gear Ratio")},
    {Choice, Res(40022, "Gear Ratio Change")},
    {Choice, kOtherUnstored},
    {Default, kOtherStored},
};

// -695 VexaTIndex, -595 VexaAIndex, -895 VexaABIndex, -1295 VexaADIndex
constexpr RowRule kVexaTIndex[] = {
    {Choice, AnyRes(40071, "Mode")},
    {Choice, AnyRes(40080, "Action When Complete")},
    {Choice, AnyRes(40081, "Gain Bank Select")},
    {Choice, AnyRes(40098, "Collision Detection")},
    {ChoiceText, AnyHas(" #")},
    {Check, Id(0x4001e)},
    {BoolEdit, Id(0x90000)}, {BoolEdit, Id(0x90004)},
    {Default, kAny},
};

// -694 VexaTHoming, -594 VexaAHoming, -894 VexaABHoming, -1294 VexaADHoming
constexpr RowRule kVexaTHoming[] = {
    {BoolEdit, Id(0x903ee)},
    {Choice, Id(0x903e8, 0x903e9)},
    {Check, Id(0x4001e)},
    {Choice, Res(40129, "Home Sensor Polarity")}, {Choice, Res(40130, "Reverse Homing after Collision")},
    {None, kOtherUnstored},
    {Default, kOtherStored},
};

// -693 VexaTDigIn, -692 VexaTDigOut, -593 VexaADigIn, -592 VexaADigOut, -552 VexaNDigIn, -551 VexaNDigOut,
// -893 VexaABDigIn, -892 VexaABDigOut, -852 VexaNBDigIn, -851 VexaNBDigOut, -1293 VexaADDigIn, -1292 VexaADDigOut,
// -1252 VexaNDDigIn, -1251 VexaNDDigOut, -993 QuenDigIn, -992 QuenDigOut, -789 TravexDigOut
constexpr RowRule kDigInOut[] = {
    {Check, Id(0x4000f)},
    {Choice, kOtherUnstored},
    {Edit, kOtherStored},
};

// -690 VexaTMotor
constexpr RowRule kVexaTMotor[] = {
    {Text, Id(926)},
    {MotorChoice, Id(950)},
    {Choice, Id(530)}, {Choice, Id(509)},
    {BoolEdit, kOtherUnstored},
    {Default, kOtherStored},
};

// -689 VexaTEncoder, -589 VexaAEncoder, -548 VexaNEncoder, -889 VexaABEncoder, -848 VexaNBEncoder,
// -1289 VexaADEncoder, -1248 VexaNDEncoder, -989 QuenEncoder
constexpr RowRule kVexaTEncoder[] = {
    {Check, Id(0x40017)},
    {Text, Res(40779, "Status")},
    {Edit, Res(40784, "Serial Number")}, {Edit, Res(40761, "Encoder Output Ratio")},
    {Choice, Res(40764, "Absolute Feedback Transfer Type")},
    {File, Res(40785, "Tef File")},
    {BoolEdit, kOtherUnstored},
    {Default, kOtherStored},
};

// -688 VexaTTuning
constexpr RowRule kVexaTTuning[] = {
    {Text, Id(0x40002)}, {Text, Id(0x40006)}, {Text, Id(0x40018)},
    {Choice, Id(406)}, {Choice, Id(104)}, {Choice, Id(109)},
    {Choice, Res(40616, "Off-Line Auto Tuning Mode")},
    {Choice, Res(40618, "Gain Change Enable")},
    {Choice, Res(40619, "Mode of Gain Switching")},
    {Choice, Res(45465, "Real Time Inertia(Mass) Estimation")},
    {Choice, Res(40615, "Off-Line Auto Tuning Velocity")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -687 VexaTAnalogOut, -587 VexaAAnalogOut, -887 VexaABAnalogOut, -1287 VexaADAnalogOut, -1246 VexaNDAnalogOut
constexpr RowRule kVexaTAnalogOut[] = {
    {Channel, Id(505, 506)},
    {Edit, Id(507, 508)},
    {Default, kAny},
};

// -686 VexaTFaults, -545 VexaNFaults, -845 VexaNBFaults, -1245 VexaNDFaults, -783 TravexFaults
constexpr RowRule kVexaTFaults[] = {
    {Channel, Id(0x6025d, 0x60260)},
    {Edit, Lit("Scale")}, {Edit, Lit("Offset")},
    {Choice, Lit("Scale Type")},
    {Check, kOtherUnstored},
    {Default, kOtherStored},
};

// -685 VexaTServiceInfo
constexpr RowRule kVexaTServiceInfo[] = {
    {Text, kAny, Status},
    {Choice, Id(700)},
    {Choice, Id(702)},
    {Choice, AnyRes(39121, "Drive Model")},
    {Choice, AnyRes(39119, "Product Code")},
    {BoolEdit, Id(603)}, {BoolEdit, AnyRes(39111, "Dynamic Brake Circuit Protection")},
    {Edit, kAny},
};

// -660 VexaTResonant, -530 VexaAResonant, -529 VexaNResonant, -830 VexaABResonant, -829 VexaNBResonant
constexpr RowRule kVexaTResonant[] = {
    {Choice, Res(40706, "Adaptive Notch Filter(ANF) Enable")},
    {Choice, Res(40691, "ANF Function")},
    {Choice, Res(40692, "ANF HPF Cutoff Frequency")},
    {Choice, Res(40693, "ANF Estimation Frequency Initial Value Selection")},
    {Choice, Res(40694, "ANF Detect Level")},
    {Choice, Res(40696, "Test Run For ANF Enable")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -659 VexaTBodePlot, -527 VexaABodePlot, -524 VexaNBodePlot, -827 VexaABBodePlot, -824 VexaNBBodePlot,
// -1227 VexaADBodePlot, -1224 VexaNDBodePlot, -968 QuenBodePlot
constexpr RowRule kVexaTBodePlot[] = {
    {Choice, Res(40736, "Bode Plot Function Enable")},
    {Choice, Res(40737, "Driving Mode Selection")},
    {Choice, Res(40738, "Excitation Amplitude")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -658 VexaTLinear
constexpr RowRule kVexaTLinear[] = {
    {Text, Id(0x4003d)}, {Text, Id(0x4003f, 0x40055)}, {Text, Id(227, 521)},
    {Check, Id(0x4003e)}, {Check, Id(0x40056, 0x40058)},
    {Edit, Id(523)}, {Edit, Id(225, 226)},
    {Choice, Id(522)},
    {Check, Res(40433, "CSE(Phase Alarm)")},
    {Check, Res(40434, "ZE(Resolution Alarm)")},
    {Check, Res(40435, "CE(Pulse Alarm)")},
    {Choice, Res(4100, "Converter EEPROM Write Enable")},
    {Choice, Res(4139, "Angle Search Current Command Slope")},
    {Choice, Res(4801, "Angle Search Moving Count")},
    {Choice, Res(4150, "BiSS Commutation Angle Search Enable")},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -657 VexaTVibration, -523 VexaAVibration, -522 VexaNVibration, -823 VexaABVibration, -822 VexaNBVibration,
// -1223 VexaADVibration, -1222 VexaNDVibration, -967 QuenVibration, -765 TravexVibration
constexpr RowRule kVibration[] = {
    {Choice, Res(40715, "Vibration Auto Search")}, {Choice, Res(40716, "Vibration Filter Type")},
    {Text, Res(40721, "Time Difference")},
    {Text, Res(40722, "Damping Frequency")},
    {Text, Res(40725, "Damping Ratio")},
    {Text, Res(40718, "Graph")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -656 VexaTTuningless, -1221 VexaADTuningless
constexpr RowRule kVexaTTuningless[] = {
    {Choice, Id(125)},
    {Choice, Res(40580, "Tuning Mode")},
    {Choice, Res(40670, "Load Type")},
    {Choice, Res(4800, "Direction")},
    {Choice, Res(45633, "Detect Excessive Resonance Fault")},
    {Choice, Res(40671, "Use Estimated Inertia")},
    {Choice, Res(40603, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)")},
    {Choice, Res(40675, "Current Command LPF Bandwidth Interlocking(Tuningless)")},
    {Choice, Res(40601, "Current Command Feedforward")},
    {Choice, Res(45758, "Smart Tuning Positioning Mode")},
    {Choice, Res(45762, "Command Smoothing Filter Interlocking")},
    {Choice, Res(45763, "Viscous Friction Compensator")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -653 VexaTRotary
constexpr RowRule kVexaTRotary[] = {
    {Text, Id(0x4003d)}, {Text, Id(0x4003f, 0x40055)}, {Text, Id(227, 522)}, {Text, Id(524, 530)},
    {Check, Id(0x4003e)}, {Check, Id(0x40056, 0x40058)},
    {Edit, Id(531)}, {Edit, Id(523)}, {Edit, Id(225, 226)},
    {Choice, Res(4139, "Angle Search Current Command Slope")},
    {Choice, Res(4101, "Encoder Feedback Forward Direction")},
    {Choice, Res(4154, "U-V-W Phase Sequence of Rotor Direction")},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -600 VexaADrive
constexpr RowRule kVexaADrive[] = {
    {Text, Id(321)},
    {Check, Id(0x4001d, 0x4001e)}, {Check, Id(0x40019, 0x4001a)},
    {BoolEdit, Id(0x90004)},
    {MotorChoice, Id(950)},
    {Choice, Id(960)}, {Choice, Id(526)}, {Choice, Id(511)}, {Choice, Id(217)}, {Choice, Id(0)},
    {Choice, Res(40249, "Fault and Disable Braking")},
    {Choice, Res(40219, "Baud Rate")},
    {Choice, Res(40220, "Frame Format")},
    {Choice, Res(40221, "Modbus Enable")},
    {Choice, Res(40222, "Modbus Run Function Control ")},
    {Choice, Res(40223, "Modbus Input Function Control")},
    {Choice, Res(40255, "Emergency Stop Input")},
    {Choice, Res(40201, "AC Line Loss Check")},
    {Choice, Res(40762, "Encoder Backup Battery")},
    {Choice, Res(40764, "Absolute Feedback Transfer Type")},
    {Choice, Res(40769, "Incremental Feedback Loss")},
    {Choice, Res(40208, "Velocity Limit Mode")},
    {Choice, Res(41223, "Field Weakening Mode")},
    {Choice, Res(40313, "Touch Probe 1 Enable")},
    {Choice, Res(40319, "Touch Probe 2 Enable")},
    {Choice, Res(40314, "Touch Probe 1 Trigger Event Mode")},
    {Choice, Res(40320, "Touch Probe 2 Trigger Event Mode")},
    {Choice, Res(40315, "Touch probe 1 Source")},
    {Choice, Res(40321, "Touch probe 2 Source")},
    {Choice, Res(40316, "Sampling at Positive Edge of Touch Probe 1")},
    {Choice, Res(40322, "Sampling at Positive Edge of Touch Probe 2")},
    {Choice, Res(40317, "Sampling at Negative Edge of Touch Probe 1")},
    {Choice, Res(40323, "Sampling at Negative Edge of Touch Probe 2")},
    {Choice, Res(40311, "Monitor Variable")},
    {Choice, Res(40259, "Display Number Select_1st Digit")},
    {Choice, Res(40260, "Display Number Select_10th Digit")},
    {Choice, Res(40258, "Display Monitor Variable after Power Cycle")},
    {Choice, Res(40266, "Shunt Resistor Connection")},
    {Choice, Lit("Fault Output Polarity")},
    {Choice, Lit("Over Temperature Fault Setting")},
    {BoolEdit, Res(40247, "Overtravel Stop Method")},
    {BoolEdit, Res(40203, "Command Polarity")},
    {BoolEdit, Res(40210, "Acceleration Limits")},
    {Edit, Res(40234, "Up to Velocity")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -590 VexaAMotor, -549 VexaNMotor, -890 VexaABMotor, -849 VexaNBMotor, -1290 VexaADMotor, -1249 VexaNDMotor,
// -990 QuenMotor
constexpr RowRule kVexaAMotor[] = {
    {Text, Id(926)}, {Text, Id(912)},
    {MotorChoice, Id(950)},
    {Choice, Id(509)}, {Choice, Id(530)},
    {BoolEdit, kOtherUnstored},
    {Default, kOtherStored},
};

// -588 VexaATuning, -1288 VexaADTuning
constexpr RowRule kVexaATuning[] = {
    {Text, Id(0x40002)}, {Text, Id(0x40006)},
    {Choice, Id(406)}, {Choice, Id(104)}, {Choice, Id(109)},
    {Choice, Res(40616, "Off-Line Auto Tuning Mode")},
    {Choice, Res(40618, "Gain Change Enable")},
    {Choice, Res(40619, "Mode of Gain Switching")},
    {Choice, Res(40615, "Off-Line Auto Tuning Velocity")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -586 VexaAFaults, -886 VexaABFaults, -1286 VexaADFaults
constexpr RowRule kVexaAFaults[] = {
    {Channel, Id(0x6025d, 0x60260)},
    {Edit, Res(40902, "Scale")}, {Edit, Res(40901, "Offset")},
    {Choice, Res(40845, "Scale Type")},
    {Check, kOtherUnstored},
    {Default, kOtherStored},
};

// -585 VexaAServiceInfo, -544 VexaNServiceInfo, -885 VexaABServiceInfo, -844 VexaNBServiceInfo,
// -1285 VexaADServiceInfo, -1244 VexaNDServiceInfo
constexpr RowRule kVexaAServiceInfo[] = {
    {Text, kAny, Status},
    {Choice, Id(700)},
    {Choice, Id(702)},
    {Choice, Id(611)},
    {Choice, AnyRes(39121, "Drive Model")},
    {Choice, AnyRes(39119, "Product Code")},
    {Choice, AnyRes(4173, "Writing BiSS Commutation Angle to Flash")},
    {BoolEdit, Id(603)}, {BoolEdit, AnyRes(39111, "Dynamic Brake Circuit Protection")},
    {Edit, kAny},
};

// -559 VexaNDrive
constexpr RowRule kVexaNDrive[] = {
    {Text, Id(0x4004c)}, {Text, Id(321)},
    {Check, Id(0x40019, 0x4001a)},
    {MotorChoice, Id(950)},
    {Choice, Id(960)}, {Choice, Id(526)}, {Choice, Id(511)}, {Choice, Id(217)}, {Choice, Id(0)},
    {Choice, Res(40249, "Fault and Disable Braking")},
    {Choice, Res(40255, "Emergency Stop Input")},
    {Choice, Res(40762, "Encoder Backup Battery")},
    {Choice, Res(40764, "Absolute Feedback Transfer Type")},
    {Choice, Res(40769, "Incremental Feedback Loss")},
    {Choice, Res(40201, "AC Line Loss Check")},
    {Choice, Res(40247, "Overtravel Stop Method")},
    {Choice, Res(40208, "Velocity Limit Mode")},
    {Choice, Res(41223, "Field Weakening Mode")},
    {Choice, Lit("Enable Touch Probe")},
    {Choice, Lit("Touch Probe Mode")},
    {Choice, Lit("Touch Probe Source")},
    {Choice, Lit("Touch Probe Edge")},
    {Choice, Res(40313, "Touch Probe 1 Enable")},
    {Choice, Res(40319, "Touch Probe 2 Enable")},
    {Choice, Res(40314, "Touch Probe 1 Trigger Event Mode")},
    {Choice, Res(40320, "Touch Probe 2 Trigger Event Mode")},
    {Choice, Res(40315, "Touch probe 1 Source")},
    {Choice, Res(40321, "Touch probe 2 Source")},
    {Choice, Res(40316, "Sampling at Positive Edge of Touch Probe 1")},
    {Choice, Res(40322, "Sampling at Positive Edge of Touch Probe 2")},
    {Choice, Res(40317, "Sampling at Negative Edge of Touch Probe 1")},
    {Choice, Res(40323, "Sampling at Negative Edge of Touch Probe 2")},
    {Choice, Res(40311, "Monitor Variable")},
    {Choice, Res(40259, "Display Number Select_1st Digit")},
    {Choice, Res(40260, "Display Number Select_10th Digit")},
    {Choice, Res(40258, "Display Monitor Variable after Power Cycle")},
    {Choice, Res(40266, "Shunt Resistor Connection")},
    {Choice, Res(40022, "Gear Ratio Change")},
    {BoolEdit, Res(40203, "Command Polarity")}, {BoolEdit, Res(40210, "Acceleration Limits")},
    {Edit, Res(40023, "1st Gear Ratio")},
    {Edit, Res(40024, "2nd Gear Ratio")},
    {Edit, Res(40025, "3rd Gear Ratio")},
    {Edit, Res(40234, "Up to Velocity")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -553 VexaNHoming, -853 VexaNBHoming, -1253 VexaNDHoming, -994 QuenHoming
constexpr RowRule kVexaNHoming[] = {
    {Text, Id(514), NoEng},
    {Edit, Id(514), Eng},
    {Text, Res(45600, "Absolute Homing Completed"), NoEng},
    {Choice, Res(45600, "Absolute Homing Completed"), Eng},
    {Text, kOtherUnstored},
    {Default, kOtherStored},
};

// -547 VexaNTuning
constexpr RowRule kVexaNTuning[] = {
    {Text, Id(0x40002)}, {Text, Id(0x40006)},
    {Choice, Id(406)}, {Choice, Id(104)},
    {Choice, Res(40616, "Off-Line Auto Tuning Mode")},
    {Choice, Res(40618, "Gain Change Enable")},
    {Choice, Res(40619, "Mode of Gain Switching")},
    {Choice, Res(40615, "Off-Line Auto Tuning Velocity")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -526 VexaALinear
constexpr RowRule kVexaALinear[] = {
    {Check, Id(0x4003e)}, {Check, Id(0x40056, 0x40058)},
    {Text, Id(0x4003f, 0x40055)},
    {Text, Id(0x4003d)},
    {Text, Id(549, 553)},
    {Text, Id(524, 530)},
    {Text, Id(227, 521)},
    {Edit, Id(540, 548)}, {Edit, Id(554, 555)}, {Edit, Id(523)}, {Edit, Id(531)}, {Edit, Id(225, 226)},
    {Choice, Id(532)}, {Choice, Id(522)},
    {Check, Res(40433, "CSE(Phase Alarm)")},
    {Check, Res(40434, "ZE(Resolution Alarm)")},
    {Check, Res(40435, "CE(Pulse Alarm)")},
    {Choice, Res(4100, "Converter EEPROM Write Enable")},
    {Choice, Res(4139, "Angle Search Current Command Slope")},
    {Choice, Res(4801, "Angle Search Moving Count")},
    {Choice, Res(4150, "BiSS Commutation Angle Search Enable")},
    {Choice, Res(46097, "Short Angle Search Method"), Property},
    {Choice, Res(46115, "Encoder Direction Setup Enable"), Property},
    {Choice, Res(46116, "Encoder Direction Setup Finish"), Property},
    {Text, Lit("Convert Alarm")},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -525 VexaNLinear
constexpr RowRule kVexaNLinear[] = {
    {Text, Id(0x4003f, 0x40055)},
    {Text, Id(549, 553)},
    {Text, Id(0x4003d)},
    {Text, Id(523, 530)},
    {Text, Id(533, 539)},
    {Text, Id(227, 521)},
    {Check, Id(0x40056, 0x40058)}, {Check, Id(0x4003e)},
    {Edit, Id(554, 555)}, {Edit, Id(540, 548)}, {Edit, Id(531)}, {Edit, Id(225, 226)},
    {Choice, Id(532)}, {Choice, Id(522)},
    {Choice, Res(4100, "Converter EEPROM Write Enable")},
    {Choice, Res(4801, "Angle Search Moving Count")},
    {Choice, Res(4150, "BiSS Commutation Angle Search Enable")},
    {Choice, Res(46097, "Short Angle Search Method"), Property},
    {Choice, Res(46115, "Encoder Direction Setup Enable"), Property},
    {Choice, Res(46116, "Encoder Direction Setup Finish"), Property},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -521 VexaATuningless
constexpr RowRule kVexaATuningless[] = {
    {Choice, Id(125)},
    {Choice, Res(40580, "Tuning Mode")},
    {Choice, Res(40670, "Load Type")},
    {Choice, Res(4800, "Direction")},
    {Choice, Res(45633, "Detect Excessive Resonance Fault")},
    {Choice, Res(40671, "Use Estimated Inertia")},
    {Choice, Res(41227, "Inertia Ratio Estimation Sensitivity")},
    {Choice, Res(40603, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)")},
    {Choice, Res(40675, "Current Command LPF Bandwidth Interlocking(Tuningless)")},
    {Choice, Res(40601, "Current Command Feedforward")},
    {Choice, Res(40664, "Current Limit Band")},
    {Choice, Res(45758, "Smart Tuning Positioning Mode")},
    {Choice, Res(45762, "Command Smoothing Filter Interlocking")},
    {Choice, Res(45763, "Viscous Friction Compensator")},
    {Choice, Res(41186, "On-Line Parameter Estimation")},
    {Choice, Res(61808, "Persistent Oscillation Compensator Interlocking")},
    {Choice, Res(61809, "Persistent Oscillation Compensator Enable")},
    {Choice, Res(61782, "Position Error Monitoring Method")},
    {Choice, Res(61474, "DDC Interlocking")},
    {Choice, Res(61485, "Slide Surface Slope Interlocking")},
    {Choice, Res(61475, "Outer Loop P Gain Interlocking")},
    {Choice, Res(61784, "DDC Q-Filter Order Select")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -520 VexaNTuningless
constexpr RowRule kVexaNTuningless[] = {
    {Choice, Id(125)},
    {Choice, Res(40580, "Tuning Mode")},
    {Choice, Res(40670, "Load Type")},
    {Choice, Res(4800, "Direction")},
    {Choice, Res(45633, "Detect Excessive Resonance Fault")},
    {Choice, Res(40671, "Use Estimated Inertia")},
    {Choice, Res(41227, "Inertia Ratio Estimation Sensitivity")},
    {Choice, Res(40603, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)")},
    {Choice, Res(40675, "Current Command LPF Bandwidth Interlocking(Tuningless)")},
    {Choice, Res(40601, "Current Command Feedforward")},
    {Choice, Res(45758, "Smart Tuning Positioning Mode")},
    {Choice, Res(45762, "Command Smoothing Filter Interlocking")},
    {Choice, Res(45763, "Viscous Friction Compensator")},
    {Choice, Res(41186, "On-Line Parameter Estimation")},
    {Choice, Res(40664, "Current Limit Band")},
    {Choice, Res(61808, "Persistent Oscillation Compensator Interlocking")},
    {Choice, Res(61809, "Persistent Oscillation Compensator Enable")},
    {Choice, Res(61782, "Position Error Monitoring Method")},
    {Choice, Res(61474, "DDC Interlocking")},
    {Choice, Res(61485, "Slide Surface Slope Interlocking")},
    {Choice, Res(61475, "Outer Loop P Gain Interlocking")},
    {Choice, Res(61784, "DDC Q-Filter Order Select")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -518 VexaNPDOMap0, -818 VexaNBPDOMap0, -1218 VexaNDPDOMap0, -962 QuenPDOMap0: the entry editors of
// the PDO editor's edit windows are picked from their lists; what may not be written is shown only.
constexpr RowRule kPDOMap0[] = {
    {Choice, kAny, Writable | Selection},
    {Text, kAny, NotWritable},
    {Edit, kAny},
};

// -517 VexaNPDOMap1, -516 VexaNPDOMap2, -515 VexaNPDOMap3, -514 VexaNPDOMap4, -513 VexaNPDOMap5, -512 VexaNPDOMap6,
// -817 VexaNBPDOMap1, -816 VexaNBPDOMap2, -815 VexaNBPDOMap3, -814 VexaNBPDOMap4, -813 VexaNBPDOMap5,
// -812 VexaNBPDOMap6, -1217 VexaNDPDOMap1, -1216 VexaNDPDOMap2, -1215 VexaNDPDOMap3, -1214 VexaNDPDOMap4,
// -1213 VexaNDPDOMap5, -1212 VexaNDPDOMap6, -961 QuenPDOMap1, -960 QuenPDOMap2, -959 QuenPDOMap3, -958 QuenPDOMap4,
// -957 QuenPDOMap5, -956 QuenPDOMap6, -955 QuenPDOMap6ex, -954 QuenPDOMap7, -951 QuenPDOMapF
constexpr RowRule kDictionaryPage[] = {
    {Text, kOtherUnstored, NotRw},
    {Edit, kOtherUnstored, Rw},
    {Text, kOtherStored, Property | NotRw},
    {Text, kOtherStored, Status},
    {Edit, kOtherStored, Property | Rw},
};

// -508 VexaNPDOCommand, -808 VexaNBPDOCommand, -1208 VexaNDPDOCommand, -950 QuenPDOCommand
constexpr RowRule kPDOCommand[] = {
    {Choice, Lit("BufferMode")},
    {Choice, Lit("Direction")},
    {Choice, Lit("Set/Home")},
    {Choice, Lit("Test Type")},
    {Choice, Lit("Operation Mode")},
    {Choice, Lit("Task Run Mode")},
    {Text, Lit("Axis")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -499 VexaAFullyClosed, -498 VexaNFullyClosed
constexpr RowRule kVexaAFullyClosed[] = {
    {Edit, Id(333)}, {Edit, Id(327, 330)}, {Edit, Id(324)},
    {Check, Id(0x50067, 0x50068)},
    {Choice, Id(325, 326)}, {Choice, Id(323)}, {Choice, Id(34)},
    {Edit, Lit("Linear Scale Resolution")},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -700 VexaTDrive
constexpr RowRule kVexaTDrive[] = {
    {Text, Id(0x40022)}, {Text, Id(0x4000c)}, {Text, Id(321)},
    {BoolEdit, Id(0x90004)},
    {Check, Id(0x4001d, 0x4001e)}, {Check, Id(0x40019, 0x4001a)},
    {Choice, Id(960)}, {Choice, Id(511)}, {Choice, Id(526)}, {Choice, Id(0)}, {Choice, Id(217)},
    {MotorChoice, Id(950)},
    {Choice, Res(40249, "Fault and Disable Braking")},
    {Choice, Res(40219, "Baud Rate")},
    {Choice, Res(40220, "Frame Format")},
    {Choice, Res(40221, "Modbus Enable")},
    {Choice, Res(40222, "Modbus Run Function Control ")},
    {Choice, Res(40223, "Modbus Input Function Control")},
    {Choice, Res(40255, "Emergency Stop Input")},
    {Choice, Res(40201, "AC Line Loss Check")},
    {Choice, Res(40762, "Encoder Backup Battery")},
    {Choice, Res(40764, "Absolute Feedback Transfer Type")},
    {Choice, Res(40769, "Incremental Feedback Loss")},
    {Choice, Res(40313, "Touch Probe 1 Enable")},
    {Choice, Res(40319, "Touch Probe 2 Enable")},
    {Choice, Res(40314, "Touch Probe 1 Trigger Event Mode")},
    {Choice, Res(40320, "Touch Probe 2 Trigger Event Mode")},
    {Choice, Res(40315, "Touch probe 1 Source")},
    {Choice, Res(40321, "Touch probe 2 Source")},
    {Choice, Res(40316, "Sampling at Positive Edge of Touch Probe 1")},
    {Choice, Res(40322, "Sampling at Positive Edge of Touch Probe 2")},
    {Choice, Res(40317, "Sampling at Negative Edge of Touch Probe 1")},
    {Choice, Res(40323, "Sampling at Negative Edge of Touch Probe 2")},
    {Choice, Res(40311, "Monitor Variable")},
    {Choice, Res(40259, "Display Number Select_1st Digit")},
    {Choice, Res(40260, "Display Number Select_10th Digit")},
    {Choice, Res(40258, "Display Monitor Variable after Power Cycle")},
    {Choice, Res(40266, "Shunt Resistor Connection")},
    {BoolEdit, Res(40247, "Overtravel Stop Method")},
    {BoolEdit, Res(40203, "Command Polarity")},
    {BoolEdit, Res(40210, "Acceleration Limits")},
    {Edit, Res(40234, "Up to Velocity")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -900 VexaABDrive
constexpr RowRule kVexaABDrive[] = {
    {Text, Id(0x40022)}, {Text, Id(0x4000c)}, {Text, Id(321)},
    {BoolEdit, Id(0x90004)},
    {Check, Id(0x4001d, 0x4001e)}, {Check, Id(0x40019, 0x4001a)},
    {Choice, Id(960)}, {Choice, Id(511)}, {Choice, Id(526)}, {Choice, Id(0)}, {Choice, Id(217)},
    {MotorChoice, Id(950)},
    {Choice, Res(40249, "Fault and Disable Braking")},
    {Choice, Res(40219, "Baud Rate")},
    {Choice, Res(40220, "Frame Format")},
    {Choice, Res(40221, "Modbus Enable")},
    {Choice, Res(40222, "Modbus Run Function Control ")},
    {Choice, Res(40223, "Modbus Input Function Control")},
    {Choice, Res(40255, "Emergency Stop Input")},
    {Choice, Res(40201, "AC Line Loss Check")},
    {Choice, Res(40762, "Encoder Backup Battery")},
    {Choice, Res(40764, "Absolute Feedback Transfer Type")},
    {Choice, Res(40769, "Incremental Feedback Loss")},
    {Choice, Res(40313, "Touch Probe 1 Enable")},
    {Choice, Res(40319, "Touch Probe 2 Enable")},
    {Choice, Res(40314, "Touch Probe 1 Trigger Event Mode")},
    {Choice, Res(40320, "Touch Probe 2 Trigger Event Mode")},
    {Choice, Res(40315, "Touch probe 1 Source")},
    {Choice, Res(40321, "Touch probe 2 Source")},
    {Choice, Res(40316, "Sampling at Positive Edge of Touch Probe 1")},
    {Choice, Res(40322, "Sampling at Positive Edge of Touch Probe 2")},
    {Choice, Res(40317, "Sampling at Negative Edge of Touch Probe 1")},
    {Choice, Res(40323, "Sampling at Negative Edge of Touch Probe 2")},
    {Choice, Res(40311, "Monitor Variable")},
    {Choice, Res(40259, "Display Number Select_1st Digit")},
    {Choice, Res(40260, "Display Number Select_10th Digit")},
    {Choice, Res(40258, "Display Monitor Variable after Power Cycle")},
    {Choice, Res(40266, "Shunt Resistor Connection")},
    {Choice, Lit("Fault Output Polarity")},
    {Choice, Lit("Over Temperature Fault Setting")},
    {BoolEdit, Res(40247, "Overtravel Stop Method")},
    {BoolEdit, Res(40203, "Command Polarity")},
    {BoolEdit, Res(40210, "Acceleration Limits")},
    {Edit, Res(40234, "Up to Velocity")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -888 VexaABTuning
constexpr RowRule kVexaABTuning[] = {
    {Text, Id(0x40002)}, {Text, Id(0x40006)}, {Text, Id(0x40018)},
    {Choice, Id(406)}, {Choice, Id(104)}, {Choice, Id(109)},
    {Choice, Res(40616, "Off-Line Auto Tuning Mode")},
    {Choice, Res(40618, "Gain Change Enable")},
    {Choice, Res(40619, "Mode of Gain Switching")},
    {Choice, Res(40615, "Off-Line Auto Tuning Velocity")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -859 VexaNBDrive
constexpr RowRule kVexaNBDrive[] = {
    {Text, Id(0x40022)}, {Text, Id(0x4004c)}, {Text, Id(0x4000c)}, {Text, Id(321)},
    {Check, Id(0x40019, 0x4001a)},
    {Choice, Id(960)}, {Choice, Id(511)}, {Choice, Id(526)}, {Choice, Id(0)}, {Choice, Id(217)},
    {MotorChoice, Id(950)},
    {Choice, Res(40249, "Fault and Disable Braking")},
    {Choice, Res(40255, "Emergency Stop Input")},
    {Choice, Res(40762, "Encoder Backup Battery")},
    {Choice, Res(40764, "Absolute Feedback Transfer Type")},
    {Choice, Res(40769, "Incremental Feedback Loss")},
    {Choice, Res(40201, "AC Line Loss Check")},
    {Choice, Res(40247, "Overtravel Stop Method")},
    {Choice, Lit("Enable Touch Probe")},
    {Choice, Lit("Touch Probe Mode")},
    {Choice, Lit("Touch Probe Source")},
    {Choice, Lit("Touch Probe Edge")},
    {Choice, Res(40313, "Touch Probe 1 Enable")},
    {Choice, Res(40319, "Touch Probe 2 Enable")},
    {Choice, Res(40314, "Touch Probe 1 Trigger Event Mode")},
    {Choice, Res(40320, "Touch Probe 2 Trigger Event Mode")},
    {Choice, Res(40315, "Touch probe 1 Source")},
    {Choice, Res(40321, "Touch probe 2 Source")},
    {Choice, Res(40316, "Sampling at Positive Edge of Touch Probe 1")},
    {Choice, Res(40322, "Sampling at Positive Edge of Touch Probe 2")},
    {Choice, Res(40317, "Sampling at Negative Edge of Touch Probe 1")},
    {Choice, Res(40323, "Sampling at Negative Edge of Touch Probe 2")},
    {Choice, Res(40311, "Monitor Variable")},
    {Choice, Res(40259, "Display Number Select_1st Digit")},
    {Choice, Res(40260, "Display Number Select_10th Digit")},
    {Choice, Res(40258, "Display Monitor Variable after Power Cycle")},
    {Choice, Res(40266, "Shunt Resistor Connection")},
    {Choice, Res(40022, "Gear Ratio Change")},
    {BoolEdit, Res(40203, "Command Polarity")}, {BoolEdit, Res(40210, "Acceleration Limits")},
    {Edit, Res(40023, "1st Gear Ratio")},
    {Edit, Res(40024, "2nd Gear Ratio")},
    {Edit, Res(40025, "3rd Gear Ratio")},
    {Edit, Res(40234, "Up to Velocity")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -847 VexaNBTuning
constexpr RowRule kVexaNBTuning[] = {
    {Text, Id(0x40006)}, {Text, Id(0x40018)}, {Text, Id(0x40002)},
    {Choice, Id(104)}, {Choice, Id(406)},
    {Choice, Res(40616, "Off-Line Auto Tuning Mode")},
    {Choice, Res(40618, "Gain Change Enable")},
    {Choice, Res(40619, "Mode of Gain Switching")},
    {Choice, Res(40615, "Off-Line Auto Tuning Velocity")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -826 VexaABLinear
constexpr RowRule kVexaABLinear[] = {
    {Check, Id(0x4003e)}, {Check, Id(0x40056, 0x40058)},
    {Text, Id(0x4003f, 0x40055)},
    {Text, Id(0x4003d)},
    {Text, Id(549, 553)},
    {Text, Id(524, 530)},
    {Text, Id(227, 521)},
    {Edit, Id(540, 548)}, {Edit, Id(554, 555)}, {Edit, Id(523)}, {Edit, Id(531)}, {Edit, Id(225, 226)},
    {Choice, Id(532)}, {Choice, Id(522)},
    {Check, Res(40433, "CSE(Phase Alarm)")},
    {Check, Res(40434, "ZE(Resolution Alarm)")},
    {Check, Res(40435, "CE(Pulse Alarm)")},
    {Choice, Res(4100, "Converter EEPROM Write Enable")},
    {Choice, Res(4139, "Angle Search Current Command Slope")},
    {Choice, Res(4801, "Angle Search Moving Count")},
    {Choice, Res(4150, "BiSS Commutation Angle Search Enable")},
    {Choice, Res(4101, "Encoder Feedback Forward Direction")},
    {Choice, Res(4145, "Hall Offset Clear Signal")},
    {Choice, Res(46097, "Short Angle Search Method"), Property},
    {Choice, Res(46115, "Encoder Direction Setup Enable"), Property},
    {Choice, Res(46116, "Encoder Direction Setup Finish"), Property},
    {Text, Lit("Convert Alarm")},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -825 VexaNBLinear
constexpr RowRule kVexaNBLinear[] = {
    {Text, Id(0x4003f, 0x40055)},
    {Text, Id(549, 553)},
    {Text, Id(0x4003d)},
    {Text, Id(523, 530)},
    {Text, Id(533, 539)},
    {Text, Id(227, 521)},
    {Check, Id(0x40056, 0x40058)}, {Check, Id(0x4003e)},
    {Edit, Id(554, 555)}, {Edit, Id(540, 548)}, {Edit, Id(531)}, {Edit, Id(225, 226)},
    {Choice, Id(532)}, {Choice, Id(522)},
    {Choice, Res(4100, "Converter EEPROM Write Enable")},
    {Choice, Res(4139, "Angle Search Current Command Slope")},
    {Choice, Res(4801, "Angle Search Moving Count")},
    {Choice, Res(4150, "BiSS Commutation Angle Search Enable")},
    {Choice, Res(4101, "Encoder Feedback Forward Direction")},
    {Choice, Res(4145, "Hall Offset Clear Signal")},
    {Choice, Res(46097, "Short Angle Search Method"), Property},
    {Choice, Res(46115, "Encoder Direction Setup Enable"), Property},
    {Choice, Res(46116, "Encoder Direction Setup Finish"), Property},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -821 VexaABTuningless
constexpr RowRule kVexaABTuningless[] = {
    {Choice, Id(125)},
    {Choice, Res(40580, "Tuning Mode")},
    {Choice, Res(40670, "Load Type")},
    {Choice, Res(4800, "Direction")},
    {Choice, Res(45633, "Detect Excessive Resonance Fault")},
    {Choice, Res(40671, "Use Estimated Inertia")},
    {Choice, Res(40603, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)")},
    {Choice, Res(40675, "Current Command LPF Bandwidth Interlocking(Tuningless)")},
    {Choice, Res(40601, "Current Command Feedforward")},
    {Choice, Res(45758, "Smart Tuning Positioning Mode")},
    {Choice, Res(45762, "Command Smoothing Filter Interlocking")},
    {Choice, Res(45763, "Viscous Friction Compensator")},
    {Choice, Res(41186, "On-Line Parameter Estimation")},
    {Choice, Res(40664, "Current Limit Band")},
    {Choice, Res(61808, "Persistent Oscillation Compensator Interlocking")},
    {Choice, Res(61809, "Persistent Oscillation Compensator Enable")},
    {Choice, Res(61474, "DDC Interlocking")},
    {Choice, Res(61485, "Slide Surface Slope Interlocking")},
    {Choice, Res(61475, "Outer Loop P Gain Interlocking")},
    {Choice, Res(61784, "DDC Q-Filter Order Select")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -820 VexaNBTuningless
constexpr RowRule kVexaNBTuningless[] = {
    {Choice, Id(125)},
    {Choice, Res(40580, "Tuning Mode")},
    {Choice, Res(40670, "Load Type")},
    {Choice, Res(4800, "Direction")},
    {Choice, Res(45633, "Detect Excessive Resonance Fault")},
    {Choice, Res(40671, "Use Estimated Inertia")},
    {Choice, Res(40603, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)")},
    {Choice, Res(40675, "Current Command LPF Bandwidth Interlocking(Tuningless)")},
    {Choice, Res(40601, "Current Command Feedforward")},
    {Choice, Res(45758, "Smart Tuning Positioning Mode")},
    {Choice, Res(45762, "Command Smoothing Filter Interlocking")},
    {Choice, Res(45763, "Viscous Friction Compensator")},
    {Choice, Res(41186, "On-Line Parameter Estimation")},
    {Choice, Res(40664, "Current Limit Band")},
    {Choice, Res(61808, "Persistent Oscillation Compensator Interlocking")},
    {Choice, Res(61809, "Persistent Oscillation Compensator Enable")},
    {Choice, Res(61782, "Position Error Monitoring Method")},
    {Choice, Res(61474, "DDC Interlocking")},
    {Choice, Res(61485, "Slide Surface Slope Interlocking")},
    {Choice, Res(61475, "Outer Loop P Gain Interlocking")},
    {Choice, Res(61784, "DDC Q-Filter Order Select")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -799 VexaABRotary
constexpr RowRule kVexaABRotary[] = {
    {Text, Id(0x4003d)},
    {Text, Id(0x4003f, 0x40055)},
    {Text, Id(524, 530)},
    {Text, Id(532, 553)},
    {Text, Id(227, 522)},
    {Check, Id(0x4003e)}, {Check, Id(0x40056, 0x40058)},
    {Edit, Id(554)}, {Edit, Id(531)}, {Edit, Id(523)}, {Edit, Id(225, 226)},
    {Choice, Res(4139, "Angle Search Current Command Slope")},
    {Choice, Res(4101, "Encoder Feedback Forward Direction")},
    {Choice, Res(4154, "U-V-W Phase Sequence of Rotor Direction")},
    {Choice, Res(4145, "Hall Offset Clear Signal")},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -798 VexaNBRotary
constexpr RowRule kVexaNBRotary[] = {
    {Text, Id(0x4003d)}, {Text, Id(0x4003f, 0x40055)}, {Text, Id(227, 530)}, {Text, Id(532, 553)},
    {Check, Id(0x4003e)}, {Check, Id(0x40056, 0x40058)},
    {Edit, Id(554)}, {Edit, Id(531)}, {Edit, Id(225, 226)},
    {Choice, Res(4101, "Encoder Feedback Forward Direction")},
    {Choice, Res(4154, "U-V-W Phase Sequence of Rotor Direction")},
    {Choice, Res(4145, "Hall Offset Clear Signal")},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -1300 VexaADDrive
constexpr RowRule kVexaADDrive[] = {
    {Text, Id(321)},
    {Check, Id(0x4001d, 0x4001e)}, {Check, Id(0x40019, 0x4001a)},
    {BoolEdit, Id(0x90004)},
    {MotorChoice, Id(950)},
    {Choice, Id(960)}, {Choice, Id(526)}, {Choice, Id(511)}, {Choice, Id(217)}, {Choice, Id(0)},
    {Choice, Res(40249, "Fault and Disable Braking")},
    {Choice, Res(40219, "Baud Rate")},
    {Choice, Res(40220, "Frame Format")},
    {Choice, Res(40221, "Modbus Enable")},
    {Choice, Res(40222, "Modbus Run Function Control ")},
    {Choice, Res(40223, "Modbus Input Function Control")},
    {Choice, Res(40255, "Emergency Stop Input")},
    {Choice, Res(40201, "AC Line Loss Check")},
    {Choice, Res(40762, "Encoder Backup Battery")},
    {Choice, Res(40764, "Absolute Feedback Transfer Type")},
    {Choice, Res(40769, "Incremental Feedback Loss")},
    {Choice, Res(40313, "Touch Probe 1 Enable")},
    {Choice, Res(40319, "Touch Probe 2 Enable")},
    {Choice, Res(40314, "Touch Probe 1 Trigger Event Mode")},
    {Choice, Res(40320, "Touch Probe 2 Trigger Event Mode")},
    {Choice, Res(40315, "Touch probe 1 Source")},
    {Choice, Res(40321, "Touch probe 2 Source")},
    {Choice, Res(40316, "Sampling at Positive Edge of Touch Probe 1")},
    {Choice, Res(40322, "Sampling at Positive Edge of Touch Probe 2")},
    {Choice, Res(40317, "Sampling at Negative Edge of Touch Probe 1")},
    {Choice, Res(40323, "Sampling at Negative Edge of Touch Probe 2")},
    {Choice, Res(40311, "Monitor Variable")},
    {Choice, Res(40259, "Display Number Select_1st Digit")},
    {Choice, Res(40260, "Display Number Select_10th Digit")},
    {Choice, Res(40258, "Display Monitor Variable after Power Cycle")},
    {Choice, Res(40266, "Shunt Resistor Connection")},
    {Choice, Lit("Fault Output Polarity")},
    {Choice, Lit("Over Temperature Fault Setting")},
    {BoolEdit, Res(40247, "Overtravel Stop Method")},
    {BoolEdit, Res(40203, "Command Polarity")},
    {BoolEdit, Res(40210, "Acceleration Limits")},
    {Edit, Res(40234, "Up to Velocity")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -1259 VexaNDDrive
constexpr RowRule kVexaNDDrive[] = {
    {Text, Id(0x4004c)}, {Text, Id(321)},
    {Check, Id(0x40019, 0x4001a)},
    {MotorChoice, Id(950)},
    {Choice, Id(960)}, {Choice, Id(526)}, {Choice, Id(511)}, {Choice, Id(217)}, {Choice, Id(0)},
    {Choice, Res(40249, "Fault and Disable Braking")},
    {Choice, Res(40255, "Emergency Stop Input")},
    {Choice, Res(40762, "Encoder Backup Battery")},
    {Choice, Res(40764, "Absolute Feedback Transfer Type")},
    {Choice, Res(40769, "Incremental Feedback Loss")},
    {Choice, Res(40201, "AC Line Loss Check")},
    {Choice, Res(40247, "Overtravel Stop Method")},
    {Choice, Res(40208, "Velocity Limit Mode")},
    {Choice, Lit("Enable Touch Probe")},
    {Choice, Lit("Touch Probe Mode")},
    {Choice, Lit("Touch Probe Source")},
    {Choice, Lit("Touch Probe Edge")},
    {Choice, Res(40313, "Touch Probe 1 Enable")},
    {Choice, Res(40319, "Touch Probe 2 Enable")},
    {Choice, Res(40314, "Touch Probe 1 Trigger Event Mode")},
    {Choice, Res(40320, "Touch Probe 2 Trigger Event Mode")},
    {Choice, Res(40315, "Touch probe 1 Source")},
    {Choice, Res(40321, "Touch probe 2 Source")},
    {Choice, Res(40316, "Sampling at Positive Edge of Touch Probe 1")},
    {Choice, Res(40322, "Sampling at Positive Edge of Touch Probe 2")},
    {Choice, Res(40317, "Sampling at Negative Edge of Touch Probe 1")},
    {Choice, Res(40323, "Sampling at Negative Edge of Touch Probe 2")},
    {Choice, Res(40311, "Monitor Variable")},
    {Choice, Res(40259, "Display Number Select_1st Digit")},
    {Choice, Res(40260, "Display Number Select_10th Digit")},
    {Choice, Res(40258, "Display Monitor Variable after Power Cycle")},
    {Choice, Res(40266, "Shunt Resistor Connection")},
    {Choice, Res(40022, "Gear Ratio Change")},
    {BoolEdit, Res(40203, "Command Polarity")}, {BoolEdit, Res(40210, "Acceleration Limits")},
    {Edit, Res(40023, "1st Gear Ratio")},
    {Edit, Res(40024, "2nd Gear Ratio")},
    {Edit, Res(40025, "3rd Gear Ratio")},
    {Edit, Res(40234, "Up to Velocity")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -1247 VexaNDTuning
constexpr RowRule kVexaNDTuning[] = {
    {Text, Id(0x40002)}, {Text, Id(0x40006)},
    {Choice, Id(406)}, {Choice, Id(104)},
    {Choice, Res(40616, "Off-Line Auto Tuning Mode")},
    {Choice, Res(40618, "Gain Change Enable")},
    {Choice, Res(40619, "Mode of Gain Switching")},
    {Choice, Res(40586, "Velocity Regulator I Gain Mode")},
    {Choice, Res(40600, "Main Current Regulator Gain")},
    {Choice, Res(40615, "Off-Line Auto Tuning Velocity")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -1230 VexaADResonant
constexpr RowRule kVexaADResonant[] = {
    {Choice, Res(40706, "Adaptive Notch Filter(ANF) Enable")},
    {Choice, Res(40691, "ANF Function")},
    {Choice, Res(40692, "ANF HPF Cutoff Frequency")},
    {Choice, Res(40693, "ANF Estimation Frequency Initial Value Selection")},
    {Choice, Res(40694, "ANF Detect Level")},
    {Choice, Res(40696, "Test Run For ANF Enable")},
    {Choice, Res(61474, "DDC Interlocking")},
    {Choice, Res(61485, "Slide Surface Slope Interlocking")},
    {Choice, Res(61475, "Outer Loop P Gain Interlocking")},
    {Choice, Res(61481, "POC Interlocking")},
    {Choice, Res(61480, "POC Enable")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -1229 VexaNDResonant
constexpr RowRule kVexaNDResonant[] = {
    {Choice, Res(40706, "Adaptive Notch Filter(ANF) Enable")},
    {Choice, Res(40691, "ANF Function")},
    {Choice, Res(40692, "ANF HPF Cutoff Frequency")},
    {Choice, Res(40693, "ANF Estimation Frequency Initial Value Selection")},
    {Choice, Res(40694, "ANF Detect Level")},
    {Choice, Res(40696, "Test Run For ANF Enable")},
    {Choice, Res(61474, "DDC Interlocking")},
    {Choice, Res(61485, "Slide Surface Slope Interlocking")},
    {Choice, Res(61475, "Outer Loop P Gain Interlocking")},
    {Choice, Res(61481, "POC Interlocking")},
    {Choice, Res(61480, "POC Enable")},
    {Choice, Res(61783, "Freezing Stop Mode")},
    {Choice, Res(61784, "DDC Q-Filter Order Select")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -1228 VexaNDTravex, -970 QuenTravex
constexpr RowRule kVexaNDTravex[] = {
    {Choice, Res(61763, "Pallet Alarm Enable")},
    {Choice, Res(61764, "Over Speed Alarm Enable")},
    {Choice, Res(61765, "Motor Jerk Function Enable")},
    {None, kOtherUnstored},
    {Default, kOtherStored},
};

// -1226 VexaADLinear
constexpr RowRule kVexaADLinear[] = {
    {Text, Id(0x4003f, 0x40055)}, {Text, Id(0x4003d)}, {Text, Id(524, 530)}, {Text, Id(227, 521)},
    {Check, Id(0x40056, 0x40058)}, {Check, Id(0x4003e)},
    {Choice, Id(532)}, {Choice, Id(522)},
    {Edit, Id(531)}, {Edit, Id(523)}, {Edit, Id(225, 226)},
    {Check, Res(40433, "CSE(Phase Alarm)")},
    {Check, Res(40434, "ZE(Resolution Alarm)")},
    {Check, Res(40435, "CE(Pulse Alarm)")},
    {Choice, Res(4100, "Converter EEPROM Write Enable")},
    {Choice, Res(4139, "Angle Search Current Command Slope")},
    {Choice, Res(4801, "Angle Search Moving Count")},
    {Choice, Res(4150, "BiSS Commutation Angle Search Enable")},
    {Text, Lit("Convert Alarm")},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -1225 VexaNDLinear
constexpr RowRule kVexaNDLinear[] = {
    {Text, Id(0x4003f, 0x40055)}, {Text, Id(0x4003d)}, {Text, Id(524, 530)}, {Text, Id(227, 521)},
    {Check, Id(0x40056, 0x40058)}, {Check, Id(0x4003e)},
    {Choice, Id(532)}, {Choice, Id(522)},
    {Edit, Id(531)}, {Edit, Id(523)}, {Edit, Id(225, 226)},
    {Choice, Res(4100, "Converter EEPROM Write Enable")},
    {Choice, Res(4139, "Angle Search Current Command Slope")},
    {Choice, Res(4801, "Angle Search Moving Count")},
    {Choice, Res(4150, "BiSS Commutation Angle Search Enable")},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -1220 VexaNDTuningless
constexpr RowRule kVexaNDTuningless[] = {
    {Choice, Id(125)},
    {Choice, Res(40580, "Tuning Mode")},
    {Choice, Res(40670, "Load Type")},
    {Choice, Res(4800, "Direction")},
    {Choice, Res(45633, "Detect Excessive Resonance Fault")},
    {Choice, Res(40671, "Use Estimated Inertia")},
    {Choice, Res(41227, "Inertia Ratio Estimation Sensitivity")},
    {Choice, Res(40603, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)")},
    {Choice, Res(40675, "Current Command LPF Bandwidth Interlocking(Tuningless)")},
    {Choice, Res(40601, "Current Command Feedforward")},
    {Choice, Res(45758, "Smart Tuning Positioning Mode")},
    {Choice, Res(45762, "Command Smoothing Filter Interlocking")},
    {Choice, Res(45763, "Viscous Friction Compensator")},
    {Choice, Res(41186, "On-Line Parameter Estimation")},
    {Choice, Res(61782, "Position Error Monitoring Method")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -1199 VexaADFullyClosed, -1198 VexaNDFullyClosed
constexpr RowRule kVexaADFullyClosed[] = {
    {Edit, Id(333)}, {Edit, Id(327, 330)}, {Edit, Id(324)},
    {Check, Id(0x50067, 0x50068)},
    {Choice, Id(325, 326)}, {Choice, Id(323)},
    {Edit, Lit("Linear Scale Resolution")},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -176 FennAnalog
constexpr RowRule kFennAnalog[] = {
    {Text, Dc(122)},
    {BoolEdit, Dc(168)},
    {Check, Dc(207)},
    {Edit, kAny},
};

// -175 TzPreset
constexpr RowRule kTzPreset[] = {
    {BoolEdit, Dc(169)},
    {Check, Dc(186)},
    {Edit, kAny},
};

// -174 TzFollower
constexpr RowRule kTzFollower[] = {
    {BoolEdit, Dc(30)},
    {Check, Dc(186)},
    {Edit, kAny},
};

// -173 TzIndexing
constexpr RowRule kTzIndexing[] = {
    {Check, Dc(207)}, {Check, Dc(186, 187)},
    {Choice, Dc(454)}, {Choice, Dc(182)}, {Choice, Dc(174)},
    {Edit, Dc(183)}, {Edit, Dc(185)}, {Edit, Dc(175, 181)},
    {Text, Dc(184)}, {Text, Dc(89, 173)},
    {BoolEdit, Dc(88)},
    {Text, kAny},
};

// -172 TzHoming
constexpr RowRule kTzHoming[] = {
    {Check, Dc(186)}, {Check, Dc(207)},
    {Edit, Dc(187, 195)}, {Edit, Dc(198, 201)}, {Edit, Dc(204, 206)},
    {Choice, Dc(196, 197)},
    {BoolEdit, Dc(202, 203)},
    {Edit, kAny},
};

// -171 TzMotorFenn
constexpr RowRule kTzMotorFenn[] = {
    {Edit, Dc(120)}, {Edit, Dc(287), Property},
    {MotorChoice, Dc(235), Property},
    {Text, Dc(235), Status}, {Text, Dc(287), Status},
    {BoolEdit, Dc(345)},
    {Text, kAny},
};

// -170 TzTuning
constexpr RowRule kTzTuning[] = {
    {Edit, Dc(451, 452)}, {Edit, Dc(45)},
    {Check, Dc(186)},
    {Spin, Dc(50, 54)}, {Spin, Dc(17, 21)}, {Spin, Dc(31, 33)},
    {BoolEdit, Dc(46)},
    {Text, Dc(22, 30)}, {Text, Dc(34, 44)},
    {Text, kAny},
};

// -169 TzEncodersFenn
constexpr RowRule kTzEncodersFenn[] = {
    {Edit, Dc(255, 257)}, {Edit, Dc(89)},
    {Choice, Dc(259)}, {Choice, Dc(237, 239)}, {Choice, Dc(44)},
    {Text, Dc(399)}, {Text, Dc(126, 127)},
    {BoolEdit, Dc(28)},
    {Check, Dc(29, 43)}, {Check, Dc(45, 88)}, {Check, Dc(90, 125)},
    {Text, Lit("Status")},
    {File, Lit("Blob File")},
    {Edit, kOtherUnstored},
    {Check, kOtherStored},
};

// -168 TzDigInFenn
constexpr RowRule kTzDigInFenn[] = {
    {CheckList, Dc(105)},
    {Check, kAny},
};

// -167 TzDigOutFenn
constexpr RowRule kTzDigOutFenn[] = {
    {Edit, Dc(69, 70)},
    {CheckList, Dc(206)},
    {Check, kAny},
};

// -166 FennAnalogOut
constexpr RowRule kFennAnalogOut[] = {
    {Choice, Dc(75)},
    {Text, Dc(125)},
    {Edit, kAny},
};

// -165 TzFaults
constexpr RowRule kTzFaults[] = {
    {BoolEdit, Dc(271)},
    {Check, Dc(414)}, {Check, Dc(207)}, {Check, Dc(116)}, {Check, Dc(186)},
    {Edit, kAny},
};

// -163 TzServiceInfo
constexpr RowRule kTzServiceInfo[] = {
    {Edit, Dc(282), Property}, {Edit, Dc(377), Property}, {Edit, Dc(150), Property},
    {Text, Dc(282), Status}, {Text, Dc(377), Status}, {Text, Dc(154)}, {Text, Dc(150), Status},
    {Choice, Dc(470)}, {Choice, Dc(151)},
    {VersionFenn, Dc(2)},
    {Edit, kAny},
};

// -156 TzDeviceNetFenn
constexpr RowRule kTzDeviceNetFenn[] = {
    {Choice, Dc(353, 354)}, {Choice, Dc(356, 357)}, {Choice, Dc(360, 361)},
    {CheckList, Dc(355)}, {CheckList, Dc(358)}, {CheckList, Dc(87)},
    {Check, Dc(359)},
    {Edit, Dc(352)},
    {BoolEdit, Dc(42)},
    {Check, kAny},
};

// -152 TzDeviceNetGalt
constexpr RowRule kTzDeviceNetGalt[] = {
    {Edit, Lit("Node Address"), Writable},
    {Choice, kOtherUnstored, Writable},
    {Text, kOtherUnstored, NotWritable},
    {Text, kOtherStored},
};

// -151 SoltDrive
constexpr RowRule kSoltDrive[] = {
    {MotorChoice, Id(950)},
    {Choice, Id(960)}, {Choice, Id(213)}, {Choice, Id(0)},
    {Check, Lit("In Speed Window")},
    {Check, Lit("In Position")},
    {Check, Lit("Up to Speed")},
    {Check, Lit("Positive Overtravel")},
    {Check, Lit("Negative Overtravel")},
    {Check, Lit("Enabled")},
    {BoolEdit, Lit("Command Polarity")},
    {BoolEdit, Lit("Power Input")},
    {BoolEdit, Lit("Acceleration Limits")},
    {BoolEdit, Lit("Over Travel Stop Method")},
    {BoolEdit, Lit("Auto Motor Iden")},
    {Choice, Lit("Fault and Disable Braking")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -147 SoltFollower
constexpr RowRule kSoltFollower[] = {
    {Edit, Lit("Gear Ratio")},
    {Choice, kOtherUnstored},
    {Default, kOtherStored},
};

// -146 SoltDigIn, -130 PramoDigIn
constexpr RowRule kSoltDigIn[] = {
    {CheckFaultState, Id(0x4000f)},
    {CheckList, Has("Input ")},
    {None, kOtherUnstored},
    {Edit, kOtherStored},
};

// -145 SoltDigOut, -129 PramoDigOut, -112 BrennDigOut
constexpr RowRule kSoltDigOut[] = {
    {Check, Id(0x4000f)},
    {Choice, Has("Output ")},
    {None, kOtherUnstored},
    {Edit, kOtherStored},
};

// -143 SoltMotor
constexpr RowRule kSoltMotor[] = {
    {MotorChoice, Id(950)},
    {BoolEdit, kOtherUnstored},
    {Default, kOtherStored},
};

// -142 SoltEncoder, -126 PramoEncoder
constexpr RowRule kSoltEncoder[] = {
    {Check, Id(0x40017)},
    {Text, Lit("Status")},
    {Edit, Lit("Serial Number")}, {Edit, Lit("Output Ratio")},
    {File, Lit("Tef File")},
    {BoolEdit, kOtherUnstored},
    {Default, kOtherStored},
};

// -141 SoltTuning
constexpr RowRule kSoltTuning[] = {
    {Choice, Id(110)}, {Choice, Id(114)},
    {Choice, Lit("Adaptive Tuning Response")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -140 SoltAnalogOut
constexpr RowRule kSoltAnalogOut[] = {
    {Channel, Id(512, 513)},
    {Edit, Id(514, 515)},
    {Default, kAny},
};

// -139 SoltFaults, -123 PramoFaults, -106 BrennFaults
constexpr RowRule kSoltFaults[] = {
    {Channel, Id(0x5025f, 0x50262)},
    {Edit, Lit("Scale")}, {Edit, Lit("Offset")},
    {Choice, Lit("Scale Type")},
    {Check, kOtherUnstored},
    {Default, kOtherStored},
};

// -138 SoltServiceInfo
constexpr RowRule kSoltServiceInfo[] = {
    {Text, kAny, Status},
    {Choice, Id(700)}, {Choice, AnyLit("Drive Model1")},
    {Edit, kAny},
};

// -136 PramoDrive
constexpr RowRule kPramoDrive[] = {
    {Check, Id(0x4001d, 0x4001e)}, {Check, Id(0x40019, 0x4001a)},
    {Choice, Id(960)}, {Choice, Id(0)}, {Choice, Id(213)}, {Choice, Id(1)},
    {MotorChoice, Id(950)},
    {Choice, Lit("Fault and Disable Braking")},
    {Choice, Lit("RS-232C Port Baudrate")},
    {Choice, Lit("RS-485 Port Baudrate")},
    {Choice, Lit("Frame Format")},
    {Choice, Lit("Protocol")},
    {Choice, Lit("Encoder Backup Battery")},
    {Choice, Lit("Velocity Observer")},
    {Choice, Lit("Excessive Speed Error Monitor")},
    {Choice, Lit("Emergency Stop Input")},
    {Choice, Lit("Motor over-temperature detection")},
    {Choice, Lit("AC Line Loss Check")},
    {Choice, Lit("Incremental Feedback Loss")},
    {Check, Lit("In Speed Window")},
    {Check, Lit("In Position")},
    {Check, Lit("Up to Speed")},
    {Check, Lit("Positive Overtravel")},
    {Check, Lit("Negative Overtravel")},
    {Check, Lit("Enabled")},
    {BoolEdit, Lit("Command Polarity")},
    {BoolEdit, Lit("Acceleration Limits")},
    {BoolEdit, Lit("Over Travel Stop Method")},
    {BoolEdit, Lit("Auto Motor Iden")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -132 PramoFollower, -115 BrennFollower
constexpr RowRule kPramoFollower[] = {
    {Edit, Lit("1st Gear Ratio")}, {Edit, Lit("2nd Gear Ratio")},
    {Choice, kOtherUnstored},
    {Default, kOtherStored},
};

// -131 PramoIndex
constexpr RowRule kPramoIndex[] = {
    {Choice, Id(0x600c8, 0x600cf)}, {Choice, Id(0x6012c, 0x60133)}, {Choice, Id(0x60514, 0x6051b)},
    {Edit, Id(0x600d0, 0x6012b)}, {Edit, Id(0x60134, 0x60513)},
    {Choice, AnyLit("Index Type")}, {Choice, AnyLit("Travel Mode")},
    {Check, Id(0x4001e)},
    {BoolEdit, Id(0x60000)}, {BoolEdit, Id(0x60004)},
    {Default, kAny},
};

// -127 PramoMotor, -110 BrennMotor
constexpr RowRule kPramoMotor[] = {
    {Choice, Id(1)},
    {MotorChoice, Id(950)},
    {BoolEdit, kOtherUnstored},
    {Default, kOtherStored},
};

// -125 PramoTuning
constexpr RowRule kPramoTuning[] = {
    {Choice, Id(112)}, {Choice, Id(116)},
    {Choice, Lit("Adaptive Tuning Response")},
    {Choice, Lit("Off-Line Tuning Mode")},
    {Choice, Lit("On-Line Vibration Suppression Mode")},
    {Choice, Lit("On-Line Vibration Suppression Gain")},
    {Choice, Lit("Velocity Command Filter on Follower")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -124 PramoAnalogOut, -107 BrennAnalogOut
constexpr RowRule kPramoAnalogOut[] = {
    {Channel, Id(513, 514)},
    {Edit, Id(515, 516)},
    {Default, kAny},
};

// -122 PramoServiceInfo
constexpr RowRule kPramoServiceInfo[] = {
    {Text, kAny, Status},
    {Choice, Id(700)}, {Choice, Id(702)}, {Choice, AnyLit("Drive Model")}, {Choice, AnyLit("Product Code")},
    {Edit, kAny},
};

// -120 PramoHoming, -103 BrennHoming
constexpr RowRule kPramoHoming[] = {
    {BoolEdit, Id(0x6006a)},
    {Choice, Id(0x60064, 0x60065)},
    {Check, Id(0x4001e)},
    {Default, kAny},
    {Default, kOtherStored},
};

// -119 BrennDrive
constexpr RowRule kBrennDrive[] = {
    {BoolEdit, Id(0x60004)},
    {Check, Id(0x4001d, 0x4001e)}, {Check, Id(0x40019, 0x4001a)},
    {Choice, Id(960)}, {Choice, Id(0)}, {Choice, Id(213)}, {Choice, Id(1)},
    {MotorChoice, Id(950)},
    {Choice, Lit("Fault and Disable Braking")},
    {Choice, Lit("Baudrate")},
    {Choice, Lit("Frame Format")},
    {Choice, Lit("Protocol")},
    {Choice, Lit("Communication Method")},
    {Choice, Lit("MODBUS Run Function Control")},
    {Choice, Lit("MODBUS Input Function Control")},
    {Choice, Lit("Encoder Backup Battery")},
    {Choice, Lit("Absolute Feedback Transfer Type")},
    {Choice, Lit("Velocity Observer")},
    {Choice, Lit("Excessive Speed Error Monitor")},
    {Choice, Lit("Emergency Stop Input")},
    {Choice, Lit("Motor over-temperature detection")},
    {Choice, Lit("AC Line Loss Check")},
    {Choice, Lit("Incremental Feedback Loss")},
    {Check, Lit("Within Speed Window")},
    {Check, Lit("Within Position Window")},
    {Check, Lit("Up to Speed")},
    {Check, Lit("Positive Overtravel")},
    {Check, Lit("Negative Overtravel")},
    {Check, Lit("Enabled")},
    {BoolEdit, Lit("Command Polarity")},
    {BoolEdit, Lit("Acceleration Limits")},
    {BoolEdit, Lit("Over Travel Stop Method")},
    {BoolEdit, Lit("Auto Motor Iden")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -114 BrennIndex
constexpr RowRule kBrennIndex[] = {
    {Choice, AnyLit("Mode")}, {Choice, AnyLit("Action When Complete")},
    {Check, Id(0x4001e)},
    {BoolEdit, Id(0x60000)}, {BoolEdit, Id(0x60004)},
    {Default, kAny},
};

// -113 BrennDigIn
constexpr RowRule kBrennDigIn[] = {
    {CheckFaultState, Id(0x4000f)},
    {Choice, Has("Input ")},
    {None, kOtherUnstored},
    {Edit, kOtherStored},
};

// -109 BrennEncoder
constexpr RowRule kBrennEncoder[] = {
    {Check, Id(0x40017)},
    {Text, Lit("Status")},
    {Edit, Lit("Serial Number")}, {Edit, Lit("Output Ratio")},
    {Choice, Lit("Absolute Feedback Transfer Type")},
    {File, Lit("Tef File")},
    {BoolEdit, kOtherUnstored},
    {Default, kOtherStored},
};

// -108 BrennTuning
constexpr RowRule kBrennTuning[] = {
    {Choice, Id(117)}, {Choice, Id(121)},
    {Choice, Lit("Adaptive Tuning Response")},
    {Choice, Lit("Real Time Gain Optimization")},
    {Choice, Lit("Off-Line Tuning Mode")},
    {Choice, Lit("On-Line Resonant Frequency Suppression Mode")},
    {Choice, Lit("On-Line Resonant Frequency Suppression Gain")},
    {Choice, Lit("Velocity Command Filter on Follower")},
    {Choice, Lit("Gain Change Enable")},
    {Choice, Lit("Mode of Gain Switching")},
    {Choice, Lit("Tuningless")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -105 BrennServiceInfo
constexpr RowRule kBrennServiceInfo[] = {
    {Text, kAny, Status},
    {Choice, Id(700)}, {Choice, Id(702)}, {Choice, AnyLit("Drive Model")}, {Choice, AnyLit("Product Code")},
    {BoolEdit, Id(604)},
    {BoolEdit, Id(605)},
    {BoolEdit, AnyLit("AQB Swap")},
    {BoolEdit, AnyLit("Dynamic Brake Circuit Protection")},
    {Edit, kAny},
};

// 1 TzJogGalt
constexpr RowRule kTzJogGalt[] = {
    {Edit, Id(130, 132)},
    {Text, kAny},
};

// 2 TzDigInGalt, 3 TzDigOutGalt
constexpr RowRule kTzDigInGalt[] = {
    {CheckNamed, Id(128)},
    {Choice, Id(129)},
    {Edit, kAny},
};

// 7 TzMoveGalt
constexpr RowRule kTzMoveGalt[] = {
    {Edit, Id(128, 131)},
    {Text, kAny},
};

// 8 TzProgram
constexpr RowRule kTzProgram[] = {
    {Choice, Id(131)},
    {Text, kAny},
};

// 9 TzPRegGalt
constexpr RowRule kTzPRegGalt[] = {
    {BoolEdit, Id(-1)}, {BoolEdit, Id(188, 190)},
    {Text, Id(0, 127)},
    {Text, Id(134, 135)},
    {Text, Id(138, 160)},
    {Text, Id(164, 176)},
    {Text, Id(178)},
    {Text, Id(181, 183)},
    {Default, Id(128, 133)},
    {Default, Id(136, 137)},
    {Default, Id(162, 163)},
    {Default, Id(179, 180)},
    {Default, Id(184, 185)},
    {Choice, Id(161)}, {Choice, Id(186, 187)},
    {Check, Id(177)},
    {Text, kOtherStored},
};

// 10 TzVRegGalt
constexpr RowRule kTzVRegGalt[] = {
    {Default, Id(128, 133)}, {Default, Id(136, 138)}, {Default, Id(162, 163)}, {Default, Id(193, 195)},
    {Text, Id(134, 135)}, {Text, Id(140, 160)}, {Text, Id(164, 191)},
    {BoolEdit, Id(139)},
    {Choice, Id(161)}, {Choice, Id(192)},
    {Text, kAny},
};

// 11 TzIRegGalt
constexpr RowRule kTzIRegGalt[] = {
    {Default, Id(160)}, {Default, Id(184, 186)}, {Default, Id(188, 189)},
    {Text, Id(161), Status}, {Text, Id(187), Status}, {Text, Id(162, 183)},
    {BoolEdit, Id(161)}, {BoolEdit, Id(187), Property},
    {Text, kAny},
};

// 12 GaltDrive
constexpr RowRule kGaltDrive[] = {
    {Choice, AnyLit("Series"), Writable},
    {Text, kAny},
};

// 13 TzMotorGalt
constexpr RowRule kTzMotorGalt[] = {
    {MotorChoice, Id(129)},
    {Text, Id(130, 148)}, {Text, Id(150, 156)}, {Text, Id(158, 191)},
    {Default, Id(149)},
    {Default, Id(157)},
    {Choice, Id(192)},
    {BoolEdit, Id(193)},
    {Text, kAny},
};

// 14 TzEncoderGalt
constexpr RowRule kTzEncoderGalt[] = {
    {BoolEdit, Id(129, 130)},
    {Choice, Id(136)},
    {Text, kAny},
};

// 15 GaltAxis
constexpr RowRule kGaltAxis[] = {
    {Check, Id(128)},
    {Text, kAny},
};

// 16 TzLumeq
constexpr RowRule kTzLumeq[] = {
    {Text, Id(0, 1)},
    {Text, Id(3, 128)},
    {Text, Id(130)},
    {Text, Id(132)},
    {Text, Id(134, 135)},
    {Text, Id(138, 150)},
    {Text, Id(152)},
    {Text, Id(154, 175)},
    {Edit, Id(2)},
    {Version, Id(129)}, {Version, Id(131)}, {Version, Id(137)},
    {Choice, Id(133)}, {Choice, Id(136)},
    {Check, Id(151)}, {Check, Id(153)}, {Check, Id(176)},
    {Text, Lit("Drive Address")},
    {Choice, Lit("Drive Type")},
    {Edit, kOtherUnstored},
    {Text, kOtherStored},
};

// 17 TzGearGalt
constexpr RowRule kTzGearGalt[] = {
    {Check, Id(128)},
    {Edit, Id(129)}, {Edit, Id(138, 139)},
    {Text, Id(130, 135)}, {Text, Id(137)},
    {BoolEdit, Id(136)},
    {Text, kAny},
};

// 18 TzCamGalt
constexpr RowRule kTzCamGalt[] = {
    {Edit, Id(147)},
    {Text, kAny},
};

// 19 TzRatchet
constexpr RowRule kTzRatchet[] = {
    {Check, Id(128)},
    {BoolEdit, Id(129, 130)},
    {Text, kAny},
};

// 22 GaltAnaIn
constexpr RowRule kGaltAnaIn[] = {
    {Edit, Id(2)}, {Edit, Id(128, 129)},
    {Text, kAny},
};

// 23 GaltAnaOut
constexpr RowRule kGaltAnaOut[] = {
    {Edit, Id(2)}, {Edit, Id(128, 130)},
    {Text, Id(3, 127)}, {Text, Id(131)},
    {BoolEdit, Id(132)},
    {Channel, Id(133)},
    {Text, kAny},
};

// 24 TzVariable
constexpr RowRule kTzVariable[] = {
    {Edit, Id(2)},
    {VarValue, kAny},
};

// 25 TzSequencerFrame
constexpr RowRule kTzSequencerFrame[] = {
    {Progress, Id(128)},
    {Text, kAny},
};

// 27 TzCamTable
constexpr RowRule kTzCamTable[] = {
    {Text, kAny},
};

// 28 TzEncoderOutputGalt
constexpr RowRule kTzEncoderOutputGalt[] = {
    {Choice, Id(128, 130)},
    {Text, kAny},
};

// -178 TzDrive, -177 TzDrive
constexpr RowRule kTzDrive[] = {
    {BoolEdit, Dc(404)},
    {BoolEdit, Dc(455)},
    {BoolEdit, Dc(350), NotSelection},
    {BoolEdit, Dc(171)},
    {BoolEdit, Dc(221)},
    {Choice, Dc(350), Selection},
    {Choice, Dc(67)},
    {Choice, Dc(80, 81)},
    {Choice, Dc(90)},
    {Choice, Dc(131)},
    {Choice, Dc(158)},
    {Edit, Dc(34), Property},
    {Text, Dc(34), Status},
    {Text, Dc(117)},
    {Text, Dc(122)},
    {Text, Dc(127)},
    {Text, Dc(139)},
    {Text, Dc(188)},
    {Text, Dc(264)},
    {Check, Dc(186)}, {Check, Dc(207)},
    {Edit, kAny},
};

// -555, -996, -855, -793, -1255
constexpr RowRule kFollowerPosition[] = {
    {Edit, Lit("1st Gear Ratio")}, {Edit, Lit("2nd Gear Ratio")}, {Edit, Lit("3rd Gear Ratio")},
    {Choice, kOtherUnstored},
    {Default, kOtherStored},
};

// -988 QuenTuning
constexpr RowRule kQuenTuning[] = {
    {Text, Id(0x40006)}, {Text, Id(0x40018)}, {Text, Id(0x40002)},
    {Choice, Id(104)}, {Choice, Id(406)},
    {Choice, Res(40616, "Off-Line Auto Tuning Mode")},
    {Choice, Res(40618, "Gain Change Enable")},
    {Choice, Res(40619, "Mode of Gain Switching")},
    {Choice, Res(40586, "Velocity Regulator I Gain Mode")},
    {Choice, Res(40600, "Main Current Regulator Gain")},
    {Choice, Res(41179, "Smart Tuning Velocity Observer Enable")},
    {Choice, Res(41180, "SEC Velocity Observer Enable")},
    {Choice, Res(40615, "Off-Line Auto Tuning Velocity")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -987 QuenAnalogOut
constexpr RowRule kQuenAnalogOut[] = {
    {Edit, Id(507, 508)},
    {Channel, Id(505, 506)},
    {Choice, Res(45350, "Analog Output Ch 1 Axis")}, {Choice, Res(45351, "Analog Output Ch 2 Axis")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -986 QuenFaults
constexpr RowRule kQuenFaults[] = {
    {Channel, Id(0x6025d, 0x60260)},
    {Choice, Lit("Scale Type")}, {Choice, Res(46129, "CAP Warning Disable")},
    {Edit, Lit("Scale")}, {Edit, Lit("Offset")},
    {Check, kOtherUnstored},
    {Default, kOtherStored},
};

// -985 QuenServiceInfo
constexpr RowRule kQuenServiceInfo[] = {
    {Text, kAny, Status},
    {Choice, Id(700)},
    {Choice, Id(702)},
    {Choice, Id(611)},
    {Choice, AnyRes(39119, "Product Code")},
    {Choice, AnyRes(4173, "Writing BiSS Commutation Angle to Flash")},
    {BoolEdit, Id(603)}, {BoolEdit, AnyRes(39111, "Dynamic Brake Circuit Protection")},
    {Edit, kAny},
};

// -971 QuenResonant
constexpr RowRule kQuenResonant[] = {
    {Choice, Res(40706, "Adaptive Notch Filter(ANF) Enable")},
    {Choice, Res(40691, "ANF Function")},
    {Choice, Res(40692, "ANF HPF Cutoff Frequency")},
    {Choice, Res(40693, "ANF Estimation Frequency Initial Value Selection")},
    {Choice, Res(40694, "ANF Detect Level")},
    {Choice, Res(40696, "Test Run For ANF Enable")},
    {Choice, Res(61474, "DDC Interlocking")},
    {Choice, Res(61485, "Slide Surface Slope Interlocking")},
    {Choice, Res(61475, "Outer Loop P Gain Interlocking")},
    {Choice, Res(61481, "POC Interlocking")},
    {Choice, Res(61480, "POC Enable")},
    {Choice, Res(61499, "Hybrid Current Sensing Method")},
    {Choice, Res(61500, "Torque DOB Enable")},
    {Choice, Res(61783, "Freezing Stop Mode")},
    {Choice, Res(61784, "DDC Q-Filter Order Select")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -969 QuenLinear
constexpr RowRule kQuenLinear[] = {
    {Check, Id(0x4003e)}, {Check, Id(0x40056, 0x40058)},
    {Text, Id(0x4003f, 0x40055)},
    {Text, Id(0x4003d)},
    {Text, Id(549, 553)},
    {Text, Id(524, 530)},
    {Text, Id(227, 521)},
    {Edit, Id(540, 548)}, {Edit, Id(554, 555)}, {Edit, Id(523)}, {Edit, Id(531)}, {Edit, Id(225, 226)},
    {Choice, Id(532)}, {Choice, Id(522)},
    {Choice, Res(4100, "Converter EEPROM Write Enable")},
    {Choice, Res(4139, "Angle Search Current Command Slope")},
    {Choice, Res(4801, "Angle Search Moving Count")},
    {Choice, Res(4150, "BiSS Commutation Angle Search Enable")},
    {Choice, Res(4101, "Encoder Feedback Forward Direction")},
    {Choice, Res(4154, "U-V-W Phase Sequence of Rotor Direction")},
    {Choice, Res(46097, "Short Angle Search Method"), Property},
    {Choice, Res(46115, "Encoder Direction Setup Enable"), Property},
    {Choice, Res(46116, "Encoder Direction Setup Finish"), Property},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -966 QuenTuningless
constexpr RowRule kQuenTuningless[] = {
    {Choice, Id(125)},
    {Choice, Res(40580, "Tuning Mode")},
    {Choice, Res(40670, "Load Type")},
    {Choice, Res(4800, "Direction")},
    {Choice, Res(45633, "Detect Excessive Resonance Fault")},
    {Choice, Res(40671, "Use Estimated Inertia")},
    {Choice, Res(40603, "1st Current Command LPF Bandwidth Interlocking(Gain Tuning)")},
    {Choice, Res(40675, "Current Command LPF Bandwidth Interlocking(Tuningless)")},
    {Choice, Res(40601, "Current Command Feedforward")},
    {Choice, Res(45758, "Smart Tuning Positioning Mode")},
    {Choice, Res(45762, "Command Smoothing Filter Interlocking")},
    {Choice, Res(45763, "Viscous Friction Compensator")},
    {Choice, Res(45776, "Online Parameter Estimation")},
    {Choice, Res(61782, "Position Error Monitoring Method")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -964 QuenRotary
constexpr RowRule kQuenRotary[] = {
    {Text, Id(0x4003d)},
    {Text, Id(0x4003f, 0x40055)},
    {Text, Id(524, 530)},
    {Text, Id(532, 553)},
    {Text, Id(227, 522)},
    {Check, Id(0x4003e)}, {Check, Id(0x40056, 0x40058)},
    {Edit, Id(554)}, {Edit, Id(531)}, {Edit, Id(523)}, {Edit, Id(225, 226)},
    {Choice, Res(4139, "Angle Search Current Command Slope")},
    {Choice, Res(4101, "Encoder Feedback Forward Direction")},
    {Choice, Res(4154, "U-V-W Phase Sequence of Rotor Direction")},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -797 TravexDrive
constexpr RowRule kTravexDrive[] = {
    {Text, Id(0x4004c)}, {Text, Id(321)},
    {Check, Id(0x40019, 0x4001a)},
    {MotorChoice, Id(950)},
    {Choice, Id(960)}, {Choice, Id(526)}, {Choice, Id(511)}, {Choice, Id(217)}, {Choice, Id(0)},
    {Choice, Lit("Fault and Disable Braking")},
    {Choice, Lit("Encoder Backup Battery")},
    {Choice, Lit("Absolute Feedback Transfer Type")},
    {Choice, Lit("Excessive Speed Error Monitor")},
    {Choice, Lit("Emergency Stop Input")},
    {Choice, Lit("Motor over-temperature detection")},
    {Choice, Lit("AC Line Loss Check")},
    {Choice, Lit("Over Travel Stop Method")},
    {Choice, Lit("Overtravel Stop Method")},
    {Choice, Lit("Incremental Feedback Loss")},
    {Choice, Lit("Enable Touch Probe")},
    {Choice, Lit("Touch Probe Mode")},
    {Choice, Lit("Touch Probe Source")},
    {Choice, Lit("Touch Probe Edge")},
    {Choice, Lit("Touch Probe 1 Enable")},
    {Choice, Lit("Touch Probe 2 Enable")},
    {Choice, Lit("Touch Probe 1 Trigger Event Mode")},
    {Choice, Lit("Touch Probe 2 Trigger Event Mode")},
    {Choice, Lit("Touch probe 1 Source")},
    {Choice, Lit("Touch probe 2 Source")},
    {Choice, Lit("Sampling at Positive Edge of Touch Probe 1")},
    {Choice, Lit("Sampling at Positive Edge of Touch Probe 2")},
    {Choice, Lit("Sampling at Negative Edge of Touch Probe 1")},
    {Choice, Lit("Sampling at Negative Edge of Touch Probe 2")},
    {Choice, Lit("Monitor Variable Display after Power Cycle")},
    {Choice, Lit("Monitor Variable")},
    {Choice, Lit("Display Number Select_1st Digit")},
    {Choice, Lit("Display Number Select_10th Digit")},
    {Choice, Lit("Enable of Display Monitoring Variable")},
    {Choice, Lit("Shunt Resistor Connection")},
    {Choice, Lit("Gear Ratio Change")},
    {Choice, Res(40258, "Display Monitor Variable after Power Cycle")},
    {Check, Lit("Within Speed Window")},
    {Check, Lit("Within Position Window")},
    {Check, Lit("Up to Velocity")},
    {Check, Lit("Positive Overtravel")},
    {Check, Lit("Negative Overtravel")},
    {Check, Lit("Enabled")},
    {BoolEdit, Lit("Command Polarity")}, {BoolEdit, Lit("Acceleration Limits")}, {BoolEdit, Lit("Auto Motor Iden")},
    {Edit, Lit("1st Gear Ratio")}, {Edit, Lit("2nd Gear Ratio")}, {Edit, Lit("3rd Gear Ratio")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -791 TravexHoming
constexpr RowRule kTravexHoming[] = {
    {Text, Id(514), NoEng},
    {Edit, Id(514), Eng},
    {Text, Lit("Absolute Homing Completed"), NoEng},
    {Choice, Lit("Absolute Homing Completed"), Eng},
    {Text, kOtherUnstored},
    {Default, kOtherStored},
};

// -790 TravexDigIn
constexpr RowRule kTravexDigIn[] = {
    {CheckFaultState, Id(0x4000f)},
    {Choice, kOtherUnstored},
    {Edit, kOtherStored},
};

// -787 TravexMotor
constexpr RowRule kTravexMotor[] = {
    {MotorChoice, Id(950)},
    {Text, Id(926)},
    {Choice, Id(509)},
    {BoolEdit, kOtherUnstored},
    {Default, kOtherStored},
};

// -786 TravexEncoder
constexpr RowRule kTravexEncoder[] = {
    {Check, Id(0x40017)},
    {Text, Lit("Status")},
    {Edit, Lit("Serial Number")}, {Edit, Lit("Encoder Output Ratio")},
    {Choice, Lit("Absolute Feedback Transfer Type")},
    {File, Lit("Tef File")},
    {BoolEdit, kOtherUnstored},
    {Default, kOtherStored},
};

// -785 TravexTuning
constexpr RowRule kTravexTuning[] = {
    {Text, Id(0x40002)}, {Text, Id(0x40006)},
    {Choice, Id(406)}, {Choice, Id(104)},
    {Choice, Lit("Adaptive Tuning Response")},
    {Choice, Lit("Real Time Gain Optimization")},
    {Choice, Lit("On-Line Resonant Frequency Suppression Mode")},
    {Choice, Lit("On-Line Resonant Frequency Suppression Gain")},
    {Choice, Lit("Velocity Command Filter on Follower")},
    {Choice, Lit("Tuningless")},
    {Choice, Res(40618, "Gain Change Enable")},
    {Choice, Res(40619, "Mode of Gain Switching")},
    {Choice, Res(40616, "Off-Line Auto Tuning Mode")},
    {Choice, Res(40615, "Off-Line Auto Tuning Velocity")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -782 TravexServiceInfo
constexpr RowRule kTravexServiceInfo[] = {
    {Text, kAny, Status},
    {Choice, Id(700)},
    {Choice, Id(702)},
    {Choice, AnyLit("Drive Model")},
    {Choice, AnyLit("Product Code")},
    {Choice, AnyLit("Writing BiSS Commutation Angle to Flash")},
    {BoolEdit, Id(603)}, {BoolEdit, AnyLit("Dynamic Brake Circuit Protection")},
    {Edit, kAny},
};

// -768 TravexResonant
constexpr RowRule kTravexResonant[] = {
    {Choice, Lit("Adaptive Notch Filter(ANF) Enable")},
    {Choice, Lit("ANF Function")},
    {Choice, Lit("ANF HPF Cutoff Frequency")},
    {Choice, Lit("ANF Estimation Frequency Initial Value Selection")},
    {Choice, Lit("ANF Detect Level")},
    {Choice, Lit("Test Run For ANF Enable")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -767 TravexTravex
constexpr RowRule kTravexTravex[] = {
    {Choice, Res(61763, "Pallet Alarm Enable")},
    {Choice, Res(61764, "Over Speed Alarm Enable")},
    {Choice, Res(61765, "Motor Jerk Function Enable")},
    {Choice, Res(41114, "Positive Limit Enable")},
    {Choice, Res(41115, "Negative Limit Enable")},
    {Choice, Res(41123, "Incremental Pos Latch Enable")},
    {Choice, Res(41124, "Servo Pallet Offset Apply Enable")},
    {Choice, Res(41125, "User Home Position Enable")},
    {Choice, Res(41126, "User Position Start Enable")},
    {Choice, Res(41150, "Positive VC IntegralSum Enable")},
    {Choice, Res(41151, "Negative VC IntegralSum Enable")},
    {Choice, Res(41158, "Velocity Feedback Select for Moving")},
    {Choice, Res(41159, "Velocity Feedback Select for Velocity Loop")},
    {Choice, Res(41160, "Jerk Limited Dec Profile Enable")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -766 TravexBodePlot
constexpr RowRule kTravexBodePlot[] = {
    {Choice, Lit("Bode Plot Function Enable")},
    {Choice, Lit("Driving Mode Selection")},
    {Choice, Lit("Excitation Amplitude")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -1000 QuenDrive
constexpr RowRule kQuenDrive[] = {
    {Text, Id(0x40022)}, {Text, Id(0x4004c)}, {Text, Id(0x4000c)},
    {Check, Id(0x40019, 0x4001a)},
    {Choice, Id(960)}, {Choice, Id(511)}, {Choice, Id(526)}, {Choice, Id(217)}, {Choice, Id(0)},
    {MotorChoice, Id(950)},
    {Choice, Res(40249, "Fault and Disable Braking")},
    {Choice, Res(40255, "Emergency Stop Input")},
    {Choice, Res(40762, "Encoder Backup Battery")},
    {Choice, Res(40764, "Absolute Feedback Transfer Type")},
    {Choice, Res(40769, "Incremental Feedback Loss")},
    {Choice, Res(40201, "AC Line Loss Check")},
    {Choice, Res(40247, "Overtravel Stop Method")},
    {Choice, Res(40208, "Velocity Limit Mode")},
    {Choice, Lit("Enable Touch Probe")},
    {Choice, Lit("Touch Probe Mode")},
    {Choice, Lit("Touch Probe Source")},
    {Choice, Lit("Touch Probe Edge")},
    {Choice, Res(40313, "Touch Probe 1 Enable")},
    {Choice, Res(40319, "Touch Probe 2 Enable")},
    {Choice, Res(40314, "Touch Probe 1 Trigger Event Mode")},
    {Choice, Res(40320, "Touch Probe 2 Trigger Event Mode")},
    {Choice, Res(40315, "Touch probe 1 Source")},
    {Choice, Res(40321, "Touch probe 2 Source")},
    {Choice, Res(40316, "Sampling at Positive Edge of Touch Probe 1")},
    {Choice, Res(40322, "Sampling at Positive Edge of Touch Probe 2")},
    {Choice, Res(40317, "Sampling at Negative Edge of Touch Probe 1")},
    {Choice, Res(40323, "Sampling at Negative Edge of Touch Probe 2")},
    {Choice, Res(40311, "Monitor Variable")},
    {Choice, Res(40259, "Display Number Select_1st Digit")},
    {Choice, Res(40260, "Display Number Select_10th Digit")},
    {Choice, Res(40258, "Display Monitor Variable after Power Cycle")},
    {Choice, Res(40266, "Shunt Resistor Connection")},
    {Choice, Res(61690, "Touch Probe Edge")},
    {Choice, Res(61691, "Touch Probe Enable")},
    {Choice, Res(61692, "Touch Probe Mode")},
    {Choice, Res(61693, "Touch Probe Source")},
    {Choice, Res(34001, "Collision Detection Enable")},
    {Choice, Res(34002, "Collision Detection Zone Setting")},
    {Choice, Res(40022, "Gear Ratio Change")},
    {BoolEdit, Res(40203, "Command Polarity")}, {BoolEdit, Res(40210, "Acceleration Limits")},
    {Edit, Res(40023, "1st Gear Ratio")},
    {Edit, Res(40024, "2nd Gear Ratio")},
    {Edit, Res(40025, "3rd Gear Ratio")},
    {Edit, Res(40234, "Up to Velocity")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// The main path, by owner class id.
constexpr ClassRules kMainRules[] = {
    // The Vexa analog line and the Vexa network line but VexaNV.
    {-698, kDefaultRows}, // VexaTPreset
    {-697, kDefaultRows}, // VexaTAnalog
    {-696, kVexaTFollower}, // VexaTFollower
    {-695, kVexaTIndex}, // VexaTIndex
    {-694, kVexaTHoming}, // VexaTHoming
    {-693, kDigInOut}, // VexaTDigIn
    {-692, kDigInOut}, // VexaTDigOut
    {-690, kVexaTMotor}, // VexaTMotor
    {-689, kVexaTEncoder}, // VexaTEncoder
    {-688, kVexaTTuning}, // VexaTTuning
    {-687, kVexaTAnalogOut}, // VexaTAnalogOut
    {-686, kVexaTFaults}, // VexaTFaults
    {-685, kVexaTServiceInfo}, // VexaTServiceInfo
    {-660, kVexaTResonant}, // VexaTResonant
    {-659, kVexaTBodePlot}, // VexaTBodePlot
    {-658, kVexaTLinear}, // VexaTLinear
    {-657, kVibration}, // VexaTVibration
    {-656, kVexaTTuningless}, // VexaTTuningless
    {-653, kVexaTRotary}, // VexaTRotary
    {-600, kVexaADrive}, // VexaADrive
    {-598, kDefaultRows}, // VexaAPreset
    {-597, kDefaultRows}, // VexaAAnalog
    {-596, kVexaTFollower}, // VexaAFollower
    {-595, kVexaTIndex}, // VexaAIndex
    {-594, kVexaTHoming}, // VexaAHoming
    {-593, kDigInOut}, // VexaADigIn
    {-592, kDigInOut}, // VexaADigOut
    {-590, kVexaAMotor}, // VexaAMotor
    {-589, kVexaTEncoder}, // VexaAEncoder
    {-588, kVexaATuning}, // VexaATuning
    {-587, kVexaTAnalogOut}, // VexaAAnalogOut
    {-586, kVexaAFaults}, // VexaAFaults
    {-585, kVexaAServiceInfo}, // VexaAServiceInfo
    {-559, kVexaNDrive}, // VexaNDrive
    {-553, kVexaNHoming}, // VexaNHoming
    {-552, kDigInOut}, // VexaNDigIn
    {-551, kDigInOut}, // VexaNDigOut
    {-549, kVexaAMotor}, // VexaNMotor
    {-548, kVexaTEncoder}, // VexaNEncoder
    {-547, kVexaNTuning}, // VexaNTuning
    {-545, kVexaTFaults}, // VexaNFaults
    {-544, kVexaAServiceInfo}, // VexaNServiceInfo
    {-530, kVexaTResonant}, // VexaAResonant
    {-529, kVexaTResonant}, // VexaNResonant
    {-527, kVexaTBodePlot}, // VexaABodePlot
    {-526, kVexaALinear}, // VexaALinear
    {-525, kVexaNLinear}, // VexaNLinear
    {-524, kVexaTBodePlot}, // VexaNBodePlot
    {-523, kVibration}, // VexaAVibration
    {-522, kVibration}, // VexaNVibration
    {-521, kVexaATuningless}, // VexaATuningless
    {-520, kVexaNTuningless}, // VexaNTuningless
    {-518, kPDOMap0}, // VexaNPDOMap0
    {-517, kDictionaryPage}, // VexaNPDOMap1
    {-516, kDictionaryPage}, // VexaNPDOMap2
    {-515, kDictionaryPage}, // VexaNPDOMap3
    {-514, kDictionaryPage}, // VexaNPDOMap4
    {-513, kDictionaryPage}, // VexaNPDOMap5
    {-512, kDictionaryPage}, // VexaNPDOMap6
    {-508, kPDOCommand}, // VexaNPDOCommand
    {-499, kVexaAFullyClosed}, // VexaAFullyClosed
    {-498, kVexaAFullyClosed}, // VexaNFullyClosed
    {-700, kVexaTDrive}, // VexaTDrive
    {-900, kVexaABDrive}, // VexaABDrive
    {-898, kDefaultRows}, // VexaABPreset
    {-897, kDefaultRows}, // VexaABAnalog
    {-896, kVexaTFollower}, // VexaABFollower
    {-895, kVexaTIndex}, // VexaABIndex
    {-894, kVexaTHoming}, // VexaABHoming
    {-893, kDigInOut}, // VexaABDigIn
    {-892, kDigInOut}, // VexaABDigOut
    {-890, kVexaAMotor}, // VexaABMotor
    {-889, kVexaTEncoder}, // VexaABEncoder
    {-888, kVexaABTuning}, // VexaABTuning
    {-887, kVexaTAnalogOut}, // VexaABAnalogOut
    {-886, kVexaAFaults}, // VexaABFaults
    {-885, kVexaAServiceInfo}, // VexaABServiceInfo
    {-859, kVexaNBDrive}, // VexaNBDrive
    {-853, kVexaNHoming}, // VexaNBHoming
    {-852, kDigInOut}, // VexaNBDigIn
    {-851, kDigInOut}, // VexaNBDigOut
    {-849, kVexaAMotor}, // VexaNBMotor
    {-848, kVexaTEncoder}, // VexaNBEncoder
    {-847, kVexaNBTuning}, // VexaNBTuning
    {-845, kVexaTFaults}, // VexaNBFaults
    {-844, kVexaAServiceInfo}, // VexaNBServiceInfo
    {-830, kVexaTResonant}, // VexaABResonant
    {-829, kVexaTResonant}, // VexaNBResonant
    {-827, kVexaTBodePlot}, // VexaABBodePlot
    {-826, kVexaABLinear}, // VexaABLinear
    {-825, kVexaNBLinear}, // VexaNBLinear
    {-824, kVexaTBodePlot}, // VexaNBBodePlot
    {-823, kVibration}, // VexaABVibration
    {-822, kVibration}, // VexaNBVibration
    {-821, kVexaABTuningless}, // VexaABTuningless
    {-820, kVexaNBTuningless}, // VexaNBTuningless
    {-818, kPDOMap0}, // VexaNBPDOMap0
    {-817, kDictionaryPage}, // VexaNBPDOMap1
    {-816, kDictionaryPage}, // VexaNBPDOMap2
    {-815, kDictionaryPage}, // VexaNBPDOMap3
    {-814, kDictionaryPage}, // VexaNBPDOMap4
    {-813, kDictionaryPage}, // VexaNBPDOMap5
    {-812, kDictionaryPage}, // VexaNBPDOMap6
    {-808, kPDOCommand}, // VexaNBPDOCommand
    {-799, kVexaABRotary}, // VexaABRotary
    {-798, kVexaNBRotary}, // VexaNBRotary
    {-1300, kVexaADDrive}, // VexaADDrive
    {-1298, kDefaultRows}, // VexaADPreset
    {-1297, kDefaultRows}, // VexaADAnalog
    {-1296, kVexaTFollower}, // VexaADFollower
    {-1295, kVexaTIndex}, // VexaADIndex
    {-1294, kVexaTHoming}, // VexaADHoming
    {-1293, kDigInOut}, // VexaADDigIn
    {-1292, kDigInOut}, // VexaADDigOut
    {-1290, kVexaAMotor}, // VexaADMotor
    {-1289, kVexaTEncoder}, // VexaADEncoder
    {-1288, kVexaATuning}, // VexaADTuning
    {-1287, kVexaTAnalogOut}, // VexaADAnalogOut
    {-1286, kVexaAFaults}, // VexaADFaults
    {-1285, kVexaAServiceInfo}, // VexaADServiceInfo
    {-1259, kVexaNDDrive}, // VexaNDDrive
    {-1253, kVexaNHoming}, // VexaNDHoming
    {-1252, kDigInOut}, // VexaNDDigIn
    {-1251, kDigInOut}, // VexaNDDigOut
    {-1249, kVexaAMotor}, // VexaNDMotor
    {-1248, kVexaTEncoder}, // VexaNDEncoder
    {-1247, kVexaNDTuning}, // VexaNDTuning
    {-1246, kVexaTAnalogOut}, // VexaNDAnalogOut
    {-1245, kVexaTFaults}, // VexaNDFaults
    {-1244, kVexaAServiceInfo}, // VexaNDServiceInfo
    {-1230, kVexaADResonant}, // VexaADResonant
    {-1229, kVexaNDResonant}, // VexaNDResonant
    {-1228, kVexaNDTravex}, // VexaNDTravex
    {-1227, kVexaTBodePlot}, // VexaADBodePlot
    {-1226, kVexaADLinear}, // VexaADLinear
    {-1225, kVexaNDLinear}, // VexaNDLinear
    {-1224, kVexaTBodePlot}, // VexaNDBodePlot
    {-1223, kVibration}, // VexaADVibration
    {-1222, kVibration}, // VexaNDVibration
    {-1221, kVexaTTuningless}, // VexaADTuningless
    {-1220, kVexaNDTuningless}, // VexaNDTuningless
    {-1218, kPDOMap0}, // VexaNDPDOMap0
    {-1217, kDictionaryPage}, // VexaNDPDOMap1
    {-1216, kDictionaryPage}, // VexaNDPDOMap2
    {-1215, kDictionaryPage}, // VexaNDPDOMap3
    {-1214, kDictionaryPage}, // VexaNDPDOMap4
    {-1213, kDictionaryPage}, // VexaNDPDOMap5
    {-1212, kDictionaryPage}, // VexaNDPDOMap6
    {-1208, kPDOCommand}, // VexaNDPDOCommand
    {-1199, kVexaADFullyClosed}, // VexaADFullyClosed
    {-1198, kVexaADFullyClosed}, // VexaNDFullyClosed
    // The linear, serial and legacy lines and the Galt drive.
    {-176, kFennAnalog}, // FennAnalog
    {-175, kTzPreset}, // TzPreset
    {-174, kTzFollower}, // TzFollower
    {-173, kTzIndexing}, // TzIndexing
    {-172, kTzHoming}, // TzHoming
    {-171, kTzMotorFenn}, // TzMotorFenn
    {-170, kTzTuning}, // TzTuning
    {-169, kTzEncodersFenn}, // TzEncodersFenn
    {-168, kTzDigInFenn}, // TzDigInFenn
    {-167, kTzDigOutFenn}, // TzDigOutFenn
    {-166, kFennAnalogOut}, // FennAnalogOut
    {-165, kTzFaults}, // TzFaults
    {-163, kTzServiceInfo}, // TzServiceInfo
    {-156, kTzDeviceNetFenn}, // TzDeviceNetFenn
    {-152, kTzDeviceNetGalt}, // TzDeviceNetGalt
    {-151, kSoltDrive}, // SoltDrive
    {-149, kDefaultRows}, // SoltPreset
    {-148, kDefaultRows}, // SoltAnalog
    {-147, kSoltFollower}, // SoltFollower
    {-146, kSoltDigIn}, // SoltDigIn
    {-145, kSoltDigOut}, // SoltDigOut
    {-143, kSoltMotor}, // SoltMotor
    {-142, kSoltEncoder}, // SoltEncoder
    {-141, kSoltTuning}, // SoltTuning
    {-140, kSoltAnalogOut}, // SoltAnalogOut
    {-139, kSoltFaults}, // SoltFaults
    {-138, kSoltServiceInfo}, // SoltServiceInfo
    {-136, kPramoDrive}, // PramoDrive
    {-134, kDefaultRows}, // PramoPreset
    {-133, kDefaultRows}, // PramoAnalog
    {-132, kPramoFollower}, // PramoFollower
    {-131, kPramoIndex}, // PramoIndex
    {-130, kSoltDigIn}, // PramoDigIn
    {-129, kSoltDigOut}, // PramoDigOut
    {-127, kPramoMotor}, // PramoMotor
    {-126, kSoltEncoder}, // PramoEncoder
    {-125, kPramoTuning}, // PramoTuning
    {-124, kPramoAnalogOut}, // PramoAnalogOut
    {-123, kSoltFaults}, // PramoFaults
    {-122, kPramoServiceInfo}, // PramoServiceInfo
    {-120, kPramoHoming}, // PramoHoming
    {-119, kBrennDrive}, // BrennDrive
    {-117, kDefaultRows}, // BrennPreset
    {-116, kDefaultRows}, // BrennAnalog
    {-115, kPramoFollower}, // BrennFollower
    {-114, kBrennIndex}, // BrennIndex
    {-113, kBrennDigIn}, // BrennDigIn
    {-112, kSoltDigOut}, // BrennDigOut
    {-110, kPramoMotor}, // BrennMotor
    {-109, kBrennEncoder}, // BrennEncoder
    {-108, kBrennTuning}, // BrennTuning
    {-107, kPramoAnalogOut}, // BrennAnalogOut
    {-106, kSoltFaults}, // BrennFaults
    {-105, kBrennServiceInfo}, // BrennServiceInfo
    {-103, kPramoHoming}, // BrennHoming
    {1, kTzJogGalt}, // TzJogGalt
    {2, kTzDigInGalt}, // TzDigInGalt
    {3, kTzDigInGalt}, // TzDigOutGalt
    {7, kTzMoveGalt}, // TzMoveGalt
    {8, kTzProgram}, // TzProgram
    {9, kTzPRegGalt}, // TzPRegGalt
    {10, kTzVRegGalt}, // TzVRegGalt
    {11, kTzIRegGalt}, // TzIRegGalt
    {12, kGaltDrive}, // GaltDrive
    {13, kTzMotorGalt}, // TzMotorGalt
    {14, kTzEncoderGalt}, // TzEncoderGalt
    {15, kGaltAxis}, // GaltAxis
    {16, kTzLumeq}, // TzLumeq
    {17, kTzGearGalt}, // TzGearGalt
    {18, kTzCamGalt}, // TzCamGalt
    {19, kTzRatchet}, // TzRatchet
    {22, kGaltAnaIn}, // GaltAnaIn
    {23, kGaltAnaOut}, // GaltAnaOut
    {24, kTzVariable}, // TzVariable
    {25, kTzSequencerFrame}, // TzSequencerFrame
    {27, kTzCamTable}, // TzCamTable
    {28, kTzEncoderOutputGalt}, // TzEncoderOutputGalt
    {-178, kTzDrive}, // TzDrive
    {-177, kTzDrive}, // TzDrive
    {-555, kFollowerPosition},
    {-996, kFollowerPosition},
    {-994, kVexaNHoming}, // QuenHoming
    {-993, kDigInOut}, // QuenDigIn
    {-992, kDigInOut}, // QuenDigOut
    {-990, kVexaAMotor}, // QuenMotor
    {-989, kVexaTEncoder}, // QuenEncoder
    {-988, kQuenTuning}, // QuenTuning
    {-987, kQuenAnalogOut}, // QuenAnalogOut
    {-986, kQuenFaults}, // QuenFaults
    {-985, kQuenServiceInfo}, // QuenServiceInfo
    {-971, kQuenResonant}, // QuenResonant
    {-970, kVexaNDTravex}, // QuenTravex
    {-969, kQuenLinear}, // QuenLinear
    {-968, kVexaTBodePlot}, // QuenBodePlot
    {-967, kVibration}, // QuenVibration
    {-966, kQuenTuningless}, // QuenTuningless
    {-964, kQuenRotary}, // QuenRotary
    {-962, kPDOMap0}, // QuenPDOMap0
    {-961, kDictionaryPage}, // QuenPDOMap1
    {-960, kDictionaryPage}, // QuenPDOMap2
    {-959, kDictionaryPage}, // QuenPDOMap3
    {-958, kDictionaryPage}, // QuenPDOMap4
    {-957, kDictionaryPage}, // QuenPDOMap5
    {-956, kDictionaryPage}, // QuenPDOMap6
    {-955, kDictionaryPage}, // QuenPDOMap6ex
    {-954, kDictionaryPage}, // QuenPDOMap7
    {-951, kDictionaryPage}, // QuenPDOMapF
    {-950, kPDOCommand}, // QuenPDOCommand
    {-855, kFollowerPosition},
    {-797, kTravexDrive}, // TravexDrive
    {-793, kFollowerPosition},
    {-791, kTravexHoming}, // TravexHoming
    {-790, kTravexDigIn}, // TravexDigIn
    {-789, kDigInOut}, // TravexDigOut
    {-787, kTravexMotor}, // TravexMotor
    {-786, kTravexEncoder}, // TravexEncoder
    {-785, kTravexTuning}, // TravexTuning
    {-783, kVexaTFaults}, // TravexFaults
    {-782, kTravexServiceInfo}, // TravexServiceInfo
    {-768, kTravexResonant}, // TravexResonant
    {-767, kTravexTravex}, // TravexTravex
    {-766, kTravexBodePlot}, // TravexBodePlot
    {-765, kVibration}, // TravexVibration
    {-1000, kQuenDrive}, // QuenDrive
    {-1255, kFollowerPosition},
};

} // namespace

std::span<const ClassRules> TzRowRules::Main()
{
    return kMainRules;
}

} // namespace tzrows
