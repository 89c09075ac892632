#include "drives/units/UnitObjectSet.h"

#include "drives/motor/SoltMotor.h"
#include "drives/motor/TzMotorValues.h"

#include <cstring>
#include <utility>

namespace vexaa_units {

namespace {

class RowScale final : public RuleScale {
public:
    RowScale(TzObject* owner, Lookup lookup, const FamilyUnits& family, Quantity quantity)
        : RuleScale(owner, std::move(lookup), family, quantity)
    {
    }
};

class RowUnits final : public RuleUnits {
public:
    RowUnits(TzObject* owner, Lookup lookup, const FamilyUnits& family, Text text)
        : RuleUnits(owner, std::move(lookup), family, text)
    {
    }
};

// The analog outputs' units: the selected signal's units per volt, from the signal list of
// the drive's output page.
class RowAnalogOut final : public AnalogOutUnits {
public:
    RowAnalogOut(TzObject* owner, Lookup lookup, std::span<const char* const> sources, const char* fixedText)
        : AnalogOutUnits(owner, std::move(lookup), sources, {}, fixedText)
    {
    }
};

constexpr UnitObjectRow AnalogOut(int channel, const char* perVolt = nullptr)
{
    return {.kind = channel == 1 ? "AnalogOut1Units" : "AnalogOut2Units", .scale = false, .analogOutput = channel,
            .perVoltText = perVolt};
}

constexpr UnitObjectRow Scale(const char* kind, Quantity quantity, const FamilyUnits* family = nullptr)
{
    return {.kind = kind, .scale = true, .quantity = quantity, .family = family};
}

constexpr UnitObjectRow Units(const char* kind, Text text)
{
    return {.kind = kind, .scale = false, .text = text};
}

// The objects of the network and linear families, in the order their drives observe them.
#define TZ_NETWORK_ROWS_HEAD                                                                                  \
    Scale("VelocityScale", Quantity::Velocity)
#define TZ_NETWORK_ROWS_TAIL                                                                                  \
    Units("VelocityUnits", Text::Velocity), Scale("PositionScale", Quantity::Position),                      \
        Scale("PositionMeterScale", Quantity::PositionMeter), Scale("AccelScale", Quantity::Accel),            \
        Scale("CurrentScale", Quantity::Current), Units("PositionUnits", Text::Position),                      \
        Units("AccelUnits", Text::Accel), Units("AccelUserUnits", Text::AccelUser),                            \
        Units("VelocityUserUnits", Text::VelocityUser), Scale("AnalogVelocityScale", Quantity::AnalogVelocity), \
        Units("AnalogVelocityUnits", Text::AnalogVelocity)

constexpr UnitObjectRow kVexaNRows[] = {TZ_NETWORK_ROWS_HEAD, TZ_NETWORK_ROWS_TAIL,
                                        Units("ViscousFrictionCoefficientUnits", Text::ViscousFriction)};
constexpr UnitObjectRow kVexaNBRows[] = {TZ_NETWORK_ROWS_HEAD,
                                         Scale("VelocityScale100", Quantity::VelocityHundredths, &kVexaABUnits),
                                         TZ_NETWORK_ROWS_TAIL,
                                         Units("ViscousFrictionCoefficientUnits", Text::ViscousFriction)};
#define TZ_IN_POSITION_ROWS                                                                                   \
    TZ_NETWORK_ROWS_HEAD, TZ_NETWORK_ROWS_TAIL, Units("ViscousFrictionCoefficientUnits", Text::ViscousFriction), \
        Units("TuningInPositionSizeUnits", Text::InPositionSize)
constexpr UnitObjectRow kVexaNDRows[] = {TZ_IN_POSITION_ROWS, AnalogOut(1, "%/Volt"), AnalogOut(2, "%/Volt")};
constexpr UnitObjectRow kInPositionRows[] = {TZ_IN_POSITION_ROWS, AnalogOut(1), AnalogOut(2)};
#undef TZ_IN_POSITION_ROWS
constexpr UnitObjectRow kTravexRows[] = {TZ_NETWORK_ROWS_HEAD, TZ_NETWORK_ROWS_TAIL};

#undef TZ_NETWORK_ROWS_HEAD
#undef TZ_NETWORK_ROWS_TAIL

struct FamilyRows {
    const char* word;
    std::span<const UnitObjectRow> rows;
};

constexpr FamilyRows kFamilies[] = {
    {.word = "VexaN", .rows = kVexaNRows},      {.word = "VexaNV", .rows = kVexaNRows},
    {.word = "VexaNB", .rows = kVexaNBRows},    {.word = "VexaND", .rows = kVexaNDRows},
    {.word = "Ostrel", .rows = kInPositionRows}, {.word = "Quen", .rows = kInPositionRows},
    {.word = "Travex", .rows = kTravexRows},
};

} // namespace

namespace {

// The attribute of the source key among the pairs; null when none has it.
TzAttribute* KeyedSource(std::initializer_list<std::pair<const char*, TzAttribute*>> sources, const char* name)
{
    for (const auto& [key, attribute] : sources)
        if (std::strcmp(name, key) == 0)
            return attribute;
    return nullptr;
}

} // namespace

TzAttribute* MotorSource(TzMotorValues* motor, const char* name)
{
    if (!motor)
        return nullptr;
    return KeyedSource({{kMotorType, &motor->GetMotorType()},
                        {kMaxLinearSpeed, &motor->GetMaxLinearSpeed()},
                        {kMaxRotarySpeed, &motor->GetMaxRotarySpeed()},
                        {kContinuousCurrent, &motor->GetContinuousCurrent()},
                        {kEncoderLines, &motor->GetEncoderLines()}},
                       name);
}

TzAttribute* MotorSource(SoltMotor* motor, const char* name)
{
    if (!motor)
        return nullptr;
    return KeyedSource({{kMotorType, &motor->GetMotorType()},
                        {kMaxLinearSpeed, &motor->GetMaxLinearSpeed()},
                        {kMaxRotarySpeed, &motor->GetMaxRotarySpeed()},
                        {kContinuousCurrent, &motor->GetContinuousCurrent()}},
                       name);
}

std::span<const UnitObjectRow> UnitObjectSet::RowsOf(const std::string& familyWord)
{
    for (const FamilyRows& family : kFamilies)
        if (familyWord == family.word)
            return family.rows;
    return {};
}

UnitObjectSet::UnitObjectSet(TzObject* owner, Lookup lookup, const char* familyWord)
{
    for (const UnitObjectRow& row : RowsOf(familyWord ? familyWord : "")) {
        const FamilyUnits& family = row.family ? *row.family : kVexaAUnits;
        if (row.scale) {
            auto made = std::make_unique<RowScale>(owner, lookup, family, row.quantity);
            RuleScale* object = made.get();
            m_observe.push_back([object] { object->ObserveSources(); });
            m_scales.emplace_back(row.kind, std::move(made));
        } else {
            std::unique_ptr<SourceUnits> made;
            if (row.analogOutput)
                made = std::make_unique<RowAnalogOut>(owner, lookup, AnalogOutSources(row.analogOutput),
                                                      row.perVoltText);
            else
                made = std::make_unique<RowUnits>(owner, lookup, family, row.text);
            SourceUnits* object = made.get();
            m_observe.push_back([object] { object->ObserveSources(); });
            m_units.emplace_back(row.kind, std::move(made));
        }
    }
}

UnitObjectSet::~UnitObjectSet() = default;

void UnitObjectSet::ObserveAll()
{
    for (const auto& observe : m_observe)
        observe();
}

TzScale* UnitObjectSet::ScaleOf(const std::string& kind) const
{
    for (const auto& [name, object] : m_scales)
        if (kind == name)
            return object.get();
    return nullptr;
}

TzUnits* UnitObjectSet::UnitsOf(const std::string& kind) const
{
    for (const auto& [name, object] : m_units)
        if (kind == name)
            return object.get();
    return nullptr;
}

} // namespace vexaa_units
