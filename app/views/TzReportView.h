#pragma once
// The text pane of a report window: the report text in the report colouring, the text
// controller's go to line, gutter and status pane, its own help topic, and printing
// without line numbers.

#include "app/views/TzTextView.h"

class TzReportDoc;

class TzReportView : public TzTextView {
    Q_OBJECT
public:
    TzReportView(TzReportDoc* document, QWidget* parent = nullptr);

    TzReportDoc* GetDocument() const { return m_pDocument; }
    void SetHelpTopic(int topic) { m_helpTopic = topic; }
    int GetHelpTopic() const { return m_helpTopic; }
    void OnHelp();

    // Help, then the commands of every text view.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

protected:
    std::string GetPrintTitle() const override;
    bool PrintsLineNumbers() const override { return false; }

private:
    TzReportDoc* m_pDocument;
    int m_helpTopic = 0;
};
