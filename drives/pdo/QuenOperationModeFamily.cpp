#include "drives/pdo/OstrelPdoTables.h"
#include "drives/pdo/QuenPdoFamily.h"
#include "drives/pdo/TzOperationModeFamily.h"

// The Ostrel mode pages with the Quen drive's classes, help and EtherCAT objects: the same
// entries of the axis's own CiA 402 page; the configuration node reports its line only in
// the full report.
const TzOperationModeFamily& QuenOperationModes()
{
    static const TzOperationModeFamily family{
        .configClass = -949,
        .modeClasses = {-948, -947, -946, -945, -944},
        .version = 0x104,
        .helpTopic = 1820,
        .pageHelpTopic = 1821,
        .pagePropsHelp = 1870,
        .ppFrom = 0,
        .ecatObjects = QuenPdo,
        .diffReportLine = false,
        .leftOut = OstrelOperationModes().leftOut,
        .axisStep = ostrel_pdo::kProfileAxisStep,
    };
    return family;
}
