// Every copy rule of every page kind sets what its source holds as held: each family's drive is
// the source of a copy into a drive of its own family and of every other, its whole-number rows
// holding values past the ranges (below them, then above them), and no box comes during the
// copy; the values the target takes past its own ranges are noted for the copy's one message,
// and where the pair has copy rules at all some are. A rule that set a held value as given
// would raise the range's box for it.

#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TzDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaTDrive.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzUlongAttribute.h"
#include "framework/model/TzValueNotes.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace held_copy_rules_test {
namespace {

using namespace tztest;

struct Family {
    const char* name;
    int classId;
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.name;
}

const Family kFamilies[] = {
    {"VexaA", VexaADrive::kClassId},   {"VexaAB", VexaABDrive::kClassId}, {"VexaAD", VexaADDrive::kClassId},
    {"VexaT", VexaTDrive::kClassId},   {"VexaN", VexaNDrive::kClassId},   {"VexaNB", VexaNBDrive::kClassId},
    {"VexaNV", VexaNVDrive::kClassId}, {"VexaND", VexaNDDrive::kClassId}, {"Brenn", BrennDrive::kClassId},
    {"Pramo", PramoDrive::kClassId},   {"Solt", SoltDrive::kClassId},     {"Ostrel", OstrelDrive::kClassId},
    {"Quen", QuenDrive::kClassId},     {"Travex", TravexDrive::kClassId}, {"Fenn", TzDrive::kClassId},
};

// The questions a copy within a family of mapped objects asks (answered Yes): no refusals.
constexpr const char* kQuestions[] = {"Are you sure you want to Copy PDO Mapping?",
                                      "Are you sure you want to Copy ECAT Objects?"};

// The pairs (source, target) of two families whose copy rules give the target values of the
// source: each takes some of them past its own ranges, as a copy within a family does.
const std::set<std::pair<int, int>> kServed = {
    {PramoDrive::kClassId, BrennDrive::kClassId},   {BrennDrive::kClassId, VexaADrive::kClassId},
    {VexaNDrive::kClassId, VexaADrive::kClassId},
};

// The drive's pages and the pages below them, the drive first.
std::vector<TzObject*> Tree(TzObject& drive)
{
    std::vector<TzObject*> objects{&drive};
    for (std::size_t k = 0; k < objects.size(); ++k)
        for (TzObject* child : objects[k]->GetChildren())
            objects.push_back(child);
    return objects;
}

// Every stored whole-number row of the drive holds a value far below (`low`) or far above
// the ranges of the rows a copy maps it onto, as wide as its data size takes. The count of
// rows set.
int HoldPastRanges(TzObject& drive, bool low)
{
    int set = 0;
    for (TzObject* object : Tree(drive))
        for (TzAttribute* attribute : object->GetProperties()) {
            if (attribute->GetField() || attribute->GetAttribute() == -1)
                continue;
            if (auto* count = dynamic_cast<TzUlongAttribute*>(attribute)) {
                const std::uint32_t value = low ? 0u : (count->GetDataSize() == 1 ? 255u : 65000u);
                set += count->SetInternalValue(value) ? 1 : 0;
            } else if (auto* number = dynamic_cast<TzLongAttribute*>(attribute)) {
                const std::int32_t value = (number->GetDataSize() == 1 ? 127 : 32000) * (low ? -1 : 1);
                set += number->SetInternalValue(value) ? 1 : 0;
            }
        }
    return set;
}

class HeldCopyRules : public ::testing::TestWithParam<Family> {};

TEST_P(HeldCopyRules, EachRuleTakesTheSourcesValuesPastTheRangesWithoutABox)
{
    const Family& source = GetParam();
    VexaAFactoryScope factory;
    for (const Family& target : kFamilies) {
        for (const bool low : {true, false}) {
            SCOPED_TRACE(std::string(source.name) + " onto " + target.name + (low ? ", below" : ", above"));
            std::unique_ptr<TzObject> from(factory.factory.CreateObject(source.classId));
            std::unique_ptr<TzObject> to(factory.factory.CreateObject(target.classId));
            ASSERT_TRUE(from && to);
            from->Init();
            to->Init();
            ASSERT_GT(HoldPastRanges(*from, low), 0);
            MessageRecorder boxes;
            TzValueNotes notes;
            for (const char* question : kQuestions)
                boxes.AnswerAlways(question, platform::MsgAnswer::kYes);
            to->Copy(from.get(), true);
            std::vector<std::string> shown = boxes.Texts();
            for (const char* question : kQuestions)
                std::erase(shown, question);
            EXPECT_EQ(shown, std::vector<std::string>{});
            if (target.classId == source.classId || kServed.contains({source.classId, target.classId})) {
                EXPECT_FALSE(notes.Lines(TzValueNotes::Kind::PastRange).empty());
            }
            notes.Discard();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, HeldCopyRules, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

} // namespace
} // namespace held_copy_rules_test
