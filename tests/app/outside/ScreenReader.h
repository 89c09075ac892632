#pragma once
// A screen reader beside the test program on its X11 display, for a run that asks for one
// (the variable TAVRIN_TEST_SCREEN_READER): a private bus of the accessibility kind with the
// registry of assistive technologies on it, and a reader on that bus that listens to the
// focus changes, as a screen reader does. Qt's bridge (the xcb platform's) then puts the
// program on the bus and, as for a person with a screen reader, holds each key the window
// system gives until the registry has answered whether a listener of keys took it, then
// posts a copy of the key to the widget it was meant for.
// KeysHandled tells when the keys given so far have reached the program, with the bridge
// or without it; PressOverTheBus presses a button as the reader finds it over the bus.
// The bridge keeps a copy of each key it holds and drops it unfreed when the window the key
// was given to goes before the registry has answered (a menu or a list that Return closed,
// deleted while the key's release is still held), or when the program ends first. Those
// copies are Qt's own: the leak check leaves out what the bridge allocates while it takes a
// key the window system gave, and nothing else (the distribution's Qt has no symbol for the
// bridge's filter that a suppression could name). A filter in front of the bridge's pauses
// the check at such a key; one behind it, or the application's notify when the bridge took
// the key (KeyDelivered), ends the pause.

#include "tests/support/EventWait.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TZ_TEST_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TZ_TEST_LEAK_CHECK 1
#endif
#endif
#ifdef TZ_TEST_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace tztest {

class ScreenReader {
public:
    static constexpr const char* kSwitch = "TAVRIN_TEST_SCREEN_READER";
    static constexpr Qt::Key kMarkKey = Qt::Key_F24;  // a key no window of the program takes

    // Whether the run asks for a screen reader.
    static bool Wanted()
    {
        const char* value = std::getenv(kSwitch);
        return value && std::string(value) == "1";
    }
    // Whether a screen reader listens in this run (Listen succeeded).
    static bool Listening() { return s_listening; }

    // Before the application is made: a session bus, the accessibility bus and the registry
    // on it. The bridge of the application made next asks the session bus for the
    // accessibility bus, as on a desktop. False with the reason.
    bool Start(std::string& error)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavrin-reader.XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            error = "no folder for the buses";
            return false;
        }
        m_folder = pattern;
        // The accessibility bus as the desktop's, without starting services on demand: the
        // registry is started here and goes with the test program.
        m_address = StartBus("accessibility", m_bus);
        const std::string session = StartBus("session", m_session);
        if (m_address.empty() || session.empty()) {
            error = "dbus-daemon gave no address (tools/install-deps.sh installs the package dbus-daemon)";
            return false;
        }
        const std::string address = m_address;
        m_registry = Spawn([&address] {
            ::setenv("AT_SPI_BUS_ADDRESS", address.c_str(), 1);
            ::execl("/usr/libexec/at-spi2-registryd", "at-spi2-registryd", static_cast<char*>(nullptr));
        });
        if (m_registry <= 0) {
            error = "at-spi2-registryd did not start (tools/install-deps.sh installs the package at-spi2-core)";
            return false;
        }
        s_registry = m_registry;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", session.c_str(), 1);
        ::unsetenv("AT_SPI_BUS_ADDRESS");
        // The bridge serves the bus whether or not the desktop's switch for it is on.
        ::setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
        return true;
    }

    // With the application: the reader's listener registered once the registry is on the
    // bus, and the bridge seen holding the keys (a key given to a window reaches it as the
    // bridge's copy). False with the reason.
    bool Listen(std::string& error)
    {
        // The desktop's side of the session bus: the service that names the accessibility bus.
        QDBusConnection desktop = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kDesktop);
        if (!desktop.registerVirtualObject(QStringLiteral("/org/a11y/bus"), &m_launcher) ||
            !desktop.registerService(QStringLiteral("org.a11y.Bus"))) {
            error = "the session bus took no accessibility service";
            return false;
        }
        m_launcher.address = QString::fromStdString(m_address);
        QDBusConnection reader = QDBusConnection::connectToBus(QString::fromStdString(m_address), kConnection);
        if (!reader.isConnected()) {
            error = "the reader did not reach the bus";
            return false;
        }
        // Behind the bridge's filter, which it puts in once a listener is there.
        qApp->installEventFilter(&m_behindTheBridge);
        const QString registry = QStringLiteral("org.a11y.atspi.Registry");
        if (!RunEventsUntil([&] { return reader.interface()->isServiceRegistered(registry).value(); }, 30000)) {
            error = "the registry never came on the bus";
            return false;
        }
        QDBusMessage listen = QDBusMessage::createMethodCall(registry, QStringLiteral("/org/a11y/atspi/registry"),
                                                             registry, QStringLiteral("RegisterEvent"));
        listen << QStringLiteral("Object:StateChanged:Focused") << QStringList() << QString();
        const QDBusMessage answer = reader.call(listen);
        if (answer.type() == QDBusMessage::ErrorMessage) {
            error = "the registry refused the listener: " + answer.errorMessage().toStdString();
            return false;
        }
        // The bridge hears of the listener and starts holding the keys; a window's keys show it.
        QWidget probe;
        probe.setWindowTitle(QStringLiteral("Screen reader probe"));
        probe.resize(200, 100);
        probe.show();
        if (!QTest::qWaitForWindowExposed(&probe)) {
            error = "the probe window never showed";
            return false;
        }
        KeyMarks marks;
        s_listening = RunEventsUntil(
            [&] {
                if (marks.copies > 0)
                    return true;
                if (marks.given == marks.reached)
                    Give(probe.windowHandle(), marks);
                return false;
            },
            30000);
        if (!s_listening) {
            error = "the bridge never held a key for the reader";
            return false;
        }
        qApp->installEventFilter(&m_beforeTheBridge);
        return true;
    }

    // Before the application goes: the reader leaves the bus.
    void Leave()
    {
        if (QCoreApplication* app = QCoreApplication::instance()) {
            app->removeEventFilter(&m_beforeTheBridge);
            app->removeEventFilter(&m_behindTheBridge);
        }
        EndPause();
        s_listening = false;
        QDBusConnection::disconnectFromBus(kConnection);
        QDBusConnection::disconnectFromBus(kDesktop);
    }
    // After it: the registry and the bus end.
    void Stop()
    {
        s_registry = -1;
        for (pid_t* pid : {&m_registry, &m_bus, &m_session})
            if (*pid > 0) {
                ::kill(*pid, SIGTERM);
                ::kill(*pid, SIGCONT);  // a registry stopped by a hold ends too
                ::waitpid(*pid, nullptr, 0);
                *pid = -1;
            }
        if (!m_folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
    }

    // As a screen reader finds and presses a button: going down the accessibility tree of the
    // programs on the desktop over the bus to the first frame named `window` (a document
    // window's title), then below it to the push button named `button` (or the object of
    // another role: a "menu item"), and its first action (press). Whether it was found and
    // pressed. The bridge answers from this thread: each call runs the events until its answer
    // came.
    static bool PressOverTheBus(const QString& window, const QString& button,
                                const QString& role = QStringLiteral("push button"))
    {
        QDBusConnection reader(QString::fromLatin1(kConnection));
        if (!reader.isConnected())
            return false;
        const Node desktop{QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
        for (const Node& program : Children(reader, desktop)) {
            const std::optional<Node> frame = Find(reader, program, QStringLiteral("frame"), window);
            const std::optional<Node> found = frame ? Find(reader, *frame, role, button) : std::nullopt;
            if (!found)
                continue;
            QDBusMessage press = QDBusMessage::createMethodCall(found->service, found->path,
                                                                QStringLiteral("org.a11y.atspi.Action"),
                                                                QStringLiteral("DoAction"));
            press << 0;
            const QDBusMessage done = Call(reader, press);
            return done.type() == QDBusMessage::ReplyMessage && done.arguments().value(0).toBool();
        }
        return false;
    }

    // While one lives, the registry answers nothing (it is stopped; it answers what it was
    // asked once the hold ends), so the bridge holds each key given meanwhile: a key the
    // bridge holds for a window that goes meanwhile is held for a window gone. Nothing
    // without a screen reader.
    class AnswersHeld {
    public:
        AnswersHeld() : m_registry(s_listening ? s_registry : -1)
        {
            if (m_registry > 0)
                ::kill(m_registry, SIGSTOP);
        }
        ~AnswersHeld()
        {
            if (m_registry > 0)
                ::kill(m_registry, SIGCONT);
        }
        AnswersHeld(const AnswersHeld&) = delete;
        AnswersHeld& operator=(const AnswersHeld&) = delete;

    private:
        pid_t m_registry;
    };

    // From the application's notify, once the event went to its receiver: a key the bridge
    // took ends the leak check's pause.
    static void KeyDelivered(const QEvent* event)
    {
        if (event == s_pausedAt)
            EndPause();
    }

    // Gives the window a key that nothing takes, after the keys given so far, and runs the
    // events until it reached the program: at once without a screen reader, as the bridge's
    // copy with one, which it posts only once it posted the copies of the keys before. So the
    // keys given before have all been handled. Whether it came.
    static bool KeysHandled(QWindow* window)
    {
        if (!window)
            return false;
        KeyMarks marks;
        Give(window, marks);
        return RunEventsUntil([&] { return marks.reached == marks.given; }, 30000);
    }

private:
    static constexpr const char* kConnection = "tavrin-test-reader";

    // An object on the bus: its program's bus name and its path.
    struct Node {
        QString service;
        QString path;
    };
    static QDBusMessage Call(QDBusConnection& bus, const QDBusMessage& message)
    {
        QDBusPendingCall call = bus.asyncCall(message, 30000);
        RunEventsUntil([&] { return call.isFinished(); }, 31000);
        return call.reply();
    }
    static QString Role(QDBusConnection& bus, const Node& node)
    {
        return Call(bus, QDBusMessage::createMethodCall(node.service, node.path, QStringLiteral("org.a11y.atspi.Accessible"),
                                                        QStringLiteral("GetRoleName")))
            .arguments()
            .value(0)
            .toString();
    }
    static QString Name(QDBusConnection& bus, const Node& node)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(node.service, node.path,
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
        return Call(bus, get).arguments().value(0).value<QDBusVariant>().variant().toString();
    }
    static std::vector<Node> Children(QDBusConnection& bus, const Node& node)
    {
        const QDBusMessage reply = Call(bus, QDBusMessage::createMethodCall(node.service, node.path,
                                                                            QStringLiteral("org.a11y.atspi.Accessible"),
                                                                            QStringLiteral("GetChildren")));
        std::vector<Node> children;
        if (reply.arguments().isEmpty())
            return children;
        const QDBusArgument list = reply.arguments().at(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString service;
            QDBusObjectPath path;
            list.beginStructure();
            list >> service >> path;
            list.endStructure();
            children.push_back({service, path.path()});
        }
        list.endArray();
        return children;
    }
    // The first object under the node (itself included), depth first, of the role and the
    // name; a screen reader reads a table, a tree or a list by its items and looks for no
    // window or button among them.
    static std::optional<Node> Find(QDBusConnection& bus, const Node& node, const QString& role, const QString& name)
    {
        const QString shown = Role(bus, node);
        if (shown == role && Name(bus, node) == name)
            return node;
        static const QStringList kItemViews = {QStringLiteral("table"), QStringLiteral("tree table"),
                                               QStringLiteral("tree"), QStringLiteral("list"),
                                               QStringLiteral("page tab list")};
        if (kItemViews.contains(shown))
            return std::nullopt;
        for (const Node& child : Children(bus, node))
            if (std::optional<Node> found = Find(bus, child, role, name))
                return found;
        return std::nullopt;
    }
    static constexpr const char* kDesktop = "tavrin-test-desktop";

    // The accessibility bus's name on the session bus: its address to whoever asks.
    class Launcher : public QDBusVirtualObject {
    public:
        QString introspect(const QString&) const override
        {
            return QStringLiteral("<interface name=\"org.a11y.Bus\"><method name=\"GetAddress\">"
                                  "<arg direction=\"out\" type=\"s\"/></method></interface>");
        }
        bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
        {
            if (message.member() != QLatin1String("GetAddress"))
                return false;
            connection.send(message.createReply(address));
            return true;
        }
        QString address;
    };

    // A bus daemon of that type on a socket in the folder; its address, empty on failure.
    std::string StartBus(const std::string& type, pid_t& pid)
    {
        const std::filesystem::path config = m_folder / (type + ".conf");
        const std::string socket = "unix:path=" + (m_folder / type).string();
        std::ofstream(config) << "<busconfig><type>" << type << "</type><listen>" << socket
                              << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                 "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                 "<allow own=\"*\"/></policy></busconfig>\n";
        int ready[2] = {-1, -1};
        if (::pipe(ready) != 0)
            return {};
        const std::string configArg = "--config-file=" + config.string();
        const std::string fdArg = "--print-address=" + std::to_string(ready[1]);
        pid = Spawn([&] {
            ::close(ready[0]);
            ::execlp("dbus-daemon", "dbus-daemon", "--nofork", configArg.c_str(), fdArg.c_str(),
                     static_cast<char*>(nullptr));
        });
        ::close(ready[1]);
        // The daemon writes its address and a line end once it takes connections.
        std::string printed;
        char c = 0;
        while (pid > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n')
            printed.push_back(c);
        ::close(ready[0]);
        return printed.empty() ? std::string() : socket;
    }

    // Counts the mark keys given and the releases of them that reached a widget: the bridge's
    // copies (posted, so not the window system's own) or, without a reader, the key itself.
    class KeyMarks : public QObject {
    public:
        KeyMarks() { qApp->installEventFilter(this); }
        ~KeyMarks() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::KeyRelease && watched->isWidgetType() &&
                static_cast<QKeyEvent*>(event)->key() == kMarkKey) {
                // Once for each key given: a key no widget takes goes on to the widget's parents.
                const bool copy = !event->spontaneous();
                copies += copy ? 1 : 0;
                if (copy == s_listening && reached < given)
                    ++reached;
            }
            return false;
        }
        int given = 0;
        int reached = 0;
        int copies = 0;
    };

    // The leak check's pause while the bridge takes a key the window system gave (the
    // filter in front of the bridge's) and its end (the one behind it).
    class KeyPause : public QObject {
    public:
        explicit KeyPause(bool begins) : m_begins(begins) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (!m_begins)
                KeyDelivered(event);
            else if (!s_pausedAt && event->spontaneous() &&
                     (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
                BeginPause(event);
            return false;
        }

    private:
        bool m_begins;
    };
    static void BeginPause(const QEvent* event)
    {
        s_pausedAt = event;
#ifdef TZ_TEST_LEAK_CHECK
        __lsan_disable();
#endif
    }
    static void EndPause()
    {
        if (!s_pausedAt)
            return;
        s_pausedAt = nullptr;
#ifdef TZ_TEST_LEAK_CHECK
        __lsan_enable();
#endif
    }

    static void Give(QWindow* window, KeyMarks& marks)
    {
        ++marks.given;
        QTest::keyClick(window, kMarkKey);
    }

    template <typename Exec>
    static pid_t Spawn(Exec exec)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // It goes with the test program, however that ends.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            exec();
            ::_exit(127);
        }
        return pid;
    }

    inline static bool s_listening = false;
    inline static const QEvent* s_pausedAt = nullptr;  // the key the bridge takes while the check pauses
    inline static pid_t s_registry = -1;
    std::filesystem::path m_folder;
    std::string m_address;
    pid_t m_bus = -1;
    pid_t m_session = -1;
    pid_t m_registry = -1;
    Launcher m_launcher;
    KeyPause m_beforeTheBridge{true};
    KeyPause m_behindTheBridge{false};
};

} // namespace tztest
