#pragma once
// Picks the name of a monitor setup: to save the view's rows under (save mode: a typed
// or listed name, optionally as the family's default) or to load (load mode: a listed
// name). Lists the family's setups, marks the default, and deletes the selected setup.

#include "framework/views/TzViewsExport.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TzMonitorView;

class TZTOOLS_API TzMonitorSaveDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kDefaultMark = " (default)";

    TzMonitorSaveDlg(TzMonitorView* view, bool save, QWidget* parent = nullptr);

    // After OK: the chosen name and the "Save As Default" check.
    std::string m_strName;
    bool m_bSaveAsDefault = false;

    QLineEdit* GetNameEdit() const { return m_edit; }
    QListWidget* GetList() const { return m_list; }
    QCheckBox* GetDefaultCheck() const { return m_default; }
    QPushButton* GetDeleteButton() const { return m_delete; }

    void OnSelChange();
    void OnDelete();

public slots:
    void accept() override;

private:
    void OnInitDialog();
    // The setup name of a list entry (without the default mark).
    static std::string NameOf(const std::string& entry);
    // An error box, then the focus back to the name.
    void Refuse(const std::string& message);

    TzMonitorView* m_view;
    bool m_save;
    std::string m_defaultName;
    QLineEdit* m_edit;
    QListWidget* m_list;
    QCheckBox* m_default;
    QPushButton* m_delete;
};
