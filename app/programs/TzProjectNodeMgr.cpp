/*
 * Runs a drive project as a node of the workspace tree: it keeps a child node for the project's
 * sources, headers and program, handles the commands of the node, and builds the program with
 * external tools. Updates from the project lead to BuildChildNodes, which adds the nodes still
 * lacking. A build saves the open editors, writes the files to a build folder, takes each C source
 * through preprocessor, compiler and assembler, drops the old program and links a new one. RunTool
 * starts every tool and passes its output to the output pane, and one file-wide flag keeps a
 * second build from starting meanwhile.
 */
#include "app/programs/TzProjectNodeMgr.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/ProjectLists.h"
#include "app/programs/ProgramWindows.h"
#include "app/programs/TzFileNodeMgr.h"
#include "app/programs/TzProgram.h"
#include "app/programs/TzProgramNodeMgr.h"
#include "app/programs/TzProject.h"
#include "app/shell/TzGlobalDataMgr.h"
#include "app/shell/TzOffLineDBNodeMgr.h"
#include "app/views/TzOutputView.h"
#include "drives/models/DriveNodeHandlers.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzClipboard.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzIdleController.h"
#include "framework/model/TzIndexSelection.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/model/TzUpdate.h"
#include "framework/views/TzCommandTarget.h"
#include "framework/views/TzPropertyGroup.h"
#include "framework/views/TzWaitCursor.h"
#include "framework/views/TzWorkspaceView.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <locale.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kSourceImage = 14;
constexpr int kHeaderImage = 15;
constexpr int kProgramImage = 18;

// The system's error number that a tool's start failed with. The process's error text ends
// with the system's text of it, after the call that failed ("execvp: No such file or
// directory"), in the program's language or in English; a text that names none is asked of
// the system again: whether the program may be run and its folder entered.
int StartErrorOf(const QProcess& process, const std::string& program, const std::string& folder)
{
    // Cutting after the last ": " leaves the system's own words: "execvp: No such file or
    // directory" gives "No such file or directory", which the loop below finds as ENOENT. A text
    // without a colon is compared whole.
    const QString text = process.errorString();
    const qsizetype colon = text.lastIndexOf(QStringLiteral(": "));
    const std::string reason = (colon < 0 ? text : text.mid(colon + 2)).toStdString();
    // strerror answers in the program's language, this locale in English, and the text may be in
    // either. If the locale can't be made, the comparison goes on with strerror alone.
    const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    int found = 0;
    for (int code = 1; code < 256 && found == 0; ++code)
        if (reason == std::strerror(code) || (english && reason == ::strerror_l(code, english)))
            found = code;
    if (english)
        ::freelocale(english);
    if (found != 0)
        return found;
    // The program is tested first, and the folder is not asked about once that fails, so errno
    // still belongs to the call that failed.
    if (::access(program.c_str(), X_OK) != 0 || ::access(folder.c_str(), X_OK) != 0)
        return errno;
    // A refusal the system gave no reason for.
    return EINVAL;
}

bool SameText(const std::string& a, const std::string& b)
{
    // Giving both ends makes texts of different length unequal instead of reading past the shorter
    // one. The casts matter because tolower is undefined for negative char values, which bytes
    // above 127 can be.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string NameOf(TzObject* object)
{
    // A missing object or one without a name yields an empty string, so callers can test the name
    // or its extension without checking the pointer first.
    return object && object->GetName() ? object->GetName()->GetValue() : std::string();
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A file of the build folder as a tool's argument. A name the tools would read as an
// option, or as a file of options ("@name"), is given as a path of the folder instead.
QString FileArgument(const std::string& name)
{
    // "-a.c" becomes "./-a.c" and "main.c" stays as it is. The test for an empty name must come
    // first, since front() may not be called on an empty string.
    return Q(!name.empty() && (name.front() == '@' || name.front() == '-') ? "./" + name : name);
}

void RemoveIfThere(const fs::path& path)
{
    // With an error code passed in, a missing file or a refused removal does not throw; the
    // callers carry on either way.
    std::error_code ec;
    fs::remove(path, ec);
}

// One build at a time: the tools' waits let paint events through.
bool s_bBuilding = false;

} // namespace

// The cast leaves m_pProject null when the object is not a project; SetupNode, BuildChildNodes,
// NewFile and OnBuild then return at once.
TzProjectNodeMgr::TzProjectNodeMgr(TzObject* project, TzTreeItem* item, TzWorkspaceView* tree)
    : TzNodeMgr(item, project, tree), m_pProject(dynamic_cast<TzProject*>(project))
{
}

TzProjectNodeMgr::~TzProjectNodeMgr()
{
    // OnBuild leaves a plain pointer to this manager with the output view. It has to be withdrawn
    // here, or the view would keep the address of a destroyed node.
    if (TzOutputView::GetLastBuiltProject() == this)
        TzOutputView::SetLastBuiltProject(nullptr);
}

std::string TzProjectNodeMgr::ToolFileName(const Tool& tool)
{
    // The user's settings may name another file for a tool. An empty value, "..", or one with a
    // slash such as "bin/cc1" is ignored and the built-in name used, because callers append the
    // result to the tool folder's path.
    platform::Settings user(platform::Settings::Scope::User);
    const std::string name = user.GetString(kToolSection, tool.key, tool.fileName);
    // A tool is a file of the tool folder, not a path elsewhere.
    return name.empty() || name.find('/') != std::string::npos || name == "." || name == ".." ? tool.fileName
                                                                                              : name;
}

// ---- set-up and child nodes -------------------------------------------------------------------

void TzProjectNodeMgr::SetupNode()
{
    if (!m_pProject)
        return;
    SetLabelEdit(true);
    SetViewTitle("%s", m_pProject->GetName());
    SetMenu(kMenu, kMenuSub);
    SetIconID(288);
    SetHelpTopic(1034);
    SetPropsHelpTopic(1057);
    GetProperties()->SetName(m_pProject->GetName()->GetValue());
    GetProperties()->AddProperty(m_pProject->GetName());
    GetProperties()->AddProperty(m_pProject->GetPowerupMode());
    GetProperties()->AddProperty(m_pProject->GetTargetedFirmware());
    GetProperties()->AddProperty(m_pProject->GetCompilerVersion());
    // The first filling of the node takes the same way as later changes: a NodeSetup update sent
    // to its own OnUpdate, which builds the child nodes without moving the selection.
    TzUpdate populate(TzUpdate::NodeSetup);
    OnUpdate(static_cast<TzMvcModel*>(m_pProject), &populate);
}

void TzProjectNodeMgr::BuildChildNodes(bool selectNew)
{
    TzTreeItem* item = GetNode();
    if (!m_pProject || !item)
        return;
    TzTreeItem* last = nullptr;
    for (TzObject* child : m_pProject->GetChildren()) {
        // A child that already has a node is passed over, so this method can run after each added
        // child and creates just the nodes that are lacking.
        if (FindChild(static_cast<TzMvcModel*>(child)))
            continue;
        int image = 0;
        switch (child->GetClass()) {
        case TzFile::kSourceClass: image = kSourceImage; break;
        case TzFile::kHeaderClass: image = kHeaderImage; break;
        case TzProgram::kClassId: image = kProgramImage; break;
        default: continue; // the settings file has no node
        }
        auto* childItem = new QTreeWidgetItem(item, {Q(NameOf(child))});
        childItem->setData(0, TzOffLineDBNodeMgr::kImageRole, image);
        TzNodeMgr* manager = nullptr;
        if (child->GetClass() == TzProgram::kClassId)
            manager = new TzProgramNodeMgr(child, childItem, GetTree());
        else
            manager = new TzFileNodeMgr(child, childItem, GetTree());
        TzWorkspaceView::SetNodeMgr(childItem, manager);
        manager->SetupNode();
        last = childItem;
    }
    // The selection moves to the last node created, and not at all when nothing was new or when
    // the call came from the set-up.
    if (selectNew && last && GetTree()) {
        GetTree()->setCurrentItem(last);
        GetTree()->viewport()->update();
    }
}

void TzProjectNodeMgr::OnUpdate(platform::Subject* subject, platform::Message* message)
{
    const int reason = TzUpdate::ReasonOf(message);
    // The project is converted to its Subject base so that both sides of the comparison are the
    // same kind of pointer. Updates from other subjects, or for other reasons, go on to the base
    // class.
    if (m_pProject && subject == static_cast<platform::Subject*>(static_cast<TzMvcModel*>(m_pProject)) &&
        (reason == TzUpdate::ChildAdded || reason == TzUpdate::NodeSetup)) {
        BuildChildNodes(reason == TzUpdate::ChildAdded);
        return;
    }
    TzNodeMgr::OnUpdate(subject, message);
}

// ---- commands ---------------------------------------------------------------------------------

bool TzProjectNodeMgr::OnCmdMsg(unsigned commandId, TzCmdUI* ui)
{
    // Each case hands Offer the enabled state together with the action, so the condition for a
    // command is written in one place.
    auto run = [ui](bool enabled, auto&& action) { return programs::Offer(ui, enabled, action); };
    switch (commandId) {
    case kBuild: return run(programs::InOffLineDatabase(*this), [this] { OnBuild(); });
    case TzCommandId::kCopy: return run(true, [this] { Copy(); });
    case TzCommandId::kCut: return run(true, [this] { OnCut(); });
    case TzCommandId::kErase: return run(true, [this] { OnDelete(); });
    case TzCommandId::kPaste: {
        TzClipboard* clipboard = TzClipboard::Instance();
        // A clipboard without an object counts as type 0. Paste is enabled for a source or a
        // header file and for nothing else.
        const int type = clipboard && clipboard->GetObject() ? clipboard->GetType() : 0;
        return run(type == TzFile::kSourceClass || type == TzFile::kHeaderClass, [this] { Paste(); });
    }
    case kExport: return run(true, [this] { Export(nullptr); });
    case kImport: return run(true, [this] { Import(nullptr); });
    case kInsertHeader: return run(true, [this] { OnNewHeader(); });
    case kInsertSource: return run(true, [this] { OnNewSource(); });
    case kProperties: return run(true, [this] { DefaultAction(); });
    default: return TzNodeMgr::OnCmdMsg(commandId, ui);
    }
}

void TzProjectNodeMgr::DefaultAction()
{
    if (ShowProps())
        return;
    TzWaitCursor wait;
    SetPropsWidth(0.6f);
    SetPropsHeight(0.7f);
    ShowProperties();
}

TzModelDoc* TzProjectNodeMgr::BuildPropsDoc()
{
    return drive_node::OpenPropertiesDocument();
}

void TzProjectNodeMgr::CanDrop(TzTreeItem* dragged, TzTreeItem*& target, bool& copyOnPlainDrop, bool& copyOnCtrlDrop)
{
    // The target is cleared first, so leaving early means the drop is refused. An accepted drop
    // goes to the project's node and copies, with or without Ctrl.
    target = nullptr;
    TzNodeMgr* manager = TzWorkspaceView::NodeMgrOf(dragged);
    TzObject* object = manager ? manager->GetObject() : nullptr;
    if (!object || !CanImport(object->GetClass()))
        return;
    target = GetNode();
    copyOnPlainDrop = true;
    copyOnCtrlDrop = true;
}

bool TzProjectNodeMgr::CanImport(long classId)
{
    return classId == TzFile::kSourceClass || classId == TzFile::kHeaderClass;
}

void TzProjectNodeMgr::DragCopy(TzTreeItem* dragged)
{
    TzNodeMgr::DragCopy(dragged);
}

bool TzProjectNodeMgr::MakeUnique(std::string& name, long classId, int maximumLength)
{
    return MakeUniqueName(*this, name, classId, maximumLength);
}

bool TzProjectNodeMgr::MakeUniqueName(TzNodeMgr& node, std::string& name, long classId, int maximumLength)
{
    // The limit covers stem and number, not the extension. With "Source.c" and a limit of 8, a
    // taken name leads to "Source1.c", then up to "Source99.c"; the number 100 needs three places,
    // so the stem is cut to five: "Sourc100.c". A limit of 0 or less means no cutting. A name that
    // is free at once is kept unchanged, whatever its length.
    const std::string base = TzFile::BaseOf(name);
    const std::string extension = TzFile::ExtensionOf(name);
    // Remembered apart from the extension so that a name without a period gets none: "README"
    // becomes "README1", not "README1.".
    const bool hasPeriod = name.find('.') != std::string::npos;
    std::string candidate = name;
    for (int count = 1; node.FindChild(candidate, classId); ++count) {
        const std::string number = std::to_string(count);
        // Once the number alone exceeds the limit there is no room left: with a limit of 1, the
        // tries end at 10. The check also keeps the subtraction in the resize below from going
        // under zero. The caller's name is untouched on this path.
        if (maximumLength > 0 && static_cast<int>(number.size()) > maximumLength) {
            programs::Say("Unable to make a unique name");
            return false;
        }
        std::string stem = base;
        if (maximumLength > 0 && static_cast<int>(stem.size() + number.size()) > maximumLength)
            stem.resize(static_cast<std::size_t>(maximumLength) - number.size());
        candidate = stem + number + (hasPeriod ? "." + extension : std::string());
    }
    name = candidate;
    return true;
}

void TzProjectNodeMgr::NewFile(int classId, const char* name)
{
    if (!m_pProject)
        return;
    auto* file = new TzFile;
    file->SetClass(classId);
    file->Init();
    std::string unique = name;
    // An attribute that sets no maximum length is treated as if it allowed 8 characters.
    const int maximum = file->GetName()->GetMaxLength() > 0 ? file->GetName()->GetMaxLength() : 8;
    if (!MakeUnique(unique, classId, maximum)) {
        delete file;
        return;
    }
    file->GetName()->SetValue(unique, TzValueOrigin::Given);
    try {
        m_pProject->AddChild(file, true);
    } catch (const TzError& error) {
        // AddChild may throw before or after the project has taken the file. Once the project is
        // its parent the file belongs to the project, and deleting it here would leave the project
        // with a dead pointer.
        if (file->GetParent() != m_pProject)
            delete file;
        programs::Say(error.GetComboMessage());
    }
}

void TzProjectNodeMgr::OnNewSource()
{
    NewFile(TzFile::kSourceClass, "Source.c");
}

void TzProjectNodeMgr::OnNewHeader()
{
    NewFile(TzFile::kHeaderClass, "Header.h");
}

void TzProjectNodeMgr::OnCut()
{
    if (programs::Confirm(programs::Format("Warning: Cutting project %s will remove its files from your disk. Continue?",
                                           NameOf(m_pProject))))
        Cut();
}

void TzProjectNodeMgr::OnDelete()
{
    if (!programs::Confirm("Warning: This will permanently delete this project and all its contents. Continue?"))
        return;
    // The switch is static and so holds for all file nodes, not just this project's; it is put
    // back as soon as Delete returns.
    TzFileNodeMgr::SuppressSaveQuestion(true);
    const bool deleted = Delete();
    TzFileNodeMgr::SuppressSaveQuestion(false);
    // The node destroys itself, so this must stay the last statement and the result is kept in a
    // local variable. No member may be used afterwards.
    if (deleted)
        delete this;
}

void TzProjectNodeMgr::SaveOpenEditors()
{
    // The tools read files, not editor windows, so OnBuild calls this before it makes the editing
    // copies. Children whose manager is not a file manager are skipped.
    for (TzNodeMgr* child : ChildNodeMgrs())
        if (auto* file = dynamic_cast<TzFileNodeMgr*>(child))
            file->DoSave();
}

void TzProjectNodeMgr::ShowSourceLine(const std::string& fileName, int line)
{
    for (TzNodeMgr* child : ChildNodeMgrs()) {
        auto* file = dynamic_cast<TzFileNodeMgr*>(child);
        // The file is found by its label in the tree, ignoring case, so "MAIN.C" from a tool's
        // message finds "main.c". The first match wins, and an unknown name does nothing.
        if (file && child->GetNode() && SameText(child->GetNode()->text(0).toStdString(), fileName)) {
            file->ShowLine(line);
            return;
        }
    }
}

// ---- the build --------------------------------------------------------------------------------

void TzProjectNodeMgr::Output(const std::string& text)
{
    if (TzOutputView* pane = programs::OutputPane())
        pane->Append(text);
}

bool TzProjectNodeMgr::RunTool(const std::string& program, const QStringList& arguments, const std::string& folder)
{
    QProcess process;
    process.setProgram(Q(program));
    process.setArguments(arguments);
    process.setWorkingDirectory(Q(folder));
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A tool that reads its standard input meets the end of the file at once instead of waiting
    // for text nobody can type.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    // A tool that cannot be started raises a TzError, while one that runs and fails returns false.
    // OnBuild relies on the difference: the first ends the compiling, the second lets the next
    // source have its turn.
    if (!process.waitForStarted(-1)) {
        const int code = StartErrorOf(process, program, folder);
        throw TzError(code, "Build Process creation failed with error code: " + std::to_string(code));
    }
    // The output is shown as it comes; the tool runs as long as it needs, the idle work
    // waiting for it.
    const TzIdleController::Hold idle;
    while (process.state() != QProcess::NotRunning) {
        // The wait is at most 50 ms a round so that the window is repainted even while the tool is
        // silent. User input is held back, since a click could close or change the project in the
        // middle of its build.
        process.waitForReadyRead(50);
        const QByteArray chunk = process.readAll();
        if (!chunk.isEmpty())
            Output(chunk.toStdString());
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Output that arrived between the last read and the end of the process is still in the buffer
    // and would otherwise be lost.
    const QByteArray rest = process.readAll();
    if (!rest.isEmpty())
        Output(rest.toStdString());
    if (process.exitStatus() != QProcess::NormalExit) {
        programs::Say("Internal error getting process status. Notify support");
        return false;
    }
    return process.exitCode() == 0;
}

QStringList TzProjectNodeMgr::GetExtraLibraries(const std::string& libraryFolder)
{
    QStringList libraries;
    const fs::path list = fs::path(libraryFolder) / "Libs.dat";
    std::error_code ec;
    // No Libs.dat simply means no extra libraries. A message appears just when the list exists but
    // cannot be opened, or for an entry that is not usable; the other entries still count.
    if (!fs::exists(list, ec))
        return libraries;
    std::ifstream in(list);
    if (!in) {
        programs::Say("Failed to open Libs.dat.");
        return libraries;
    }
    for (const std::string& line : project_lists::LibraryNames(in)) {
        const std::string path = libraryFolder + "/" + line;
        // A line names a file of the library folder, nothing elsewhere.
        if (TzFolder::IsSafeName(line) && fs::is_regular_file(path, ec))
            libraries << Q(path);
        else
            programs::Say("Library %s specified in Libs.dat is not valid.", path);
    }
    return libraries;
}

bool TzProjectNodeMgr::Compile(const std::string& name, const std::string& toolFolder,
                               const std::string& includeFolder, const std::string& folder, QStringList& objects)
{
    // For "main.c" the chain is "main.i", "main.s", "main.o": each tool reads what the one before
    // it wrote, and the first failure ends the chain for this source.
    const std::string base = TzFile::BaseOf(name);
    const std::string preprocessed = base + ".i";
    const std::string assembly = base + ".s";
    const std::string object = base + ".o";
    const fs::path here(folder);
    Output(programs::Format("Compiling %s...\r\n", name));

    QStringList preprocess{"-I", Q(includeFolder)};
    // The user's options are split as a command line, so quotes hold a value together: -DA="x y"
    // -DB gives two arguments, not three.
    const QString options = Q(TzGlobalDataMgr::Instance()->m_strCompileOptions);
    preprocess << QProcess::splitCommand(options);
    preprocess << "-D__GNUC__=2" << "-D__GNUC_MINOR__=93" << "-Wall" << "-D_TMS320C3x" << "-D_C3x" << "-D_TMS320C32"
               << "-D_C32" << "-U_REGPARM" << "-D_BIGMODEL" << FileArgument(name) << FileArgument(preprocessed);
    // Each step first removes its old output, so that a file left from an earlier build can't be
    // taken for the result of this one.
    RemoveIfThere(here / preprocessed);
    if (!RunTool(toolFolder + "/" + ToolFileName(kPreprocessor), preprocess, folder))
        return false;

    RemoveIfThere(here / assembly);
    // With -Werror beside -Wall, a warning already fails the source. The -dumpbase argument
    // carries the source's name, as the input here is the preprocessed file.
    if (!RunTool(toolFolder + "/" + ToolFileName(kCompiler),
                 {FileArgument(preprocessed), "-quiet", "-dumpbase", FileArgument(name), "-m32", "-mmemparm", "-Wall", "-Werror", "-o",
                  FileArgument(assembly)},
                 folder))
        return false;

    RemoveIfThere(here / object);
    if (!RunTool(toolFolder + "/" + ToolFileName(kAssembler),
                 {"-m40", "-m32", "-p", "-b", "-o", FileArgument(object), FileArgument(assembly)}, folder))
        return false;
    // Reached after all three tools succeeded, so the list for the linker holds no object of a
    // failed source; its order is that of the project's children.
    objects << FileArgument(object);
    return true;
}

void TzProjectNodeMgr::OnBuild()
{
    if (!m_pProject || s_bBuilding)
        return;
    s_bBuilding = true;
    // Clears the flag on every way out, early returns and exceptions included; otherwise one
    // broken-off build would block all later ones.
    struct Done {
        ~Done() { s_bBuilding = false; }
    } done;

    if (TzOutputView* pane = programs::OutputPane()) {
        pane->Clear();
        SaveOpenEditors();
        pane->ShowPane();
    } else {
        SaveOpenEditors();
    }
    TzOutputView::SetLastBuiltProject(this);

    auto* db = m_pProject->GetDevice() ? dynamic_cast<DBStorage*>(m_pProject->GetDevice()->GetStorage()) : nullptr;
    if (!db)
        return;
    const std::string install = TzGlobalDataMgr::Instance()->GetInstallPath();
    const std::string executable = NameOf(m_pProject) + ".exe";
    m_pProject->GetCompilerVersion()->Refresh(false);
    const std::string compiler = TzProject::FolderSuffix(m_pProject->GetCompilerVersion()->GetAsString());
    const std::string toolFolder = install + "/gcc_" + compiler;
    std::string folder;
    try {
        folder = fs::absolute(db->FormatPath(m_pProject->GetPath())).generic_string();
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
        return;
    }

    // The build folder holds the editing copies of the sources and headers (a project
    // without any still links in it).
    if (!m_pProject->CreateTempDirectory())
        return;
    // A copy of the list, because the build itself removes the old program from the project and
    // adds a new one, which could upset a walk over the live list.
    const std::vector<TzObject*> children = m_pProject->GetChildren();
    for (TzObject* child : children) {
        const std::string extension = Lower(TzFile::ExtensionOf(NameOf(child)));
        auto* file = dynamic_cast<TzFile*>(child);
        if (file && (extension == "c" || extension == "h") && !file->CreateTempFile())
            return;
    }
    m_pProject->GetTargetedFirmware()->Refresh(false);
    const std::string target = m_pProject->GetTargetedFirmware()->GetAsString();
    const std::string firmware = TzProject::FolderSuffix(target);
    const std::string includeFolder = install + "/Include_" + firmware;
    const std::string libraryFolder = install + "/Lib_" + firmware;

    bool success = true;
    TzObject* previous = nullptr;
    QStringList objects;
    // A name that a tool would take for an option is refused before any tool runs.
    for (TzObject* child : children) {
        const std::string name = NameOf(child);
        if (Lower(TzFile::ExtensionOf(name)) == "c" && !name.empty() && name.front() == '-') {
            programs::Say("The source file name %s may not start with \"-\".", name);
            success = false;
        }
    }
    try {
        // After a refused name the loop runs over an empty list, so no tool starts. A source that
        // fails to compile does not stop the loop: the remaining ones are still compiled, and one
        // build shows the errors of them all.
        for (TzObject* child : success ? children : std::vector<TzObject*>{}) {
            const std::string name = NameOf(child);
            const std::string extension = Lower(TzFile::ExtensionOf(name));
            if (extension == "c") {
                if (!Compile(name, toolFolder, includeFolder, folder, objects))
                    success = false;
            } else if (extension == "exe") {
                previous = child;
            }
        }
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
        success = false;
    }
    // The loop above may have been skipped or cut short by an exception before it came to the
    // program, so the program is looked for again.
    if (!previous)
        for (TzObject* child : children)
            if (Lower(TzFile::ExtensionOf(NameOf(child))) == "exe")
                previous = child;
    // The old program goes even when compiling failed, so the project doesn't keep one that no
    // longer matches its sources. A failed Remove is reported, yet the object is still dropped.
    if (previous) {
        try {
            previous->Remove();
        } catch (const TzError& error) {
            programs::Say(error.GetComboMessage());
        }
        // Observers are told while the object still exists, then it is freed. The copied list
        // keeps its address after that, so it must not be walked again below this point.
        m_pProject->UpdateAllObservers(TzUpdate::ChildRemoved);
        delete previous;
    }
    if (!success) {
        Output("Build failed.\r\n");
        return;
    }

    // The link.
    m_pProject->GetPowerupMode()->Refresh(false);
    auto* program = new TzProgram;
    // Undoes the adding of the new program, for a failed link as well as for an exception. It
    // frees the object, so nothing may use the program afterwards.
    auto dropProgram = [this, program] {
        try {
            program->Remove();
        } catch (const TzError& error) {
            programs::Say(error.GetComboMessage());
        }
        m_pProject->UpdateAllObservers(TzUpdate::ChildRemoved);
        delete program;
    };
    try {
        program->Init();
        program->GetName()->SetValue(executable, TzValueOrigin::Own);
        m_pProject->AddChild(program, true);
        QStringList link{"-r", "-o", FileArgument(executable)};
        // The objects stand before the libraries, since a linker takes from an archive what the
        // files named earlier still need.
        link << objects;
        // Compiler version "2.x" arrives here as "2_x". It links the archive and the libraries of
        // Libs.dat; for other versions that list is not read.
        if (compiler == "2_x") {
            link << Q(libraryFolder + "/Motion.a");
            link << GetExtraLibraries(libraryFolder);
        } else {
            link << Q(libraryFolder + "/motion.o");
        }
        Output(programs::Format("Linking for target firmware version %s...\r\n", target));
        const fs::path built = fs::path(folder) / executable;
        // Success is judged by the file's existence, so an executable from an earlier build has to
        // go first, or a failed link would pass for a good one.
        RemoveIfThere(built);
        // The linker's exit code says nothing: the executable does.
        RunTool(toolFolder + "/" + ToolFileName(kLinker), link, folder);
        std::error_code ec;
        // SaveTempFile runs once the linked file is known to be there, and the build counts as
        // successful when both hold.
        if (fs::is_regular_file(built, ec) && program->SaveTempFile()) {
            Output("Build completed successfully!\r\n");
        } else {
            dropProgram();
            Output("Build failed.\r\n");
        }
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
        // The exception may come before or after AddChild gave the program its parent; in both
        // cases it is dropped here. Under some other parent it would be left alone.
        if (program->GetParent() == m_pProject || !program->GetParent())
            dropProgram();
        Output("Build failed");
    }
}
