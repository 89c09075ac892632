#include "framework/views/TzTestRequest.h"

#include "framework/views/TzChannelSetup.h"
#include "framework/views/TzJogControlView.h"
#include "framework/views/TzMonitorSetup.h"
#include "framework/views/TzMonitorView.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/WindowMessages.h"

#include <QApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

template <typename View>
bool AnswerAs(QObject* window, unsigned type, long argument, long* result)
{
    auto* view = dynamic_cast<View*>(window);
    if (view && result)
        *result = view->OnVtMessage(type, argument);
    return view != nullptr;
}

// The view of the window the request was sent to answers it (without `result` only the
// question whether it is such a view).
bool AnswerTestRequest(QObject* window, unsigned type, long argument, long* result)
{
    return AnswerAs<TzWorkspaceView>(window, type, argument, result)
           || AnswerAs<TzPropertiesView>(window, type, argument, result)
           || AnswerAs<TzMonitorView>(window, type, argument, result)
           || AnswerAs<TzScopeView>(window, type, argument, result)
           || AnswerAs<TzJogControlView>(window, type, argument, result)
           || AnswerAs<TzMonitorSetup>(window, type, argument, result)
           || AnswerAs<TzChannelSetup>(window, type, argument, result);
}

bool AnswersTestRequests(QObject* window)
{
    return AnswerTestRequest(window, 0, 0, nullptr);
}

// The window whose caption a view shows: its frame in the workbook, its pane, or the
// top-level window it stands in.
QWidget* CaptionedWindowOf(QWidget* view)
{
    for (QWidget* widget = view->parentWidget(); widget; widget = widget->parentWidget())
        if (widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget) || qobject_cast<QDockWidget*>(widget))
            return widget;
    return nullptr;
}

// On the X11 platform the tool sends its requests from another process to the windows of
// the views (as client messages). A view there has an X11 window of its own, named as the
// window it stands in, so that the tool finds a view by the caption a user sees; the
// dialogs that answer are windows of their own already.
class X11Requests {
public:
    X11Requests()
        : m_receiver(TzTest::kRequestMessage, [](const platform::WindowMessage& message) { return Deliver(message); })
    {
        // The views shown before.
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->isVisible())
                Observe(widget, QEvent::Show);
    }

    void Observe(QObject* watched, QEvent::Type type)
    {
        if ((type != QEvent::Show && type != QEvent::WindowTitleChange) || !TzTest::IsTestMode())
            return;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return;
        if (type == QEvent::Show && !widget->isWindow() && AnswersTestRequests(widget) && !IsNamed(widget)) {
            widget->winId();
            std::erase_if(m_named, [](const QPointer<QWidget>& view) { return view.isNull(); });
            m_named.emplace_back(widget);
            Name(widget);
        } else if (type == QEvent::WindowTitleChange) {
            for (const QPointer<QWidget>& view : m_named)
                if (view && CaptionedWindowOf(view) == widget)
                    Name(view);
        }
    }

private:
    // The request goes to the view whose window (or a window inside it) it was sent to.
    static bool Deliver(const platform::WindowMessage& message)
    {
        for (QWidget* widget = QWidget::find(static_cast<WId>(message.window)); widget; widget = widget->parentWidget()) {
            if (AnswersTestRequests(widget)) {
                TzTestRequest::Send(widget, message.first, static_cast<long>(message.second));
                return true;
            }
        }
        return false;
    }

    bool IsNamed(const QWidget* widget) const
    {
        for (const QPointer<QWidget>& view : m_named)
            if (view == widget)
                return true;
        return false;
    }

    static void Name(QWidget* view)
    {
        const QWidget* captioned = CaptionedWindowOf(view);
        if (captioned && view->windowHandle())
            view->windowHandle()->setTitle(captioned->windowTitle());
    }

    platform::WindowMessageReceiver m_receiver;
    std::vector<QPointer<QWidget>> m_named;
};

class TestRequestFilter : public QObject {
public:
    explicit TestRequestFilter(QObject* parent) : QObject(parent)
    {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            m_x11 = std::make_unique<X11Requests>();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_x11)
            m_x11->Observe(watched, event->type());
        if (event->type() != TzTestRequest::kType)
            return false;
        auto& request = static_cast<TzTestRequest&>(*event);
        long result = 0;
        if (AnswerTestRequest(watched, request.RequestType(), request.Argument(), &result))
            request.SetResult(result);
        return true;
    }

private:
    std::unique_ptr<X11Requests> m_x11;
};

TestRequestFilter* s_requestFilter = nullptr;

} // namespace

long TzTestRequest::Send(QObject* window, unsigned type, long argument)
{
    if (!window)
        return 0;
    TzTestRequest request(type, argument);
    QCoreApplication::sendEvent(window, &request);
    return request.Result();
}

void TzTestRequest::Install()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (s_requestFilter || !application)
        return;
    // The filter is the application's child: it goes with it.
    s_requestFilter = new TestRequestFilter(application);
    QObject::connect(s_requestFilter, &QObject::destroyed, [] { s_requestFilter = nullptr; });
    application->installEventFilter(s_requestFilter);
}

bool TzTestRequest::IsInstalled()
{
    return s_requestFilter != nullptr;
}
