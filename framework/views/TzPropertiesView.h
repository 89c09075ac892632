#pragma once
// The window in which a node's page is edited: the parameter grid with up to three panes
// (status values below, the node's command buttons to the right, the help page of the
// current parameter below the grids) and a row of buttons along the bottom. The node
// manager chooses the panes through the one-shot switches before it opens the view.
// The view sizes its panes to their contents, keeps splitter positions the user set when
// the window is resized, switches between a simple and a detailed column set, reverts
// edits, opens the status set-up, and links its panes into one focus ring.

#include "framework/model/TzMvcModel.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzFormLayout.h"
#include "framework/views/TzViewsExport.h"

#include <QSize>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QPushButton;
class QSplitter;
class TzGridRow;
class TzGridWnd;
class TzHelpView;
class TzObject;
class TzPropertiesGrid;
class TzPropertyGroup;
class TzServicesGrid;
class TzServicesView;
class CSizableChildFrame;

class TZTOOLS_API TzPropertiesView : public QWidget, public TzMvcModel, public TzCommandTarget {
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

    // Pane switches for the next view to be made: the status and services switches go
    // back to true and the label switch to false once a view took them; the help switch
    // stays as it was set.
    static bool s_bCreateStatusPane;
    static bool s_bCreateServicesPane;
    static bool s_bCreateLabelPane;
    static bool s_bCreateHelpPane;

    // Runs the status set-up dialog on a monitor tree and the status rows; true on OK.
    using MonitorSetup = std::function<bool(TzPropertyGroup* tree, std::vector<TzGridRow*>& rows)>;
    static void SetMonitorSetup(MonitorSetup setup);

    explicit TzPropertiesView(QWidget* parent = nullptr);
    // Tells its observers (reason 3) before the panes go.
    ~TzPropertiesView() override;

    void SetObject(TzObject* object);
    TzObject* GetObject() const { return m_pObject; }
    void SetPDOMaps();
    bool IsPDOMaps() const { return m_bPDOMaps; }
    void SetDefaultSizing(float heightShare, float second);
    float GetHeightShare() const { return m_heightShare; }
    void SetSimpleGrid();
    void UpdateStatus();
    void ShowTips();

    TzPropertiesGrid* GetParamGrid() const { return m_pParamGrid; }
    TzPropertiesGrid* GetStatusGrid() const { return m_pStatusGrid; }
    TzServicesGrid* GetServicesGrid() const { return m_pServicesGrid; }
    TzHelpView* GetHelpView() const { return m_pHelpView; }
    bool HasLabelFlag() const { return m_bLabel; }
    QSplitter* GetStatusSplitter() const { return m_pStatusSplitter; }
    QSplitter* GetServicesSplitter() const { return m_pServicesSplitter; }
    QSplitter* GetHelpSplitter() const { return m_pHelpSplitter; }
    QWidget* GetOutermostPane() const { return m_pOutermost; }
    QCheckBox* GetCheckBox(unsigned id) const;
    QPushButton* GetButton(unsigned id) const;
    CSizableChildFrame* GetParentFrame() const;

    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    void OnShowCommands();
    void OnShowTips();
    void OnShowStatus();
    void OnSimpleGrid();
    void OnRevert();
    void OnSetupMonitor();
    void OnHelp();
    void OnNextPaneCmd();
    void OnPrevPaneCmd();
    // The frame's activation changed: the parameter grid learns whether its view is active.
    Q_INVOKABLE void OnActivateView(bool activate);
    // The test tool's cell queries (message 49124); answered in the program's test mode.
    long OnVtMessage(unsigned type, long position);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildPanes();
    void SetFocusRing();
    void ApplyColumnSets(int labelWidth);
    void Layout(int cx, int cy);
    int GridRows() const;
    int ServicesRows() const;
    int UpperRows() const;
    int StatusRows() const;
    int CommandsGrids(int extra) const;
    int CommandsWanted() const;
    // The height of the panes' area, and of the part of it above the status pane (where
    // the help splitter lies), as the last layout gave them.
    int PaneHeight() const;
    int UpperHeight() const;
    // The help splitter of that height: the help pane hidden while "Show Helps" is clear,
    // else at its share.
    void ShowTipsIn(int upperHeight);

    TzPropertiesGrid* m_pParamGrid = nullptr;
    TzPropertiesGrid* m_pStatusGrid = nullptr;
    TzServicesGrid* m_pServicesGrid = nullptr;
    TzServicesView* m_pServicesView = nullptr;
    TzHelpView* m_pHelpView = nullptr;
    QSplitter* m_pStatusSplitter = nullptr;
    QSplitter* m_pServicesSplitter = nullptr;
    QSplitter* m_pHelpSplitter = nullptr;
    bool m_bStatus = true;
    bool m_bServices = true;
    bool m_bLabel = false;
    bool m_bHelp = true;
    bool m_bPDOMaps = false;
    TzObject* m_pObject = nullptr;
    QWidget* m_pOutermost = nullptr;
    QSize m_lastClient;
    int m_paneHeight = -1;
    int m_upperHeight = -1;
    bool m_bLaidOutServices = false;
    bool m_bLaidOutStatus = false;
    float m_heightShare = 0.6f;
    float m_second = 0.7f;
    TzFormLayout m_form;
    QCheckBox* m_pShowHelps;
    QCheckBox* m_pShowStatus;
    QCheckBox* m_pShowCommands;
    QPushButton* m_pSimple;
    QPushButton* m_pSetup;
    QPushButton* m_pRevert;
    QPushButton* m_pClose;
    QPushButton* m_pHelp;
    bool m_bSimple = false;
    std::array<int, 4> m_savedWidths{};
};
