#pragma once
// The window of a control panel with which the user jogs a drive: the panel's parameter
// grid, optionally a status grid below it, and the jog pane to its right, above a row of
// buttons as in the properties view. The view itself sends nothing to the drive; the
// jog pane reports its buttons to the panel's node manager. The panes are chosen by the
// one-shot switches before the view is made.

#include "framework/model/TzMvcModel.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzFormLayout.h"
#include "framework/views/TzViewsExport.h"
#include "platform/Observer.h"

#include <QSize>
#include <QWidget>

#include <array>

class QCheckBox;
class QPushButton;
class QSplitter;
class CSizableChildFrame;
class TzGridWnd;
class TzJogControlServicesView;
class TzNodeMgr;
class TzObject;
class TzPropertiesGrid;
class TzScope;

class TZTOOLS_API TzJogControlView : public QWidget, public TzMvcModel, public platform::Observer, public TzCommandTarget {
    Q_OBJECT
public:
    // Control ids of the form.
    enum : unsigned {
        kShowHelps = TzFormLayout::kShowHelps,
        kShowStatus = TzFormLayout::kShowStatus,
        kShowCommands = TzFormLayout::kShowCommands,
        kSimpleDetail = TzFormLayout::kSimpleDetail,
        kSetup = TzFormLayout::kSetup,
        kRevert = TzFormLayout::kRevert,
    };

    // Switches for the next view made: each view takes them and puts them back to their
    // defaults (status and jog pane on, label mode off).
    static bool s_bCreateStatusPane;
    static bool s_bCreateServicesPane;
    static bool s_bCreateLabelPane;

    explicit TzJogControlView(QWidget* parent = nullptr);
    // Tells its observers (reason 3).
    ~TzJogControlView() override;

    void SetObject(TzObject* object) { m_pObject = object; }
    TzObject* GetObject() const { return m_pObject; }
    // The scope whose status rows the set-up edits (enables "Setup..." on first display):
    // observed, and unless its drive is off line the idle controller too.
    void SetObject(TzScope* scope);
    TzScope* GetScope() const { return m_pScope; }
    TzJogControlServicesView* GetScopeServicesView() const { return m_pJogPane; }
    // Hands the node manager to the jog pane.
    void SetCmdNodeMgr(TzNodeMgr* manager);
    void SetDefaultSizing(float heightShare, float second);
    void SetPDOMaps();
    void UpdateStatus();

    TzPropertiesGrid* GetParamGrid() const { return m_pParamGrid; }
    TzPropertiesGrid* GetStatusGrid() const { return m_pStatusGrid; }
    QSplitter* GetRowSplitter() const { return m_pRowSplitter; }
    QSplitter* GetColumnSplitter() const { return m_pColumnSplitter; }
    QWidget* GetOuterPane() const { return m_pOuter; }
    QCheckBox* GetCheckBox(unsigned id) const;
    QPushButton* GetButton(unsigned id) const;
    CSizableChildFrame* GetParentFrame() const;

    void OnInitialUpdate();
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    // Forgets a scope that is being destroyed; nothing else.
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    void OnShowCommands();
    void OnShowStatus();
    void OnSimpleGrid();
    void OnRevert();
    void OnSetup();
    void OnHelp();
    void OnNextPaneCmd();
    void OnPrevPaneCmd();
    Q_INVOKABLE void OnActivateView(bool activate);
    // The test tool's cell queries (message 49124) on the parameter grid.
    long OnVtMessage(unsigned type, long argument);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildPanes();
    void StopObserving();
    QWidget* FocusedPane() const;
    void UpdateTabs();
    void ApplyColumns(int labelWidth);
    void Layout(int cx, int cy);
    int UpperNeed(int available) const;
    int StatusTarget() const;
    // The width the jog pane needs beside the grid.
    int JogPaneWidth() const;

    TzPropertiesGrid* m_pParamGrid = nullptr;
    TzPropertiesGrid* m_pStatusGrid = nullptr;
    TzJogControlServicesView* m_pJogPane = nullptr;
    QWidget* m_pOuter = nullptr;
    QSplitter* m_pRowSplitter = nullptr;
    QSplitter* m_pColumnSplitter = nullptr;
    bool m_bStatus = true;
    bool m_bJog = true;
    bool m_bLabel = false;
    bool m_bPDOMaps = false;
    bool m_bSimple = false;
    std::array<int, 4> m_savedWidths{};
    float m_heightShare = 0.6f;
    float m_second = 0.6f;
    TzScope* m_pScope = nullptr;
    TzObject* m_pObject = nullptr;
    TzFormLayout m_form;
    QSize m_lastClient;
    bool m_bColumnsLaidOut = false;
    bool m_bRowsLaidOut = false;
    bool m_bInitialised = false;
    bool m_bObservingIdle = false;
};
