#pragma once
// The tip of the day: one tip of the tips file (one tip per line) at a time, stepped
// forwards and backwards, with the box "Show Tips at Startup". The per-user section
// "Tip Of Day" remembers the last tip shown ("CurrentTip") and the box ("ShowAtStartup").

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

class TzTipOfDay : public QDialog {
    Q_OBJECT
public:
    // Tips are numbered from 1; a first tip past the last starts again at 1.
    TzTipOfDay(const std::string& tipsFile, int firstTip, bool showAtStartup, QWidget* parent = nullptr);

    int DoModal();
    bool OnInitDialog();

    int GetCurrentTip() const { return m_nCurrentTip; }
    bool GetShowAtStartup() const;
    void NextTip();
    void PreviousTip();
    std::string GetTipText() const;

    // The tips file of the install folder for the language (0 English, 1 Korean, 2 Chinese).
    static std::string TipsFile(const std::string& installFolder, int language);
    // The tips of a file, one a line; none when the file is missing.
    static std::vector<std::string> ReadTips(const std::string& tipsFile);
    // Shows the tip of the day unless the user switched it off at start-up or the tips file
    // holds no tip (force shows it anyway), then remembers the tip and the box.
    static void ShowTipOfDay(bool force, const std::string& installFolder, int language);

private:
    void ShowTip();

    std::vector<std::string> m_tips;
    int m_nCurrentTip = 1;
    QLabel* m_pTip;
    QCheckBox* m_pShowAtStartup;
    QPushButton* m_pOK;
    QPushButton* m_pNext;
    QPushButton* m_pPrevious;
    QPushButton* m_pHelp;
};
