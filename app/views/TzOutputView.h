#pragma once
// The text of the output pane: what a project build writes (its own lines and the tool
// chain's output). The user cannot type into it; a double-click on a diagnostic
// "file:line:..." opens that file of the last built project in the editor at that line.

#include "framework/views/TzCommandTarget.h"

#include <QPlainTextEdit>

#include <string>

class TzBuiltProject;

class TzOutputView : public QPlainTextEdit, public TzCommandTarget {
    Q_OBJECT
public:
    static constexpr unsigned kHelpTopic = 1039;
    static constexpr unsigned kReplace = 57641;
    static constexpr int kLineReadLimit = 100;

    explicit TzOutputView(QWidget* parent = nullptr);
    ~TzOutputView() override;

    // The project the last build ran for (not owned); its node manager sets it when it
    // builds and clears it when it goes.
    static void SetLastBuiltProject(TzBuiltProject* project) { s_pLastBuilt = project; }
    static TzBuiltProject* GetLastBuiltProject() { return s_pLastBuilt; }

    // What a build does with the pane: clears it, shows it (painted at once), appends.
    void Clear();
    void ShowPane();
    void Append(const std::string& text);

    // The file and line of a diagnostic line (its first 100 characters): the text before
    // the first ":" and the number after it up to the next ":"; false when either colon
    // is missing or the number is 0 or not a number.
    static bool ParseDiagnostic(const std::string& line, std::string& file, int& number);

    // Opens the diagnostic of the caret's line.
    void OnLButtonDblClk();
    void OnHelp();

    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    static TzBuiltProject* s_pLastBuilt;
};
