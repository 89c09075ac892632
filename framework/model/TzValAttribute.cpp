/*
 * Converts between stored and displayed numbers, and passes changes of the scale and format
 * objects on to the attribute's own observers. A stored value goes through the scale object, if
 * there is one, and then through the constant factor. Display text comes from the format object or
 * from a fixed number of decimals. Derived classes supply the value itself.
 */
#include "framework/model/TzValAttribute.h"

#include "framework/model/TzDerivedWrite.h"
#include "framework/model/TzFormat.h"
#include "framework/model/TzScale.h"
#include "platform/CText.h"

#include <cmath>

TzValAttribute::TzValAttribute(TzDevice*& device, int dataSize) : TzAttribute(device), m_dataSize(dataSize) {}

TzValAttribute::~TzValAttribute()
{
    UpdateAllObservers(TzUpdate::Destroying);
    StopObserving(m_pScale);
    // The pointer is copied before StopObserving gets the member, so the delete does not depend on
    // what that call leaves in m_pFormat.
    TzFormat* format = m_pFormat;
    StopObserving(m_pFormat);
    delete format;
}

void TzValAttribute::SetScale(double factor)
{
    // ScaleToDisplay divides by this factor, so 0 must never get in; the earlier factor stays.
    if (factor != 0)
        m_scale = factor;
}

void TzValAttribute::SetScaleObject(TzScale* scale)
{
    StopObserving(m_pScale);
    m_pScale = scale;
    if (m_pScale)
        m_pScale->AddObserver(this);
}

void TzValAttribute::SetFormat(TzFormat* format)
{
    TzFormat* previous = m_pFormat;
    StopObserving(m_pFormat);
    // Setting the current format again must not delete it: it is only observed anew.
    if (previous != format)
        delete previous;
    m_pFormat = format;
    if (m_pFormat)
        m_pFormat->AddObserver(this);
}

double TzValAttribute::GetIncrement() const
{
    // With precision 2 the finest step is 0.01: an increment of 0.05 is used as it is, while 0.001
    // or 0 gives 0.01. The attribute's own precision counts here, even with a scale object
    // attached.
    const double finest = std::pow(10.0, -m_precision);
    return m_increment > 0 && m_increment >= finest ? m_increment : finest;
}

std::string TzValAttribute::GetIncrAsString()
{
    return platform::FormatC("%g", GetIncrement());
}

int TzValAttribute::DisplayPrecision()
{
    return m_pScale ? m_pScale->GetPrecision() : m_precision;
}

std::string TzValAttribute::FormatDisplayed(double value)
{
    if (m_pFormat) {
        std::string text;
        m_pFormat->Format(text, value);
        return text;
    }
    return platform::FormatC("%.*f", DisplayPrecision(), value);
}

bool TzValAttribute::ReadDisplayed(const std::string& text, double& value)
{
    if (m_pFormat)
        return m_pFormat->Unformat(text, value);
    return platform::ScanC(text, "%lf", &value) == 1;
}

bool TzValAttribute::ScaleToDisplay(double& value)
{
    if (m_pScale && !m_pScale->ScaleValue(value))
        return false;
    // Without a scale object, a stored 1234 with factor 10 shows as 123.4.
    value /= m_scale;
    return true;
}

bool TzValAttribute::UnscaleFromDisplay(double& value)
{
    if (m_pScale && !m_pScale->UnscaleValue(value))
        return false;
    value *= m_scale;
    return true;
}

bool TzValAttribute::CanConvert()
{
    // Only the success of the conversion matters; the converted 0 is thrown away.
    double probe = 0;
    return ScaleValue(probe);
}

bool TzValAttribute::SetComputedValue(double value)
{
    return CanConvert() && SetValue(value, TzValueOrigin::Own);
}

void TzValAttribute::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    // A change of the scale or the format announces the value again, unchanged: the
    // program's own notice, whoever changed the scale.
    const TzDerivedWrite announced{TzDerivedWrite::ByProgram{}, {this}};
    if (m_pScale && subject == static_cast<platform::Subject*>(m_pScale)) {
        if (reason == TzUpdate::ValueChanged) {
            // Observers hear of the new scale before they are told to read the value again.
            UpdateAllObservers(TzUpdate::ScaleChanged);
            UpdateAllObservers(TzUpdate::ValueChanged);
        } else if (reason == TzUpdate::Destroying) {
            // Let go before the announcement, so that observers reading the value back no longer
            // reach the dying scale; the constant factor and own precision then apply.
            StopObserving(m_pScale);
            UpdateAllObservers(TzUpdate::ValueChanged);
        }
    } else if (m_pFormat && subject == static_cast<platform::Subject*>(m_pFormat)) {
        if (reason == TzUpdate::ValueChanged) {
            UpdateAllObservers(TzUpdate::ValueChanged);
        } else if (reason == TzUpdate::Destroying) {
            // The format is being destroyed by someone else: let go without deleting it again.
            StopObserving(m_pFormat);
            UpdateAllObservers(TzUpdate::ValueChanged);
        }
    } else {
        TzAttribute::OnUpdate(subject, message);
    }
}
