#pragma once
// A ".tdb" file as the off-line branch holds it: a root folder on the database, objects
// added under it, the file saved, then opened again with its tree read back through the
// installed object factory.

#include "app/shell/TzKestFolder.h"
#include "framework/model/DBStorage.h"
#include "platform/Database.h"
#include "tests/support/ModelDoubles.h"
#include "tests/support/TempDir.h"

#include <functional>
#include <memory>
#include <string>

namespace tztest {

class OffLineFile {
public:
    // The workspace's root holds drives and folders only: a file whose objects below the root
    // are pages of a drive gives the root `kAnyObject`, the class a folder is built with,
    // which holds any.
    static constexpr int kAnyObject = TzKestFolder::kConstructedClassId;
    explicit OffLineFile(int rootClass = TzKestFolder::kClassId) : m_rootClass(rootClass) { Open(""); }
    ~OffLineFile() { Close(); }
    OffLineFile(const OffLineFile&) = delete;
    OffLineFile& operator=(const OffLineFile&) = delete;

    TzKestFolder& Root() { return *m_root; }
    // The open database (the rows as stored so far).
    DBStorage& Db() { return *m_db; }
    // Stores the object under the root (the root owns it from now on).
    template <class T>
    T* Add(T* object)
    {
        m_root->AddChild(object, false);
        return object;
    }
    // Saves the file, closes it and opens it again; the root holds what was read back. `edit`,
    // if any, changes the saved file's tables before it is opened.
    TzKestFolder& SaveAndReopen(const std::function<void(platform::Database& file)>& edit = {})
    {
        m_saved = m_dir.File("saved" + std::to_string(++m_saves) + ".tdb");
        m_db->SaveDBAs(m_saved);
        Close();
        if (edit) {
            platform::Database file = platform::Database::Open(m_saved);
            edit(file);
        }
        Open(m_saved);
        return *m_root;
    }
    // The file the last SaveAndReopen saved (empty before), to be read through its tables.
    const std::string& SavedFile() const { return m_saved; }

private:
    void Open(const std::string& file)
    {
        m_db = std::make_unique<DBStorage>(m_dir.File("work"));
        if (file.empty())
            m_db->OpenDB();
        else
            m_db->OpenDB(file);
        m_device = std::make_unique<TestDevice>(m_db.get(), true);
        m_root = std::make_unique<TzKestFolder>();
        m_root->Init();
        m_root->SetClass(m_rootClass);
        if (file.empty())
            m_root->Create(m_device.get());
        else
            m_root->Attach(m_device.get(), TzKestFolder::kInstance, 0);
    }
    void Close()
    {
        if (m_root)
            m_root->Detach();
        m_root.reset();
        m_device.reset();
        m_db.reset();
    }

    int m_rootClass;
    TempDir m_dir;
    std::unique_ptr<DBStorage> m_db;
    std::unique_ptr<TestDevice> m_device;
    std::unique_ptr<TzKestFolder> m_root;
    int m_saves = 0;
    std::string m_saved;
};

} // namespace tztest
