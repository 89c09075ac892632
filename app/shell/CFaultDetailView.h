#pragma once
// The fault detail window: the fault-time trace of a drive as overlaid curves on one time
// axis (one y range per channel, chosen by the channel's scale type), the trace settings
// beside it and "Refresh Data" below it. Save... writes the trace as tab-separated text.
// The window knows the drive only through its Faults page.

#include "framework/model/TzMvcModel.h"
#include "framework/model/TzScopeRange.h"
#include "framework/views/TzCommandTarget.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QPushButton;
class QSplitter;
class CFaultDetailServicesView;
class Faults;
class TzGraphControl;
class TzPropertiesGrid;
class TzPropsView;
class TzScopeChartView;

class CFaultDetailView : public QWidget, public TzMvcModel, public platform::Observer, public TzCommandTarget {
    Q_OBJECT
public:
    enum : unsigned {
        kSave = 1366,
        kShowProperties = 1364,
        kShowCommands = 1365,
        kHelp = 1378,
        kClose = 57602,
    };

    explicit CFaultDetailView(QWidget* parent = nullptr);
    // Tells its observers (reason 3) and stops observing the fault page.
    ~CFaultDetailView() override;

    // Observes the page (null allowed).
    void SetObject(Faults* faults);
    Faults* GetObject() const { return m_pFaults; }
    // Rebuilds every curve, axis and channel label from the page.
    void UpdateGraphs();
    // -1 ("Default") or a channel 0 to 3; used by the next rebuild.
    void SetYLabelChannel(int channel) { m_yLabels = channel; }
    int GetYLabelChannel() const { return m_yLabels; }

    // The axis each channel got in the last rebuild and whether it was drawn.
    const std::array<TzScopeRange, 4>& GetLastRanges() const { return m_ranges; }
    const std::array<bool, 4>& GetLastShown() const { return m_shown; }
    TzGraphControl* GetGraphControl() const;
    TzPropertiesGrid* GetGrid() const;
    CFaultDetailServicesView* GetServicesView() const { return m_pServices; }
    QPushButton* GetButton(unsigned id) const;
    QCheckBox* GetCheckBox(unsigned id) const;

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // The pane commands and Help, always enabled.
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

    // Save... asks the file dialog for the path, then writes there.
    void OnSave();
    // Writes the valid channels' samples; false after a message.
    bool SaveTo(const std::string& path);
    void OnShowCommands();
    void OnShowProperties();
    void OnHelp();
    void OnNextPane();
    void OnPrevPane();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TzScopeRange AxisOf(int channel, const std::vector<double>& samples) const;

    TzScopeChartView* m_pChart;
    TzPropsView* m_pProps;
    int m_servicesHeight = 0;
    int m_propertiesWidth = 0;
    int m_yLabels = -1;
    QRect m_lastClient;
    QSplitter* m_pOuter;
    QSplitter* m_pInner;
    Faults* m_pFaults = nullptr;
    CFaultDetailServicesView* m_pServices;
    std::vector<float> m_samples;
    std::array<TzScopeRange, 4> m_ranges{};
    std::array<bool, 4> m_shown{};
    QPushButton* m_pSave;
    QCheckBox* m_pShowProperties;
    QCheckBox* m_pShowCommands;
    QPushButton* m_pHelp;
    QPushButton* m_pClose;
};
