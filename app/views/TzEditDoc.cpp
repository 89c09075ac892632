/*
 * Moves a program's text between three places: the file object's storage, its temporary disk copy
 * and the editor. OpenEditor has the file write the copy and then loads it into the first pane of
 * a new frame. A save runs the other way, from the pane to the copy and from there through
 * SaveTempFile into storage. The text counts as unmodified only once storage has taken it, and
 * SaveModified relies on that mark when a window closes. TzError is caught here and shown as a
 * message, except in TempPathOf, which lets it through to its callers.
 */
#include "app/views/TzEditDoc.h"

#include "app/views/TzEditFrame.h"
#include "app/views/TzEditView.h"
#include "app/views/TzEditableFile.h"
#include "app/views/TzEditorController.h"
#include "framework/model/DBStorage.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzMsgBox.h"
#include "framework/model/TzObject.h"
#include "framework/model/TzStringAttribute.h"
#include "framework/views/TzFrontFrame.h"
#include "platform/CText.h"
#include "platform/MessageBox.h"

#include <QMdiArea>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

void Tell(const std::string& text)
{
    TzMsgBox().Show(text, platform::MsgType::kOk);
}

std::string NameOf(TzObject* object)
{
    return object->GetName() ? object->GetName()->GetInternalAsString() : std::string();
}

// The name without its folder and extension.
std::string BaseFileName(const std::string& name)
{
    // Both slash kinds end a folder, and only the last dot is cut: "lib\Plant.v2.prj" gives
    // "Plant.v2".
    std::string base = name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
    const std::size_t dot = base.rfind('.');
    if (dot != std::string::npos)
        base.erase(dot);
    return base;
}

// Looks at the owner's write bit alone. A copy that is missing or whose status cannot be read
// counts as writable, so the save goes on and meets any error at the write.
bool IsReadOnly(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !ec && fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

} // namespace

fs::path TzEditDoc::TempPathOf(TzObject* object)
{
    TzDevice* device = object ? object->GetDevice() : nullptr;
    auto* storage = device ? dynamic_cast<DBStorage*>(device->GetStorage()) : nullptr;
    if (!storage)
        return {};
    return storage->FormatPath(object->GetPath());
}

// Walks up from the file and puts each ancestor in front: file "main.c" in "src" under the root
// "C:/work/Plant.prj" gives "Plant/src/main.c". The file itself keeps its extension.
std::string TzEditDoc::DisplayName(TzObject* object)
{
    if (!object)
        return {};
    std::string name = NameOf(object);
    for (TzObject* ancestor = object->GetParent(); ancestor; ancestor = ancestor->GetParent())
        name = BaseFileName(NameOf(ancestor)) + "/" + name;
    return name;
}

TzEditView* TzEditDoc::OpenEditor(TzEditableFile& file, TzEditorNode* node, QMdiArea* workbook)
{
    TzObject* object = file.GetFileObject();
    fs::path path;
    try {
        path = TempPathOf(object);
    } catch (const TzError& error) {
        Tell(error.GetMessage());
        return nullptr;
    }
    // The path is tested first, so no copy is written for an object without one.
    if (path.empty() || !file.CreateTempFile())
        return nullptr;

    // The frame has to exist before the text is read, because its constructor makes the pane that
    // OnOpenDocument fills.
    auto* frame = new TzEditFrame;
    TzEditDoc* document = frame->GetDocument();
    if (!document->OnOpenDocument(path.string())) {
        // Nothing else holds the frame yet, so a plain delete takes the document and pane with it.
        delete frame;
        return nullptr;
    }
    document->SetFile(&file);
    TzEditView* view = frame->GetView();
    view->SetOwnerNodeMgr(node);
    frame->SetFileNodeMgr(node);
    document->SetTitle(DisplayName(object));

    TzEditorController* controller = view->GetEditorController();
    controller->SetHelpTopic(object->GetClass() == kHeaderFileClass ? kHeaderFileHelpTopic : kSourceFileHelpTopic);
    controller->SetFileNodeMgr(node);
    controller->UpdateGutter();
    view->setCursorPosition(0, 0);
    if (workbook)
        workbook->addSubWindow(frame);
    frame->show();
    TzPutInFront(*frame);
    return view;
}

bool TzEditDoc::OnNewDocument()
{
    m_pView->SetLanguage("C");
    m_pView->clear();
    m_pView->setModified(false);
    return true;
}

bool TzEditDoc::OnOpenDocument(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Tell(platform::FormatC("Unable to open the file %s.", path.c_str()));
        return false;
    }
    // Binary mode keeps the line ends as they are, and Latin-1 turns each byte into the character
    // of the same number (0xE9 into U+00E9), which toLatin1 reverses on saving.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Tell(platform::FormatC("Unable to open the file %s.", path.c_str()));
        return false;
    }
    m_pView->SetLanguage("C");
    m_pView->setText(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Loading text counts as an edit, so the mark is cleared afterwards.
    m_pView->setModified(false);
    m_pathName = path;
    return true;
}

bool TzEditDoc::OnSaveDocument(const std::string& path)
{
    const QByteArray bytes = m_pView->text().toLatin1();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
    // Closing flushes the stream, so a late write error shows in the test below, and the copy is
    // complete before SaveTempFile stores it.
    out.close();
    if (!out || !m_pFile)
        return false;
    bool stored = false;
    try {
        stored = m_pFile->SaveTempFile();
    } catch (const TzError& error) {
        Tell(error.GetMessage());
        return false;
    }
    // If storing fails, the disk copy is already new but the text stays modified, so closing the
    // window asks again.
    if (stored)
        m_pView->setModified(false);
    return stored;
}

bool TzEditDoc::DoFileSave()
{
    if (!m_pFile)
        return false;
    fs::path path;
    try {
        // Worked out anew for each save, so a changed object path is followed.
        path = TempPathOf(m_pFile->GetFileObject());
    } catch (const TzError& error) {
        Tell(error.GetMessage());
        return false;
    }
    if (path.empty())
        return false;
    // Set before the read-only test because SaveModified names this path in its own message.
    m_pathName = path.string();
    if (IsReadOnly(path)) {
        Tell(platform::FormatC("File %s is read only. Unable to save.", m_pathName.c_str()));
        return false;
    }
    return OnSaveDocument(m_pathName);
}

bool TzEditDoc::IsModified() const
{
    return m_pView && m_pView->isModified();
}

bool TzEditDoc::SaveModified()
{
    if (!IsModified())
        return true;
    const std::string name = DisplayName(m_pFile ? m_pFile->GetFileObject() : nullptr);
    const int answer = TzMsgBox().Show("Save changes to " + name + "?",
                                       platform::MsgType::kYesNoCancel | platform::MsgType::kIconWarning,
                                       kSaveChangesHelpId);
    if (answer == platform::MsgAnswer::kCancel)
        return false;
    if (answer == platform::MsgAnswer::kNo)
        return true;
    if (DoFileSave())
        return true;
    // The window stays open with its text, so the user can save elsewhere or try again.
    Tell(platform::FormatC("Error saving the file %s.", m_pathName.c_str()));
    return false;
}

void TzEditDoc::SetTitle(const std::string& title)
{
    m_title = title;
    if (m_pFrame)
        m_pFrame->setWindowTitle(QString::fromStdString(title));
}
