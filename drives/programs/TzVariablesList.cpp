/*
 * Lists the global variables a drive holds as child objects and finds one of them by name. On
 * line, the instance numbers read through the device's storage each become a TzVariable child; if
 * that list cannot be read, the user is told and no child is added.
 */
#include "drives/programs/TzVariablesList.h"

#include "drives/programs/TzVariable.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStorage.h"
#include "framework/model/TzStringAttribute.h"

TzVariablesList::TzVariablesList()
{
    SetClass(kClassId);
    SetVersion(1);
}

void TzVariablesList::Init()
{
    InitPlain("Global Variables");
    SetClass(kClassId);
    SetVersion(1);
}

std::string TzVariablesList::GetPath()
{
    const std::string parent = GetParent() ? GetParent()->GetPath() : std::string();
    return parent.empty() ? "Arrays" : parent + "/Arrays";
}

void TzVariablesList::AttachOnLineChildren()
{
    TzStorage* storage = GetDevice() ? GetDevice()->GetStorage() : nullptr;
    if (!storage)
        return;
    std::vector<std::int32_t> instances;
    try {
        if (!storage->GetInstanceList(TzVariable::kClassId, instances))
            return;
    } catch (const TzError& error) {
        TzMsgBox().Show("Error reading the list of variables in the drive.\n" + error.GetMessage());
        return;
    }
    for (std::int32_t instance : instances) {
        auto* variable = new TzVariable;
        try {
            variable->Init();
            variable->SetInstance(instance);
        } catch (const TzError& error) {
            TzMsgBox().Show(error.GetComboMessage());
        }
        // This stands outside the try block, so a variable whose Init or SetInstance threw is
        // still listed, after its message.
        AddChild(variable, true);
    }
}

TzVariable* TzVariablesList::FindVariable(const std::string& name) const
{
    // Children of another type and variables without a name attribute are passed over. When two
    // variables share a name, the first in child order is returned.
    for (TzObject* child : GetChildren())
        if (auto* variable = dynamic_cast<TzVariable*>(child))
            if (variable->GetName() && variable->GetName()->GetValue() == name)
                return variable;
    return nullptr;
}
