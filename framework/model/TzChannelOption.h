#pragma once
// One signal a scope channel can record: the drive's code for it, its name, its units and
// the scale that turns raw samples into display values.

#include "framework/model/TzModelExport.h"

#include <cstdint>
#include <string>

class TzChannelScale;
class TzUnits;

class TZTOOLS_API TzChannelOption {
public:
    // Units and scale are not owned.
    TzChannelOption(std::uint32_t index, TzChannelScale* scale, TzUnits* units, bool analog, bool data16);
    TzChannelOption(const TzChannelOption&) = default;
    TzChannelOption& operator=(const TzChannelOption&) = default;
    virtual ~TzChannelOption() = default;

    virtual TzChannelScale* GetScaleObject() { return m_pScale; }
    virtual TzUnits* GetUnitsObject() { return m_pUnits; }
    void SetScaleObject(TzChannelScale* scale) { m_pScale = scale; }
    void SetUnitsObject(TzUnits* units) { m_pUnits = units; }

    std::uint32_t GetIndex() const { return m_index; }
    void SetIndex(std::uint32_t index) { m_index = index; }
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    void SetName(int stringId);
    bool IsName(const std::string& name) const { return m_name == name; }
    bool IsName(int stringId) const;
    const std::string& GetText2() const { return m_text2; }
    void SetText2(const std::string& text) { m_text2 = text; }
    bool IsAnalogType() const { return m_bAnalog; }
    void SetAnalogType(bool analog) { m_bAnalog = analog; }
    bool Is16BitData() const { return m_b16Bit; }
    void Set16BitData(bool data16) { m_b16Bit = data16; }
    bool GetFlag() const { return m_bFlag; }

private:
    std::uint32_t m_index;
    bool m_b16Bit;
    bool m_bFlag = true;
    bool m_bAnalog;
    std::string m_name;
    std::string m_text2;
    TzUnits* m_pUnits;
    TzChannelScale* m_pScale;
};
