#pragma once
// Supplies the units text of the attributes that observe it. The base holds a fixed
// text; the program derives one class per quantity and drive family that computes the
// text from the drive's attributes, sends reason 11 when it changes and 3 when it goes.

#include "framework/model/TzModelExport.h"
#include "framework/model/TzMvcModel.h"

#include <string>

class TzObject;

class TZTOOLS_API TzUnits : public TzMvcModel, public platform::Observer {
public:
    TzUnits() = default;
    ~TzUnits() override = default;

    void SetObject(TzObject* object) { m_object = object; }
    TzObject* GetObject() const { return m_object; }

    virtual std::string GetUnits() { return m_units; }
    // Stores the text; sends nothing.
    virtual void SetBaseUnits(const std::string& units) { m_units = units; }

    void OnUpdate(platform::Subject*, platform::Message*) override {}

private:
    TzObject* m_object = nullptr;
    std::string m_units;
};
