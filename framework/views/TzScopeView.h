#pragma once
// The oscilloscope window of a drive: the chart of up to four channels with the capture
// buttons below it and the scope page's settings grid beside it. On every idle message
// (on line only) it asks its scope whether a capture finished; then it reads the enabled
// channels, re-arms or goes idle, and plots each channel on its own y range over one time
// axis. Save... and Open... write and read "ScopeData.csv".

#include "framework/model/TzMvcModel.h"
#include "framework/model/TzScopeRange.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzViewsExport.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QPushButton;
class QSplitter;
class TzGraphControl;
class TzNodeMgr;
class TzPropertiesGrid;
class TzPropsView;
class TzScope;
class TzScopeChartView;
class TzScopeServicesView;
struct TzScopeData;

class TZTOOLS_API TzScopeView : public QWidget, public TzMvcModel, public platform::Observer, public TzCommandTarget {
    Q_OBJECT
public:
    enum : unsigned {
        kSave = 19806,
        kOpen = 19876,
        kShowProperties = 19823,
        kShowCommands = 19808,
        kSimpleDetail = 19855,
        kRevert = 19805,
        kHelp = 57670,
        kClose = 57602,
    };

    explicit TzScopeView(QWidget* parent = nullptr);
    // Tells its observers (reason 3) and stops observing scope and idle messages.
    ~TzScopeView() override;

    // Observes the scope, and the idle messages when its drive is on line.
    void SetObject(TzScope* scope);
    void SetCmdNodeMgr(TzNodeMgr* manager);
    TzScope* GetScope() const { return m_pScope; }
    TzScopeServicesView* GetScopeServicesView() const { return m_pServices; }
    TzScopeChartView* GetChartView() const { return m_pChart; }
    TzGraphControl* GetGraphControl() const;
    TzPropertiesGrid* GetGrid() const;
    TzPropsView* GetPropsView() const { return m_pProps; }
    void SetYLabels(int choice) { m_yLabels = choice; }
    int GetYLabels() const { return m_yLabels; }
    QPushButton* GetButton(unsigned id) const;
    QCheckBox* GetCheckBox(unsigned id) const;
    // Once the grid has its rows: the grid's pane takes the room its columns up to "Value"
    // need (between two and three fifths of the window), and where that is not enough the
    // name column gives up width, so "Value" is in sight without scrolling.
    void FitGridToValues();

    // Collects (when asked) and plots the scope's number of samples, or `points`. A plot
    // again without collecting keeps the points of the last plot (the rows of a file opened),
    // so no point the samples do not hold is shown or saved.
    void PlotData(bool collect);
    void PlotData(bool collect, int points);
    // The range each channel got in the last plot; none for a channel not shown.
    const std::array<TzScopeRange, 4>& GetLastRanges() const { return m_ranges; }
    const std::array<bool, 4>& GetLastShown() const { return m_shown; }
    static int CountUnderNumber(double step) { return TzScopeRange::CountUnderNumber(step); }

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // The edit commands go to the grid (enabled when it can copy, cut or paste); the pane
    // commands and Help are always enabled.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    // The test tool's cell queries on the settings grid (message 49124).
    long OnVtMessage(unsigned type, long argument);

    // The buttons' handlers; Save... and Open... ask the file dialog for the path.
    void OnSaveData();
    void OnOpenData();
    // What Save... and Open... do with the chosen path; false after a message.
    bool SaveData(const std::string& path);
    bool OpenData(const std::string& path);
    void OnShowCommands();
    void OnShowProperties();
    void OnSimpleGrid();
    void OnRevert();
    void OnHelp();
    void OnNextPaneCmd();
    void OnPrevPaneCmd();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The enabled channels with data as file columns; empty when there are none.
    TzScopeData CollectColumns();
    // False when the window has no room for the panes, which then keep their sizes.
    bool Layout(int cx, int cy);

    TzScope* m_pScope = nullptr;
    TzScopeServicesView* m_pServices;
    TzScopeChartView* m_pChart;
    TzPropsView* m_pProps;
    QSplitter* m_pOuter;
    QSplitter* m_pInner;
    int m_hiddenWidth = 0;
    int m_hiddenHeight = 0;
    QRect m_lastClient;
    int m_yLabels = -1;
    std::vector<double> m_buffer;
    int m_points = -1; // the points of the last plot; -1 before the first
    bool m_bSimple = false;
    std::array<int, 4> m_savedWidths{};
    bool m_observingIdle = false;
    std::array<TzScopeRange, 4> m_ranges{};
    std::array<bool, 4> m_shown{};
    QPushButton* m_pSave;
    QPushButton* m_pOpen;
    QCheckBox* m_pShowProperties;
    QCheckBox* m_pShowCommands;
    QPushButton* m_pSimple;
    QPushButton* m_pRevert;
    QPushButton* m_pHelp;
    QPushButton* m_pClose;
};
