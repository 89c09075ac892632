/*
 * Shows a report's text as an editable UTF-8 view with a text controller of its own.
 */
#include "app/views/TzReportView.h"

#include "app/views/TzReportDoc.h"
#include "app/views/TzTextController.h"

TzReportView::TzReportView(TzReportDoc* document, QWidget* parent) : TzTextView(parent), m_pDocument(document)
{
    setUtf8(true);
    setReadOnly(false);
    SetController(new TzTextController(this));
}

void TzReportView::OnHelp()
{
    TzTextController::ShowHelp(m_helpTopic);
}

bool TzReportView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // Help is taken before the base class sees it, so the report's own topic is shown; other
    // commands go on to the base.
    if (commandId == TzCommandId::kHelp) {
        ui ? ui->Enable(true) : OnHelp();
        return true;
    }
    return TzTextView::OnCmdMsg(commandId, ui);
}

std::string TzReportView::GetPrintTitle() const
{
    return m_pDocument ? m_pDocument->GetTitle() : std::string();
}
