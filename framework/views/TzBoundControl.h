#pragma once
// What every control bound to a model shares: it observes the model (not owned) from
// SetMvcData until it is destroyed, and shows it at once with the given reasons.

#include "framework/views/TzViewsExport.h"
#include "platform/Observer.h"

#include <initializer_list>

class TzMvcModel;

class TZTOOLS_API TzBoundControl : public platform::Observer {
public:
    TzBoundControl() = default;
    TzBoundControl(const TzBoundControl&) = delete;
    TzBoundControl& operator=(const TzBoundControl&) = delete;
    ~TzBoundControl() override;

    TzMvcModel* GetModel() const { return m_model; }

protected:
    // Observes the model, then sends the control the reasons in order.
    void Bind(TzMvcModel* model, std::initializer_list<int> reasons);
    // The reason of a message from the bound model, or -1.
    int ReasonFrom(platform::Subject* subject, platform::Message* message) const;

private:
    TzMvcModel* m_model = nullptr;
};
