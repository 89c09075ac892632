#pragma once
// The name cell of a scope channel row: the name of the signal whose code the channel's
// selection attribute holds (empty when no option has that code), kept current while the
// attribute changes.

#include "framework/views/TzRowHeader.h"
#include "platform/Observer.h"

class TzChannelOptionList;
class TzUlongAttribute;

class TZTOOLS_API TzChannelHeader : public TzRowHeader, public platform::Observer {
public:
    // Observes the attribute; neither is owned.
    TzChannelHeader(TzUlongAttribute* attribute, TzChannelOptionList* options);
    ~TzChannelHeader() override;
    TzChannelHeader(const TzChannelHeader&) = delete;
    TzChannelHeader& operator=(const TzChannelHeader&) = delete;

    // Rewrites the name cell when it differs from the selected signal's name.
    void Refresh() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The name of the option whose code the attribute holds; empty when none.
    std::string SelectedName() const;

private:
    TzUlongAttribute* m_pAttribute;
    TzChannelOptionList* m_pOptions;
};
