#pragma once
// A grid row that picks a drive signal for a channel: the value cell shows the chosen
// signal's name ("Unassigned" without one) and its button opens the channel set-up over
// the row's signal list; OK writes the chosen signal's code into the attribute. A name
// typed into a cell that takes text picks the list's signal of that name as OK does; any
// other text is refused, and the cell names the signal the channel records again. Revert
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
    // Any text is accepted here: the end of the editing picks the signal it names or
    // refuses it.
    bool Validate(const std::string& text) override;
    void OnEndEditing(int col) override;
    void ShowValueAgain() override;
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
    // The name the value cell shows for the attribute's code.
    std::string ValueText() const override { return OptionText(); }
    // A new name of the attribute's signal: into the value cell and its open control, when
    // the cell shows another (an open control keeps what is typed while the signal stays).
    void ShowNewName(const std::string& name);

private:
    // Writes the signal's code as a pick does; a refused write shows the signal again.
    void WriteCode(const std::string& code);

    TzChannelOptionList* m_options;
    TzChannelOption* m_backup = nullptr;
};
