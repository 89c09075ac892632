/*
 * Builds byte strings and runs a callable to capture its error or its elapsed time, with no state
 * kept between calls.
 */
#pragma once
// Shared helpers of the TzComm tests: bytes from numbers, catching a TzCommError, timing a call.

#include "comm/TzCommError.h"

#include <chrono>
#include <initializer_list>
#include <string>
#include <gtest/gtest.h>

inline std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

template <class F>
TzCommError CommErrorOf(F f)
{
    try {
        f();
    } catch (const TzCommError& e) {
        return e;
    }
    // ADD_FAILURE marks the test as failed without leaving this function, so a placeholder still
    // has to be returned. Other exception types pass through.
    ADD_FAILURE() << "no TzCommError was thrown";
    return TzCommError(TzCommError::NodeNotActive, "(none)");
}

template <class F>
long long MillisecondsOf(F f)
{
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}
