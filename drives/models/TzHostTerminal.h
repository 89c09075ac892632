#pragma once
// A host command terminal: a modeless window in which an engineer types a raw drive command
// with its node address, sees the checksum digit of the frame it makes, sends it through the
// family's protocol and reads the drive's raw answer; every sent command goes to the top of
// a history, and a double-click on a history line puts it back into the command field.
// One engine for the terminals of the families; a row says what differs (caption, how the
// node, checksum and exchange are made). Close hides the window; it lives on.

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TzHostTerminal : public QDialog {
public:
    struct Row {
        const char* caption;
        // A command text shorter than this is "Invalid Command".
        int minLength;
        // The checksum digit the preview shows for the command text.
        std::function<char(const std::string& command)> checksum;
        // Sends the text to the node; `answer` receives what the drive sends back (a
        // TzCommError says why nothing usable came).
        std::function<void(int node, const std::string& text, std::string& answer)> exchange;
    };

    explicit TzHostTerminal(Row row, QWidget* parent = nullptr);

    // The command text's first two characters are the node address in hexadecimal, the
    // rest is sent. The answer shows without its first character and its last two (the
    // frame around the payload); the response checksum is the first of those two.
    void Send();

    QLineEdit* CommandEdit() const { return m_command; }
    QLineEdit* ChecksumEdit() const { return m_checksum; }
    QLineEdit* ResponseEdit() const { return m_response; }
    QLineEdit* ResponseChecksumEdit() const { return m_responseChecksum; }
    QListWidget* History() const { return m_history; }
    QPushButton* SendButton() const { return m_send; }

protected:
    // Enter sends instead of closing.
    void accept() override { Send(); }

private:
    void UpdateChecksum();
    void TakeHistoryLine();

    Row m_row;
    QLineEdit* m_command;
    QLineEdit* m_checksum;
    QLineEdit* m_response;
    QLineEdit* m_responseChecksum;
    QListWidget* m_history;
    QPushButton* m_send;
};
