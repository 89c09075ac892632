#pragma once
// One application for all view tests, and a properties grid over an object in memory
// with the boxes shown and the warnings sent recorded.

#include "framework/model/TzIdleController.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzValRangeValidation.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "tests/framework/model/AttributeFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <memory>

namespace tztest {

inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "test_views";
    static char* argv[] = {name, nullptr};
    // A test program that made its own application keeps it.
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *running;
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A scaled integer whose next write can be made to throw.
class ThrowingLong : public TzLongAttribute {
public:
    using TzLongAttribute::TzLongAttribute;
    using TzAttribute::SetAsString;
    std::string throwText;

protected:
    bool SetGivenAsString(const std::string& text) override
    {
        if (throwText.empty())
            return TzLongAttribute::SetGivenAsString(text);
        const std::string message = throwText;
        throwText.clear();
        throw TzError(5, message);
    }
};

class GridFixture : public AttributeFixture {
protected:
    GridFixture()
    {
        App();
        grid = std::make_unique<TzPropertiesGrid>();
        grid->horizontalScrollBar()->setEnabled(false);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    ~GridFixture() override
    {
        grid.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A two-byte scaled integer of the object, stored with the value.
    template <typename Kind = ThrowingLong>
    Kind* Long(const std::string& name, int id, std::int32_t stored, const std::string& defaultText = "")
    {
        auto attribute = std::make_unique<Kind>(object.GetDevice(), 2);
        attribute->SetObject(&object);
        attribute->Define(id);
        attribute->SetName(name);
        if (!defaultText.empty())
            attribute->SetDefaultValue(defaultText);
        Store(id, stored);
        attribute->Refresh(true);
        Kind* raw = attribute.get();
        attributes.push_back(std::move(attribute));
        return raw;
    }
    // Adds the row and lays the grid out again.
    template <typename Row>
    Row* Add(Row* row)
    {
        grid->GetRows().push_back(row);
        return row;
    }
    std::string Value(int row) { return grid->GetValueRowCol(row, TzAttributeRow::kValueCol); }
    std::uint32_t Interior(int row) { return grid->GetStyleRowCol(row, TzAttributeRow::kValueCol).GetInterior(); }
    // Types the text into the row's value cell (the cell becomes current and its
    // control opens).
    void Type(int row, const std::string& text)
    {
        ASSERT_TRUE(grid->SetCurrentCell(row, TzAttributeRow::kValueCol));
        ASSERT_TRUE(grid->StartEditing());
        grid->SetControlText(text);
    }

    std::unique_ptr<TzPropertiesGrid> grid;
    std::vector<std::unique_ptr<TzAttribute>> attributes;
};

} // namespace tztest
