// Composite parameters (a text of hexadecimal digits, each digit or pair a setting of its
// own) over every family: every composite of the drive and its pages held at a text whose
// digits the fields' options do not name ("7777", "ABCD") or at option values other than
// the defaults ("1111"), the drive's fields following it as after a read. The file keeps
// each text as it was held, and a copy into another drive of the family gives each
// composite the source's text, in the database and after the file is opened again. The file
// is checked through its tables: no page of either drive is read before the copy.

#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaTDrive.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"
#include "tests/drives/models/CompositeCopyRules.h"
#include "tests/support/CompositeTexts.h"
#include "tests/support/OffLineFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace composite_copy_test {
namespace {

using namespace tztest;

// The fourteen families with composites (the Fenn and Galt drives have none).
const int kFamilies[] = {VexaADrive::kClassId,  VexaABDrive::kClassId, VexaADDrive::kClassId, VexaTDrive::kClassId,
                         VexaNDrive::kClassId,  VexaNBDrive::kClassId, VexaNDDrive::kClassId, VexaNVDrive::kClassId,
                         OstrelDrive::kClassId, TravexDrive::kClassId, QuenDrive::kClassId,   BrennDrive::kClassId,
                         PramoDrive::kClassId,  SoltDrive::kClassId};

// Texts whose digits no option names, and option values other than the defaults.
const char* const kPatterns[] = {"7777", "ABCD", "1111"};

struct CompositeCopy : MotorDatabaseTest {
    VexaAFactoryScope factory;
};

TEST_F(CompositeCopy, EveryCompositeIsSavedAndCopiedAsItIsHeld)
{
    for (int family : kFamilies) {
        for (const char* pattern : kPatterns) {
            SCOPED_TRACE(::testing::Message() << "family " << family << ", " << pattern);
            OffLineFile file;
            TzObject* from = factory.factory.CreateObject(family);
            TzObject* to = factory.factory.CreateObject(family);
            ASSERT_NE(from, nullptr);
            from->Init();
            to->Init();
            file.Add(from);
            file.Add(to);
            HoldPattern(*from, pattern);
            const CompositeTexts held = StoredTextsOf(StoredFile(file.Db().GetTmpName()), *from);
            // The target holds other texts of the same lengths.
            HoldPattern(*to, "0000");

            // Saved and opened again, the source holds what it held: the file's tables say so,
            // and no page of either drive is read before the copy.
            TzKestFolder& root = file.SaveAndReopen();
            ASSERT_EQ(root.GetChildren().size(), 2u);
            TzObject* source = root.GetChildren()[0];
            TzObject* target = root.GetChildren()[1];
            // (The composites of the file's drive: its firmware may not have some of those
            // the new drive had.)
            const CompositeTexts saved = StoredTextsOf(StoredFile(file.Db().GetTmpName()), *source);
            ASSERT_FALSE(saved.empty());
            CompositeTexts kept;
            for (const auto& [key, text] : held)
                if (saved.contains(key))
                    kept[key] = text;
            EXPECT_EQ(Differences(kept, saved), std::vector<std::string>{}) << "saved";

            target->Copy(source, true);
            const StoredFile after(file.Db().GetTmpName());
            const CompositeTexts copied = StoredTextsOf(after, *target);
            EXPECT_EQ(copied.size(), saved.size());
            const CompositeTexts expected = Copied(family, saved);
            EXPECT_EQ(Differences(expected, copied), std::vector<std::string>{}) << "copied";
            EXPECT_EQ(Differences(saved, StoredTextsOf(after, *source)), std::vector<std::string>{})
                << "the source after the copy";

            TzKestFolder& again = file.SaveAndReopen();
            ASSERT_EQ(again.GetChildren().size(), 2u);
            EXPECT_EQ(Differences(expected, StoredTextsOf(StoredFile(file.Db().GetTmpName()), *again.GetChildren()[1])),
                      std::vector<std::string>{})
                << "the copy saved";
        }
    }
}


// A copy from a drive of another family: the copy rules give the target's composites the
// source's characters or values of their own, never the character of a setting on its
// invalid entry (F): the sources hold 7777 or ABCD, the targets 0000.
TEST_F(CompositeCopy, ACopyFromAnotherFamilyWritesNoInvalidEntry)
{
    const std::pair<int, int> pairs[] = {
        {VexaADrive::kClassId, VexaNDrive::kClassId},  {VexaADrive::kClassId, BrennDrive::kClassId},
        {VexaADDrive::kClassId, VexaNDrive::kClassId}, {VexaADDrive::kClassId, BrennDrive::kClassId},
        {VexaNDrive::kClassId, VexaADrive::kClassId},  {VexaNDrive::kClassId, BrennDrive::kClassId},
        {VexaNBDrive::kClassId, VexaADrive::kClassId}, {VexaNVDrive::kClassId, VexaADrive::kClassId},
        {BrennDrive::kClassId, PramoDrive::kClassId},
    };
    for (const auto& [family, sourceFamily] : pairs) {
        for (const char* pattern : {"7777", "ABCD"}) {
            SCOPED_TRACE(::testing::Message() << "family " << family << " from " << sourceFamily << ", " << pattern);
            OffLineFile file;
            TzObject* from = factory.factory.CreateObject(sourceFamily);
            TzObject* to = factory.factory.CreateObject(family);
            ASSERT_TRUE(from && to);
            from->Init();
            to->Init();
            file.Add(from);
            file.Add(to);
            HoldPattern(*from, pattern);
            HoldPattern(*to, "0000");
            const CompositeTexts before = TextsOf(*to);
            // The characters the source's composites hold, by parameter and position.
            std::map<int, std::string> held;
            for (const CompositeAt& at : CompositesOf(*from))
                held[at.composite->GetAttribute()] = at.composite->GetInternalAsString();
            to->Copy(from, true);
            for (const CompositeAt& at : CompositesOf(*to)) {
                const std::string now = at.composite->GetInternalAsString();
                const std::string& was = before.at(at.key);
                const auto source = held.find(at.composite->GetAttribute());
                for (std::size_t c = 0; c < now.size(); ++c) {
                    const bool sources = source != held.end() && c < source->second.size() && now[c] == source->second[c];
                    EXPECT_TRUE(now[c] != 'F' || now[c] == was[c] || sources)
                        << at.key << ": " << now << " (was " << was << ", the source "
                        << (source != held.end() ? source->second : std::string("none")) << ")";
                }
            }
        }
    }
}

}  // namespace
}  // namespace composite_copy_test
