#include "drives/motor/PramoMotor.h"

#include "drives/models/PramoMotorModels.h"
#include "drives/models/TzBootDrive.h"
#include "drives/motor/TzMotorPage.h"
#include "framework/model/TzDevice.h"

PramoMotor::PramoMotor()
{
    SetClass(kClassId);
    SetMotorFilter(boot_mode::IsEngineeringMode() ? serial_motor::kPramoEngineeringFilter
                                                  : serial_motor::kPramoFilter);
}

void PramoMotor::Init()
{
    SoltMotor::Init();
    SetClass(kClassId);
    SetVersion(256);
    TzIndexSelection& models = GetCatalogueModel();
    models.SetOptions(drive_param::MakeOptions(this, pramo::Catalogue().Options()));
    if (const char* first = pramo::Catalogue().DefaultModel())
        models.SetAsString(first, TzValueOrigin::Own);
    models.UpdateDefaultValue();
    Observe(&models);
}

void PramoMotor::OnOwnUpdate(TzAttribute* subject)
{
    SoltMotor::OnOwnUpdate(subject);
    if (subject != &GetCatalogueModel())
        return;
    // On line the drive keeps its own model text.
    TzDevice* device = GetDevice();
    if (!device || !device->IsOffLine())
        return;
    // A selection that holds none of its models (no catalogue installed) names no model.
    if (!GetCatalogueModel().HoldsOption())
        return;
    const std::string selected = GetCatalogueModel().GetAsString();
    if (!motor_page::SameModel(selected, GetModelAttribute().GetAsString()))
        GetModelAttribute().SetAsString(selected, TzValueOrigin::Own);
}
