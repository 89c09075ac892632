#pragma once

#include <QDialog>

class QLabel;
class TzSnapShotChart;
class TzSnapShotTuning;

// "Tact Time Snap Shot": the tuning capture's chart with the two cursors on the end of the
// command and the settling point, and the tact time between them, refreshed every 100 ms.
// Enter and Escape keep it open; "Close" and the window's close button end it.
class TzSnapShotTuningDialog : public QDialog {
    Q_OBJECT
public:
    TzSnapShotTuningDialog(TzSnapShotTuning& shot, QWidget* parent = nullptr);

    static int Show(TzSnapShotTuning& shot, QWidget* parent);

    TzSnapShotChart* Chart() const { return m_chart; }
    void RefreshReadout();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TzSnapShotTuning& m_shot;
    TzSnapShotChart* m_chart = nullptr;
    QLabel* m_readout = nullptr;
};
