#include "framework/views/TzTestBlock.h"

#include "framework/model/TzTest.h"
#include "framework/views/TzGridWnd.h"

#include <QTreeWidget>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

char* TzTestBlock::Get()
{
    // The block exists only while the program runs in its test mode.
    TzTest* test = TzTest::Instance();
    return test ? static_cast<char*>(test->GetBaseFileAddress()) : nullptr;
}

void TzTestBlock::WriteText(const std::string& text)
{
    if (char* block = Get()) {
        const std::string cut = text.substr(0, TzTest::kBlockSize - 1);
        std::memcpy(block, cut.c_str(), cut.size() + 1);
    }
}

std::string TzTestBlock::ReadText()
{
    const char* block = Get();
    return block ? std::string(block, strnlen(block, TzTest::kBlockSize)) : std::string();
}

void TzTestBlock::WriteRect(const QRect& rect)
{
    char* block = Get();
    if (!block)
        return;
    const std::int32_t edges[4] = {rect.left(), rect.right() + 1, rect.top(), rect.bottom() + 1};
    for (int i = 0; i < 4; ++i)
        std::memcpy(block + 16 * i, &edges[i], sizeof edges[i]);
}

long TzTestBlock::AnswerCellQuery(TzGridWnd* grid, unsigned type, long argument)
{
    if (!grid || !Get())
        return 0;
    const int row = static_cast<int>((argument >> 16) & 0xFFFF);
    const int col = static_cast<int>(argument & 0xFFFF);
    switch (type) {
    case 1: WriteText(grid->GetValueRowCol(row, col)); break;
    case 2: grid->SetValueRange(row, col, ReadText()); break;
    case 3: WriteRect(grid->CalcRectFromRowCol(row, col)); break;
    default: break;
    }
    return 0;
}

std::string TzTestBlock::TreePath(const QTreeWidgetItem* item)
{
    std::string path;
    for (; item; item = item->parent())
        path = path.empty() ? item->text(0).toStdString() : item->text(0).toStdString() + "?" + path;
    return path;
}

void TzTestBlock::AnswerTreePathQuery(QTreeWidget* tree)
{
    if (!tree || !Get())
        return;
    std::istringstream path(ReadText());
    std::string component;
    QTreeWidgetItem* item = nullptr;
    QTreeWidgetItem* parent = nullptr;
    bool first = true;
    while (std::getline(path, component, '?')) {
        const int count = first ? tree->topLevelItemCount() : (parent ? parent->childCount() : 0);
        item = nullptr;
        for (int i = 0; i < count && !item; ++i) {
            QTreeWidgetItem* candidate = first ? tree->topLevelItem(i) : parent->child(i);
            if (candidate->text(0).toStdString() == component)
                item = candidate;
        }
        first = false;
        parent = item;
        if (!item)
            break;
    }
    WriteRect(item ? tree->visualItemRect(item) : QRect(0, 0, 0, 0));
}

void TzTestBlock::TreeStrings(const QTreeWidgetItem* item, std::ostream& out, const std::string& arrayName, int& number)
{
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem* child = item->child(i);
        if (child->childCount() == 0)
            out << arrayName << "(" << number++ << ") = \"" << TreePath(child) << "\"\n";
        else
            TreeStrings(child, out, arrayName, number);
    }
}

void TzTestBlock::WriteTreeScript(QTreeWidget* tree, const std::string& arrayName, const std::string& firstLine)
{
    if (!tree)
        return;
    std::ofstream out(arrayName + ".inc");
    out << firstLine;
    out << "GLOBAL " << arrayName << "(150) AS STRING\n";
    int number = 0;
    if (const QTreeWidgetItem* top = tree->topLevelItem(0))
        TreeStrings(top, out, arrayName, number);
}
