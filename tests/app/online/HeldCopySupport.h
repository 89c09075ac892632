#pragma once
// A connected drive's values copied off line and back, compared as they are held: the rows
// of values a test sets, and the check that they come back exactly, in an order that gives
// each its meaning.

#include "framework/model/DBStorage.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzFloatAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzOptions.h"
#include "framework/model/TzUlongAttribute.h"
#include "platform/CText.h"
#include "tests/support/AsStored.h"
#include "tests/support/HeldValues.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tztest {

// One value of a connected drive in User units: the page (0 for the drive's own list), the
// parameter, the first value and the other value the drive holds when the copy comes back;
// each as it is held (a floating factor, a count).
struct HeldRow {
    int page;
    int id;
    double first;
    double other;
};

inline TzAttribute* ById(TzObject& drive, int page, int id)
{
    TzObject* owner = page == 0 ? &drive : nullptr;
    for (TzObject* child : page == 0 ? std::vector<TzObject*>{} : drive.GetChildren())
        if (child->GetClass() == page)
            owner = child;
    for (TzAttribute* attribute : owner ? owner->GetProperties() : std::vector<TzAttribute*>{})
        if ((attribute->GetAttribute() & 0xFFFF) == id)
            return attribute;
    return nullptr;
}

inline void SetHeld(TzAttribute& attribute, double value)
{
    if (auto* count = dynamic_cast<TzUlongAttribute*>(&attribute))
        EXPECT_TRUE(count->SetInternalValue(static_cast<std::uint32_t>(value))) << attribute.GetName();
    else if (auto* signedCount = dynamic_cast<TzLongAttribute*>(&attribute))
        EXPECT_TRUE(signedCount->SetInternalValue(static_cast<std::int32_t>(value))) << attribute.GetName();
    else if (auto* factor = dynamic_cast<TzFloatAttribute*>(&attribute))
        EXPECT_TRUE(factor->SetValue(static_cast<float>(value), TzValueOrigin::Given)) << attribute.GetName();
    else
        ADD_FAILURE() << attribute.GetName() << " is neither a count nor a factor";
}

// The value as `Held` gives it for the attribute holding `value`.
inline std::string HeldText(TzAttribute& attribute, double value)
{
    if (dynamic_cast<TzFloatAttribute*>(&attribute))
        return platform::FormatC("%a", static_cast<double>(static_cast<float>(value)));
    return std::to_string(static_cast<std::uint32_t>(value));
}

// The value the attribute's workspace file holds for it, as `Held` gives it, read from the
// file's tables (no page is read): false where the file holds none, or for a kind that is
// neither a count nor a factor.
inline bool StoredHeld(TzAttribute& attribute, std::string& held)
{
    TzObject* owner = attribute.GetObject();
    auto* db = owner && owner->GetDevice() ? dynamic_cast<DBStorage*>(owner->GetDevice()->GetStorage()) : nullptr;
    if (!db)
        return false;
    const StoredFile file(db->GetTmpName());
    const std::optional<StoredFile::Object> object = file.Find(owner->GetClass(), owner->GetInstance());
    if (!object)
        return false;
    if (dynamic_cast<TzFloatAttribute*>(&attribute)) {
        const std::optional<double> value = file.Float(*object, attribute.GetAttribute());
        if (value)
            held = platform::FormatC("%a", static_cast<double>(static_cast<float>(*value)));
        return value.has_value();
    }
    const std::optional<std::int64_t> value = file.Integer(*object, attribute.GetAttribute());
    if (!value)
        return false;
    if (dynamic_cast<TzUlongAttribute*>(&attribute))
        held = std::to_string(static_cast<std::uint32_t>(*value));
    else if (dynamic_cast<TzLongAttribute*>(&attribute))
        held = std::to_string(static_cast<std::int32_t>(*value));
    else
        return false;
    return true;
}

// The drive's "Displayed Units" set to the option whose text has the word.
inline void SetUnits(TzObject& drive, const std::string& word)
{
    auto* units = dynamic_cast<TzIndexSelection*>(ById(drive, 0, 960));
    ASSERT_TRUE(units && units->GetOptions());
    for (int i = 0; i < units->GetOptions()->GetCount(); ++i)
        if (units->GetOptions()->GetAsString(i).find(word) != std::string::npos) {
            units->SetValue(i, TzValueOrigin::Given);
            return;
        }
    ADD_FAILURE() << word;
}

// A connected drive in User units holds values its grid shows rounded (a count between two
// shown steps, a factor of more digits than it shows). "Copy to Offline and Save" puts it in
// a file, which is saved, closed and opened again, and whose drive holds exactly those values;
// the drive is given other values (in other units); the file's drive taken back by it (a drop
// or a paste, `dropBack`) writes exactly its first values, the units and factors before the
// values that are shown in them.
inline void ExpectCopiedBackExactly(TzObject& connected, std::span<const HeldRow> rows,
                             const std::function<TzObject*()>& copySaveAndReopen,
                             const std::function<void(TzObject*)>& dropBack,
                             const std::function<std::vector<std::string>(const std::string&)>& sentWith,
                             const std::function<void()>& clearLog)
{
    SetUnits(connected, "User");
    for (const HeldRow& row : rows) {
        TzAttribute* attribute = ById(connected, row.page, row.id);
        ASSERT_NE(attribute, nullptr) << row.id;
        SetHeld(*attribute, row.first);
    }
    // The frames of the first values, as the drive received them.
    const auto lastFrame = [&](int id) {
        const std::vector<std::string> sent = sentWith(platform::FormatC("CHP%03d", id));
        return sent.empty() ? std::string() : sent.back();
    };
    std::map<int, std::string> first;
    for (const HeldRow& row : rows)
        first[row.id] = lastFrame(row.id);

    TzObject* stored = copySaveAndReopen();
    ASSERT_NE(stored, nullptr);
    // The file's drive holds exactly what the connected drive held: its tables say so, and
    // none of its pages is read before it is taken back.
    for (const HeldRow& row : rows) {
        TzAttribute* kept = ById(*stored, row.page, row.id);
        ASSERT_NE(kept, nullptr) << row.id;
        std::string held;
        ASSERT_TRUE(StoredHeld(*kept, held)) << kept->GetName();
        EXPECT_EQ(held, HeldText(*kept, row.first)) << "stored " << kept->GetName();
    }
    SetUnits(connected, "Metric");
    for (const HeldRow& row : rows)
        SetHeld(*ById(connected, row.page, row.id), row.other);
    clearLog();
    dropBack(stored);
    for (const HeldRow& row : rows) {
        EXPECT_EQ(lastFrame(row.id), first[row.id]) << row.id;
        TzAttribute* attribute = ById(connected, row.page, row.id);
        attribute->Refresh(false);
        std::string held;
        ASSERT_TRUE(Held(*attribute, held));
        EXPECT_EQ(held, HeldText(*attribute, row.first)) << attribute->GetName();
    }
    // The units and the factors reach the drive before the values shown in them.
    std::vector<std::string> frames = sentWith("CHP");
    const auto at = [&](int id) {
        const std::string head = platform::FormatC("CHP%03d", id);
        for (std::size_t k = 0; k < frames.size(); ++k)
            if (frames[k].rfind(head, 0) == 0)
                return k;
        ADD_FAILURE() << head << " not sent";
        return frames.size();
    };
    for (const HeldRow& factor : rows)
        if (factor.id == 952 || factor.id == 954 || factor.id == 956)
            for (const HeldRow& scaled : rows)
                if (scaled.page == 0 && scaled.id < 900) {
                    EXPECT_LT(at(960), at(scaled.id)) << scaled.id;
                    EXPECT_LT(at(factor.id), at(scaled.id)) << factor.id << " before " << scaled.id;
                }
}

} // namespace tztest
