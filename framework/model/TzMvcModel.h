#pragma once
// Base of every model class: keeps observers and sends them TzUpdate messages.
// Delivery runs newest observer first; see platform/Observer.h for re-entrancy.

#include "framework/model/TzModelExport.h"
#include "framework/model/TzUpdate.h"
#include "platform/Observer.h"

class TZTOOLS_API TzMvcModel : public platform::Subject {
public:
    TzMvcModel() = default;
    TzMvcModel(const TzMvcModel&) = default;
    TzMvcModel& operator=(const TzMvcModel&) = default;
    ~TzMvcModel() override = default;

    void AddObserver(platform::Observer* observer) override;
    void RemoveObserver(platform::Observer* observer) override;
    // Sends the message to every observer but `except` (the originator; null for all).
    virtual void UpdateAllObservers(platform::Observer* except, TzUpdate* message);
    // Builds a message with the reason and sends it to everybody.
    void UpdateAllObservers(int reason);

    virtual bool IsModified() const { return false; }
};
