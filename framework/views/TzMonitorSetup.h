#pragma once
// Chooses the values a monitor or status grid shows: the node's monitor tree as a tree
// of check boxes (groups partly checked when only some of their values are), with the
// values that already have rows checked. OK replaces the grid's rows by one row per
// checked value, each group with checked values of its own under a group row, in
// pre-order; Cancel leaves the rows alone.

#include "framework/views/TzViewsExport.h"

#include <QDialog>

#include <iosfwd>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class TzAttribute;
class TzGridRow;
class TzMonitorRowFactory;
class TzPropertyGroup;

class TZTOOLS_API TzMonitorSetup : public QDialog {
    Q_OBJECT
public:
    // Check states of the tree's items.
    enum State : int { kUnchecked = 1, kChecked = 2, kPartly = 3 };
    // What an item stands for (the image it shows).
    enum Kind : int { kGroup = 0, kValue = 1 };

    // `rows` is the grid's row list; the dialog rebuilds it on OK.
    TzMonitorSetup(TzPropertyGroup* tree, std::vector<TzGridRow*>& rows, QWidget* parent = nullptr);

    static void SetFactory(TzMonitorRowFactory* factory) { s_pFactory = factory; }
    static TzMonitorRowFactory* GetFactory() { return s_pFactory; }

    QTreeWidget* GetTree() const { return m_tree; }
    static int GetState(const QTreeWidgetItem* item);
    static int GetKind(const QTreeWidgetItem* item);
    static TzPropertyGroup* GroupOf(const QTreeWidgetItem* item);
    static TzAttribute* AttributeOf(const QTreeWidgetItem* item);

    // A click on an item's check box: unchecked becomes checked, checked or partly
    // checked becomes unchecked, for the item and everything below it; then its
    // ancestors are recalculated.
    void OnClickItem(QTreeWidgetItem* item);
    // The test tool's tree queries (message 49124); answered in the program's test mode.
    long OnVtMessage(unsigned type, long argument);

public slots:
    void accept() override;

protected:
    void InitTree();
    void AddObject(QTreeWidgetItem* parent, TzPropertyGroup* group);
    void InitObjectState(QTreeWidgetItem* item);
    void CalculateState(QTreeWidgetItem* item);
    static void SetState(QTreeWidgetItem* item, int state);
    void UpdateParents(QTreeWidgetItem* item);
    bool IsARow(TzAttribute* attribute) const;
    void BuildRows(QTreeWidgetItem* item);
    static std::string GetTreePath(const QTreeWidgetItem* item);
    void TreeStrings(QTreeWidgetItem* item, std::ostream& out, const std::string& arrayName, int& number);

private:
    static void ShowState(QTreeWidgetItem* item, int state);

    QTreeWidget* m_tree;
    TzPropertyGroup* m_root;
    std::vector<TzGridRow*>& m_rows;
    static TzMonitorRowFactory* s_pFactory;
};
