#pragma once
// The ".uxf" exchange file: one object with all its descendants as text lines,
//   ExportFileVersion:1.2
//   BeginObject:<class id>
//   <object body, TzObject::Export>
//   EndObject:
// Lines end with a line feed; a reader takes LF or CR LF and lines of any length. A file
// without the version line is a version 1.0 file, whose values are display texts.

#include "framework/model/TzModelExport.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class TzAttribute;
class TzObject;

class TZTOOLS_API TzExchangeFile {
public:
    // The string id of the version text the writer puts ("1.2").
    static constexpr int kVersionTextId = 19703;

    static constexpr const char* kCorrupted = "Import file is corrupted. Unable to complete import.";
    static constexpr const char* kWrongFormat = "File does not have appropriate import format.";
    static constexpr const char* kWrongType =
        "Selected workspace node cannot import the type of data in the import file.";
    static constexpr const char* kImportFailed = "Import failed.";
    // An import that could not take values: the file, then one line a value.
    static constexpr const char* kValuesLeft =
        "%s: these values are not what their rows hold; they were left out:\n%s";
    // An import that kept values past their rows' ranges: the file, then one line a value.
    static constexpr const char* kValuesPastRange =
        "%s: these values are outside their rows' ranges; they were kept as the file holds them:\n%s";

    // What the node importing a file decides.
    struct ImportRules {
        // Whether the node takes an object of the class; empty takes any class.
        std::function<bool(int classId)> canImport;
        // Runs on the read object just before the node adopts it (to make its name unique).
        std::function<void(TzObject& object)> beforeAdopt;
    };

    // Writes the whole file content for the object.
    static void Export(std::ostream& out, TzObject& object);
    // Creates (or replaces) the file; TzError when it cannot be written. The file is
    // written as "<path>.part" and renamed over the path once complete. `whole`, when given,
    // is asked once the content is written whether it is the object's whole (every value
    // read, none of the program's own in place of one): when it says no, the partial file
    // is removed, a file already at the path stays as it was, and the result is false.
    static bool Export(const std::string& path, TzObject& object, const std::function<bool()>& whole = {});
    // A folder of this run in which each export notes the partial file it writes for as
    // long as it writes it; empty for none. A run that ends in the middle of an export
    // leaves its note behind.
    static void SetNotesFolder(const std::string& folder);
    // Removes the partial files that the notes left in the folder name (only plain files
    // of this user, ending in ".part") and the notes.
    static void RemoveLeftovers(const std::string& folder);

    // Reads the file content, creates its object through the object factory and adds it
    // under `parent` (which stores it and its subtree in the parent's storage). Returns the
    // object added, or null after showing why; nothing of a failed import stays under
    // the parent.
    static TzObject* Import(std::istream& in, TzObject& parent, const ImportRules& rules = {});
    static TzObject* Import(const std::string& path, TzObject& parent, const ImportRules& rules = {});

    // The attributes of an object that its storage may hold beside its property list and
    // that an export carries with it when they are stored. By default its statuses and
    // its other attributes; the application names as well the parameters a page builds
    // without listing them (shown by another page, or in another edition).
    using AttributeLister = std::vector<TzAttribute*> (*)(TzObject& object);
    static void SetAttributeLister(AttributeLister lister);
    static std::vector<TzAttribute*> AttributesOf(TzObject& object);

    // The next line without its line end (LF, or CR LF); false at the end of the stream.
    static bool ReadLine(std::istream& in, std::string& line);
    // Splits the line at its first ":" into key and value (the rest of the line); false,
    // with the whole line as key, when it has no ":".
    static bool SplitLine(const std::string& line, std::string& key, std::string& value);
    // A signed decimal number making up the whole text; false otherwise.
    static bool ParseClassId(const std::string& text, int& classId);

    // The key of a property whose key an earlier property of its object's list shares, where
    // a reader would not reach it by its key alone: the sharer before it was not written (a
    // connected drive's other meaning of the parameter, which its firmware does not read).
    // The key and the property's place among the sharers, from 1: "123#2". A reader of an
    // earlier build passes such a line over; a property a reader reaches by its key keeps its
    // key, so such files stay as they were.
    static std::string SharedKey(const std::string& key, std::size_t place);
    // The key and the place of a key written so; false for any other key.
    static bool ParseSharedKey(const std::string& text, std::string& key, std::size_t& place);
    // The value of a choice holding one no option of its list names (a newer motor's code, a
    // setting of newer firmware): the value as it is held, "Held=1589824", where a choice
    // otherwise has its option's position. A reader of an earlier build takes no number from
    // it and leaves the choice as it was.
    static std::string HeldText(std::int64_t value);
    // The held value of such a text; false for any other text.
    static bool ParseHeld(const std::string& text, std::int64_t& value);
};
