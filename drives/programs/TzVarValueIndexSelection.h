#pragma once
// A page choice bound to one element of a Galt program variable through its TzVarOptions:
// the selected option is the one whose value the element holds. The page is not a stored
// object, so reading and writing need no instance of the owner.

#include "framework/model/TzIndexSelection.h"

class TzVarOptions;

class TzVarValueIndexSelection : public TzIndexSelection {
public:
    using TzIndexSelection::TzIndexSelection;

    bool IsReadValid() override;
    bool IsWriteValid() override;
    bool Exists() override;
    // The option of the element's value; false when no option has it or the read fails.
    bool Refresh(bool force) override;
    bool Save() override;
    bool SetValue(int index, TzValueOrigin origin) override;

private:
    TzVarOptions* Options() const;
    bool OffLine() const;
    std::string Named(const std::string& message) const;
};
