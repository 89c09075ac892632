#pragma once
// The page that the print view prints: a text written as a syntax-coloured HTML page
// ("editor.html" in this run's private temporary folder), with the window's title as the
// page title. Every character of the user's text and title is escaped.

#include <string>

class TzHtmlPrintFile {
public:
    // Empty text; the page lies in the global data manager's temporary folder (made when
    // it does not exist yet).
    TzHtmlPrintFile();

    void SetText(const std::string& text) { m_text = text; }
    const std::string& GetText() const { return m_text; }
    // Puts each line's 1-based number in front of it, left-aligned to the width of the
    // line-feed count; always true.
    bool AddLineNumbers();
    // Writes the page, coloured as C source, titled with the title; false when the page
    // cannot be written.
    bool Export(const std::string& title);
    // Replaces the text of the page's title element; false when the page cannot be read
    // or written.
    bool SetTitle(const std::string& title);
    const std::string& GetPath() const { return m_path; }

    // The page for the text: C colouring, escaped text, an empty title.
    static std::string ToHtml(const std::string& text);
    static std::string EscapeHtml(const std::string& text);

private:
    std::string m_text;
    std::string m_path;
};
