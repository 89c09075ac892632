/*
 * Fills a list with the setups of the view's directory and turns a picked or typed text into a
 * checked name. OnInitDialog selects the starting entry, OnSelChange copies the selection into the
 * name edit, and accept validates that edit, not the list. The caller reads the result members
 * after OK. The dialog neither writes nor loads a setup; the one change it makes to the files is
 * the removal in OnDelete.
 */
#include "framework/views/TzMonitorSaveDlg.h"

#include "framework/model/TzMonitorFile.h"
#include "framework/model/TzMsgBox.h"
#include "framework/views/TzMonitorView.h"
#include "platform/MessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <cctype>

namespace {

bool EqualNoCase(const std::string& a, const std::string& b)
{
    // std::tolower takes values of the unsigned char range, so a char that may be negative is cast
    // first.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsNoSetup(const std::string& name)
{
    return name.empty() || name == TzMonitorFile::kNoSetup;
}

} // namespace

TzMonitorSaveDlg::TzMonitorSaveDlg(TzMonitorView* view, bool save, QWidget* parent)
    : QDialog(parent), m_view(view), m_save(save), m_edit(new QLineEdit(this)), m_list(new QListWidget(this)),
      m_default(new QCheckBox(QStringLiteral("Save As Default"), this)),
      m_delete(new QPushButton(QStringLiteral("Delete"), this))
{
    setObjectName(QStringLiteral("TzMonitorSaveDlg"));
    setWindowTitle(QStringLiteral("Save As"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { OnSelChange(); });
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Name:"), this), 0, 0);
    layout->addWidget(m_edit, 0, 1);
    layout->addWidget(m_list, 1, 0, 1, 2);
    layout->addWidget(m_default, 2, 0, 1, 2);
    layout->addWidget(m_delete, 3, 0);
    layout->addWidget(buttons, 3, 1);
    OnInitDialog();
}

std::string TzMonitorSaveDlg::NameOf(const std::string& entry)
{
    // "Run1 (default)" gives "Run1". A text that begins with the mark is returned whole, so the
    // name is not cut to nothing.
    const std::size_t mark = entry.find(kDefaultMark);
    return mark != std::string::npos && mark > 0 ? entry.substr(0, mark) : entry;
}

void TzMonitorSaveDlg::OnInitDialog()
{
    m_defaultName = m_view->GetDefaultFileName();
    {
        // Signals stay off so that OnSelChange does not run on a partly filled list.
        const QSignalBlocker quiet(m_list);
        for (const std::string& name : TzMonitorFile::List(m_view->MonitorDirectory()))
            m_list->addItem(QString::fromStdString(name == m_defaultName ? name + kDefaultMark : name));
    }
    const std::string& current = m_view->GetFileName();
    if (m_list->count() == 0) {
        m_delete->setEnabled(false);
    } else {
        // The list shows the default with its mark, so the current name needs the same mark to be
        // found.
        const std::string wanted = current == m_defaultName ? current + kDefaultMark : current;
        int row = IsNoSetup(current) ? 0 : -1;
        for (int i = 0; row < 0 && i < m_list->count(); ++i)
            if (m_list->item(i)->text().toStdString() == wanted)
                row = i;
        // Loading needs a selection, so an unlisted current setup falls back to the first entry.
        // When saving, row stays -1 and nothing is selected.
        if (row < 0 && !m_save)
            row = 0;
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentRow(row);
        // Called directly because the blocker holds back the list's own signal.
        OnSelChange();
    }
    if (!m_save) {
        m_default->hide();
        m_edit->setReadOnly(true);
        setWindowTitle(QStringLiteral("Load"));
    } else if (!IsNoSetup(current)) {
        // Written after the selection, so the edit shows the view's own setup name even if the
        // list does not hold it.
        m_edit->setText(QString::fromStdString(current));
    }
}

void TzMonitorSaveDlg::OnSelChange()
{
    QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    const std::string entry = item->text().toStdString();
    const std::string name = NameOf(entry);
    // The two differ only when the entry carries the mark: the default setup cannot be deleted
    // here.
    m_delete->setEnabled(name == entry);
    m_edit->setText(QString::fromStdString(name));
}

void TzMonitorSaveDlg::OnDelete()
{
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    const std::string name = NameOf(m_list->item(row)->text().toStdString());
    if (TzMsgBox().Show("Are you sure you want to delete this monitor setup?", platform::MsgType::kYesNo) !=
        platform::MsgAnswer::kYes)
        return;
    // The selected entry's file, whatever the name edit holds.
    if (!TzMonitorFile::Remove(TzMonitorFile::PathOf(m_view->MonitorDirectory(), name)))
        return;
    {
        const QSignalBlocker quiet(m_list);
        // takeItem hands the item over to the caller, who has to delete it.
        delete m_list->takeItem(row);
    }
    const int count = m_list->count();
    if (count == 0) {
        m_delete->setEnabled(false);
        m_edit->clear();
        return;
    }
    {
        const QSignalBlocker quiet(m_list);
        // Keeps the same row, or the new last one: deleting row 2 of three leaves two entries and
        // selects min(2, 1) = 1.
        m_list->setCurrentRow(count == 1 ? 0 : std::min(row, count - 1));
    }
    OnSelChange();
}

void TzMonitorSaveDlg::Refuse(const std::string& message)
{
    TzMsgBox().Show(message);
    m_edit->setFocus();
}

void TzMonitorSaveDlg::accept()
{
    // Every early return below leaves the dialog open for a correction; it closes only through
    // QDialog::accept at the end.
    const std::string name = m_edit->text().toStdString();
    if (name.empty())
        return Refuse("Invalid name");
    if (!TzMonitorFile::IsValidName(name))
        return Refuse(TzMonitorFile::InvalidNameMessage());
    if (m_save) {
        if (name == TzMonitorFile::kNoSetup)
            return Refuse("Invalid name");
        // Saving again under the view's current name replaces that setup without a question.
        if (name != m_view->GetFileName()) {
            const std::string entry = name == m_defaultName ? name + kDefaultMark : name;
            bool listed = false;
            for (int i = 0; i < m_list->count() && !listed; ++i)
                listed = EqualNoCase(m_list->item(i)->text().toStdString(), entry);
            if (listed && TzMsgBox().Show("Monitor Setup with this name already exists.\nDo you want to replace it?",
                                          platform::MsgType::kYesNo) != platform::MsgAnswer::kYes) {
                m_edit->setFocus();
                return;
            }
        }
        m_bSaveAsDefault = m_default->isChecked();
    }
    m_strName = name;
    QDialog::accept();
}
