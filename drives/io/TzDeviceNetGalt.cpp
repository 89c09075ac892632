/*
 * Builds the DeviceNet page of a Galt drive from one array variable of the drive's variables list.
 * A static table describes the array element by element; Init walks it, creates a plain value or a
 * selection for each entry, and files it under the properties or the status. The position in the
 * table is the array index throughout, so table, array and m_values must keep the same order.
 */
#include "drives/io/TzDeviceNetGalt.h"

#include "drives/models/TzLumeq.h"
#include "drives/programs/TzVarOptions.h"
#include "drives/programs/TzVarValueAttribute.h"
#include "drives/programs/TzVarValueIndexSelection.h"
#include "drives/programs/TzVariable.h"
#include "drives/programs/TzVariablesList.h"
#include "framework/model/TzRangeValidation.h"
#include "framework/model/TzStringAttribute.h"

#include <string>

namespace {

// Does not own its text, so the characters must outlive the table.
struct Choice {
    int value;
    const char* text;
};
struct Element {
    const char* name;
    std::vector<Choice> choices; // none: a plain value
    bool status;
};

// Built once, on the first call, and shared by all pages.
const std::vector<Element>& Elements()
{
    // Static because the choices keep c_str() pointers into these strings. The vector is complete
    // before a pointer is taken and must not change afterwards.
    static const std::vector<std::string> transmit = [] {
        std::vector<std::string> texts;
        for (int i = 9; i <= 16; ++i)
            texts.push_back("Assembly Instance " + std::to_string(i));
        return texts;
    }();
    static const std::vector<std::string> receive = [] {
        std::vector<std::string> texts;
        for (int i = 1; i <= 8; ++i)
            texts.push_back("Assembly Instance " + std::to_string(i));
        return texts;
    }();
    static const std::vector<Element> elements = [] {
        const std::vector<Choice> faultAction{{0, "Fault E14"}, {1, "Ignore"}};
        std::vector<Choice> transmitChoices{{0, "No Data Produced"}};
        std::vector<Choice> receiveChoices{{0, "No Data Consumed"}};
        // Value 0 is the "No Data" entry, so the instances start at 1: transmit value 1 is
        // instance 9 and value 8 is instance 16, while receive value 1 is instance 1.
        for (std::size_t i = 0; i < 8; ++i) {
            transmitChoices.push_back({static_cast<int>(i) + 1, transmit[i].c_str()});
            receiveChoices.push_back({static_cast<int>(i) + 1, receive[i].c_str()});
        }
        // The order is the array's: "Node Address" is element 0, "Server Version" element 9.
        // Inserting an entry shifts the ones after it to other elements.
        return std::vector<Element>{
            {"Node Address", {}, false},
            {"Data Rate", {{0, "125kps"}, {1, "250kps"}, {2, "500kps"}, {3, "Autobaud"}}, false},
            {"Module Fault Action", faultAction, false},
            {"Idle Fault Action", faultAction, false},
            {"Comm Fault Action", faultAction, false},
            {"I/O Transmit Select", transmitChoices, false},
            {"I/O Receive Select", receiveChoices, false},
            {"Fault Status", {{0, "No Fault"}, {1, "Idle Fault"}, {2, "Comm Fault"}}, true},
            {"Loader Version", {}, true},
            {"Server Version", {}, true},
        };
    }();
    return elements;
}

} // namespace

TzDeviceNetGalt::TzDeviceNetGalt()
{
    SetClass(kClassId);
}

TzDeviceNetGalt::~TzDeviceNetGalt() = default;

void TzDeviceNetGalt::Init()
{
    TzObject::Init();
    SetClass(kClassId);
    GetName()->SetValue("Device Net", TzValueOrigin::Own);
    // If the parent is no TzLumeq, or it has no variables list, array is null; the attributes are
    // still created, so the indexes stay valid.
    auto* root = dynamic_cast<TzLumeq*>(GetParent());
    TzVariable* array = root && root->GetVariablesList() ? root->GetVariablesList()->FindVariable(kArrayName) : nullptr;
    m_values.clear();
    int element = 0;
    for (const Element& definition : Elements()) {
        std::unique_ptr<TzAttribute> value;
        if (definition.choices.empty()) {
            auto plain = std::make_unique<TzVarValueAttribute>(GetDevice());
            plain->SetObject(this);
            plain->Bind(array, element);
            // Element 0 is the node address, and DeviceNet allows addresses 0 to 63.
            if (element == 0) {
                auto* range = new TzRangeValidation();
                range->SetMin(0);
                range->SetMax(63);
                plain->SetRangeValidation(range);
                plain->Refresh(false);
            }
            value = std::move(plain);
        } else {
            auto choice = std::make_unique<TzVarValueIndexSelection>(GetDevice());
            auto* options = new TzVarOptions(this, array ? array->GetElement(element) : nullptr);
            for (const Choice& c : definition.choices)
                options->Add(c.value, c.text);
            // The options must be set before Refresh, which selects among them.
            choice->SetObject(this);
            choice->SetOptions(options);
            // The element's value picks the option; a value no option has leaves the first.
            choice->Refresh(false);
            value = std::move(choice);
        }
        value->SetName(definition.name);
        if (definition.status) {
            value->SetWritable(false);
            AddStatus(value.get());
        } else {
            AddProperty(value.get());
        }
        // Moved last, since value is empty afterwards. The attribute itself stays at its address,
        // so the pointers registered above remain good.
        m_values.push_back(std::move(value));
        ++element;
    }
}

// Takes the array index, 0 to 9 after Init, and returns null outside the range or before Init. The
// page keeps ownership.
TzAttribute* TzDeviceNetGalt::GetElement(int element) const
{
    if (element < 0 || element >= static_cast<int>(m_values.size()))
        return nullptr;
    return m_values[static_cast<std::size_t>(element)].get();
}
