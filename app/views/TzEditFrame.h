#pragma once
// The window of a program editor: its document, a splitter of up to two rows and two
// columns of panes on the document's one text, the file node that opened it (for Locate),
// and the question about unsaved changes before it closes.

#include "framework/views/TzCommandTarget.h"

#include <QMdiSubWindow>

#include <memory>
#include <vector>

class QSplitter;
class TzEditDoc;
class TzEditorNode;
class TzEditView;

class TzEditFrame : public QMdiSubWindow, public TzCommandTarget {
    Q_OBJECT
public:
    static constexpr int kMaxPanes = 2;
    static constexpr int kMinPaneSize = 10;

    explicit TzEditFrame(QWidget* parent = nullptr);
    ~TzEditFrame() override;

    TzEditDoc* GetDocument() const { return m_pDocument.get(); }
    // The first pane.
    TzEditView* GetView() const;
    std::vector<TzEditView*> GetViews() const;

    void SetFileNodeMgr(TzEditorNode* node) { m_pFileNode = node; }
    TzEditorNode* GetFileNodeMgr() const { return m_pFileNode; }

    // Splits off a second row (vertical) or column (horizontal) of panes; false when the
    // splitter already has two. The first pane's split boxes (at the top of its vertical
    // scroll bar for a row, at the left of its horizontal one for a column) call it, and
    // go once their split is made.
    bool Split(Qt::Orientation orientation);
    QWidget* GetSplitBox(Qt::Orientation orientation) const;

    // Selects the file's item in the workspace tree and brings the workspace pane forward.
    void OnLocateItem();

    // Locate, then the active pane's commands.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TzEditView* NewPane();
    void AddSplitBoxes(TzEditView* view);
    QSplitter* NewRow(int panes);

    std::unique_ptr<TzEditDoc> m_pDocument;
    QSplitter* m_pRows;
    TzEditorNode* m_pFileNode = nullptr;
    QWidget* m_pRowBox = nullptr;
    QWidget* m_pColumnBox = nullptr;
};
