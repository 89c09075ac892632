/*
 * Asks a Yes/No question modally and remembers under its key whether to stop asking. DoModal reads
 * the stored flag first and opens the dialog only when it is clear. Both answer buttons and
 * reject() end in Answer, which copies the box into m_bNoShow before closing. DoModal then writes
 * that flag back.
 */
#include "app/shell/TzChoicesNoshow.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzMessageNoshow.h"
#include "app/shell/TzModalDialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TzChoicesNoshow::TzChoicesNoshow(const std::string& key, const std::string& question, unsigned helpId,
                                 QWidget* parent)
    : QDialog(parent)
    , m_strKey(key)
    , m_nHelpId(helpId)
    , m_pQuestion(new QLabel(QString::fromStdString(question), this))
    , m_pNoShow(new QCheckBox(QStringLiteral("Don't show this message again. (Default will be \"No\" in the future)"), this))
    , m_pNote(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Tavrin"));
    m_pQuestion->setObjectName(QStringLiteral("question"));
    m_pQuestion->setWordWrap(true);
    m_pNoShow->setObjectName(QStringLiteral("noShow"));
    m_pNote->setObjectName(QStringLiteral("note"));
    auto* yes = new QPushButton(QStringLiteral("&Yes"), this);
    auto* no = new QPushButton(QStringLiteral("&No"), this);
    auto* help = new QPushButton(QStringLiteral("&Help"), this);
    yes->setObjectName(QStringLiteral("yes"));
    no->setObjectName(QStringLiteral("no"));
    help->setObjectName(QStringLiteral("help"));
    connect(yes, &QPushButton::clicked, this, [this] { Answer(IDYES); });
    connect(no, &QPushButton::clicked, this, [this] { Answer(IDNO); });
    // Help does not go through Answer, so it gives no answer to the question.
    connect(help, &QPushButton::clicked, this, [this] { TzGlobalDataMgr::ShowHelp(m_nHelpId); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pQuestion);
    layout->addWidget(m_pNoShow);
    layout->addWidget(m_pNote);
    layout->addLayout(buttons);
}

void TzChoicesNoshow::SetNote(const std::string& note)
{
    m_pNote->setText(QString::fromStdString(note));
}

void TzChoicesNoshow::Answer(int answer)
{
    m_bNoShow = m_pNoShow->isChecked();
    done(answer);
}

void TzChoicesNoshow::reject()
{
    // QDialog's own reject would end with result 0, which is neither IDYES nor IDNO; going through
    // Answer also keeps a box ticked before Esc.
    Answer(IDNO);
}

int TzChoicesNoshow::DoModal()
{
    // When ReadNoShow returns false the answer is No, and nothing is shown or written.
    if (!TzMessageNoshow::ReadNoShow(m_strKey, m_bNoShow))
        return IDNO;
    if (m_bNoShow)
        return IDNO;
    m_pNoShow->setChecked(false);

    TzGlobalDataMgr::m_nHelpContext = static_cast<int>(m_nHelpId);
    const int answer = TzModalDialog::Exec(*this);
    // Stored whatever the answer was: Yes with the box ticked returns IDYES now, but a later call
    // that reads the flag back returns IDNO unasked.
    TzMessageNoshow::WriteNoShow(m_strKey, m_bNoShow);
    TzGlobalDataMgr::m_nHelpContext = 0;
    return answer;
}
