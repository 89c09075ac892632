#pragma once
// The hidden print view: it shows the page file of the last print command and prints it,
// previews it or sets up the page with the platform's dialogs. One exists for the whole
// run; the global data manager keeps it (m_pPrintView).

#include "framework/views/TzCommandTarget.h"

#include <QPrinter>
#include <QTextDocument>
#include <QWidget>

#include <string>

class TzWebView : public QWidget, public TzCommandTarget {
    Q_OBJECT
public:
    static constexpr unsigned kPrintSetup = 57606;
    static constexpr const char* kErrorPage =
        "<HTML><HEAD><TITLE>Error</TITLE><BODY>Print function failed. Please try again.</BODY>";

    explicit TzWebView(QWidget* parent = nullptr);
    // The global data manager forgets it.
    ~TzWebView() override;

    // Start-up: makes the print view, writes the error page as the page file, shows it and
    // hands the view to the global data manager. Null when the page cannot be written.
    static TzWebView* CreatePrintView(QWidget* parent);
    // The global data manager's print view, or null.
    static TzWebView* GetPrintView();

    // What the print commands of the text windows do: writes the text as the page (with
    // line numbers when asked), loads it and posts the command (Print or Print Preview)
    // to the print view. False without a print view (the window prints by itself).
    static bool PrintText(const std::string& text, const std::string& title, bool lineNumbers, unsigned command);

    // Loads the page; true once it is loaded.
    bool NavigatePrintView(const std::string& path);
    bool IsNavigated() const { return m_bNavigated; }
    const QTextDocument& GetPage() const { return m_page; }
    QPrinter& GetPrinter() { return m_printer; }

    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    // Runs the command after the caller's own command has finished.
    void PostCommand(unsigned commandId);

    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

private:
    QTextDocument m_page;
    QPrinter m_printer;
    bool m_bNavigated = false;
};
