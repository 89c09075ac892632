#pragma once
// A file of the object tree whose bytes are held in memory: a file of the Galt drive's file
// system or of the off-line database (a project's sources and headers, its "Settings.prj",
// a generic file); the base of programs. Its name carries its extension, its path is the
// parent's path, "/" and the name, and its contents are stored at that path. A name change
// renames the file in the storage. The class id says the kind (the factory stamps it):
// 5 a drive file or a project's settings, -159 generic, -184 a further plain kind, -197 a
// C header, -198 a C source.

#include "framework/model/TzObject.h"
#include "platform/Observer.h"

#include <cstdint>
#include <string>
#include <vector>

class TzFile : public TzObject, public platform::Observer {
public:
    static constexpr int kClassId = 5;
    static constexpr int kGenericClass = -159;
    static constexpr int kPlainClass = -184;
    static constexpr int kHeaderClass = -197;
    static constexpr int kSourceClass = -198;
    static constexpr int kProjectClass = -199;
    // Bytes per data line of the exchange text.
    static constexpr std::size_t kBytesPerLine = 50;

    TzFile();
    ~TzFile() override;
    // The name (id 2, "Name") with its checks: allowed characters, the length of the
    // kind's base name, unique among the siblings; observed from here on.
    void Init() override;
    std::string GetPath() override;
    // Off line the object (and its contents); on line the file alone.
    void Create(TzDevice* device) override;
    // The values, then the contents when the storage has the file (an error said).
    void Refresh() override;
    // Whether the last Refresh read the contents whole: false after an error or when the
    // drive gave nothing (its link lost); the contents are then as they were before.
    bool ReadWhole() const { return m_readWhole; }
    // The values, then the contents.
    void SaveAll() override;
    // The object, then the file when the storage has it.
    void Remove() override;
    // The other file's values and contents (re-read first).
    void Copy(TzObject* source, bool withChildren) override;
    // The size of the contents (re-read off line; the drive's own answer on line).
    bool GetSize(std::int32_t& size) override;
    // The object's count, one per 230 bytes and 7 for opening and closing.
    bool GetTransCount(std::int32_t& count) override;
    void Export(std::ostream& out) override;
    bool Import(std::istream& in) override;
    void OnUpdate(platform::Subject* subject, platform::Message* message) override;

    // The editing copy on disk (off-line database only): written for the editor and the
    // build, and stored back. False (after the message) when it fails.
    virtual bool CreateTempFile();
    virtual bool SaveTempFile();
    // Reads the contents from a file of the PC; std::runtime_error (with the system's
    // reason) when it cannot be read.
    virtual void LoadFromFile(const std::string& path);
    // Writes the contents to a file of the PC; std::runtime_error when it cannot.
    virtual void SaveToFile(const std::string& path);
    // Asks for another name until it is an 8.3 name (base.extension, the extension may be
    // empty: "name."); false on Cancel.
    virtual bool CheckShortName(std::string& name);

    // Why the last write of the contents into the drive (Create, SaveAll) failed; empty
    // after one that went through.
    const std::string& WriteFailure() const { return m_writeFailure; }

    const std::vector<std::uint8_t>& GetContents() const { return m_contents; }
    std::vector<std::uint8_t>& Contents() { return m_contents; }
    void SetContents(std::vector<std::uint8_t> contents) { m_contents = std::move(contents); }

    // An 8.3 name with an extension: 1 to 8 characters, a period and 1 to 3 characters.
    static bool IsShortName(const std::string& name);
    // The same; a name that is not says "File name not valid. File name must be 8
    // characters and a 3 character extension." and gives false.
    static bool CheckFileName(const std::string& name);
    // The name's extension (after the last period, empty without one) and base.
    static std::string ExtensionOf(const std::string& name);
    static std::string BaseOf(const std::string& name);

    // The data lines and end marker of the contents after the start marker.
    static void WriteBlock(std::ostream& out, const std::vector<std::uint8_t>& bytes, const char* endMarker);
    // Reads the lines after the start marker up to the end marker: hexadecimal pairs, or
    // with `textLines` the lines themselves each with a line feed. False at the end of the
    // stream before the marker.
    static bool ReadBlock(std::istream& in, std::vector<std::uint8_t>& bytes, const char* endMarker, bool textLines);

protected:
    // The contents read again from the storage where it has the file: false when the storage
    // gave nothing (the contents stay as they were), true also without a storage or where a
    // connected storage has no such file. A storage error is not caught here.
    bool ReadContents();
    // The path the file has in the storage now (under its old name).
    std::string OldPath();
    // The text of a rename failure.
    virtual const char* RenameFailureText() const { return "Error renaming the file %s to %s.\n%s"; }
    // The length check's extension of the class; false for a class without the check.
    virtual bool LengthCheckExtension(std::string& extension) const;

    std::string m_oldName;
    std::string m_writeFailure;
    bool m_readWhole = true;
    std::vector<std::uint8_t> m_contents;

private:
    void StopObservingName();

    TzStringAttribute* m_pObservedName = nullptr;
};
