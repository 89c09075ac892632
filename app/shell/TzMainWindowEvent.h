#pragma once
// The main window's private messages as Qt events that keep their message numbers: the comm
// warning (2028) and the self-test requests (2029 to 2033). They are sent, never posted:
// Send returns once the main window has handled the event, with its answer.

#include <QEvent>

#include <string>

class QObject;

class TzMainWindowEvent : public QEvent {
public:
    // The comm warning's text (null when the sender gave none) and the message number.
    TzMainWindowEvent(int message, const std::string* text);

    static bool IsMainWindowMessage(int type) { return type >= kFirst && type <= kLast; }

    int Message() const { return static_cast<int>(type()); }
    const std::string* Text() const { return m_pText; }
    long Result() const { return m_nResult; }
    void SetResult(long result) { m_nResult = result; }

    // Delivers the message to the window at once; 0 without a window or when it was not handled.
    static long Send(QObject* window, int message, const std::string* text = nullptr);

    static constexpr int kFirst = 2028;
    static constexpr int kLast = 2033;

private:
    const std::string* m_pText;
    long m_nResult = 0;
};
