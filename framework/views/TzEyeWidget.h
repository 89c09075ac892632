#pragma once
// The busy lamp's window: a bar that moves back and forth across a strip while TzEye
// counts activity (drive and database exchanges), and "IDLE" when nothing happened since
// the last redraw. The program keeps one lamp (Instance) in a pane of its status bar.
// During long blocking work an Increment redraws the lamp when its next step is due (one
// scroll delay after the last redraw), so it moves at its usual pace without a redraw for
// every record.

#include "framework/views/TzViewsExport.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QWidget>

#include <cstdint>
#include <memory>

class QPainter;

class TZTOOLS_API TzEyeWidget : public QWidget {
    Q_OBJECT
public:
    explicit TzEyeWidget(QWidget* parent = nullptr);
    ~TzEyeWidget() override;

    // The program's lamp, made (without a window) on first use.
    static TzEyeWidget* Instance();
    static void DestroyInstance();

    // Makes the lamp's window in the parent; 0 when it already exists.
    virtual int Create(const QRect& rectangle, QWidget* parent, int controlId);
    // Takes the place of a placeholder control of a dialog; the result of OnInitEye.
    virtual int AttachStatic(QWidget* placeholder);
    virtual void SetColors(const QColor& bar, const QColor& background);
    // Keeps a copy of the font; repaints when asked and the window exists.
    virtual void SetFont(const QFont& font, bool redraw);
    // Restarts the timer with a new delay; 0 when it could not be started.
    virtual int SetScrollDelay(int milliseconds);
    virtual void DoPaint(QPainter& painter);
    virtual void Draw3DBorder(QPainter& painter, int left, int top, int right, int bottom);
    virtual int OnInitEye();

    // Starts the timer once the window exists.
    void Start();
    int GetScrollStep() const { return m_scrollStep; }
    void SetScrollStep(int step) { m_scrollStep = step; }
    int TimerId() const { return m_timerIdentifier; }
    bool IsCreated() const { return m_bCreated; }
    bool IsRunning() const { return m_bTimerRunning; }
    // Whether the last redraw showed "IDLE".
    bool ShowedIdle() const { return m_bShowedIdle; }
    // Bar position shared by all lamps.
    static int Position() { return s_position; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void StopTimer();
    bool StartTimer();

    static int s_nextTimerIdentifier;
    static int s_position;
    static int s_direction;
    static TzEyeWidget* s_pInstance;
    static TzEyeWidget* s_pPumping; // the lamp Increment repaints
    std::uint32_t m_paintedCount = 0;
    bool m_bCreated = false;
    bool m_bVisible = true;
    bool m_bShowedIdle = false;
    QRect m_client;
    QColor m_bar = Qt::black;
    QColor m_background = QColor(190, 190, 190);
    int m_scrollDelay = 70;
    QElapsedTimer m_sincePaint;
    int m_timerIdentifier;
    int m_timer = 0;
    bool m_bTimerRunning = false;
    int m_scrollStep = 1;
    std::unique_ptr<QFont> m_pFont;
};
