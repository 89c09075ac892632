#pragma once
// The start-up choice when no off-line database was opened from the command line: open
// the last file opened, open an existing file or create a new one.

#include <QDialog>

#include <string>

class QLabel;
class QRadioButton;

class TzInitFileDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr unsigned kHelpTopic = 1110;
    enum Choice { kNone = -1, kOpenLast = 0, kOpenExisting = 1, kCreateNew = 2 };

    // The last file opened (empty when none is known).
    explicit TzInitFileDlg(const std::string& lastFile, QWidget* parent = nullptr);

    // The index of the checked choice; -1 when none is checked.
    int GetChoice() const;
    std::string GetFirstLine() const;
    QRadioButton* ChoiceButton(int choice) const;

private:
    std::string m_strLastFile;
    QLabel* m_pFirstLine;
    QRadioButton* m_pChoices[3];
};
