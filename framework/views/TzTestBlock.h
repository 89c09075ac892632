#pragma once
// The views' side of the test tool's shared block: texts and rectangles written into it
// and texts read from it, in the layout the tool expects. Every operation does nothing
// (or gives an empty text) unless the program runs in its test mode and the block exists.

#include "framework/views/TzViewsExport.h"

#include <QRect>

#include <iosfwd>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;
class TzGridWnd;

class TZTOOLS_API TzTestBlock {
public:
    // The block in the program's test mode, else null.
    static char* Get();
    // A zero-terminated text from byte 0, cut to 254 characters.
    static void WriteText(const std::string& text);
    static std::string ReadText();
    // Left at byte 0, right at byte 16, top at byte 32, bottom at byte 48 (32-bit each).
    static void WriteRect(const QRect& rect);
    // A grid cell query; the argument holds the row in its upper and the column in its
    // lower 16 bits: 1 the cell's text into the block, 2 the block's text into the cell,
    // 3 the cell's rectangle into the block. Returns 0.
    static long AnswerCellQuery(TzGridWnd* grid, unsigned type, long argument);

    // Tree queries of the set-up dialogs. The item's labels from the top down, joined by "?".
    static std::string TreePath(const QTreeWidgetItem* item);
    // The label rectangle of the item the block's "?"-separated path names (from the first
    // top-level items down) into the block; an empty rectangle when no item has that path.
    static void AnswerTreePathQuery(QTreeWidget* tree);
    // One script line `array(n) = "path"` per leaf below the item, numbering from `number`.
    static void TreeStrings(const QTreeWidgetItem* item, std::ostream& out, const std::string& arrayName, int& number);
    // Writes "<array>.inc" into the current folder: the first line, the declaration
    // "GLOBAL <array>(150) AS STRING" and the strings of the first top-level item's leaves.
    static void WriteTreeScript(QTreeWidget* tree, const std::string& arrayName, const std::string& firstLine);
};
