#pragma once
// A cam of the Galt drive (class -155): a ".cam" file of the drive's cam folder whose bytes
// are the drive's binary cam format. It decodes them into its editable profile, encodes the
// profile back, imports a profile from CSV and carries its bytes as hex in the exchange
// text ("BeginCam:" ... "EndCam:"). Every edit tells the observers (the cam editor's panes)
// with a `TzCamUpdate`. Saving is `EncodeContents` and then `SaveAll`.

#include "app/programs/TzCamProfile.h"
#include "app/programs/TzFile.h"

class TzCamFile : public TzFile, public TzCamProfile {
public:
    static constexpr int kClassId = -155;

    // The default cam: one polynomial segment from (0, 0) to (1000, 0), 68 bytes.
    TzCamFile();
    ~TzCamFile() override;

    // The stored copy's bytes (read first when the storage has the file).
    void Export(std::ostream& out) override;
    bool Import(std::istream& in) override;
    // The file's contents from the storage, decoded, with their curves; not modified.
    void Refresh() override;
    // Writes the contents (encode them first) and clears the modified flag.
    void SaveAll() override;
    // Base of at most 8 characters and an extension of at most 3; asks again (the
    // extension becoming "cam") until it is, false on Cancel.
    bool CheckShortName(std::string& name) override;
    bool IsModified() const override { return m_bModified; }

    // Attaches to the device under the instance, then decodes.
    virtual bool AttachAndDecode(TzDevice* device, int instance);

    // The contents into the profile; false (after the message) when they are not a cam of
    // this editor's version.
    bool DecodeContents();
    // The profile into the contents; false (after the message, contents unchanged) at a
    // segment that cannot be solved.
    bool EncodeContents();
    // A profile from CSV text, then encoded; false with the message, nothing changed.
    bool ImportCsv(const std::string& text, std::string& message);

    void SendHint(std::int32_t kind, std::int32_t index) override;

protected:
    void ShowMessage(const std::string& text) override;
    bool LengthCheckExtension(std::string& extension) const override;
};
