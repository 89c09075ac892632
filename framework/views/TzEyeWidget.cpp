#include "framework/views/TzEyeWidget.h"

#include "framework/model/TzEye.h"

#include <QPainter>
#include <QTimerEvent>

int TzEyeWidget::s_nextTimerIdentifier = 100;
int TzEyeWidget::s_position = 1;
int TzEyeWidget::s_direction = 1;
TzEyeWidget* TzEyeWidget::s_pumping = nullptr;

TzEyeWidget::TzEyeWidget(QWidget* parent) : QWidget(parent), m_timerIdentifier(s_nextTimerIdentifier++)
{
    // Increment repaints this lamp at once, so it moves during blocking exchanges.
    s_pumping = this;
    TzEye::Instance()->SetPump([this] { repaint(); });
}

TzEyeWidget::~TzEyeWidget()
{
    if (s_pumping == this) {
        s_pumping = nullptr;
        TzEye::Instance()->SetPump({});
    }
}

void TzEyeWidget::Start()
{
    if (m_timer)
        killTimer(m_timer);
    m_timer = startTimer(m_scrollDelay);
}

int TzEyeWidget::SetScrollDelay(int milliseconds)
{
    if (milliseconds != m_scrollDelay && m_timer) {
        killTimer(m_timer);
        m_timer = startTimer(milliseconds);
        if (!m_timer) {
            m_scrollDelay = milliseconds;
            return 0;
        }
    }
    m_scrollDelay = milliseconds;
    return 1;
}

void TzEyeWidget::SetColors(const QColor& bar, const QColor& background)
{
    m_bar = bar;
    m_background = background;
    update();
}

void TzEyeWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timer)
        update();
    else
        QWidget::timerEvent(event);
}

void TzEyeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, m_background);
    painter.setPen(m_bar);
    const std::uint32_t count = TzEye::Instance()->GetCount();
    if (count == m_paintedCount) {
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("IDLE"));
    } else {
        m_paintedCount = count;
        s_position += m_scrollStep * s_direction;
        if (s_position < area.left()) {
            s_position = area.left();
            s_direction = -s_direction;
        } else if (s_position > area.right()) {
            s_position = area.right();
            s_direction = -s_direction;
        }
        painter.fillRect(QRect(s_position, area.top(), 2, area.height()), m_bar);
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(area.left(), area.bottom() - 1, area.left(), area.top());
    painter.drawLine(area.left(), area.top(), area.right() - 1, area.top());
    painter.setPen(Qt::white);
    painter.drawLine(area.right() - 1, area.top(), area.right() - 1, area.bottom() - 1);
    painter.drawLine(area.right() - 1, area.bottom() - 1, area.left() - 1, area.bottom() - 1);
}
