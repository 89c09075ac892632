#include "app/programs/TzMotionCmdsDlgBar.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "app/views/TzEditFrame.h"
#include "app/views/TzEditView.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTextEdit>

#include <filesystem>
#include <fstream>

namespace {

void Say(const std::string& text)
{
    platform::ShowMessageBox(text);
}

} // namespace

TzMotionCmdsDlgBar::TzMotionCmdsDlgBar(QWidget* parent, QMdiArea* workbook)
    : QDockWidget(QStringLiteral("Motion Library"), parent), m_pWorkbook(workbook), m_pPanel(new QWidget(this)),
      m_pLabel(new QLabel(QStringLiteral("Command Group:"), m_pPanel)),
      m_pPaste(new QPushButton(QStringLiteral("Paste"), m_pPanel)), m_pGroupList(new QComboBox(m_pPanel)),
      m_pHelp(new QTextEdit(m_pPanel)), m_pCommandList(new QListWidget(m_pPanel))
{
    if (TzGlobalDataMgr* data = TzGlobalDataMgr::Instance())
        m_bHidden = data->ReadHideMotionCmds();
    m_pHelp->setReadOnly(true);
    m_pCommandList->setSelectionMode(QAbstractItemView::SingleSelection);
    setWidget(m_pPanel);
    m_pPanel->setMinimumSize(170, 300);
    m_pPanel->installEventFilter(this);
    connect(m_pGroupList, &QComboBox::activated, this, &TzMotionCmdsDlgBar::OnSelectGroup);
    connect(m_pCommandList, &QListWidget::currentRowChanged, this, [this] { OnSelectCommand(); });
    connect(m_pCommandList, &QListWidget::itemDoubleClicked, this, [this] { OnPaste(); });
    connect(m_pPaste, &QPushButton::clicked, this, &TzMotionCmdsDlgBar::OnPaste);
}

TzMotionCmdsDlgBar::~TzMotionCmdsDlgBar() = default;

void TzMotionCmdsDlgBar::ReadCatalogue()
{
    const std::string install = TzGlobalDataMgr::Instance() ? TzGlobalDataMgr::Instance()->GetInstallPath() : "";
    std::ifstream in(std::filesystem::path(install) / "MotionCmds.dat");
    ReadCatalogue(in);
}

void TzMotionCmdsDlgBar::ReadCatalogue(std::istream& in)
{
    m_groups.clear();
    motion_cmds::ReadCatalogue(in, m_groups, Say);
    FillGroups();
}

void TzMotionCmdsDlgBar::FillGroups()
{
    m_pGroupList->clear();
    for (std::size_t i = 0; i < m_groups.size(); ++i)
        m_pGroupList->insertItem(static_cast<int>(i), QString::fromStdString(m_groups[i]->name));
    if (!m_groups.empty()) {
        m_pGroupList->setCurrentIndex(0);
        OnSelectGroup(0);
    }
}

void TzMotionCmdsDlgBar::OnSelectGroup(int index)
{
    m_pCommandList->clear();
    if (index < 0 || index >= static_cast<int>(m_groups.size()))
        return;
    const TzMotionCmdGroup& group = *m_groups[static_cast<std::size_t>(index)];
    for (std::size_t i = 0; i < group.commands.size(); ++i)
        m_pCommandList->insertItem(static_cast<int>(i), QString::fromStdString(group.commands[i]->name));
    if (m_pCommandList->count() > 0)
        m_pCommandList->setCurrentRow(0);
    OnSelectCommand();
}

TzMotionCmd* TzMotionCmdsDlgBar::SelectedCommand() const
{
    const int group = m_pGroupList->currentIndex();
    const int row = m_pCommandList->currentRow();
    if (group < 0 || group >= static_cast<int>(m_groups.size()) || row < 0)
        return nullptr;
    const auto& commands = m_groups[static_cast<std::size_t>(group)]->commands;
    return row < static_cast<int>(commands.size()) ? commands[static_cast<std::size_t>(row)].get() : nullptr;
}

void TzMotionCmdsDlgBar::OnSelectCommand()
{
    // A group without commands leaves the help as it was.
    if (TzMotionCmd* command = SelectedCommand()) {
        m_strHelp = command->help;
        m_pHelp->setPlainText(QString::fromStdString(m_strHelp));
    }
}

void TzMotionCmdsDlgBar::OnPaste()
{
    TzMotionCmd* command = SelectedCommand();
    if (!command || !m_pWorkbook)
        return;
    auto* frame = dynamic_cast<TzEditFrame*>(m_pWorkbook->currentSubWindow());
    if (!frame)
        return;
    TzEditView* view = frame->GetView();
    for (TzEditView* pane : frame->GetViews())
        if (pane->hasFocus())
            view = pane;
    if (!view)
        return;
    frame->setFocus();
    view->setFocus();
    const QString text = QString::fromStdString(command->text);
    if (view->hasSelectedText()) {
        view->replaceSelectedText(text);
        int line = 0, column = 0;
        view->getCursorPosition(&line, &column);
        view->setCursorPosition(line, column);
    } else {
        int line = 0, column = 0;
        view->getCursorPosition(&line, &column);
        view->insertAt(text, line, column);
    }
}

void TzMotionCmdsDlgBar::DelayShow(bool show)
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (data && data->m_bProgramToggle) {
        data->m_bProgramToggle = false;
    } else {
        m_bHidden = !show;
        if (data)
            data->WriteHideMotionCmds(m_bHidden);
    }
    setVisible(show);
}

void TzMotionCmdsDlgBar::closeEvent(QCloseEvent* event)
{
    // The pane's own close button is the user's choice (unless the frame is closing it).
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (data && data->m_bProgramToggle) {
        data->m_bProgramToggle = false;
    } else {
        m_bHidden = true;
        if (data)
            data->WriteHideMotionCmds(true);
    }
    QDockWidget::closeEvent(event);
}

bool TzMotionCmdsDlgBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPanel && event->type() == QEvent::Resize)
        LayOut();
    return QDockWidget::eventFilter(watched, event);
}

void TzMotionCmdsDlgBar::LayOut()
{
    // From the inside rectangle; never smaller than what a control needs to be read.
    const QRect inside = m_pPanel->contentsRect();
    const int l = inside.left(), t = inside.top(), b = inside.bottom();
    const int w = std::max(inside.width() - 10, 10);
    const QSize label = m_pLabel->sizeHint();
    m_pLabel->setGeometry(l + 5, t + 1, std::max(100, label.width()), std::max(15, label.height()));
    const int comboTop = t + 1 + std::max(15, label.height());
    const int comboHeight = m_pGroupList->sizeHint().height();
    m_pGroupList->setGeometry(l + 5, comboTop, w, comboHeight);
    m_pGroupList->setMaxVisibleItems(std::max(1, (b - t) / 2 / std::max(1, comboHeight)));
    const int listTop = std::max(t + 56, comboTop + comboHeight + 6);
    const int pasteTop = b - t - 140;
    m_pCommandList->setGeometry(l + 5, listTop, w, std::max(pasteTop - 6 - listTop, 20));
    m_pPaste->setGeometry(l + 5, pasteTop, w, std::max(30, m_pPaste->sizeHint().height()));
    m_pHelp->setGeometry(l + 5, b - t - 100, w, 95);
}
