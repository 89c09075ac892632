#pragma once
// The views' side of the test tool's shared block: texts and rectangles written into it
// and texts read from it, in the layout the tool expects. Every operation does nothing
// (or gives an empty text) unless the self-tests run and the block exists.

#include "framework/views/TzViewsExport.h"

#include <QRect>

#include <string>

class TzGridWnd;

class TZTOOLS_API TzTestBlock {
public:
    // The block while the self-tests run, else null.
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
};
