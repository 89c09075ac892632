#pragma once
// What the folder, file, project and program objects and their nodes share to tell the
// user: a message box filled from a format with one or two texts, and the error's own
// combined message.

#include <string>
#include <vector>

class TzError;
class TzObject;

namespace programs {

// The format filled with the texts ("%s" each, in order).
std::string Format(const char* format, const std::string& first, const std::string& second = {},
                   const std::string& third = {});
void Say(const std::string& text);
void Say(const char* format, const std::string& first, const std::string& second = {},
         const std::string& third = {});
// "The format" filled with the path (and second path) and the error's combined message.
void SayError(const char* format, const std::string& path, const TzError& error);
void SayError(const char* format, const std::string& path, const std::string& second, const TzError& error);
// OK/Cancel; true on OK.
bool Confirm(const std::string& text);

// Lists the object's directory in the storage of its device: false without a storage,
// when the storage refuses, or (after "Error reading the project directory ...") when it
// fails.
bool ListDirectory(TzObject& object, std::vector<std::string>& dirs, std::vector<std::string>& files);

// A name change of an object stored under the old name: renames the old path into the
// new one (also when equal with `evenUnchanged`), saying `failureText` ("%s" old, new,
// the error) when the storage fails. Nothing without a device or an old name.
void RenameInStorage(TzObject& object, const std::string& oldName, const std::string& oldPath,
                     bool evenUnchanged, const char* failureText);

} // namespace programs
