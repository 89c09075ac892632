/*
 * Asks for a file path from the first source that has an answer: an installed chooser, then the
 * test harness, then the Qt dialog. An empty string stands for a cancelled choice in all three.
 * QtFilter is a separate helper for callers holding the bar-separated filter form.
 */
#include "framework/views/TzFileDialog.h"

#include "framework/views/TzTestAnswers.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {
TzFileDialog::Chooser& Installed()
{
    // A function-local static is built on first use, so a chooser can be installed during static
    // initialization.
    static TzFileDialog::Chooser chooser;
    return chooser;
}
} // namespace

std::string TzFileDialog::QtFilter(const std::string& filter)
{
    // Pairs of description and pattern; the description already names the patterns.
    std::string result;
    std::size_t start = 0;
    bool description = true;
    // Takes every second part: \"Text (*.txt)|*.txt|All (*)|*||\" gives \"Text (*.txt);;All (*)\".
    // The empty part made by the closing bars ends the loop.
    while (start < filter.size()) {
        std::size_t end = filter.find('|', start);
        if (end == std::string::npos)
            end = filter.size();
        const std::string part = filter.substr(start, end - start);
        if (part.empty())
            break;
        if (description) {
            if (!result.empty())
                result += ";;";
            result += part;
        }
        description = !description;
        start = end + 1;
    }
    return result;
}

TzFileDialog::Chooser TzFileDialog::SetChooser(Chooser chooser)
{
    Chooser previous = std::move(Installed());
    Installed() = std::move(chooser);
    return previous;
}

std::string TzFileDialog::Choose(const Request& request, QWidget* parent)
{
    if (Installed())
        return Installed()(request);
    // Only code 1 passes the text on; other codes count as cancelled.
    if (auto answer = TzTestAnswers::ForDialog(request.title))
        return answer->code == 1 ? answer->text : std::string();
    QFileDialog dialog(parent, QString::fromStdString(request.title), QString(),
                       QString::fromStdString(request.filter));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromStdString(request.extension));
    dialog.selectFile(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front().toStdString();
}
