/*
 * Builds the window of a host command terminal and runs one command from typing to shown answer.
 * The constructor lays out two frame rows of the same shape, one to type in and one read-only, and
 * fills the history. Edits of the input fields lead to UpdateChecksum, which previews the checksum
 * over Text(), the same text that Send takes the node from. Send checks the input, records it in
 * the history, calls the row's exchange and splits the raw answer into shown text and checksum.
 * What differs between drive families comes in through m_row, so the code here knows no protocol.
 */
#include "drives/models/TzHostTerminal.h"

#include "app/shell/TzHexEdit.h"
#include "comm/TzCommError.h"
#include "drives/models/HostTerminalAnswer.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzWaitCursor.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

#include <cctype>
#include <cstdio>

namespace {

// A one- or two-character field sized for its text.
void Narrow(QLineEdit* field, int characters)
{
    // The width is that of one W more than the field holds, plus 12 pixels: a field for 2
    // characters gets the width of "WWW" plus 12. The maximum length also cuts text set by code,
    // so a checksum longer than the field shows only its start.
    field->setMaxLength(characters);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(characters + 1, QLatin1Char('W'))) + 12);
}

// A frame row: the start mark, the node field (when given), the text field, the checksum
// mark, the checksum field, the end mark (marks left out when empty).
QHBoxLayout* FrameRow(const TzHostTerminal::Row& marks, QLineEdit* node, QLineEdit* text, QLineEdit* checksum,
                      int checksumWidth)
{
    // The layout has no parent yet. It and the fields in it get their owner when the caller gives
    // the row to a group box with setLayout.
    auto* row = new QHBoxLayout;
    const auto mark = [row](const char* text) {
        if (text && *text)
            row->addWidget(new QLabel(QString::fromUtf8(text)));
    };
    mark(marks.frameStart);
    if (node) {
        Narrow(node, 2);
        row->addWidget(node);
    }
    // Only the text field has a stretch factor, so it alone takes up the extra width when the
    // window grows.
    row->addWidget(text, 1);
    mark(marks.checksumMark);
    Narrow(checksum, checksumWidth);
    row->addWidget(checksum);
    mark(marks.frameEnd);
    return row;
}

// Hexadecimal digits only, lower case turned upper.
class HexValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        for (const QChar c : input)
            if (!c.isDigit() && (c < QLatin1Char('A') || c > QLatin1Char('F')))
                return Invalid;
        return Acceptable;
    }
};

// The node address of the text's first two characters ("%02X"); 0 when they are not two
// hexadecimal digits.
int NodeOf(const std::string& text)
{
    // "1F03" gives 1 * 16 + 15 = 31. "G1", "1" and an empty text give 0, the same result as a
    // typed "00", so a caller cannot tell an unreadable node from node 0.
    int node = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        if (i >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i])))
            return 0;
        node = node * 16 + TzStringAttribute::ToHexVal(text[i]);
    }
    return node;
}

std::string NodeText(int node)
{
    // Two digits at least, in upper case: 31 becomes "1F" and 5 becomes "05". Values from NodeOf
    // are at most 255 and fit the buffer easily.
    char text[8];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(node));
    return text;
}

} // namespace

// m_row is declared before the widgets, so it is already filled when the initialiser of m_command
// reads it; the parameter itself has been moved from by then. The two node fields stay null unless
// the row asks for them, and the other methods use that null to tell where the node address is
// typed.
TzHostTerminal::TzHostTerminal(Row row, QWidget* parent)
    : QDialog(parent), m_row(std::move(row)),
      // A hexadecimal command field takes typed hexadecimal digits only.
      m_command(m_row.hexCommand ? new TzHexEdit : new QLineEdit), m_checksum(new QLineEdit),
      m_response(new QLineEdit), m_responseChecksum(new QLineEdit), m_history(new QListWidget),
      m_send(new QPushButton(QStringLiteral("&Send")))
{
    setWindowTitle(QString::fromUtf8(m_row.caption));
    setModal(false);
    if (m_row.nodeField) {
        m_node = new QLineEdit;
        m_node->setObjectName(QStringLiteral("node"));
        m_responseNode = new QLineEdit;
        m_responseNode->setObjectName(QStringLiteral("responseNode"));
        m_responseNode->setReadOnly(true);
    }
    m_command->setObjectName(QStringLiteral("command"));
    m_checksum->setObjectName(QStringLiteral("checksum"));
    m_response->setObjectName(QStringLiteral("response"));
    m_responseChecksum->setObjectName(QStringLiteral("responseChecksum"));
    m_history->setObjectName(QStringLiteral("history"));
    m_checksum->setReadOnly(true);
    m_response->setReadOnly(true);
    m_responseChecksum->setReadOnly(true);
    m_command->setMinimumWidth(m_command->fontMetrics().horizontalAdvance(QStringLiteral("01SET001 0000FFFF")) + 16);

    auto* commandBox = new QGroupBox(QStringLiteral("&Command"));
    // A row with checksumText shows a checksum of two characters, any other row a single one. Both
    // frame rows use the same width.
    const int checksumWidth = m_row.checksumText ? 2 : 1;
    commandBox->setLayout(FrameRow(m_row, m_node, m_command, m_checksum, checksumWidth));
    auto* responseBox = new QGroupBox(QStringLiteral("Response"));
    responseBox->setLayout(FrameRow(m_row, m_responseNode, m_response, m_responseChecksum, checksumWidth));
    // Its digits are kept in upper case for the drive.
    if (m_row.hexCommand)
        m_command->setValidator(new HexValidator(m_command));
    auto* historyBox = new QGroupBox(QStringLiteral("History (double click a line to copy to Command)"));
    auto* historyLayout = new QVBoxLayout(historyBox);
    historyLayout->addWidget(m_history);

    auto* buttons = new QDialogButtonBox;
    m_send->setDefault(true);
    buttons->addButton(m_send, QDialogButtonBox::ActionRole);
    QPushButton* close = buttons->addButton(QStringLiteral("Cl&ose"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    m_send->setObjectName(QStringLiteral("send"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commandBox);
    layout->addWidget(responseBox);
    layout->addWidget(new QLabel(QString::fromUtf8(m_row.legend)));
    layout->addWidget(historyBox, 1);
    layout->addWidget(buttons);

    // The connections come before the history is filled, so a line taken over from it already
    // updates the preview.
    connect(m_command, &QLineEdit::textChanged, this, [this] { UpdateChecksum(); });
    if (m_node)
        connect(m_node, &QLineEdit::textChanged, this, [this] { UpdateChecksum(); });
    connect(m_send, &QPushButton::clicked, this, [this] { Send(); });
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    connect(m_history, &QListWidget::itemDoubleClicked, this, [this] { TakeHistoryLine(); });
    // Each line is inserted at the top, so the list is walked backwards: with "A", "B" in the row,
    // B goes in first and A lands above it, as the row orders them.
    for (auto line = m_row.history.rbegin(); line != m_row.history.rend(); ++line)
        m_history->insertItem(0, QString::fromUtf8(*line));
    if (m_history->count() > 0) {
        m_history->setCurrentRow(0);
        TakeHistoryLine();
    }
    // Needed when the row has no history: no text was set, so no change signal has filled the
    // checksum field.
    UpdateChecksum();
}

std::string TzHostTerminal::Text() const
{
    // The node is cut to two characters, so the command always starts at the third one. NodeOf and
    // the checksum rely on that place.
    const std::string command = m_command->text().toStdString();
    return m_node ? m_node->text().left(2).toStdString() + command : command;
}

void TzHostTerminal::UpdateChecksum()
{
    // checksumText takes precedence, and the early return keeps the single-digit function from
    // being called in a row that leaves it unset.
    if (m_row.checksumText) {
        m_checksum->setText(QString::fromStdString(m_row.checksumText(Text())));
        return;
    }
    const char digit = m_row.checksum(Text());
    m_checksum->setText(QString(QChar::fromLatin1(digit)));
}

void TzHostTerminal::TakeHistoryLine()
{
    QListWidgetItem* item = m_history->currentItem();
    if (!item)
        return;
    // Without a node field the line goes back whole, because the node is part of the command text.
    // Otherwise "1F03AB" is split into node "1F" and command "03AB", the reverse of how Send
    // joined them.
    if (!m_node) {
        m_command->setText(item->text());
        return;
    }
    m_node->setText(item->text().left(2));
    m_command->setText(item->text().mid(2));
}

void TzHostTerminal::Send()
{
    TzWaitCursor wait;
    const std::string command = m_command->text().toStdString();
    const std::string text = Text();
    // The length counts the command field alone, without a separate node field. A command refused
    // here or for its missing node does not get into the history.
    if (static_cast<int>(command.size()) < m_row.minLength) {
        TzMsgBox().Show(m_row.invalidCommand);
        return;
    }
    if (m_node && m_node->text().size() < 2) {
        TzMsgBox().Show(m_row.nodeEmpty);
        return;
    }
    // The line is recorded before the node is checked, so a command refused with "Invalid Node"
    // can still be taken back from the history and corrected.
    const int node = NodeOf(text);
    // With a node field the line is the node as read, then the command.
    m_history->insertItem(0, QString::fromStdString(m_node ? NodeText(node) + command : text));
    if (node == 0 && !m_row.anyNode) {
        TzMsgBox().Show("Invalid Node");
        return;
    }
    m_responseChecksum->clear();
    // Reached only when the row lets node 0 through, since a text this short has no readable node
    // and NodeOf gave 0.
    if (!m_node && text.size() < 2 && m_row.shortText) {
        m_response->setText(QString::fromUtf8(" ") + QString::fromUtf8(m_row.shortText));
        return;
    }
    // The answer starts as the text now shown. An exchange that throws without touching it leaves
    // that text standing, with the error message added behind it.
    std::string answer = m_response->text().toStdString();
    try {
        // A text of the node digits alone has empty data.
        m_row.exchange(node, m_node ? command : (text.size() > 2 ? text.substr(2) : std::string()), answer);
        const host_terminal::Answer split = host_terminal::Split(answer, m_row.answerHead, m_row.answerChecksum,
                                                                 static_cast<bool>(m_row.checksumText));
        if (split.hasChecksum)
            m_responseChecksum->setText(QString::fromStdString(split.checksum));
        // Only the part without head and checksum is shown. When the exchange throws, this step is
        // skipped and whatever it had put into the answer appears uncut before the message.
        answer = split.shown;
    } catch (const TzCommError& error) {
        answer += " " + error.GetMessage();
    } catch (...) {
        answer = "Unknown error";
    }
    if (m_responseNode)
        m_responseNode->setText(QString::fromStdString(NodeText(node)));
    m_response->setText(QString::fromStdString(answer));
}
