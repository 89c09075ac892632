#pragma once
// A simulated drive on a pseudo-terminal: the library opens Path() like a serial device,
// and a scripted peer on the other side reads the frames it sends and answers with the
// real bytes of the drive protocols. The peer can answer, refuse, stay silent, garble
// and stream. It runs on its own thread for the life of the object.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tztest {

// How the peer cuts what it receives into frames.
enum class SimFraming {
    Ascii,  // STX ... ETX (the drive protocol and the Solt drives)
    Kest,   // ":" ... CR
    Df1,    // DLE SOH ... DLE ETX BCC, DLE ENQ station BCC, DLE and one symbol
};

// The bytes a drive sends, built independently of the library.
std::string Ctl(unsigned char byte);                          // one control byte
std::string AsciiFrame(const std::string& body);              // STX body ":" digit ETX
std::string AsciiReply(int node, const std::string& value);   // value at position 7
std::string KestFrame(const std::string& body);               // ":" body checksum CR
std::string Df1SlaveMessage(const std::string& data);         // DLE STX data DLE ETX BCC

class SimDrive {
public:
    // Given one received frame, returns the answer; an empty answer is silence.
    using Responder = std::function<std::string(const std::string& frame)>;

    explicit SimDrive(SimFraming framing);
    ~SimDrive();
    SimDrive(const SimDrive&) = delete;
    SimDrive& operator=(const SimDrive&) = delete;

    const std::string& Path() const { return m_path; }

    // Each received frame takes the next answer of the script; once it is used up, the
    // fallback answers (silence unless set). A responder replaces both.
    void Script(std::initializer_list<std::string> answers);
    void SetFallback(std::string answer);
    void SetResponder(Responder responder);

    // Sends bytes unasked.
    void Send(const std::string& bytes);
    // Sends the byte over and over without a pause, until StopStream.
    void StartStream(char byte);
    void StopStream();

    std::vector<std::string> Frames() const;
    std::string Received() const;  // every byte received, framed or not
    // Waits until at least count frames have come; false after timeoutMs.
    bool WaitForFrames(std::size_t count, int timeoutMs) const;
    bool WaitForBytes(std::size_t count, int timeoutMs) const;
    void ClearLog();

private:
    bool WaitUntil(const std::function<bool()>& done, int timeoutMs) const;
    void Run();
    std::size_t FrameLength(std::string& pending) const;
    std::string Answer(const std::string& frame);
    void WriteAll(const std::string& bytes);

    SimFraming m_framing;
    int m_master = -1;
    int m_slave = -1;  // held open so the line never hangs up between the library's opens
    std::string m_path;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_framesChanged;
    std::deque<std::string> m_script;
    std::string m_fallback;
    Responder m_responder;
    std::string m_toSend;
    bool m_streaming = false;
    char m_streamByte = 0;
    std::vector<std::string> m_frames;
    std::string m_received;
    bool m_stop = false;
    std::thread m_thread;
};

// A DF1 slave station for SimDrive's responder: acknowledges messages addressed to it,
// answers polls with its pending reply message (until the master acknowledges it) or
// with DLE EOT, and keeps what it was sent.
class SimDf1Slave {
public:
    // Given a request's application data, returns the reply message's data (none: empty).
    using Handler = std::function<std::string(const std::string& request)>;

    explicit SimDf1Slave(unsigned char station, Handler handler = {});

    std::string Respond(const std::string& frame);
    SimDrive::Responder Responder();

    // The answer to a message frame (DLE ACK unless changed, e.g. to DLE NAK).
    void SetMessageAnswer(std::string answer);
    // Replaces the next reply message's BCC with a wrong one.
    void CorruptNextReply();
    std::vector<std::string> Requests() const;

private:
    unsigned char m_station;
    Handler m_handler;
    std::string m_messageAnswer;
    bool m_corruptNext = false;
    std::deque<std::string> m_pending;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

} // namespace tztest
