#pragma once
// The motor pick dialog: a filter field over the list of motor names. The list holds the
// names that contain the filter text (exact letter case, anywhere), in the given order.
// OK takes the selected name; without a selection it says so and stays open. Enter
// never presses OK.

#include "framework/views/TzViewsExport.h"

#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

class TZTOOLS_API CDlgSelectMotor : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSelectMotor(QWidget* parent = nullptr);

    // Not owned; set before the dialog is shown.
    void SetMotorNames(const std::vector<std::string>* names);
    const std::string& GetChosenName() const { return m_chosen; }
    int GetSelectedIndex() const { return m_selected; }

    QLineEdit* FilterEdit() const { return m_filter; }
    QListWidget* List() const { return m_list; }
    // The names the list shows.
    std::vector<std::string> ListedNames() const;
    // Selects a listed entry as a click in the list does.
    void SelectEntry(int entry);

    // The names that pass the filter, in order.
    static std::vector<std::string> Filtered(const std::vector<std::string>& names, const std::string& filter);

public slots:
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillList(const std::string& filter);

    QLineEdit* m_filter;
    QListWidget* m_list;
    QPushButton* m_ok;
    const std::vector<std::string>* m_names = nullptr;
    int m_selected = -1;
    std::string m_chosen;
};
