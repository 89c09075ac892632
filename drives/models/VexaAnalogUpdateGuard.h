#pragma once
// Sets an update guard for the writes of one update and clears it however they end: the
// observers of the Vexa analog drives ignore value notices while their guard is set.

class VexaAnalogUpdateGuard {
public:
    explicit VexaAnalogUpdateGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~VexaAnalogUpdateGuard() { m_flag = false; }
    VexaAnalogUpdateGuard(const VexaAnalogUpdateGuard&) = delete;
    VexaAnalogUpdateGuard& operator=(const VexaAnalogUpdateGuard&) = delete;

private:
    bool& m_flag;
};
