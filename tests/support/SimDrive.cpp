/*
 * Plays the drive's end of a serial line on a pseudo-terminal, so a program can open a port and
 * talk to a simulated drive. A peer thread cuts what arrives into frames, logs them and writes
 * back what a responder, a script or the fallback gives. The drive models keep their own values
 * and faults and hand out a responder that points back to them, so a model must outlive its use by
 * the peer. State is guarded by a mutex in each object, because tests call in while the peer
 * thread answers.
 */
#include "tests/support/SimDrive.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace tztest {

namespace {

constexpr char STX = 0x02, ETX = 0x03, CR = 0x0D, DLE = 0x10, SOH = 0x01, ENQ = 0x05;

// Takes the low four bits only, so a caller may pass a whole sum: 427 is 1AB in hex and gives B.
char Hex(unsigned value)
{
    return "0123456789ABCDEF"[value & 0x0F];
}

} // namespace

std::string Ctl(unsigned char byte)
{
    return std::string(1, static_cast<char>(byte));
}

// The check is the low hex digit of the sum of the body and the colon after it. For the body
// 01#VER the sum is 427, hex 1AB, so 01#VER:B stands between STX and ETX.
std::string AsciiFrame(const std::string& body)
{
    unsigned sum = ':';
    for (char c : body)
        sum += static_cast<unsigned char>(c);
    return std::string(1, STX) + body + ':' + Hex(sum) + ETX;
}

std::string AsciiReply(int node, const std::string& value)
{
    char head[8];
    std::snprintf(head, sizeof head, "%02X#RPL", node);
    return AsciiFrame(head + value);
}

// The check digits are the two's complement of the body's byte sum, without the leading colon. The
// body 01 sums to 61 in hex, which gives 9F.
std::string KestFrame(const std::string& body)
{
    unsigned sum = 0;
    for (char c : body)
        sum += static_cast<unsigned char>(c);
    unsigned check = (0u - sum) & 0xFF;
    return ":" + body + Hex(check >> 4) + Hex(check) + CR;
}

// A DLE in the data goes out twice, or a reader would take it for the start of DLE ETX; the check
// byte counts it once. The single data byte 10 gives 10 02 10 10 10 03 F0.
std::string Df1SlaveMessage(const std::string& data)
{
    std::string frame = {DLE, STX};
    unsigned sum = 0;
    for (char c : data) {
        frame += c;
        if (c == DLE)
            frame += DLE;
        sum += static_cast<unsigned char>(c);
    }
    frame += DLE;
    frame += ETX;
    frame += static_cast<char>((0u - sum) & 0xFF);
    return frame;
}

// What the peer thread uses has to exist before the last line starts it. The slave end stays open
// for the object's life, so the line does not hang up when the program closes its own handle.
SimDrive::SimDrive(SimFraming framing) : m_framing(framing)
{
    // Raw mode, because the terminal layer could otherwise echo bytes or turn a CR into a line
    // feed on the way to the program.
    termios raw{};
    ::cfmakeraw(&raw);
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, &raw, nullptr) != 0)
        throw std::runtime_error("cannot open a pseudo-terminal");
    m_path = name;
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // Both ends are non-blocking: Wake must not stall on a full pipe, and the draining loop in Run
    // ends when the pipe is empty.
    if (::pipe2(m_wake, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::runtime_error("cannot open the peer's wake-up pipe");
    m_thread = std::thread([this] { Run(); });
}

// The flag alone would not end the thread, which may sleep in poll without a time limit, so it is
// woken as well. The descriptors are closed after the join because the thread uses them until
// then.
SimDrive::~SimDrive()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    Wake();
    m_thread.join();
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    ::close(m_slave);
    ::close(m_master);
}

void SimDrive::Wake()
{
    const char byte = 0;
    ssize_t n = ::write(m_wake[1], &byte, 1);
    (void)n;  // a full pipe wakes the peer as well
}

// Replaces what is left of an earlier script. Each frame uses up one answer, then the fallback
// takes over; with a responder set, neither is asked.
void SimDrive::Script(std::initializer_list<std::string> answers)
{
    std::lock_guard lock(m_mutex);
    m_script.assign(answers.begin(), answers.end());
}

void SimDrive::SetFallback(std::string answer)
{
    std::lock_guard lock(m_mutex);
    m_fallback = std::move(answer);
}

void SimDrive::SetResponder(Responder responder)
{
    std::lock_guard lock(m_mutex);
    m_responder = std::move(responder);
}

// Queues bytes that no frame asked for. The peer thread writes them itself, so they cannot land in
// the middle of an answer.
void SimDrive::Send(const std::string& bytes)
{
    {
        std::lock_guard lock(m_mutex);
        m_toSend += bytes;
    }
    Wake();
}

void SimDrive::StartStream(char byte)
{
    {
        std::lock_guard lock(m_mutex);
        m_streaming = true;
        m_streamByte = byte;
    }
    Wake();
}

// A streaming peer comes round by itself, so no wake-up is needed. One more byte may still follow
// the call, as Run works on a copy of the flag.
void SimDrive::StopStream()
{
    std::lock_guard lock(m_mutex);
    m_streaming = false;
}

std::vector<std::string> SimDrive::Frames() const
{
    std::lock_guard lock(m_mutex);
    return m_frames;
}

std::string SimDrive::Received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

// The condition runs with the mutex held, so it has to read the members directly; Frames or
// Received would lock a second time. It is tested at once, then when bytes or a frame arrive, and
// a last time at the time-out.
bool SimDrive::WaitUntil(const std::function<bool()>& done, int timeoutMs) const
{
    std::unique_lock lock(m_mutex);
    return m_framesChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
}

// A frame is logged before its answer is worked out, so true does not mean that the answer has
// been written.
bool SimDrive::WaitForFrames(std::size_t count, int timeoutMs) const
{
    return WaitUntil([&] { return m_frames.size() >= count; }, timeoutMs);
}

bool SimDrive::WaitForBytes(std::size_t count, int timeoutMs) const
{
    return WaitUntil([&] { return m_received.size() >= count; }, timeoutMs);
}

void SimDrive::SetLineRate(int baud)
{
    std::lock_guard lock(m_mutex);
    m_baud = baud;
}

// Streamed bytes are not counted, and an answer counts in full from just before it is written.
std::size_t SimDrive::BytesExchanged() const
{
    std::lock_guard lock(m_mutex);
    return m_received.size() + m_sent;
}

std::chrono::steady_clock::time_point SimDrive::LastAnswerWritten() const
{
    std::lock_guard lock(m_mutex);
    return m_lastAnswer;
}

// A half-received frame stays with the peer thread, and the script, the responder and the last
// answer's time stay as they are.
void SimDrive::ClearLog()
{
    std::lock_guard lock(m_mutex);
    m_frames.clear();
    m_received.clear();
    m_sent = 0;
}

// The length of the complete frame at the start of pending (0: not complete yet); bytes
// that cannot start a frame are dropped first.
std::size_t SimDrive::FrameLength(std::string& pending) const
{
    const char start = m_framing == SimFraming::Ascii ? STX : m_framing == SimFraming::Kest ? ':' : DLE;
    // Without a start character the whole input is dropped; otherwise the start moves to index 0,
    // which the checks below rely on.
    std::size_t first = pending.find(start);
    pending.erase(0, first == std::string::npos ? pending.size() : first);
    if (pending.empty())
        return 0;
    if (m_framing != SimFraming::Df1) {
        std::size_t end = pending.find(m_framing == SimFraming::Ascii ? ETX : CR);
        return end == std::string::npos ? 0 : end + 1;
    }
    if (pending.size() < 2)
        return 0;
    // A poll is DLE ENQ, the station and a check byte: four bytes, or five when the station is
    // itself 10 hex and so doubled.
    if (pending[1] == ENQ) {
        std::size_t length = pending.size() > 2 && pending[2] == DLE ? 5 : 4;
        return pending.size() >= length ? length : 0;
    }
    // Another symbol, such as DLE ACK, is complete with its two bytes.
    if (pending[1] != SOH)
        return 2;
    // Looks for the DLE ETX that ends the message and takes one check byte after it. In 10 01 01
    // 10 02 41 10 03 plus a check byte, the pair at index 6 gives length 9; until that last byte
    // is there the result is 0.
    for (std::size_t i = 2; i + 1 < pending.size(); ++i) {
        if (pending[i] != DLE)
            continue;
        if (pending[i + 1] == ETX)
            return i + 2 < pending.size() ? i + 3 : 0;
        // Without this step, the second half of a doubled DLE followed by a data byte 03 would
        // pass for the end of the message.
        ++i;  // a doubled DLE or DLE STX
    }
    return 0;
}

// The responder comes first, then the next script entry, then the fallback. The responder is
// copied and called after the lock is released, so it may itself call Send or Frames.
std::string SimDrive::Answer(const std::string& frame)
{
    Responder responder;
    {
        std::lock_guard lock(m_mutex);
        m_frames.push_back(frame);
        m_framesChanged.notify_all();
        if (!m_responder) {
            if (m_script.empty())
                return m_fallback;
            std::string answer = m_script.front();
            m_script.pop_front();
            return answer;
        }
        responder = m_responder;
    }
    return responder(frame);
}

// A full line is waited for in steps of 10 ms, and the write goes on from where it stopped. An
// error other than a full line or an interrupted call drops the rest.
void SimDrive::WriteAll(const std::string& bytes)
{
    {
        std::lock_guard lock(m_mutex);
        m_sent += bytes.size();
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return;
        } else {
            pollfd p{m_master, POLLOUT, 0};
            ::poll(&p, 1, 10);
        }
    }
}

// Takes the test's orders as copies under the lock and does the slow work without it. Bytes stay
// in a local buffer between reads, so a frame may arrive in several pieces.
void SimDrive::Run()
{
    std::string pending;
    for (;;) {
        bool streaming;
        char streamByte;
        std::string toSend;
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return;
            streaming = m_streaming;
            streamByte = m_streamByte;
            toSend.swap(m_toSend);
        }
        if (!toSend.empty())
            WriteAll(toSend);
        if (streaming) {
            ssize_t n = ::write(m_master, &streamByte, 1);
            (void)n;  // a full line simply drops the byte
        }

        // Asleep until the line brings bytes or the test wakes the peer (bytes to send, a
        // stream, the end); a stream goes on between the polls.
        pollfd p[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // Without a stream there is no time limit, so an order that must be seen at once has to go
        // through Wake. A time-out or an interrupted call starts the next round.
        if (::poll(p, 2, streaming ? 1 : -1) <= 0)
            continue;
        // Emptied completely, so wake-ups that came together cost one round; a byte left over
        // would end the next poll at once.
        if (p[1].revents & POLLIN) {
            char drained[64];
            while (::read(m_wake[0], drained, sizeof drained) > 0) {
            }
        }
        if (!(p[0].revents & POLLIN)) {
            // A line that signals without data (hung up) is looked at again a moment later.
            if (p[0].revents)
                ::poll(nullptr, 0, 2);
            continue;
        }
        char buffer[512];
        ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        {
            std::lock_guard lock(m_mutex);
            m_received.append(buffer, static_cast<std::size_t>(n));
            m_framesChanged.notify_all();
        }
        pending.append(buffer, static_cast<std::size_t>(n));
        // One read can bring several frames. Each is answered before the next is cut out, and an
        // incomplete rest waits for more bytes.
        while (std::size_t length = FrameLength(pending)) {
            std::string frame = pending.substr(0, length);
            pending.erase(0, length);
            std::string answer = Answer(frame);
            int baud;
            {
                std::lock_guard lock(m_mutex);
                baud = m_baud;
            }
            // At 9600 baud a frame of 20 bytes with an answer of 28 makes 480 bits, so 50 ms pass
            // before the answer is written in one go.
            if (baud > 0) {
                // Ten bits a byte: the frame's own bytes, then the answer's.
                const auto wire = std::chrono::nanoseconds(
                    static_cast<long long>((frame.size() + answer.size()) * 10'000'000'000ULL / baud));
                std::this_thread::sleep_for(wire);
            }
            if (!answer.empty()) {
                {
                    // Taken before the write, so a reader quicker than this thread never
                    // sees the time of the answer before.
                    std::lock_guard lock(m_mutex);
                    m_lastAnswer = std::chrono::steady_clock::now();
                }
                WriteAll(answer);
            }
        }
    }
}

SimDf1Slave::SimDf1Slave(unsigned char station, Handler handler)
    : m_station(station), m_handler(std::move(handler)), m_messageAnswer{DLE, 0x06}
{
}

// With another answer than DLE ACK a message is still logged, but the handler is not run and no
// reply is queued.
void SimDf1Slave::SetMessageAnswer(std::string answer)
{
    std::lock_guard lock(m_mutex);
    m_messageAnswer = std::move(answer);
}

// Spoils the check byte of the next reply sent. The reply stays queued, so a repeated poll brings
// it unspoiled.
void SimDf1Slave::CorruptNextReply()
{
    std::lock_guard lock(m_mutex);
    m_corruptNext = true;
}

std::vector<std::string> SimDf1Slave::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

SimDrive::Responder SimDf1Slave::Responder()
{
    return [this](const std::string& frame) { return Respond(frame); };
}

// Handles the master's poll, its ACK of a reply, and its message. The handler runs with the mutex
// held, so it must not call this object's locking methods.
std::string SimDf1Slave::Respond(const std::string& frame)
{
    std::lock_guard lock(m_mutex);
    const auto symbol = static_cast<unsigned char>(frame[1]);
    if (symbol == static_cast<unsigned char>(ENQ)) {
        if (static_cast<unsigned char>(frame[2]) != m_station)
            return {};
        if (m_pending.empty())
            return {DLE, 0x04};
        // The reply is read here but not removed. It leaves the queue with the master's ACK, so
        // until then each poll gets it again.
        std::string message = Df1SlaveMessage(m_pending.front());
        if (m_corruptNext) {
            message.back() = static_cast<char>(message.back() + 1);
            m_corruptNext = false;
        }
        return message;
    }
    if (symbol == 0x06) {  // the master took the reply message
        if (!m_pending.empty())
            m_pending.pop_front();
        return {};
    }
    if (symbol != static_cast<unsigned char>(SOH))
        return {};

    // DLE SOH station DLE STX data DLE ETX BCC, with every DLE of station and data doubled.
    std::size_t i = 2;
    const auto station = static_cast<unsigned char>(frame[i]);
    i += station == static_cast<unsigned char>(DLE) ? 2 : 1;
    if (station != m_station)
        return {};
    std::string data;
    // Starts behind DLE STX and undoes the doubling: one DLE of each pair is kept and the other
    // skipped, so the handler sees the plain data.
    for (i += 2; i + 1 < frame.size(); ++i) {
        if (frame[i] == DLE && frame[i + 1] == ETX)
            break;
        data += frame[i];
        if (frame[i] == DLE)
            ++i;
    }
    m_requests.push_back(data);
    if (m_handler && m_messageAnswer == std::string{DLE, 0x06}) {
        std::string reply = m_handler(data);
        if (!reply.empty())
            m_pending.push_back(reply);
    }
    return m_messageAnswer;
}

SimAsciiDrive::SimAsciiDrive(int node, const std::string& modelCode)
    : m_node(node), m_acknowledged{"LIV", "ESC"}, m_untilDone{"STR", "XTR"}
{
    m_values["SET702"] = modelCode;
}

SimDrive::Responder SimAsciiDrive::Responder()
{
    return [this](const std::string& frame) { return Respond(frame); };
}

void SimAsciiDrive::SetValue(const std::string& readCommand, const std::string& value)
{
    std::lock_guard lock(m_mutex);
    m_values[readCommand] = value;
}

std::string SimAsciiDrive::Value(const std::string& readCommand) const
{
    std::lock_guard lock(m_mutex);
    auto found = m_values.find(readCommand);
    return found == m_values.end() ? std::string() : found->second;
}

// Compared with the whole command and looked up first, while the mnemonics of AddUntilDone match
// the start of a command.
void SimAsciiDrive::AddAcknowledged(const std::string& command)
{
    std::lock_guard lock(m_mutex);
    m_acknowledged.push_back(command);
}

void SimAsciiDrive::AddUntilDone(const std::string& mnemonic)
{
    std::lock_guard lock(m_mutex);
    m_untilDone.push_back(mnemonic);
}

// Holds for the next command that runs until done. With 2, its polls get BSY, BSY and then TOK; a
// negative number keeps it busy without end.
void SimAsciiDrive::SetBusyPolls(int polls)
{
    std::lock_guard lock(m_mutex);
    m_busyPolls = polls;
}

// Each byte answers one frame in place of its command, which then has no effect.
void SimAsciiDrive::Refuse(std::initializer_list<unsigned char> bytes)
{
    std::lock_guard lock(m_mutex);
    m_refusals.insert(m_refusals.end(), bytes.begin(), bytes.end());
}

// The next command that runs until done is acknowledged, but its polls get this byte and a write
// it carried is not stored.
void SimAsciiDrive::RefuseAfterAcknowledge(unsigned char byte)
{
    std::lock_guard lock(m_mutex);
    m_pollRefusal = byte;
}

// A negative count spoils replies until the next call.
void SimAsciiDrive::InjectReplyFault(SimReplyFault fault, int count)
{
    std::lock_guard lock(m_mutex);
    m_fault = fault;
    m_faultsLeft = count;
}

// Called with the mutex held.
std::string SimAsciiDrive::Faulty(std::string reply)
{
    constexpr std::size_t kHeader = 4;  // STX, two node digits, "#"
    // Single control bytes and other replies under eight bytes pass unchanged and use up no fault.
    if (m_fault == SimReplyFault::None || m_faultsLeft == 0 || reply.size() < kHeader + 4 ||
        reply[0] != '\x02')
        return reply;
    if (m_faultsLeft > 0)
        --m_faultsLeft;
    switch (m_fault) {
    case SimReplyFault::DropByte:
        // In a reply longer than ten bytes, index 7 is the first character after RPL, so the value
        // loses one. The ten-byte BSY and TOK frames lose the character after # instead.
        reply.erase(reply.size() > 10 ? 7 : kHeader, 1);
        break;
    case SimReplyFault::BadChecksum: {
        char& digit = reply[reply.size() - 2];
        // Either branch is certain to give a digit other than the right one.
        digit = digit == '0' ? '1' : '0';
        break;
    }
    case SimReplyFault::CutShort:
        // The half that is left has no ETX, so the frame never ends.
        reply.resize(reply.size() / 2);
        break;
    case SimReplyFault::None:
        break;
    }
    return reply;
}

// A negative number silences the drive until the next call; 0 lets it speak again.
void SimAsciiDrive::SetSilent(int frames)
{
    std::lock_guard lock(m_mutex);
    m_silent = frames;
}

// The order is node, silence, refusals, the command, then reply faults. A frame for another node
// uses up none of these, and one met with silence uses up no refusal.
std::string SimAsciiDrive::Respond(const std::string& frame)
{
    // STX, two node digits, "#", command, ":", checksum digit, ETX.
    if (frame.size() < 7 || frame[3] != '#')
        return {};
    char digits[3] = {frame[1], frame[2], 0};
    if (std::strtol(digits, nullptr, 16) != m_node)
        return {};
    const std::string command = frame.substr(4, frame.size() - 7);

    std::lock_guard lock(m_mutex);
    if (m_silent != 0) {
        if (m_silent > 0)
            --m_silent;
        return {};
    }
    if (!m_refusals.empty()) {
        const unsigned char refusal = m_refusals.front();
        m_refusals.pop_front();
        return Ctl(refusal);
    }
    std::string answer = Answer(command);
    // Motion changes only with an acknowledgement, so a refused jog leaves it as it was.
    if (answer == Ctl(0x06)) {
        if (command == "JOG+" || command == "JOG-")
            m_motion = command.back();
        else if (command == "JOG0" || command == "SVROF")
            m_motion = '0';
    }
    return Faulty(std::move(answer));
}

char SimAsciiDrive::Motion() const
{
    std::lock_guard lock(m_mutex);
    return m_motion;
}

// Called with the mutex held.
void SimAsciiDrive::SetEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_enabled = enabled;
}

// Empty until SetEnabled or an enable command has set a state; until then STE is answered like any
// other read.
std::optional<bool> SimAsciiDrive::Enabled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_enabled;
}

// Goes from the special to the general, and the first match wins, so the table is reached only by
// commands that no earlier branch claims. Respond holds the mutex meanwhile, so nothing here may
// lock it.
std::string SimAsciiDrive::Answer(const std::string& command)
{
    constexpr unsigned char ACK = 0x06, US = 0x1F;
    // Two hex digits, # and the closing zero just fit, which limits the node to FF.
    char head[4];
    std::snprintf(head, sizeof head, "%02X#", m_node);
    // A running command is polled by its bare mnemonic. Its write reaches the table together with
    // TOK, so a read before that still gets the old value.
    if (!m_polling.empty() && command == m_polling) {
        if (m_refusingPolls)
            return Ctl(m_refusingPolls);
        if (m_busyLeft != 0) {
            if (m_busyLeft > 0)
                --m_busyLeft;
            return AsciiFrame(head + std::string("BSY"));
        }
        m_polling.clear();
        if (!m_pendingWrite.first.empty())
            m_values[m_pendingWrite.first] = m_pendingWrite.second;
        m_pendingWrite = {};
        return AsciiFrame(head + std::string("TOK"));
    }
    // The enable commands change the state also when a drive's values list them among the
    // commands it acknowledges.
    if (command == "SVRON" || command == "JOG0" || command == "SVROF") {
        m_enabled = command != "SVROF";
        return Ctl(ACK);
    }
    for (const std::string& acknowledged : m_acknowledged)
        if (command == acknowledged)
            return Ctl(ACK);
    // Index 4 of the status shows the enable state: P00000READY0, behind its leading space,
    // becomes P00100READY0 when enabled. The change is made on a copy, not in the table.
    if (command == "STE" && m_enabled) {
        std::string status = m_values.count("STE") ? m_values["STE"] : std::string(" P00000READY0");
        if (status.size() > 4)
            status[4] = *m_enabled ? '1' : '0';
        return AsciiReply(m_node, status);
    }
    // A parameter write: "CHP"/"STR" with three digits, "XHP"/"XTR" with five (or as set).
    auto written = [&](const char* read, std::size_t digits, std::size_t from) {
        // The text has to go on past the digits: STR0071 splits into SET007 and 1, while STR007
        // carries no value and gives an empty pair, which is not stored.
        if (command.size() > from + digits)
            return std::make_pair(read + command.substr(from, digits), command.substr(from + digits));
        return std::pair<std::string, std::string>();
    };
    auto store = [&](const char* read, std::size_t digits, std::size_t from) {
        auto [key, value] = written(read, digits, from);
        if (!key.empty())
            m_values[key] = value;
    };
    for (const std::string& mnemonic : m_untilDone) {
        if (command.compare(0, mnemonic.size(), mnemonic) == 0) {
            // A new command replaces one still pending. The busy count and the poll refusal move
            // over to it and are cleared, so they do not touch the command after it.
            m_pendingWrite = {};
            if (mnemonic == "STR")
                m_pendingWrite = written("SET", 3, 3);
            else if (mnemonic == "XTR")
                m_pendingWrite = written("XET", m_extendedDigits, 3);
            m_polling = mnemonic;
            m_busyLeft = m_busyPolls;
            m_busyPolls = 0;
            m_refusingPolls = m_pollRefusal;
            m_pollRefusal = 0;
            return Ctl(ACK);
        }
    }
    // An object-dictionary write: "PDW", the index field (six characters), then "*" and a
    // map text, or the subindex and width (four) and "&" and the value. It is stored as
    // the reply of the matching "PDR": the index field followed by the value.
    if (command.rfind("PDW", 0) == 0 && command.size() >= 9) {
        // For example, PDW0020000120&0000000A is stored under PDR0020000120 as 0020000000000A. A
        // write of another shape is acknowledged without being stored.
        const std::string index = command.substr(3, 6);
        const std::string rest = command.substr(9);
        if (!rest.empty() && rest[0] == '*')
            m_values["PDR" + index + "*"] = index + rest.substr(1);
        else if (rest.size() >= 5 && rest[4] == '&')
            m_values["PDR" + index + rest.substr(0, 4)] = index + rest.substr(5);
        return Ctl(ACK);
    }
    // A pallet record write: "EWR", the pallet's three digits, "%" and its values. It is
    // stored as the reply of that pallet's read, "ERD" with the digits and "*".
    if (command.rfind("EWR", 0) == 0 && command.size() > 7 && command[6] == '%') {
        // EWR005% and its values land under ERD005*.
        m_values["ERD" + command.substr(3, 3) + "*"] = command.substr(7);
        return Ctl(ACK);
    }
    if (command.rfind("CHP", 0) == 0 || command.rfind("XHP", 0) == 0) {
        // CHP0071 makes 1 the answer to SET007 at once, where STR waits for its polls.
        command[0] == 'C' ? store("SET", 3, 3) : store("XET", m_extendedDigits, 3);
        return Ctl(ACK);
    }
    // Looked up before the defaults below, so SetValue can override them.
    auto found = m_values.find(command);
    if (found != m_values.end())
        return AsciiReply(m_node, found->second);
    // The scope's status poll: a drive without a recorder in front holds no capture.
    if (command == "MOT")
        return AsciiReply(m_node, kNoScopeCapture);
    // An empty text stands for a plain acknowledgement, no value at all for a command not known
    // there.
    if (std::optional<std::string> ethercat = EtherCatAnswer(command))
        return ethercat->empty() ? Ctl(ACK) : AsciiReply(m_node, *ethercat);
    if (m_unknownReads) {
        // Kept in the table, so this command keeps its answer even if the common one is changed
        // later.
        m_values[command] = *m_unknownReads;
        return AsciiReply(m_node, *m_unknownReads);
    }
    return Ctl(US);
}

// Called with the mutex held. What an EtherCAT drive answers that the table does not hold:
// a PDO map or assignment never written reads empty, the slave state is PREOP, and the
// test panel's records are acknowledged while its two status reads get their words, and an
// extended monitor ("MDE%03d") reads zero.
std::optional<std::string> SimAsciiDrive::EtherCatAnswer(const std::string& command) const
{
    const std::string words = "&00000000&00000000&00000000&00000000&00000000&00000000&00000000";
    if (command.size() == 10 && command.rfind("PDR", 0) == 0 && command.back() == '*') {
        const std::string index = command.substr(3, 6);
        if (index == "001C12" || index == "001C13")
            return index + "&00&0000&0000&0000&0000";
        return index + "&00&00000000" + words + "&00000000&00000000";
    }
    // An object never written reads 0 in its width ("08", "10" or "20" bits).
    if (command.size() == 13 && command.rfind("PDR", 0) == 0) {
        const std::string width = command.substr(11, 2);
        // The width is in hex: 20 means 32 bits and eight digits, 10 means 16 bits and four.
        const std::size_t digits = width == "20" ? 8 : width == "10" ? 4 : 2;
        return command.substr(3, 6) + std::string(digits, '0');
    }
    const std::pair<const char*, const char*> states[] = {{"MDM90", "2"}, {"MDM91", "1"}, {"MDM92", "0"}};
    for (const auto& [read, value] : states)
        if (command == read)
            return value;
    // An extended monitor never set reads zero: sixteen digits, a zero double or number.
    if (command.size() == 6 && command.rfind("MDE", 0) == 0)
        return std::string(16, '0');
    // The two status reads have to come before the general PPE case, which would merely
    // acknowledge them.
    if (command == "PPE000000&00001E")
        return "00&000000&00000000" + words;
    if (command == "PPE000000&00001F")
        return "00&000000&10011001" + words;
    if (command.rfind("PPE", 0) == 0)
        return std::string();  // a test-run record: acknowledged
    return std::nullopt;
}

void SimAsciiDrive::AnswerEveryRead(const std::string& value)
{
    std::lock_guard lock(m_mutex);
    m_unknownReads = value;
}

void SetVexaAValues(SimAsciiDrive& drive)
{
    const std::pair<const char*, const char*> values[] = {
        {"VER", "2.14"},      {"STE", " P00000READY0"}, {"SET951", "Drive"},  {"SET960", "0"},
        {"SET953", "Counts"}, {"SET952", "1.0"},         {"SET955", "RPM"},    {"SET954", "1.0"},
        {"SET957", "Revs/s/s"}, {"SET956", "1.0"},       {"SET206", "41667"},  {"SET207", "20833"},
        {"MDM78", "62"},      {"SET007", "12"},          {"SET950", "Orm-A1-0100"}, {"SET412", "0"},
        {"SET123", "0000"}, // the tuning mode every attach of the tuningless page reads
    };
    for (const auto& [command, value] : values)
        drive.SetValue(command, value);
    SetMotorValues(drive);
}

// The model code replaces the one given to the constructor. The common answer keeps other reads
// from being refused with US.
void SetVexaNetworkValues(SimAsciiDrive& drive, const char* modelCode, const char* version)
{
    drive.AnswerEveryRead("0000");
    for (const auto& [command, value] : {std::pair{"SET702", modelCode}, std::pair{"VER", version},
                                         std::pair{"SET206", "41667"}, std::pair{"SET207", "41667"}})
        drive.SetValue(command, value);
}

// A null version or common answer leaves that setting alone; the code must not be null.
void SetModelValues(SimAsciiDrive& drive, const char* code, const char* version, const char* unknownReads)
{
    drive.SetValue("SET702", code);
    if (version)
        drive.SetValue("VER", version);
    if (unknownReads)
        drive.AnswerEveryRead(unknownReads);
}

void SetVexaNVValues(SimAsciiDrive& drive)
{
    SetVexaNetworkValues(drive, "307", "1.00");
    for (const auto& [command, value] : {std::pair{"SET521", "0530"}, std::pair{"SET539", "0000"},
                                         std::pair{"SET321", "0000"}, std::pair{"SET300", "0000"}})
        drive.SetValue(command, value);
}

// Sets a command only while its value is empty, so values a test has stored before the call stay.
void SetMotorValues(SimAsciiDrive& drive)
{
    // A rotary motor: its data 900 to 927 as zeros, then the values an attach reads.
    for (int parameter = 900; parameter <= 927; ++parameter) {
        const std::string command = "SET" + std::to_string(parameter);
        if (drive.Value(command).empty())
            drive.SetValue(command, "0");
    }
    // 611 is the linear page's BiSS flash flag, which a change of the motor model reads.
    for (const auto& [command, value] : {std::pair{"SET004", "100"}, std::pair{"SET509", "0"},
                                         std::pair{"SET530", "0"}, std::pair{"MDM19", "0"},
                                         std::pair{"SET611", "0"}})
        if (drive.Value(command).empty())
            drive.SetValue(command, value);
    // Who the drive is: what the service page reads when it is attached.
    for (const auto& [command, value] :
         {std::pair{"SET700", "0"}, std::pair{"SET708", "0"}, std::pair{"SET709", "0"}, std::pair{"MDM31", "20240101"},
          std::pair{"MDM42", "0"}, std::pair{"MDM43", "20240101"}, std::pair{"MDM73", "0"}, std::pair{"MDM74", "0"},
          std::pair{"MDM75", "0"},
          std::pair{"MDM99", "20240101"}, std::pair{"MDE800", "0"}})
        if (drive.Value(command).empty())
            drive.SetValue(command, value);
}

// The first axis with an answer speaks for the line. An axis ignores frames for other nodes, so
// the nodes have to differ. The pointers are kept but not owned, so the axes must outlive the
// responder.
SimDrive::Responder SimAxesResponder(std::vector<SimAsciiDrive*> axes)
{
    return [axes = std::move(axes)](const std::string& frame) {
        for (SimAsciiDrive* axis : axes)
            if (std::string answer = axis->Respond(frame); !answer.empty())
                return answer;
        return std::string();
    };
}

SimKestDrive::SimKestDrive(int node) : m_node(node)
{
    // An entry makes this read answerable; a read without one is refused with code 9.
    m_values["0010"] = "";
}

SimDrive::Responder SimKestDrive::Responder()
{
    return [this](const std::string& frame) { return Respond(frame); };
}

void SimKestDrive::SetValue(const std::string& request, const std::string& value)
{
    std::lock_guard lock(m_mutex);
    m_values[request] = value;
}

void SimKestDrive::Refuse(std::initializer_list<int> codes)
{
    std::lock_guard lock(m_mutex);
    m_refusals.insert(m_refusals.end(), codes);
}

// Stays in force for requests that begin with this text. One start is kept at a time, and an empty
// one turns the refusal off.
void SimKestDrive::RefuseRequests(const std::string& start, int code)
{
    std::lock_guard lock(m_mutex);
    m_refusedStart = start;
    m_refusedCode = code;
}

// The reply header with the refusal flag (8 added to the function digit) and the code.
std::string SimKestDrive::Refusal(const std::string& head, int code)
{
    // Index 2 is the function digit, behind the two node digits. The head 013010 with code 9
    // becomes 01B010 followed by 09.
    std::string flagged = head;
    const int digit = static_cast<int>(std::strtol(flagged.substr(2, 1).c_str(), nullptr, 16));
    flagged[2] = Hex(static_cast<unsigned>(digit + 8));
    return KestFrame(flagged + Hex(static_cast<unsigned>(code) >> 4) + Hex(static_cast<unsigned>(code)));
}

void SimKestDrive::SetSilent(int frames)
{
    std::lock_guard lock(m_mutex);
    m_silent = frames;
}

std::vector<std::string> SimKestDrive::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void SimKestDrive::ClearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

// A request for this node is logged even if it then meets silence or a refusal. Refusals are
// decided before KeepWrite runs, so a refused write changes nothing.
std::string SimKestDrive::Respond(const std::string& frame)
{
    // ":" node(2) request checksum(2) CR
    if (frame.size() < 10 || frame[0] != ':')
        return {};
    if (std::strtol(frame.substr(1, 2).c_str(), nullptr, 16) != m_node)
        return {};
    const std::string request = frame.substr(3, frame.size() - 6);
    std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
    if (m_silent != 0) {
        if (m_silent > 0)
            --m_silent;
        return {};
    }
    // The node and the first four request characters, which the reply repeats; the length check
    // above makes sure they are there.
    const std::string head = frame.substr(1, 6);
    if (!m_refusals.empty()) {
        const int code = m_refusals.front();
        m_refusals.pop_front();
        return Refusal(head, code);
    }
    if (!m_refusedStart.empty() && request.rfind(m_refusedStart, 0) == 0)
        return Refusal(head, m_refusedCode);
    // The fourth character tells the kind of request: 1 and 3 carry a value to keep, 0 reads.
    if (request.size() > 4 && (request[3] == '1' || request[3] == '3'))
        KeepWrite(request);
    auto found = m_values.find(request);
    if (found != m_values.end())
        return KestFrame(head + found->second);
    if (request.size() >= 4 && request[3] == '0')
        return Refusal(head, 9);
    return KestFrame(head);
}

// Changes only an entry the table already has, and the longest fitting index wins. With 1230 and
// 123000 in the table, the write 12310005 fits both, and 05 goes to 123000.
void SimKestDrive::KeepWrite(const std::string& request)
{
    // The read of the same parameter whose index (if any) begins the written digits.
    const std::string read = request.substr(0, 3) + '0';
    const std::string written = request.substr(4);
    std::string target;
    std::size_t indexDigits = 0;
    for (const auto& [key, value] : m_values) {
        if (key.rfind(read, 0) != 0)
            continue;
        const std::string index = key.substr(read.size());
        // At least one digit has to remain behind the index, or there would be no value to store.
        if (written.size() > index.size() && written.rfind(index, 0) == 0 &&
            (target.empty() || index.size() > indexDigits)) {
            target = key;
            indexDigits = index.size();
        }
    }
    if (!target.empty())
        m_values[target] = written.substr(indexDigits);
}

// The slave does the line protocol and calls Answer for the messages it acknowledges. The lambda
// holds this object's address, so the object must not move.
SimGaltDrive::SimGaltDrive(unsigned char station, Handler handler)
    : m_handler(std::move(handler)), m_slave(station, [this](const std::string& packet) { return Answer(packet); })
{
}

void SimGaltDrive::SetHandler(Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

// Stays in force until changed. With a non-zero status the handler still runs, but its data are
// not sent.
void SimGaltDrive::SetPcccStatus(int status)
{
    std::lock_guard lock(m_mutex);
    m_status = status;
}

std::vector<std::string> SimGaltDrive::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void SimGaltDrive::ClearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

// Runs inside the slave's Respond, so both mutexes are held and the handler must not call this
// object's locking methods. An empty result queues no reply, and the master's poll then gets DLE
// EOT.
std::string SimGaltDrive::Answer(const std::string& packet)
{
    // DST SRC CMD STS TNS(2) FNC LEN data
    if (packet.size() < 8)
        return {};
    const std::string request = packet.substr(8, static_cast<unsigned char>(packet[7]));
    std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
    std::string reply = m_handler ? m_handler(request) : std::string();
    if (reply.empty())
        return {};
    // Source and destination change places, and the two TNS bytes come back unchanged so the
    // master can match the reply to its request.
    std::string head{packet[1], packet[0], 0x4F, static_cast<char>(m_status), packet[4], packet[5]};
    if (m_status != 0)
        return head + '\0';  // EXT STS
    return head + static_cast<char>(reply.size()) + reply;
}

} // namespace tztest
