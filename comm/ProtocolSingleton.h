#pragma once
// The singleton frame of the protocol objects that stand alone (Solt, Kest, DF1): one
// object per protocol, created on first use without a port; deleting it releases it and
// the next Instance() creates a fresh one.

template <class Protocol>
class ProtocolSingleton {
public:
    static Protocol* Instance()
    {
        if (!pInstance)
            pInstance = new Protocol();
        return pInstance;
    }

    ProtocolSingleton(const ProtocolSingleton&) = delete;
    ProtocolSingleton& operator=(const ProtocolSingleton&) = delete;

    virtual ~ProtocolSingleton()
    {
        if (pInstance == this)
            pInstance = nullptr;
    }

protected:
    ProtocolSingleton() = default;

    static inline Protocol* pInstance = nullptr;
};
