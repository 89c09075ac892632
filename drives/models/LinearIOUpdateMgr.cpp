#include "drives/models/LinearIOUpdateMgr.h"

namespace {

constexpr int kOstrelInputs[] = {0, 1, 2, 3, 4, 5, 11};
constexpr int kOstrelOutputs[] = {0, 1};
constexpr int kTravexOutputs[] = {0, 1, 2, 3, 4, 5, 6};

} // namespace

LinearIOUpdateMgr::LinearIOUpdateMgr(bool& guard, Translation translation)
    : VexaAnalogIOUpdateMgr(guard), m_translation(translation)
{
    SetWholeTextOnly(true);
}

void LinearIOUpdateMgr::SetMode(int mode)
{
    m_mode = mode;
    if (m_translation == Translation::Ostrel) {
        if (mode == 1)
            SetPins(kOstrelInputs);
        else if (mode == 0)
            SetPins(kOstrelOutputs);
        else
            SetPins({});
        return;
    }
    if (mode == 0)
        SetPins(kTravexOutputs, true);
    else
        SetPins({});
}
