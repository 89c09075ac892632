#include "framework/views/TzTestRequest.h"

#include "framework/views/TzChannelSetup.h"
#include "framework/views/TzJogControlView.h"
#include "framework/views/TzMonitorSetup.h"
#include "framework/views/TzMonitorView.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzScopeView.h"
#include "framework/views/TzWorkspaceView.h"

#include <QCoreApplication>

namespace {

// The view of the window the request was sent to answers it.
bool AnswerTestRequest(QObject* window, TzTestRequest& request)
{
    const unsigned type = request.RequestType();
    const long argument = request.Argument();
    long result = 0;
    if (auto* tree = dynamic_cast<TzWorkspaceView*>(window))
        result = tree->OnVtMessage(type, argument);
    else if (auto* properties = dynamic_cast<TzPropertiesView*>(window))
        result = properties->OnVtMessage(type, argument);
    else if (auto* monitor = dynamic_cast<TzMonitorView*>(window))
        result = monitor->OnVtMessage(type, argument);
    else if (auto* scope = dynamic_cast<TzScopeView*>(window))
        result = scope->OnVtMessage(type, argument);
    else if (auto* jog = dynamic_cast<TzJogControlView*>(window))
        result = jog->OnVtMessage(type, argument);
    else if (auto* setup = dynamic_cast<TzMonitorSetup*>(window))
        result = setup->OnVtMessage(type, argument);
    else if (auto* channels = dynamic_cast<TzChannelSetup*>(window))
        result = channels->OnVtMessage(type, argument);
    else
        return false;
    request.SetResult(result);
    return true;
}

class TestRequestFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != TzTestRequest::kType)
            return false;
        AnswerTestRequest(watched, static_cast<TzTestRequest&>(*event));
        return true;
    }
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
