#pragma once
// A node of an object tree: a drive, an axis, a page of parameters, a folder or project of
// the off-line database. It owns its children, lists the attributes and commands it shows,
// and binds itself to a TzDevice whose storage holds the values. Off line (the device says
// so) the parent-child links are kept in the database as well.

#include "framework/model/TzMvcModel.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class DBStorage;
class TzAttribute;
class TzCommand;
class TzDevice;
class TzFactory;
class TzStringAttribute;

class TZTOOLS_API TzObject : public TzMvcModel {
public:
    using AttributeList = std::vector<TzAttribute*>;
    using CommandList = std::vector<TzCommand*>;
    using ObjectList = std::vector<TzObject*>;

    TzObject();
    TzObject(const TzObject&) = delete;
    TzObject& operator=(const TzObject&) = delete;
    // Deletes the children, then sends reason 3. The storage is not touched.
    ~TzObject() override;

    // Tree and storage operations.
    virtual void AddChild(TzObject* child, bool notify);
    virtual void Attach(TzDevice* device, int instance, std::uint32_t version);
    virtual void AttachDBChildren();
    virtual void AttachOnLineChildren();
    virtual void Copy(TzObject* source, bool withChildren);
    virtual void Create(TzDevice* device);
    virtual void Detach();
    virtual bool DoGetSize(std::int32_t& size);
    virtual bool DoGetTransCount(std::int32_t& count);
    virtual bool Exists(TzDevice* device);
    // Exchange file: writes this object's body (its stored properties, then every child
    // between "BeginChild:" and "EndChild:"), after refreshing it from its storage.
    virtual void Export(std::ostream& out);
    // Creates a child of the class through the factory, adds (and so stores) it, then
    // initialises it. Null for a class the factory does not know.
    virtual TzObject* GetChild(int classId);
    virtual CommandList& GetCommands() { return m_commands; }
    virtual AttributeList& GetMiscAttributes() { return m_misc; }
    virtual std::string GetPath();
    virtual AttributeList& GetProperties() { return m_properties; }
    virtual bool GetSize(std::int32_t& size);
    virtual AttributeList& GetStatus() { return m_status; }
    virtual bool GetTransCount(std::int32_t& count);
    // Exchange file: reads one object body into this created and initialised object,
    // creating its children as it goes; false after showing that the file is corrupted.
    virtual bool Import(std::istream& in);
    virtual void Init();
    virtual void MoveChild(TzObject* child);
    virtual void Refresh();
    virtual void RefreshAttr();
    virtual void Remove();
    // Removes and deletes the children, first to last, as Remove does first; `between` runs
    // after each one (a long teardown lets the window's events run there).
    void RemoveChildren(const std::function<void()>& between);
    virtual void RemoveChild(TzObject* child);
    virtual void SaveAll();
    virtual void SetParent(TzObject* parent) { m_pParent = parent; }

    // Building the object.
    void AddProperty(TzAttribute* attribute) { m_properties.push_back(attribute); }
    void AddStatus(TzAttribute* attribute) { m_status.push_back(attribute); }
    void AddMiscAttribute(TzAttribute* attribute) { m_misc.push_back(attribute); }
    void AddCommand(TzCommand* command) { m_commands.push_back(command); }
    void DeleteAllProperty() { m_properties.clear(); }

    // Stores a child in this object's device: attaches it when it exists there, creates
    // it otherwise, and off line records the link row in the database.
    void StoreChild(TzObject* child);

    // Lookups.
    TzObject* FindChild(const std::string& name);
    // The property whose key equals `key`, searched from index `position` (the head when
    // it is past the end), wrapping round once; `position` is left after the one found. A
    // key written with its place among the properties of one key ("123#2",
    // `TzExchangeFile::SharedKey`) names the property at that place.
    TzAttribute* FindAttribute(const std::string& key, std::size_t& position);
    std::string FindDataType(const std::string& ftNumber);
    // Whether `toPlace` fits in this object's storage in place of `replaced` (null: none);
    // when not, or when a size cannot be read, `message` says so.
    bool CheckSpace(TzObject* toPlace, TzObject* replaced, std::string& message);

    // Accessors.
    const ObjectList& GetChildren() const { return m_children; }
    int GetClass() const { return m_classId; }
    void SetClass(int classId) { m_classId = classId; }
    int GetInstance() const { return m_instance; }
    void SetInstance(int instance) { m_instance = instance; }
    // Attributes and commands keep a reference to this pointer.
    TzDevice*& GetDevice() { return m_pDevice; }
    void SetDevice(TzDevice* device);
    void DoSetDevice(TzDevice* device);
    // A new number every time the object is bound to a device (attached, created, given
    // one) or let go of it: what its attributes knew of a drive's values holds only under the
    // number they knew it at (TzAttribute::IsDriveValue).
    std::uint32_t GetAttachNumber() const { return m_attachNumber; }
    // Whether the device the object was last bound to was on line then (a connected drive's).
    bool IsBoundOnLine() const { return m_boundOnLine; }
    TzObject* GetParent() const { return m_pParent; }
    std::uint32_t GetVersion() const { return m_version; }
    void SetVersion(std::uint32_t version) { m_version = version; }
    std::uint32_t GetFirstVersion() const { return m_firstVersion; }
    void SetFirstVersion(std::uint32_t version) { m_firstVersion = version; }
    int GetNodeNum() const { return m_nodeNum; }
    void SetNodeNum(int node) { m_nodeNum = node; }
    TzStringAttribute* GetName() { return m_pName; }
    bool IsDulanOhtV82SpecialFW() const { return m_bDulanOhtV82SpecialFW; }
    void SetDulanOhtV82SpecialFW(bool on) { m_bDulanOhtV82SpecialFW = on; }
    bool IsOsSpecialFW_NZYN_CollisionDetection() const { return m_bOsSpecialFWCollisionDetection; }
    void SetOsSpecialFW_NZYN_CollisionDetection(bool on) { m_bOsSpecialFWCollisionDetection = on; }

    // What an owner reads of its stored child rows (`ForEachStoredChild`).
    struct StoredReader {
        // The object of the owner that takes a row: of the class, stored at the instance, at
        // the position among the rows the owner takes; null for a row the owner does not hold.
        std::function<TzObject*(std::size_t position, int classId, int instance)> pageOf;
        // Attaches the object to the row's instance; without one, `Attach` with the owner's
        // device, the instance and version 0.
        std::function<void(TzObject& page, std::size_t position, int instance)> attach = {};
        // A row of a class the owner keeps in the file without a page for it (a page an
        // earlier form of the owner had): taken into the tree, nothing attached.
        std::function<bool(int classId)> keeps = {};
        // Whether `pageOf` gives the page by the row's class alone: then a row past the first
        // `limit` is still asked for (taken by what it is); for a reader by position it is none
        // of the owner's.
        bool byClass = false;
    };
    // Walks the link rows `owner` has in its off-line database, in stored order, and attaches
    // the object `reader` gives each row to the row's instance; nothing without an off-line
    // storage or before the owner is stored. A row the tree cannot take is left out
    // (`DBStorage::LeaveOut`: said with `corruptText`, or counted for the open's one message)
    // and the next one follows: one that leads to no object, to
    // the owner itself or an object above it, or, while an open builds the tree, to an object
    // another row took (a child linked twice, under two parents, or by a second Objects row of
    // its class and instance). A row to an object stored at an instance below 1 is left out
    // the same way but kept in the file (`DBStorage::KeepOut`), as is one to an object of a
    // class the program does not know (neither `TzFactory::Knows` it nor do the owner's own
    // pages have it: `DBStorage::KeepOutUnknown`) and one the owner does not hold (of a class
    // the factory does not let the owner hold, one the reader gives no object for, a second
    // row for an object a row took: `DBStorage::KeepOutUnheld`; past the first `limit` rows
    // such a row stands in no page's place), both named for the open's
    // message; a row the reader `keeps` is taken with nothing attached; one to an object the
    // Tarsk class remap held back is passed over and named for the open's message
    // (`DBStorage::NoteHeldBack`). `position` and `limit` count the rows the tree takes or
    // leaves out; a row kept in the file, or passed over, takes no place.
    static void ForEachStoredChild(TzObject& owner, const char* corruptText, const StoredReader& reader,
                                   std::size_t limit = std::numeric_limits<std::size_t>::max());

    // Hooks the application fills at start-up.
    static TzFactory* GetFactory() { return m_pFactory; }
    static void SetFactory(TzFactory* factory) { m_pFactory = factory; }
    static float GetImportVersion() { return s_ImportVersion; }
    static void SetImportVersion(float version) { s_ImportVersion = version; }
    static int GetNameAttributeID() { return s_NameAttributeID; }
    static void SetNameAttributeID(int id) { s_NameAttributeID = id; }

protected:
    // Off line, while this object attaches: reads the link rows of an object that holds no
    // stored rows, keeping each in the file and naming it for the open's message
    // (`ForEachStoredChild` with a reader that takes none).
    void KeepStoredChildren();
    // Off line, while this object attaches: stores a page it makes itself that the file did
    // not give (instance 0), as a child of this object (added first where it is none yet);
    // where the file's row of its class was kept out, the open names it as a default page
    // standing in that row's place.
    void StoreDefaultPage(TzObject* page);
    // Reads one object body and discards it, with all its children; as Import.
    bool ImportScrap(std::istream& in);
    // Reads this object's stored version into the version field; false on any failure.
    bool CheckVersion();
    virtual void UpdatePropertiesOffline();
    virtual void UpdatePropertiesOnline();
    void SetPropertiesUnsupported();
    // Lets waiting window messages run; true once the user cancelled the operation.
    bool CopyCancelled();

private:
    void BindDevice(TzDevice* device);
    bool IsOffLineDevice() const;
    // The body reader behind Import (`keep` set) and ImportScrap.
    bool ReadBody(std::istream& in, bool keep);
    // The database store of an off-line device; null on line or for another store.
    DBStorage* OffLineStorage() const;
    // Puts a child back first among the children (its link stored again off line).
    void Relink(TzObject* child);
    // Own value by `own`, plus every child's by `subtree`; false as soon as one fails.
    bool SumOverTree(bool (TzObject::*own)(std::int32_t&), bool (TzObject::*subtree)(std::int32_t&),
                     std::int32_t& total);

    std::uint32_t m_firstVersion = 0;
    CommandList m_commands;
    AttributeList m_properties;
    AttributeList m_status;
    AttributeList m_misc;
    TzStringAttribute* m_pName = nullptr; // owned
    ObjectList m_children;
    int m_classId = 0;
    int m_instance = 0;
    TzDevice* m_pDevice = nullptr;
    TzObject* m_pParent = nullptr;
    bool m_bDulanOhtV82SpecialFW = false;
    bool m_bOsSpecialFWCollisionDetection = false;
    std::uint32_t m_version = 0;
    int m_nodeNum = 0;
    std::uint32_t m_attachNumber = 0;
    bool m_boundOnLine = false;

    static TzFactory* m_pFactory;
    static float s_ImportVersion;
    static int s_NameAttributeID;
};
