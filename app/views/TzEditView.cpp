#include "app/views/TzEditView.h"

#include "app/views/TzEditDoc.h"
#include "app/views/TzEditorController.h"

#include <algorithm>

TzEditView::TzEditView(TzEditDoc* document, QWidget* parent) : TzTextView(parent), m_pDocument(document)
{
    setUtf8(false);
    SetController(new TzEditorController(this));
    SetLanguage("C");
}

TzEditorController* TzEditView::GetEditorController() const
{
    return static_cast<TzEditorController*>(GetController());
}

void TzEditView::GotoLine(int line)
{
    const int target = std::clamp(line - 1, 0, std::max(lines() - 1, 0));
    setCursorPosition(target, 0);
    setSelection(target, 0, target, 0);
    ensureLineVisible(target);
}

bool TzEditView::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    if (commandId == TzCommandId::kSave && m_pDocument) {
        ui ? ui->Enable(true) : static_cast<void>(m_pDocument->DoFileSave());
        return true;
    }
    return TzTextView::OnCmdMsg(commandId, ui);
}

std::string TzEditView::GetPrintTitle() const
{
    return m_pDocument ? m_pDocument->GetTitle() : std::string();
}

bool TzEditView::PrintsLineNumbers() const
{
    return TzTextController::GetShowLineNumbers();
}
