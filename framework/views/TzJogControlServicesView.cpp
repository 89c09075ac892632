#include "framework/views/TzJogControlServicesView.h"

#include "framework/views/TzHeldButton.h"
#include "framework/views/TzLiveWindow.h"
#include "framework/views/TzNodeMgr.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

// Dialog units of the pane's form to pixels.
constexpr double kUnitX = 1.75;
constexpr double kUnitY = 1.75;

QRect Units(int x, int y, int width, int height)
{
    return QRect(static_cast<int>(x * kUnitX), static_cast<int>(y * kUnitY), static_cast<int>(width * kUnitX),
                 static_cast<int>(height * kUnitY));
}

// A colour brightened by an offset on each channel.
QColor Lighter(const QColor& colour, int offset)
{
    return QColor(std::min(colour.red() + offset, 255), std::min(colour.green() + offset, 255),
                  std::min(colour.blue() + offset, 255));
}

} // namespace

TzJogControlServicesView::TzJogControlServicesView(QWidget* parent)
    : QWidget(parent), m_pReverse(new QToolButton(this)), m_pForward(new QToolButton(this)),
      m_pJogOn(new QToolButton(this)), m_pJogOff(new QToolButton(this)), m_pSetPosition(new QToolButton(this)),
      m_pHold(new TzHeldButton([this] { ReleaseHeld(); }, this))
{
    auto* jog = new QGroupBox(QStringLiteral("  Jog Control  "), this);
    jog->setGeometry(Units(7, 7, 122, 100));
    auto* zero = new QGroupBox(QStringLiteral("  Convert to ' 0' Position  "), this);
    zero->setGeometry(Units(7, 115, 122, 52));
    const struct {
        QToolButton* button;
        unsigned id;
        const char* text;
        QRect place;
    } buttons[] = {
        {m_pReverse, kReverse, "Reverse\n-", Units(21, 21, 36, 35)},
        {m_pForward, kForward, "Forward\n+", Units(74, 21, 36, 35)},
        {m_pJogOn, kJogOn, "Jog On", Units(21, 60, 36, 35)},
        {m_pJogOff, kJogOff, "Jog Off", Units(74, 60, 36, 35)},
        {m_pSetPosition, kSetPosition, "Set Position", Units(22, 128, 90, 30)},
    };
    for (const auto& b : buttons) {
        b.button->setText(QString::fromUtf8(b.text));
        b.button->setProperty("controlId", b.id);
        b.button->setGeometry(b.place);
        b.button->raise();
        b.button->installEventFilter(this);
        // A click puts the focus in the pane, so that Escape after it reaches the pane.
        b.button->setFocusPolicy(Qt::StrongFocus);
    }
    // Jog On, Jog Off and Set Position act on their click, however it comes: the mouse,
    // Space or Return on the button, or its accessible action. (A greyed button gives none.)
    for (QToolButton* button : {m_pJogOn, m_pJogOff, m_pSetPosition})
        connect(button, &QToolButton::clicked, this,
                [this, id = button->property("controlId").toUInt()] { Send(id, kPressed); });
    // Forward and Reverse act while they are held. A click that no press of the mouse or a
    // key began (the button's accessible action) is a press at once let go: the jog starts
    // and its stop follows, so no jog is left running.
    for (QToolButton* button : {m_pForward, m_pReverse})
        connect(button, &QToolButton::clicked, this, [this, button, id = button->property("controlId").toUInt()] {
            if (m_pMouseClicked == button) {
                m_pMouseClicked = nullptr;
                return;
            }
            Hold(id, 0);
            ReleaseHeld();
        });
    setFocusPolicy(Qt::ClickFocus);
    installEventFilter(this);
    // The stops act while the program waits on the line: Jog Off, Escape, and letting go
    // of a held jog.
    TzLiveWindow::MarkStop(m_pJogOff);
    TzLiveWindow::MarkStopInput(this, [this](const QWidget&, const QEvent& event) {
        switch (event.type()) {
        case QEvent::KeyPress: return static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
        // Not while the jog's own start waits on the line: its stop would go before it.
        case QEvent::KeyRelease: {
            const int key = static_cast<const QKeyEvent&>(event).key();
            return key == Qt::Key_Escape || (m_held != 0 && !m_starting && key == m_heldKey);
        }
        case QEvent::MouseButtonRelease:
            return m_held != 0 && !m_starting && static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
        default: return false;
        }
    });
    resize(sizeHint());
}

QSize TzJogControlServicesView::sizeHint() const
{
    return Units(0, 0, 135, 177).size();
}

QSize TzJogControlServicesView::minimumSizeHint() const
{
    return sizeHint();
}

QToolButton* TzJogControlServicesView::GetButton(unsigned id) const
{
    switch (id) {
    case kForward: return m_pForward;
    case kReverse: return m_pReverse;
    case kJogOn: return m_pJogOn;
    case kJogOff: return m_pJogOff;
    case kSetPosition: return m_pSetPosition;
    default: return nullptr;
    }
}

void TzJogControlServicesView::SetPanes(QWidget* next, QWidget* previous)
{
    m_pNext = next;
    m_pPrevious = previous;
}

void TzJogControlServicesView::UpdateJogState()
{
    if (m_bJogEnabled)
        UpdateJogOn();
    else
        UpdateJogOff();
}

void TzJogControlServicesView::UpdateJogOn()
{
    m_pJogOff->setEnabled(true);
    m_pJogOn->setEnabled(false);
}

void TzJogControlServicesView::UpdateJogOff()
{
    m_pJogOff->setEnabled(false);
    m_pJogOn->setEnabled(true);
}

void TzJogControlServicesView::Send(unsigned id, unsigned phase)
{
    if (m_pNodeMgr)
        m_pNodeMgr->DoCommand2(id, phase);
}

bool TzJogControlServicesView::IsPressKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool TzJogControlServicesView::eventFilter(QObject* watched, QEvent* event)
{
    const bool jogButton = watched == m_pForward || watched == m_pReverse;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            Send(kJogOff, kPressed);
            return true;
        }
        if (!IsPressKey(*key))
            break;
        // Space or Return on Forward or Reverse holds it down as the mouse does, until the
        // key comes up; on another button Return clicks it as Space does.
        if (jogButton) {
            if (!key->isAutoRepeat())
                Hold(watched == m_pForward ? kForward : kReverse, key->key());
            return true;
        }
        auto* button = qobject_cast<QToolButton*>(watched);
        if (key->key() != Qt::Key_Space && button) {
            if (button->isEnabled() && !key->isAutoRepeat())
                button->click();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (jogButton && IsPressKey(*key)) {
            if (!key->isAutoRepeat() && key->key() == m_heldKey)
                ReleaseHeld();
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        if (watched == m_pForward || watched == m_pReverse)
            ReleaseHeld();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        const bool pressed = event->type() == QEvent::MouseButtonPress;
        // The filter sees the mouse before a greyed button drops it: a greyed button sends
        // nothing, though letting go of a held jog still stops it.
        const auto* button = qobject_cast<const QWidget*>(watched);
        const bool greyed = button && !button->isEnabled();
        if (greyed && (pressed || (watched != m_pForward && watched != m_pReverse)))
            break;
        if (jogButton) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The button's click follows a release over it, enabled.
            m_pMouseClicked = !pressed && button && button->isEnabled() && button->rect().contains(mouse->position().toPoint())
                                  ? watched
                                  : nullptr;
            if (pressed)
                Hold(watched == m_pForward ? kForward : kReverse, 0);
            else
                ReleaseHeld();
        }
        break; // the buttons still get their mouse messages
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TzJogControlServicesView::Hold(unsigned id, int key)
{
    ReleaseHeld();
    m_held = id;
    m_heldKey = key;
    m_pHold->Hold();
    m_starting = true;
    Send(m_held, kPressed);
    m_starting = false;
}

void TzJogControlServicesView::ReleaseHeld()
{
    const unsigned held = m_held;
    m_held = 0;
    m_heldKey = 0;
    m_pHold->Let();
    if (held)
        Send(held, kReleased);
}

void TzJogControlServicesView::hideEvent(QHideEvent* event)
{
    ReleaseHeld();
    QWidget::hideEvent(event);
}

void TzJogControlServicesView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        ReleaseHeld();
    QWidget::changeEvent(event);
}

void TzJogControlServicesView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_bShown)
        return;
    m_bShown = true;
    const struct {
        QToolButton* button;
        QStyle::StandardPixmap icon;
        Qt::ToolButtonStyle style;
    } icons[] = {
        {m_pJogOff, QStyle::SP_MediaStop, Qt::ToolButtonTextUnderIcon},
        {m_pJogOn, QStyle::SP_MediaPlay, Qt::ToolButtonTextUnderIcon},
        {m_pReverse, QStyle::SP_ArrowLeft, Qt::ToolButtonTextUnderIcon},
        {m_pForward, QStyle::SP_ArrowRight, Qt::ToolButtonTextUnderIcon},
        {m_pSetPosition, QStyle::SP_BrowserReload, Qt::ToolButtonTextBesideIcon},
    };
    const QColor hover = Lighter(palette().color(QPalette::Button), 30);
    const QString sheet = QStringLiteral("QToolButton:hover { background-color: %1; color: rgb(0, 128, 0); }")
                              .arg(hover.name());
    for (const auto& i : icons) {
        i.button->setIcon(style()->standardIcon(i.icon));
        i.button->setToolButtonStyle(i.style);
        i.button->setStyleSheet(sheet);
    }
    UpdateJogOff();
    Send(0, kReady);
}

void TzJogControlServicesView::FocusAndActivate(QWidget* window)
{
    if (!window)
        return;
    window->setFocus();
    window->activateWindow();
}

void TzJogControlServicesView::OnNextPaneCmd()
{
    FocusAndActivate(m_pNext);
}

void TzJogControlServicesView::OnPrevPaneCmd()
{
    FocusAndActivate(m_pPrevious);
}
