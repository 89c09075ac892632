#pragma once
// The number format of the one attribute it is attached to (which owns it): a printf
// format with one floating-point conversion. Derived formats that show more than a
// number (a time as m:ss) override both directions.

#include "framework/model/TzModelExport.h"
#include "framework/model/TzMvcModel.h"

#include <string>

class TZTOOLS_API TzFormat : public TzMvcModel {
public:
    TzFormat() = default;
    // Sends reason 3, so the owning attribute lets go of it.
    ~TzFormat() override;

    // Stores the format and sends reason 0 (the attribute redisplays), changed or not.
    void SetFormatString(const std::string& format);
    const std::string& GetFormatString() const { return m_format; }

    // The value through the format text.
    virtual void Format(std::string& text, double value);
    // One number read from the text; false unless exactly one was read.
    virtual bool Unformat(const std::string& text, double& value);

private:
    std::string m_format;
};
