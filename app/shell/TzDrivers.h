#pragma once
// "Drivers": the driver executables a Galt drive loads at power-up, in its "Drivers"
// folder. Add copies a ".exe" of at most 400000 bytes and an 8.3 name into the drive (or
// the off-line database), marks it to run at power-up and stores the power-up values;
// Remove takes the selected driver out. The list shows the drivers in name order.

#include <QDialog>

#include <string>

class QListWidget;
class TzProgramsFolder;

class TzDrivers : public QDialog {
    Q_OBJECT
public:
    static constexpr std::uintmax_t kMaxDriverSize = 400000;

    TzDrivers(QWidget* parent, TzProgramsFolder* folder);
    int DoModal();

    // The driver file chosen in the file dialog is added (the dialog's own "Add...").
    void OnAdd();
    // Adds the file at the path, as "Add..." does after its file dialog.
    void AddFile(const std::string& path);
    void OnRemove();

    QListWidget* List() const { return m_list; }

private:
    void OnInitDialog();
    // Stores the power-up values of a connected drive.
    void SavePowerUpValues();

    TzProgramsFolder* m_pFolder;
    QListWidget* m_list;
};
