#pragma once
// A text attribute picked or typed from a list of allowed texts given to the row; a text
// is written only when it is allowed (or is the value the row backed up).

#include "framework/views/TzAttributeRow.h"

#include <memory>
#include <vector>

class TZTOOLS_API TzStringChoiceRow : public TzAttributeRow {
public:
    TzStringChoiceRow(TzAttribute* attribute, TzRowHeader* header) : TzAttributeRow(attribute, header) {}

    // The allowed texts; to be given before the row is placed.
    void SetOptions(std::vector<std::string> options) { m_options = std::move(options); }

    void Backup() override;
    void OnEndEditing(int col) override;
    void OnModifyCell(int col) override;
    void Refresh(bool force) override;
    void Revert() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

protected:
    void InitCells() override;
    bool ValidChoice(const std::string& text) const;
    const std::vector<std::string>& Options() const { return m_options; }

private:
    std::vector<std::string> m_options;
    std::string m_backup;
};
