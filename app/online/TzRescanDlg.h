#pragma once
// "Rescan Options": which drive families the scan looks for and the node range of each.
// OK stores the choices in the on-line root's scan settings and in the per-user settings;
// it does not start a scan.

#include "app/online/TzScanInfo.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLineEdit;
class TzOnLine;

class TzRescanDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 305;

    // One row of the dialog: its family, the check box text and the control ids.
    struct RowInfo {
        TzScanInfo::Family family;
        const char* text;
        int checkId;
        int fromId;
        int toId;
    };
    static const std::array<RowInfo, TzScanInfo::kFamilyCount>& RowInfos();

    TzRescanDlg(TzOnLine* onLine, QWidget* parent = nullptr);

    // Shows the root's settings; Brenn and Pramo cannot be scanned at 115200 baud or more.
    void OnInitDialog();
    void accept() override;

    QCheckBox* CheckBox(TzScanInfo::Family family) const;
    QLineEdit* FromEdit(TzScanInfo::Family family) const;
    QLineEdit* ToEdit(TzScanInfo::Family family) const;

private:
    struct RowControls {
        QCheckBox* check;
        QLineEdit* from;
        QLineEdit* to;
    };
    const RowControls& Controls(TzScanInfo::Family family) const;
    // The dialog's values; false (after saying why, with the field focused) for a node
    // field that is not a whole number from 1 to 255.
    bool TakeValues(TzScanInfo& values);

    TzOnLine* m_pOnLine;
    std::array<RowControls, TzScanInfo::kFamilyCount> m_rows{};
};
