#pragma once
// Hides an attribute while another attribute shows one of a list of texts (for example
// encoder settings that make no sense for some encoder types).

#include "framework/model/TzModelExport.h"
#include "framework/model/TzUpdate.h"
#include "platform/Observer.h"

#include <string>
#include <vector>

class TzAttribute;

class TZTOOLS_API TzHidingUpdateMgr : public platform::Observer {
public:
    // Observes the controlling attribute. Neither attribute is owned; both must outlive
    // the manager.
    TzHidingUpdateMgr(TzAttribute* controlling, TzAttribute* target, std::vector<std::string> hidingTexts);
    TzHidingUpdateMgr(const TzHidingUpdateMgr&) = delete;
    TzHidingUpdateMgr& operator=(const TzHidingUpdateMgr&) = delete;
    ~TzHidingUpdateMgr() override;

    // Answers no interface.
    virtual bool QueryGuid(const TzGuid& id, void** out);
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    TzAttribute* m_pControlling;
    TzAttribute* m_pTarget;
    std::vector<std::string> m_hidingTexts;
};
