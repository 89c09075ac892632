#include "drives/motor/PramoMotor.h"

#include "drives/models/PramoMotorModels.h"
#include "framework/model/TzLongOptions.h"

PramoMotor::PramoMotor()
{
    SetClass(kClassId);
}

void PramoMotor::Init()
{
    SoltMotor::Init();
    SetClass(kClassId);
    SetVersion(256);
    MotorCatalogue& catalogue = pramo::Catalogue();
    auto* models = new TzLongOptions(this, 4);
    for (const MotorModel& model : catalogue.Models())
        models->Add(static_cast<std::int32_t>(model.code), model.name);
    m_catalogueModel.SetObject(this);
    m_catalogueModel.Define(1);
    m_catalogueModel.SetName("Motor Model");
    m_catalogueModel.SetOptions(models);
    if (const char* first = catalogue.DefaultModel())
        m_catalogueModel.SetAsString(first);
    // The catalogue's model heads the page and is re-read first.
    std::vector<TzAttribute*>& properties = GetProperties();
    properties.insert(properties.begin(), &m_catalogueModel);
}
