#pragma once
// A button held down with the mouse whose release must be seen whatever comes between the
// press and the release: a box that comes up meanwhile takes the mouse from the button's
// window (with or without a window manager no release reaches a window a box blocks, and
// none of focus-out, hide or activation change comes without one). While held it watches
// the whole program: the left button let go over any window (a box's included), and a
// window unblocked, activated or hidden (a box closing) with the left button found up,
// count as the release. The owner (the parent widget) calls Hold on the press and Let when
// it saw the release itself (a release that reaches the owner or a child of it is left to
// the owner, and so is one the owner's top-level window gets first, to hand on); the watch
// calls `released` once for a release it saw. A press that is no
// mouse's (the keyboard, an accessible action) is not watched.

#include <QObject>

class QWidget;

#include <functional>

class TzHeldButton : public QObject {
public:
    TzHeldButton(std::function<void()> released, QWidget* owner);
    ~TzHeldButton() override;

    void Hold();
    void Let();
    bool IsHeld() const { return m_held; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Released();
    bool IsOwnersRelease(QObject* watched) const;

    std::function<void()> m_released;
    bool m_held = false;
};
