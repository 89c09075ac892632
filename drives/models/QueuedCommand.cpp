#include "drives/models/QueuedCommand.h"

#include "app/services/AppServices.h"
#include "app/services/TzAppCommandRunner.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzNodeMgr.h"
#include "framework/views/TzWorkspaceView.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <deque>

namespace queued_command {

namespace {

struct Posted {
    unsigned command;
    TzNodeMgr* node;
    QPointer<TzWorkspaceView> tree;
};

std::deque<Posted>& Queue()
{
    static std::deque<Posted> queue;
    return queue;
}

TzNodeMgr*& Current()
{
    static TzNodeMgr* node = nullptr;
    return node;
}

// The node still manages an item of its tree (compared by address, never used before).
bool IsAlive(const Posted& posted)
{
    if (!posted.node)
        return true;
    if (!posted.tree)
        return false;
    for (QTreeWidgetItemIterator it(posted.tree); *it; ++it)
        if (TzWorkspaceView::NodeMgrOf(*it) == posted.node)
            return true;
    return false;
}

void RunOne()
{
    if (Queue().empty())
        return;
    const Posted posted = Queue().front();
    Queue().pop_front();
    TzAppCommandRunner* app = app_services::Commands();
    if (!app || !IsAlive(posted))
        return;
    Current() = posted.node;
    app->OnCommand(posted.command);
    Current() = nullptr;
}

} // namespace

void Post(unsigned commandId, TzNodeMgr* node)
{
    Queue().push_back({commandId, node, node ? QPointer<TzWorkspaceView>(node->GetTree()) : nullptr});
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { RunOne(); });
}

TzNodeMgr* PostedNode()
{
    return Current();
}

bool IsHandled(unsigned commandId)
{
    TzAppCommandRunner* app = app_services::Commands();
    TzCmdUI state;
    return app && app->OnUpdateCommand(commandId, state) && state.answered && state.enabled;
}

void RunPosted()
{
    while (!Queue().empty())
        RunOne();
}

} // namespace queued_command
