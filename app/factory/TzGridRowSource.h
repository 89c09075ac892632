#pragma once
// What a page object hands the row factory for the rows whose classes or data belong to its
// family: the channel rows over the page's signal list (analog outputs, fault traces), the
// motor list of a motor or drive object, and the value rows of a program variable. A page
// derives from this beside TzObject and overrides what it has; the factory finds it by a
// cross cast of the attribute's owner.

#include <string>

class TzAttribute;
class TzGridRow;
class TzMotorRS;
class TzRowHeader;

class TzGridRowSource {
public:
    virtual ~TzGridRowSource() = default;

    // The family's channel row for the attribute over the page's option list; null when
    // the page has none.
    virtual TzGridRow* CreateChannelRow(TzAttribute* attribute)
    {
        (void)attribute;
        return nullptr;
    }
    // The motor-table recordset and the motor-database filter of a motor or drive object.
    virtual TzMotorRS* GetMotorRS() { return nullptr; }
    virtual std::string GetMotorFilter() { return {}; }
    // The value row of a program variable with the header the factory chose (null or a
    // static "Value" header); null when the owner has no row class of its own.
    virtual TzGridRow* CreateVarValueRow(TzAttribute* attribute, TzRowHeader* header)
    {
        (void)attribute;
        (void)header;
        return nullptr;
    }
};
