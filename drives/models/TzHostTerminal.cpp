#include "drives/models/TzHostTerminal.h"

#include "comm/TzCommError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/views/TzWaitCursor.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A frame row: "STX", the text field, ":", the checksum field, "ETX".
QHBoxLayout* FrameRow(QLineEdit* text, QLineEdit* checksum)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("STX")));
    row->addWidget(text, 1);
    row->addWidget(new QLabel(QStringLiteral(":")));
    checksum->setMaxLength(1);
    checksum->setFixedWidth(checksum->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
    row->addWidget(checksum);
    row->addWidget(new QLabel(QStringLiteral("* ETX")));
    return row;
}

// The node address of the command text's first two characters ("%02X"); 0 when they are
// not two hexadecimal digits.
int NodeOf(const std::string& text)
{
    int node = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                                                       : -1;
        if (digit < 0)
            return 0;
        node = node * 16 + digit;
    }
    return node;
}

} // namespace

TzHostTerminal::TzHostTerminal(Row row, QWidget* parent)
    : QDialog(parent), m_row(std::move(row)), m_command(new QLineEdit), m_checksum(new QLineEdit),
      m_response(new QLineEdit), m_responseChecksum(new QLineEdit), m_history(new QListWidget),
      m_send(new QPushButton(QStringLiteral("&Send")))
{
    setWindowTitle(QString::fromUtf8(m_row.caption));
    setModal(false);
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
    commandBox->setLayout(FrameRow(m_command, m_checksum));
    auto* responseBox = new QGroupBox(QStringLiteral("Response"));
    responseBox->setLayout(FrameRow(m_response, m_responseChecksum));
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
    layout->addWidget(new QLabel(QStringLiteral("* Checksum")));
    layout->addWidget(historyBox, 1);
    layout->addWidget(buttons);

    connect(m_command, &QLineEdit::textChanged, this, [this] { UpdateChecksum(); });
    connect(m_send, &QPushButton::clicked, this, [this] { Send(); });
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    connect(m_history, &QListWidget::itemDoubleClicked, this, [this] { TakeHistoryLine(); });
    UpdateChecksum();
}

void TzHostTerminal::UpdateChecksum()
{
    const char digit = m_row.checksum(m_command->text().toStdString());
    m_checksum->setText(QString(QChar::fromLatin1(digit)));
}

void TzHostTerminal::TakeHistoryLine()
{
    if (QListWidgetItem* item = m_history->currentItem())
        m_command->setText(item->text());
}

void TzHostTerminal::Send()
{
    TzWaitCursor wait;
    const std::string text = m_command->text().toStdString();
    if (static_cast<int>(text.size()) < m_row.minLength) {
        TzMsgBox().Show("Invalid Command");
        return;
    }
    m_history->insertItem(0, QString::fromStdString(text));
    const int node = NodeOf(text);
    if (node == 0) {
        TzMsgBox().Show("Invalid Node");
        return;
    }
    m_responseChecksum->clear();
    std::string answer = m_response->text().toStdString();
    try {
        m_row.exchange(node, text.substr(2), answer);
        if (answer.size() >= 2)
            m_responseChecksum->setText(QString::fromStdString(answer.substr(answer.size() - 2, 1)));
        answer = answer.size() >= 3 ? answer.substr(1, answer.size() - 3) : std::string();
    } catch (const TzCommError& error) {
        answer += " " + error.GetMessage();
    } catch (...) {
        answer = "Unknown error";
    }
    m_response->setText(QString::fromStdString(answer));
}
