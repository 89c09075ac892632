#pragma once
// Supplies the default text of the one attribute it is attached to (which owns it).
// Derived classes choose between the base default and the default for a linear motor,
// send reason 16 when the choice changes and 3 when they go.

#include "framework/model/TzModelExport.h"
#include "framework/model/TzMvcModel.h"

#include <string>

class TzAttribute;
class TzObject;

class TZTOOLS_API TzDefault : public TzMvcModel, public platform::Observer {
public:
    TzDefault() = default;
    ~TzDefault() override;

    void SetObject(TzObject* object) { m_object = object; }
    TzObject* GetObject() const { return m_object; }

    virtual std::string GetDefault() { return m_baseDefault; }
    // Store the texts; send nothing.
    virtual void SetBaseDefault(const std::string& text) { m_baseDefault = text; }
    virtual void SetLinearDefault(const std::string& text) { m_linearDefault = text; }

    // Remembers the drive's motor-type attribute and observes it (the first one given is
    // kept): a change of it sends reason 16, its going makes the default forget it.
    void AttachMotorType(TzAttribute* motorType);

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

protected:
    const std::string& GetBaseDefault() const { return m_baseDefault; }
    const std::string& GetLinearDefault() const { return m_linearDefault; }
    // Null until attached, and again once the attribute is gone.
    TzAttribute* GetMotorType() const { return m_motorType; }

private:
    TzObject* m_object = nullptr;
    std::string m_baseDefault;
    std::string m_linearDefault;
    TzAttribute* m_motorType = nullptr;
};
