#pragma once
// The composite parameters of a drive (a text of hexadecimal digits whose characters are
// settings of their own) and the texts they hold: every composite that the drive's pages
// list or that a listed setting is a field of, by its place (the page classes from the
// drive down, its parameter id and its position among the page's composites of that id).
// For tests that hold composites at texts their fields' options do not name and follow
// them through saves, copies and exchange files.

#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzObject.h"
#include "tests/support/AsStored.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tztest {

// The place of an object below the drive: its classes from the drive down.
inline std::string PlaceOf(const TzObject* object, const TzObject* drive)
{
    std::string place;
    for (const TzObject* at = object; at; at = at->GetParent()) {
        place = "/" + std::to_string(at->GetClass()) + place;
        if (at == drive)
            break;
    }
    return place;
}

struct CompositeAt {
    std::string key;
    TzCompositeAttribute* composite;
};

// Whether the composite is one of digit settings that the drive's file keeps: not a text
// of the PDO pages (lists of mapped objects and the test panel's process data, which
// their pages' own rules copy), stored (a drive's status texts are not), and one the
// drive's firmware has (read and written).
inline bool IsStoredSetting(TzCompositeAttribute& composite)
{
    const TzObject* owner = composite.GetObject();
    if (!owner || owner->GetInstance() < 1 || composite.GetAttribute() == -1 || !composite.IsReadable()
        || !composite.IsWritable())
        return false;
    const int dataClass = composite.GetAttribute() >> 16;
    return dataClass < 13 || dataClass > 15;
}

// Every composite the drive's properties reach, each once, in the order first reached.
inline std::vector<CompositeAt> CompositesOf(TzObject& drive)
{
    std::vector<CompositeAt> found;
    std::set<const TzCompositeAttribute*> seen;
    std::map<std::string, int> taken;
    const auto add = [&](TzCompositeAttribute* composite) {
        if (!composite || !IsStoredSetting(*composite) || !seen.insert(composite).second)
            return;
        const std::string base = PlaceOf(composite->GetObject(), &drive) + "/" + std::to_string(composite->GetAttribute());
        found.push_back({base + "#" + std::to_string(taken[base]++) + " " + composite->GetName(), composite});
    };
    const std::function<void(TzObject&)> walk = [&](TzObject& object) {
        for (TzAttribute* attribute : object.GetProperties()) {
            add(dynamic_cast<TzCompositeAttribute*>(attribute));
            if (TzAttributeField* field = attribute->GetField())
                add(field->GetComposite());
        }
        for (TzObject* child : object.GetChildren())
            walk(*child);
    };
    walk(drive);
    return found;
}

using CompositeTexts = std::map<std::string, std::string>;

// The texts a workspace file holds for the drive's composites, read from the file's tables
// (no page of the drive is read): the drive's objects give only their classes, instances and
// ids. A composite the file holds no row for is left out.
inline CompositeTexts StoredTextsOf(const StoredFile& file, TzObject& drive)
{
    CompositeTexts texts;
    for (const CompositeAt& at : CompositesOf(drive)) {
        const TzObject* owner = at.composite->GetObject();
        const std::optional<StoredFile::Object> object = file.Find(owner->GetClass(), owner->GetInstance());
        if (const auto text = object ? file.String(*object, at.composite->GetAttribute()) : std::nullopt)
            texts[at.key] = *text;
    }
    return texts;
}

// The texts as the storage holds them (each composite read again first): for a drive whose
// pages a step after the check does not take.
inline CompositeTexts TextsOf(const std::vector<CompositeAt>& composites)
{
    CompositeTexts texts;
    for (const CompositeAt& at : composites) {
        at.composite->Refresh(false);
        texts[at.key] = at.composite->GetInternalAsString();
    }
    return texts;
}
inline CompositeTexts TextsOf(TzObject& drive)
{
    return TextsOf(CompositesOf(drive));
}

// The pattern repeated to the length of the text ("7777", "ABCDABCD").
inline std::string Patterned(const std::string& text, const std::string& pattern)
{
    std::string made;
    for (std::size_t i = 0; i < text.size(); ++i)
        made.push_back(pattern[i % pattern.size()]);
    return made;
}

// Each composite of the drive given the pattern at its length, as a read from the drive
// gives it (its fields follow); a composite whose own checks refuse the text keeps its own.
inline void HoldPattern(TzObject& drive, const std::string& pattern)
{
    for (const CompositeAt& at : CompositesOf(drive))
        at.composite->SetAsString(Patterned(at.composite->GetInternalAsString(), pattern), TzValueOrigin::Given);
}

} // namespace tztest
