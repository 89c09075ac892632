/*
 * Adds a file dialog to an edit row. The button click goes through OnClickedButton to AskPath, and
 * a non-empty path is written with TryWrite, as a typed one would be. The dialog's mode, filter
 * and suffix come from the constructor's arguments.
 */
#include "framework/views/TzFileSelectionRow.h"

#include "framework/model/TzAttribute.h"
#include "framework/views/TzCellStyle.h"
#include "framework/views/TzControlKind.h"
#include "framework/views/TzFileDialog.h"
#include "framework/views/TzTestAnswers.h"

#include <QFileDialog>
#include <QFileInfo>

TzFileSelectionRow::TzFileSelectionRow(TzAttribute* attribute, int open, const std::string& defaultExtension,
                                       std::uint32_t flags, const std::string& filter, TzRowHeader* header)
    : TzEditRow(attribute, header), m_open(open), m_defaultExtension(defaultExtension), m_flags(flags), m_filter(filter)
{
}

void TzFileSelectionRow::InitCells()
{
    // The base styles the cell as a plain edit, so the button style has to be applied after it.
    TzEditRow::InitCells();
    TzCellStyle style = TzCellStyle().SetControl(TzControlKind::kHotSpotEdit);
    if (GetAttribute())
        style.SetValue(GetAttribute()->GetAsString());
    StyleValueCell(style);
}

std::string TzFileSelectionRow::AskPath()
{
    // Reads the attribute unchecked; OnClickedButton has ruled out null before calling.
    const std::string initial = GetAttribute()->GetAsString();
    if (auto answer = TzTestAnswers::ForDialog(m_open ? "Open" : "Save As"))
        return answer->code == 1 ? answer->text : std::string();
    const QString filter = QString::fromStdString(TzFileDialog::QtFilter(m_filter));
    QFileDialog dialog(nullptr, QString(), QString::fromStdString(initial), filter);
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // The flag counts only for opening: with m_open 1 and flags 0x1000 the file must exist, while
    // a save dialog accepts a new name whatever the flags.
    dialog.setFileMode(m_open && (m_flags & kFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromStdString(m_defaultExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QFileInfo(dialog.selectedFiles().first()).absoluteFilePath().toStdString();
}

void TzFileSelectionRow::OnClickedButton(int col)
{
    if (col != kValueCol || !GetAttribute())
        return;
    const std::string path = AskPath();
    // A cancelled dialog leaves attribute and cell as they were.
    if (path.empty())
        return;
    // An error of the write is shown like every other row's; it never leaves the
    // button's handler. A refused path leaves the cell on the attribute's value.
    bool written = false;
    TryWrite([&] { written = GetAttribute()->SetAsString(path, TzValueOrigin::Given); });
    if (!written)
        ShowValueAgain();
}
