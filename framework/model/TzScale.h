#pragma once
// Supplies the factor f between stored and shown values (shown = stored / f) and the
// decimals of the attributes that observe it. Derived classes compute the factor from
// the drive's attributes, send reason 0 when it changes and 3 when they go.

#include "framework/model/TzModelExport.h"
#include "framework/model/TzMvcModel.h"

class TzObject;

class TZTOOLS_API TzScale : public TzMvcModel, public platform::Observer {
public:
    TzScale() = default;
    ~TzScale() override = default;

    void SetObject(TzObject* object) { m_object = object; }
    TzObject* GetObject() const { return m_object; }

    // Decimals of a value shown through this scale.
    virtual int GetPrecision() = 0;
    // The factor; false when none can be given now.
    virtual bool GetScaleFactor(double& factor) = 0;
    // Stored to shown: value / f. Without a factor the value stays and the result is false.
    virtual bool ScaleValue(double& value);
    // Shown to stored: value * f. Without a factor the value stays and the result is false.
    virtual bool UnscaleValue(double& value);

    void OnUpdate(platform::Subject*, platform::Message*) override {}

private:
    TzObject* m_object = nullptr;
};
