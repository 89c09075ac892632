/*
 * Opens a report window and fills it in a fixed order. The view is added before OnNewDocument,
 * which looks it up to set the language and empty it, and the text goes in only after that.
 */
#include "app/views/TzReportDoc.h"

#include "app/views/TzReportView.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzNodeMgr.h"

bool TzReportDoc::OnNewDocument()
{
    if (!TzModelDoc::OnNewDocument())
        return false;
    if (TzReportView* view = GetReportView()) {
        view->SetLanguage("REPORT");
        view->clear();
    }
    return true;
}

TzReportView* TzReportDoc::GetReportView() const
{
    return qobject_cast<TzReportView*>(GetFirstView());
}

TzReportView* TzReportDoc::OpenReport(TzNodeMgr* producer, const std::string& title, const std::string& text,
                                      int helpTopic, QMdiArea* workbook)
{
    auto* document = new TzReportDoc;
    auto* view = new TzReportView(document);
    CSizableChildFrame* frame = document->AddView(view, workbook);
    document->OnNewDocument();
    if (producer) {
        producer->AddSimpleView(view, view);
        frame->SetController(producer);
    }
    view->SetHelpTopic(helpTopic);
    document->SetTitle(title);
    view->setText(QString::fromStdString(text));
    // Clears the modified mark after the text is set, so that filling the window does not count as
    // an edit.
    view->setModified(false);
    frame->ActivateFrame();
    return view;
}
