#include "framework/model/TzObject.h"

#include "framework/model/DBStorage.h"
#include "framework/model/TzCommand.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzFactory.h"
#include "framework/model/TzStorage.h"
#include "platform/MessageBox.h"

#include <algorithm>

TzFactory* TzObject::m_pFactory = nullptr;
float TzObject::s_ImportVersion = 1.0f;
int TzObject::s_NameAttributeID = -1;

TzObject::TzObject() = default;

TzObject::~TzObject()
{
    ObjectList children;
    children.swap(m_children);
    for (TzObject* child : children)
        delete child;
    UpdateAllObservers(TzUpdate::Destroying);
}

bool TzObject::IsOffLineDevice() const
{
    return m_pDevice && m_pDevice->IsOffLine();
}

DBStorage* TzObject::OffLineStorage() const
{
    if (!IsOffLineDevice())
        return nullptr;
    return dynamic_cast<DBStorage*>(m_pDevice->GetStorage());
}

// ---- Building ----------------------------------------------------------------------------

void TzObject::Init()
{
}

// ---- Sizes and counts --------------------------------------------------------------------

std::string TzObject::GetPath()
{
    return {};
}

bool TzObject::GetSize(std::int32_t& size)
{
    size = 0;
    return true;
}

bool TzObject::DoGetSize(std::int32_t& size)
{
    return SumOverTree(&TzObject::GetSize, &TzObject::DoGetSize, size);
}

bool TzObject::GetTransCount(std::int32_t& count)
{
    count = 0;
    return true;
}

bool TzObject::DoGetTransCount(std::int32_t& count)
{
    return SumOverTree(&TzObject::GetTransCount, &TzObject::DoGetTransCount, count);
}

bool TzObject::SumOverTree(bool (TzObject::*own)(std::int32_t&), bool (TzObject::*subtree)(std::int32_t&),
                           std::int32_t& total)
{
    std::int32_t sum = 0;
    if (!(this->*own)(sum))
        return false;
    for (TzObject* child : m_children) {
        std::int32_t part = 0;
        if (!(child->*subtree)(part))
            return false;
        sum += part;
    }
    total = sum;
    return true;
}

bool TzObject::Exists(TzDevice*)
{
    return m_instance != 0;
}

bool TzObject::CheckSpace(TzObject* toPlace, TzObject* replaced, std::string& message)
{
    std::int32_t freeSpace = 0;
    std::int32_t needed = 0;
    std::int32_t replacedSize = 0;
    TzStorage* storage = m_pDevice ? m_pDevice->GetStorage() : nullptr;
    bool ok = storage && storage->GetFreeSpace(freeSpace) && toPlace && toPlace->DoGetSize(needed);
    if (ok && replaced)
        ok = replaced->DoGetSize(replacedSize);
    if (!ok) {
        message = "Action failed - Unable to determine if space is available";
        return false;
    }
    if (static_cast<std::int64_t>(freeSpace) + replacedSize - needed < 0) {
        message = "Action failed - Not enough space.";
        return false;
    }
    return true;
}

bool TzObject::CheckVersion()
{
    TzStorage* storage = m_pDevice ? m_pDevice->GetStorage() : nullptr;
    if (!storage)
        return false;
    try {
        std::uint32_t version = 0;
        if (!storage->GetVersion(m_classId, m_instance, version))
            return false;
        m_version = version;
        return true;
    } catch (const TzError&) {
        return false;
    }
}

// ---- Tree and storage --------------------------------------------------------------------

void TzObject::DoSetDevice(TzDevice* device)
{
    m_pDevice = device;
    for (TzObject* child : m_children)
        child->DoSetDevice(device);
}

void TzObject::AddChild(TzObject* child, bool notify)
{
    m_children.push_back(child);
    child->SetParent(this);
    StoreChild(child);
    if (notify)
        UpdateAllObservers(TzUpdate::ChildAdded);
}

TzObject* TzObject::GetChild(int classId)
{
    TzObject* child = m_pFactory ? m_pFactory->CreateObject(classId) : nullptr;
    if (child) {
        AddChild(child, true);
        child->Init();
    }
    return child;
}

void TzObject::StoreChild(TzObject* child)
{
    if (!m_pDevice)
        return;
    if (child->Exists(m_pDevice))
        child->Attach(m_pDevice, child->GetInstance(), 0);
    else
        child->Create(m_pDevice);
    DBStorage* db = OffLineStorage();
    if (!db)
        return;
    int object = 0;
    if (!db->FindInstance(child->GetClass(), child->GetInstance(), object))
        return;
    std::vector<std::int32_t> linked;
    db->GetChildren(m_classId, m_instance, linked);
    if (std::find(linked.begin(), linked.end(), object) == linked.end())
        db->AddChild(m_classId, m_instance, object);
}

void TzObject::Create(TzDevice* device)
{
    m_pDevice = device;
    TzStorage* storage = device ? device->GetStorage() : nullptr;
    if (!storage)
        return;
    int instance = 0;
    storage->Create(m_classId, instance);
    m_instance = instance;
    if (device->IsOffLine()) {
        storage->WriteUlong(m_classId, m_instance, 1, m_version, 4);
        UpdatePropertiesOffline();
    } else {
        m_version = 0;
        if (CheckVersion())
            UpdatePropertiesOnline();
    }
    SaveAll();
    for (TzObject* child : m_children)
        StoreChild(child);
}

void TzObject::Attach(TzDevice* device, int instance, std::uint32_t version)
{
    m_pDevice = device;
    m_instance = instance;
    bool supported = true;
    if (device && device->GetVersion() < m_firstVersion) {
        m_instance = -1;
        supported = false;
    }
    if (IsOffLineDevice()) {
        if (m_instance != -1)
            UpdatePropertiesOffline();
        AttachDBChildren();
        for (TzObject* child : ObjectList(m_children))
            if (child->GetInstance() == 0)
                StoreChild(child);
    } else if (supported) {
        if (m_instance != -1) {
            if (version != 0) {
                m_version = version;
                UpdatePropertiesOnline();
            } else if (CheckVersion()) {
                UpdatePropertiesOnline();
            }
        }
        AttachOnLineChildren();
    } else {
        SetPropertiesUnsupported();
    }
    if (!m_children.empty())
        UpdateAllObservers(TzUpdate::ChildAdded);
}

void TzObject::AttachDBChildren()
{
    DBStorage* db = OffLineStorage();
    if (!db || m_classId == -1 || m_instance == -1)
        return;
    std::vector<std::int32_t> numbers;
    db->GetChildren(m_classId, m_instance, numbers);
    for (std::int32_t number : numbers) {
        int classId = 0;
        int instance = 0;
        try {
            db->FindObject(number, classId, instance);
        } catch (const TzError&) {
            platform::ShowMessageBox("Corrupted data file. Data may have been lost.");
            db->RemoveChild(m_classId, m_instance, number);
            continue;
        }
        TzObject* child = m_pFactory ? m_pFactory->CreateObject(classId) : nullptr;
        if (!child)
            continue;
        try {
            child->Init();
            child->SetInstance(instance);
        } catch (const TzError& error) {
            platform::ShowMessageBox(error.GetComboMessage());
        }
        AddChild(child, true);
    }
}

void TzObject::AttachOnLineChildren()
{
}

void TzObject::Detach()
{
    m_pDevice = nullptr;
    m_instance = 0;
    for (TzObject* child : m_children)
        child->Detach();
}

void TzObject::MoveChild(TzObject* child)
{
    if (TzObject* oldParent = child->GetParent())
        oldParent->RemoveChild(child);
    m_children.push_back(child);
    child->SetParent(this);
    UpdateAllObservers(TzUpdate::ChildAdded);
    if (DBStorage* db = OffLineStorage()) {
        int object = 0;
        if (db->FindInstance(child->GetClass(), child->GetInstance(), object))
            db->AddChild(m_classId, m_instance, object);
    }
}

void TzObject::RemoveChild(TzObject* child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    DBStorage* db = OffLineStorage();
    if (db && child->GetInstance() != -1) {
        int object = 0;
        if (db->FindInstance(child->GetClass(), child->GetInstance(), object))
            db->RemoveChild(m_classId, m_instance, object);
    }
    m_children.erase(std::find(m_children.begin(), m_children.end(), child));
    child->SetParent(nullptr);
    UpdateAllObservers(TzUpdate::ChildRemoved);
}

void TzObject::Remove()
{
    while (!m_children.empty()) {
        TzObject* child = m_children.front();
        child->Remove(); // unlinks itself from this object
        std::erase(m_children, child);
        delete child;
    }
    if (m_pParent)
        m_pParent->RemoveChild(this);
    TzStorage* storage = m_pDevice ? m_pDevice->GetStorage() : nullptr;
    if (m_instance > 0 && storage)
        storage->Delete(m_classId, m_instance);
    m_pDevice = nullptr;
    m_instance = 0;
}

void TzObject::Copy(TzObject*, bool)
{
}

void TzObject::Refresh()
{
}

void TzObject::RefreshAttr()
{
}

void TzObject::SaveAll()
{
    for (TzObject* child : m_children)
        child->SaveAll();
}

void TzObject::UpdatePropertiesOffline()
{
}

void TzObject::UpdatePropertiesOnline()
{
    for (TzCommand* command : m_commands)
        if (command->GetService() != 0)
            command->CheckSupported();
}

void TzObject::SetPropertiesUnsupported()
{
    for (TzCommand* command : m_commands) {
        command->SetSupported(false);
        command->Define(0);
    }
}

// ---- Lookups -----------------------------------------------------------------------------

TzObject* TzObject::FindChild(const std::string&)
{
    return nullptr;
}

TzAttribute* TzObject::FindAttribute(const std::string&, std::size_t&)
{
    return nullptr;
}

std::string TzObject::FindDataType(const std::string&)
{
    return "UNKNOWN";
}
