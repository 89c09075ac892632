// The rules of the network path: owners of the Ostrel and VexaNV drive trees (the drive
// itself, its pages, and the pages under its PDO map folder). A class id that is not
// listed here gives no row.

#include "app/factory/TzRowRules.h"

namespace tzrows {

namespace {

using enum RowKind;

// -1196, -1496
constexpr RowRule kFollowerPosition[] = {
    {Edit, Lit("1st Gear Ratio")}, {Edit, Lit("2nd Gear Ratio")}, {Edit, Lit("3rd Gear Ratio")},
    {Choice, kOtherUnstored},
    {Default, kOtherStored},
};

// -1194 OstrelHoming, -1494 VexaNVHoming
constexpr RowRule kHoming[] = {
    {Text, Id(514), NoEng},
    {Edit, Id(514), Eng},
    {Text, Res(45600, "Absolute Homing Completed"), NoEng},
    {Choice, Res(45600, "Absolute Homing Completed"), Eng},
    {Text, kOtherUnstored},
    {Default, kOtherStored},
};

// -1193 OstrelDigIn, -1192 OstrelDigOut, -1493 VexaNVDigIn, -1492 VexaNVDigOut
constexpr RowRule kDigInOut[] = {
    {Check, Id(0x4000f)},
    {Choice, kOtherUnstored},
    {Edit, kOtherStored},
};

// -1190 OstrelMotor, -1490 VexaNVMotor
constexpr RowRule kMotor[] = {
    {Text, Id(926)}, {Text, Id(912)},
    {MotorChoice, Id(950)},
    {Choice, Id(509)}, {Choice, Id(530)},
    {BoolEdit, kOtherUnstored},
    {Default, kOtherStored},
};

// -1189 OstrelEncoder, -1489 VexaNVEncoder
constexpr RowRule kEncoder[] = {
    {Check, Id(0x40017)},
    {Text, Res(40779, "Status")},
    {Edit, Res(40784, "Serial Number")}, {Edit, Res(40761, "Encoder Output Ratio")},
    {Choice, Res(40764, "Absolute Feedback Transfer Type")},
    {File, Res(40785, "Tef File")},
    {BoolEdit, kOtherUnstored},
    {Default, kOtherStored},
};

// -1188 OstrelTuning
constexpr RowRule kOstrelTuning[] = {
    {Text, Id(0x40006)}, {Text, Id(0x40018)}, {Text, Id(0x40002)},
    {Choice, Id(104)}, {Choice, Id(406)},
    {Choice, Res(40616, "Off-Line Auto Tuning Mode")},
    {Choice, Res(40618, "Gain Change Enable")},
    {Choice, Res(40619, "Mode of Gain Switching")},
    {Choice, Res(40615, "Off-Line Auto Tuning Velocity")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -1187 OstrelAnalogOut
constexpr RowRule kOstrelAnalogOut[] = {
    {Edit, Id(507, 508)},
    {Channel, Id(505, 506)},
    {Choice, Res(45350, "Analog Output Ch 1 Axis")}, {Choice, Res(45351, "Analog Output Ch 2 Axis")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -1186 OstrelFaults, -1486 VexaNVFaults
constexpr RowRule kFaults[] = {
    {Channel, Id(0x6025d, 0x60260)},
    {Edit, Lit("Scale")}, {Edit, Lit("Offset")},
    {Choice, Lit("Scale Type")},
    {Check, kOtherUnstored},
    {Default, kOtherStored},
};

// -1185 OstrelServiceInfo
constexpr RowRule kOstrelServiceInfo[] = {
    {Text, kAny, Status},
    {Choice, Id(700)},
    {Choice, Id(702)},
    {Choice, Id(611)},
    {Choice, AnyRes(39119, "Product Code")},
    {Choice, AnyRes(4173, "Writing BiSS Commutation Angle to Flash")},
    {BoolEdit, Id(603)}, {BoolEdit, AnyRes(39111, "Dynamic Brake Circuit Protection")},
    {Edit, kAny},
};

// -1171 OstrelResonant
constexpr RowRule kOstrelResonant[] = {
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

// -1170 OstrelTravex
constexpr RowRule kOstrelTravex[] = {
    {Choice, Res(61763, "Pallet Alarm Enable")},
    {Choice, Res(61764, "Over Speed Alarm Enable")},
    {Choice, Res(61765, "Motor Jerk Function Enable")},
    {Choice, Res(41114, "Positive Limit Enable")},
    {Choice, Res(41115, "Negative Limit Enable")},
    {Choice, Res(41150, "Positive VC IntegralSum Enable")},
    {Choice, Res(41151, "Negative VC IntegralSum Enable")},
    {Choice, Res(41123, "Incremental Pos Latch Enable")},
    {Choice, Res(41124, "Servo Pallet Offset Apply Enable")},
    {Choice, Res(41125, "User Home Position Enable")},
    {Choice, Res(41126, "User Position Start Enable")},
    {Choice, Res(41158, "Velocity Feedback Select for Moving")},
    {Choice, Res(41159, "Velocity Feedback Select for Velocity Loop")},
    {Choice, Res(41160, "Jerk Limited Dec Profile Enable")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -1169 OstrelLinear
constexpr RowRule kOstrelLinear[] = {
    {Check, Id(0x40056, 0x40058)},
    {Edit, Id(554, 555)}, {Edit, Id(540, 548)}, {Edit, Id(531)}, {Edit, Id(523)}, {Edit, Id(225, 226)},
    {Choice, Id(532)}, {Choice, Id(522)},
    {Text, Id(533, 539)}, {Text, Id(549, 553)}, {Text, Id(524, 530)}, {Text, Id(227, 521)},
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

// -1168 OstrelBodePlot, -1468 VexaNVBodePlot
constexpr RowRule kBodePlot[] = {
    {Choice, Res(40736, "Bode Plot Function Enable")},
    {Choice, Res(40737, "Driving Mode Selection")},
    {Choice, Res(40738, "Excitation Amplitude")},
    {Edit, kOtherUnstored, Property},
    {Text, kOtherUnstored, Status},
    {Default, kOtherStored},
};

// -1167 OstrelVibration, -1467 VexaNVVibration
constexpr RowRule kVibration[] = {
    {Choice, Res(40715, "Vibration Auto Search")}, {Choice, Res(40716, "Vibration Filter Type")},
    {Text, Res(40721, "Time Difference")},
    {Text, Res(40722, "Damping Frequency")},
    {Text, Res(40725, "Damping Ratio")},
    {Text, Res(40718, "Graph")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -1166 OstrelTuningless
constexpr RowRule kOstrelTuningless[] = {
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
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -1164 OstrelRotary
constexpr RowRule kOstrelRotary[] = {
    {Edit, Id(531)}, {Edit, Id(523)}, {Edit, Id(225, 226)},
    {Check, Id(0x40056, 0x40058)},
    {Text, Id(227, 522)},
    {Choice, Res(4139, "Angle Search Current Command Slope")},
    {Choice, Res(4101, "Encoder Feedback Forward Direction")},
    {Choice, Res(4154, "U-V-W Phase Sequence of Rotor Direction")},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// -1162 OstrelPDOMap0, -1463 VexaNVPDOMap0, -962 QuenPDOMap0
constexpr RowRule kPDOMap0[] = {
    {Edit, kAny},
};

// -1161 OstrelPDOMap1, -1160 OstrelPDOMap2, -1159 OstrelPDOMap3, -1158 OstrelPDOMap4, -1157 OstrelPDOMap5,
// -1156 OstrelPDOMap6, -1155 OstrelPDOMap6ex, -1154 OstrelPDOMap7, -1151 OstrelPDOMapF, -1462 VexaNVPDOMap1,
// -1461 VexaNVPDOMap2, -1460 VexaNVPDOMap3, -1459 VexaNVPDOMap4, -1458 VexaNVPDOMap5, -1457 VexaNVPDOMap6,
// the Quen pages -961 to -951
constexpr RowRule kDictionaryPage[] = {
    {Text, kOtherUnstored, NotRw},
    {Edit, kOtherUnstored, Rw},
    {Text, kOtherStored, Property | NotRw},
    {Text, kOtherStored, Status},
    {Edit, kOtherStored, Property | Rw},
};

// -1150 OstrelPDOCommand, -1453 VexaNVPDOCommand, -950 QuenPDOCommand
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

// -1200 OstrelDrive
constexpr RowRule kOstrelDrive[] = {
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

// -1500 VexaNVDrive
constexpr RowRule kVexaNVDrive[] = {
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

// -1488 VexaNVTuning
constexpr RowRule kVexaNVTuning[] = {
    {Text, Id(0x40002)}, {Text, Id(0x40006)},
    {Choice, Id(406)}, {Choice, Id(104)},
    {Choice, Res(40616, "Off-Line Auto Tuning Mode")},
    {Choice, Res(40618, "Gain Change Enable")},
    {Choice, Res(40619, "Mode of Gain Switching")},
    {Choice, Res(40615, "Off-Line Auto Tuning Velocity")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -1485 VexaNVServiceInfo
constexpr RowRule kVexaNVServiceInfo[] = {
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

// -1471 VexaNVResonant
constexpr RowRule kVexaNVResonant[] = {
    {Choice, Res(40706, "Adaptive Notch Filter(ANF) Enable")},
    {Choice, Res(40691, "ANF Function")},
    {Choice, Res(40692, "ANF HPF Cutoff Frequency")},
    {Choice, Res(40693, "ANF Estimation Frequency Initial Value Selection")},
    {Choice, Res(40694, "ANF Detect Level")},
    {Choice, Res(40696, "Test Run For ANF Enable")},
    {Edit, kOtherUnstored},
    {Default, kOtherStored},
};

// -1469 VexaNVLinear
constexpr RowRule kVexaNVLinear[] = {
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

// -1466 VexaNVTuningless
constexpr RowRule kVexaNVTuningless[] = {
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

// -1465 VexaNVFullyClosed
constexpr RowRule kVexaNVFullyClosed[] = {
    {Edit, Id(333)}, {Edit, Id(327, 330)}, {Edit, Id(324)},
    {Check, Id(0x50067, 0x50068)},
    {Choice, Id(325, 326)}, {Choice, Id(323)}, {Choice, Id(34)},
    {Edit, Lit("Linear Scale Resolution")},
    {Text, kOtherUnstored},
    {Text, kOtherStored},
};

// The network path, by owner class id.
constexpr ClassRules kNetworkRules[] = {
    {-1196, kFollowerPosition},
    {-1194, kHoming}, // OstrelHoming
    {-1193, kDigInOut}, // OstrelDigIn
    {-1192, kDigInOut}, // OstrelDigOut
    {-1190, kMotor}, // OstrelMotor
    {-1189, kEncoder}, // OstrelEncoder
    {-1188, kOstrelTuning}, // OstrelTuning
    {-1187, kOstrelAnalogOut}, // OstrelAnalogOut
    {-1186, kFaults}, // OstrelFaults
    {-1185, kOstrelServiceInfo}, // OstrelServiceInfo
    {-1171, kOstrelResonant}, // OstrelResonant
    {-1170, kOstrelTravex}, // OstrelTravex
    {-1169, kOstrelLinear}, // OstrelLinear
    {-1168, kBodePlot}, // OstrelBodePlot
    {-1167, kVibration}, // OstrelVibration
    {-1166, kOstrelTuningless}, // OstrelTuningless
    {-1164, kOstrelRotary}, // OstrelRotary
    {-1162, kPDOMap0}, // OstrelPDOMap0
    {-1161, kDictionaryPage}, // OstrelPDOMap1
    {-1160, kDictionaryPage}, // OstrelPDOMap2
    {-1159, kDictionaryPage}, // OstrelPDOMap3
    {-1158, kDictionaryPage}, // OstrelPDOMap4
    {-1157, kDictionaryPage}, // OstrelPDOMap5
    {-1156, kDictionaryPage}, // OstrelPDOMap6
    {-1155, kDictionaryPage}, // OstrelPDOMap6ex
    {-1154, kDictionaryPage}, // OstrelPDOMap7
    {-1151, kDictionaryPage}, // OstrelPDOMapF
    {-1150, kPDOCommand}, // OstrelPDOCommand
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
    {-1200, kOstrelDrive}, // OstrelDrive
    {-1500, kVexaNVDrive}, // VexaNVDrive
    {-1496, kFollowerPosition},
    {-1494, kHoming}, // VexaNVHoming
    {-1493, kDigInOut}, // VexaNVDigIn
    {-1492, kDigInOut}, // VexaNVDigOut
    {-1490, kMotor}, // VexaNVMotor
    {-1489, kEncoder}, // VexaNVEncoder
    {-1488, kVexaNVTuning}, // VexaNVTuning
    {-1486, kFaults}, // VexaNVFaults
    {-1485, kVexaNVServiceInfo}, // VexaNVServiceInfo
    {-1471, kVexaNVResonant}, // VexaNVResonant
    {-1469, kVexaNVLinear}, // VexaNVLinear
    {-1468, kBodePlot}, // VexaNVBodePlot
    {-1467, kVibration}, // VexaNVVibration
    {-1466, kVexaNVTuningless}, // VexaNVTuningless
    {-1465, kVexaNVFullyClosed}, // VexaNVFullyClosed
    {-1463, kPDOMap0}, // VexaNVPDOMap0
    {-1462, kDictionaryPage}, // VexaNVPDOMap1
    {-1461, kDictionaryPage}, // VexaNVPDOMap2
    {-1460, kDictionaryPage}, // VexaNVPDOMap3
    {-1459, kDictionaryPage}, // VexaNVPDOMap4
    {-1458, kDictionaryPage}, // VexaNVPDOMap5
    {-1457, kDictionaryPage}, // VexaNVPDOMap6
    {-1453, kPDOCommand}, // VexaNVPDOCommand
};

} // namespace

// Hands out the table that ties an owner class id to its list of row rules. Several ids share one
// list: -1194 and -1494 both use kHoming, so an edit to that list changes both drive families,
// while the two drive roots, -1200 and -1500, have separate lists that must be edited one by one.
// In the lists that have them, the broad rows (kOtherUnstored, kOtherStored, or kAny without a
// condition) stand after the specific ones; keep a new specific row above them. Each id occurs
// once in the table, and a new entry should keep it so.
std::span<const ClassRules> TzRowRules::Network()
{
    // The array converts to a span whose length comes from the initializer, so a new entry needs
    // no count changed elsewhere. The table has static storage, so the span stays valid after the
    // return and callers need not copy it. The entries are not sorted by id: -950 is followed by
    // -1200, and -1200 by -1500. A binary search over this span would therefore miss entries; a
    // search has to walk it or build its own index.
    return kNetworkRules;
}

} // namespace tzrows
