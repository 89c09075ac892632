#pragma once
// A simulated drive on a pseudo-terminal: the library opens Path() like a serial device,
// and a scripted peer on the other side reads the frames it sends and answers with the
// real bytes of the drive protocols. The peer can answer, refuse, stay silent, garble
// and stream. It runs on its own thread for the life of the object.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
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

    // Paces the line like a serial line of that many baud (10 bits a byte): a received frame
    // is answered only after its own bytes and the answer's bytes would have crossed the
    // wire. 0 (the default) answers at once.
    void SetLineRate(int baud);
    // Every byte that crossed the line, both ways, since the last ClearLog.
    std::size_t BytesExchanged() const;
    // When the latest answer was handed to the line (its bytes are there a moment later).
    std::chrono::steady_clock::time_point LastAnswerWritten() const;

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
    // Ends the peer's wait for the line: what it is told to send or stop goes at once.
    void Wake();

    SimFraming m_framing;
    int m_master = -1;
    int m_slave = -1;  // held open so the line never hangs up between the library's opens
    int m_wake[2] = {-1, -1};  // a byte in it wakes the peer's thread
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
    int m_baud = 0;
    std::size_t m_sent = 0;
    std::chrono::steady_clock::time_point m_lastAnswer{};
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

// Faults a SimAsciiDrive can put into its framed replies (values, "BSY", "TOK").
enum class SimReplyFault {
    None,
    DropByte,     // the first byte after the reply header is lost
    BadChecksum,  // the checksum digit is wrong
    CutShort,     // only the first half is sent, then silence
};

// A drive of the ASCII protocol for SimDrive's responder, answering from a parameter table:
// "LIV" and the scope's capture abort "ESC" are acknowledged (never taken for a read); a
// read command found in the table ("SET005", "VER", "MDM73", "PDR0060600008") gets its
// value; "CHP"/"XHP" writes are acknowledged and stored under their read command, "PDW"
// writes under their "PDR" (the index field, then the value);
// a PDO map or assignment never written ("PDR%06X*") reads empty, a dictionary object
// never written ("PDR%06X%02X%02X") reads 0 in its width, the EtherCAT state
// ("MDM90" to "MDM92") is PREOP, and the test panel's "PPE" records are acknowledged while
// its status reads ("PPE000000&00001E", "...1F") get their eight words; an extended monitor
// never set ("MDE210") reads zero;
// the scope's status poll "MOT" alone answers "RDY", a recorder that holds no capture (a
// SimScopeRecorder in front of the drive answers the capture commands);
// an until-done command ("STR", "XTR" and those added) acknowledges its first
// frame, answers its polls "BSY" as often as set, then "TOK", and stores what it writes
// when it answers "TOK".
// Any other command is refused as invalid. Refusals queued for the next frames and
// silence take precedence. Frames for another node go unanswered.
class SimAsciiDrive {
public:
    // The status a scope recorder holding no capture answers to "MOT" alone.
    static constexpr const char* kNoScopeCapture = "RDY";

    // The model code is the answer to "SET702" that the node check reads.
    explicit SimAsciiDrive(int node = 1, const std::string& modelCode = "310");

    SimDrive::Responder Responder();
    std::string Respond(const std::string& frame);

    void SetValue(const std::string& readCommand, const std::string& value);
    // Empty when the command is not in the table.
    std::string Value(const std::string& readCommand) const;
    // A command answered with an acknowledge alone.
    void AddAcknowledged(const std::string& command);
    // Any other command is taken for the read of a parameter holding this value (and kept
    // in the table), instead of being refused.
    void AnswerEveryRead(const std::string& value);
    // A command whose first frame starts with the mnemonic and whose polls are the mnemonic.
    void AddUntilDone(const std::string& mnemonic);
    // The polls of the next until-done command answer "BSY" this often before "TOK"
    // (-1: for ever).
    void SetBusyPolls(int polls);
    // The polls of the next until-done command, acknowledged as usual, are refused with
    // the control byte, and the command is not carried out.
    void RefuseAfterAcknowledge(unsigned char byte);
    // The next framed replies carry the fault (count -1: every one until it is changed).
    void InjectReplyFault(SimReplyFault fault, int count = -1);
    // The next frames are answered with these control bytes, one each.
    void Refuse(std::initializer_list<unsigned char> bytes);
    // The next frames go unanswered (-1: until SetSilent(0)).
    void SetSilent(int frames);
    // The drive's enable state: "SVRON" and "JOG0" enable it and "SVROF" disables it (each
    // acknowledged); once one of them came, or the state was set here, "STE" answers it in
    // character 4 of the stored status text.
    void SetEnabled(bool enabled);
    std::optional<bool> Enabled() const;
    // The drive's motion as its answered frames left it: '+' or '-' jogging after an
    // acknowledged "JOG+" or "JOG-", '0' at rest after an acknowledged "JOG0" or "SVROF" (and
    // to begin with). A frame it did not answer (silent) changes nothing.
    char Motion() const;
    // The digits of an extended parameter's number in "XHP"/"XTR" writes (five unless set:
    // the Vexa drives'; the Brenn and Pramo drives write four).
    void SetExtendedDigits(std::size_t digits) { m_extendedDigits = digits; }

private:
    std::string Answer(const std::string& command);
    // Empty: an acknowledge; none: not an EtherCAT command.
    std::optional<std::string> EtherCatAnswer(const std::string& command) const;

    int m_node;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_acknowledged;
    std::vector<std::string> m_untilDone;
    std::string Faulty(std::string reply);

    std::string m_polling;  // the mnemonic being polled, if any
    std::pair<std::string, std::string> m_pendingWrite;  // stored when the polls end in "TOK"
    int m_busyPolls = 0;
    std::size_t m_extendedDigits = 5;
    int m_busyLeft = 0;
    unsigned char m_pollRefusal = 0;  // armed for the next until-done command
    unsigned char m_refusingPolls = 0;
    SimReplyFault m_fault = SimReplyFault::None;
    int m_faultsLeft = 0;
    std::deque<unsigned char> m_refusals;
    int m_silent = 0;
    std::optional<std::string> m_unknownReads;
    std::optional<bool> m_enabled;
    char m_motion = '0';
};

// What a scan and an attach of a simulated VexaA drive read besides the page values.
void SetVexaAValues(SimAsciiDrive& drive);
// A drive of the network line over the VexaA values, of that model code ("305" VexaN,
// "1305" VexaNB, "307" VexaNV, "515" VexaND) and firmware ("2.05"): every read it holds no
// value for answers "0000" (zero, and a bit field's four digits), and its acceleration and
// deceleration (206, 207) hold the drive's default 41667.
void SetVexaNetworkValues(SimAsciiDrive& drive, const char* modelCode, const char* version);
// A VexaNV drive (model code 307, firmware 1.00) of those values; its converter composite
// is "0530".
void SetVexaNVValues(SimAsciiDrive& drive);
// The drive's model code (702) and, where given, its firmware version and the answer of
// every read it holds no value for.
void SetModelValues(SimAsciiDrive& drive, const char* code, const char* version, const char* unknownReads);
// The motor page's parameters of a Vexa drive with a rotary motor, where not set yet.
void SetMotorValues(SimAsciiDrive& drive);

// The axes of one multi-axis drive on one line (an Ostrel drive's A, B and C at their
// nodes), for SimDrive's responder: each frame is answered by the axis it names.
SimDrive::Responder SimAxesResponder(std::vector<SimAsciiDrive*> axes);

// A Fenn drive of the Kest protocol for SimDrive's responder: a request found in the table
// ("0020", "002005": parameter, function, index) gets its value; any other read (function
// 0) is refused as an invalid parameter (code 9), any other request (a write or a drive
// function) is acknowledged with an empty reply; a write (function 1 or 3) of a value the
// table holds replaces it ("0441" "0100" makes "0440" read "0100"; "0693" "00" "80000000"
// makes "069000" read "80000000"). The node check "0010" is answered.
// Refusals queued for the next frames and silence take precedence; frames for another
// node go unanswered. Requests() holds every request text (after the node digits).
class SimKestDrive {
public:
    explicit SimKestDrive(int node = 1);

    SimDrive::Responder Responder();
    std::string Respond(const std::string& frame);

    void SetValue(const std::string& request, const std::string& value);
    // The next frames are refused with these drive error codes (two digits each).
    void Refuse(std::initializer_list<int> codes);
    // Every request that begins with the text ("0441": the writes of parameter 0x044 with
    // function 1) is refused with the code, until the text is set empty.
    void RefuseRequests(const std::string& start, int code);
    // The next frames go unanswered (-1: until SetSilent(0)).
    void SetSilent(int frames);
    // The drive's enable state: "SVRON" and "JOG0" enable it and "SVROF" disables it (each
    // acknowledged); once one of them came, or the state was set here, "STE" answers it in
    // character 4 of the stored status text.
    void SetEnabled(bool enabled);
    std::optional<bool> Enabled() const;
    std::vector<std::string> Requests() const;
    void ClearRequests();

private:
    void KeepWrite(const std::string& request);
    static std::string Refusal(const std::string& head, int code);

    int m_node;
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_values;
    std::deque<int> m_refusals;
    std::string m_refusedStart;
    int m_refusedCode = 0;
    int m_silent = 0;
    std::vector<std::string> m_requests;
};

// A Galt drive for SimDrive's responder: a DF1 slave whose PCCC requests (command 0x0F,
// function 0x95) carry the drive's object requests. The handler gets each object request
// (class, service, instance, data) and returns the object reply (status byte, result);
// an empty answer leaves the request unanswered. Requests() holds the object requests.
class SimGaltDrive {
public:
    using Handler = std::function<std::string(const std::string& request)>;

    explicit SimGaltDrive(unsigned char station = 1, Handler handler = {});

    SimDrive::Responder Responder() { return m_slave.Responder(); }
    void SetHandler(Handler handler);
    // The PCCC status of the next replies (0: success, the object reply follows).
    void SetPcccStatus(int status);
    std::vector<std::string> Requests() const;
    void ClearRequests();
    SimDf1Slave& Slave() { return m_slave; }

private:
    std::string Answer(const std::string& packet);

    mutable std::mutex m_mutex;
    Handler m_handler;
    int m_status = 0;
    std::vector<std::string> m_requests;
    SimDf1Slave m_slave;
};

} // namespace tztest
