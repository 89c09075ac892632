#include "framework/views/TzFrontFrame.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace {

// Watches the main window for its activation while a frame asked to the front waits for it
// (the program's events pass through it only meanwhile).
class FrontOnActivation : public QObject {
public:
    static void Ask(QMdiSubWindow* frame)
    {
        QWidget* top = frame->window();
        static QPointer<FrontOnActivation> s_watch;
        if (!s_watch || s_watch->parent() != top)
            s_watch = new FrontOnActivation(top);
        if (!s_watch->m_frame)
            qApp->installEventFilter(s_watch);
        s_watch->m_frame = frame;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A press of the user's in the main window meanwhile chose what is in front.
        if ((type == QEvent::MouseButtonPress || type == QEvent::KeyPress) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == parent())
            Done();
        else if (watched == parent() && type == QEvent::WindowActivate && m_frame)
            QTimer::singleShot(0, this, [this] {
                QMdiSubWindow* frame = m_frame;
                Done();
                QMdiArea* area = frame ? frame->mdiArea() : nullptr;
                if (area && frame->isVisible() && frame->window()->isActiveWindow())
                    area->setActiveSubWindow(frame);
            });
        return false;
    }

private:
    explicit FrontOnActivation(QWidget* top) : QObject(top) {}
    ~FrontOnActivation() override { qApp->removeEventFilter(this); }
    void Done()
    {
        m_frame = nullptr;
        qApp->removeEventFilter(this);
    }
    FrontOnActivation(const FrontOnActivation&) = delete;
    FrontOnActivation& operator=(const FrontOnActivation&) = delete;

    QPointer<QMdiSubWindow> m_frame;
};

} // namespace

void TzPutInFront(QMdiSubWindow& frame)
{
    QMdiArea* area = frame.mdiArea();
    if (!area)
        return;
    area->setActiveSubWindow(&frame);
    if (!frame.window()->isActiveWindow())
        FrontOnActivation::Ask(&frame);
}
