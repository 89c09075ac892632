#pragma once
// The "Motor Database..." dialog: lists the motor database files (".mdb") of the install
// folder and stores the chosen one as "Kandor Filename"; the program opens it at its next
// start.

#include <QDialog>

class QComboBox;

class CDlgSelectKandor : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSelectKandor(QWidget* parent = nullptr);

    // Fills the list, then the modal run.
    int DoModal();
    bool OnInitDialog();
    void FillDatabaseList();
    void OnSelChangeDatabase();
    void OnClickedOK();

    QComboBox* GetList() const { return m_pList; }
    int m_nSelected = -1;

protected:
    // Enter never presses OK: it stays with the focused control.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* m_pList;
};
