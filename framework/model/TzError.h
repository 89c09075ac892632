#pragma once
// The exception of the framework and of every storage: an error code and a message.
// Code 0 is a plain message without a code.

#include "framework/model/TzModelExport.h"

#include <string>

class TZTOOLS_API TzError {
public:
    TzError(int code, std::string message) : m_error(code), m_message(std::move(message)) {}
    TzError(int code, const char* message) : m_error(code), m_message(message ? message : "") {}
    // The message comes from the string table, so a language library can translate it.
    TzError(int code, int stringId);
    TzError(const TzError&) = default;
    TzError& operator=(const TzError&) = default;
    virtual ~TzError() = default;

    int GetError() const { return m_error; }
    const std::string& GetMessage() const { return m_message; }
    // The text shown to the user; the same whatever the code.
    std::string GetComboMessage() const { return m_message; }

private:
    int m_error;
    std::string m_message;
};
