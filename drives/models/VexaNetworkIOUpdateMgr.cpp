#include "drives/models/VexaNetworkIOUpdateMgr.h"

#include "drives/models/VexaDriveCommon.h"

namespace {

constexpr int kNoPins[] = {0};
constexpr int kInputPins[] = {0, 1, 2, 3, 4, 9, 10, 11};
constexpr int kOutputPins[] = {0, 1, 2, 3};

} // namespace

VexaNetworkIOUpdateMgr::VexaNetworkIOUpdateMgr(bool& guard) : VexaAnalogIOUpdateMgr(guard)
{
    SetWholeTextOnly(true);
    SetPins(kNoPins);  // until the page says which kind of signals it holds
}

void VexaNetworkIOUpdateMgr::SetSignalKind(SignalKind kind, bool followsEdition)
{
    m_kind = kind;
    if (kind == SignalKind::None)
        SetPins(kNoPins);
    else if (followsEdition && vexa_drive::HbrEdition())
        SetPins({});
    else if (kind == SignalKind::Inputs)
        SetPins(kInputPins);
    else
        SetPins(kOutputPins);
}
