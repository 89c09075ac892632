#pragma once
// A host command terminal: a modeless window in which an engineer types a raw drive command
// for a node address, sees the checksum digit of the frame it makes, sends it through the
// family's protocol and reads the drive's raw answer; every sent command goes to the top of
// a history, and a double-click on a history line puts it back into the command fields.
// One engine for the terminals of the families; a row says what differs (caption, where the
// node address is typed, the texts of its refusals, how the checksum and the exchange are
// made, the frame around the answer). Close hides the window; it lives on.

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TzHostTerminal : public QDialog {
public:
    struct Row {
        const char* caption;
        // A command text shorter than this is refused with `invalidCommand`.
        int minLength;
        // The checksum digit the preview shows for the node and command text.
        std::function<char(const std::string& text)> checksum;
        // Sends the text to the node; `answer` receives what the drive sends back (a
        // TzCommError says why nothing usable came).
        std::function<void(int node, const std::string& text, std::string& answer)> exchange;
        // The node address has a field of its own (else it is the command text's first two
        // characters); a node field of fewer than two characters is `nodeEmpty`.
        bool nodeField = false;
        const char* invalidCommand = "Invalid Command";
        const char* nodeEmpty = nullptr;
        // The answer shows without this many characters in front and two behind.
        int answerHead = 1;
        const char* legend = "* Checksum";
        // History lines the window opens with, the top one first (and in the fields).
        std::vector<const char*> history = {};
        // The preview's text when it is more than one digit (`checksum` is then unused).
        std::function<std::string(const std::string& text)> checksumText = {};
        // Characters of the drive's checksum at the answer's end (an answer shorter than
        // that shows as the checksum, the answer empty, when the row has checksumText).
        int answerChecksum = 1;
        // Every node number goes to the protocol, which says which it refuses.
        bool anyNode = false;
        // A text shorter than the node's two digits is said with this (after a space, in
        // the answer field) and nothing is sent.
        const char* shortText = nullptr;
        // The command field takes hexadecimal digits only, lower case turned upper.
        bool hexCommand = false;
        // The marks of the frame rows: before the text, before the checksum, after it.
        const char* frameStart = "STX";
        const char* checksumMark = ":";
        const char* frameEnd = "* ETX";
    };

    explicit TzHostTerminal(Row row, QWidget* parent = nullptr);

    // Sends the command fields' text to their node.
    void Send();

    QLineEdit* NodeEdit() const { return m_node; }
    QLineEdit* CommandEdit() const { return m_command; }
    QLineEdit* ChecksumEdit() const { return m_checksum; }
    QLineEdit* ResponseNodeEdit() const { return m_responseNode; }
    QLineEdit* ResponseEdit() const { return m_response; }
    QLineEdit* ResponseChecksumEdit() const { return m_responseChecksum; }
    QListWidget* History() const { return m_history; }
    QPushButton* SendButton() const { return m_send; }

protected:
    // Enter sends instead of closing.
    void accept() override { Send(); }

private:
    // The node and command as one text, the node's two characters first.
    std::string Text() const;
    void UpdateChecksum();
    void TakeHistoryLine();

    Row m_row;
    QLineEdit* m_node = nullptr;
    QLineEdit* m_command;
    QLineEdit* m_checksum;
    QLineEdit* m_responseNode = nullptr;
    QLineEdit* m_response;
    QLineEdit* m_responseChecksum;
    QListWidget* m_history;
    QPushButton* m_send;
};
