/*
 * Names a directory and builds its path on top of its parent's; both initialisers define the same
 * name attribute, but only Init attaches checks to it.
 */
#include "drives/programs/TzFolder.h"

#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzValIllegalChars.h"
#include "framework/model/TzValStringLength.h"
#include "framework/model/TzValUniqueName.h"

TzFolder::TzFolder()
{
    SetClass(-200);
    SetVersion(1);
}

void TzFolder::Init()
{
    TzObject::Init();
    TzStringAttribute* name = GetName();
    name->Define(kNameId);
    name->SetName("Name");
    name->AddValidation(new TzValIllegalChars());
    name->SetLengthValidation(new TzValStringLength(8, 1));
    name->AddValidation(new TzValUniqueName());
}

void TzFolder::InitPlain(const std::string& text)
{
    TzObject::Init();
    GetName()->Define(kNameId);
    GetName()->SetValue(text);
}

std::string TzFolder::GetPath()
{
    // An empty parent path adds no slash, so a top folder named "Programs" gives "Programs.dir",
    // and under a parent path of "A" it gives "A/Programs.dir".
    std::string path = GetParent() ? GetParent()->GetPath() : std::string();
    if (!path.empty())
        path += '/';
    path += GetName() ? GetName()->GetValue() : std::string();
    if (!m_extension.empty())
        path += "." + m_extension;
    return path;
}
