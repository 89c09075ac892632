// One X11 display and one Qt application on it (the xcb platform) for the whole test
// program: the outside test tool reaches the program's windows through a real X server, so
// the program starts a private Xvfb before the first test and ends it after the last. A
// display that cannot be had fails the run: these tests never pass without X11. The keyed
// databases of the program derive their keys in one round (tests/support/KeyDerivation.h).
// A run that asks for a screen reader has one beside the program (ScreenReader.h).

#include "tests/app/outside/ScreenReader.h"
#include "tests/support/KeyDerivation.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace x11_environment {
namespace {

// The application, which tells the screen reader's side when an event went to its receiver.
class X11Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool done = QApplication::notify(receiver, event);
        tztest::ScreenReader::KeyDelivered(event);
        return done;
    }
};

class X11Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        tztest::DeriveKeysInOneRound();
        const std::string display = StartServer();
        ASSERT_FALSE(display.empty()) << "Xvfb gave no display (tools/install-deps.sh installs the package xvfb)";
        ::setenv("DISPLAY", display.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        std::string error;
        const bool reader = tztest::ScreenReader::Wanted();
        if (reader) {
            ASSERT_TRUE(m_reader.Start(error)) << error;
        }
        m_app = new X11Application(m_argc, m_argv);
        ASSERT_EQ(QApplication::platformName(), QStringLiteral("xcb"));
        if (reader) {
            ASSERT_TRUE(m_reader.Listen(error)) << error;
        }
    }
    void TearDown() override
    {
        m_reader.Leave();
        delete m_app;
        m_app = nullptr;
        m_reader.Stop();
        StopServer();
    }

private:
    // Starts Xvfb on a display number it picks itself; the display's name, empty on failure.
    std::string StartServer()
    {
        int ready[2] = {-1, -1};
        if (::pipe(ready) != 0)
            return {};
        m_server = ::fork();
        if (m_server == 0) {
            // The server goes with the test program, however that ends.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        // The server writes its display number and a line end once it accepts clients.
        std::string number;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (m_server > 0 && std::chrono::steady_clock::now() < end) {
            pollfd wait {ready[0], POLLIN, 0};
            if (::poll(&wait, 1, 200) <= 0)
                continue;
            char c = 0;
            if (::read(ready[0], &c, 1) != 1 || c == '\n')
                break;
            number.push_back(c);
        }
        ::close(ready[0]);
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
            StopServer();
            return {};
        }
        return ":" + number;
    }

    void StopServer()
    {
        if (m_server <= 0)
            return;
        ::kill(m_server, SIGTERM);
        int status = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (::waitpid(m_server, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= end) {
                ::kill(m_server, SIGKILL);
                ::waitpid(m_server, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        m_server = -1;
    }

    pid_t m_server = -1;
    tztest::ScreenReader m_reader;
    int m_argc = 1;
    char m_name[13] = "test_app_x11";
    char* m_argv[2] = {m_name, nullptr};
    QApplication* m_app = nullptr;
};

const ::testing::Environment* const s_environment = ::testing::AddGlobalTestEnvironment(new X11Environment);

} // namespace
} // namespace x11_environment
