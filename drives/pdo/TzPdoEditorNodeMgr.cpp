#include "drives/pdo/TzPdoEditorNodeMgr.h"

#include "app/factory/DriveCommand.h"
#include "drives/models/DriveNodeHandlers.h"
#include "drives/pdo/TzPdoEntryEditor.h"
#include "drives/pdo/TzPdoFolder.h"
#include "drives/pdo/TzPdoMapping.h"
#include "framework/model/TzAttributeField.h"
#include "framework/model/TzCompositeAttribute.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzLongOptions.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/CSizableChildFrame.h"
#include "framework/views/TzAttributeRow.h"
#include "framework/views/TzCommandRow.h"
#include "framework/views/TzModelDoc.h"
#include "framework/views/TzPropertiesGrid.h"
#include "framework/views/TzPropertiesView.h"
#include "framework/views/TzServicesGrid.h"
#include "framework/views/TzStaticHeader.h"
#include "framework/views/TzWaitCursor.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <utility>

namespace {

using Direction = TzPdoEditorNodeMgr::Direction;
using Kind = TzPdoMapText::Kind;

constexpr float kWindowShare = 0.7f;

struct WindowTexts {
    const char* group;
    const char* title;
    const char* question;
    unsigned apply;
};

const WindowTexts& TextsOf(Direction direction)
{
    static const WindowTexts receive{"Edit Receive PDO Map", "%s - Edit Receive PDO Map",
                                     "Are you sure you want to overwrite the Receive PDO Map?",
                                     TzPdoEditorNodeMgr::kApplyReceive};
    static const WindowTexts transmit{"Edit Transmit PDO Map", "%s - Edit Transmit PDO Map",
                                      "Are you sure you want to overwrite the Transmit PDO Map?",
                                      TzPdoEditorNodeMgr::kApplyTransmit};
    return direction == Direction::Receive ? receive : transmit;
}

Kind KindOf(const TzPdoTextDef& def)
{
    return (def.index & 0xFF00) == 0x1C00 ? Kind::Assignment : Kind::Map;
}

Direction DirectionOf(const TzPdoTextDef& def)
{
    if (KindOf(def) == Kind::Assignment)
        return def.index == 0x1C12 ? Direction::Receive : Direction::Transmit;
    return def.index < 0x1A00 ? Direction::Receive : Direction::Transmit;
}

bool IsUserMap(const TzPdoTextDef& def)
{
    return KindOf(def) == Kind::Map && std::string(def.access) == "rw";
}

int IdOf(const TzPdoTextDef& def)
{
    return KindOf(def) == Kind::Map ? TzPdoMapText::MapId(def.index) : TzPdoMapText::AssignmentId(def.index);
}

// A group of rows named like the text and numbered with its index (or not numbered):
// `count` editors from `first` (0 the count row, 1 the first entry).
template <class Editors>
TzPropertyGroup* TextGroup(const TzPdoTextDef& def, const Editors& editors, std::size_t first, std::size_t count,
                           bool collapsed, bool numbered = true)
{
    auto* group = new TzPropertyGroup;
    group->SetName(def.name);
    if (numbered)
        group->SetNumber(platform::FormatC("%X", def.index));
    group->SetCollapsed(collapsed);
    for (std::size_t k = first; k < first + count && k < editors.size(); ++k)
        group->AddProperty(editors[k].get());
    return group;
}

// An empty group with an empty label: a blank line between the parts of a page.
TzPropertyGroup* Spacer()
{
    auto* group = new TzPropertyGroup;
    group->AddLebel(new TzStaticHeader("", ""));
    return group;
}

// The chosen option's value; the invalid marker for no choice.
std::int32_t ChosenValue(TzIndexSelection& editor)
{
    auto* options = dynamic_cast<TzLongOptions*>(editor.GetOptions());
    if (!options || !options->IsValid(editor.GetValue()))
        return TzLongOptions::kInvalidValue;
    return options->GetData(editor.GetValue());
}

} // namespace

TzPdoEditorNodeMgr::TzPdoEditorNodeMgr(TzObject* folder, TzTreeItem* item, TzWorkspaceView* tree)
    : TzPdoNodeMgr(folder, item, tree)
{
    SetHasPDOMaps(true);
    m_editGroups[0].SetName(TextsOf(Direction::Receive).group);
    m_editGroups[1].SetName(TextsOf(Direction::Transmit).group);
}

TzPdoEditorNodeMgr::~TzPdoEditorNodeMgr()
{
    for (EditCopy& copy : m_copies) {
        for (auto& editor : copy.editors)
            editor->RemoveObserver(this);
        copy.editors.clear();
    }
}

TzPdoEditorNodeMgr::EditCopy* TzPdoEditorNodeMgr::FindCopy(int index)
{
    for (EditCopy& copy : m_copies)
        if (copy.def->index == index)
            return &copy;
    return nullptr;
}

void TzPdoEditorNodeMgr::SetupNode()
{
    TzPdoMapping* mapping = GetMapping();
    if (!mapping)
        return;
    SetupView(Family().editorView);
    SetHasCommands(true);
    SetHasPDOMaps(true);
    BuildPage();
    AddEcatStatusGroup(Family().ecatStatusHeading);
    m_filling = true;
    BuildCopies();
    m_filling = false;
    BuildEditGroup(Direction::Receive);
    BuildEditGroup(Direction::Transmit);
    if (Family().editorReadsFirstTexts)
        ReadFirstTexts();
    // Both assignments, then the receive maps, then the transmit maps.
    LoadCopies([](const EditCopy&) { return true; });
}

void TzPdoEditorNodeMgr::ReadFirstTexts()
{
    TzPdoMapping& mapping = *GetMapping();
    const TzPdoTextDef* receive = nullptr;
    const TzPdoTextDef* transmit = nullptr;
    for (const TzPdoTextDef& def : Family().tables->texts) {
        if (KindOf(def) != Kind::Map)
            continue;
        const TzPdoTextDef*& first = DirectionOf(def) == Direction::Receive ? receive : transmit;
        if (!first)
            first = &def;
    }
    for (const int index : {0x1C12, receive ? receive->index : -1, transmit ? transmit->index : -1})
        if (TzPdoMapping::Text* text = index < 0 ? nullptr : mapping.FindText(index))
            text->text->Refresh(false);
}

void TzPdoEditorNodeMgr::BuildPage()
{
    TzPdoMapping& mapping = *GetMapping();
    TzPropertyGroup* page = GetProperties();
    page->SetName(Family().editorGroup);
    const std::size_t first = FirstRow();
    const auto assignmentRows = static_cast<std::size_t>(Family().assignmentRows);
    for (TzPdoMapping::Text& text : mapping.Texts())
        if (text.kind == Kind::Assignment)
            page->AddGroup(TextGroup(*text.def, text.editors, first, assignmentRows, false));
    for (Direction direction : {Direction::Receive, Direction::Transmit}) {
        page->AddGroup(Spacer());
        bool firstUser = true;
        for (TzPdoMapping::Text& text : mapping.Texts()) {
            if (text.kind != Kind::Map || DirectionOf(*text.def) != direction)
                continue;
            const bool expanded = IsUserMap(*text.def) && firstUser;
            firstUser = firstUser && !expanded;
            page->AddGroup(TextGroup(*text.def, text.editors, first, text.editors.size() - first, !expanded));
        }
    }
}

void TzPdoEditorNodeMgr::BuildCopies()
{
    TzPdoMapping& mapping = *GetMapping();
    // The user maps, then the assignments, each in table order.
    std::vector<const TzPdoTextDef*> edited;
    for (const TzPdoTextDef& def : Family().tables->texts)
        if (IsUserMap(def))
            edited.push_back(&def);
    for (const TzPdoTextDef& def : Family().tables->texts)
        if (KindOf(def) == Kind::Assignment)
            edited.push_back(&def);
    // The editors' listeners hold their copies: the copies never move.
    m_copies.reserve(edited.size());
    for (const TzPdoTextDef* def : edited) {
        EditCopy& copy = m_copies.emplace_back();
        copy.def = def;
        copy.kind = KindOf(*def);
        copy.direction = DirectionOf(*def);
        copy.text = std::make_unique<TzCompositeAttribute>(m_device, true);
        copy.text->SetObject(&mapping);
        copy.text->Define(-1);
        copy.text->SetName(def->name);
        copy.text->SetFTNumber(platform::FormatC("%X", def->index));
        const char* own = copy.kind == Kind::Assignment ? Family().assignmentCopyTexts[Index(copy.direction)] : nullptr;
        const std::string initial = own ? std::string(own) : TzPdoMapText::Make(copy.kind, def->count, def->fields);
        copy.text->SetValue(initial, TzValueOrigin::Own);
        for (int k = 0; k <= TzPdoMapText::Fields(copy.kind); ++k) {
            auto editor = std::make_unique<TzPdoEntryEditor>(m_device);
            mapping.BindEditor(*copy.text, *editor, IdOf(*def), k, k == 0 ? "ro" : "rw", "SubIndex  %04d");
            editor->AddObserver(this);
            editor->SetChosen([this, &copy](TzPdoEntryEditor& chosen) { OnChosen(copy, chosen); });
            copy.editors.push_back(std::move(editor));
        }
        copy.text->SetValue(initial, TzValueOrigin::Own);
        for (auto& editor : copy.editors)
            editor->SetDefaultValue(editor->GetAsString());
    }
}

void TzPdoEditorNodeMgr::BuildEditGroup(Direction direction)
{
    TzPropertyGroup& group = GetEditGroup(direction);
    const std::size_t firstRow = FirstRow();
    for (EditCopy& copy : m_copies)
        if (copy.direction == direction && copy.kind == Kind::Assignment)
            group.AddGroup(TextGroup(*copy.def, copy.editors, firstRow,
                                     static_cast<std::size_t>(Family().assignmentRows), false));
    group.AddGroup(Spacer());
    bool first = true;
    for (EditCopy& copy : m_copies) {
        if (copy.direction != direction || copy.kind != Kind::Map)
            continue;
        group.AddGroup(TextGroup(*copy.def, copy.editors, firstRow, copy.editors.size() - firstRow, !first,
                                 Family().numbersEditedMaps));
        first = false;
    }
}

bool TzPdoEditorNodeMgr::WindowTakes(const EditCopy& copy, Direction direction) const
{
    return copy.direction == direction || (copy.kind == Kind::Assignment && Family().windowsTakeBothAssignments);
}

void TzPdoEditorNodeMgr::LoadCopies(const std::function<bool(const EditCopy&)>& takes)
{
    TzPdoMapping& mapping = *GetMapping();
    m_filling = true;
    for (Kind kind : {Kind::Assignment, Kind::Map}) {
        for (EditCopy& copy : m_copies) {
            if (copy.kind != kind || !takes(copy))
                continue;
            TzPdoMapping::Text* text = mapping.FindText(copy.def->index);
            if (!text)
                continue;
            text->text->Refresh(false);
            copy.text->SetValue(text->text->GetValue(), TzValueOrigin::Held);
            if (kind != Kind::Map)
                continue;
            // A loaded map counts up to its last entry, whatever count the drive gave it.
            int last = 0;
            for (int k = 1; k <= TzPdoMapText::kMapEntries; ++k)
                if (!IsEmpty(copy, k))
                    last = k;
            SetCount(copy, last);
            for (int k = 1; k <= TzPdoMapText::kMapEntries; ++k)
                SyncEntryRow(copy, *copy.editors[static_cast<std::size_t>(k)], k);
        }
    }
    m_filling = false;
}

void TzPdoEditorNodeMgr::BuildCommandRows(RowList& rows)
{
    const unsigned first = Family().editorCommands;
    const char* labels[] = {"Save ECAT Objects", "Load ECAT Objects", Family().loadDefaultText, Family().clearText,
                            " "};
    for (unsigned i = 0; i < std::size(labels); ++i)
        rows.push_back(new TzCommandRow(labels[i], first + i, this, kServicesControl));
    rows.push_back(new TzCommandRow(TextsOf(Direction::Receive).group, kEditReceive, this, kServicesControl));
    rows.push_back(new TzCommandRow(TextsOf(Direction::Transmit).group, kEditTransmit, this, kServicesControl));
}

void TzPdoEditorNodeMgr::DoCommand(unsigned commandId)
{
    TzPdoMapping* mapping = GetMapping();
    if (!mapping)
        return;
    const unsigned first = Family().editorCommands;
    if (commandId >= first && commandId < first + TzPdoMapping::kCommandCount) {
        mapping->GetCommand(static_cast<TzPdoMapping::Command>(commandId - first)).Execute(true);
        return;
    }
    switch (commandId) {
    case kEditReceive: OpenReceiveMapWindow(); break;
    case kEditTransmit: OpenTransmitMapWindow(); break;
    case kApplyReceive: ApplyReceivePdoMap(); break;
    case kApplyTransmit: ApplyTransmitPdoMap(); break;
    default:
        if (commandId == Family().saveParameters)
            SaveEcatObjects();
        break;
    }
}

void TzPdoEditorNodeMgr::DefaultAction()
{
    WidenValueColumn(GetPropsView());
    // Opening the page reads the maps; nothing may write them meanwhile.
    if (GetMapping())
        GetMapping()->SetWriteLock(true);
    drive_node::ShowPropertiesDefault(*this);
    if (GetMapping())
        GetMapping()->SetWriteLock(false);
    WidenValueColumn(GetPropsView());
}

void TzPdoEditorNodeMgr::ReportDiffDefaultParam(std::string& text)
{
    std::string block;
    if (BuildReportBlock_DDP(GetProperties(), block))
        text += block + "\r\n";
}

void TzPdoEditorNodeMgr::OpenWindow(Direction direction)
{
    const std::size_t slot = Index(direction);
    if (TzPropertiesView* open = m_windows[slot]) {
        if (CSizableChildFrame* frame = open->GetParentFrame())
            frame->ActivateFrame(frame->isMinimized() ? CSizableChildFrame::kShowRestore : -1);
        open->setFocus();
        return;
    }
    TzPdoMapping* mapping = GetMapping();
    if (!mapping)
        return;
    TzWaitCursor wait;
    TzPropertiesView::s_bCreateStatusPane = false;
    m_device = mapping->GetDevice();
    LoadCopies([&](const EditCopy& copy) { return WindowTakes(copy, direction); });

    TzModelDoc* document = BuildPropsDoc();
    auto* view = document ? dynamic_cast<TzPropertiesView*>(document->GetFirstView()) : nullptr;
    if (!view) {
        TzPropertiesView::s_bCreateStatusPane = true;
        if (document)
            document->OnCloseDocument();
        return;
    }
    const WindowTexts& texts = TextsOf(direction);
    AddPropsView(view, kEditWindowIcon, texts.title, GetDrive() ? GetDrive()->GetName() : nullptr);
    m_windows[slot] = view;
    view->SetPDOMaps();
    if (CSizableChildFrame* frame = view->GetParentFrame()) {
        frame->SetController(this);
        frame->SetHelpTopic(Family().editWindowHelp);
    }
    TzPropertiesGrid* grid = view->GetParamGrid();
    const bool offLine = !m_device || m_device->IsOffLine();
    if (grid) {
        grid->SetOffLine(offLine);
        grid->SetFtNumber("Index");
        BuildGridRows(grid->GetRows(), &GetEditGroup(direction), nullptr, false);
        grid->UpdateRows();
        grid->Backup();
        CollapseGroups(&GetEditGroup(direction));
    }
    if (TzServicesGrid* services = view->GetServicesGrid()) {
        services->GetRows().push_back(new TzCommandRow(kApplyText, texts.apply, this, kServicesControl));
        services->UpdateRows();
    }
    SizeAndShowView(view, kWindowShare, kWindowShare);
    WidenValueColumn(view);
}

void TzPdoEditorNodeMgr::Apply(Direction direction)
{
    TzPdoMapping* mapping = GetMapping();
    if (!mapping)
        return;
    const WindowTexts& texts = TextsOf(direction);
    if (TzMsgBox().Show(texts.question, platform::MsgType::kOkCancel) != platform::MsgAnswer::kOk)
        return;
    TzWaitCursor wait;
    if (!mapping->UpdateWriteAllowed()) {
        TzMsgBox().Show(TzPdoMapping::kNotPermitted, platform::MsgType::kOk);
        return;
    }
    // The window's assignment (or both, where its family's windows take both) first, then its
    // user maps in table order; a failed write is reported by the text and the next one is
    // tried.
    for (Kind kind : {Kind::Assignment, Kind::Map}) {
        for (EditCopy& copy : m_copies) {
            if (copy.kind != kind || !WindowTakes(copy, direction))
                continue;
            TzPdoMapping::Text* text = mapping->FindText(copy.def->index);
            if (!text || text->text->GetValue() == copy.text->GetValue())
                continue;
            text->text->SetWritable(true);
            text->text->SetAsString(copy.text->GetValue(), TzValueOrigin::Given);
            text->text->SetWritable(!Family().appliedStayReadOnly);
        }
    }
}

void TzPdoEditorNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    if (reason == TzUpdate::Destroying) {
        for (TzPropertiesView*& window : m_windows)
            if (window && static_cast<platform::Subject*>(static_cast<TzMvcModel*>(window)) == subject)
                window = nullptr;
    }
    if (reason == TzUpdate::ValueChanged) {
        // The editors' rows follow them; a choice of the user arrives through OnChosen.
        for (EditCopy& copy : m_copies)
            for (auto& editor : copy.editors)
                if (static_cast<platform::Subject*>(editor.get()) == subject)
                    return;
    }
    TzNodeMgr::OnUpdate(subject, message);
}

void TzPdoEditorNodeMgr::OnChosen(EditCopy& copy, TzPdoEntryEditor& editor)
{
    if (m_filling || m_adjusting)
        return;
    const auto found = std::find_if(copy.editors.begin(), copy.editors.end(),
                                    [&](const auto& candidate) { return candidate.get() == &editor; });
    const int k = static_cast<int>(found - copy.editors.begin());
    if (k == 0 || found == copy.editors.end())
        return;  // a count the user sets stays as it is
    if (copy.kind == Kind::Map) {
        Compact(copy, k);
    } else if (k == 1) {
        m_adjusting = true;
        SetCount(copy, ChosenValue(editor) != 0 ? 1 : 0);
        m_adjusting = false;
    }
}

bool TzPdoEditorNodeMgr::IsEmpty(EditCopy& copy, int k) const
{
    return ChosenValue(*copy.editors[static_cast<std::size_t>(k)]) == 0;
}

void TzPdoEditorNodeMgr::SetCount(EditCopy& copy, int count)
{
    copy.text->SetFieldAsString(platform::FormatC("%02X", count), TzPdoMapText::FieldStart(copy.kind, 0),
                                TzPdoMapText::FieldLength(copy.kind, 0));
}

void TzPdoEditorNodeMgr::Compact(EditCopy& copy, int j)
{
    m_adjusting = true;
    const int width = TzPdoMapText::FieldLength(Kind::Map, 1);
    auto editor = [&](int k) -> TzPdoEntryEditor& { return *copy.editors[static_cast<std::size_t>(k)]; };
    int used = 0;
    for (int k = 1; k <= TzPdoMapText::kMapEntries; ++k) {
        if (!IsEmpty(copy, k)) {
            ++used;
        } else {
            for (int m = k + 1; m <= TzPdoMapText::kMapEntries; ++m) {
                if (IsEmpty(copy, m))
                    continue;
                // The entry's eight digits move as they are: an unknown entry stays unknown.
                const std::string moved = TzPdoMapText::Field(Kind::Map, copy.text->GetValue(), m);
                copy.text->SetFieldAsString(moved, TzPdoMapText::FieldStart(Kind::Map, k), width);
                copy.text->SetFieldAsString(TzPdoMapText::kEmptyEntry, TzPdoMapText::FieldStart(Kind::Map, m), width);
                SyncEntryRow(copy, editor(k), k);
                SyncEntryRow(copy, editor(m), m);
                ++used;
                break;
            }
        }
        SyncEntryRow(copy, editor(k), k);
    }
    SetCount(copy, used);
    SyncEntryRow(copy, editor(j), j);
    m_adjusting = false;
}

void TzPdoEditorNodeMgr::SyncEntryRow(EditCopy& copy, TzPdoEntryEditor& editor, int k)
{
    const bool adjusting = std::exchange(m_adjusting, true);
    auto* options = dynamic_cast<TzLongOptions*>(editor.GetOptions());
    if (options && options->IsValid(editor.GetValue()) &&
        options->GetAsString(editor.GetValue()) == TzOptions::kInvalidText) {
        // An entry that no option has becomes one, shown as its eight digits.
        const std::string digits = TzPdoMapText::Field(copy.kind, copy.text->GetValue(), k);
        std::uint32_t value = 0;
        if (platform::ScanC(digits, "%X", &value) == 1) {
            options->Add(static_cast<std::int32_t>(value), digits);
            editor.SetValue(options->GetCount() - 1, TzValueOrigin::Own);
        }
    }
    // A mapping entry is a 32-bit value whatever the length of the object it maps.
    const std::int32_t value = ChosenValue(editor);
    const int bits = value == TzLongOptions::kInvalidValue ? -1 : value & 0xFF;
    const bool mapped = bits == 8 || bits == 16 || bits == 32;
    editor.SetTypeValue(bits == 0 ? " " : mapped ? "UDINT" : "");
    editor.SetSizeValue(bits == 0 ? " " : mapped ? "32" : "");
    editor.UpdateAllObservers(TzUpdate::FlagTypeSizeChanged);
    m_adjusting = adjusting;
}
