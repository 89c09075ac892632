#pragma once
// The digital input and output assignment page of the Vexa analog, Vexa network and
// linear lines: one engine fed by a digital_io::Page record. The page holds the drive's
// allocation texts, one not-stored choice per function (its pin), the pins' live states
// and, on some input pages, the sensor polarities as fields of parameter 538. The family's
// I/O update manager keeps texts and choices consistent; a family page is
// TzDigitalIOPageOf<its manager, its record>.
//
// An allocation text takes exactly four hexadecimal digits (lower case is raised); any
// other text is refused with a message naming the text and nothing is written.

#include "drives/io/DigitalIORecord.h"
#include "framework/model/TzBoolAttribute.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TzDigitalIOPage;
class VexaAnalogIOUpdateMgr;

namespace digital_io {

// An allocation text of a page.
class AllocationText : public TzStringAttribute {
public:
    explicit AllocationText(TzDevice*& device) : TzStringAttribute(device, 0, NoPadding, ' ') {}
    using TzStringAttribute::SetAsString;
    // A file's text is refused as the setter refuses it.
    bool CheckFileValue(const std::string& text, bool internal, std::string& message) override;
    // The text as four upper-case hexadecimal digits; false when it is not that.
    static bool Normalised(const std::string& text, std::string& digits);
protected:
    bool SetGivenAsString(const std::string& text) override;
};

// A function choice of a page: not stored; refreshing it reads the texts the page has
// registered now (the page may have gated its texts again since the choice was defined).
class FunctionChoice : public TzIndexSelection {
public:
    FunctionChoice(TzDevice*& device, const TzDigitalIOPage& page) : TzIndexSelection(device), m_page(page) {}
    bool Refresh(bool force) override;

private:
    const TzDigitalIOPage& m_page;
};

// The firmware of a page's drive by the record's attribute; newer than any without one.
std::uint32_t DriveFirmware(const TzObject* page, const char* attribute);

} // namespace digital_io

class TzDigitalIOPage : public TzObject {
public:
    ~TzDigitalIOPage() override;
    void Init() override;
    void Copy(TzObject* source, bool withChildren) override;
    // Gates the page again first when the drive's firmware asks for other texts.
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;

    const digital_io::Page& Record() const { return m_record; }
    bool IsInputPage() const { return m_record.kind == digital_io::Kind::Inputs; }
    // The functions and texts Init defined (by firmware and edition).
    int GetFunctionCount() const { return m_functionCount; }
    int GetTextCount() const { return m_textCount; }
    // Allocation text n from 0 (every member, also those the firmware leaves out).
    digital_io::AllocationText& GetText(int n) { return *m_texts.at(static_cast<std::size_t>(n)); }
    TzIndexSelection& GetFunction(int j) { return *m_functions.at(static_cast<std::size_t>(j)); }
    TzBoolAttribute& GetState(int n) { return *m_states.at(static_cast<std::size_t>(n - 1)); }
    int GetStateCount() const { return static_cast<int>(m_states.size()); }
    // Input pages: the text of function 4 ("Operation Mode Override"), which the drive observes.
    TzStringAttribute& GetOverrideAllocation() { return GetText(1); }
    // The polarity choices (null without them): 0 N-OT, 1 P-OT, 2 home sensor.
    TzIndexSelection* GetPolarity(int n);
    TzCompositeAttribute* GetOutputConfig() { return m_polarity ? &m_outputConfig : nullptr; }
    bool Hbr(unsigned what) const;

protected:
    TzDigitalIOPage(const digital_io::Page& record, VexaAnalogIOUpdateMgr& manager);
    // Sets the manager's pin mapping for this page (its kind and the edition).
    virtual void PrepareManager(bool hbr) = 0;

private:
    // The texts the drive's firmware and the edition give the page.
    int GatedTextCount(bool hbr) const;
    // Registers the first m_textCount texts and their functions with the manager and
    // lists the texts as properties.
    void Register(bool hbr);
    void DefineFunction(int j, bool hbr);
    void ApplyPresets(bool hbr);
    std::string FunctionName(int j, bool hbr) const;
    void SetText(int n, const std::string& text);
    std::string SourceText(TzObject* page, int n) const;
    friend class digital_io::FunctionChoice;
    // Refreshes the registered texts.
    void RefreshTexts(bool force) const;
    void CopyTexts(TzObject* page, int first, int last);
    void CopyFrom(TzObject* source, const digital_io::CopySource& rule);
    // The strings the drive's firmware has, where the page was built for another.
    void FollowFirmware();
    void Translate(TzObject* page);

    const digital_io::Page& m_record;
    VexaAnalogIOUpdateMgr& m_manager;
    bool m_polarity;
    TzCompositeAttribute m_outputConfig{GetDevice(), true};
    std::vector<std::unique_ptr<TzIndexSelection>> m_polarities;
    std::vector<std::unique_ptr<digital_io::AllocationText>> m_texts;
    std::vector<std::unique_ptr<TzBoolAttribute>> m_states;
    std::vector<std::unique_ptr<digital_io::FunctionChoice>> m_functions;
    int m_functionCount = 0;
    int m_textCount = 0;
    int m_defined = 0; // functions defined so far
};

// A family's page: its manager and record.
template <class Manager, const digital_io::Page& (*RecordOf)()>
class TzDigitalIOPageOf : public TzDigitalIOPage {
public:
    TzDigitalIOPageOf() : TzDigitalIOPage(RecordOf(), m_manager) {}
    Manager& GetManager() { return m_manager; }

protected:
    void PrepareManager(bool hbr) override
    {
        const bool inputs = IsInputPage();
        if constexpr (requires(Manager m) { m.SetSignalKind(Manager::SignalKind::Inputs, true); }) {
            (void)hbr;
            m_manager.SetSignalKind(inputs ? Manager::SignalKind::Inputs : Manager::SignalKind::Outputs,
                                    !Record().pinsIgnoreEdition);
        } else if constexpr (requires(Manager m) { m.SetMode(1); }) {
            (void)hbr;
            m_manager.SetMode(inputs ? 1 : 0);
        } else {
            (void)hbr;
        }
    }

private:
    Manager m_manager;
};
