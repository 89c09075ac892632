#include "drives/pdo/OstrelPdoFamily.h"
#include "drives/pdo/OstrelPdoTables.h"
#include "drives/pdo/TzOperationModeFamily.h"

namespace {

// The shared entries the Ostrel pages do not show: the end velocity and the position and
// velocity offsets.
constexpr int kLeftOut[] = {0x296082, 0x2960B0, 0x2960B1};

} // namespace

const TzOperationModeFamily& OstrelOperationModes()
{
    static const TzOperationModeFamily family{
        .configClass = -1149,
        .modeClasses = {-1148, -1147, -1146, -1145, -1144},
        .version = 0x100,
        .helpTopic = 2121,
        .pageHelpTopic = 2122,
        .pagePropsHelp = 2167,
        .ppFrom = 0,
        .ecatObjects = OstrelPdo,
        .leftOut = kLeftOut,
        .axisStep = ostrel_pdo::kProfileAxisStep,
    };
    return family;
}
