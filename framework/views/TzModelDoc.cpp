/*
 * Ties one model to the frames that show it: AddView records a frame, FrameGone drops it, and
 * closing or losing the last one deletes the document, which must therefore be created with new.
 */
#include "framework/views/TzModelDoc.h"

#include "framework/model/TzMvcModel.h"
#include "framework/views/CSizableChildFrame.h"

#include <QMdiArea>

#include <algorithm>

TzModelDoc::~TzModelDoc()
{
    m_bClosing = true;
    // Walks a copy, because FrameGone can erase from m_frames meanwhile; m_bClosing keeps that
    // call from deleting the document again.
    for (CSizableChildFrame* frame : std::vector<CSizableChildFrame*>(m_frames)) {
        frame->DetachDocument();
        delete frame;
    }
    delete m_pModel;
}

bool TzModelDoc::SaveModified()
{
    if (!m_frames.empty() && !m_frames.front()->AskToClose())
        return false;
    return true; // never modified, so nothing to ask
}

void TzModelDoc::OnCloseDocument()
{
    delete this;
}

void TzModelDoc::SetTitle(const std::string& title)
{
    m_title = title;
    for (CSizableChildFrame* frame : m_frames)
        frame->setWindowTitle(QString::fromStdString(title));
}

QWidget* TzModelDoc::GetFirstView() const
{
    return m_frames.empty() ? nullptr : m_frames.front()->widget();
}

CSizableChildFrame* TzModelDoc::AddView(QWidget* view, QMdiArea* workbook)
{
    auto* frame = new CSizableChildFrame(this);
    frame->setWidget(view);
    frame->setWindowTitle(QString::fromStdString(m_title));
    m_frames.push_back(frame);
    if (workbook)
        workbook->addSubWindow(frame);
    return frame;
}

void TzModelDoc::FrameGone(CSizableChildFrame* frame)
{
    std::erase(m_frames, frame);
    // No member may be used once this has deleted the document.
    if (m_frames.empty() && !m_bClosing)
        delete this;
}
