#pragma once
// The EtherCAT objects folder of a network drive: the PDO mapping object, the object
// dictionary pages of the family's ranges and the PDO test panel, in that order. It makes
// and initialises them, attaches them when the drive is loaded from the off-line database
// or found on line, and copies them from another drive's folder after asking the user:
// first the PDO maps (which raises the drive's flag that its next reset saves the
// EtherCAT objects), then the other EtherCAT objects.

#include "drives/pdo/TzPdoFamily.h"
#include "framework/model/TzObject.h"

#include <vector>

class TzDictionaryPage;
class TzPdoMapping;
class TzPdoTestPanel;

class TzPdoFolder : public TzObject {
public:
    static constexpr const char* kCopyMapsQuestion = "Are you sure you want to Copy PDO Mapping?";
    static constexpr const char* kCopyObjectsQuestion = "Are you sure you want to Copy ECAT Objects?";
    static constexpr const char* kCorrupted = "Corrupted project database. Data may have been lost.";

    ~TzPdoFolder() override;

    void Init() override;
    // The member of that class id; null for any other (nothing is created).
    TzObject* GetChild(int classId) override;
    // Attaches the first stored link of each member's class; a link without its object is
    // reported and removed from the database.
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    void Copy(TzObject* source, bool withChildren) override;

    const TzPdoFamily& Family() const { return m_family; }
    TzPdoMapping* GetMapping() const { return m_mapping; }
    TzPdoTestPanel* GetTestPanel() const { return m_testPanel; }
    // The page of the family's range i (0 for 0x1000); null past the ranges.
    TzDictionaryPage* GetPage(std::size_t range) const;
    const std::vector<TzObject*>& Members() const { return m_members; }

protected:
    explicit TzPdoFolder(const TzPdoFamily& family);
    // Makes the members of the family's classes, in member order: the mapping object, a
    // page per range, the test panel.
    template <class Mapping, class TestPanel, class... Pages>
    void Make()
    {
        auto* mapping = new Mapping;
        m_mapping = mapping;
        m_members.push_back(mapping);
        (AddPage(new Pages), ...);
        auto* panel = new TestPanel;
        m_testPanel = panel;
        m_members.push_back(panel);
    }

private:
    void AddPage(TzDictionaryPage* page);

    const TzPdoFamily& m_family;
    std::vector<TzObject*> m_members;  // owned until Init makes them children
    std::vector<TzDictionaryPage*> m_pages;
    TzPdoMapping* m_mapping = nullptr;
    TzPdoTestPanel* m_testPanel = nullptr;
    bool m_initialised = false;
};
