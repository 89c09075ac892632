#pragma once
// The "Working..." dialog that follows the progress model during a long operation (a copy
// of a drive, for instance): a message, a bar with its percentage and, when allowed, a
// Cancel button that asks (unless the operation stops with nothing half done) before it
// marks the operation cancelled. The meter closes and deletes itself when the operation
// ends (the model's reason 3).

#include "framework/views/TzViewsExport.h"
#include "platform/Observer.h"

#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class TzProgress;

class TZTOOLS_API TzProgressMeter : public QDialog, public platform::Observer {
    Q_OBJECT
public:
    static constexpr const char* kCancelQuestion =
        "Warning! Copy is incomplete. The drive properties may be inconsistent.\nAre you sure you want to cancel?";

    // Opens the modeless meter and starts observing the model.
    TzProgressMeter(TzProgress* progress, const std::string& message, bool canCancel, QWidget* parent = nullptr);
    ~TzProgressMeter() override;

    // Makes the progress model open this meter for every long operation and enable the
    // main window again at its end.
    static void Install();

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // The Cancel button: asks (when the operation wants it), and on Yes marks the
    // operation cancelled.
    void OnCancel();

    QString GetPercentText() const;
    int GetBarValue() const;
    bool IsCancelVisible() const;

protected:
    void reject() override { OnCancel(); }

private:
    TzProgress* m_pProgress;
    bool m_bCanCancel;
    QLabel* m_pMessage;
    QLabel* m_pPercent;
    QProgressBar* m_pBar;
    QPushButton* m_pCancel;
};
