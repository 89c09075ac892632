#pragma once
// The grid row that picks a serial drive's signal (Solt; the Pramo and Brenn rows are it
// with their marks): the value cell shows the signal's name ("Unassigned" for a code the
// list lacks) and its button opens the channel set-up; OK without a choice keeps the code.

#include "drives/scope/TzKestChannelRow.h"

class SoltChannelRow : public TzKestChannelRow {
public:
    SoltChannelRow(TzAttribute* attribute, TzChannelOptionList* options, TzRowHeader* header);

    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // The name the value cell shows.
    std::string ShownText() const;

protected:
    void InitCells() override;
    std::string CodeWithoutChoice() const override;
    std::string ValueText() const override { return ShownText(); }
    // The value cell turns yellow while the attribute's text is not its default (Pramo,
    // Brenn), white otherwise.
    void MarkChanges() { m_markChanges = true; }
    // The option the cell names: the code's own here.
    virtual TzChannelOption* ShownOption() const { return GetSelectedOption(); }

private:
    void ShowOption();

    bool m_markChanges = false;
};
