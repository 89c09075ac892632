/*
 * Shows option lists and their options as a tree in which one option can be checked. The
 * constructor turns the lists recursively into items, and each item holds an unowned pointer to
 * its option or list. While the dialog is open the check boxes carry the choice; m_pSelected takes
 * it over in accept, so Cancel leaves the option passed in. m_updating mutes OnItemChanged while
 * the code itself changes check boxes.
 */
#include "framework/views/TzChannelSetup.h"

#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/views/TzTestBlock.h"

#include <QDialogButtonBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Item data roles: the option or list behind an item.
constexpr int kOptionRole = Qt::UserRole;
constexpr int kListRole = Qt::UserRole + 1;

// Null for a heading, which has no data under kOptionRole; the methods below use this to tell
// headings from signals.
TzChannelOption* OptionOf(const QTreeWidgetItem* item)
{
    return static_cast<TzChannelOption*>(item->data(0, kOptionRole).value<void*>());
}

// Climbs the chain of parents. An item does not count as below itself, so the constructor's loop
// tests for the first item separately.
bool Below(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor)
{
    for (const QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        if (parent == ancestor)
            return true;
    return false;
}
} // namespace

TzChannelSetup::TzChannelSetup(TzChannelOptionList* options, QWidget* parent, TzChannelOption* selected)
    : QDialog(parent), m_pOptions(options), m_pSelected(selected), m_tree(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("Channel Setup"));
    QFont font = m_tree->font();
    font.setPixelSize(18);
    m_tree->setFont(font);
    m_tree->setHeaderHidden(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
    layout->addWidget(buttons);
    resize(420, 520);

    m_updating = true;
    if (m_pOptions)
        AddOptionList(m_tree->invisibleRootItem(), m_pOptions);
    m_updating = false;
    // The tree opens one level deep: the first list folded with all its sub-lists, then
    // opened to show its signals and its sub-lists' headings.
    if (QTreeWidgetItem* first = m_tree->topLevelItem(0)) {
        m_tree->scrollToItem(first);
        // The iterator walks in tree order, parents before children, so the loop ends at the first
        // item outside the first list's subtree.
        for (QTreeWidgetItemIterator it(first); *it && (*it == first || Below(*it, first)); ++it)
            (*it)->setExpanded(false);
        first->setExpanded(true);
    }
    // Connected after the fill and the folding, so building the tree does not reach OnItemChanged.
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) { OnItemChanged(item); });
}

void TzChannelSetup::AddOptionList(QTreeWidgetItem* parent, TzChannelOptionList* list)
{
    auto* heading = new QTreeWidgetItem(parent, {QString::fromStdString(list->GetName())});
    heading->setData(0, kListRole, QVariant::fromValue(static_cast<void*>(list)));
    // Signals come before the sub-lists.
    for (TzChannelOption* option : list->GetChannelOptions()) {
        auto* item = new QTreeWidgetItem(heading, {QString::fromStdString(option->GetName())});
        item->setData(0, kOptionRole, QVariant::fromValue(static_cast<void*>(option)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, option == m_pSelected ? Qt::Checked : Qt::Unchecked);
    }
    for (TzChannelOptionList* child : list->GetChildren())
        AddOptionList(heading, child);
    heading->setExpanded(true);
}

QTreeWidgetItem* TzChannelSetup::FindItem(const TzChannelOption* option) const
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        // Headings give null here, so without the second test a null option would match the first
        // heading.
        if (OptionOf(*it) == option && option)
            return *it;
    }
    return nullptr;
}

void TzChannelSetup::OnItemChanged(QTreeWidgetItem* item)
{
    // An uncheck passes without any action, which lets the user leave no signal checked.
    if (m_updating || !OptionOf(item) || item->checkState(0) != Qt::Checked)
        return;
    // A newly checked signal is the only checked one.
    m_updating = true;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        UnselectTreeItems(m_tree->topLevelItem(i), item);
    m_updating = false;
}

// Unchecks the signals below the item except `keep`. Headings are only descended into, and the
// item passed in is not changed itself.
void TzChannelSetup::UnselectTreeItems(QTreeWidgetItem* item, QTreeWidgetItem* keep)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (OptionOf(child)) {
            if (child != keep && child->checkState(0) != Qt::Unchecked)
                child->setCheckState(0, Qt::Unchecked);
        } else {
            UnselectTreeItems(child, keep);
        }
    }
}

// Looks at the direct signals first and enters the sub-lists when none of those is checked; null
// when the whole subtree has no checked signal.
TzChannelOption* TzChannelSetup::GetSelectedOption(QTreeWidgetItem* item) const
{
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (OptionOf(child) && child->checkState(0) == Qt::Checked)
            return OptionOf(child);
    }
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (!OptionOf(child)) {
            if (TzChannelOption* found = GetSelectedOption(child))
                return found;
        }
    }
    return nullptr;
}

void TzChannelSetup::accept()
{
    // Stored before the base call, whose accepted signal may lead a listener to ask GetOption.
    m_pSelected = GetSelectedOption(m_tree->invisibleRootItem());
    QDialog::accept();
}

// Does nothing without a test block, and returns 0 for every type.
long TzChannelSetup::OnVtMessage(unsigned type, long)
{
    if (!TzTestBlock::Get())
        return 0;
    if (type == 3)
        TzTestBlock::AnswerTreePathQuery(m_tree);
    else if (type == 7)
        TzTestBlock::WriteTreeScript(m_tree, "ChannelFennStrings", "' This is a generated file. \n\n");
    else if (type == 8)
        TzTestBlock::WriteTreeScript(m_tree, "ChannelGaltStrings", "' This is a generated file.  \n\n");
    return 0;
}
