#pragma once
// The "Channel Setup" dialog: the tree of a scope's selectable signals, headings without
// check boxes and one check box per signal, at most one checked. OK gives the checked
// signal (none when nothing is checked).

#include "framework/views/TzViewsExport.h"

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;
class TzChannelOption;
class TzChannelOptionList;

class TZTOOLS_API TzChannelSetup : public QDialog {
    Q_OBJECT
public:
    // `selected` (may be null) starts checked.
    TzChannelSetup(TzChannelOptionList* options, QWidget* parent = nullptr, TzChannelOption* selected = nullptr);

    // The option chosen on OK, or null.
    TzChannelOption* GetOption() const { return m_pSelected; }
    QTreeWidget* GetTree() const { return m_tree; }
    // The item of the option; null when the tree does not show it.
    QTreeWidgetItem* FindItem(const TzChannelOption* option) const;

    void accept() override;
    // The test tool's queries (message 49124) in the test mode: 3 the label
    // rectangle of the item at the block's "?"-separated path, 7 and 8 the script include
    // files "ChannelFennStrings.inc" and "ChannelGaltStrings.inc" of the tree's signals.
    long OnVtMessage(unsigned type, long argument);

private:
    void AddOptionList(QTreeWidgetItem* parent, TzChannelOptionList* list);
    void OnItemChanged(QTreeWidgetItem* item);
    void UnselectTreeItems(QTreeWidgetItem* item, QTreeWidgetItem* keep);
    TzChannelOption* GetSelectedOption(QTreeWidgetItem* item) const;

    TzChannelOptionList* m_pOptions;
    TzChannelOption* m_pSelected;
    QTreeWidget* m_tree;
    bool m_updating = false;
};
