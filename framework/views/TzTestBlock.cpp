#include "framework/views/TzTestBlock.h"

#include "framework/model/TzTest.h"
#include "framework/model/TzTestEx.h"
#include "framework/views/TzGridWnd.h"

#include <cstdint>
#include <cstring>

char* TzTestBlock::Get()
{
    if (!TzTestEx::s_bRunningTests)
        return nullptr;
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
