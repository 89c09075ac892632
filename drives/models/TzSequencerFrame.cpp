#include "drives/models/TzSequencerFrame.h"

#include "framework/model/TzStringAttribute.h"

namespace {
using namespace drive_param;
constexpr Def kFrame[] = {
    {.id = 128, .name = "Load", .kind = Kind::Float, .flags = ReadOnly, .firstVersion = 1},
    {.id = 129, .name = "Peak Load", .kind = Kind::Float, .flags = ReadOnly, .firstVersion = 1},
};
constexpr const char* kStatus[] = {"Load", "Peak Load"};
} // namespace

void TzSequencerFrame::Init()
{
    TzDrivePage::Init();
    GetName()->Define(-1);
    Define(kFrame, {}, kStatus);
    m_reset.SetObject(this);
    m_reset.Define(128);
    m_reset.SetFirstVersion(1);
    m_reset.SetEnabled(true);
    AddCommand(&m_reset);
}
