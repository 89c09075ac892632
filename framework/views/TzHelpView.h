#pragma once
// The help pane beside a window's grids: it shows the help page of the row or parameter
// the user is on, by page name or by context id; a parameter whose page the help set lacks
// shows the help set's start page. It also serves as the command pane of
// the scope windows, handing their button commands to its node manager.

#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzViewsExport.h"

#include <QWidget>

#include <string>

class CHHCtrl;
class QAbstractButton;
class TzNodeMgr;

class TZTOOLS_API TzHelpView : public QWidget, public TzCommandTarget {
    Q_OBJECT
public:
    explicit TzHelpView(QWidget* parent = nullptr);

    void SetShowButton(QAbstractButton* button) { m_pShowButton = button; }
    void SetCmdNodeMgr(TzNodeMgr* manager) { m_pCmdNodeMgr = manager; }
    void SetPanes(QWidget* next, QWidget* previous)
    {
        m_pNext = next;
        m_pPrevious = previous;
    }
    void SetViewTips(int on) { m_bTips = on != 0; }
    // 1 selects the Korean help set. A change after set-up looks for the new set.
    void SetLanguage(int language);
    void SetHTMLName(const std::string& page);
    void SetID(int contextId);

    // Looks for the help set of the language and shows its start page.
    void OnInitialUpdate();
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnNextPaneCmd();
    void OnPrevPaneCmd();

    bool IsReady() const { return !m_bNotReady; }
    const std::string& GetCurrentPage() const { return m_currentPage; }
    int GetCurrentId() const { return m_currentId; }
    CHHCtrl* GetBrowser() const { return m_pBrowser; }
    // "Tips_EN" or "Tips_KO".
    static std::string HelpSetName(int language);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool MayNavigate() const;

    QAbstractButton* m_pShowButton = nullptr;
    TzNodeMgr* m_pCmdNodeMgr = nullptr;
    QWidget* m_pNext = nullptr;
    QWidget* m_pPrevious = nullptr;
    CHHCtrl* m_pBrowser;
    std::string m_currentPage;
    bool m_bNotReady = true;
    bool m_bInitialised = false;
    int m_currentId = 0;
    bool m_bTips = false;
    int m_language = 0;
};
