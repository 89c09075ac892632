/*
 * Maps numeric class ids to classes, creates objects by id and decides which class may be stored
 * under which. The id tables are flattened once into one shared list, and two lookup arrays give
 * the row and the family of an id. Each factory fills its own creator array in the constructor,
 * and an id is accepted only if the list has it and does not mark it as made by its owner.
 * Creation finds the row, runs the creator and stamps the id where the row asks for it. Storage
 * checks use a separate rule list for legacy classes and the family columns for drives.
 */
#include "app/factory/TzMasterFactory.h"

#include "app/shell/TzClassNames.h"
#include "app/shell/TzKestFolder.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/io/BrennAnalogOut.h"
#include "drives/io/BrennDigIn.h"
#include "drives/io/BrennDigOut.h"
#include "drives/io/FennAnalogOut.h"
#include "drives/io/GaltAnaInBank.h"
#include "drives/io/GaltAnaOutBank.h"
#include "drives/io/PramoAnalogOut.h"
#include "drives/io/PramoDigIn.h"
#include "drives/io/PramoDigOut.h"
#include "drives/io/SoltAnalog.h"
#include "drives/io/SoltAnalogOut.h"
#include "drives/io/SoltDigIn.h"
#include "drives/io/SoltDigOut.h"
#include "drives/io/TzDigInBankGalt.h"
#include "drives/io/TzDigInGalt.h"
#include "drives/io/TzDigInFenn.h"
#include "drives/io/TzDigOutBankGalt.h"
#include "drives/io/TzDigOutGalt.h"
#include "drives/io/TzDigOutFenn.h"
#include "drives/io/BrennAnalog.h"
#include "drives/io/VexaAAnalog.h"
#include "drives/io/VexaAAnalogOut.h"
#include "drives/io/VexaABAnalogOut.h"
#include "drives/io/VexaABDigIn.h"
#include "drives/io/VexaABDigOut.h"
#include "drives/io/VexaADAnalogOut.h"
#include "drives/io/VexaADDigIn.h"
#include "drives/io/VexaADDigOut.h"
#include "drives/io/VexaADigIn.h"
#include "drives/io/VexaADigOut.h"
#include "drives/io/VexaNBDigIn.h"
#include "drives/io/VexaNBDigOut.h"
#include "drives/io/VexaNDDigIn.h"
#include "drives/io/VexaNDDigOut.h"
#include "drives/io/VexaNDigIn.h"
#include "drives/io/VexaNDigOut.h"
#include "drives/io/VexaNVDigIn.h"
#include "drives/io/VexaNVDigOut.h"
#include "drives/io/VexaTAnalogOut.h"
#include "drives/io/VexaTDigIn.h"
#include "drives/io/VexaTDigOut.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaTDrive.h"
#include "drives/motion/SoltFollower.h"
#include "app/programs/TzCamGalt.h"
#include "app/programs/TzCamTable.h"
#include "drives/motion/TzGearGalt.h"
#include "drives/motion/TzHoming.h"
#include "drives/motion/TzIndexing.h"
#include "drives/motion/TzJogGalt.h"
#include "drives/motion/TzMotion.h"
#include "drives/motion/TzMoveGalt.h"
#include "drives/motion/BrennFollower.h"
#include "drives/motion/VexaAFollower.h"
#include "drives/motion/VexaAHoming.h"
#include "drives/motion/VexaAIndex.h"
#include "drives/motion/VexaNBHoming.h"
#include "drives/motion/VexaNDHoming.h"
#include "drives/motion/VexaNHoming.h"
#include "drives/motion/VexaNVHoming.h"
#include "drives/motor/BrennEncoder.h"
#include "drives/motor/BrennMotor.h"
#include "drives/motor/PramoEncoder.h"
#include "drives/motor/PramoMotor.h"
#include "drives/motor/SoltEncoder.h"
#include "drives/motor/SoltMotor.h"
#include "drives/motor/TzEncodersFenn.h"
#include "drives/motor/TzEncoderGalt.h"
#include "drives/motor/TzEncodersGalt.h"
#include "drives/motor/TzMotorFenn.h"
#include "drives/motor/TzMotorGalt.h"
#include "drives/motor/VexaABEncoder.h"
#include "drives/motor/VexaABLinear.h"
#include "drives/motor/VexaABMotor.h"
#include "drives/motor/VexaABRotary.h"
#include "drives/motor/VexaADEncoder.h"
#include "drives/motor/VexaADFullyClosed.h"
#include "drives/motor/VexaADLinear.h"
#include "drives/motor/VexaADMotor.h"
#include "drives/motor/VexaAEncoder.h"
#include "drives/motor/VexaAFullyClosed.h"
#include "drives/motor/VexaALinear.h"
#include "drives/motor/VexaAMotor.h"
#include "drives/motor/VexaNBEncoder.h"
#include "drives/motor/VexaNBLinear.h"
#include "drives/motor/VexaNBMotor.h"
#include "drives/motor/VexaNBRotary.h"
#include "drives/motor/VexaNDEncoder.h"
#include "drives/motor/VexaNDFullyClosed.h"
#include "drives/motor/VexaNDLinear.h"
#include "drives/motor/VexaNDMotor.h"
#include "drives/motor/VexaNDTravex.h"
#include "drives/motor/VexaNEncoder.h"
#include "drives/motor/VexaNFullyClosed.h"
#include "drives/motor/VexaNLinear.h"
#include "drives/motor/VexaNMotor.h"
#include "drives/motor/VexaNVEncoder.h"
#include "drives/motor/VexaNVFullyClosed.h"
#include "drives/motor/VexaNVLinear.h"
#include "drives/motor/VexaNVMotor.h"
#include "drives/motor/VexaTEncoder.h"
#include "drives/motor/VexaTLinear.h"
#include "drives/motor/VexaTMotor.h"
#include "drives/motor/VexaTRotary.h"
#include "drives/params/BrennOperMode.h"
#include "drives/params/BrennPreset.h"
#include "drives/params/FennAnalog.h"
#include "drives/params/PramoOperMode.h"
#include "drives/params/SoltOperMode.h"
#include "drives/params/SoltPreset.h"
#include "drives/params/TzFollower.h"
#include "drives/params/TzOperMode.h"
#include "drives/params/TzPreset.h"
#include "drives/params/VexaABOperMode.h"
#include "drives/params/VexaADOperMode.h"
#include "drives/params/VexaAOperMode.h"
#include "drives/params/VexaAPreset.h"
#include "drives/params/VexaTOperMode.h"
#include "drives/pdo/VexaNBPDOCommand.h"
#include "drives/pdo/VexaNBPDOMap0.h"
#include "drives/pdo/VexaNBPDOMap1.h"
#include "drives/pdo/VexaNBPDOMap2.h"
#include "drives/pdo/VexaNBPDOMap3.h"
#include "drives/pdo/VexaNBPDOMap4.h"
#include "drives/pdo/VexaNBPDOMap5.h"
#include "drives/pdo/VexaNBPDOMap6.h"
#include "drives/pdo/VexaNDPDOCommand.h"
#include "drives/pdo/VexaNDPDOMap0.h"
#include "drives/pdo/VexaNDPDOMap1.h"
#include "drives/pdo/VexaNDPDOMap2.h"
#include "drives/pdo/VexaNDPDOMap3.h"
#include "drives/pdo/VexaNDPDOMap4.h"
#include "drives/pdo/VexaNDPDOMap5.h"
#include "drives/pdo/VexaNDPDOMap6.h"
#include "drives/pdo/VexaNPDOCommand.h"
#include "drives/pdo/VexaNPDOMap0.h"
#include "drives/pdo/VexaNPDOMap1.h"
#include "drives/pdo/VexaNPDOMap2.h"
#include "drives/pdo/VexaNPDOMap3.h"
#include "drives/pdo/VexaNPDOMap4.h"
#include "drives/pdo/VexaNPDOMap5.h"
#include "drives/pdo/VexaNPDOMap6.h"
#include "drives/pdo/OstrelPDOCommand.h"
#include "drives/pdo/QuenPDOCommand.h"
#include "drives/pdo/QuenPDOMap0.h"
#include "drives/pdo/QuenPDOMap1.h"
#include "drives/pdo/QuenPDOMap2.h"
#include "drives/pdo/QuenPDOMap3.h"
#include "drives/pdo/QuenPDOMap4.h"
#include "drives/pdo/QuenPDOMap5.h"
#include "drives/pdo/QuenPDOMap6.h"
#include "drives/pdo/OstrelPDOMap0.h"
#include "drives/pdo/OstrelPDOMap1.h"
#include "drives/pdo/OstrelPDOMap2.h"
#include "drives/pdo/OstrelPDOMap3.h"
#include "drives/pdo/OstrelPDOMap4.h"
#include "drives/pdo/OstrelPDOMap5.h"
#include "drives/pdo/OstrelPDOMap6.h"
#include "drives/pdo/VexaNVPDOCommand.h"
#include "drives/pdo/VexaNVPDOMap0.h"
#include "drives/pdo/VexaNVPDOMap1.h"
#include "drives/pdo/VexaNVPDOMap2.h"
#include "drives/pdo/VexaNVPDOMap3.h"
#include "drives/pdo/VexaNVPDOMap4.h"
#include "drives/pdo/VexaNVPDOMap5.h"
#include "drives/pdo/VexaNVPDOMap6.h"
#include "app/programs/TzCamFile.h"
#include "app/programs/TzFile.h"
#include "app/programs/TzProgram.h"
#include "app/programs/TzProgramsFolder.h"
#include "app/programs/TzProject.h"
#include "app/programs/TzProjectsFolder.h"
#include "drives/programs/TzVariable.h"
#include "drives/programs/TzVariablesList.h"
#include "drives/scope/BrennScope.h"
#include "drives/scope/PramoScope.h"
#include "drives/scope/SoltScope.h"
#include "drives/scope/TzKestScope.h"
#include "drives/scope/TzScopeGalt.h"
#include "drives/scope/VexaABScope.h"
#include "drives/scope/VexaADScope.h"
#include "drives/scope/VexaAScope.h"
#include "drives/scope/VexaNBScope.h"
#include "drives/scope/VexaNDScope.h"
#include "drives/scope/VexaNScope.h"
#include "drives/scope/VexaNVScope.h"
#include "drives/scope/VexaTScope.h"
#include "drives/service/BrennFaults.h"
#include "drives/service/BrennServiceInfo.h"
#include "drives/service/PramoFaults.h"
#include "drives/service/PramoServiceInfo.h"
#include "drives/service/SoltFaults.h"
#include "drives/service/SoltServiceInfo.h"
#include "drives/service/TzFaults.h"
#include "drives/service/TzServiceInfo.h"
#include "drives/service/VexaABFaults.h"
#include "drives/service/VexaABServiceInfo.h"
#include "drives/service/VexaADFaults.h"
#include "drives/service/VexaADServiceInfo.h"
#include "drives/service/VexaAFaults.h"
#include "drives/service/VexaAServiceInfo.h"
#include "drives/service/VexaNBFaults.h"
#include "drives/service/VexaNBServiceInfo.h"
#include "drives/service/VexaNDFaults.h"
#include "drives/service/VexaNDServiceInfo.h"
#include "drives/service/VexaNFaults.h"
#include "drives/service/VexaNServiceInfo.h"
#include "drives/service/VexaNVFaults.h"
#include "drives/service/VexaNVServiceInfo.h"
#include "drives/service/VexaTFaults.h"
#include "drives/service/VexaTServiceInfo.h"
#include "drives/tuning/BrennTuning.h"
#include "drives/motion/GaltAxis.h"
#include "drives/tuning/PramoTuning.h"
#include "drives/tuning/SoltTuning.h"
#include "drives/tuning/TzPRegGalt.h"
#include "drives/tuning/TzTuning.h"
#include "drives/tuning/TzVRegGalt.h"
#include "drives/tuning/VexaABBodePlot.h"
#include "drives/tuning/VexaABResonant.h"
#include "drives/tuning/VexaABTuning.h"
#include "drives/tuning/VexaABTuningless.h"
#include "drives/tuning/VexaABVibration.h"
#include "drives/tuning/VexaABodePlot.h"
#include "drives/tuning/VexaADBodePlot.h"
#include "drives/tuning/VexaADResonant.h"
#include "drives/tuning/VexaADTuning.h"
#include "drives/tuning/VexaADTuningless.h"
#include "drives/tuning/VexaADVibration.h"
#include "drives/tuning/VexaAResonant.h"
#include "drives/tuning/VexaATuning.h"
#include "drives/tuning/VexaATuningless.h"
#include "drives/tuning/VexaAVibration.h"
#include "drives/tuning/VexaNBBodePlot.h"
#include "drives/tuning/VexaNBResonant.h"
#include "drives/tuning/VexaNBTuning.h"
#include "drives/tuning/VexaNBTuningless.h"
#include "drives/tuning/VexaNBVibration.h"
#include "drives/tuning/VexaNBodePlot.h"
#include "drives/tuning/VexaNDBodePlot.h"
#include "drives/tuning/VexaNDResonant.h"
#include "drives/tuning/VexaNDTuning.h"
#include "drives/tuning/VexaNDTuningless.h"
#include "drives/tuning/VexaNDVibration.h"
#include "drives/tuning/VexaNResonant.h"
#include "drives/tuning/VexaNTuning.h"
#include "drives/tuning/VexaNTuningless.h"
#include "drives/tuning/VexaNVBodePlot.h"
#include "drives/tuning/VexaNVResonant.h"
#include "drives/tuning/VexaNVTuning.h"
#include "drives/tuning/VexaNVTuningless.h"
#include "drives/tuning/VexaNVVibration.h"
#include "drives/tuning/VexaNVibration.h"
#include "drives/tuning/VexaTBodePlot.h"
#include "drives/tuning/VexaTResonant.h"
#include "drives/tuning/VexaTTuning.h"
#include "drives/tuning/VexaTTuningless.h"
#include "drives/tuning/VexaTVibration.h"
#include "framework/model/TzObject.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

// The linear line.
#include "drives/io/OstrelDigIn.h"
#include "drives/io/OstrelDigOut.h"
#include "drives/io/QuenDigIn.h"
#include "drives/io/QuenDigOut.h"
#include "drives/io/TravexDigIn.h"
#include "drives/io/TravexDigOut.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/motion/OstrelHoming.h"
#include "drives/motion/QuenHoming.h"
#include "drives/motion/TravexHoming.h"
#include "drives/motor/OstrelEncoder.h"
#include "drives/motor/OstrelLinear.h"
#include "drives/motor/OstrelMotor.h"
#include "drives/motor/OstrelTravex.h"
#include "drives/motor/QuenEncoder.h"
#include "drives/motor/QuenLinear.h"
#include "drives/motor/QuenMotor.h"
#include "drives/motor/QuenTravex.h"
#include "drives/motor/TravexEncoder.h"
#include "drives/motor/TravexMotor.h"
#include "drives/motor/TravexTravex.h"
#include "drives/scope/OstrelBlackbox.h"
#include "drives/scope/OstrelScope.h"
#include "drives/scope/QuenBlackbox.h"
#include "drives/scope/QuenScope.h"
#include "drives/scope/TravexScope.h"
#include "drives/service/OstrelFaults.h"
#include "drives/service/OstrelServiceInfo.h"
#include "drives/service/QuenFaults.h"
#include "drives/service/QuenServiceInfo.h"
#include "drives/service/TravexFaults.h"
#include "drives/service/TravexServiceInfo.h"
#include "drives/tuning/OstrelBodePlot.h"
#include "drives/tuning/OstrelResonant.h"
#include "drives/tuning/OstrelTuning.h"
#include "drives/tuning/OstrelTuningless.h"
#include "drives/tuning/OstrelVibration.h"
#include "drives/tuning/QuenBodePlot.h"
#include "drives/tuning/QuenResonant.h"
#include "drives/tuning/QuenTuning.h"
#include "drives/tuning/QuenTuningless.h"
#include "drives/tuning/QuenVibration.h"
#include "drives/tuning/TravexBodePlot.h"
#include "drives/tuning/TravexResonant.h"
#include "drives/tuning/TravexTuning.h"
#include "drives/tuning/TravexVibration.h"

namespace {

// The family blocks: one row per kind, one column per family; 0 where the family has no
// class of that kind. The class is the family name followed by the kind.
constexpr std::size_t kFamilyCount = 14;
// The position in this array is the family number that FamilyOf returns: VexaA is 0, VexaT is 3
// and Pramo is 13. The id columns of both block tables follow the same order, so a family inserted
// in the middle needs its new column at the same place in each row. The text is also the first
// half of the class names, and MayHold compares it with two family names, so renaming a family
// here changes behaviour.
constexpr const char* kFamilies[kFamilyCount] = {"VexaA", "VexaAB", "VexaAD", "VexaT", "VexaN", "VexaNB", "VexaNV",
                                                 "VexaND", "Ostrel", "Quen", "Travex", "Solt", "Brenn", "Pramo"};

// One kind of class across the families. A row written with fewer than 14 ids still compiles,
// because the language fills the rest of the array with 0, and the families at the right end then
// silently have no class of that kind.
struct KindRow {
    // The second half of the class name, appended to the family name. It need not be unique within
    // a table: Group fills six rows and Operation five, each with different ids.
    const char* kind;
    // Since 0 means no class here, the real class 0 cannot stand in a block. It has its own row
    // among the owner-made legacy ids, and FamilyOf finds no family for it.
    int ids[kFamilyCount];
};

// clang-format off
constexpr KindRow kFamilyBlocks[] = {
    //               VexaA  VexaAB VexaAD VexaT  VexaN  VexaNB VexaNV VexaND Ostrel Quen   Travex Solt  Brenn Pramo
    {"Drive",       {-600,  -900,  -1300, -700,  -559,  -859,  -1500, -1259, -1200, -1000, -797,  -151, -119, -136}},
    {"OperMode",    {-599,  -899,  -1299, -699,  0,     0,     0,     0,     0,     0,     0,     -150, -118, -135}},
    {"Preset",      {-598,  -898,  -1298, -698,  0,     0,     0,     0,     0,     0,     0,     -149, -117, -134}},
    {"Analog",      {-597,  -897,  -1297, -697,  0,     0,     0,     0,     0,     0,     0,     -148, -116, -133}},
    {"Follower",    {-596,  -896,  -1296, -696,  0,     0,     0,     0,     0,     0,     0,     -147, -115, -132}},
    {"Index",       {-595,  -895,  -1295, -695,  0,     0,     0,     0,     0,     0,     0,     0,    -114, -131}},
    {"Homing",      {-594,  -894,  -1294, -694,  -553,  -853,  -1494, -1253, -1194, -994,  -791,  0,    -103, -120}},
    {"DigIn",       {-593,  -893,  -1293, -693,  -552,  -852,  -1493, -1252, -1193, -993,  -790,  -146, -113, -130}},
    {"DigOut",      {-592,  -892,  -1292, -692,  -551,  -851,  -1492, -1251, -1192, -992,  -789,  -145, -112, -129}},
    {"Scope",       {-591,  -891,  -1291, -691,  -550,  -850,  -1491, -1250, -1191, -991,  -788,  -144, -111, -128}},
    {"Motor",       {-590,  -890,  -1290, -690,  -549,  -849,  -1490, -1249, -1190, -990,  -787,  -143, -110, -127}},
    {"Encoder",     {-589,  -889,  -1289, -689,  -548,  -848,  -1489, -1248, -1189, -989,  -786,  -142, -109, -126}},
    {"Tuning",      {-588,  -888,  -1288, -688,  -547,  -847,  -1488, -1247, -1188, -988,  -785,  -141, -108, -125}},
    {"AnalogOut",   {-587,  -887,  -1287, -687,  0,     0,     0,     0,     0,     0,     0,     -140, -107, -124}},
    {"Faults",      {-586,  -886,  -1286, -686,  -545,  -845,  -1486, -1245, -1186, -986,  -783,  -139, -106, -123}},
    {"ServiceInfo", {-585,  -885,  -1285, -685,  -544,  -844,  -1485, -1244, -1185, -985,  -782,  -138, -105, -122}},
    {"Resonant",    {-530,  -830,  -1230, -660,  -529,  -829,  -1471, -1229, -1171, -971,  -768,  0,    0,    0}},
    {"Travex",      {0,     0,     0,     0,     0,     0,     0,     -1228, -1170, -970,  -767,  0,    0,    0}},
    {"Linear",      {-526,  -826,  -1226, -658,  -525,  -825,  -1469, -1225, -1169, -969,  0,     0,    0,    0}},
    {"BodePlot",    {-527,  -827,  -1227, -659,  -524,  -824,  -1468, -1224, -1168, -968,  -766,  0,    0,    0}},
    {"Vibration",   {-523,  -823,  -1223, -657,  -522,  -822,  -1467, -1222, -1167, -967,  -765,  0,    0,    0}},
    {"Tuningless",  {-521,  -821,  -1221, -656,  -520,  -820,  -1466, -1220, -1166, -966,  0,     0,    0,    0}},
    {"FullyClosed", {-499,  0,     -1199, 0,     -498,  0,     -1465, -1198, 0,     0,     0,     0,    0,    0}},
    {"Rotary",      {0,     -799,  0,     -653,  0,     -798,  0,     0,     0,     0,     0,     0,    0,    0}},
    {"Blackbox",    {0,     0,     0,     0,     0,     0,     0,     0,     -1165, -965,  0,     0,    0,    0}},
    {"PDOMap0",     {0,     0,     0,     0,     -518,  -818,  -1463, -1218, -1162, -962,  0,     0,    0,    0}},
    {"PDOMap1",     {0,     0,     0,     0,     -517,  -817,  -1462, -1217, -1161, -961,  0,     0,    0,    0}},
    {"PDOMap2",     {0,     0,     0,     0,     -516,  -816,  -1461, -1216, -1160, -960,  0,     0,    0,    0}},
    {"PDOMap3",     {0,     0,     0,     0,     -515,  -815,  -1460, -1215, -1159, -959,  0,     0,    0,    0}},
    {"PDOMap4",     {0,     0,     0,     0,     -514,  -814,  -1459, -1214, -1158, -958,  0,     0,    0,    0}},
    {"PDOMap5",     {0,     0,     0,     0,     -513,  -813,  -1458, -1213, -1157, -957,  0,     0,    0,    0}},
    {"PDOMap6",     {0,     0,     0,     0,     -512,  -812,  -1457, -1212, -1156, -956,  0,     0,    0,    0}},
    {"PDOCommand",  {0,     0,     0,     0,     -508,  -808,  -1453, -1208, -1150, -950,  0,     0,    0,    0}},
};
// clang-format on

// The pages a drive of a family makes itself, in the same columns: the factory makes none of
// them, but they are the program's classes, stored with their owner.
// clang-format off
constexpr KindRow kOwnerMadeBlocks[] = {
    //                         VexaA  VexaAB VexaAD VexaT  VexaN  VexaNB VexaNV VexaND Ostrel Quen   Travex Solt  Brenn Pramo
    {"ControlPanel",          {-583,  -883,  -1283, -683,  -543,  -843,  -1484, -1243, -1184, -984,  -781,  0,    0,    0}},
    {"VelocityControlPanel",  {-582,  -882,  -1282, -682,  -542,  -842,  -1483, -1242, -1183, -983,  -780,  0,    0,    0}},
    {"IndexingControlPanel",  {-581,  -881,  -1281, -681,  0,     0,     0,     0,     0,     0,     0,     0,    0,    0}},
    {"IndexingTeachingPanel", {-580,  -880,  -1280, -680,  0,     0,     0,     0,     0,     0,     0,     0,    0,    0}},
    {"GroupMode",             {-579,  -879,  -1279, -679,  -541,  -841,  -1482, -1241, -1182, -982,  -779,  0,    0,    0}},
    {"Group",                 {-578,  -878,  -1278, -678,  -540,  -840,  -1481, -1240, -1181, -981,  -778,  0,    0,    0}},
    {"Group",                 {-577,  -877,  -1277, -677,  -539,  -839,  -1480, -1239, -1180, -980,  -777,  0,    0,    0}},
    {"Group",                 {-576,  -876,  -1276, -676,  -538,  -838,  -1479, -1238, -1179, -979,  -776,  0,    0,    0}},
    {"Group",                 {-575,  -875,  -1275, -675,  -537,  -837,  -1478, -1237, -1178, -978,  -775,  0,    0,    0}},
    {"Group",                 {-574,  -874,  -1274, -674,  -536,  -836,  -1477, -1236, -1177, -977,  -774,  0,    0,    0}},
    {"Group",                 {-573,  -873,  -1273, -673,  -535,  -835,  -1476, -1235, -1176, -976,  -773,  0,    0,    0}},
    {"PDOMapMode",            {0,     0,     0,     0,     -519,  -819,  -1464, -1219, -1163, -963,  0,     0,    0,    0}},
    {"PDOMap6ex",             {0,     0,     0,     0,     0,     0,     0,     0,     -1155, -955,  0,     0,    0,    0}},
    {"PDOMap7",               {0,     0,     0,     0,     0,     0,     0,     0,     -1154, -954,  0,     0,    0,    0}},
    {"PDOMapF",               {0,     0,     0,     0,     0,     0,     0,     0,     -1151, -951,  0,     0,    0,    0}},
    {"OperationMode",         {0,     0,     0,     0,     -507,  -807,  -1452, -1207, -1149, -949,  0,     0,    0,    0}},
    {"Operation",             {0,     0,     0,     0,     -506,  -806,  -1451, -1206, -1148, -948,  0,     0,    0,    0}},
    {"Operation",             {0,     0,     0,     0,     -505,  -805,  -1450, -1205, -1147, -947,  0,     0,    0,    0}},
    {"Operation",             {0,     0,     0,     0,     -504,  -804,  -1449, -1204, -1146, -946,  0,     0,    0,    0}},
    {"Operation",             {0,     0,     0,     0,     -503,  -803,  -1448, -1203, -1145, -945,  0,     0,    0,    0}},
    {"Operation",             {0,     0,     0,     0,     -502,  -802,  -1447, -1202, -1144, -944,  0,     0,    0,    0}},
    {"Rotary",                {0,     0,     0,     0,     0,     0,     0,     0,     -1164, -964,  0,     0,    0,    0}},
    {"Index",                 {0,     0,     0,     0,     0,     0,     0,     0,     0,     -995,  -792,  0,    0,    0}},
    {"AnalogOut",             {0,     0,     0,     0,     0,     0,     0,     -1246, -1187, -987,  0,     0,    0,    0}},
};
// clang-format on

// The legacy and shared classes.
const TzMasterFactory::TypeId kLegacyIds[] = {
    {-199, "TzProject", false},        {-198, "TzFile", true},           {-197, "TzFile", true},
    {-196, "TzMotion", false},         {-195, "TzVariablesList", false}, {-193, "TzProgramsFolder", true},
    {-192, "GaltAnaInBank", false},    {-191, "GaltAnaOutBank", false},  {-190, "TzDigInBankGalt", false},
    {-189, "TzDigOutBankGalt", false}, {-185, "TzEncodersGalt", false},  {-184, "TzFile", true},
    {-182, "TzProjectsFolder", true},  {-181, "TzKestFolder", true},     {-180, "TzOperMode", false},
    {-179, "TzOperMode", false},       {-178, "TzDrive", false},         {-177, "TzDrive", false},
    {-176, "FennAnalog", false},       {-175, "TzPreset", false},        {-174, "TzFollower", false},
    {-173, "TzIndexing", false},       {-172, "TzHoming", false},        {-171, "TzMotorFenn", false},
    {-170, "TzTuning", false},         {-169, "TzEncodersFenn", false},  {-168, "TzDigInFenn", false},
    {-167, "TzDigOutFenn", false},     {-166, "FennAnalogOut", false},   {-165, "TzFaults", false},
    {-164, "TzKestScope", false},      {-163, "TzServiceInfo", false},   {-159, "TzFile", true},
    {-155, "TzCamFile", true},        {1, "TzJogGalt", false},          {2, "TzDigInGalt", false},
    {3, "TzDigOutGalt", false},        {4, "TzScopeGalt", false},        {5, "TzFile", true},
    {7, "TzMoveGalt", false},          {8, "TzProgram", false},          {9, "TzPRegGalt", false},
    {10, "TzVRegGalt", false},         {13, "TzMotorGalt", false},       {14, "TzEncoderGalt", false},
    {15, "GaltAxis", false},           {16, "TzLumeq", false},           {17, "TzGearGalt", false},
    {18, "TzCamGalt", false},          {24, "TzVariable", false},        {27, "TzCamTable", false},
};

// The legacy and shared pages an owner makes itself: the Galt drive's folders, frames,
// regulators and pins, the Fenn drive's DeviceNet page, and the index table every network
// drive keeps at class 0.
const TzMasterFactory::TypeId kOwnerMadeLegacyIds[] = {
    {-194, "TzFolder", false, true},          {-161, "TzMonitor", false, true},
    {-158, "TzProgramsFolder", false, true},  {-156, "TzDeviceNetFenn", false, true},
    {-154, "TzFaultsGalt", false, true},      {-153, "TzServiceInfoGalt", false, true},
    {0, "VexaNIndex", false, true},           {11, "TzIRegGalt", false, true},
    {12, "GaltDrive", false, true},           {19, "TzRatchet", false, true},
    {22, "GaltAnaIn", false, true},           {23, "GaltAnaOut", false, true},
    {25, "TzSequencerFrame", false, true},    {26, "TzScopeChannelGalt", false, true},
};

// Flattens the four tables into one list with a row for each class id. FindTypeId notes row
// numbers in list order, so if an id stood in two tables the later row would win: an owner-made
// row would hide a makeable one, and registering that id would then throw.
std::vector<TzMasterFactory::TypeId> BuildTable()
{
    std::vector<TzMasterFactory::TypeId> table;
    // The parameter is generic because the two block tables are arrays of different lengths and so
    // have different types. Taking it by reference keeps it an array, which the range loop needs.
    const auto addBlocks = [&table](const auto& blocks, bool ownerMade) {
        // Walks along each row and skips the zeros. The Drive row gives -600 VexaADrive, -900
        // VexaABDrive and so on to -136 PramoDrive; the Travex row gives only four entries, from
        // -1228 VexaNDTravex to -767 TravexTravex. The stamp flag is false for all block rows.
        for (const KindRow& row : blocks)
            for (std::size_t family = 0; family < kFamilyCount; ++family)
                if (row.ids[family] != 0)
                    table.push_back({row.ids[family], std::string(kFamilies[family]) + row.kind, false, ownerMade});
    };
    // These rows are not marked as owner-made, so Register accepts their ids.
    addBlocks(kFamilyBlocks, false);
    for (const TzMasterFactory::TypeId& legacy : kLegacyIds)
        table.push_back(legacy);
    // These ids get a row, so Knows recognises them, but the mark keeps Register from giving them
    // a creator. Names repeat here: the ids -578 to -573 all read VexaAGroup, so a name cannot
    // serve as a key into the list.
    addBlocks(kOwnerMadeBlocks, true);
    for (const TzMasterFactory::TypeId& legacy : kOwnerMadeLegacyIds)
        table.push_back(legacy);
    return table;
}

} // namespace

// Each class that exists registers here, one line per class and id.
void TzMasterFactory::RegisterBuiltClasses()
{
    // The row of -181 has the stamp flag, so CreateObject calls SetClass(-181) on the folder after
    // it is built.
    Register<TzKestFolder>(-181);

    // The lines of a family follow the row order of kFamilyBlocks without the zeros, so a block
    // can be checked against its column from top to bottom. Do that after a change: the check in
    // Register(int, Creator) covers the id, not the class, so two swapped ids would pass it and
    // create the wrong pages.
    Register<VexaADrive>(-600);
    Register<VexaAOperMode>(-599);
    Register<VexaAPreset>(-598);
    Register<VexaAAnalog>(-597);
    Register<VexaAFollower>(-596);
    Register<VexaAIndex>(-595);
    Register<VexaAHoming>(-594);
    Register<VexaADigIn>(-593);
    Register<VexaADigOut>(-592);
    Register<VexaAScope>(-591);
    Register<VexaAMotor>(-590);
    Register<VexaAEncoder>(-589);
    Register<VexaATuning>(-588);
    Register<VexaAAnalogOut>(-587);
    Register<VexaAFaults>(-586);
    Register<VexaAServiceInfo>(-585);
    Register<VexaAResonant>(-530);
    Register<VexaALinear>(-526);
    Register<VexaABodePlot>(-527);
    Register<VexaAVibration>(-523);
    Register<VexaATuningless>(-521);
    Register<VexaAFullyClosed>(-499);

    // The VexaAB ids lie 300 below those of VexaA, but the same distance does not promise the same
    // kind: -499 is VexaAFullyClosed while -799 is VexaABRotary. Take an id from the table and not
    // by arithmetic from another family.
    Register<VexaABDrive>(-900);
    Register<VexaABOperMode>(-899);
    Register<VexaABPreset>(-898);
    Register<VexaABAnalog>(-897);
    Register<VexaABFollower>(-896);
    Register<VexaABIndex>(-895);
    Register<VexaABHoming>(-894);
    Register<VexaABDigIn>(-893);
    Register<VexaABDigOut>(-892);
    Register<VexaABScope>(-891);
    Register<VexaABMotor>(-890);
    Register<VexaABEncoder>(-889);
    Register<VexaABTuning>(-888);
    Register<VexaABAnalogOut>(-887);
    Register<VexaABFaults>(-886);
    Register<VexaABServiceInfo>(-885);
    Register<VexaABResonant>(-830);
    Register<VexaABLinear>(-826);
    Register<VexaABBodePlot>(-827);
    Register<VexaABVibration>(-823);
    Register<VexaABTuningless>(-821);
    // The ids -799, -798 and -797 belong to three families: VexaABRotary, VexaNBRotary and
    // TravexDrive. This is why FamilyOf reads the tables instead of testing ranges of numbers.
    Register<VexaABRotary>(-799);

    // The last id of this family, -1199, lies between OstrelDrive at -1200 and VexaNDFullyClosed
    // at -1198, so a new id near the end of a block may already be taken by another family.
    Register<VexaADDrive>(-1300);
    Register<VexaADOperMode>(-1299);
    Register<VexaADPreset>(-1298);
    Register<VexaADAnalog>(-1297);
    Register<VexaADFollower>(-1296);
    Register<VexaADIndex>(-1295);
    Register<VexaADHoming>(-1294);
    Register<VexaADDigIn>(-1293);
    Register<VexaADDigOut>(-1292);
    Register<VexaADScope>(-1291);
    Register<VexaADMotor>(-1290);
    Register<VexaADEncoder>(-1289);
    Register<VexaADTuning>(-1288);
    Register<VexaADAnalogOut>(-1287);
    Register<VexaADFaults>(-1286);
    Register<VexaADServiceInfo>(-1285);
    Register<VexaADResonant>(-1230);
    Register<VexaADLinear>(-1226);
    Register<VexaADBodePlot>(-1227);
    Register<VexaADVibration>(-1223);
    Register<VexaADTuningless>(-1221);
    Register<VexaADFullyClosed>(-1199);

    // The first sixteen kinds lie 100 below VexaA, from -700 to -685, but from Resonant on the ids
    // are packed differently: -660 here against -530 there. VexaT has a Rotary and no FullyClosed;
    // a VexaAFullyClosed page under a VexaT drive is a case that the last test of MayHold lets
    // through.
    Register<VexaTDrive>(-700);
    Register<VexaTOperMode>(-699);
    Register<VexaTPreset>(-698);
    Register<VexaTAnalog>(-697);
    Register<VexaTFollower>(-696);
    Register<VexaTIndex>(-695);
    Register<VexaTHoming>(-694);
    Register<VexaTDigIn>(-693);
    Register<VexaTDigOut>(-692);
    Register<VexaTScope>(-691);
    Register<VexaTMotor>(-690);
    Register<VexaTEncoder>(-689);
    Register<VexaTTuning>(-688);
    Register<VexaTAnalogOut>(-687);
    Register<VexaTFaults>(-686);
    Register<VexaTServiceInfo>(-685);
    Register<VexaTResonant>(-660);
    Register<VexaTLinear>(-658);
    Register<VexaTBodePlot>(-659);
    Register<VexaTVibration>(-657);
    Register<VexaTTuningless>(-656);
    Register<VexaTRotary>(-653);

    // VexaN has 0 for OperMode, Preset, Analog, Follower, Index and AnalogOut, so its lines go
    // straight from Drive to Homing. The index table is class 0, which the drive makes itself, so
    // it has no line here.
    Register<VexaNDrive>(-559);
    Register<VexaNHoming>(-553);
    Register<VexaNDigIn>(-552);
    Register<VexaNDigOut>(-551);
    Register<VexaNScope>(-550);
    Register<VexaNMotor>(-549);
    Register<VexaNEncoder>(-548);
    Register<VexaNTuning>(-547);
    Register<VexaNFaults>(-545);
    Register<VexaNServiceInfo>(-544);
    Register<VexaNResonant>(-529);
    Register<VexaNLinear>(-525);
    Register<VexaNBodePlot>(-524);
    Register<VexaNVibration>(-522);
    Register<VexaNTuningless>(-520);
    Register<VexaNFullyClosed>(-498);

    // Each id is 300 below its VexaN counterpart until the last line, where the kind changes: -498
    // is VexaNFullyClosed but -798 is VexaNBRotary.
    Register<VexaNBDrive>(-859);
    Register<VexaNBHoming>(-853);
    Register<VexaNBDigIn>(-852);
    Register<VexaNBDigOut>(-851);
    Register<VexaNBScope>(-850);
    Register<VexaNBMotor>(-849);
    Register<VexaNBEncoder>(-848);
    Register<VexaNBTuning>(-847);
    Register<VexaNBFaults>(-845);
    Register<VexaNBServiceInfo>(-844);
    Register<VexaNBResonant>(-829);
    Register<VexaNBLinear>(-825);
    Register<VexaNBBodePlot>(-824);
    Register<VexaNBVibration>(-822);
    Register<VexaNBTuningless>(-820);
    Register<VexaNBRotary>(-798);

    // -1500 is the lowest id in the tables. kLowestId must not be above it, because the lookup
    // arrays have one element for each number from kLowestId to kHighestId.
    Register<VexaNVDrive>(-1500);
    Register<VexaNVHoming>(-1494);
    Register<VexaNVDigIn>(-1493);
    Register<VexaNVDigOut>(-1492);
    Register<VexaNVScope>(-1491);
    Register<VexaNVMotor>(-1490);
    Register<VexaNVEncoder>(-1489);
    Register<VexaNVTuning>(-1488);
    Register<VexaNVFaults>(-1486);
    Register<VexaNVServiceInfo>(-1485);
    Register<VexaNVResonant>(-1471);
    Register<VexaNVLinear>(-1469);
    Register<VexaNVBodePlot>(-1468);
    Register<VexaNVVibration>(-1467);
    Register<VexaNVTuningless>(-1466);
    Register<VexaNVFullyClosed>(-1465);

    // VexaND also has an analog output, id -1246, but its row is in the owner-made table. It
    // therefore has no line in this block, and giving it one would make Register throw.
    Register<VexaNDDrive>(-1259);
    Register<VexaNDHoming>(-1253);
    Register<VexaNDDigIn>(-1252);
    Register<VexaNDDigOut>(-1251);
    Register<VexaNDScope>(-1250);
    Register<VexaNDMotor>(-1249);
    Register<VexaNDEncoder>(-1248);
    Register<VexaNDTuning>(-1247);
    Register<VexaNDFaults>(-1245);
    Register<VexaNDServiceInfo>(-1244);
    Register<VexaNDResonant>(-1229);
    Register<VexaNDTravex>(-1228);
    Register<VexaNDLinear>(-1225);
    Register<VexaNDBodePlot>(-1224);
    Register<VexaNDVibration>(-1222);
    Register<VexaNDTuningless>(-1220);
    Register<VexaNDFullyClosed>(-1198);

    // The EtherCAT objects of VexaNB and VexaN (their folders come with the drive).
    Register<VexaNBPDOMap0>(-818);
    // The seven maps take -818 to -812 and the command takes -808. The numbers -811 to -809
    // between them have no row, so FindTypeId returns null for them.
    Register<VexaNBPDOMap1>(-817);
    Register<VexaNBPDOMap2>(-816);
    Register<VexaNBPDOMap3>(-815);
    Register<VexaNBPDOMap4>(-814);
    Register<VexaNBPDOMap5>(-813);
    Register<VexaNBPDOMap6>(-812);
    Register<VexaNBPDOCommand>(-808);
    // VexaNB is registered before VexaN, against the column order. That has no effect, since each
    // id has its own slot in the creator array.
    Register<VexaNPDOMap0>(-518);
    Register<VexaNPDOMap1>(-517);
    Register<VexaNPDOMap2>(-516);
    Register<VexaNPDOMap3>(-515);
    Register<VexaNPDOMap4>(-514);
    Register<VexaNPDOMap5>(-513);
    Register<VexaNPDOMap6>(-512);
    Register<VexaNPDOCommand>(-508);
    // Only the maps and the command are makeable. The neighbouring ids -1452 to -1447,
    // OperationMode and the five Operation pages, are owner-made: Knows answers true for them
    // while CreateObject returns null.
    Register<VexaNVPDOMap0>(-1463);
    Register<VexaNVPDOMap1>(-1462);
    Register<VexaNVPDOMap2>(-1461);
    Register<VexaNVPDOMap3>(-1460);
    Register<VexaNVPDOMap4>(-1459);
    Register<VexaNVPDOMap5>(-1458);
    Register<VexaNVPDOMap6>(-1457);
    Register<VexaNVPDOCommand>(-1453);
    // The Ostrel folder, its 0x6800, 0x7000 and 0xF000 pages are made by their owners only.
    Register<OstrelPDOMap0>(-1162);
    // Between PDOMap6 at -1156 and the command at -1150, the ids -1155, -1154 and -1151 are
    // PDOMap6ex, PDOMap7 and PDOMapF. They have rows, but with the owner mark, so they can be
    // stored and recognised without a creator.
    Register<OstrelPDOMap1>(-1161);
    Register<OstrelPDOMap2>(-1160);
    Register<OstrelPDOMap3>(-1159);
    Register<OstrelPDOMap4>(-1158);
    Register<OstrelPDOMap5>(-1157);
    Register<OstrelPDOMap6>(-1156);
    Register<OstrelPDOCommand>(-1150);
    Register<VexaNDPDOMap0>(-1218);
    Register<VexaNDPDOMap1>(-1217);
    Register<VexaNDPDOMap2>(-1216);
    Register<VexaNDPDOMap3>(-1215);
    Register<VexaNDPDOMap4>(-1214);
    Register<VexaNDPDOMap5>(-1213);
    Register<VexaNDPDOMap6>(-1212);
    Register<VexaNDPDOCommand>(-1208);

    // The legacy line: the Fenn drive and its pages, the Galt drive and the objects of its
    // folders.
    RegisterWithId<TzDrive>(-178);
    // TzDrive and TzOperMode each stand under two ids. Their rows have no stamp flag, so
    // CreateObject does not set the class afterwards; the creator receives the id as its argument,
    // and that is where CreateObject passes the difference on.
    RegisterWithId<TzDrive>(-177);
    // The two ids are not interchangeable. In the holder rules -180 may hold five pages, among
    // them TzIndexing and TzHoming, while -179 may hold only three; and the drive -178 holds -180,
    // while -177 holds -179.
    RegisterWithId<TzOperMode>(-180);
    RegisterWithId<TzOperMode>(-179);
    Register<FennAnalog>(-176);
    Register<TzPreset>(-175);
    Register<TzFollower>(-174);
    Register<TzIndexing>(-173);
    Register<TzHoming>(-172);
    Register<TzMotorFenn>(-171);
    Register<TzTuning>(-170);
    Register<TzEncodersFenn>(-169);
    Register<TzDigInFenn>(-168);
    Register<TzDigOutFenn>(-167);
    Register<FennAnalogOut>(-166);
    Register<TzFaults>(-165);
    Register<TzKestScope>(-164);
    Register<TzServiceInfo>(-163);
    Register<TzLumeq>(16);
    Register<TzMotion>(-196);
    Register<TzVariablesList>(-195);
    // The same class name also stands under -158, but that row is owner-made, so the factory makes
    // this folder under -193 only.
    Register<TzProgramsFolder>(-193);
    Register<TzProject>(-199);
    Register<TzProjectsFolder>(-182);
    Register<GaltAnaInBank>(-192);
    Register<GaltAnaOutBank>(-191);
    Register<TzDigInBankGalt>(-190);
    Register<TzDigOutBankGalt>(-189);
    Register<TzEncodersGalt>(-185);
    // One class serves five ids, and the rows of all five have the stamp flag. CreateObject(-159)
    // therefore builds a TzFile and then sets its class to -159. A new file id needs its row with
    // the flag in kLegacyIds as well as its number in this list.
    for (int fileKind : {5, -159, -184, -197, -198})
        Register<TzFile>(fileKind);
    Register<TzCamFile>(-155);
    // The positive ids have gaps. The numbers 6, 20 and 21 have no row at all, while 11, 12, 19,
    // 22, 23, 25 and 26 have owner-made rows and so no line here.
    Register<TzJogGalt>(1);
    Register<TzDigInGalt>(2);
    Register<TzDigOutGalt>(3);
    Register<TzScopeGalt>(4);
    Register<TzMoveGalt>(7);
    Register<TzProgram>(8);
    // The rule for parent 15 lists 9, 10 and 11. The first two are registered here, but 11,
    // TzIRegGalt, is made by its owner.
    Register<TzPRegGalt>(9);
    Register<TzVRegGalt>(10);
    Register<TzMotorGalt>(13);
    Register<TzEncoderGalt>(14);
    Register<GaltAxis>(15);
    Register<TzGearGalt>(17);
    Register<TzCamGalt>(18);
    Register<TzVariable>(24);
    Register<TzCamTable>(27);

    // The linear line.
    Register<OstrelDrive>(-1200);
    // The same kind name can be makeable in one family and owner-made in another: Rotary has a
    // line for VexaAB, VexaT and VexaNB, but OstrelRotary, -1164, and QuenRotary, -964, are made
    // by their owners. Look in both block tables before adding a line.
    Register<OstrelHoming>(-1194);
    Register<OstrelDigIn>(-1193);
    Register<OstrelDigOut>(-1192);
    Register<OstrelScope>(-1191);
    Register<OstrelMotor>(-1190);
    Register<OstrelEncoder>(-1189);
    Register<OstrelTuning>(-1188);
    Register<OstrelFaults>(-1186);
    Register<OstrelServiceInfo>(-1185);
    Register<OstrelResonant>(-1171);
    Register<OstrelTravex>(-1170);
    Register<OstrelLinear>(-1169);
    Register<OstrelBodePlot>(-1168);
    Register<OstrelVibration>(-1167);
    Register<OstrelTuningless>(-1166);
    Register<OstrelBlackbox>(-1165);

    // The Quen ids are those of Ostrel plus 200, for example -1000 against -1200, and the PDO
    // lines stand in this block instead of further up with those of the other families. The index
    // page -995 and the analog output -987 are owner-made; Ostrel has an owner-made analog output
    // too but no index id.
    Register<QuenDrive>(-1000);
    Register<QuenHoming>(-994);
    Register<QuenDigIn>(-993);
    Register<QuenDigOut>(-992);
    Register<QuenScope>(-991);
    Register<QuenMotor>(-990);
    Register<QuenEncoder>(-989);
    Register<QuenTuning>(-988);
    Register<QuenFaults>(-986);
    Register<QuenServiceInfo>(-985);
    Register<QuenResonant>(-971);
    Register<QuenTravex>(-970);
    Register<QuenLinear>(-969);
    Register<QuenBodePlot>(-968);
    Register<QuenVibration>(-967);
    Register<QuenTuningless>(-966);
    Register<QuenBlackbox>(-965);
    Register<QuenPDOMap0>(-962);
    Register<QuenPDOMap1>(-961);
    Register<QuenPDOMap2>(-960);
    Register<QuenPDOMap3>(-959);
    Register<QuenPDOMap4>(-958);
    Register<QuenPDOMap5>(-957);
    Register<QuenPDOMap6>(-956);
    Register<QuenPDOCommand>(-950);

    // The Travex column has 0 for Linear, Tuningless, FullyClosed and the PDO kinds, so this block
    // is shorter than the Quen one. A class of such a kind needs an id in the table before it can
    // have a line.
    Register<TravexDrive>(-797);
    Register<TravexHoming>(-791);
    Register<TravexDigIn>(-790);
    Register<TravexDigOut>(-789);
    Register<TravexScope>(-788);
    Register<TravexMotor>(-787);
    Register<TravexEncoder>(-786);
    Register<TravexTuning>(-785);
    Register<TravexFaults>(-783);
    Register<TravexServiceInfo>(-782);
    Register<TravexResonant>(-768);
    // Travex is both a family and a kind. The name is the family Travex followed by the kind
    // Travex, just as OstrelTravex is the same kind in the Ostrel family.
    Register<TravexTravex>(-767);
    Register<TravexBodePlot>(-766);
    Register<TravexVibration>(-765);
    // Solt has no Index and no Homing, and its column is 0 from Resonant downwards, so the block
    // ends with ServiceInfo. Brenn and Pramo below end there too, but they do have an Index and a
    // Homing.
    Register<SoltDrive>(-151);
    Register<SoltOperMode>(-150);
    Register<SoltPreset>(-149);
    Register<SoltAnalog>(-148);
    Register<SoltFollower>(-147);
    Register<SoltDigIn>(-146);
    Register<SoltDigOut>(-145);
    Register<SoltScope>(-144);
    Register<SoltMotor>(-143);
    Register<SoltEncoder>(-142);
    Register<SoltTuning>(-141);
    Register<SoltAnalogOut>(-140);
    Register<SoltFaults>(-139);
    Register<SoltServiceInfo>(-138);

    Register<BrennDrive>(-119);
    Register<BrennOperMode>(-118);
    Register<BrennPreset>(-117);
    Register<BrennAnalog>(-116);
    Register<BrennFollower>(-115);
    Register<BrennIndex>(-114);
    // Homing stands outside the run of Brenn ids, which goes from -119 to -105. Its id cannot be
    // read off its neighbours: -114 is the Index and -113 the DigIn.
    Register<BrennHoming>(-103);
    Register<BrennDigIn>(-113);
    Register<BrennDigOut>(-112);
    Register<BrennScope>(-111);
    Register<BrennMotor>(-110);
    Register<BrennEncoder>(-109);
    Register<BrennTuning>(-108);
    Register<BrennAnalogOut>(-107);
    Register<BrennFaults>(-106);
    Register<BrennServiceInfo>(-105);

    Register<PramoDrive>(-136);
    Register<PramoOperMode>(-135);
    Register<PramoPreset>(-134);
    Register<PramoAnalog>(-133);
    Register<PramoFollower>(-132);
    Register<PramoIndex>(-131);
    // The Pramo run goes from -136 to -122 and Homing stands apart at -120, directly beside
    // BrennDrive at -119.
    Register<PramoHoming>(-120);
    Register<PramoDigIn>(-130);
    Register<PramoDigOut>(-129);
    Register<PramoScope>(-128);
    Register<PramoMotor>(-127);
    Register<PramoEncoder>(-126);
    Register<PramoTuning>(-125);
    Register<PramoAnalogOut>(-124);
    Register<PramoFaults>(-123);
    Register<PramoServiceInfo>(-122);
}

// Fills the creator array of this instance, while the id list behind it is shared by all
// instances. An exception during registration leaves the constructor, so no half-filled factory
// comes into being.
TzMasterFactory::TzMasterFactory()
{
    RegisterBuiltClasses();
}

// The first call builds the list, and the language makes sure that only one thread does so. The
// list is const and lives until static objects are destroyed at exit, so references to it and the
// row pointers given out by FindTypeId stay valid meanwhile.
const std::vector<TzMasterFactory::TypeId>& TzMasterFactory::TypeIds()
{
    static const std::vector<TypeId> table = BuildTable();
    return table;
}

// Turns an id into its row, or into null when the id is out of range or an unused number inside
// it. For example, -600 is the first row of the list, so its slot holds 0, while 6 has no row and
// its slot holds -1. This is why the test below asks for a value below 0 and not for 0.
const TzMasterFactory::TypeId* TzMasterFactory::FindTypeId(int typeId)
{
    // Row index by id, made once: the lookup of Create is a plain array access.
    static const auto index = [] {
        // One element for each number from kLowestId to kHighestId, both included, hence the plus
        // one. The elements have no defined value until fill sets them to -1.
        std::array<int, kHighestId - kLowestId + 1> rows;
        rows.fill(-1);
        const auto& table = TypeIds();
        // This write has no range test, so each id in the tables must lie between the two
        // constants. Move them when a new id falls outside, since they also set the size of the
        // array.
        for (std::size_t i = 0; i < table.size(); ++i)
            rows[Slot(table[i].id)] = static_cast<int>(i);
        return rows;
    }();
    // The range tests must come first: the condition stops at the first true part, so Slot never
    // indexes the array with an id outside it.
    if (typeId < kLowestId || typeId > kHighestId || index[Slot(typeId)] < 0)
        return nullptr;
    // The pointer leads into the shared list, so the caller must neither delete it nor change the
    // row.
    return &TypeIds()[static_cast<std::size_t>(index[Slot(typeId)])];
}

// Gives the column number of the family, or -1 for an id that is out of range, unused, legacy or
// shared. Pages that a drive makes itself count as members of its family: -583, VexaAControlPanel,
// gives 0 like VexaADrive, and -995 gives 9 for Quen. Both -178 and class 0 give -1.
int TzMasterFactory::FamilyOf(int typeId)
{
    static const auto families = [] {
        // Filled from the block tables and not from TypeIds, because BuildTable joins the family
        // into the class name and does not keep the column number in the row.
        std::array<int, kHighestId - kLowestId + 1> columns;
        columns.fill(-1);
        // The two tables are arrays of different lengths; as spans they have one type and can
        // stand in one list. The spans only refer to the constant tables and copy no rows. Leaving
        // out the second table would make owner-made pages look like legacy classes, and MayHold
        // would refuse them under their own drive.
        for (const auto& blocks : {std::span<const KindRow>(kFamilyBlocks), std::span<const KindRow>(kOwnerMadeBlocks)})
            for (const KindRow& row : blocks)
                for (std::size_t family = 0; family < kFamilyCount; ++family)
                    if (row.ids[family] != 0)
                        columns[Slot(row.ids[family])] = static_cast<int>(family);
        return columns;
    }();
    // As in FindTypeId, the id may come from anywhere, so the range is tested before Slot is used
    // as an index.
    if (typeId < kLowestId || typeId > kHighestId)
        return -1;
    return families[Slot(typeId)];
}

namespace {

// What each legacy and shared class that holds stored rows holds: the objects a user adds to
// it (a folder's drives and folders, a Galt drive's files, programs, variables and cams, a
// project's files) and the pages its owner makes of it. A legacy or shared class without a
// row here holds no stored rows at all.
struct HolderRule {
    // MayHold compares this with the parent's class and stops at the first match. Give a holder
    // one rule only, because a second rule for the same class would never be reached.
    int holder;
    // Direct children only; what lies deeper is covered by the child's own rule. The rule of
    // TzMotion lists 17, and the rule of 17 in turn lists 19. An empty list with neither flag set
    // would refuse all children.
    std::vector<int> holds;
    bool rootLevel = false;  // and the classes the workspace's root holds (drives, projects)
    bool any = false;        // any class: the class a folder is built with
};
constexpr int kIndexTable = 0;  // every network drive's index table, held by the drive itself

// Built on the first call and returned by reference, so later calls walk the same list without
// copying the vectors inside. When a legacy class gets a new kind of child, its id has to be added
// here, or MayHold refuses it.
const std::vector<HolderRule>& HolderRules()
{
    static const std::vector<HolderRule> rules = {
        // The workspace's root and its folders.
        {TzKestFolder::kClassId, {TzKestFolder::kClassId}, true},
        {TzKestFolder::kConstructedClassId, {}, false, true},
        // A Galt drive's folders of the files, programs and variables the user adds.
        {TzLumeq::kFileFolderClassId,
         {TzLumeq::kFileFolderClassId, TzFile::kGenericClass, TzFile::kClassId, TzFile::kPlainClass,
          TzFile::kHeaderClass, TzFile::kSourceClass}},
        {TzProgramsFolder::kClassId, {TzProgram::kClassId}},
        {TzLumeq::kDriverFolderClassId, {TzProgram::kClassId}},
        {TzLumeq::kArchiveClassId, {TzProject::kClassId, TzFile::kSourceClass, TzFile::kHeaderClass}},
        {TzProject::kClassId,
         {TzProject::kSettingsClass, TzFile::kSourceClass, TzFile::kHeaderClass, TzProgram::kClassId}},
        {TzVariablesList::kClassId, {TzVariable::kClassId}},
        {TzVariable::kClassId, {TzVariable::kDescriptionClass}},
        {TzCamGalt::kClassId, {TzCamFile::kClassId}},
        // The Galt drive's pages and theirs.
        {TzLumeq::kClassId,
         {TzMotion::kClassId, 15, TzProgramsFolder::kClassId, -185, -190, -189, -192, -191, TzLumeq::kArchiveClassId,
          TzLumeq::kFileFolderClassId, TzLumeq::kDriverFolderClassId, TzVariablesList::kClassId, 13, 4, -154, -153, 25,
          -161, 12}},
        {TzMotion::kClassId, {1, 7, TzCamGalt::kClassId, 17, 27}},
        {15, {9, 10, 11}},
        {4, {26}},
        {17, {19}},
        {-192, {22}},
        {-191, {23}},
        {-190, {2}},
        {-189, {3}},
        {-185, {14, 28}},
        // The Fenn drives' pages and their operation modes'.
        {-177, {-179, -171, -170, -169, -168, -167, -166, -165, -164, -163, -156}},
        {-178, {-180, -171, -170, -169, -168, -167, -166, -165, -164, -163, -156}},
        {-180, {-176, -175, -174, -173, -172}},
        {-179, {-176, -175, -174}},
    };
    return rules;
}

} // namespace

// Decides whether a row of childClass may stand directly under parentClass. If the parent has a
// holder rule, that rule alone settles the answer; otherwise the families decide. For example,
// -192 may hold 22 but not 23, and the VexaA drive -600 may hold its motor -590 but not -690, the
// motor of VexaT.
bool TzMasterFactory::MayHold(int parentClass, int childClass)
{
    // The return belongs to the match, so a parent with a rule never reaches the family tests,
    // even when the rule says no. Ids are compared as plain numbers, without asking whether the
    // child is in the id list. The root-level question is asked last, only when neither any nor
    // the list has accepted the child.
    for (const HolderRule& rule : HolderRules())
        if (rule.holder == parentClass)
            return rule.any || std::ranges::find(rule.holds, childClass) != rule.holds.end() ||
                   (rule.rootLevel && TzOffLineDBNodeMgr::IsRootLevelClass(childClass));
    // Both numbers can be -1. The parent has to be tested for that before the two are compared,
    // because two legacy classes would otherwise count as members of one family.
    const int parent = FamilyOf(parentClass);
    const int child = FamilyOf(childClass);
    // A legacy or shared class without a rule holds no rows; a drive family's class holds its
    // family's and the index table.
    if (parent < 0)
        return false;
    // FamilyOf(0) is -1, since 0 marks an empty place in the blocks, so the index table has to be
    // recognised by its id. Other children without a family are refused: -600 may hold 0 but not
    // the legacy drive -178.
    if (child < 0)
        return childClass == kIndexTable;
    // The columns are compared, not the beginnings of the names: VexaN is 4 and VexaNB is 5, so
    // the drive -859 may not hold the motor -549. The kind plays no part, which means that within
    // a family this test accepts a page under a page as well as a page under the drive.
    if (parent == child)
        return true;
    // The Tarsk edition reads a VexaA drive as a VexaT drive (DBStorage::UpdateNewClass); the
    // pages the VexaT line has no class of keep their VexaA class.
    return std::string_view(kFamilies[parent]) == "VexaT" && std::string_view(kFamilies[child]) == "VexaA";
}

// Stores the function that makes objects of one id. A refusal means that the tables and the
// registration disagree, which is a programming error, so it is thrown as a logic_error and not
// returned. Registering an id a second time replaces the earlier creator without notice.
void TzMasterFactory::Register(int typeId, Creator creator)
{
    const TypeId* row = FindTypeId(typeId);
    // This also protects the array access at the end: an id that has a row is known to lie in the
    // range that Slot can map.
    if (!row)
        throw std::logic_error("type id " + std::to_string(typeId) + " is not in the factory's table");
    // Keeps the two groups apart. An owner-made id never gets a creator here, so CreateObject
    // returns null for it and the page can only come from its owner.
    if (row->ownerMade)
        throw std::logic_error("type id " + std::to_string(typeId) + " is made by its owner");
    m_creators[Slot(typeId)] = creator;
}

// True only for an id that CreateObject has a creator for. Owner-made ids give false, because
// Register refuses them.
bool TzMasterFactory::IsRegistered(int typeId) const
{
    // The order matters: FindTypeId rejects an id out of range before Slot indexes the creator
    // array.
    return FindTypeId(typeId) && m_creators[Slot(typeId)] != nullptr;
}

// Wider than IsRegistered, since pages made by their owners count too. For -583,
// VexaAControlPanel, this is true while IsRegistered is false and CreateObject returns null. A
// true answer therefore does not mean that the factory can make the object.
bool TzMasterFactory::Knows(int typeId)
{
    const TypeId* row = FindTypeId(typeId);
    return row && (row->ownerMade || m_creators[Slot(typeId)] != nullptr);
}

// The result is -1 for a class that Makes accepts; for other ids the answer of class_names is
// passed on unchanged.
int TzMasterFactory::OwnerMadeNameAttribute(int typeId)
{
    return Makes(typeId) ? -1 : class_names::NameAttributeOf(typeId);
}

// The factory hands itself to class_names along with the two output arguments, so the answer
// relates to the creators registered in this instance.
bool TzMasterFactory::NameOfMade(int typeId, int& attribute, std::string& name)
{
    return class_names::NameOfMade(*this, typeId, attribute, name);
}

// Makes a new object for an id. Callers must expect null, which comes back for an unknown id, an
// owner-made page and a row without a creator alike; IsRegistered and Knows can tell these cases
// apart.
TzObject* TzMasterFactory::CreateObject(int typeId)
{
    const TypeId* row = FindTypeId(typeId);
    if (!row || !m_creators[Slot(typeId)])
        return nullptr;
    // The creator gets the id as well, so that one creator can serve several ids, as with the two
    // TzDrive entries.
    TzObject* object = m_creators[Slot(typeId)](typeId);
    // For a stamped row the requested id is set after construction, which is how the five file ids
    // end up different on one class. Without the flag the class stays as the creator left it. The
    // null test is needed because a creator's result is not checked anywhere else here.
    if (object && row->stamp)
        object->SetClass(typeId);
    // The factory keeps no pointer to the object, so it will not delete it; a result that the
    // caller drops is lost.
    return object;
}
