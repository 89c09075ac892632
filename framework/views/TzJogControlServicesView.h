#pragma once
// The jog pane of a jog control view: Reverse and Forward (held to jog), Jog On, Jog Off
// and Set Position. The pane sends nothing to the drive: each button is reported to the
// panel's node manager as DoCommand2 (control id, phase), and the node manager turns it
// into drive commands and pushes the jog-enabled state back.

#include "framework/views/TzViewsExport.h"

#include <QWidget>

class TzHeldButton;

class QKeyEvent;
class QToolButton;
class TzJogControlView;
class TzNodeMgr;

class TZTOOLS_API TzJogControlServicesView : public QWidget {
    Q_OBJECT
public:
    // Control ids, also the ids reported to the node manager.
    enum : unsigned {
        kForward = 32812,
        kReverse = 32813,
        kJogOn = 42517,
        kJogOff = 42522,
        kSetPosition = 42736,
    };
    // Phases: a button pressed (or clicked), released; the pane is ready (with id 0).
    enum : unsigned { kPressed = 0, kReleased = 1, kReady = 10 };

    explicit TzJogControlServicesView(QWidget* parent = nullptr);

    // The form's own size: its boxes and buttons stand where the form places them.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Must be set before the pane receives input.
    void SetCmdNodeMgr(TzNodeMgr* manager) { m_pNodeMgr = manager; }
    TzNodeMgr* GetCmdNodeMgr() const { return m_pNodeMgr; }
    void SetScopeView(TzJogControlView* view) { m_pView = view; }
    TzJogControlView* GetScopeView() const { return m_pView; }
    void SetPanes(QWidget* next, QWidget* previous);

    void SetJogEnabled(bool enabled) { m_bJogEnabled = enabled; }
    bool IsJogEnabled() const { return m_bJogEnabled; }
    // Enabled: "Jog Off" usable and "Jog On" not; otherwise the reverse.
    void UpdateJogState();
    void UpdateJogOn();
    void UpdateJogOff();

    QToolButton* GetButton(unsigned id) const;

    void OnNextPaneCmd();
    void OnPrevPaneCmd();
    // The held jog button (Forward or Reverse, held by the mouse, or by Space or Return
    // until the key comes up), 0 when none is down.
    unsigned HeldButton() const { return m_held; }
    // A held jog button gets its release once, also when the mouse never comes up on it:
    // the pane hidden, its window deactivated, the button losing the focus, or the mouse
    // let go while a box is up (TzHeldButton).
    void ReleaseHeld();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Send(unsigned id, unsigned phase);
    // The jog button pressed, by the mouse or by the key (0 for the mouse), the one held
    // before let go.
    void Hold(unsigned id, int key);
    static bool IsPressKey(const QKeyEvent& key);
    static void FocusAndActivate(QWidget* window);

    QToolButton* m_pReverse;
    QToolButton* m_pForward;
    QToolButton* m_pJogOn;
    QToolButton* m_pJogOff;
    QToolButton* m_pSetPosition;
    TzHeldButton* m_pHold;
    TzNodeMgr* m_pNodeMgr = nullptr;
    TzJogControlView* m_pView = nullptr;
    QWidget* m_pNext = nullptr;
    QWidget* m_pPrevious = nullptr;
    bool m_bJogEnabled = false;
    bool m_bShown = false;
    unsigned m_held = 0;
    int m_heldKey = 0; // the key that holds it, 0 for the mouse
    bool m_starting = false;  // the held jog's start is under way
    // The jog button whose click, on its way, ends a press and release of the mouse that
    // the pane has already sent.
    const QObject* m_pMouseClicked = nullptr;
};
