#pragma once
// The tree node of a digital input or output assignment page (TzDigitalIOPage): menu,
// title, icon and help from its digital_io::Node record; the function rows in the order
// of their digits (per text D0 first), the sensor polarities and the pins' states; the
// drive's "Save Parameters" row. The pages of the serial families (TzSerialIOPage) get the
// same node with one row per pin, the brake delays and the pins' states, and on the bit
// field input pages a report of each input's functions. A family's node is
// TzDigitalIONodeOf<its record>.

#include "drives/io/DigitalIORecord.h"
#include "drives/models/TzPageNodeMgr.h"

#include <string>
#include <vector>

class TzDigitalIOPage;
class TzSerialIOPage;
class TzLongBitField;

class TzDigitalIONodeMgr : public TzPageNodeMgr {
public:
    static constexpr unsigned kButtonControl = 52514;
    static constexpr int kSaveTextId = 4810;

    void SetupNode() override;
    void BuildCommandRows(RowList& rows) override;
    void DoCommand(unsigned commandId) override;
    void ModbusReport(std::string& text) override;
    // Serial bit field inputs: each input with the functions it carries; else the base report.
    void Report(std::string& text) override;
    // One Modbus line: the register as "%04X" and the value as "%08X".
    std::string BuildModbusReportLine(TzAttribute* attribute, short indent, short column,
                                      const std::string& text) override;
    bool OnCmdMsg(unsigned commandId, TzCmdUI* ui) override;
    // As the record says: the shared page action, the properties view alone, or the tree
    // item's own action.
    void DefaultAction() override;

    const digital_io::Node& Record() const { return m_record; }
    // The report block of check-list pins: "   <title>:", then per field its name and the
    // texts of the options it carries (or "Unassigned"), each field refreshed first.
    static void ReportBitFields(std::string& text, const std::string& title,
                                const std::vector<TzLongBitField*>& fields);
    TzDigitalIOPage* Page() const;
    TzSerialIOPage* SerialPage() const;
    // The functions that get a row, in row order (the node's firmware gate applied).
    std::vector<int> FunctionRows() const;

protected:
    TzDigitalIONodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const digital_io::Node& record);

private:
    // Menu, title, icon, help and the two groups' names.
    void SetupHeader(TzObject& page, bool inputs);
    void SetupSerialNode(TzSerialIOPage& page);

    const digital_io::Node& m_record;
};

template <const digital_io::Node& (*RecordOf)()>
class TzDigitalIONodeOf : public TzDigitalIONodeMgr {
public:
    TzDigitalIONodeOf(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree)
        : TzDigitalIONodeMgr(page, item, tree, RecordOf())
    {
    }
};
