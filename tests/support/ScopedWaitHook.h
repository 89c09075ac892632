#pragma once
// Installs a wait hook of the communication library that runs the given function, for the
// life of the object (the library takes a plain function; this one holds the test's body).

#include "comm/WaitHook.h"

#include <functional>
#include <utility>

namespace tztest {

class ScopedWaitHook {
public:
    explicit ScopedWaitHook(std::function<void()> body)
    {
        Body() = std::move(body);
        m_previous = tzcomm::SetWaitHook(&Run);
    }
    ~ScopedWaitHook()
    {
        tzcomm::SetWaitHook(m_previous);
        Body() = nullptr;
    }
    ScopedWaitHook(const ScopedWaitHook&) = delete;
    ScopedWaitHook& operator=(const ScopedWaitHook&) = delete;

private:
    static std::function<void()>& Body()
    {
        static std::function<void()> body;
        return body;
    }
    static void Run()
    {
        if (Body())
            Body()();
    }

    tzcomm::WaitHook m_previous;
};

} // namespace tztest
