#pragma once
// A simulated line that answers frames from a drive's responder while it has answers left,
// then none: the line goes silent in the middle of what the program sends.

#include "tests/support/SimDrive.h"

#include <atomic>
#include <string>
#include <utility>

namespace tztest {

class SilentLine {
public:
    explicit SilentLine(SimDrive::Responder drive) : m_drive(std::move(drive)) {}
    SimDrive::Responder Responder()
    {
        return [this](const std::string& frame) {
            int left = m_left.load();
            while (left > 0 && !m_left.compare_exchange_weak(left, left - 1)) {
            }
            ++m_frames;
            return left == 0 ? std::string() : m_drive(frame);
        };
    }
    // The frames answered from now on, then silence (-1: every one).
    void SilentAfter(int frames) { m_left = frames; }
    int Frames() const { return m_frames; }

private:
    SimDrive::Responder m_drive;
    std::atomic<int> m_left{-1};
    std::atomic<int> m_frames{0};
};

} // namespace tztest
