#include "drives/io/TzDigitalIONodeMgr.h"

#include "app/shell/TzAppStrings.h"
#include "drives/io/TzDigitalIOPage.h"
#include "drives/io/TzSerialIOPage.h"
#include "drives/models/SoltDrive.h"
#include "drives/models/VexaDevice.h"
#include "drives/models/VexaDriveCommon.h"
#include "framework/model/TzAttribute.h"
#include "framework/model/TzLongBitField.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"

#include <algorithm>
#include <string_view>

using namespace digital_io;

namespace {

std::string Text(int id, const char* english)
{
    const std::string text = id ? TzAppStrings::Load(id) : std::string();
    return text.empty() ? std::string(english) : text;
}

} // namespace

TzDigitalIONodeMgr::TzDigitalIONodeMgr(TzObject* page, TzTreeItem* item, TzWorkspaceView* tree, const Node& record)
    : TzPageNodeMgr(item, page, tree), m_record(record)
{
}

TzDigitalIOPage* TzDigitalIONodeMgr::Page() const
{
    return dynamic_cast<TzDigitalIOPage*>(GetObject());
}

TzSerialIOPage* TzDigitalIONodeMgr::SerialPage() const
{
    return dynamic_cast<TzSerialIOPage*>(GetObject());
}

std::vector<int> TzDigitalIONodeMgr::FunctionRows() const
{
    TzDigitalIOPage* page = Page();
    if (!page)
        return {};
    int count = page->GetFunctionCount();
    const digital_io::Page& record = page->Record();
    if (m_record.fullFrom && !page->Hbr(HbrFull)) {
        const std::uint32_t firmware = DriveFirmware(page, record.firmware);
        int texts = static_cast<int>(record.texts.size());
        if (firmware < m_record.fullFrom)
            --texts;
        if (m_record.midFrom && firmware < m_record.midFrom)
            --texts;
        count = std::min(count, 4 * texts);
    }
    std::vector<int> rows;
    for (int e = 0; e < count; ++e) {
        const int j = 4 * (e / 4) + 3 - e % 4;
        if (std::find(m_record.hidden.begin(), m_record.hidden.end(), j) == m_record.hidden.end())
            rows.push_back(j);
    }
    return rows;
}

void TzDigitalIONodeMgr::SetupHeader(TzObject& page, bool inputs)
{
    SetMenu(m_record.menu, m_record.subMenu);
    SetTreeName(nullptr);
    if (TzObject* drive = page.GetParent())
        SetViewTitle(inputs ? Text(4718, "%s - Digital Inputs") : Text(4719, "%s - Digital Outputs"),
                     drive->GetName());
    SetIconID(inputs ? 19721 : 19713);
    SetHelpTopic(m_record.helpTopic);
    SetPropsHelpTopic(m_record.propsHelpTopic);
    SetHasCommands(true);
    const std::string title = inputs ? Text(40390, "Digital Inputs") : Text(40391, "Digital Outputs");
    GetProperties()->SetName(title);
    GetStatuses()->SetName(title);
}

void TzDigitalIONodeMgr::SetupSerialNode(TzSerialIOPage& page)
{
    SetupHeader(page, std::string_view(page.Record().pinWord) == "Input");
    for (int n = 1; n <= page.GetPinCount(); ++n)
        GetProperties()->AddProperty(&page.GetPinAttribute(n));
    if (page.HasBrakeDelays()) {
        GetProperties()->AddProperty(&page.GetBrakeInactiveDelay());
        GetProperties()->AddProperty(&page.GetBrakeActiveDelay());
    }
    for (int n = 1; n <= page.GetPinCount(); ++n)
        GetStatuses()->AddProperty(&page.GetState(n));
}

void TzDigitalIONodeMgr::ReportBitFields(std::string& text, const std::string& title,
                                         const std::vector<TzLongBitField*>& fields)
{
    text += "   " + title + ":\r\n";
    for (TzLongBitField* field : fields) {
        field->Refresh(false);
        text += "      " + field->GetName() + ":\r\n";
        bool any = false;
        const std::int32_t value = field->GetValue();
        for (int e = 1; e < static_cast<int>(field->GetStrings().size()); ++e) {
            const std::int32_t code = field->GetDataCode(e);
            if (code != 0 && (value & code) != 0) {
                text += "         " + field->GetIndexedString(e) + "\r\n";
                any = true;
            }
        }
        if (!any)
            text += "         Unassigned\r\n";
    }
    text += "\r\n";
}

void TzDigitalIONodeMgr::Report(std::string& text)
{
    auto* page = dynamic_cast<TzBitFieldInputPage*>(GetObject());
    if (!m_record.pinReport || !page) {
        TzPageNodeMgr::Report(text);
        return;
    }
    std::vector<TzLongBitField*> fields;
    for (int n = 1; n <= page->GetPinCount(); ++n)
        fields.push_back(&page->GetInput(n));
    ReportBitFields(text, page->GetName() ? page->GetName()->GetValue() : std::string("Digital Inputs"), fields);
}

void TzDigitalIONodeMgr::SetupNode()
{
    if (TzSerialIOPage* serial = SerialPage()) {
        SetupSerialNode(*serial);
        return;
    }
    TzDigitalIOPage* page = Page();
    if (!page)
        return;
    SetupHeader(*page, page->IsInputPage());
    SetHasTooltips(true);
    TzPropertyGroup* properties = GetProperties();
    if (m_record.polarityGroup && page->GetPolarity(0)) {
        auto* group = new TzPropertyGroup;
        group->SetName(Text(41110, "Sensor Inputs Polarity Settings"));
        group->SetCollapsed(false);
        group->AddProperty(page->GetPolarity(0));
        group->AddProperty(page->GetPolarity(1));
        if (m_record.homePolarityRow)
            group->AddProperty(page->GetPolarity(2));
        properties->AddGroup(group);
    }
    TzPropertyGroup* functions = properties;
    if (m_record.assignmentGroup) {
        functions = new TzPropertyGroup;
        functions->SetName(Text(41111, "Digital Inputs Assignment Settings"));
        functions->SetCollapsed(false);
        properties->AddGroup(functions);
    }
    for (int j : FunctionRows())
        functions->AddProperty(&page->GetFunction(j));
    if (m_record.textRows)
        for (int n = 0; n < page->GetTextCount(); ++n)
            properties->AddProperty(&page->GetText(n));
    const bool hbrStates = page->Hbr(HbrStates);
    for (const StateRow& row : m_record.states)
        if ((!row.hbrOnly || hbrStates) && row.state <= page->GetStateCount())
            GetStatuses()->AddProperty(&page->GetState(row.state));
}

void TzDigitalIONodeMgr::BuildCommandRows(RowList& rows)
{
    rows.push_back(new TzCommandRow(Text(kSaveTextId, "Save Parameters"), m_record.saveCommand, this, kButtonControl));
}

void TzDigitalIONodeMgr::DoCommand(unsigned commandId)
{
    if (commandId != m_record.saveCommand)
        return;
    TzObject* page = GetObject();
    TzObject* parent = page ? page->GetParent() : nullptr;
    if (auto* drive = dynamic_cast<VexaDeviceTarget*>(parent))
        drive->SaveParameters();
    else if (auto* solt = dynamic_cast<SoltDrive*>(parent))
        solt->SaveParameters();
}

void TzDigitalIONodeMgr::ModbusReport(std::string& text)
{
    if (m_record.modbusReport)
        TzPageNodeMgr::ModbusReport(text);
}

std::string TzDigitalIONodeMgr::BuildModbusReportLine(TzAttribute* attribute, short indent, short column,
                                                      const std::string& prefix)
{
    if (!attribute || !attribute->IsSupported())
        return {}; // a text the drive's firmware lacks
    // The drive's own line format, so the lines sort among the drive report's other lines.
    return TzPageNodeMgr::BuildModbusReportLine(attribute, indent, column, prefix);
}

void TzDigitalIONodeMgr::DefaultAction()
{
    switch (m_record.doubleClick) {
    case DoubleClick::Shared:
        TzPageNodeMgr::DefaultAction();
        return;
    case DoubleClick::Properties:
        ShowProperties();
        return;
    case DoubleClick::TreeItem:
        TzNodeMgr::DefaultAction();
        return;
    }
}

bool TzDigitalIONodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    constexpr unsigned kDisableAll = 32850;
    if (m_record.greysDriveCommands && (commandId == TzCommandId::kEnableDrive || commandId == kDisableAll)) {
        if (ui) {
            ui->Grey();
        }
        return true;
    }
    // The drive's "Save Parameters" of the node's menu and command row.
    if (commandId == m_record.saveCommand) {
        if (ui)
            ui->Enable(true);
        else
            DoCommand(commandId);
        return true;
    }
    return TzPageNodeMgr::OnCmdMsg(commandId, ui);
}
