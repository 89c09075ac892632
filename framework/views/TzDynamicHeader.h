#pragma once
// Names a row by the value of another attribute (an object's name attribute, say) and
// follows its changes.

#include "framework/views/TzRowHeader.h"
#include "platform/Observer.h"

class TzAttribute;

class TZTOOLS_API TzDynamicHeader : public TzRowHeader, public platform::Observer {
public:
    explicit TzDynamicHeader(TzAttribute* name);
    TzDynamicHeader(const TzDynamicHeader& other);
    TzDynamicHeader& operator=(const TzDynamicHeader& other);
    ~TzDynamicHeader() override;

    TzAttribute* GetName() const { return m_name; }
    void Refresh() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    void Observe(TzAttribute* name);

    TzAttribute* m_name = nullptr;
};
