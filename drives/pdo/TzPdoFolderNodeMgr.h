#pragma once
// The tree node "ECAT Objects" of a drive's EtherCAT objects folder: it puts one item per
// page under itself (the PDO editor, the dictionary pages that have a node, the test panel)
// and sets each item's node up at once. It has no menu, rows or commands of its own. Some
// families show the test panel's item only in engineering mode.

#include "drives/pdo/TzPdoNodeMgr.h"

#include <span>

class TzPdoFolderNodeMgr : public TzPdoNodeMgr {
public:
    using Maker = TzNodeMgr* (*)(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree);
    // One item under the folder: its text, its image and the node that shows it.
    struct Item {
        const char* text;
        int image;
        Maker make;
        bool testPanel = false;  // left out outside engineering mode where the family says so
    };
    template <class Node>
    static TzNodeMgr* Make(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    {
        return new Node(folder, item, tree);
    }

    // The items of the network drives' folders: the PDO editor, the dictionary pages of
    // 0x1000, 0x2000, 0x3000, 0x5000 and 0x6000 (0x4000 has none) and the test panel.
    template <class Editor, class Object1, class Object2, class Object3, class Object5, class Object6, class Panel>
    static std::span<const Item> NetworkItems()
    {
        static constexpr Item kItems[] = {
            {"PDOMapping", 69, &Make<Editor>},   {"Object 1 ", 70, &Make<Object1>}, {"Object 2 ", 71, &Make<Object2>},
            {"Object 3 ", 72, &Make<Object3>},   {"Object 5 ", 74, &Make<Object5>}, {"Object 6 ", 75, &Make<Object6>},
            {"Online", 80, &Make<Panel>, true},
        };
        return kItems;
    }

    static constexpr const char* kReportLine = "PDO Map Mode Configuration\r\n";

    void SetupNode() override;
    void Report(std::string& text) override;
    void ReportDiffDefaultParam(std::string& text) override { Report(text); }

protected:
    TzPdoFolderNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree, std::span<const Item> items);

private:
    std::span<const Item> m_items;
};
