#include "motor_database_editor/app/ScreenFit.h"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace kandor::ScreenFit {

namespace {

constexpr const char* kAreaName = "screenFitArea";

// A scroll area that asks for the whole of its contents, where a plain one asks for a
// fraction of them.
class ContentsArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame, frame);
    }
};

// The title bar and borders around the window's client area; room for a title bar while
// the window system has not told them yet.
QMargins FrameOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    if (!margins.isNull())
        return margins;
    return {0, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), 0, 0};
}

// Moves the window's contents into a scroll area that fills the window; null for a window
// whose layout is its own kind (a main window's).
QScrollArea* Wrap(QWidget& window)
{
    if (QScrollArea* area = ScrollAreaOf(window))
        return area;
    QLayout* layout = window.layout();
    if (!layout || qobject_cast<QMainWindow*>(&window))
        return nullptr;
    auto* body = new QWidget;
    // Takes the layout, and the widgets it places, from the window.
    body->setLayout(layout);
    auto* area = new ContentsArea(&window);
    area->setObjectName(QLatin1String(kAreaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(body);
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    // A window of fixed size can now be made smaller.
    window.setMinimumSize(0, 0);
    outer->activate();
    if (window.isVisible())
        area->show();
    return area;
}

} // namespace

QScrollArea* ScrollAreaOf(const QWidget& window)
{
    return window.findChild<QScrollArea*>(QLatin1String(kAreaName), Qt::FindDirectChildrenOnly);
}

void Fit(QWidget& window, const QShowEvent& event)
{
    QScreen* screen = window.screen();
    if (event.spontaneous() || !screen || !window.isWindow())
        return;
    // The size the contents ask for now that they are complete.
    if (QLayout* layout = window.layout())
        layout->activate();
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameOf(window);
    const QSize room = area.size().shrunkBy(frame);
    QSize size = window.size().expandedTo(window.minimumSize());
    if (size.width() > room.width() || size.height() > room.height()) {
        const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
        if (least.width() > room.width() || least.height() > room.height()) {
            if (QScrollArea* scroll = Wrap(window)) {
                // A scroll bar takes room from the contents: the other side asks for it.
                const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
                const QSize wanted = size;
                if (wanted.height() > room.height())
                    size.rwidth() += bar;
                if (wanted.width() > room.width())
                    size.rheight() += bar;
            }
        }
        window.resize(size.boundedTo(room));
    }
    // The whole window, frame included, inside the area.
    const QSize outer = window.size().grownBy(frame);
    const QPoint at = window.pos();
    const QPoint inside(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
                        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (inside != at)
        window.move(inside);
}

void FileDialog::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    Fit(*this, *event);
}

} // namespace kandor::ScreenFit
