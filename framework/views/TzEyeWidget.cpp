/*
 * Paints a moving bar while the activity count in TzEye changes, and \"IDLE\" when it does not.
 * Two things cause redraws: the widget's own timer, through update and the event loop, and the
 * pump given to TzEye, which repaints at once. Both end in DoPaint, which compares the count with
 * the last one painted and moves the bar. Position and direction are static, so several lamps
 * share one bar movement. Create or AttachStatic must come before Start, which otherwise does
 * nothing.
 */
#include "framework/views/TzEyeWidget.h"

#include "framework/model/TzEye.h"

#include <QPainter>
#include <QPixmap>
#include <QTimerEvent>

int TzEyeWidget::s_nextTimerIdentifier = 100;
int TzEyeWidget::s_position = 1;
int TzEyeWidget::s_direction = 1;
TzEyeWidget* TzEyeWidget::s_pInstance = nullptr;
TzEyeWidget* TzEyeWidget::s_pPumping = nullptr;

TzEyeWidget::TzEyeWidget(QWidget* parent) : QWidget(parent), m_timerIdentifier(s_nextTimerIdentifier++)
{
    // Qt then skips erasing the background, which is fine because DoPaint covers the whole strip.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Increment repaints the newest lamp (and nothing else) when its step is due, so it
    // moves during blocking exchanges.
    m_sincePaint.start();
    s_pPumping = this;
    // The lambda captures this, so the destructor has to remove it. It calls repaint rather than
    // update, because update would wait for an event loop that blocking work does not run.
    TzEye::Instance()->SetPump([this] {
        if (m_bCreated && m_bVisible && isVisible() && m_sincePaint.hasExpired(m_scrollDelay))
            repaint();
    });
}

TzEyeWidget::~TzEyeWidget()
{
    // Only the lamp that installed the current pump clears it; destroying an older lamp leaves the
    // newer one's pump in place.
    if (s_pPumping == this) {
        s_pPumping = nullptr;
        TzEye::Instance()->SetPump({});
    }
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

TzEyeWidget* TzEyeWidget::Instance()
{
    if (!s_pInstance)
        s_pInstance = new TzEyeWidget;
    return s_pInstance;
}

void TzEyeWidget::DestroyInstance()
{
    // The destructor resets s_pInstance, so a later Instance call makes a new lamp.
    delete s_pInstance;
}

int TzEyeWidget::Create(const QRect& rectangle, QWidget* parent, int)
{
    if (m_bCreated)
        return 0;
    setParent(parent);
    setGeometry(rectangle);
    // Changing the parent hides a widget, so it has to be shown again.
    show();
    m_bCreated = OnInitEye() != 0;
    return m_bCreated ? 1 : 0;
}

int TzEyeWidget::AttachStatic(QWidget* placeholder)
{
    if (!placeholder || m_bCreated)
        return 0;
    setParent(placeholder->parentWidget());
    setGeometry(placeholder->geometry());
    // The placeholder is only hidden, not deleted; its parent and geometry have been taken over by
    // now.
    placeholder->hide();
    show();
    m_bCreated = true;
    return OnInitEye();
}

int TzEyeWidget::OnInitEye()
{
    m_client = rect();
    return 1;
}

void TzEyeWidget::StopTimer()
{
    // The id 0 means no timer, so stopping twice is harmless.
    if (m_timer)
        killTimer(m_timer);
    m_timer = 0;
    m_bTimerRunning = false;
}

bool TzEyeWidget::StartTimer()
{
    m_timer = startTimer(m_scrollDelay);
    m_bTimerRunning = m_timer != 0;
    return m_bTimerRunning;
}

void TzEyeWidget::Start()
{
    if (!m_bCreated)
        return;
    StopTimer();
    m_client = rect();
    StartTimer();
}

int TzEyeWidget::SetScrollDelay(int milliseconds)
{
    // An unchanged delay returns 1 without touching the timer, so this does not start a stopped
    // lamp. A changed delay does start it.
    if (milliseconds != m_scrollDelay) {
        StopTimer();
        m_scrollDelay = milliseconds;
        if (!StartTimer())
            return 0;
    }
    return 1;
}

void TzEyeWidget::SetColors(const QColor& bar, const QColor& background)
{
    m_bar = bar;
    m_background = background;
    update();
}

void TzEyeWidget::SetFont(const QFont& font, bool redraw)
{
    m_pFont = std::make_unique<QFont>(font);
    if (redraw && m_bCreated)
        update();
}

void TzEyeWidget::timerEvent(QTimerEvent* event)
{
    // Other timers of the widget go on to the base class.
    if (m_timer && event->timerId() == m_timer)
        update();
    else
        QWidget::timerEvent(event);
}

void TzEyeWidget::showEvent(QShowEvent* event)
{
    m_bVisible = true;
    QWidget::showEvent(event);
}

void TzEyeWidget::hideEvent(QHideEvent* event)
{
    m_bVisible = false;
    QWidget::hideEvent(event);
}

void TzEyeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DoPaint(painter);
}

void TzEyeWidget::DoPaint(QPainter& screen)
{
    if (!m_bVisible)
        return;
    // Every redraw restarts the clock, whatever caused it, so the pump waits a full scroll delay
    // after a timer redraw too.
    m_sincePaint.restart();
    m_client = rect();
    if (m_client.isEmpty())
        return;
    // Drawn off screen, then copied in one go so the strip never flickers.
    QPixmap buffer(m_client.size());
    buffer.fill(m_background);
    QPainter painter(&buffer);
    if (m_pFont)
        painter.setFont(*m_pFont);
    painter.setPen(m_bar);
    const std::uint32_t count = TzEye::Instance()->GetCount();
    // Only a difference matters, not its size: ten increments between two redraws still move the
    // bar one step. The painted count starts at 0, so a lamp first drawn before any activity shows
    // \"IDLE\".
    m_bShowedIdle = count == m_paintedCount;
    if (m_bShowedIdle) {
        painter.drawText(m_client, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("IDLE"));
    } else {
        m_paintedCount = count;
        // The bar turns round at the edges. In a strip 100 wide, right() is 99: with step 1,
        // position 99 goes to 100, is set back to 99 and the direction becomes -1, so the next
        // step gives 98.
        s_position += m_scrollStep * s_direction;
        if (s_position < m_client.left()) {
            s_position = m_client.left();
            s_direction = -s_direction;
        } else if (s_position > m_client.right()) {
            s_position = m_client.right();
            s_direction = -s_direction;
        }
        painter.fillRect(QRect(s_position, m_client.top(), 2, m_client.height()), m_bar);
    }
    // QRect's right and bottom are the last pixels inside, while the border takes the edges one
    // past them, hence the + 1.
    Draw3DBorder(painter, m_client.left(), m_client.top(), m_client.right() + 1, m_client.bottom() + 1);
    // The painter must let go of the pixmap before it is copied to the screen.
    painter.end();
    screen.drawPixmap(0, 0, buffer);
}

// Dark lines at the left and top and white ones at the right and bottom make the strip look
// sunken; right and bottom are exclusive.
void TzEyeWidget::Draw3DBorder(QPainter& painter, int left, int top, int right, int bottom)
{
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(left, bottom - 2, left, top);
    painter.drawLine(left, top, right - 1, top);
    painter.setPen(Qt::white);
    painter.drawLine(right - 1, top, right - 1, bottom - 1);
    painter.drawLine(right - 1, bottom - 1, left - 1, bottom - 1);
    painter.setPen(palette().color(QPalette::Button));
    painter.drawLine(right - 2, top + 1, right - 2, bottom - 2);
    painter.drawLine(right - 2, bottom - 2, left, bottom - 2);
}
