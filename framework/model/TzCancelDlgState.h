#pragma once
// What the small modeless Cancel dialog of a long operation holds, without its window:
// the caption, the message and whether Cancel was pressed. The operation polls Cancel
// between its steps; the dialog window (views) calls OnCancel for its button or Escape.

#include "framework/model/TzModelExport.h"

#include <string>

class TZTOOLS_API TzCancelDlgState {
public:
    // Dialog template and control ids of the window that shows this state.
    static constexpr int kTemplateId = 299;
    static constexpr int kMessageControlId = 1077;
    static constexpr int kCancelButtonId = 2;

    TzCancelDlgState(std::string message, std::string caption)
        : m_caption(std::move(caption)), m_message(std::move(message)) {}

    const std::string& GetCaption() const { return m_caption; }
    const std::string& GetMessage() const { return m_message; }

    // Lets waiting window messages run (a press of Cancel among them), then answers
    // 1 once Cancel was pressed, else 0.
    int Cancel();
    // Cancel button or Escape: the dialog stays open until its owner destroys it.
    void OnCancel() { m_cancelled = 1; }

private:
    std::string m_caption;
    int m_cancelled = 0;
    std::string m_message;
};
