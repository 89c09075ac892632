/*
 * Runs a wizard by asking the current page what a click means and then showing the page it names.
 * Next, Back and Finish call the page's handler under the m_handling flag, and MoveTo turns the
 * answer into an index for ShowPage, which builds, activates and reveals the page. Nothing moves
 * before Start has shown the first page, since without a current page the clicks are ignored.
 */
#include "framework/views/TzWizardSheet.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Clears the flag when the handler ends, however it ends.
class Handling {
public:
    explicit Handling(bool& flag) : m_flag(flag) { m_flag = true; }
    ~Handling() { m_flag = false; }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

private:
    // A reference, so the guard sets and clears the sheet's own flag.
    bool& m_flag;
};

} // namespace

TzWizardPage::TzWizardPage(int id, std::string caption) : m_id(id), m_caption(std::move(caption)) {}

TzWizardSheet::TzWizardSheet(const std::string& title, QWidget* parent)
    : QDialog(parent), m_stack(new QStackedWidget(this)), m_caption(new QLabel(this)),
      m_back(new QPushButton(tr("< &Back"), this)), m_next(new QPushButton(tr("&Next >"), this)),
      m_finish(new QPushButton(tr("&Finish"), this)), m_cancel(new QPushButton(tr("Cancel"), this)),
      m_helpButton(new QPushButton(tr("&Help"), this))
{
    setWindowTitle(QString::fromStdString(title));
    setObjectName(QStringLiteral("wizardSheet"));
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_caption->setObjectName(QStringLiteral("caption"));

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {m_back, m_next, m_finish})
        buttons->addWidget(button);
    buttons->addSpacing(8);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_helpButton);
    // Push buttons in a dialog are auto-default, so Enter would press the focused one; with that
    // off, Enter goes to the default button, Next or Finish.
    for (QPushButton* button : {m_back, m_next, m_finish, m_cancel, m_helpButton})
        button->setAutoDefault(false);
    m_next->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_stack, 1);
    layout->addWidget(rule);
    layout->addLayout(buttons);

    connect(m_back, &QPushButton::clicked, this, [this] { Back(); });
    connect(m_next, &QPushButton::clicked, this, [this] { Next(); });
    connect(m_finish, &QPushButton::clicked, this, [this] { Finish(); });
    // Goes through the override below, so Cancel too is ignored while a handler runs.
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_helpButton, &QPushButton::clicked, this, [this] {
        if (m_help)
            m_help();
    });
    // The pages' room: 378 by 170 dialog units of the font (a quarter of the average
    // character wide, an eighth of the line high).
    const QFontMetrics metrics(font());
    m_stack->setMinimumSize(378 * metrics.averageCharWidth() / 4, 170 * metrics.height() / 8);
    UpdateButtons();
}

TzWizardSheet::~TzWizardSheet() = default;

// Becoming a child of the stack is what gives the sheet ownership. The place in m_pages is the
// sheet order that MoveTo counts in.
void TzWizardSheet::AddPage(TzWizardPage* page)
{
    page->m_sheet = this;
    page->setParent(m_stack);
    m_pages.push_back(page);
    m_stack->addWidget(page);
}

// A second call does nothing, so the user's place is kept.
void TzWizardSheet::Start()
{
    if (m_current < 0 && !m_pages.empty())
        ShowPage(0);
}

void TzWizardSheet::SetWizardButtons(unsigned buttons)
{
    m_buttons = buttons;
    UpdateButtons();
}

// Next and Finish share one place: with kNext and kFinish both set (6), only Finish shows. The
// default moves along with it, so Enter presses the visible one.
void TzWizardSheet::UpdateButtons()
{
    const bool finish = (m_buttons & kFinish) != 0;
    m_back->setEnabled((m_buttons & kBack) != 0);
    m_next->setVisible(!finish);
    m_next->setEnabled((m_buttons & kNext) != 0);
    m_finish->setVisible(finish);
    m_finish->setDefault(finish);
    m_next->setDefault(!finish);
}

void TzWizardSheet::PushPage(int id)
{
    // The highest valid index is 9; a push beyond it would write past the array.
    if (m_top + 1 >= static_cast<int>(kHistory))
        return;
    ++m_top;
    m_history[static_cast<std::size_t>(m_top)] = id;
}

int TzWizardSheet::PopPage()
{
    if (m_top < 0)
        return -1;
    const int id = m_history[static_cast<std::size_t>(m_top)];
    // Only the index drops; the id stays in the array until a later push overwrites it.
    --m_top;
    return id;
}

TzWizardPage* TzWizardSheet::CurrentPage() const
{
    return m_current < 0 ? nullptr : m_pages[static_cast<std::size_t>(m_current)];
}

TzWizardPage* TzWizardSheet::PageById(int id) const
{
    for (TzWizardPage* page : m_pages)
        if (page->Id() == id)
            return page;
    return nullptr;
}

void TzWizardSheet::ShowPage(int index)
{
    // Makes Next on the last page and Back on the first one stay where they are.
    if (index < 0 || index >= PageCount())
        return;
    TzWizardPage* page = m_pages[static_cast<std::size_t>(index)];
    if (!page->m_built) {
        // Set before the call, so the page is not built twice if its building leads back here.
        page->m_built = true;
        page->OnInitDialog();
    }
    // Set before OnSetActive, so CurrentPage already gives the new page there. A page that sets no
    // buttons keeps those of the page before it.
    m_current = index;
    m_caption->setText(QString::fromStdString(page->Caption()));
    page->OnSetActive();
    m_stack->setCurrentWidget(page);
    UpdateButtons();
    // A page built now may need more room than the sheet has.
    const QSize needed = sizeHint().expandedTo(minimumSizeHint());
    if (needed.width() > width() || needed.height() > height())
        resize(size().expandedTo(needed));
}

// From index 2, answer 0 with step 1 shows index 3. Any positive answer is looked up as an id, the
// first match wins, and an unknown id stays on the page.
void TzWizardSheet::MoveTo(int answer, int step)
{
    if (answer < 0)
        return;
    if (answer == 0) {
        ShowPage(m_current + step);
        return;
    }
    for (int i = 0; i < PageCount(); ++i)
        if (m_pages[static_cast<std::size_t>(i)]->Id() == answer) {
            ShowPage(i);
            return;
        }
}

void TzWizardSheet::Next()
{
    TzWizardPage* page = CurrentPage();
    // The method can be called without a click, so it checks the button's state itself. A button
    // on a sheet not yet shown is not visible either.
    if (!page || m_handling || !m_next->isEnabled() || !m_next->isVisible())
        return;
    int answer = -1;
    {
        // The block ends the guard before MoveTo, so the flag covers the page's answer and not the
        // showing of the next page.
        Handling handling(m_handling);
        answer = page->OnWizardNext();
    }
    MoveTo(answer, 1);
}

void TzWizardSheet::Back()
{
    TzWizardPage* page = CurrentPage();
    if (!page || m_handling || !m_back->isEnabled())
        return;
    int answer = -1;
    {
        Handling handling(m_handling);
        answer = page->OnWizardBack();
    }
    MoveTo(answer, -1);
}

void TzWizardSheet::Finish()
{
    TzWizardPage* page = CurrentPage();
    if (!page || m_handling || !m_finish->isVisible())
        return;
    bool close = false;
    {
        Handling handling(m_handling);
        close = page->OnWizardFinish();
    }
    if (close)
        accept();
}

void TzWizardSheet::reject()
{
    // Escape and the title bar's close button also end up here, so the page cannot be closed under
    // its running handler.
    if (m_handling)
        return;
    QDialog::reject();
}
