/*
 * Gives a program file its power-up choice, which the object owns and Init fills in and registers
 * as a property.
 */
#include "drives/programs/TzProgram.h"

#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzLongOptions.h"

TzProgram::TzProgram() : m_powerupMode(std::make_unique<TzIndexSelection>(GetDevice()))
{
    SetClass(kClassId);
}

// Defined here because deleting the selection needs its full type, which the header only declares.
TzProgram::~TzProgram() = default;

void TzProgram::Init()
{
    TzFile::Init();
    SetClass(kClassId);
    auto* options = new TzLongOptions(this, 1);
    options->Add(0, "Idle");
    options->Add(1, "Run");
    m_powerupMode->SetOptions(options);
    m_powerupMode->SetObject(this);
    m_powerupMode->Define(0x83);
    m_powerupMode->SetName("Powerup Mode");
    m_powerupMode->SetValue(0);
    AddProperty(m_powerupMode.get());
}
