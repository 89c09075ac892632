#pragma once
// The check of a gear ratio text "master:follower" typed for a ratio attribute. Each part
// is validated by its count attribute (which shows its own message). Two variants:
// - Plain: two unsigned numbers around a colon; the counts validate the parts and nothing
//   is written here.
// - Strict: each part holds only the characters "-1234567890"; once both counts accept
//   their parts, the counts are set to the numbers they validated and the ratio text to
//   "master:follower" (0010:3 becomes 10:3).
// A refused text changes neither count nor the ratio text.

#include "framework/model/TzValidation.h"

class TzAttribute;

namespace vexaa_units {

class GearRatioCheck : public TzValidation {
public:
    enum class Variant { Plain, Strict };

    bool Test(std::string& message) override;

protected:
    GearRatioCheck(TzAttribute* master, TzAttribute* follower, Variant variant);

private:
    bool TestStrict(const std::string& before, const std::string& after, std::string& message);

    TzAttribute* m_master;
    TzAttribute* m_follower;
    Variant m_variant;
};

} // namespace vexaa_units

#define TZ_VAL_GEAR_RATIO(NAME, VARIANT)                                                                      \
    class NAME final : public vexaa_units::GearRatioCheck {                                                   \
    public:                                                                                                   \
        NAME(TzAttribute* master, TzAttribute* follower) : GearRatioCheck(master, follower, Variant::VARIANT) \
        {                                                                                                     \
        }                                                                                                     \
    }

TZ_VAL_GEAR_RATIO(SoltValGearRatio, Plain);
TZ_VAL_GEAR_RATIO(PramoValGearRatio, Plain);
TZ_VAL_GEAR_RATIO(VexaABValGearRatio, Strict);
TZ_VAL_GEAR_RATIO(VexaADValGearRatio, Strict);
TZ_VAL_GEAR_RATIO(VexaAValGearRatio, Strict);
TZ_VAL_GEAR_RATIO(VexaTValGearRatio, Strict);
TZ_VAL_GEAR_RATIO(VexaNBValGearRatio, Strict);
TZ_VAL_GEAR_RATIO(VexaNVValGearRatio, Strict);
TZ_VAL_GEAR_RATIO(VexaNDValGearRatio, Strict);
TZ_VAL_GEAR_RATIO(VexaNValGearRatio, Strict);
TZ_VAL_GEAR_RATIO(OstrelValGearRatio, Strict);
TZ_VAL_GEAR_RATIO(QuenValGearRatio, Strict);
TZ_VAL_GEAR_RATIO(TravexValGearRatio, Strict);
TZ_VAL_GEAR_RATIO(BrennValGearRatio, Strict);

#undef TZ_VAL_GEAR_RATIO
