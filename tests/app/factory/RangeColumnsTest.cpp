// The Min and Max columns of every row whose range is in shown units (a plain range
// check, which takes the typed number as it stands), over every family: each drive made
// as the program makes it and every other object of the program, each attribute given the
// row the row factory builds for it in a properties grid, and the two columns' texts held
// against what the row's check (the attribute's Validate: its range and its data size)
// accepts. A column says the accepted limit in the units the row shows, rounded to the
// decimals it shows.

#include "app/factory/TzMasterRowFactory.h"
#include "drives/models/BrennDrive.h"
#include "drives/models/OstrelDrive.h"
#include "drives/models/PramoDrive.h"
#include "drives/models/QuenDrive.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/TravexDrive.h"
#include "drives/models/TzDrive.h"
#include "drives/models/TzLumeq.h"
#include "drives/models/VexaABDrive.h"
#include "drives/models/VexaADDrive.h"
#include "drives/models/VexaADrive.h"
#include "drives/models/VexaNBDrive.h"
#include "drives/models/VexaNDDrive.h"
#include "drives/models/VexaNDrive.h"
#include "drives/models/VexaNVDrive.h"
#include "drives/models/VexaTDrive.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzValRangeValidation.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "platform/CText.h"
#include "tests/drives/models/VexaAFactoryScope.h"
#include "tests/support/MessageRecorder.h"
#include "tests/drives/motor/MotorSetupTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace range_columns_test {
namespace {

using namespace tztest;

constexpr int kMinCol = 9;
constexpr int kMaxCol = 10;

// Every family: the thirteen of the serial scan, Solt, both Fenn types and Galt.
const int kFamilies[] = {VexaADrive::kClassId,  VexaABDrive::kClassId, VexaADDrive::kClassId, VexaTDrive::kClassId,
                         VexaNDrive::kClassId,  VexaNBDrive::kClassId, VexaNDDrive::kClassId, VexaNVDrive::kClassId,
                         OstrelDrive::kClassId, TravexDrive::kClassId, QuenDrive::kClassId,   BrennDrive::kClassId,
                         PramoDrive::kClassId,  SoltDrive::kClassId,   TzDrive::kClassId,     TzDrive::kIndexingClassId,
                         TzLumeq::kClassId};

// The attributes of the object and of its children, each once.
void Collect(TzObject& object, std::vector<TzAttribute*>& attributes)
{
    for (TzObject::AttributeList* list : {&object.GetProperties(), &object.GetStatus(), &object.GetMiscAttributes()})
        for (TzAttribute* attribute : *list)
            if (std::find(attributes.begin(), attributes.end(), attribute) == attributes.end())
                attributes.push_back(attribute);
    for (TzObject* child : object.GetChildren())
        Collect(*child, attributes);
}

// The classes of the object and of its children.
void ClassesOf(TzObject& object, std::set<int>& classes)
{
    classes.insert(object.GetClass());
    for (TzObject* child : object.GetChildren())
        ClassesOf(*child, classes);
}

// The place of a column's text that its last shown decimal stands for (1 without decimals).
double Step(const std::string& text)
{
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(text.size() - point - 1));
}

struct RangeColumns : MotorDatabaseTest {
    MessageRecorder boxes;
    VexaAFactoryScope factory;
    TzMasterRowFactory rows;

    // Whether the row's check takes the number.
    bool Accepts(TzAttribute& attribute, double value)
    {
        return attribute.Validate(platform::FormatC("%.17g", value));
    }
    // The column's text is the limit the check accepts on that side (-1 the minimum, 1 the
    // maximum), to half of its last shown decimal: the number so far inside is taken, the
    // one so far outside refused. A blank text (one a row gives) states no limit.
    void ExpectTheLimit(TzAttribute& attribute, const std::string& text, int outward)
    {
        if (text.find_first_not_of(' ') == std::string::npos)
            return;
        char* end = nullptr;
        const double limit = std::strtod(text.c_str(), &end);
        ASSERT_EQ(*end, '\0') << text << " is a number";
        const double half = Step(text) / 2;
        EXPECT_TRUE(Accepts(attribute, limit - outward * half)) << text;
        EXPECT_FALSE(Accepts(attribute, limit + outward * (half + std::max(1.0, std::fabs(limit)) * 1e-9))) << text;
    }
};

TEST_F(RangeColumns, EveryShownRangeRowShowsTheLimitsItsCheckAccepts)
{
    // Every family's drive with its pages (a Fenn drive also with its DeviceNet option's),
    // then each other object of the program, on its own.
    std::vector<std::unique_ptr<TzObject>> objects;
    std::set<int> classes;
    const auto add = [&](int type, bool deviceNet) {
        TzObject* object = factory.factory.CreateObject(type);
        ASSERT_NE(object, nullptr) << type;
        objects.emplace_back(object);
        if (deviceNet)
            static_cast<TzDrive*>(object)->SetProductType(TzDrive::kDeviceNetBit);
        object->Init();
        ClassesOf(*object, classes);
    };
    for (int family : kFamilies)
        add(family, false);
    for (int fenn : {TzDrive::kClassId, TzDrive::kIndexingClassId})
        add(fenn, true);
    for (const TzMasterFactory::TypeId& type : TzMasterFactory::TypeIds())
        if (!classes.count(type.id) && factory.factory.IsRegistered(type.id))
            add(type.id, false);
    int checked = 0;
    for (const std::unique_ptr<TzObject>& object : objects) {
        SCOPED_TRACE(::testing::Message() << "object " << object->GetClass());
        std::vector<TzAttribute*> attributes;
        Collect(*object, attributes);
        TzPropertiesGrid grid;
        std::vector<TzAttribute*> ranged;
        for (TzAttribute* attribute : attributes) {
            TzRangeValidation* range = attribute->GetRangeValidation();
            if (!range || dynamic_cast<TzValRangeValidation*>(range))
                continue;
            TzGridRow* row = rows.CreateRow(attribute, false);
            if (!row)
                row = rows.CreateRow(attribute, true);
            if (!row)
                continue;
            grid.GetRows().push_back(row);
            ranged.push_back(attribute);
        }
        grid.UpdateRows();
        for (std::size_t i = 0; i < ranged.size(); ++i) {
            TzAttribute& attribute = *ranged[i];
            const int row = static_cast<int>(i) + 1;
            const std::string min = grid.GetValueRowCol(row, kMinCol);
            const std::string max = grid.GetValueRowCol(row, kMaxCol);
            SCOPED_TRACE(attribute.GetName() + " [" + min + ", " + max + "] on " +
                         std::to_string(attribute.GetObject() ? attribute.GetObject()->GetClass() : 0));
            ++checked;
            ExpectTheLimit(attribute, min, -1);
            ExpectTheLimit(attribute, max, 1);
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace range_columns_test
