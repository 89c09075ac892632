#pragma once
// The reset question of a drive whose written parameter takes effect only after a reset
// (the Vexa lines, Solt, Brenn): asked once at the next idle notification, however often it
// was scheduled meanwhile.

#include "platform/Observer.h"

#include <functional>

class TzDevice;

class VexaDeferredReset : public platform::Observer {
public:
    explicit VexaDeferredReset(std::function<void()> ask) : m_ask(std::move(ask)) {}
    ~VexaDeferredReset() override;
    VexaDeferredReset(const VexaDeferredReset&) = delete;
    VexaDeferredReset& operator=(const VexaDeferredReset&) = delete;

    // Nothing without a device, off line, or while the question is pending.
    void Schedule(TzDevice* device);
    bool IsPending() const { return m_pending; }

    // The idle notification: no longer pending, then the question.
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    std::function<void()> m_ask;
    bool m_pending = false;
};
