#pragma once
// Names a row by the full path of its attribute: the names of the owning objects from
// the top down, joined by "/", then ":" and the attribute's name (Drive/Axis:Speed).
// Follows the name attributes of the whole chain.

#include "framework/views/TzRowHeader.h"
#include "platform/Observer.h"

#include <vector>

class TzAttribute;

class TZTOOLS_API TzFullPathHeader : public TzRowHeader, public platform::Observer {
public:
    explicit TzFullPathHeader(TzAttribute* attribute) : m_attribute(attribute) {}
    TzFullPathHeader(const TzFullPathHeader&) = delete;
    TzFullPathHeader& operator=(const TzFullPathHeader&) = delete;
    ~TzFullPathHeader() override;

    TzAttribute* GetAttribute() const { return m_attribute; }
    void Initialize(TzGridWnd* grid) override;
    void Refresh() override;
    // The path text of the attribute.
    static std::string FullPath(TzAttribute* attribute);
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

private:
    void StopObserving();

    TzAttribute* m_attribute;
    std::vector<TzAttribute*> m_names;
};
