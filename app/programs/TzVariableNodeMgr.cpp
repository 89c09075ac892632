/*
 * Presents one variable as a tree node, with its property rows, commands and report text.
 * SetupNode sorts the name and elements into property groups, which the base class's row building
 * then works from. Edited descriptions go out through WriteDescriptions, either on the command or
 * when the window closes. Cut and delete share one pattern: note the drive root and its connection
 * state, remove the variable, destroy this node, then have the root save its power-up values.
 */
#include "app/programs/TzVariableNodeMgr.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProgramWindows.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/models/TzLumeq.h"
#include "drives/programs/TzVarValue.h"
#include "drives/programs/TzVariable.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzLongAttribute.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzLabelRow.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzStaticHeader.h"

#include <algorithm>

namespace {

// A negative count gives an empty string; the unsigned cast would otherwise turn it into a huge
// length.
std::string Blanks(int count)
{
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

// Width to which BuildReportLine pads a value before the description: "42" is followed by 11
// blanks, a value of 13 or more characters by none.
constexpr std::size_t kValueWidth = 13;

} // namespace

// The pointer is null when the object is not a variable, which is why the methods below test it
// first.
TzVariableNodeMgr::TzVariableNodeMgr(TzObject* variable, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, variable, tree), m_pVariable(dynamic_cast<TzVariable*>(variable))
{
}

void TzVariableNodeMgr::SetupNode()
{
    if (!m_pVariable)
        return;
    SetLabelEdit(true);
    SetViewTitle("%s - Variable", m_pVariable->GetName());
    SetMenu(kMenu, kMenuSub);
    SetIconID(269);
    SetHelpTopic(1061);
    SetPropsHelpTopic(1051);
    SetHasCommands(true);
    SetTreeName(m_pVariable->GetName());
    TzPropertyGroup* group = GetProperties();
    group->SetName(m_pVariable->GetName()->GetValue());
    group->AddProperty(m_pVariable->GetName());
    // A single element sits directly beside the name; any other count goes into a "Values"
    // subgroup.
    if (m_pVariable->GetElementCount() == 1) {
        group->AddProperty(m_pVariable->GetElement(0));
        return;
    }
    auto* values = new TzPropertyGroup;
    values->SetName("Values");
    for (int index = 0; index < m_pVariable->GetElementCount(); ++index)
        values->AddProperty(m_pVariable->GetElement(index));
    group->AddGroup(values);
}

void TzVariableNodeMgr::DefaultAction()
{
    ShowProperties();
}

TzModelDoc* TzVariableNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

bool TzVariableNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    auto run = [ui](bool enabled, auto&& action) { return programs::Offer(ui, enabled, action); };
    switch (commandId) {
    case TzCommandId::kCopy: return run(true, [this] { Copy(); });
    case TzCommandId::kCut: return run(true, [this] { OnCut(); });
    case TzCommandId::kErase: return run(true, [this] { OnDelete(); });
    case TzCommandId::kPaste: {
        TzClipboard* clipboard = TzClipboard::Instance();
        // Paste is enabled only for a copied variable, not for a whole list, although the parent
        // node carries it out.
        const bool variable =
            clipboard && clipboard->GetObject() && clipboard->GetType() == TzVariable::kClassId;
        return run(variable, [this] { OnPaste(); });
    }
    case kSaveDescriptions: return run(true, [this] { DoCommand(kSaveDescriptions); });
    case kProperties: return run(true, [this] { ShowProperties(); });
    default: return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}

void TzVariableNodeMgr::BuildPropertyRows(RowList& rows)
{
    if (!m_pVariable)
        return;
    TzDevice* device = m_pVariable->GetDevice();
    // The instance row appears only while the variable's device is on line.
    if (device && !device->IsOffLine())
        rows.push_back(new TzLabelRow(
            new TzStaticHeader(programs::Format("Array Instance %s", std::to_string(m_pVariable->GetInstance())), "")));
    // Column 7 is where TzVarValueEditRow puts the description, so this heading must stay in step
    // with its kDescriptionCol.
    if (TzPropertiesView* view = GetPropsView())
        if (TzPropertiesGrid* grid = view->GetParamGrid())
            grid->UpdateHeader(7, "Description");
    TzNodeMgr::BuildPropertyRows(rows);
}

void TzVariableNodeMgr::BuildCommandRows(RowList& rows)
{
    rows.push_back(new TzCommandRow("Save Descriptions", kSaveDescriptions, this, kServicesControl));
}

TzPropertyGroup* TzVariableNodeMgr::BuildMonitorGroup()
{
    if (!m_pVariable)
        return nullptr;
    auto* group = new TzPropertyGroup;
    group->SetName(m_pVariable->GetName()->GetValue());
    for (int index = 0; index < m_pVariable->GetElementCount(); ++index)
        group->AddProperty(m_pVariable->GetElement(index));
    return group;
}

// The name line is left to the base class. For an element with indent 2, column 20 and label
// "Gain", the line is 2 blanks, the label, 14 blanks and then the value, starting at offset 20. If
// the label reaches past the column, the value follows it without a gap.
std::string TzVariableNodeMgr::BuildReportLine(TzAttribute* attribute, short indent, short column,
                                               const std::string& text)
{
    if (attribute && m_pVariable && attribute == m_pVariable->GetName())
        return TzNodeMgr::BuildReportLine(attribute, indent, column, text);
    const std::string label = text.empty() && attribute ? attribute->GetName() : text;
    std::string line = Blanks(indent) + label;
    if (attribute) {
        // Refreshed before GetAsString, so the report reads the value after the refresh.
        attribute->Refresh(false);
        line += Blanks(column - indent - static_cast<int>(label.size()));
        const std::string value = attribute->GetAsString();
        line += value;
        line += Blanks(static_cast<int>(kValueWidth) - static_cast<int>(value.size()));
        if (auto* element = dynamic_cast<TzVarValue*>(attribute))
            line += element->GetDescription();
    }
    return line + "\r\n";
}

void TzVariableNodeMgr::DoCommand(unsigned commandId)
{
    if (commandId == kSaveDescriptions && m_pVariable) {
        m_pVariable->WriteDescriptions();
        return;
    }
    TzNodeMgr::DoCommand(commandId);
}

// Writes the descriptions as the window closes and never refuses the close.
bool TzVariableNodeMgr::CanClose(CSizableChildFrame*)
{
    if (m_pVariable)
        m_pVariable->WriteDescriptions();
    return true;
}

// Does nothing for an off-line drive or a root that is not a TzLumeq. It is static because its
// callers run it after this node has been destroyed.
void TzVariableNodeMgr::SavePowerUp(TzObject* root, bool onLine)
{
    if (auto* lumeq = dynamic_cast<TzLumeq*>(root); lumeq && onLine)
        lumeq->GetSavePowerUpCommand().Execute(true);
}

bool TzVariableNodeMgr::Cut()
{
    if (!m_pVariable)
        return false;
    // The connection state and the root, two levels above the variable, are read now because
    // m_pVariable cannot be used once the node is gone.
    const bool onLine = m_pVariable->GetDevice() && !m_pVariable->GetDevice()->IsOffLine();
    TzObject* list = m_pVariable->GetParent();
    TzObject* root = list ? list->GetParent() : nullptr;
    // Copy comes first, and its failure skips Delete, so a variable that could not be copied is
    // not removed.
    if (!Copy() || !Delete())
        return false;
    // From here on only the locals may be used; no member may be touched.
    delete this;
    SavePowerUp(root, onLine);
    return true;
}

void TzVariableNodeMgr::OnCut()
{
    if (!m_pVariable)
        return;
    // Cut may destroy this node, so it has to remain the last statement.
    if (programs::Confirm(programs::Format("Warning: Cutting variable %s will remove it from the Drive. Continue?",
                                           m_pVariable->GetName()->GetValue())))
        Cut();
}

void TzVariableNodeMgr::OnDelete()
{
    if (!m_pVariable || !programs::Confirm("Warning: This will permanently delete this variable. Continue?"))
        return;
    // Read before the removal for the same reason as in Cut.
    const bool onLine = m_pVariable->GetDevice() && !m_pVariable->GetDevice()->IsOffLine();
    TzObject* list = m_pVariable->GetParent();
    TzObject* root = list ? list->GetParent() : nullptr;
    if (!Delete())
        return;
    delete this;
    SavePowerUp(root, onLine);
}

// A variable cannot hold another one, so the paste goes to the node above, as a sibling of this
// one.
void TzVariableNodeMgr::OnPaste()
{
    if (TzNodeMgr* parent = ParentNodeMgr())
        parent->Paste();
}
