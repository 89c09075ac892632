#pragma once
// The control pane under the fault trace chart: "Refresh Data", the y-axis label choice
// and the four channel labels, each with the colour swatch of its curve.

#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QPushButton;
class QResizeEvent;
class CFaultDetailView;
class TzDropComboBox;
class TzSwatchButton;

class CFaultDetailServicesView : public QWidget {
    Q_OBJECT
public:
    enum : unsigned {
        kYLabels = 1367,
        kRefreshData = 1376,
        kYLabelsCaption = 1380,
    };

    explicit CFaultDetailServicesView(QWidget* parent = nullptr);

    void SetFaultView(CFaultDetailView* view) { m_view = view; }
    void SetFocusTargets(QWidget* first, QWidget* second);
    // Null for a channel outside 0 to 3.
    TzSwatchButton* GetSwatch(int channel) const;
    QLabel* GetChannelLabel(int channel) const;
    QPushButton* GetRefreshButton() const { return m_refresh; }
    TzDropComboBox* GetYLabels() const { return m_yLabels; }
    // A text shows the label and the channel's swatch; an empty one hides both.
    void SetChannelLabel(int channel, const std::string& text);

    void OnDropDownYLabels();
    void OnSelChangeYLabels();
    void OnRefreshData();
    void OnNextPane();
    void OnPrevPane();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The legend beside the buttons, or below them when a label would not fit there.
    void PlaceLegend();

    std::array<QLabel*, 4> m_labels{};
    std::array<TzSwatchButton*, 4> m_swatches{};
    TzDropComboBox* m_yLabels;
    QPushButton* m_refresh;
    QWidget* m_first = nullptr;
    QWidget* m_second = nullptr;
    CFaultDetailView* m_view = nullptr;
};
