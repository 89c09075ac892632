/*
 * Builds a page from a four-digit composite parameter and a choice that stands for one of its
 * digits, then lists both as properties.
 */
#include "drives/tuning/LinearBodePlot.h"

#include "framework/model/TzAttribute.h"

#include <array>

namespace {

using namespace drive_param;

// One option for each digit from the amplitude row's minText "0" to its maxText "7"; change the
// ends together.
constexpr std::array<Option, 8> kAmplitudes{
    {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}}};
constexpr OptionList kAmplitudeList{Options::Long, 2, std::span<const Option>(kAmplitudes)};

// Parameter 4.26 holds the Bode plot settings one digit each; the amplitude is digit 2.
constexpr Def kBodePlot[] = {
    {.id = 426, .name = "Bode Plot Configuration", .kind = Kind::Composite, .valueKind = Value::Text,
     .value = "0400", .flags = Hidden | Bitfield},
    {.id = -1, .name = "Excitation Amplitude", .kind = Kind::Choice, .valueKind = Value::Text, .value = "4",
     .composite = "Bode Plot Configuration", .start = 1, .length = 1, .options = &kAmplitudeList, .minText = "0",
     .maxText = "7"},
};

} // namespace

LinearBodePlot::LinearBodePlot() = default;

void LinearBodePlot::Init()
{
    TzObject::Init();
    m_params.Build(kBodePlot);
    m_params.LinkRefreshPartners();
    // Matches the digit inside the composite's initial value: "0400" from position 1, counted from
    // 0 on the left, for length 1 is "4".
    GetExcitationAmplitude().SetDefaultValue("4");
    AddProperty(&m_params.Get("Bode Plot Configuration"));
    AddProperty(&GetExcitationAmplitude());
}
