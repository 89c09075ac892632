#include "framework/views/TzQtMessagePresenter.h"

#include "framework/model/TzDerivedWrite.h"

#include <QApplication>
#include <QWindow>

#include <QCloseEvent>

#include <algorithm>

namespace {

// While the box is up no other window of the program closes: a screen reader presses a
// window's Close button under a modal box, where the mouse and the keys cannot, and the
// step that asked may be that window's. The close is refused, as Qt refuses a window
// manager's close of a window under a modal box; tool tips and pop-ups close as ever.
class WindowsStayWhileAsked : public QObject {
public:
    explicit WindowsStayWhileAsked(QWidget* box) : m_box(box) { qApp->installEventFilter(this); }
    ~WindowsStayWhileAsked() override { qApp->removeEventFilter(this); }
    WindowsStayWhileAsked(const WindowsStayWhileAsked&) = delete;
    WindowsStayWhileAsked& operator=(const WindowsStayWhileAsked&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        const bool window = type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::SubWindow;
        if (!window || widget == m_box || m_box->isAncestorOf(widget))
            return false;
        event->ignore();
        return true;
    }

private:
    QWidget* m_box;
};

} // namespace

QMessageBox::StandardButton TzQtMessagePresenter::ButtonOf(int answer)
{
    using namespace platform::MsgAnswer;
    switch (answer) {
    case kOk: return QMessageBox::Ok;
    case kCancel: return QMessageBox::Cancel;
    case kAbort: return QMessageBox::Abort;
    case kRetry: return QMessageBox::Retry;
    case kIgnore: return QMessageBox::Ignore;
    case kYes: return QMessageBox::Yes;
    case kNo: return QMessageBox::No;
    default: return QMessageBox::NoButton;
    }
}

int TzQtMessagePresenter::AnswerOf(QMessageBox::StandardButton button)
{
    for (int answer = platform::MsgAnswer::kOk; answer <= platform::MsgAnswer::kNo; ++answer)
        if (ButtonOf(answer) == button)
            return answer;
    return platform::MsgAnswer::kCancel;
}

QMessageBox::Icon TzQtMessagePresenter::IconOf(unsigned type)
{
    using namespace platform::MsgType;
    switch (type & kIconMask) {
    case kIconError: return QMessageBox::Critical;
    case kIconQuestion: return QMessageBox::Question;
    case kIconWarning: return QMessageBox::Warning;
    case kIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int TzQtMessagePresenter::Present(const std::string& text, unsigned type, unsigned helpId)
{
    return PresentWithDetails(text, {}, type, helpId);
}

int TzQtMessagePresenter::PresentWithDetails(const std::string& text, const std::string& details, unsigned type,
                                             unsigned)
{
    // The box belongs to no window: the one it was asked over (a scan's, a progress window, a
    // drive's window) may go while the box is up, and would take the box with it. It stays
    // above that window as its transient.
    QMessageBox box(IconOf(type), QApplication::applicationName(), QString::fromStdString(text), QMessageBox::NoButton);
    if (QWidget* over = QApplication::activeWindow(); over && over->windowHandle()) {
        box.winId();
        box.windowHandle()->setTransientParent(over->windowHandle());
    }
    if (!details.empty())
        box.setDetailedText(QString::fromStdString(details));
    const std::vector<int> answers = platform::ButtonsOf(type);
    for (int answer : answers)
        box.addButton(ButtonOf(answer));
    const int defaultAnswer = platform::DefaultAnswer(type);
    box.setDefaultButton(ButtonOf(defaultAnswer));
    // The box closed by its title bar gives the Cancel (or only) button's answer.
    if (std::find(answers.begin(), answers.end(), platform::MsgAnswer::kCancel) != answers.end())
        box.setEscapeButton(QMessageBox::Cancel);
    else if (answers.size() == 1)
        box.setEscapeButton(ButtonOf(answers.front()));
    // What runs while the box is up (a page's poll) is no part of the step that asks.
    const TzDerivedWrite::Apart apart;
    const WindowsStayWhileAsked stay(&box);
    box.exec();
    auto* clicked = box.clickedButton();
    if (!clicked)
        return answers.size() == 1 ? answers.front() : platform::MsgAnswer::kCancel;
    return AnswerOf(box.standardButton(clicked));
}
