#pragma once
// A ByteSource that replays a byte string, then reports the total time-out; counts how
// often the response timer was restarted.

#include "comm/ByteSource.h"

#include <deque>
#include <string>

class ScriptedSource : public ByteSource {
public:
    explicit ScriptedSource(const std::string& bytes, short end = tzcomm::TotalTimeoutPassed) : m_end(end)
    {
        for (char c : bytes)
            m_values.push_back(static_cast<unsigned char>(c));
    }

    short Next() override
    {
        if (m_pushed) {
            m_pushed = false;
            return m_pushedValue;
        }
        if (m_values.empty())
            return m_end;
        short value = m_values.front();
        m_values.pop_front();
        return value;
    }
    void PushBack(short value) override
    {
        m_pushed = true;
        m_pushedValue = value;
    }
    void RestartResponseTimer() override { ++restarts; }

    std::size_t Left() const { return m_values.size(); }
    int restarts = 0;

private:
    std::deque<short> m_values;
    short m_end;
    bool m_pushed = false;
    short m_pushedValue = 0;
};
