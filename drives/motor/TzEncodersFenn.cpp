#include "drives/motor/TzEncodersFenn.h"

#include "framework/model/TzAttribute.h"

#include <array>
#include <stdexcept>

namespace {

using namespace drive_param;

constexpr int kDriveWithoutIndexing = -177;

constexpr Option kSources[] = {{1, "Auxiliary Encoder"}, {0, "Motor Encoder"}};
constexpr OptionList kSourceList{Options::Long, 1, kSources};
constexpr Option kInterpolations[] = {{0, "x4"},   {1, "x8"},   {2, "x16"},  {3, "x32"}, {4, "x64"},
                                      {5, "x128"}, {6, "x256"}, {7, "x512"}, {8, "x1024"}};
constexpr OptionList kInterpolationList{Options::Long, 1, kInterpolations};

constexpr Def kEncoders[] = {
    {.id = 0x2CFFFF, .name = "Position Feedback Source", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "0", .options = &kSourceList},
    {.id = 0xEDFFFF, .name = "Motor Encoder Interpolation", .kind = Kind::Choice, .valueKind = Value::Index,
     .value = "6", .options = &kInterpolationList, .flags = Hidden},
    {.id = 0x18DFFFF, .name = "Smart Encoder Type", .kind = Kind::Ulong, .size = 2, .valueKind = Value::Internal,
     .value = "0", .flags = ReadOnly},
};
constexpr const char* kProperties[] = {"Position Feedback Source", "Motor Encoder Interpolation"};

} // namespace

void TzEncodersFenn::Init()
{
    TzDrivePage::Init();
    Define(kEncoders, kProperties, {});
    if (GetParent() && GetParent()->GetClass() == kDriveWithoutIndexing) {
        TzAttribute& source = Attr("Position Feedback Source");
        source.Define(-1);
        source.SetHidden(true);
    }
}

int TzEncodersFenn::GetInterpolationFactor(int index)
{
    static constexpr std::array<int, 11> kFactors{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};
    if (index < 0 || index >= static_cast<int>(kFactors.size()))
        throw std::out_of_range("no interpolation factor for " + std::to_string(index));
    return kFactors[static_cast<std::size_t>(index)];
}
