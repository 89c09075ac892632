#pragma once
// Base of the scaled numeric attributes: the drive stores an integer of `data size`
// bytes, the user sees it divided by a scale (a constant factor, a TzScale object, or
// both) with a number of decimals, or through a TzFormat.

#include "framework/model/TzAttribute.h"

class TzFormat;
class TzScale;

class TZTOOLS_API TzValAttribute : public TzAttribute {
public:
    TzValAttribute(TzDevice*& device, int dataSize);
    // Sends reason 3, lets go of the scale object and deletes the format object.
    ~TzValAttribute() override;

    // A factor of 0 is ignored.
    void SetScale(double factor);
    double GetScale() const { return m_scale; }
    // Observed, not owned: the drive's scale objects serve many attributes.
    void SetScaleObject(TzScale* scale);
    TzScale* GetScaleObject() const { return m_pScale; }
    // Owned: the previous format object is deleted.
    void SetFormat(TzFormat* format);
    TzFormat* GetFormat() const { return m_pFormat; }
    // A negative count is stored as 0.
    void SetPrecision(int precision) { m_precision = precision < 0 ? 0 : precision; }
    int GetPrecision() const { return m_precision; }
    void SetHex(bool hex) { m_bHex = hex; }
    bool IsHex() const { return m_bHex; }
    int GetDataSize() const { return m_dataSize; }
    virtual void SetIncrement(double increment) { m_increment = increment; }
    // The spin step: the increment, but never finer than the last shown decimal.
    double GetIncrement() const;
    virtual std::string GetIncrAsString();

    bool Validate(const std::string& text) override { return TzAttribute::Validate(text); }

    // The test text in stored units (unrounded); false when it is not a number or the
    // scale object cannot convert it.
    virtual bool GetUnscaledTestValue(double& value) = 0;
    // The displayed value.
    virtual double GetValue() = 0;
    // Stored to displayed units; false when the scale object cannot convert.
    virtual bool ScaleValue(double& value) = 0;
    // Sets the value from displayed units by where it comes from (TzValueOrigin): a given
    // one is held to the row's range.
    virtual bool SetValue(double value, TzValueOrigin origin) = 0;
    // Whether the scale object can convert now (always, without one).
    bool CanConvert();
    // Sets a value in displayed units that the program worked out itself, from values read
    // from the drive, not one the user typed. While the scale object cannot convert, nothing
    // is set and nothing is said: the attribute reads "Scaling Error" as it did, and the
    // value is worked out again once the scale can. False then.
    bool SetComputedValue(double value);

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

protected:
    // Decimals of the display text: the scale object's while one is attached.
    int DisplayPrecision();
    // A displayed number as text: through the format object, else with the decimals.
    std::string FormatDisplayed(double value);
    // A number read from a text: through the format object, else one "%lf" number.
    bool ReadDisplayed(const std::string& text, double& value);
    // Displayed = scale object's conversion / scale factor.
    bool ScaleToDisplay(double& value);
    // Stored (unrounded) = scale factor x scale object's conversion.
    bool UnscaleFromDisplay(double& value);

private:
    bool m_bHex = false;
    double m_scale = 1.0;
    int m_dataSize;
    int m_precision = 0;
    double m_increment = 0.0;
    TzScale* m_pScale = nullptr;
    TzFormat* m_pFormat = nullptr;
};
