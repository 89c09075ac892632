#include "app/shell/TzClassNames.h"

#include "app/factory/TzMasterFactory.h"
#include "app/services/AppServices.h"
#include "app/services/TzAppModes.h"
#include "app/shell/TzAppCommands.h"
#include "app/shell/TzAppStrings.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "drives/models/TzDrive.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzStringTable.h"
#include "platform/CText.h"

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace class_names {
namespace {

// The classes whose objects take their names from what they hold (a program, a file, a
// variable the user names, a folder), by what they are: the string table's ids of the texts.
constexpr std::pair<int, int> kKinds[] = {
    {8, 39068},     // a program
    {24, 39069},    // a global variable
    {-159, 39070},  // a file
    {-198, 39070},  {-197, 39070}, {-184, 39070}, {5, 39070},
    {-155, 39071},  // a cam file
    {-181, 39073},  // a folder
    {12, 39080},    // the Galt drive's drive object
    {22, 39081},    // an analog input of a Galt drive
    {23, 39082},    // an analog output
    {25, 39083},    // a sequencer frame of a Galt drive
};
// The pages a drive's tree names as it shows them, by what they are: the kind of the
// factory's table the class is of (its class name after the family's).
constexpr std::pair<std::string_view, int> kPageKinds[] = {
    {"PDOMapMode", 39074},           {"PDOMap0", 39075},
    {"Operation", 39076},            {"VelocityControlPanel", 39077},
    {"IndexingControlPanel", 39078}, {"IndexingTeachingPanel", 39079},
};
constexpr int kDriveKindText = 39055;  // "%s drive"
constexpr int kIndexTableText = 39056;
constexpr int kIndexTable = 0;         // every network drive's placeholder of an index table
constexpr int kGroupNameId = 4676;     // "Group 0 : Basic" ... "Group 5 : Auxiliary"
constexpr int kGroups = 6;

std::string NameOf(const TzObject& object)
{
    TzStringAttribute* name = const_cast<TzObject&>(object).GetName();
    return name ? name->GetValue() : std::string();
}

// A page's name as a drive makes it, and the attribute a stored page keeps its name under
// (-1 for one that keeps none).
struct PageName {
    std::string name;
    int attribute = -1;
};

// The names of the objects a drive holds once initialised, by class: the pages only their
// owners make.
void CollectBelow(const TzObject& owner, std::map<int, PageName>& names)
{
    for (const TzObject* child : const_cast<TzObject&>(owner).GetChildren()) {
        TzStringAttribute* name = const_cast<TzObject*>(child)->GetName();
        if (const std::string text = NameOf(*child); !text.empty())
            names.emplace(child->GetClass(), PageName{text, name ? name->GetAttribute() : -1});
        CollectBelow(*child, names);
    }
}

// What names kept were made under: a master factory by the classes it makes (any other
// factory by itself), the language table and the application's modes. An object made and
// initialised under the same gives the same pages and names.
class Source {
public:
    Source() = default;
    explicit Source(TzFactory* factory) : m_strings(TzStringTable::ModuleTable()), m_modes(ModesNow())
    {
        if (const TzMasterFactory* master = MasterOf(factory))
            m_creators = std::make_unique<TzMasterFactory::Creators>(master->GetCreators());
        else
            m_factory = factory;
    }
    bool Matches(TzFactory* factory) const
    {
        if (m_strings != TzStringTable::ModuleTable() || m_modes != ModesNow())
            return false;
        if (const TzMasterFactory* master = MasterOf(factory))
            return m_creators && *m_creators == master->GetCreators();
        return !m_creators && m_factory == factory;
    }

private:
    using Modes = std::array<int, 20>;
    static Modes ModesNow()
    {
        const TzAppModes* m = app_services::Modes();
        if (!m)
            return {};
        return {1,
                m->m_bTestMode, m->m_bEngMode, m->m_bMfgMode, m->m_bBlobMode, m->m_bZyn, m->m_bAdmin,
                m->m_bDravo,    m->m_bTarsk,   m->m_bHbr,     m->m_bWexo,     m->m_bMulti, m->m_bScopeLog,
                m->m_bSercos,   m->m_bLinear,  m->m_bQuiet,   m->m_bSorn,     m->m_bKadd, m->m_nScopeLogCount,
                m->GetLanguage()};
    }
    static const TzMasterFactory* MasterOf(TzFactory* factory)
    {
        return factory && typeid(*factory) == typeid(TzMasterFactory) ? static_cast<TzMasterFactory*>(factory)
                                                                       : nullptr;
    }

    TzFactory* m_factory = nullptr;
    std::unique_ptr<const TzMasterFactory::Creators> m_creators;
    std::pair<const TzResourceString*, std::size_t> m_strings{nullptr, 0};
    Modes m_modes{};
};

// What was made under each source met (a few: the modes of the program and of its loader
// differ), the oldest dropped beyond them.
template <typename Kept>
class BySource {
public:
    Kept& For(TzFactory* factory)
    {
        for (auto& [source, kept] : m_kept)
            if (source.Matches(factory))
                return kept;
        if (m_kept.size() == kMost)
            m_kept.pop_front();
        return m_kept.emplace_back(Source(factory), Kept{}).second;
    }

private:
    static constexpr std::size_t kMost = 8;
    std::list<std::pair<Source, Kept>> m_kept;
};

// The names of the pages the drives make, for the factory: a drive of each class the Insert
// commands make, initialised (which reads nothing but its own tables), one after the other
// until one holds an object of the class asked for. What a drive gave is kept, so each drive
// is made once for the factory, and the first drive (in the factory's order) that holds the
// class names it, as when every drive is made at once. A drive so made gives the same pages
// and names for as long as the same classes are made and the same language table is
// installed, under the same modes: what was kept stands for a later master factory that
// makes the same classes (each open of a file makes its own), and is made anew under
// another source (`BySource`).
class PageNames {
public:
    const PageName* Find(int classId)
    {
        TzFactory* factory = TzObject::GetFactory();
        Kept& kept = m_kept.For(factory);
        const std::vector<TzMasterFactory::TypeId>& types = TzMasterFactory::TypeIds();
        for (;;) {
            if (const auto found = kept.names.find(classId); found != kept.names.end())
                return &found->second;
            if (!factory || kept.next >= types.size())
                return nullptr;
            Collect(*factory, types[kept.next++].id, kept.names);
        }
    }

private:
    static void Collect(TzFactory& factory, int typeId, std::map<int, PageName>& names)
    {
        const unsigned insert = TzOffLineDBNodeMgr::InsertCommandOf(typeId);
        if (!insert || insert == TzOffLineDBNodeMgr::kInsertProject || !factory.Makes(typeId))
            return;
        const std::unique_ptr<TzObject> drive(factory.CreateObject(typeId));
        if (!drive)
            return;
        // A Fenn drive makes its DeviceNet page where its product type has the option.
        if (auto* fenn = dynamic_cast<TzDrive*>(drive.get()))
            fenn->SetProductType(TzDrive::kDeviceNetBit);
        const TzMsgBox::Untold untold;
        try {
            drive->Init();
        } catch (const TzError&) {
        }
        CollectBelow(*drive, names);
    }

    struct Kept {
        std::map<int, PageName> names;
        std::size_t next = 0;
    };
    BySource<Kept> m_kept;
};

// The name attribute and name of a new object of each class the master factory makes, made
// once under the same classes, language table and modes (`TzFactory::NameOfMade`).
class MadeNames {
public:
    bool Find(TzMasterFactory& factory, int classId, int& attribute, std::string& name)
    {
        std::unordered_map<int, Made>& names = m_kept.For(&factory);
        auto found = names.find(classId);
        if (found == names.end()) {
            Made made;
            made.made = factory.TzFactory::NameOfMade(classId, made.attribute, made.name);
            found = names.emplace(classId, std::move(made)).first;
        }
        if (!found->second.made)
            return false;
        attribute = found->second.attribute;
        name = found->second.name;
        return true;
    }

private:
    struct Made {
        bool made = false;
        int attribute = -1;
        std::string name;
    };
    BySource<std::unordered_map<int, Made>> m_kept;
};

const PageName* PageOf(int classId)
{
    static PageNames names;
    return names.Find(classId);
}

} // namespace

std::string InsertKind(int classId)
{
    const unsigned insert = TzOffLineDBNodeMgr::InsertCommandOf(classId);
    const TzAppCommands::Command* command = insert ? TzAppCommands::Find(insert) : nullptr;
    std::string kind = command ? TzAppCommands::ToolTip(*command) : std::string();
    kind.erase(0, kind.find(' ') == std::string::npos ? kind.size() : kind.find(' ') + 1);
    if (kind.empty() || insert == TzOffLineDBNodeMgr::kInsertProject)
        return kind;
    return platform::FormatC(TzAppStrings::Load(kDriveKindText).c_str(), kind.c_str());
}

bool NameOfMade(TzMasterFactory& factory, int classId, int& attribute, std::string& name)
{
    static MadeNames names;
    return names.Find(factory, classId, attribute, name);
}

int NameAttributeOf(int classId)
{
    const PageName* page = PageOf(classId);
    return page ? page->attribute : -1;
}

ClassName Of(int classId)
{
    for (const auto& [kindClass, textId] : kKinds)
        if (kindClass == classId)
            return {TzAppStrings::Load(textId), true};
    if (std::string kind = InsertKind(classId); !kind.empty())
        return {std::move(kind), true};
    if (classId == kIndexTable)
        return {TzAppStrings::Load(kIndexTableText), false};
    if (const PageName* page = PageOf(classId))
        return {page->name, false};
    const TzMasterFactory::TypeId* type = TzMasterFactory::FindTypeId(classId);
    if (!type)
        return {};
    const std::string_view className = type->className;
    for (const auto& [kind, textId] : kPageKinds)
        if (className.ends_with(kind))
            return {TzAppStrings::Load(textId), true};
    // A drive's groups, numbered from the one after its group folder (the next lower id).
    if (className.ends_with("Group"))
        for (int k = 0; k < kGroups; ++k)
            if (const TzMasterFactory::TypeId* folder = TzMasterFactory::FindTypeId(classId - k - 1);
                folder && std::string_view(folder->className).ends_with("GroupMode"))
                return {TzAppStrings::Load(kGroupNameId + k), false};
    return {};
}

} // namespace class_names
