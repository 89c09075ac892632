#include "drives/models/VexaACopyFromVexaN.h"

#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNetworkDrive.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUlongAttribute.h"

namespace {

enum class Rule : unsigned char {
    FromSource,     // the source's text
    Text,           // this text
    Internal,       // this internal value, saved
    TwoBecomesOne,  // the source's text with a '2' in its third character made '1'
    LastTwoZero,    // the source's text with its third and fourth characters '0'
};

struct Step {
    const char* name;
    Rule rule = Rule::FromSource;
    const char* value = nullptr;
};

constexpr Step kSteps[] = {
    {"Serial Port Cfg", Rule::Text, "0005"},
    {"Io Control Authority", Rule::Text, "0000"},
    {"ZYN Motor Model"},
    {"Displayed Units"},
    {"Position Scaling Label"},
    {"Position Scaling Data"},
    {"Velocity Scaling Label"},
    {"Velocity Scaling Data"},
    {"Acceleration Scaling Label"},
    {"Acceleration Scaling Data"},
    {"Operation Modes (Main/Override)", Rule::Text, "Follower/None"},
    {"Selection of 4 Basic Modes", Rule::TwoBecomesOne},
    {"Auxiliary Function Selection 1"},
    {"Auxiliary Function Selection 2"},
    {"Jog Velocity Command"},
    {"Acceleration Time", Rule::Internal, "41667"},
    {"Deceleration Time", Rule::Internal, "41667"},
    {"S-Curve Time"},
    {"Manual Velocity Limit"},
    {"Velocity Limit Mode"},
    {"Velocity Window"},
    {"Up to Velocity"},
    {"Zero Clamp", Rule::Internal, "0"},
    {"Follower", Rule::LastTwoZero},
    {"In Position Size"},
    {"Near Position Size"},
    {"Positive Internal Current Limit"},
    {"Negative Internal Current Limit"},
    {"Positive External Current Limit"},
    {"Negative External Current Limit"},
    {"Maximum Stopping Current"},
    {"Initial Current Bias"},
    {"Current Feedback Squared Integrator Interval"},
    {"RMS Current Feedback Threshold 1"},
    {"RMS Current Feedback Threshold 2"},
    {"Brake Inactive Delay"},
    {"Disable Delay"},
    {"Brake Active Delay"},
    {"Braking Application Velocity"},
    {"Display Monitoring Variable on Status Display Mode"},
    {"Power Sag Warning Enable"},
    {"Power Sag Current Limit"},
    {"Power Sag Current Limit Release Time"},
};

std::string Changed(std::string text, Rule rule)
{
    if (rule == Rule::TwoBecomesOne && text.size() > 2 && text[2] == '2')
        text[2] = '1';
    if (rule == Rule::LastTwoZero)
        for (std::size_t i = 2; i < 4 && i < text.size(); ++i)
            text[i] = '0';
    return text;
}

} // namespace

void CopyParametersFromVexaN(VexaADrive& to, VexaNetworkDrive& from)
{
    to.GetName()->SetAsString(from.GetName()->GetAsString(), TzValueOrigin::Held);
    for (const Step& step : kSteps) {
        TzAttribute& attribute = to.Attr(step.name);
        switch (step.rule) {
        case Rule::Text:
            attribute.SetAsString(step.value, TzValueOrigin::Own);
            break;
        case Rule::Internal:
            static_cast<TzUlongAttribute&>(attribute).SetInternalValue(std::stoul(step.value));
            attribute.Save();
            break;
        default:
            attribute.SetAsString(Changed(from.Attr(step.name).GetAsString(), step.rule), TzValueOrigin::Held);
            break;
        }
    }
    // The analog variants without firmware gates take the source's choice as it is.
    const bool gated = to.Family().firmwareGates;
    const std::uint32_t version = gated ? to.FirmwareVersion() : to.Family().builtVersion;
    if (!gated || version >= 512)
        to.Attr("STO Circuit Verification Mode")
            .SetAsString(!gated || from.FirmwareVersion() >= 512 ? from.Attr("STO Circuit Verification Mode").GetAsString()
                                                                  : std::string("Disable"), TzValueOrigin::Held);
}
