#pragma once
// The PDO mapping object of a network drive: the 22 PDO texts of its family (maps and
// Sync Manager assignments, TzPdoMapText) as composite attributes, each split into one
// entry editor per field (a choice bound to the field's characters), the drive's three
// EtherCAT status choices and its monitor values, and the four commands that store and
// restore the drive's EtherCAT objects. A copy from another mapping object of the family
// writes the texts only in the EtherCAT states that permit it (no state, INIT, PREOP).
//
// The editors of the PDO editor's edit copies are made by the same builder (BindEditor),
// so both show the same fields with the same option lists.

#include "drives/models/DriveParameterBuilder.h"
#include "drives/pdo/TzPdoFamily.h"
#include "drives/pdo/TzPdoMapText.h"
#include "framework/model/TzObject.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class DriveCommand;
class TzCompositeAttribute;
class TzIndexSelection;
class TzLongOptions;

class TzPdoMapping : public TzObject {
public:
    static constexpr const char* kNotPermitted = "Error : Invaild Operation Mode!";
    static constexpr const char* kCopyNotPermitted = "Error : Invaild Operation Mode!\nCannot write PDO Mappings";

    // The commands, in command-list order.
    enum Command { kSave, kLoad, kSetUser, kClearUser, kCommandCount };

    // One text with its editors, field 0 (the count) first.
    struct Text {
        const TzPdoTextDef* def;
        TzPdoMapText::Kind kind;
        std::unique_ptr<TzCompositeAttribute> text;
        std::vector<std::unique_ptr<TzIndexSelection>> editors;
    };

    explicit TzPdoMapping(const TzPdoFamily& family);
    ~TzPdoMapping() override;

    void Init() override;
    void Attach(TzDevice* device, int instance, std::uint32_t version) override;
    void Copy(TzObject* source, bool withChildren) override;

    // Writing PDO texts is allowed: never while the write lock is raised; off line always;
    // on line when the drive reads back an EtherCAT state without a running process
    // image (none, INIT, PREOP, with or without the error bit).
    bool UpdateWriteAllowed();
    bool IsWriteAllowed() const { return m_writeAllowed; }
    void SetWriteLock(bool locked) { m_writeLock = locked; }
    bool IsWriteLocked() const { return m_writeLock; }

    const TzPdoFamily& Family() const { return m_family; }
    std::vector<Text>& Texts() { return m_texts; }
    // The text of that object index; null for an index the family has not.
    Text* FindText(int index);
    TzIndexSelection& SlaveStatus() const;
    // The three EtherCAT status choices, in status-list order.
    std::vector<TzAttribute*> EcatStatus() const;
    DriveCommand& GetCommand(Command command) const { return *m_commands[command]; }

    // The kind of the text of an attribute id (map texts are data class 14).
    static TzPdoMapText::Kind KindOf(int attributeId);
    // Binds the editor to field k of the text: id -1, the name format ("SubIndex %04d")
    // with k, the FT number "%X:%02X" of the index and k, the flag, the field's option list
    // (the editor owns it), its first option and the text as its refresh attribute.
    void BindEditor(TzCompositeAttribute& text, TzIndexSelection& editor, int attributeId, int k,
                    const std::string& flag, const char* nameFormat);
    // The option list of field k of a map text: the counts 0 to 10 for k 0, else
    // "----------", the padding and the receive (ids below 0xE1A00) or transmit objects.
    TzLongOptions* BuildMappableObjects(int attributeId, int k);
    // The option list of field k of an assignment text: "0" and "1" for k 0, else
    // "----------" and the receive PDOs for 0x1C12 exactly, the transmit PDOs otherwise.
    TzLongOptions* BuildAssignablePdos(int attributeId, int k);

private:
    void BuildText(Text& text);

    const TzPdoFamily& m_family;
    std::array<std::unique_ptr<DriveCommand>, kCommandCount> m_commands;
    drive_param::Builder m_status;
    std::vector<Text> m_texts;
    // The option texts of the receive (0) and transmit (1) objects, made at their first list.
    std::array<std::vector<std::string>, 2> m_objectTexts;
    bool m_writeAllowed = false;
    bool m_writeLock = false;
};
