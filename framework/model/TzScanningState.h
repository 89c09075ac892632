#pragma once
// What the dialog shown while the serial line is scanned for drives holds, without its
// window: the progress position, the status text and whether the user stopped the scan.
// The scan sets position and text after each node and reads the cancelled flag.

#include "framework/model/TzModelExport.h"

#include <string>

class TZTOOLS_API TzScanningState {
public:
    static constexpr int kTemplateId = 19711;
    static constexpr int kProgressControlId = 19811;
    static constexpr int kStatusControlId = 19812;
    static constexpr int kStopButtonId = 2;
    static constexpr const char* kCaption = "Scan For On-Line Drives";
    static constexpr const char* kStopButtonText = "Stop Scanning";
    // The status control's text before the first status is set.
    static constexpr const char* kInitialStatus = "Scanning serial port for attached controllers";

    void SetProgress(int position) { m_progress = position; }
    int GetProgress() const { return m_progress; }
    void SetStatusText(const std::string& text) { m_status = text; }
    const std::string& GetStatusText() const { return m_status; }

    bool IsCancelled() const { return m_cancelled; }
    // "Stop Scanning" or Escape: the window hides itself.
    void OnCancel() { m_cancelled = true; }

private:
    bool m_cancelled = false;
    int m_progress = 0;
    std::string m_status;
};
