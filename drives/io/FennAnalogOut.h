#pragma once
// Analog output page of a Fenn drive. It holds the output's signal selection and its
// scale, kept in two attributes: the 16-bit "Scale" of every firmware and the 32-bit one
// of newer firmware, shown in place of the other for a position signal; the output's
// offset; and the value the drive puts out while "Override Mode" is on. The drive gives
// both its analog output scale and units objects, which follow the selected signal.
// Its node opens the output control window, which forces the output while it is open.

#include "drives/models/LegacyPage.h"
#include "drives/models/TzDrivePage.h"
#include "drives/models/TzPageNodeMgr.h"
#include "platform/Observer.h"

#include <iosfwd>

class CSizableChildFrame;
class TzIvoConverter;
class TzPropertiesView;

class FennAnalogOut : public TzDrivePage<-166, legacy::kFennVersion, legacy::TablePage>, public platform::Observer {
public:
    static constexpr int kScale16Id = 0x4DFFFF;
    static constexpr int kScale32Id = 0x1C8FFFF;
    static constexpr int kForcedValueId = 0x4F0200;
    static constexpr int kReadingId = 0x7DFFFF;

    ~FennAnalogOut() override;
    void Init() override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;
    // The object copy, then the scale of a position signal into the scale this drive has
    // (a 32-bit value beyond the 16-bit range is cut to it, with a message).
    void Copy(TzObject* source, bool withChildren) override;
    // An exchange file without the 32-bit scale gives it the 16-bit one.
    bool Import(std::istream& in) override;
    // The signal, offset and scale of a legacy parameter file.
    void ImportIvoParameters(TzIvoConverter& converter);
    // Signal codes 1, 2 and 7.
    static bool IsPositionSignal(int code);

    // The attributes by member: an attribute the firmware lacks loses its id.
    TzAttribute& Scale16() const { return *m_params.All().at(1); }
    TzAttribute& Scale32() const { return *m_params.All().at(2); }
    TzAttribute& ForcedValue() const { return *m_params.All().at(4); }
    TzAttribute& OverrideMode() const { return *m_params.All().at(5); }
    TzAttribute& Reading() const { return *m_params.All().at(6); }

private:
    // Shows the scale attribute that carries the selected signal's scale.
    void ShowScaleOfSignal();

    TzAttribute* m_signal = nullptr;
};

// The page's node: signal, scales and offset, the output reading, and "Override Output..."
// (the output control window: the forced value alone). The window sets "Override Mode" on
// when it opens and off again however it goes, on line and off line.
class FennAnalogOutNodeMgr : public TzPageNodeMgr {
public:
    static constexpr unsigned kMenu = 251;
    static constexpr int kMenuSub = 14;
    static constexpr unsigned kOverrideOutput = 32836;
    static constexpr std::uint16_t kControlIcon = 273;

    FennAnalogOutNodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree);

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    bool CanClose(CSizableChildFrame* frame) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    TzPropertiesView* GetControlView() const { return m_pControlView; }

private:
    FennAnalogOut* Page() const;
    void ShowControlWindow();
    // The window is going: the output follows its signal again.
    void EndOverride();

    TzPropertiesView* m_pControlView = nullptr;
    CSizableChildFrame* m_pControlFrame = nullptr;
    bool m_overrideSet = false;
};
