#pragma once
// The program's row factory: every properties grid, status grid, monitor view and monitor
// set-up asks it for the row that shows an attribute. The choice reads the attribute's
// owner (its class id, and whether it or its parent is an Ostrel or VexaNV drive or the
// PDO map folder of one), the attribute id, its name and a few flags, through the rule
// tables of TzRowRules; the factory then builds the row kind the rule names. A null row
// means the attribute is left out of the grid.

#include "app/factory/TzRowRules.h"
#include "framework/views/TzMonitorRowFactory.h"

class TzObject;

class TzMasterRowFactory : public TzMonitorRowFactory {
public:
    // Owner classes that select the network path.
    static constexpr int kOstrelDrive = -1200;
    static constexpr int kOstrelPDOMapMode = -1163;
    static constexpr int kQuenPDOMapMode = -963;
    static constexpr int kVexaNVDrive = -1500;
    static constexpr int kVexaNVPDOMapMode = -1464;
    // The Fenn motor page, whose motor list has a fixed filter. The column Index is
    // bracketed: the database engine reads a bare Index as the keyword.
    static constexpr int kFennMotor = -171;
    static constexpr const char* kFennMotorFilter =
        "TypeID<>2 AND EncoderID<>4 AND [Motor].[MotorID] = [FluxSaturation].[MotorID] AND ([Index] = 8)";

    TzMasterRowFactory() = default;
    // The instance made by Instance forgets itself, so the next call makes a new one.
    ~TzMasterRowFactory() override;
    TzMasterRowFactory(const TzMasterRowFactory&) = delete;
    TzMasterRowFactory& operator=(const TzMasterRowFactory&) = delete;

    // The program's one factory, made on the first call; deleted at exit by its owner.
    static TzMasterRowFactory* Instance();
    // Deletes the factory made by Instance, when there is one.
    static void DestroyInstance() { delete s_instance; }

    // A new row for the attribute (the caller owns it), or null where the rules say no
    // row. `statusRow` is false for a property group, true for status groups and monitors.
    TzGridRow* CreateRow(TzAttribute* attribute, bool statusRow) override;

    // The engineering command-line option, which some rules consult.
    void SetEngineering(bool on) { m_engineering = on; }
    bool IsEngineering() const { return m_engineering; }

    // Whether the owner's attributes take the network path.
    static bool TakesNetworkPath(const TzObject* owner);
    // The row kind of an owner class that the main path does not list, by data class.
    static tzrows::RowKind FallbackKind(int attributeId);

private:
    TzGridRow* Build(const tzrows::RowRule& rule, TzAttribute* attribute, bool statusRow);

    bool m_engineering = false;
    static TzMasterRowFactory* s_instance;
};
