#pragma once
// The Vexa channel row: a channel row whose first cell, on the four channels of a scope
// window, is a check box that switches the channel on and off. A channel that is off shows
// grey text and opens no set-up; a signal other than the default shows on yellow, as does a
// code the list lacks ("Unassigned"). OK with no signal ticked keeps the current code.

#include "drives/scope/TzKestChannelRow.h"

class VexaABChannelRow : public TzKestChannelRow {
public:
    VexaABChannelRow(TzAttribute* attribute, TzChannelOptionList* options, TzRowHeader* header, bool scopeView);

    bool IsScopeView() const { return m_bScopeView; }
    void SetScopeView(bool show) { m_bScopeView = show; }

    void OnClickedButton(int col) override;
    int OnLButtonClicked(int col, Qt::KeyboardModifiers modifiers, QPoint point) override;
    void Refresh(bool force) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // Column 0 of a channel row: the channel on or off.
    void ToggleChannelEnabled(int col);

protected:
    void InitCells() override;
    std::string CodeWithoutChoice() const override;

private:
    void ColorOption();
    bool m_bScopeView;
};
