#pragma once
// A number range for the entered text; each end inclusive or exclusive.

#include "framework/model/TzValidation.h"

#include <limits>

class TZTOOLS_API TzRangeValidation : public TzValidation {
public:
    bool Test(std::string& message) override;
    // Whether the value passes (`shown` in displayed units, `stored` unscaled), with the
    // message Test gives when it does not. Shows nothing.
    virtual bool Admits(double shown, double stored, std::string& message);
    // A limit for a message: a whole number whole ("8388607", which can be typed back),
    // any other by the given conversion ("%g"...).
    static std::string LimitText(const char* number, double limit);


    virtual double GetMax() const { return m_max; }
    virtual double GetMin() const { return m_min; }
    virtual void SetMax(double max) { m_max = max; }
    virtual void SetMin(double min) { m_min = min; }
    void SetInclusiveMin(bool inclusive) { m_inclusiveMin = inclusive; }
    void SetInclusiveMax(bool inclusive) { m_inclusiveMax = inclusive; }
    bool IsInclusiveMin() const { return m_inclusiveMin; }
    bool IsInclusiveMax() const { return m_inclusiveMax; }

protected:
    // Which end a value breaks, if any.
    enum class Breach { None, BelowMin, AtMin, AboveMax, AtMax };
    Breach Check(double value) const;
    // The message of a breach with its limit formatted by the given conversion ("%g"...).
    static std::string Message(Breach breach, const char* number, double limit);

private:
    bool m_inclusiveMax = true;
    bool m_inclusiveMin = true;
    double m_min = std::numeric_limits<double>::lowest();
    double m_max = std::numeric_limits<double>::max();
};
