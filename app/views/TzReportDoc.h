#pragma once
// The document of a report window: one text made by a workspace node (a drive's report,
// its fault history, a conversion's results), shown once and forgotten when closed.

#include "framework/views/TzModelDoc.h"

#include <string>

class QMdiArea;
class TzNodeMgr;
class TzReportView;

class TzReportDoc : public TzModelDoc {
public:
    // The report's text in the report colouring.
    bool OnNewDocument() override;
    TzReportView* GetReportView() const;

    // Opens a report window on the finished text: the producer (null for none) records
    // the view and controls the frame, the view gets the help topic, the document the
    // title, the text goes in and the frame is shown.
    static TzReportView* OpenReport(TzNodeMgr* producer, const std::string& title, const std::string& text,
                                    int helpTopic, QMdiArea* workbook);
};
