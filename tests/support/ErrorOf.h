#pragma once
// The TzError a call throws; a test failure (and an error -1) when it throws none.

#include "framework/model/TzError.h"

#include <gtest/gtest.h>

#include <functional>

namespace tztest {

inline TzError ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const TzError& error) {
        return error;
    }
    ADD_FAILURE() << "no TzError was thrown";
    return TzError(-1, "(none)");
}

} // namespace tztest
