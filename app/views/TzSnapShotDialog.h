#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class TzSnapShot;
class TzSnapShotChart;

// "Scope Snap Shot": the frozen capture's chart, the Y scaling choice, the two cursor pairs
// with their readouts refreshed every 100 ms, and the colour scheme toggle.
class TzSnapShotDialog : public QDialog {
    Q_OBJECT
public:
    TzSnapShotDialog(TzSnapShot& shot, QWidget* parent = nullptr);

    // The application's viewer: runs the dialog over the snapshot.
    static int Show(TzSnapShot& shot, QWidget* parent);

    TzSnapShotChart* Chart() const { return m_chart; }
    // Refreshes both readouts (the timer's work).
    void RefreshReadouts();

private:
    void OnScale(int selection);

    TzSnapShot& m_shot;
    TzSnapShotChart* m_chart = nullptr;
    QComboBox* m_scale = nullptr;
    QLabel* m_readoutAB = nullptr;
    QLabel* m_readoutCD = nullptr;
};
