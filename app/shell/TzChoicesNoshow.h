#pragma once
// A Yes/No question with the box "Don't show this message again. (Default will be "No" in
// the future)". Once the box was ticked, the question is answered No without a dialog
// until the hidden messages are restored. Remembered like TzMessageNoshow.

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;

class TzChoicesNoshow : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDYES = 6;
    static constexpr int IDNO = 7;

    TzChoicesNoshow(const std::string& key, const std::string& question, unsigned helpId, QWidget* parent = nullptr);

    void SetNote(const std::string& note);
    // IDYES or IDNO (another result of the dialog is passed on unchanged).
    int DoModal();

    // Esc and the close box count as No.
    void reject() override;

private:
    void Answer(int answer);

    std::string m_strKey;
    unsigned m_nHelpId;
    QLabel* m_pQuestion;
    QCheckBox* m_pNoShow;
    QLabel* m_pNote;
    bool m_bNoShow = false;
};
