#pragma once
// The EtherCAT objects folder of a network drive: the PDO mapping object, the object
// dictionary pages of the family's ranges and the PDO test panel, in that order. It makes
// and initialises them, attaches them when the drive is loaded from the off-line database
// or found on line, and copies them from another drive's folder of its class: the PDO maps
// (which raises the drive's flag that its next reset saves the EtherCAT objects), then the
// other EtherCAT objects. The family decides whether the user is asked before each or the
// copy depth option says how far the copy goes.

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
    // The copy depths that bring the PDO maps, and every member.
    static constexpr int kDepthMaps = 1;
    static constexpr int kDepthObjects = 2;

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
    void CopyAsked(TzPdoFolder& other);
    void CopyByDepth(TzPdoFolder& other);
    void CopyMaps(TzPdoFolder& other);
    // The dictionary pages and the test panel, in member order, until a cancel.
    void CopyObjects(TzPdoFolder& other);

    const TzPdoFamily& m_family;
    std::vector<TzObject*> m_members;  // owned until Init makes them children
    std::vector<TzDictionaryPage*> m_pages;
    TzPdoMapping* m_mapping = nullptr;
    TzPdoTestPanel* m_testPanel = nullptr;
    bool m_initialised = false;
};
