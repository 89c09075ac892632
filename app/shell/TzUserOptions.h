#pragma once
// The User Options dialog: the language of the user interface (applied at the next start)
// and how much of a network drive's PDO mapping is copied with it. Both live in the
// per-user section "User Option" ("Language", "CopyDepth").

#include <QDialog>

class QComboBox;

class TzUserOptions : public QDialog {
    Q_OBJECT
public:
    explicit TzUserOptions(QWidget* parent = nullptr);

    // Fills the lists and selects the entries at the member indexes; then the modal run.
    int DoModal();

    // The "User Options..." command: reads both settings, runs the dialog and after OK
    // writes both back.
    static void Run();
    // The stored copy depth (0 when it cannot be read).
    static int ReadCopyDepth();

    int m_nLanguage = 0;
    int m_nCopyDepth = 0;

private:
    void OnOK();

    QComboBox* m_pLanguage;
    QComboBox* m_pCopyDepth;
};
