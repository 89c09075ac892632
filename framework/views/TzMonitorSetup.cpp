/*
 * Shows the property groups and their values as a tree of check boxes and, on OK, turns the checks
 * into a new row list. AddObject builds the items, each with its state, its kind and a borrowed
 * pointer in data roles, and InitObjectState then derives the group states from the values. A
 * click goes through the delegate to OnClickItem, which sets the states below the item and
 * recalculates those above. The dialog works directly on the caller's row vector, which must
 * outlive it and is left untouched until accept.
 */
#include "framework/views/TzMonitorSetup.h"

#include "framework/model/TzAttribute.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzGroupRow.h"
#include "framework/views/TzMonitorRowFactory.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzTestBlock.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <fstream>
#include <functional>
#include <sstream>

// Set through SetFactory and not deleted here. While it is null, BuildRows makes no rows.
TzMonitorRowFactory* TzMonitorSetup::s_pFactory = nullptr;

namespace {

// The state is kept apart from Qt's check state, which ShowState sets for display only. The
// pointer role holds a void*, so the kind role must say what it points to.
constexpr int kStateRole = Qt::UserRole + 1;
constexpr int kKindRole = Qt::UserRole + 2;
constexpr int kPointerRole = Qt::UserRole + 3;

// Draws the items as usual and reports a mouse release on an item's check box; the
// tree changes no check state by itself.
class CheckBoxDelegate : public QStyledItemDelegate {
public:
    CheckBoxDelegate(QObject* parent, std::function<void(const QModelIndex&)> clicked)
        : QStyledItemDelegate(parent), m_clicked(std::move(clicked))
    {
    }
    // Does not call the base class, which would toggle the check state itself. Other events, key
    // presses included, return false and change nothing.
    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // The box is computed from the style for this item, so a release on the icon or the text
        // is not taken as a click on it.
        const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, widget);
        if (!box.contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            return false;
        m_clicked(index);
        return true;
    }

private:
    std::function<void(const QModelIndex&)> m_clicked;
};

} // namespace

TzMonitorSetup::TzMonitorSetup(TzPropertyGroup* tree, std::vector<TzGridRow*>& rows, QWidget* parent)
    : QDialog(parent), m_tree(new QTreeWidget(this)), m_root(tree), m_rows(rows)
{
    setWindowTitle(QStringLiteral("Monitor Setup"));
    setObjectName(QStringLiteral("TzMonitorSetup"));
    m_tree->setHeaderHidden(true);
    QFont font = m_tree->font();
    font.setPixelSize(18);
    m_tree->setFont(font);
    m_tree->setItemDelegate(new CheckBoxDelegate(m_tree, [this](const QModelIndex& index) {
        OnClickItem(m_tree->itemFromIndex(index));
    }));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree);
    layout->addWidget(buttons);
    resize(360, 420);

    InitTree();
    if (QTreeWidgetItem* top = m_tree->topLevelItem(0)) {
        m_tree->collapseAll();
        top->setExpanded(true);
    }
}

int TzMonitorSetup::GetState(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kStateRole).toInt() : 0;
}

// A missing item gives -1, because 0 is already kGroup.
int TzMonitorSetup::GetKind(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kKindRole).toInt() : -1;
}

TzPropertyGroup* TzMonitorSetup::GroupOf(const QTreeWidgetItem* item)
{
    // The kind is checked before the cast, since a void* no longer knows its type.
    return GetKind(item) == kGroup ? static_cast<TzPropertyGroup*>(item->data(0, kPointerRole).value<void*>())
                                   : nullptr;
}

TzAttribute* TzMonitorSetup::AttributeOf(const QTreeWidgetItem* item)
{
    return GetKind(item) == kValue ? static_cast<TzAttribute*>(item->data(0, kPointerRole).value<void*>()) : nullptr;
}

void TzMonitorSetup::ShowState(QTreeWidgetItem* item, int state)
{
    item->setData(0, kStateRole, state);
    const Qt::CheckState shown = state == kChecked ? Qt::Checked
                                 : state == kPartly ? Qt::PartiallyChecked
                                                    : Qt::Unchecked;
    item->setCheckState(0, shown);
}

void TzMonitorSetup::InitTree()
{
    if (!m_root)
        return;
    AddObject(nullptr, m_root);
    InitObjectState(m_tree->topLevelItem(0));
}

void TzMonitorSetup::AddObject(QTreeWidgetItem* parent, TzPropertyGroup* group)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
    item->setText(0, QString::fromStdString(group->GetName()));
    item->setData(0, kKindRole, kGroup);
    item->setData(0, kPointerRole, QVariant::fromValue(static_cast<void*>(group)));
    item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    ShowState(item, kUnchecked);
    // Sub-groups come before the group's own values in the tree, while BuildRows puts the values
    // first.
    for (const auto& sub : group->GetGroups())
        AddObject(item, sub.get());
    for (TzAttribute* attribute : group->GetProperties()) {
        // A hidden attribute gets no item, so BuildRows makes no row for it.
        if (attribute->IsHidden())
            continue;
        auto* value = new QTreeWidgetItem(item);
        value->setText(0, QString::fromStdString(attribute->GetName()));
        value->setData(0, kKindRole, kValue);
        value->setData(0, kPointerRole, QVariant::fromValue(static_cast<void*>(attribute)));
        value->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
        ShowState(value, IsARow(attribute) ? kChecked : kUnchecked);
    }
}

bool TzMonitorSetup::IsARow(TzAttribute* attribute) const
{
    for (TzGridRow* row : m_rows)
        if (auto* attributeRow = dynamic_cast<TzAttributeRow*>(row))
            if (attributeRow->GetAttribute() == attribute)
                return true;
    return false;
}

void TzMonitorSetup::InitObjectState(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Sub-groups are done first because CalculateState looks only at the direct children.
    for (int i = 0; i < item->childCount(); ++i)
        if (GetKind(item->child(i)) == kGroup)
            InitObjectState(item->child(i));
    CalculateState(item);
}

void TzMonitorSetup::CalculateState(QTreeWidgetItem* item)
{
    // A childless item keeps its state: a group without shown values starts unchecked and counts
    // as such for its parent.
    if (!item || item->childCount() == 0)
        return;
    int state = GetState(item->child(0));
    // Once mixed, the result stays kPartly: child states 2, 1, 2 give 2, then 3, then 3. A partly
    // checked child also makes its parent partly checked.
    for (int i = 1; i < item->childCount(); ++i)
        if (GetState(item->child(i)) != state)
            state = kPartly;
    ShowState(item, state);
}

void TzMonitorSetup::SetState(QTreeWidgetItem* item, int state)
{
    ShowState(item, state);
    for (int i = 0; i < item->childCount(); ++i)
        SetState(item->child(i), state);
}

void TzMonitorSetup::UpdateParents(QTreeWidgetItem* item)
{
    // Goes upward from the nearest parent, as each ancestor needs the new state of the one below
    // it.
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        CalculateState(parent);
}

void TzMonitorSetup::OnClickItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const int state = GetState(item);
    // A partly checked group is cleared by the first click and fully checked by the second.
    const int next = state == kUnchecked ? kChecked : (state == kChecked || state == kPartly) ? kUnchecked : 0;
    SetState(item, next);
    UpdateParents(item);
}

void TzMonitorSetup::accept()
{
    std::vector<TzGridRow*> old;
    // The swap empties the grid's list before the rows are destroyed, so it holds no pointer to a
    // deleted row. All rows go, even those whose values stay checked; BuildRows makes them anew.
    old.swap(m_rows);
    for (TzGridRow* row : old)
        delete row;
    BuildRows(m_tree->topLevelItem(0));
    QDialog::accept();
}

void TzMonitorSetup::BuildRows(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Collected first, so that a group gets its group row only if the factory really made a row
    // for one of its own values. With S holding checked values B and C, the list receives the row
    // of S, then B, then C.
    std::vector<TzGridRow*> rows;
    if (s_pFactory)
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem* child = item->child(i);
            if (GetKind(child) == kValue && GetState(child) == kChecked)
                if (TzGridRow* row = s_pFactory->CreateRow(AttributeOf(child), true))
                    rows.push_back(row);
        }
    if (!rows.empty()) {
        TzPropertyGroup* group = GroupOf(item);
        auto* groupRow = new TzGroupRow(new TzStaticHeader(group ? group->GetName() : std::string(), ""));
        m_rows.push_back(groupRow);
        for (TzGridRow* row : rows) {
            // Each value row is entered twice: in its group row and, after it, in the flat list
            // the grid shows.
            groupRow->AddRow(row);
            m_rows.push_back(row);
        }
    }
    // Runs even if this group gave no rows, since a sub-group may still have checked values.
    for (int i = 0; i < item->childCount(); ++i)
        if (GetKind(item->child(i)) == kGroup)
            BuildRows(item->child(i));
}

std::string TzMonitorSetup::GetTreePath(const QTreeWidgetItem* item)
{
    return TzTestBlock::TreePath(item);
}

void TzMonitorSetup::TreeStrings(QTreeWidgetItem* item, std::ostream& out, const std::string& arrayName, int& number)
{
    TzTestBlock::TreeStrings(item, out, arrayName, number);
}

long TzMonitorSetup::OnVtMessage(unsigned type, long)
{
    if (!TzTestBlock::Get())
        return 0;
    // Types 5 and 6 write the same tree and differ only in the array name; other types do nothing.
    // The result is 0 in each case.
    if (type == 3)
        TzTestBlock::AnswerTreePathQuery(m_tree);
    else if (type == 5 || type == 6)
        TzTestBlock::WriteTreeScript(m_tree, type == 5 ? "MonitorFennStrings" : "MonitorGaltStrings",
                                     "' This is a generated file. \n\n");
    return 0;
}
