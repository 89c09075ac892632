#include "framework/views/TzTraceWindow.h"

#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAppServices.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzFormFont.h"
#include "framework/views/TzFormLayout.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QRect>
#include <QSplitter>
#include <QWidget>

#include <algorithm>

namespace TzTraceWindow {

void TieShowButtons(QSplitter* outer, QAbstractButton* showOuter, QSplitter* inner, QAbstractButton* showInner)
{
    TzFormLayout::TieShowButton(outer, showOuter);
    TzFormLayout::TieShowButton(inner, showInner);
}

QFont ButtonFont()
{
    return TzFormFont::Make(QStringLiteral("Tahoma"), 20);
}

void CloseFrame(QWidget* view)
{
    // The document window the view is in: inside the workbook that is the MDI child, which
    // is no top-level window (window() would give the main window and end the program).
    for (QWidget* w = view; w; w = w->parentWidget())
        if (auto* child = qobject_cast<QMdiSubWindow*>(w)) {
            child->close();
            return;
        }
    view->window()->close();
}

void ShowHelp(QWidget* view)
{
    CSizableChildFrame* frame = nullptr;
    for (QWidget* w = view->parentWidget(); w && !frame; w = w->parentWidget())
        frame = qobject_cast<CSizableChildFrame*>(w);
    const unsigned topic = frame ? frame->GetHelpTopic() : 0;
    if (TzAppServices* app = TzAppServices::Instance())
        app->WinHelp(topic, topic ? TzCommandId::kHelpContext : TzCommandId::kHelpContents);
}

bool WriteFile(const std::string& path, const std::string& bytes, std::string& reason)
{
    QFile file(QString::fromStdString(path));
    const auto size = static_cast<qint64>(bytes.size());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes.data(), size) == size && file.flush())
        return true;
    reason = file.errorString().toStdString();
    return false;
}

void ShowSecond(QSplitter* splitter, bool show, int& remembered, double share)
{
    // The room of the two panes: the splitter less its frame and its bar, which the
    // remembered pane never held. Sizes that fill it exactly are kept as given; any other
    // total would be spread over both panes and move the bar a little on every show.
    const QList<int> sizes = splitter->sizes();
    const int room = sizes.value(0) + sizes.value(1);
    if (show) {
        const int first = remembered > 0 ? room - remembered : static_cast<int>(room * share);
        splitter->setSizes({std::max(0, first), std::max(0, room - std::max(0, first))});
    } else {
        remembered = sizes.value(1);
        splitter->setSizes({room, 0});
    }
}

int FollowResize(int current, int change, int total, double firstShare)
{
    if (current <= 0)
        return static_cast<int>(total * firstShare);
    return std::max(100, current + change);
}

bool LayoutSplitters(QSplitter* outer, QSplitter* inner, const QRect& last, int cx, int cy, int bottom,
                     bool showOuter, bool showInner)
{
    if (cx - 4 <= 0 || cy - bottom <= 0)
        return false;
    const bool first = last.isEmpty();
    const int column = first ? -1 : outer->sizes().value(0);
    const int row = first ? -1 : inner->sizes().value(0);
    outer->setGeometry(2, 2, cx - 4, cy - bottom);
    const int column0 = showOuter ? FollowResize(column, cx - last.width(), cx - 2, 0.5) : cx - 4;
    outer->setSizes({column0, std::max(0, cx - 4 - column0)});
    const int row0 = showInner ? FollowResize(row, cy - last.height(), cy - bottom + 2, 0.54) : cy - bottom;
    inner->setSizes({row0, std::max(0, cy - bottom - row0)});
    return true;
}

} // namespace TzTraceWindow
