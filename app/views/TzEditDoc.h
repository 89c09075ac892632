#pragma once
// The document of a program editor window: the temporary disk copy of one file object,
// opened into the editor, saved back to disk and from there into the object's storage.
// It asks before a window with unsaved changes closes.

#include <filesystem>
#include <string>

class QMdiArea;
class QWidget;
class TzEditableFile;
class TzEditorNode;
class TzEditView;
class TzObject;

class TzEditDoc {
public:
    static constexpr unsigned kSaveChangesHelpId = 61699;
    static constexpr int kHeaderFileClass = -198;
    static constexpr int kHeaderFileHelpTopic = 1010;
    static constexpr int kSourceFileHelpTopic = 1009;

    TzEditDoc() = default;
    TzEditDoc(const TzEditDoc&) = delete;
    TzEditDoc& operator=(const TzEditDoc&) = delete;

    // Opens an editor window on the file's temporary copy, in this order: the copy's path
    // (it must lie inside the storage's temporary folder), the copy itself, the window
    // with the copy's text, the node, the title, the help topic and the gutter. Null (and
    // no window) when a step fails; the step has said why.
    static TzEditView* OpenEditor(TzEditableFile& file, TzEditorNode* node, QMdiArea* workbook);

    // The disk path of the object's temporary copy: its repository path inside the base
    // folder of its device's database storage. Empty without such a storage; a path that
    // would leave the folder throws TzError.
    static std::filesystem::path TempPathOf(TzObject* object);
    // root/.../parent/file: each ancestor's name without folder and extension, then the
    // file's own name.
    static std::string DisplayName(TzObject* object);

    bool OnNewDocument();
    // Loads the file's text; false (after the message) when it cannot be read.
    bool OnOpenDocument(const std::string& path);
    // Writes the text to the path, then stores the copy into the object's storage.
    bool OnSaveDocument(const std::string& path);
    // Saves to the object's own temporary path; a read-only copy is refused.
    bool DoFileSave();
    // Asked before the window closes: true lets it close.
    bool SaveModified();
    bool IsModified() const;

    void SetFile(TzEditableFile* file) { m_pFile = file; }
    TzEditableFile* GetFile() const { return m_pFile; }
    void SetView(TzEditView* view) { m_pView = view; }
    TzEditView* GetView() const { return m_pView; }
    void SetFrame(QWidget* frame) { m_pFrame = frame; }
    const std::string& GetPathName() const { return m_pathName; }
    const std::string& GetTitle() const { return m_title; }
    // Sets the title and shows it on the frame.
    void SetTitle(const std::string& title);

private:
    TzEditableFile* m_pFile = nullptr;
    TzEditView* m_pView = nullptr;
    QWidget* m_pFrame = nullptr;
    std::string m_pathName;
    std::string m_title;
};
