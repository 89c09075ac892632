#pragma once
// The control pane under the scope chart: the capture buttons, the four channel labels
// with their colour buttons and the y-axis label choice. It does not act on the scope:
// every button sends its own id to the scope page's node manager. Recorder pages switch
// it to the recorder layout. The groups stack from the top; a group's buttons fill rows
// as wide as the pane, so the pane grows in height (it sits in a scroll area) rather
// than cutting a button off.

#include "framework/views/TzViewsExport.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <map>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class TzDropComboBox;
class TzNodeMgr;
class TzScopeView;
class TzSwatchButton;

class TZTOOLS_API TzScopeServicesView : public QWidget {
    Q_OBJECT
public:
    // Control ids: every button sends its own id.
    enum : unsigned {
        kArm = 19826,
        kRun = 19827,
        kStop = 19828,
        kSnapShot = 19838,
        kTactTime = 19856,
        kPositionControl = 19857,
        kVelocityControl = 19858,
        kCurrentControl = 19859,
        kShortAngle1 = 19861,
        kShortAngle2 = 19862,
        kReCollection = 19878,
        kRecorderStart = 19884,
        kRecorderRecall = 19885,
        kRecorderSnapShot = 19889,
        kChannelLabelA = 19829, // to 19832
        kSwatchA = 19833,       // to 19836
        kYLabels = 19837,
        kMeasurement = 19880,
        kSignalSet = 19881,
        kChannelGroup = 19882,
        kYLabelsCaption = 19883,
        kOtherSignalSet = 19886,
        kService = 19888,
    };

    explicit TzScopeServicesView(QWidget* parent = nullptr);

    QPushButton* GetArmTriggerCtrl() const { return Button(kArm); }
    QPushButton* GetArmTuningTriggerCtrl() const { return Button(kTactTime); }
    QPushButton* GetReCollectingDataCtrl() const { return Button(kReCollection); }
    QPushButton* GetBlackboxStartCtrl() const { return Button(kRecorderStart); }
    QPushButton* GetBlackboxRecallCtrl() const { return Button(kRecorderRecall); }
    QPushButton* GetBlackboxSnapshotCtrl() const { return Button(kRecorderSnapShot); }
    // Null outside 0 to 3.
    TzSwatchButton* GetLabelColorCtrl(int channel) const;
    QLabel* GetLabelText1() const { return Label(kMeasurement); }
    QLabel* GetLabelText2() const { return Label(kSignalSet); }
    QLabel* GetLabelText3() const { return Label(kChannelGroup); }
    QLabel* GetLabelText5() const { return Label(kOtherSignalSet); }
    QLabel* GetLabelText6() const { return Label(kService); }
    QLabel* GetChannelLabel(int channel) const;
    TzDropComboBox* GetYLabelsCtrl() const { return m_yLabels; }
    // Any control of the pane by id; null for an unknown one.
    QWidget* GetControl(unsigned id) const;

    // 0 to 3 the channel labels (with their colour buttons), 4 to 8 the group labels;
    // a text shows the control, an empty one hides it.
    void SetLabelText(int index, const std::string& text);
    void ShowSnapShotButton(bool show);
    void SetBlackboxPane();

    void SetPanes(QWidget* next, QWidget* previous);
    void SetCmdNodeMgr(TzNodeMgr* manager) { m_cmdNodeMgr = manager; }
    TzNodeMgr* GetCmdNodeMgr() const { return m_cmdNodeMgr; }
    void SetScopeView(TzScopeView* view) { m_scopeView = view; }

    // Refills the y-axis list for the scope's channel count (2 or 4).
    void OnCbnDropdownCboYlabel();
    void OnSelchangeCboYlabel();
    void OnNextPaneCmd();
    void OnPrevPaneCmd();

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Place {
        QWidget* widget;
        QRect rect;
    };
    // Where every shown control goes in a pane of that width; `height` the pane's.
    std::vector<Place> Plan(int width, int& height) const;
    void Arrange();
    QPushButton* Button(unsigned id) const;
    QLabel* Label(unsigned id) const;
    void OnButton(unsigned id);
    void FocusPane(QWidget* pane);

    std::map<unsigned, QWidget*> m_controls;
    std::map<unsigned, int> m_designWidths; // the buttons' narrowest widths
    std::array<TzSwatchButton*, 4> m_swatches{};
    std::array<QLabel*, 4> m_channelLabels{};
    TzDropComboBox* m_yLabels;
    int m_yLabelIndex = 0;
    QWidget* m_next = nullptr;
    QWidget* m_previous = nullptr;
    TzNodeMgr* m_cmdNodeMgr = nullptr;
    TzScopeView* m_scopeView = nullptr;
};
