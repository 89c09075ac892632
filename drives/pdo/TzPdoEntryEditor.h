#pragma once
// An entry editor of the PDO editor's edit copies: a choice bound to one field of a PDO
// text that tells its listener once a choice has settled. A choice reaches the observers of
// a field's member more than once (the changed text comes back into the editor while the
// choice is still being made); the listener hears of it once, after the outermost change,
// and only when the choice changed. The entry "Unexpected Value" is shown for a field no
// option matches, never chosen: it would write its marker value into the text.

#include "framework/model/TzIndexSelection.h"

#include <functional>

class TzPdoEntryEditor : public TzIndexSelection {
public:
    using TzIndexSelection::TzIndexSelection;

    void SetChosen(std::function<void(TzPdoEntryEditor&)> chosen) { m_chosen = std::move(chosen); }

    bool SetValue(int index, TzValueOrigin origin) override;

private:
    std::function<void(TzPdoEntryEditor&)> m_chosen;
    int m_depth = 0;
};
