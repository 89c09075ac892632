#include "GridFixture.h"

#include "framework/views/CSizableChildFrame.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace tz_child_frame_test {
namespace {

// A view whose going runs the events that wait, as a box asked while its window goes does
// (the closing save of a drive's page on a silent line).
class ViewThatWaitsAsItGoes : public QWidget {
public:
    explicit ViewThatWaitsAsItGoes(int& gone) : m_gone(gone) {}
    ~ViewThatWaitsAsItGoes() override
    {
        ++m_gone;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

private:
    int& m_gone;
};

// A closed window waits for its delete; the main window going meanwhile destroys it at once.
// The events its going runs must not delete it a second time.
TEST(CSizableChildFrame, AFrameDestroyedWhileItsDeleteWaitsGoesOnce)
{
    tztest::App();
    int gone = 0;
    auto* area = new QMdiArea;
    auto* frame = new CSizableChildFrame(nullptr);
    frame->setWidget(new ViewThatWaitsAsItGoes(gone));
    area->addSubWindow(frame);
    area->show();
    QCoreApplication::processEvents();
    const QPointer<CSizableChildFrame> watched(frame);
    frame->deleteLater();
    delete area;
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(gone, 1);
    // Nothing of the frame is left to run.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(gone, 1);
}

} // namespace
} // namespace tz_child_frame_test
