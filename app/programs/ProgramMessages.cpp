/*
 * Builds and shows the messages of the program nodes, and does two storage jobs, listing a
 * directory and renaming an object, that turn a TzError into such a message. Texts with
 * placeholders go through Format, and both SayError forms add the error's own message as the last
 * text. The storage is reached through the object's device; when either is missing the jobs end
 * without a message.
 */
#include "app/programs/ProgramMessages.h"

#include "framework/model/DBStorage.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzMsgBox.h"
#include "platform/MessageBox.h"

#include <filesystem>

namespace programs {

std::string Format(const char* format, const std::string& first, const std::string& second, const std::string& third)
{
    const std::string* texts[] = {&first, &second, &third};
    std::string result;
    std::size_t next = 0;
    for (const char* at = format; *at; ++at) {
        // Inserted text is not scanned again: "%s in %s" with "a%s" and "b" gives "a%s in b".
        // Looking one character ahead is within bounds, as the terminating null is the furthest it
        // reaches.
        if (at[0] == '%' && at[1] == 's') {
            // A fourth placeholder has no text left and vanishes from the result.
            if (next < 3)
                result += *texts[next++];
            ++at;
        } else {
            result += *at;
        }
    }
    return result;
}

void Say(const std::string& text)
{
    TzMsgBox().Show(text);
}

void Say(const char* format, const std::string& first, const std::string& second, const std::string& third)
{
    Say(Format(format, first, second, third));
}

void SayError(const char* format, const std::string& path, const TzError& error)
{
    Say(Format(format, path, error.GetComboMessage()));
}

void SayError(const char* format, const std::string& path, const std::string& second, const TzError& error)
{
    Say(Format(format, path, second, error.GetComboMessage()));
}

bool Confirm(const std::string& text)
{
    // An answer other than OK counts as a refusal.
    return TzMsgBox().Show(text, platform::MsgType::kOkCancel) == platform::MsgAnswer::kOk;
}

bool ListDirectory(TzObject& object, std::vector<std::string>& dirs, std::vector<std::string>& files)
{
    TzStorage* storage = object.GetDevice() ? object.GetDevice()->GetStorage() : nullptr;
    if (!storage)
        return false;
    try {
        // The caller cannot tell a false from the storage apart from a missing storage or an error
        // already shown.
        return storage->GetDirList(object.GetPath(), dirs, files);
    } catch (const TzError& error) {
        SayError("Error reading the project directory %s in the drive.\n%s", object.GetPath(), error);
        return false;
    }
}

void RenameInStorage(TzObject& object, const std::string& oldName, const std::string& oldPath, bool evenUnchanged,
                     const char* failureText)
{
    TzStorage* storage = object.GetDevice() ? object.GetDevice()->GetStorage() : nullptr;
    if (oldName.empty() || !storage)
        return;
    // The new path is read from the object, so the caller must have renamed it already and saved
    // oldPath before that.
    const std::string newPath = object.GetPath();
    if (!evenUnchanged && oldPath == newPath)
        return;
    // While a file opens, the name it holds for the object is no rename the user asked for:
    // one that leads outside the project (a damaged row, a path the storage refuses) is said
    // with the rest of what the open found, and nothing is renamed.
    if (auto* db = dynamic_cast<DBStorage*>(storage)) {
        try {
            // Called only for its check: the result is unused, and a TzError means the path is
            // refused.
            db->FormatPath(newPath);
        } catch (const TzError& error) {
            const std::string file = std::filesystem::path(db->GetFileName()).filename().string();
            // When NoteDamage returns true the rename ends here. Otherwise it is still tried
            // below, and a TzError from it is shown with failureText.
            if (db->NoteDamage(Format("The name %s holds for %s leads outside its project (%s). The file keeps it, "
                                      "also when it is saved.",
                                      file, oldPath, error.GetComboMessage())))
                return;
        }
    }
    try {
        storage->Rename(oldPath, newPath);
    } catch (const TzError& error) {
        SayError(failureText, oldPath, newPath, error);
    }
}

} // namespace programs
