#pragma once
// The About box: product and version line (with the edition and option suffixes the
// program runs with), copyright and build comment.

#include <QDialog>

#include <string>

class QLabel;

class TzAboutDlg : public QDialog {
    Q_OBJECT
public:
    // The editions and options that add a suffix to the version line.
    struct Editions {
        bool tarsk = false;
        bool wexo = false;
        bool linear = false;
        bool multi = false;
    };

    explicit TzAboutDlg(QWidget* parent = nullptr);

    // Shows the texts of the members, then the modal run.
    int DoModal();

    // "%s Version %s" of the product and the shortened version with the suffixes.
    static std::string ComposeVersionText(const std::string& product, const std::string& fileVersion,
                                          const Editions& editions);
    // The version as shown: a fourth part of 0 is left off ("1.6.2.0" is "1.6.2").
    static std::string ShortVersion(const std::string& fileVersion);
    // The About command: fills the texts from the version block and shows the box with
    // the help context of the command.
    static void ShowAbout(const Editions& editions);

    std::string m_VersionText;
    std::string m_LegalText;
    std::string m_Comment;

private:
    QLabel* m_pVersion;
    QLabel* m_pLegal;
    QLabel* m_pComment;
};
