// The serial port on a pseudo-terminal and the timed byte reader.
#include "comm/SerialComm.h"
#include "comm/TimedByteReader.h"
#include "tests/comm/CommTestSupport.h"
#include "tests/support/SimDrive.h"
#include "tests/support/ThreadWait.h"

#include <atomic>
#include <csignal>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <thread>

namespace serial_comm_test {
namespace {

using namespace tzcomm;

TEST(SerialCommTest, OpenFailuresAreCode2WithTheSystemText)
{
    SerialComm port;
    TzCommError missing = CommErrorOf([&] { port.Init("/dev/tz-no-such-port", 9600); });
    EXPECT_EQ(missing.GetError(), TzCommError::OpenFailed);
    EXPECT_EQ(missing.GetMessage(), "No such file or directory");
    EXPECT_FALSE(port.IsOpen());

    tztest::SimDrive sim(tztest::SimFraming::Ascii);
    SerialComm holder;
    holder.Init(sim.Path(), 9600);
    TzCommError held = CommErrorOf([&] { port.Init(sim.Path(), 9600); });
    EXPECT_EQ(held.GetError(), TzCommError::OpenFailed);
    EXPECT_EQ(held.GetMessage(), "Device or resource busy");

    // Closing gives the port back.
    holder.Close();
    port.Init(sim.Path(), 9600);
    EXPECT_TRUE(port.IsOpen());
}

// A terminal that is a session's controlling terminal belongs to somebody (a login, a
// console, a shell in a terminal window): the port refuses it as busy and leaves its
// settings alone, and opens the same terminal once no session holds it.
TEST(SerialCommTest, AControllingTerminalOfASessionIsBusyAndKeepsItsSettings)
{
    int master = -1;
    int slave = -1;
    char name[128] = {};
    ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    termios before{};
    ASSERT_EQ(::tcgetattr(slave, &before), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A shell's session: the terminal becomes its controlling terminal.
        ::setsid();
        const char state = ::ioctl(slave, TIOCSCTTY, 0) == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &state, 1);
        for (;;)
            ::pause();
    }
    char state = 0;
    ASSERT_EQ(::read(ready[0], &state, 1), 1);
    ASSERT_EQ(state, 'y');

    SerialComm port;
    const TzCommError busy = CommErrorOf([&] { port.Init(name, 9600); });
    EXPECT_EQ(busy.GetError(), TzCommError::OpenFailed);
    EXPECT_EQ(busy.GetMessage(), "Device or resource busy");
    EXPECT_FALSE(port.IsOpen());
    termios after{};
    ASSERT_EQ(::tcgetattr(slave, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    port.Init(name, 9600);
    EXPECT_TRUE(port.IsOpen());
    port.Close();
    for (int fd : {master, slave, ready[0], ready[1]})
        ::close(fd);
}

TEST(SerialCommTest, SettingsThatCannotBeAppliedAreCode3)
{
    tztest::SimDrive sim(tztest::SimFraming::Ascii);
    SerialComm port;
    struct Case {
        std::string path;
        int baud;
        unsigned char parity;
        unsigned char byteSize;
        std::string text;
    } cases[] = {
        {"/dev/null", 9600, 0, 8, "Inappropriate ioctl for device"},
        {sim.Path(), 12345, 0, 8, "Invalid argument"},
        {sim.Path(), 9600, 5, 8, "Invalid argument"},
        {sim.Path(), 9600, 0, 9, "Invalid argument"},
    };
    for (const Case& c : cases) {
        TzCommError e = CommErrorOf([&] { port.Init(c.path, c.baud, c.parity, c.byteSize); });
        EXPECT_EQ(e.GetError(), TzCommError::PortFailed) << c.path << " " << c.baud;
        EXPECT_EQ(e.GetMessage(), c.text);
        EXPECT_FALSE(port.IsOpen());
    }
    // Every parity and byte size of the settings is accepted.
    for (unsigned char parity = 0; parity <= 4; ++parity)
        port.Init(sim.Path(), 19200, parity, parity % 2 ? 7 : 8);
    EXPECT_TRUE(port.IsOpen());
}

TEST(SerialCommTest, SleepTimeFollowsTheBaudRate)
{
    tztest::SimDrive sim(tztest::SimFraming::Ascii);
    SerialComm port;
    const std::pair<int, unsigned long> cases[] = {
        {115200, 1}, {19200, 1}, {9600, 1}, {4800, 4}, {2400, 4}, {1200, 8},
    };
    for (auto [baud, sleep] : cases) {
        port.Init(sim.Path(), baud);
        EXPECT_EQ(port.GetSleepTime(), sleep) << baud;
    }
}

TEST(SerialCommTest, ReadsAndWritesBytes)
{
    tztest::SimDrive sim(tztest::SimFraming::Ascii);
    SerialComm port;
    port.Init(sim.Path(), 19200);
    const unsigned char frame[] = {0x02, 'A', 0x03};
    port.Write(frame, sizeof frame);
    ASSERT_TRUE(sim.WaitForFrames(1, 1000));
    EXPECT_EQ(sim.Frames()[0], "\x02" "A\x03");

    unsigned char byte = 0;
    EXPECT_FALSE(port.ReadByte(byte));
    sim.Send("\x0D");
    // Once the byte is pending on the port, the next read hands it out without a wait.
    ASSERT_TRUE(tztest::AwaitInputOn(sim.Path(), 30000)) << "the byte never reached the port";
    const long waits = tztest::BlockingWaitsOfThisThread();
    ASSERT_TRUE(port.ReadByte(byte)) << "a pending byte was not read";
    EXPECT_EQ(tztest::BlockingWaitsOfThisThread() - waits, 0) << "the read of a pending byte waited";
    EXPECT_EQ(byte, 0x0D);  // raw: a CR stays a CR

    port.Close();
    EXPECT_EQ(CommErrorOf([&] { port.ReadByte(byte); }).GetError(), TzCommError::PortFailed);
    EXPECT_EQ(CommErrorOf([&] { port.Write(frame, sizeof frame); }).GetError(), TzCommError::PortFailed);
}

// An empty read waits on the port for at most its sleep time (8 ms at 1200 baud) and
// returns a byte arriving meanwhile, instead of sleeping past it. What came is read at once
// and handed out byte by byte; bytes read ahead count as pending input for a purge.
TEST(SerialCommTest, AWaitingReadWakesOnTheByteAndHandsOutWhatCameTogether)
{
    tztest::SimDrive sim(tztest::SimFraming::Ascii);
    SerialComm port;
    port.Init(sim.Path(), 1200);
    ASSERT_EQ(port.GetSleepTime(), 8u);

    unsigned char byte = 0;
    bool woke = false;
    // A loaded machine may deliver the byte after the wait has ended; a few tries allow it.
    for (int attempt = 0; attempt < 10 && !woke; ++attempt) {
        port.Purge(false);
        std::atomic<bool> reading{false};
        std::thread sender([&] {
            while (!reading)
                std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            sim.Send("ab");
        });
        reading = true;
        woke = port.ReadByte(byte);  // nothing was pending when it began
        sender.join();
        if (!woke) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            port.Purge(false);
        }
    }
    ASSERT_TRUE(woke) << "a read that found nothing never returned the byte that came during its wait";
    EXPECT_EQ(byte, 'a');
    EXPECT_TRUE(port.ReadByte(byte));
    EXPECT_EQ(byte, 'b');
    EXPECT_FALSE(port.ReadByte(byte));

    sim.Send("hello");
    while (!port.ReadByte(byte)) {
    }
    EXPECT_EQ(byte, 'h');
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(MillisecondsOf([&] { port.Purge(false); }), 500) << "the rest of the bytes read is pending input";
    EXPECT_FALSE(port.ReadByte(byte));
}

TEST(SerialCommTest, PurgeWaitsForHalfASecondOfSilence)
{
    tztest::SimDrive sim(tztest::SimFraming::Ascii);
    SerialComm port;
    port.Init(sim.Path(), 19200);
    // Nothing pending: no wait at all.
    long waits = tztest::BlockingWaitsOfThisThread();
    port.Purge(false);
    EXPECT_EQ(tztest::BlockingWaitsOfThisThread() - waits, 0);
    // The half second of silence in waits of at least the sleep time (1 ms at 19200 baud):
    // about 500 of them, fewer where a loaded machine makes each longer, never many more.
    waits = tztest::BlockingWaitsOfThisThread();
    long long quiet = MillisecondsOf([&] { port.Purge(true); });
    EXPECT_GE(quiet, 500);
    EXPECT_LE(tztest::BlockingWaitsOfThisThread() - waits, 600);

    // Pending input is discarded, and the purge still waits for silence.
    sim.Send("stale");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_GE(MillisecondsOf([&] { port.Purge(false); }), 500);
    unsigned char byte;
    EXPECT_FALSE(port.ReadByte(byte));
}

class TimedByteReaderTest : public ::testing::Test {
protected:
    void SetUp() override { port.Init(sim.Path(), 19200); }
    void Arm(int total, int response)
    {
        reader.Bind(&port, total, response);
        reader.RestartTotalTimer();
        reader.RestartResponseTimer();
    }

    tztest::SimDrive sim{tztest::SimFraming::Ascii};
    SerialComm port;
    TimedByteReader reader;
};

TEST_F(TimedByteReaderTest, PushedBackValueComesFirstThenTheTimeOut)
{
    Arm(50, 20);
    std::this_thread::sleep_for(std::chrono::milliseconds(70));
    reader.PushBack(ReplyGood);
    EXPECT_EQ(reader.Next(), ReplyGood);
    EXPECT_EQ(reader.Next(), TotalTimeoutPassed);
}

TEST_F(TimedByteReaderTest, ResponseTimeOutOnSilenceTotalTimeOutOnSlowBytes)
{
    Arm(5000, 100);
    short value = 0;
    // The response time-out's 100 ms in empty reads of at least 1 ms each, not the total's.
    const long waits = tztest::BlockingWaitsOfThisThread();
    long long ms = MillisecondsOf([&] { value = reader.Next(); });
    EXPECT_EQ(value, ResponseTimeoutPassed);
    EXPECT_GE(ms, 100);
    EXPECT_LE(tztest::BlockingWaitsOfThisThread() - waits, 150);

    // A byte every 50 ms never lets the 300 ms gap pass when the timer restarts per byte.
    std::atomic<bool> stop{false};
    std::thread slow([&] {
        while (!stop) {
            sim.Send("x");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    Arm(1000, 300);
    int bytes = 0;
    ms = MillisecondsOf([&] {
        while ((value = reader.Next()) < 256) {
            ++bytes;
            reader.RestartResponseTimer();
        }
    });
    stop = true;
    slow.join();
    EXPECT_EQ(value, TotalTimeoutPassed);
    EXPECT_GE(ms, 1000);
    EXPECT_GE(bytes, 5);
}

}  // namespace
}  // namespace serial_comm_test
