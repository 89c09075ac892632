/*
 * Shows a signal code held by an attribute as the name of its option and turns a choice back into
 * a code. The button goes through AskOption and an edited cell through OnEndEditing; both end in
 * WriteCode, which stores the code as decimal text. The attribute holds the real state and the
 * cell only mirrors it, so after a failed write the name is taken from the attribute again.
 */
#include "drives/scope/TzKestChannelRow.h"

#include "app/shell/TzModalDialog.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzChannelOption.h"
#include "framework/model/TzChannelOptionList.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzChannelSetup.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzTestAnswers.h"

#include <cstdlib>

TzKestChannelRow::TzKestChannelRow(TzAttribute* attribute, TzChannelOptionList* options, TzRowHeader* header)
    : TzAttributeRow(attribute, header), m_options(options)
{
}

TzChannelOption* TzKestChannelRow::GetSelectedOption() const
{
    if (!m_options || !GetAttribute())
        return nullptr;
    return m_options->FindOption(GetAttribute()->GetInternalAsUINT());
}

std::string TzKestChannelRow::OptionText() const
{
    const TzChannelOption* option = GetSelectedOption();
    return option ? option->GetName() : std::string("Unassigned");
}

void TzKestChannelRow::InitCells()
{
    TzAttributeRow::InitCells();
    StyleValueCell(TzCellStyle().SetControl(TzControlKind::kHotSpotEdit).SetReadOnly(true).SetValue(OptionText()));
    ApplyEnabledState(true);
}

bool TzKestChannelRow::AskOption(TzChannelOption*& chosen)
{
    // The self-test harness answers with the code of the signal to pick.
    if (auto answer = TzTestAnswers::ForDialog("Channel Setup")) {
        // Code 1 stands for OK and any other for cancel. After OK, chosen is null if the list has
        // no option of the given code, just as when the dialog closes without a choice.
        if (answer->code != 1)
            return false;
        chosen = m_options->FindOption(static_cast<std::uint32_t>(std::strtoul(answer->text.c_str(), nullptr, 10)));
        return true;
    }
    TzChannelSetup setup(m_options, nullptr, GetSelectedOption());
    if (TzModalDialog::Exec(setup) != QDialog::Accepted)
        return false;
    chosen = setup.GetOption();
    return true;
}

void TzKestChannelRow::OnClickedButton(int col)
{
    if (col != kValueCol || !GetAttribute() || !m_options)
        return;
    TzChannelOption* chosen = nullptr;
    if (!AskOption(chosen))
        return;
    // Null here means OK without a choice, since a cancel has already returned; the derived row
    // may decide which code that gives.
    WriteCode(chosen ? std::to_string(chosen->GetIndex()) : CodeWithoutChoice());
}

void TzKestChannelRow::WriteCode(const std::string& code)
{
    if (!TryWrite([&] { GetAttribute()->SetInternalAsString(code); }))
        ShowValueAgain();
}

void TzKestChannelRow::OnEndEditing(int col)
{
    if (col != kValueCol || !GetAttribute() || !m_options || GetRow() == 0)
        return;
    const std::string typed = GetValueCell();
    if (typed == ValueText())
        return;
    // The write talks to the drive: the window may close with this row meanwhile.
    const auto life = Life();
    // The code is written only if the list has an option for it and it differs from the stored
    // one, so another name of the present code causes no write.
    if (const std::uint32_t code = m_options->FindIndex(typed); m_options->FindOption(code) &&
                                                                code != GetAttribute()->GetInternalAsUINT())
        WriteCode(std::to_string(code));
    // life is a local and can be asked even when the row is gone, whereas ShowValueAgain needs the
    // row. It also runs when nothing was written, to replace a text that led to no new code.
    if (!life.expired())
        ShowValueAgain();
}

void TzKestChannelRow::ShowValueAgain()
{
    if (GetAttribute() && GetGrid() && GetRow() > 0)
        ShowText(ValueText());
}

void TzKestChannelRow::ShowNewName(const std::string& name)
{
    if (GetValueCell() != name)
        ShowText(name);
}

void TzKestChannelRow::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    // A value change of the row's own attribute only replaces the name and stops here; other
    // updates go to the base class.
    if (IsOwnUpdate(subject) && GetRow() != 0 && TzUpdate::ReasonOf(message) == TzUpdate::ValueChanged) {
        ShowNewName(OptionText());
        return;
    }
    TzAttributeRow::OnUpdate(subject, message);
}

void TzKestChannelRow::Refresh(bool force)
{
    if (GetAttribute())
        GetAttribute()->Refresh(force);
}

void TzKestChannelRow::Backup()
{
    m_backup = GetSelectedOption();
}

void TzKestChannelRow::Revert()
{
    if (!GetAttribute())
        return;
    // Gives the code of the option Backup remembered, or 0 when there is none.
    const std::string code = std::to_string(m_backup ? m_backup->GetIndex() : 0);
    TryWrite([&] { GetAttribute()->SetInternalAsString(code); });
}

bool TzKestChannelRow::Validate(const std::string&)
{
    // Any text passes, because OnEndEditing does the check by looking the name up in the list.
    return true;
}

int TzKestChannelRow::OnLButtonClicked(int, Qt::KeyboardModifiers, QPoint)
{
    return 0;
}
