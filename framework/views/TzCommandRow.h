#pragma once
// One button of a node's services pane: a text and a command id handed to the node
// manager. A click runs DoCommand; pressing and releasing the button also report
// DoCommand2 with phase 0 and 1, so a command can act only while its button is held.
// A text of one blank makes a blank spacer row without a button.

#include "framework/views/TzGridRow.h"

#include <string>

class TzNodeMgr;

class TZTOOLS_API TzCommandRow : public TzGridRow {
public:
    static constexpr unsigned kPressed = 0;
    static constexpr unsigned kReleased = 1;
    // A button's height with its caption on one line.
    static constexpr int kHeight = 25;

    TzCommandRow(const std::string& text, unsigned command, TzNodeMgr* manager, unsigned control);
    TzCommandRow(int textId, unsigned command, TzNodeMgr* manager, unsigned control);

    unsigned GetCommand() const { return m_command; }
    // A disabled row shows its button greyed and runs nothing; set it before the row is placed.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    const std::string& GetText() const { return m_text; }
    // Whether the row's command gives a stop (its node manager says so).
    bool GivesStop() const;

    void OnClickedButton(int col) override;
    void OnLButtonDown(int col) override;
    void OnLButtonUp(int col) override;
    void SetRow(int row) override;
    virtual int LButtonUp(unsigned flags, QPoint point, unsigned);
    void Refresh(bool force) override { (void)force; }

private:
    std::string m_text;
    unsigned m_command;
    unsigned m_control;
    TzNodeMgr* m_pManager;
    bool m_enabled = true;
};
