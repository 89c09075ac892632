#pragma once
// The modeless window shown while the serial line is scanned for drives: a progress bar
// over the node range, the status line and "Stop Scanning". It holds the scan's state;
// the window exists only where the program has a Qt widget application.

#include "framework/model/TzScanningState.h"

#include <QObject>

#include <memory>
#include <string>

class QDialog;
class QLabel;
class QProgressBar;

class TzScanning : public QObject {
    Q_OBJECT
public:
    TzScanning();
    ~TzScanning() override;
    TzScanning(const TzScanning&) = delete;
    TzScanning& operator=(const TzScanning&) = delete;

    void SetRange(int first, int last);
    void SetPosition(int position);
    int GetPosition() const { return m_state.GetProgress(); }
    void SetStatusText(const std::string& text);
    const std::string& GetStatusText() const { return m_state.GetStatusText(); }
    bool IsCancelled() const { return m_state.IsCancelled(); }
    // "Stop Scanning": the scan ends at its next step.
    void OnCancel();
    // Null without a widget application.
    QDialog* GetWindow() const { return m_window.get(); }

signals:
    void statusShown(const QString& text);

private:
    TzScanningState m_state;
    std::unique_ptr<QDialog> m_window;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
};
