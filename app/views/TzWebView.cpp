/*
 * Prints text by turning it into an HTML page and loading that into a hidden widget.
 * CreatePrintView registers the widget in the global data, where PrintText finds it, loads the new
 * page and posts the print or preview command to it. The page and printer are members, so they
 * last from one command to the next.
 */
#include "app/views/TzWebView.h"

#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzModalDialog.h"
#include "drives/motion/HtmlPrintHelper.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include <fstream>
#include <iterator>

TzWebView::TzWebView(QWidget* parent) : QWidget(parent), m_printer(QPrinter::HighResolution)
{
    hide();
}

TzWebView::~TzWebView()
{
    // The view may be destroyed after the global data has gone. The pointer is cleared just when
    // it names this view, so a newer registered view stays in place.
    if (!TzGlobalDataMgr::Exists())
        return;
    TzGlobalDataMgr* data = TzGlobalDataMgr::Instance();
    if (data->m_pPrintView == this)
        data->m_pPrintView = nullptr;
}

TzWebView* TzWebView::CreatePrintView(QWidget* parent)
{
    HtmlPrintHelper page;
    std::ofstream out(page.GetFileName(), std::ios::binary | std::ios::trunc);
    out << kErrorPage;
    out.close();
    // Checking the stream after close catches a failed open, write or final flush alike. On null
    // no view is registered here, and while none is, PrintText returns false and its caller prints
    // another way.
    if (page.GetFileName().empty() || !out)
        return nullptr;
    auto* view = new TzWebView(parent);
    view->NavigatePrintView(page.GetFileName());
    TzGlobalDataMgr::Instance()->m_pPrintView = view;
    return view;
}

TzWebView* TzWebView::GetPrintView()
{
    // Gives null both when no view is registered and when the registered object is of another
    // class.
    return qobject_cast<TzWebView*>(TzGlobalDataMgr::Instance()->m_pPrintView);
}

bool TzWebView::PrintText(const std::string& text, const std::string& title, bool lineNumbers, unsigned command)
{
    TzWebView* view = GetPrintView();
    if (!view)
        return false;
    HtmlPrintHelper page;
    page.SetText(text);
    if (lineNumbers)
        page.NumberLines();
    // A failure here still returns true after the message, so the caller does not start a second
    // way of printing. False is kept for having no view.
    if (!page.SaveAsHtml(title) || !view->NavigatePrintView(page.GetFileName())) {
        TzMsgBox().Show("Print function failed. Please try again.", platform::MsgType::kOk);
        return true;
    }
    // The command is queued, so the dialog opens from the event loop after PrintText has returned.
    // NavigatePrintView has read the whole file by then, so the command does not need it.
    view->PostCommand(command == TzCommandId::kPrintPreview ? TzCommandId::kPrintPreview : TzCommandId::kPrint);
    return true;
}

bool TzWebView::NavigatePrintView(const std::string& path)
{
    // If the file cannot be opened, the flag stays false and m_page keeps its earlier content.
    m_bNavigated = false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    m_page.setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    m_bNavigated = true;
    return true;
}

void TzWebView::OnFilePrint()
{
    QPrintDialog dialog(&m_printer, this);
    if (TzModalDialog::Exec(dialog) == QDialog::Accepted)
        m_page.print(&m_printer);
}

void TzWebView::OnFilePrintPreview()
{
    QPrintPreviewDialog dialog(&m_printer, this);
    // The preview can ask for its pages more than once, for instance after a change of paper, and
    // each request prints the page anew.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) { m_page.print(printer); });
    TzModalDialog::Exec(dialog);
}

void TzWebView::OnFilePrintSetup()
{
    // Works on the same printer as print and preview, so the layout chosen here applies to them
    // afterwards.
    QPageSetupDialog dialog(&m_printer, this);
    TzModalDialog::Exec(dialog);
}

void TzWebView::PostCommand(unsigned commandId)
{
    // With this as the context object, Qt drops the queued call if the view is destroyed first.
    QMetaObject::invokeMethod(this, [this, commandId] { OnCmdMsg(commandId, nullptr); }, Qt::QueuedConnection);
}

bool TzWebView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    switch (commandId) {
    case TzCommandId::kPrint:
        ui ? ui->Enable(true) : OnFilePrint();
        return true;
    case TzCommandId::kPrintPreview:
        ui ? ui->Enable(true) : OnFilePrintPreview();
        return true;
    case kPrintSetup:
        ui ? ui->Enable(true) : OnFilePrintSetup();
        return true;
    default:
        return false;
    }
}
