#pragma once
// A grid row that picks a drive signal for a channel: the value cell shows the chosen
// signal's name ("Unassigned" without one) and its button opens the channel set-up over
// the row's signal list; OK writes the chosen signal's code into the attribute. Revert
// goes back to the signal the row had at its last backup.

#include "framework/views/TzAttributeRow.h"

class TzChannelOption;
class TzChannelOptionList;

class TzKestChannelRow : public TzAttributeRow {
public:
    TzKestChannelRow(TzAttribute* attribute, TzChannelOptionList* options, TzRowHeader* header);

    void OnClickedButton(int col) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    void Refresh(bool force) override;
    void Backup() override;
    void Revert() override;
    // Any text is accepted: the value is chosen in the set-up, never typed.
    bool Validate(const std::string& text) override;
    int OnLButtonClicked(int col, Qt::KeyboardModifiers modifiers, QPoint point) override;

    TzChannelOptionList* GetOptions() const { return m_options; }
    // The option of the attribute's code; null when the list does not hold it.
    TzChannelOption* GetSelectedOption() const;
    // The value cell's text.
    std::string OptionText() const;

protected:
    void InitCells() override;
    // The option the user picked; null when the set-up was cancelled.
    virtual bool AskOption(TzChannelOption*& chosen);
    // The code written after OK with no option ticked: 0 here.
    virtual std::string CodeWithoutChoice() const { return "0"; }

private:
    TzChannelOptionList* m_options;
    TzChannelOption* m_backup = nullptr;
};
