#pragma once
// The off-line store: object trees kept without a drive in a ".tdb" database file.
//
// The user's file is never worked on directly. Opening copies it to a private working
// copy ("qzrecvr%d.tdb" in the temporary directory, the name reserved by an exclusive
// create so no two storages share it); every change goes to the copy at once; saving
// compacts the copy into a new file beside the user's file and renames it over the
// target, so a failed save leaves the old file as it was. A working copy left behind by
// a crash keeps its number and the next storage takes the next free one.
//
// Objects are rows (Class, Instance) with an automatic object number that keys their
// value rows; a parent-child link is an Integers row (parent, -1, child number).
//
// The writes of one user operation (an insert, a paste, an import, a copy to off-line) go
// to the working copy in one transaction (an Operation): all of them stay, or none.

#include "framework/model/TzStorage.h"
#include "platform/Database.h"
#include "platform/Observer.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class TzFileRS;
class TzObjectRS;
template <typename T>
class TzValueRS;

class TZTOOLS_API DBStorage : public TzStorage, public platform::Observer {
public:
    // Reserves the working copy's name in `tempDir`; nothing is opened yet.
    explicit DBStorage(const std::string& tempDir);
    DBStorage(const DBStorage&) = delete;
    DBStorage& operator=(const DBStorage&) = delete;
    // Sends reason 3, closes, and deletes the working copy.
    ~DBStorage() override;

    // The writes of one user operation, in one transaction of the working copy. What was
    // written since it began is undone unless it is committed, and the modified flag goes
    // back to what it was. Operations nest: an inner one is a part of the outer one that
    // is undone alone when it fails. Without a storage or an open database it does nothing.
    class TZTOOLS_API Operation {
    public:
        explicit Operation(DBStorage* storage);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;
        void Commit();

    private:
        DBStorage* m_storage;
        bool m_modified = false;
        void End();
    };

    // A new, empty workspace (no file name yet).
    void OpenDB();
    // Opens the user's file through a fresh working copy; a file that does not exist yet
    // is created at the first save.
    void OpenDB(const std::string& fileName);
    void OpenTmpDB();
    // Compacts the working copy into the file; the file name changes only on success.
    void SaveDBAs(const std::string& fileName);
    // "No .tdb file specified" for a never-saved workspace.
    void SaveDB();
    void Close();
    // Closes, then deletes the user's file.
    void RemoveDB();
    bool IsOpen() const;

    const std::string& GetFileName() const { return m_fileName; }
    const std::string& GetTmpName() const { return m_tmpName; }
    bool IsModified() const override { return m_bModified; }
    // A value other than the one held is a change (or a save) beyond the Tarsk remap's.
    void SetModified(bool modified)
    {
        if (modified != m_bModified)
            m_remapAloneModified = false;
        m_bModified = modified;
    }
    // Whether the Tarsk class remap alone changed the working copy since the file was opened
    // and every object it moved went back to its class once the tree was built (each below a
    // row the tree kept out): the working copy is the file again.
    bool RemapUndone() const { return m_remapUndone; }

    // The Tarsk edition reads the VexaA drive classes as VexaT ones: an open moves every object
    // row of such a class to its new class (`UpdateNewClass`). One whose place a row of the file
    // holds already takes the first free instance of its new class; where the class has none,
    // the drive it belongs to is held back: it and everything below it keep their own classes
    // and instances, the open leaves it out and names it, and the file keeps it, also when saved.
    void SetTarsk(bool tarsk) { m_bTarsk = tarsk; }
    // Three class ids, then the bounds of two attribute id ranges (inclusive).
    void SetTarskClassInfo(int class1, int class2, int class3, int low1, int high1, int low2, int high2);
    // The class an object of the Tarsk edition is kept under (unchanged unless Tarsk).
    int UpdateNewClass(int classId) const;
    // Whether an object of the program is stored at the instance: the schema's column holds
    // 16 bits, and no object is stored below instance 1. A row at any other instance (a
    // damaged file) is kept out of the tree (`KeepOutOffInstance`) and named as stored.
    static constexpr bool HoldsInstance(int instance) { return instance >= 1 && instance <= kInstanceLimit; }
    static constexpr int kInstanceLimit = 32767;

    // Object operations.
    bool Create(int classId, int& instance) override;
    bool Delete(int classId, int instance) override;
    bool ObjectExists(int classId, int instance) override;
    bool GetInstanceList(int classId, std::vector<std::int32_t>& instances) override;
    bool GetVersion(int classId, int instance, std::uint32_t& version) override;
    bool GetFreeSpace(std::int32_t& freeBytes) override;
    bool InvokeService(int classId, int instance, int service, const std::uint8_t* request,
                       std::uint16_t requestLength, std::optional<Bytes>& response) override;
    // Deletes the link rows the object holds still (once the tree's children unlinked
    // themselves: the rows the tree keeps out) and the objects they lead to, with everything
    // below them, that no link row of another object reaches. Returns the link rows whose
    // objects went so.
    int DeleteBelow(int classId, int instance);
    bool FindInstance(int classId, int instance, int& object);
    bool FindObject(int object, int& classId, int& instance);
    bool AddChild(int parentClass, int parentInstance, int childObject);
    bool RemoveChild(int parentClass, int parentInstance, int childObject);
    // Appends the object numbers of the parent's children (the list is not emptied).
    bool GetChildren(int parentClass, int parentInstance, std::vector<std::int32_t>& children);
    bool FindLongAttribute(int classId, int instance, int attribute);
    // The values of an object its file gave none (TzAttribute::SetNotGiven), each marked by
    // a row of its own: an open tells them from the values its class has beyond those stored
    // (which get their defaults), and the property at attribute 1, whose row the object's
    // stored version needs, from one given. A value given to attribute 1 ends its mark.
    void MarkNotGiven(int classId, int instance, int attribute);
    std::set<int> NotGivenOf(int classId, int instance);
    // The rows of the Objects table.
    int ObjectCount();

    // A parent's link row: the row's number in the working copy, the parent's and the
    // child's object numbers.
    struct ChildRow {
        std::int64_t row;
        std::int32_t parent;
        std::int32_t object;
    };
    // The parent's link rows, in stored order (the list is not emptied).
    bool GetChildRows(int parentClass, int parentInstance, std::vector<ChildRow>& rows);

    // An object of the tree as the open's message names it: its class, its instance and its
    // name (empty for one without; the program then names it as its tree shows it).
    // `above` holds the objects the object stands under, from the one below the root down to
    // its parent (empty for the root and the objects right below it), named the same way, so
    // that the message can say where in the tree it stands.
    struct Named {
        int classId = 0;
        int instance = 0;
        std::string name;
        std::vector<Named> above;
    };
    // Rows of the file that the tree cannot take (a link that leads to no object, or one
    // the tree's structure forbids, `TzObject::ForEachStoredChild`) are left out: dropped
    // from the working copy, which marks nothing modified (the file keeps them until it is
    // saved), and counted until the next open or save. Each is said with its text at once,
    // unless an open collects them for one message at its end: true when the row was
    // collected, and the caller says nothing of it.
    // `holder` is the object that holds the row and `object` what the row leads to (none for a
    // row to no object), as the open's message names and places it.
    bool LeaveOut(const ChildRow& row, const std::string& text, const Named& holder,
                  const std::optional<Named>& object);
    // Counts `rows` more rows left out (rows of the file no tree reaches), with their text.
    void CountLeftOut(int rows, const std::string& text);
    // Set while an open builds the tree from the file: rows left out are collected for one
    // message (and dropped together when it is cleared), and every object is taken into the
    // tree by one link row (`TakeChild`, `TakenByAnother`). Cleared once the tree is built: a
    // row kept out whose object the tree took by another row (a second parent, a link
    // repeated) is left out then, as the file still reaches its object; and what the Tarsk
    // class remap moved below the rows kept out, which no tree reads, goes back to the class
    // and instance the file holds it at, so a save keeps those rows as they were read.
    void CollectLeftOut(bool collect);
    // The storage whose open builds its tree now (`CollectLeftOut`); null outside an open. What
    // an object made by the open would tell in a box of its own (of the installation's files)
    // goes to the open's one message (`NoteDamage`).
    static DBStorage* Opening() { return s_opening; }
    // While an open builds the tree: whether another link row took the row's object into
    // the tree before (the same row walked again has not); outside an open, false.
    bool TakenByAnother(const ChildRow& row) const;
    // The same for the class and instance the row's object has: a second Objects row of a
    // class and instance (a doubled object row) names the object another row took.
    bool TakenByAnother(const ChildRow& row, int classId, int instance) const;
    // While an open builds the tree: the row takes its object, of that class and instance,
    // into the tree.
    void TakeChild(const ChildRow& row, int classId, int instance);
    int GetLeftOutRows() const { return m_leftOut; }
    // A row an open left out, named for its message: its holder, and what it leads to (none
    // for a row to no object, `objectNumber` then names the number it leads to).
    struct DroppedRow {
        Named holder;
        std::optional<Named> object;
        int objectNumber = 0;
    };
    // The rows left out since the file was opened, in the order met.
    const std::vector<DroppedRow>& GetDroppedRows() const { return m_droppedRows; }
    // While an open builds the tree: the class and instance of the object a row took into it;
    // false for an object no row took.
    bool TakenAs(int object, int& classId, int& instance) const;
    // The same for a link row to an object of a class the program does not know (a newer
    // program's, or a damaged row), named for the open's message by the object that holds it
    // and by its own class (as the file holds it), instance and name (the stored one, else
    // the one its class gives; empty for a class without one).
    bool KeepOutUnknown(const ChildRow& row, const Named& object, const Named& holder, const std::string& text);
    // The holders and objects of those rows since the file was opened, in the order met.
    const std::vector<std::pair<Named, Named>>& GetUnknownRows() const { return m_unknownRows; }
    // The same for a link row to an object of a class the program knows but the holder does
    // not hold (another drive family's page, another owner's class, a second row for one of
    // its pages). A row in the place of one of the holder's pages lets a default page stand
    // in (`KeptOutOf`); one past all of them (`inPlaceOfAPage` false) does not.
    bool KeepOutUnheld(const ChildRow& row, const Named& object, const Named& holder, const std::string& text,
                       bool inPlaceOfAPage = true);
    const std::vector<std::pair<Named, Named>>& GetUnheldRows() const { return m_unheldRows; }
    // The same for a link row to an object stored at an instance no object of the program is
    // stored at (`HoldsInstance`): below 1 the tree would take it for a new object and store
    // it again, past 16 bits for the object of another instance. A page the holder makes
    // itself stands in its place (`KeptOutOf` of its class).
    bool KeepOutOffInstance(const ChildRow& row, const Named& object, const Named& holder, const std::string& text);
    const std::vector<std::pair<Named, Named>>& GetOffInstanceRows() const { return m_offInstanceRows; }
    // The rows kept out since the file was opened.
    int GetKeptOutRows() const { return m_keptOut; }
    // Whether the object of that class and instance kept out a link row to an object of the
    // class, or to one of a class the program does not know, since the file was opened: a
    // page the object makes itself and stores anew then stands in the kept row's place.
    bool KeptOutOf(int parentClass, int parentInstance, int classId);
    // A page stored anew in the place of a kept out row, named for the open's message: the
    // workspace holds what the file did not, so the open counts it as changed.
    void NoteDefaultInPlace(const Named& owner, const Named& page);
    // The owners and pages noted since the file was opened, in the order noted.
    const std::vector<std::pair<Named, Named>>& GetDefaultsInPlace() const { return m_defaultsInPlace; }
    // While an open builds the tree: damage it met beyond the link rows (a stored name that
    // leads outside its project), for its one message, each text once; true then. False
    // outside an open: the caller says it.
    bool NoteDamage(const std::string& text);
    // The texts noted since the file was opened, in the order noted.
    const std::vector<std::string>& GetDamageTexts() const { return m_damageTexts; }
    // Whether the object is one the Tarsk class remap held back with its drive (`SetTarsk`).
    bool IsHeldBack(int object) const { return m_heldBack.contains(object); }
    // Whether the object of the class and instance is one the Tarsk class remap of the last
    // open moved to its new class: it holds the values of its old class.
    bool WasMoved(int classId, int instance);
    // The class the file holds the object of the class and instance at: the one the Tarsk
    // class remap of the last open moved it from, else the class itself.
    int FileClassAt(int classId, int instance);
    // The classes of a file that an open reads as the class (the Tarsk class remap's old
    // classes of it, and the class itself unless the remap moves it).
    std::vector<int> FileClassesReadAs(int classId) const;
    // While an open builds the tree: a link row to a held back object, which the open names.
    void NoteHeldBack(const ChildRow& row, const std::string& name);
    // The names of the held back objects the open met, in the order met.
    const std::vector<std::string>& GetHeldBackNames() const { return m_heldBackNames; }
    // The child rows of the file (the links of every object).
    int LinkCount();
    // While set, called for every object row the Tarsk class remap of an open moves and for
    // every child row an attach takes (`TzObject::AttachDBChildren`, `stored_children`), one
    // step each, and by the program as the open builds its tree, with the steps of what it has
    // built; false stops the open or the attach with the TzError kOpenCancelled.
    void SetAttachStep(std::function<bool(int steps)> step) { m_attachStep = std::move(step); }
    bool NextAttachStep(int steps = 1) { return !m_attachStep || m_attachStep(steps); }
    bool HasAttachStep() const { return static_cast<bool>(m_attachStep); }
    // The size of the file the last open copied into the working copy (0 for a new one):
    // known before its copy starts, which the open's first step of none (0) comes before,
    // and its check; both then step none between their blocks.
    std::uintmax_t GetOpeningBytes() const { return m_openingBytes; }
    // The steps of an open of the file: the object rows its class remap moves and the child
    // rows of the file.
    int OpenSteps();
    static constexpr const char* kOpenCancelled = "The opening of the file was cancelled.";
    // The text of the first row left out.
    const std::string& GetLeftOutText() const { return m_leftOutText; }

    // Values.
    bool ReadBinary(int classId, int instance, int attribute, Bytes& value) override;
    bool ReadBool(int classId, int instance, int attribute, bool& value) override;
    bool ReadDouble(int classId, int instance, int attribute, double& value) override;
    bool ReadFloat(int classId, int instance, int attribute, float& value) override;
    bool ReadLong(int classId, int instance, int attribute, std::int32_t& value, int size) override;
    bool ReadString(int classId, int instance, int attribute, std::string& value) override;
    bool ReadUlong(int classId, int instance, int attribute, std::uint32_t& value, int size) override;
    bool WriteBinary(int classId, int instance, int attribute, const Bytes& value) override;
    bool WriteBool(int classId, int instance, int attribute, bool value) override;
    bool WriteDouble(int classId, int instance, int attribute, double value) override;
    bool WriteFloat(int classId, int instance, int attribute, float value) override;
    bool WriteLong(int classId, int instance, int attribute, std::int32_t value, int size) override;
    bool WriteString(int classId, int instance, int attribute, const std::string& value) override;
    bool WriteUlong(int classId, int instance, int attribute, std::uint32_t value, int size) override;

    // Files (stored in the Files table by repository path) and directories (on disk under
    // the base directory).
    bool AddDir(const std::string& path) override;
    bool DirExists(const std::string& path) override;
    bool FileExists(const std::string& path) override;
    bool GetDirList(const std::string& path, std::vector<std::string>& dirs, std::vector<std::string>& files) override;
    bool ReadFile(const std::string& path, Bytes& contents) override;
    bool RemoveDir(const std::string& path) override;
    bool RemoveFile(const std::string& path) override;
    bool Rename(const std::string& oldPath, const std::string& newPath) override;
    bool WriteFile(const std::string& path, const Bytes& contents) override;
    virtual bool AddTempDir(const std::string& path);
    // Writes the stored file to disk (ending it with a line feed when it lacks one).
    virtual bool CreateTempFile(const std::string& path);
    // Stores the disk file of the path.
    virtual bool SaveTempFile(const std::string& path);

    // The disk location of a repository path under the base directory. Refuses absolute
    // paths, "..", empty parts, backslashes and NUL, and anything that would not lie
    // inside the base directory.
    std::filesystem::path FormatPath(const std::string& path) const;

    // The observer side takes no notice of updates.
    void OnUpdate(platform::Subject*, platform::Message*) override {}

private:
    // The engine's first finding on the working copy of that size (empty for none); throws
    // kOpenCancelled when the open's progress stops it.
    std::string CheckWorkingCopy(std::uintmax_t size);
    void RemoveLogFiles() const;
    struct Records;
    Records& Rs();
    int ObjectNumber(int classId, int instance);
    bool UsesTarskFallback(int classId, int attribute) const;
    template <typename T, typename Table>
    bool ReadValue(Table& table, int classId, int instance, int attribute, T& value, bool fallback);
    template <typename T, typename Table>
    bool WriteValue(Table& table, int classId, int instance, int attribute, const T& value);
    void UpdateTarskClass();
    void CountKeptOut(const std::string& text);
    // A link row the tree cannot take, but whose rows the working copy keeps, so that a save
    // keeps them too; a page of the class the holder makes then stands in its place
    // (`KeptOutOf`). Said with its text at once, unless an open collects it for its one
    // message (true: the caller says nothing of it).
    bool KeepOut(const ChildRow& row, int classId, const std::string& text);
    // KeepOut without noting the class for KeptOutOf.
    bool KeepRow(const ChildRow& row, const std::string& text);
    // Notes a kept row for the open's message in `named`, its number in `numbers` (a row
    // walked again once).
    void NameKept(const ChildRow& row, const Named& object, const Named& holder,
                  std::vector<std::pair<Named, Named>>& named, std::vector<std::int64_t>& numbers);
    // KeepOut of a row named for the open's message in `named`, its number in `numbers`.
    bool KeepOutNamed(const ChildRow& row, const Named& object, const Named& holder, const std::string& text,
                      bool inPlaceOfAPage, std::vector<std::pair<Named, Named>>& named,
                      std::vector<std::int64_t>& numbers);
    // The class of the object as the file holds it (before the Tarsk class remap moved it).
    int FileClassOf(int object, int classId) const;
    // At the end of an open: the rows kept out whose objects the tree took by another row are
    // left out instead; the objects the class remap moved below the others go back.
    void SettleKeptOut();
    // Deletes the link rows from the working copy.
    void DropRows(const std::vector<ChildRow>& rows);
    // Deletes every row of the object.
    void DeleteRows(int object);
    // Deletes the objects of the rows the link rows gave up lead to, and everything below
    // them, that no link row reaches; returns how many of `kept` went.
    int DeleteUnreached(const std::vector<int>& kept);
    // The value tables forget the objects made during the operations that ended.
    void ForgetNewObjects();

    platform::Database m_db;
    std::unique_ptr<Records> m_rs;
    std::string m_tmpName;
    std::string m_fileName;
    std::array<int, 7> m_tarskInfo{};
    int m_operations = 0;  // operations under way
    int m_leftOut = 0;     // rows of the file left out since it was opened
    std::string m_leftOutText;
    bool m_bCollectLeftOut = false;
    struct Taken {
        std::int64_t row;  // the link row that took the object
        int classId;
        int instance;
    };
    std::unordered_map<std::int32_t, Taken> m_taken;  // by object
    std::vector<DroppedRow> m_droppedRows;
    std::unordered_map<std::int64_t, std::int64_t> m_takenInstances;  // class and instance -> that row
    std::unordered_map<std::int64_t, ChildRow> m_leftOutRows;  // link rows the open leaves out, by number
    int m_keptOut = 0;                          // rows of the file kept out since it was opened
    std::unordered_map<std::int64_t, ChildRow> m_keptOutRows;  // link rows the open keeps out, by number
    std::set<std::pair<std::int32_t, int>> m_keptOutClasses;  // parent object and class of each row kept out
    std::unordered_set<std::int32_t> m_unknownHolders;  // parent objects of the rows of unknown classes
    std::vector<std::pair<Named, Named>> m_unknownRows;  // holder and object
    std::vector<std::int64_t> m_unknownRowNumbers;      // their link rows, while an open collects
    std::vector<std::pair<Named, Named>> m_unheldRows;   // holder and object
    std::vector<std::int64_t> m_unheldRowNumbers;
    std::vector<std::pair<Named, Named>> m_offInstanceRows;  // holder and object
    std::vector<std::int64_t> m_offInstanceRowNumbers;
    std::vector<std::pair<Named, Named>> m_defaultsInPlace;  // owner and page
    std::vector<std::string> m_damageTexts;
    std::unordered_set<int> m_heldBack;         // objects the class remap held back
    std::unordered_set<int> m_moved;            // objects the class remap moved
    std::unordered_map<int, std::pair<int, int>> m_movedFrom;  // of them: the class and instance in the file
    std::unordered_set<int> m_heldBackMet;      // of them, those the open met
    std::vector<std::string> m_heldBackNames;
    int m_remapSteps = 0;                       // object rows the class remap moved
    std::function<bool(int)> m_attachStep;
    std::uintmax_t m_openingBytes = 0;
    bool m_bModified = false;
    // Whether the Tarsk class remap alone changed the working copy since the file was opened.
    bool m_remapAloneModified = false;
    bool m_remapUndone = false;  // `RemapUndone`
    // A change beyond the Tarsk remap's.
    void MarkModified()
    {
        m_bModified = true;
        m_remapAloneModified = false;
    }
    bool m_bTarsk = false;
    static inline DBStorage* s_opening = nullptr;
};
