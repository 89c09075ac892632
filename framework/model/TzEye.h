#pragma once
// Activity counter of the busy lamp. Every drive exchange and every off-line database
// record exchange calls Increment; the lamp widget (views) shows the activity.

#include "framework/model/TzModelExport.h"

#include <cstdint>
#include <functional>

class TZTOOLS_API TzEye {
public:
    static TzEye* Instance();

    // Adds one to the activity count, then lets the lamp's own window process its
    // pending paint work so the lamp keeps moving during long blocking operations.
    void Increment();
    std::uint32_t GetCount() const { return m_count; }

    // The lamp widget installs its repaint hook here; with none, Increment only counts.
    void SetPump(std::function<void()> pump) { m_pump = std::move(pump); }

private:
    TzEye() = default;
    std::uint32_t m_count = 0;
    std::function<void()> m_pump;
};
