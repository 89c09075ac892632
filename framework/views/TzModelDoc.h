#pragma once
// The document of every window a node opens: it holds no file, only the model object the
// view shows (owned), and its frames. Closing the document destroys its frames and views;
// when its last frame goes the document deletes itself.

#include "framework/views/TzViewsExport.h"

#include <string>
#include <vector>

class CSizableChildFrame;
class QMdiArea;
class QWidget;
class TzMvcModel;

class TZTOOLS_API TzModelDoc {
public:
    TzModelDoc() = default;
    TzModelDoc(const TzModelDoc&) = delete;
    TzModelDoc& operator=(const TzModelDoc&) = delete;
    virtual ~TzModelDoc();

    TzMvcModel* GetModel() const { return m_pModel; }
    // Takes ownership; the previous model is not deleted.
    void SetModel(TzMvcModel* model) { m_pModel = model; }

    virtual bool OnNewDocument() { return true; }
    // Asks the frame of the first view whether it may close; false cancels the close.
    virtual bool SaveModified();
    // Destroys every frame (and so every view) without asking; the document goes with
    // its last frame.
    virtual void OnCloseDocument();

    const std::string& GetTitle() const { return m_title; }
    // Sets the title and shows it on the frames.
    void SetTitle(const std::string& title);

    // The view of the first frame, or null.
    QWidget* GetFirstView() const;
    const std::vector<CSizableChildFrame*>& GetFrames() const { return m_frames; }

    // What a document template does: puts the view in a new frame of the workbook (when
    // one is given) and binds frame and view to the document. Returns the frame.
    CSizableChildFrame* AddView(QWidget* view, QMdiArea* workbook);

private:
    friend class CSizableChildFrame;
    void FrameGone(CSizableChildFrame* frame);

    TzMvcModel* m_pModel = nullptr;
    std::vector<CSizableChildFrame*> m_frames;
    std::string m_title;
    bool m_bClosing = false;
};
