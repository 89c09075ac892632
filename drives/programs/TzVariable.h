#pragma once
// A global variable of a Galt drive program (class 24): a named array of "Size" elements
// of one "Type" ("Long" or "Float"), and a description file ("<instance>.dsc") that keeps
// one line of text per element. The drive allocates the variable's memory (service 128)
// and addresses its elements by the variable's instance and the element's index; off line
// each element is one value of the database. The element array always holds as many
// elements as were built; a Size read later never indexes elements that do not exist.

#include "framework/model/TzCommand.h"
#include "framework/model/TzObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TzFile;
class TzIndexSelection;
class TzLongAttribute;
class TzVarValue;

class TzVariable : public TzObject {
public:
    static constexpr int kClassId = 24;
    static constexpr int kSizeId = 0x81;
    static constexpr int kTypeId = 0x80;
    static constexpr int kAllocateService = 128;
    static constexpr int kDescriptionClass = -159;
    // Descriptions carry the index in 16 bits, and so do the database's element ids.
    static constexpr int kMaxSize = 0x10000;
    // Element loops that count on the progress meter.
    static constexpr int kLargeSize = 1000;

    TzVariable();
    ~TzVariable() override;

    void Init() override;
    void Create(TzDevice* device) override;
    // Attaches the stored variable and builds its elements from its Size and Type.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void AttachOnLineChildren() override;
    void AttachDBChildren() override;
    void Copy(TzObject* source, bool withChildren) override;
    void Refresh() override;
    void SaveAll() override;
    void Export(std::ostream& out) override;
    bool Import(std::istream& in) override;
    // The description file, whatever the class.
    TzObject* GetChild(int classId) override;
    std::string GetPath() override;
    bool GetTransCount(std::int32_t& count) override;
    bool DoGetTransCount(std::int32_t& count) override;

    // Null outside the elements built.
    TzVarValue* GetElement(int index) const;
    int GetElementCount() const { return static_cast<int>(m_elements.size()); }
    // The Size attribute's count (0 when it is not a count); the object's stored size is
    // TzObject's GetSize as before.
    using TzObject::GetSize;
    int GetSize() const;
    // 1 Long, 2 Float: the code of the selected Type option.
    int GetTypeCode() const;
    // Sets Size and Type and builds the elements (values 0) of a variable not yet stored.
    void SetSize(int size);
    void SetType(int typeCode);
    TzLongAttribute* GetSizeAttribute() const { return m_size.get(); }
    TzIndexSelection* GetTypeAttribute() const { return m_type.get(); }
    TzFile* GetDescriptionFile() const { return m_file; }
    TzCommand& GetAllocateCommand() { return m_allocate; }

    void ReadDescriptions();
    void WriteDescriptions();

    // The request of the allocate service: the type code, then the count in one byte up
    // to 254, else 0xFF and four bytes.
    static std::vector<std::uint8_t> AllocateRequest(int typeCode, int count);

private:
    void DeleteElements();
    // Elements 0 to count - 1 of the type, stored (id 1), values 0 and not written.
    // A count outside 0 to kMaxSize builds nothing and is said; false then.
    bool BuildElements(int count, int typeCode);
    bool CheckCount(int count);
    // One element of a one-element variable carries the variable's name (or `name`).
    void NameSingleElement(const std::string& name);
    bool Allocate(int typeCode, int count);
    void NameFile();
    static bool IsCancelled();

    std::unique_ptr<TzLongAttribute> m_size;
    std::unique_ptr<TzIndexSelection> m_type;
    TzCommand m_allocate;
    std::vector<std::unique_ptr<TzVarValue>> m_elements;
    TzFile* m_file = nullptr; // a child
};
