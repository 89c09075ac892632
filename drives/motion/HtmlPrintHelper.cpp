/*
 * Turns a text into a coloured HTML page on disk for printing. ToHtml lets a QScintilla widget
 * with the C++ lexer style the text and copies the colours into spans. SaveAsHtml writes that page
 * with an empty title, and ReplaceTitle then reads the file back and fills the title in.
 * NumberLines changes the stored text itself, so it belongs after SetText and before SaveAsHtml.
 */
#include "drives/motion/HtmlPrintHelper.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "platform/CText.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPageName = "editor.html";
// The search is case-sensitive, so both tags must match the upper-case ones that ToHtml writes.
constexpr const char* kTitleOpen = "<TITLE>";
constexpr const char* kTitleClose = "</TITLE>";
// What a zero byte of the text shows as: the colouring widget would end the text there.
constexpr const char* kZeroByte = "\xEF\xBF\xBD";

bool WriteWhole(const std::string& path, const std::string& contents)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
    // Closing flushes the buffer, so a write that fails only then still shows in the state tested
    // next. A failed open gives false too.
    out.close();
    return static_cast<bool>(out);
}

} // namespace

HtmlPrintHelper::HtmlPrintHelper()
{
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (data->GetTempDir().empty())
        data->CreateTempDir();
    // If no folder could be made the name stays empty, and SaveAsHtml then returns false without
    // writing.
    if (!data->GetTempDir().empty())
        m_fileName = (fs::path(data->GetTempDir()) / kPageName).string();
}

bool HtmlPrintHelper::NumberLines()
{
    const auto lineFeeds = std::count(m_text.begin(), m_text.end(), '\n');
    const int width = static_cast<int>(std::to_string(lineFeeds).size());
    std::string numbered;
    int number = 1;
    std::size_t start = 0;
    // The body runs once even for an empty text, which gives "1 ". Each piece includes its line
    // feed, so "a\nb\n" becomes "1 a\n2 b\n" and the loop ends with no third number.
    do {
        const std::size_t end = m_text.find('\n', start);
        const std::size_t stop = end == std::string::npos ? m_text.size() : end + 1;
        numbered += platform::FormatC("%-*d ", width, number++);
        numbered.append(m_text, start, stop - start);
        start = stop;
    } while (start < m_text.size());
    m_text = numbered;
    return true;
}

std::string HtmlPrintHelper::EscapeHtml(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // Each character is replaced once in a single pass, so the ampersand of a new entity is not
    // escaped again.
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        case '\0': escaped += kZeroByte; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

std::string HtmlPrintHelper::ToHtml(const std::string& text)
{
    // The C lexer of the editor widget styles the text; each run of one style becomes a
    // span in that style's colour.
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text)
        if (c == '\0')
            shown += kZeroByte;
        else
            shown += c;
    QsciScintilla styler;
    // In UTF-8 mode the widget's positions are byte offsets, which lets them index the UTF-8 bytes
    // taken below.
    styler.setUtf8(true);
    QsciLexerCPP lexer;
    styler.setLexer(&lexer);
    styler.setText(QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
    const long length = styler.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    // Scintilla styles text on demand, so the whole length is coloured here before any style is
    // read.
    styler.SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, length);
    const QByteArray bytes = styler.text().toUtf8();

    std::string body;
    long position = 0;
    while (position < bytes.size()) {
        const int style = static_cast<int>(styler.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, position));
        long end = position + 1;
        // The end is tested before the style is asked for, so no position past the text is read.
        while (end < bytes.size() && styler.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, end) == style)
            ++end;
        const QColor colour = lexer.color(style);
        const std::string run(bytes.constData() + position, static_cast<std::size_t>(end - position));
        // Escaping waits until the run is cut out; entities put in earlier would shift the
        // positions and be coloured as code.
        body += "<SPAN style=\"color:" + colour.name().toStdString() + "\">" + EscapeHtml(run) + "</SPAN>";
        position = end;
    }
    // The lexer is declared after the widget and so destroyed before it; detaching it first leaves
    // the widget no pointer to a dead lexer.
    styler.setLexer(nullptr);
    return "<HTML><HEAD><META charset=\"utf-8\"><TITLE></TITLE></HEAD><BODY><PRE>" + body + "</PRE></BODY></HTML>";
}

bool HtmlPrintHelper::SaveAsHtml(const std::string& title)
{
    if (m_fileName.empty() || !WriteWhole(m_fileName, ToHtml(m_text)))
        return false;
    return ReplaceTitle(title);
}

bool HtmlPrintHelper::ReplaceTitle(const std::string& title)
{
    std::ifstream in(m_fileName, std::ios::binary);
    if (!in)
        return false;
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The first tags found are the page's own: they stand ahead of the body, where each "<" of the
    // text is escaped.
    const std::size_t open = page.find(kTitleOpen);
    const std::size_t close = page.find(kTitleClose);
    if (open != std::string::npos && close != std::string::npos) {
        const std::size_t from = open + std::char_traits<char>::length(kTitleOpen);
        // The test keeps the unsigned difference from wrapping round when the closing tag stands
        // before the opening one.
        if (close >= from)
            page.replace(from, close - from, EscapeHtml(title));
    }
    return WriteWhole(m_fileName, page);
}
