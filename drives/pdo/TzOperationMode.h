#pragma once
// The CiA 402 operation mode configuration of a network drive ("Operation Mode
// Configuration"): a child of the drive with five attribute-less mode objects, one per
// mode page (CSP, CSV, CST, HM, PP). The pages show entries of the drive's 0x6000
// dictionary page, so the configuration holds no values: it attaches its mode objects and
// a copy of it copies nothing.

#include "drives/pdo/TzOperationModeFamily.h"
#include "framework/model/TzObject.h"

#include <array>

// One mode object: no attributes, the class id it was made with.
class TzOperation : public TzObject {
public:
    explicit TzOperation(int classId, std::uint32_t version);
    void Init() override;

private:
    int m_classId;
};

class TzOperationMode : public TzObject {
public:
    static constexpr const char* kName = "Operation Mode Configuration";

    ~TzOperationMode() override;

    void Init() override;
    // The mode object of that class; null for any other class.
    TzObject* GetChild(int classId) override;
    // The mode object of page i (operation_mode::Pages() order).
    TzObject* GetMode(std::size_t page) const { return page < m_modes.size() ? m_modes[page] : nullptr; }
    // Off line the first stored link of each mode object's class attaches it; on line each
    // is attached with instance 1 at the drive's version.
    void AttachDBChildren() override;
    void AttachOnLineChildren() override;
    void Copy(TzObject*, bool) override {}

    const TzOperationModeFamily& Family() const { return m_family; }

protected:
    template <class Mode>
    explicit TzOperationMode(const TzOperationModeFamily& family, Mode*) : m_family(family)
    {
        SetClass(family.configClass);
        SetVersion(family.version);
        for (std::size_t i = 0; i < m_modes.size(); ++i)
            m_modes[i] = new Mode(family.modeClasses[i], family.version);
    }

private:
    const TzOperationModeFamily& m_family;
    std::array<TzObject*, operation_mode::kPages> m_modes{};
    bool m_initialised = false;
};
