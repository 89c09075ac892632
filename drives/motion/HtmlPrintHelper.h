#pragma once
// The page that the print view prints: a text written as a syntax-coloured HTML page
// ("editor.html" in this run's private temporary folder), with the window's title as the
// page title. Every character of the user's text and title is escaped, and a zero byte
// in either cuts nothing off.

#include <string>

class HtmlPrintHelper {
public:
    // Empty text; the page lies in the global data manager's temporary folder (made when
    // it does not exist yet).
    HtmlPrintHelper();

    void SetText(std::string text) { m_text = std::move(text); }
    const std::string& GetText() const { return m_text; }
    // The page's full path; empty when there is no temporary folder.
    std::string GetFileName() const { return m_fileName; }
    // Puts each line's 1-based number and a blank in front of it, left-aligned to the
    // width of the line-feed count; every line gets one, nothing follows a final line
    // feed, and the empty text becomes "1 ". Always true.
    bool NumberLines();
    // Writes the page, coloured as C source, titled with the title; false when the page
    // cannot be written.
    bool SaveAsHtml(const std::string& title);
    // Replaces the text between the page's first upper-case "<TITLE>" and "</TITLE>"
    // (a page without both keeps its content) and ends the file where the new page
    // ends; false when the page cannot be read or written.
    bool ReplaceTitle(const std::string& title);

    // The page for the text: C colouring, escaped text, an empty title.
    static std::string ToHtml(const std::string& text);
    static std::string EscapeHtml(const std::string& text);

private:
    std::string m_text;
    std::string m_fileName;
};
