#include "app/programs/TzCamFile.h"

#include "app/programs/ProgramMessages.h"
#include "app/programs/TzCamUpdate.h"
#include "app/shell/TzModalDialog.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/model/TzExchangeFile.h"
#include "framework/model/TzStorage.h"
#include "framework/views/TzStringEntry.h"

#include <QDialog>

#include <ostream>

TzCamFile::TzCamFile()
{
    SetClass(kClassId);
    TzCamProfile::EncodeContents(m_contents);
}

TzCamFile::~TzCamFile() = default;

bool TzCamFile::LengthCheckExtension(std::string& extension) const
{
    extension = "cam";
    return true;
}

void TzCamFile::ShowMessage(const std::string& text) { programs::Say(text); }

void TzCamFile::SendHint(std::int32_t kind, std::int32_t index)
{
    TzCamUpdate hint(TzCamUpdate::kReason, kind, index);
    UpdateAllObservers(nullptr, &hint);
}

bool TzCamFile::DecodeContents()
{
    try {
        TzCamProfile::DecodeContents(m_contents);
        return true;
    } catch (const TzError& error) {
        programs::Say(error.GetComboMessage());
        return false;
    }
}

bool TzCamFile::EncodeContents() { return TzCamProfile::EncodeContents(m_contents); }

bool TzCamFile::ImportCsv(const std::string& text, std::string& message)
{
    if (!TzCamProfile::ImportCsv(text, message))
        return false;
    EncodeContents();
    return true;
}

bool TzCamFile::AttachAndDecode(TzDevice* device, int instance)
{
    Attach(device, instance, 0);
    return DecodeContents();
}

void TzCamFile::Refresh()
{
    TzFile::Refresh();
    if (!DecodeContents())
        return;
    if (m_bStoredCoefficients) {
        ComputeStoredCurves();
    } else {
        if (m_bLinear)
            UpdateLinearVelocities();
        ComputeCurves();
    }
    m_bModified = false;
}

void TzCamFile::SaveAll()
{
    TzFile::SaveAll();
    m_bModified = false;
}

bool TzCamFile::CheckShortName(std::string& name)
{
    std::string base = BaseOf(name);
    std::string extension = ExtensionOf(name);
    for (;;) {
        if (base.size() <= 8 && extension.size() < 4) {
            name = base + "." + extension;
            return true;
        }
        programs::Say("File name not valid. File name must be 8 characters max with a \".cam\" extension.");
        TzStringEntry entry("Name:", "File Properties");
        entry.m_strText = base + "." + extension;
        if (TzModalDialog::Exec(entry) != QDialog::Accepted)
            return false;
        base = BaseOf(entry.m_strText);
        extension = ExtensionOf(entry.m_strText);
        if (extension != "cam") {
            base = extension.empty() && entry.m_strText.find('.') == std::string::npos ? base : base + "." + extension;
            extension = "cam";
        }
    }
}

void TzCamFile::Export(std::ostream& out)
{
    TzObject::Export(out);
    TzStorage* storage = GetDevice() ? GetDevice()->GetStorage() : nullptr;
    bool readable = true;
    if (storage) {
        const std::string path = GetPath();
        try {
            if (storage->FileExists(path)) {
                TzStorage::Bytes bytes;
                if (storage->ReadFile(path, bytes))
                    m_contents = std::move(bytes);
            }
        } catch (const TzError& error) {
            programs::SayError("Error trying to read the cam file %s.\n%s", path, error);
            readable = false;
        }
    }
    out << "BeginCam:\n";
    WriteBlock(out, readable ? m_contents : std::vector<std::uint8_t>{}, "EndCam:");
}

bool TzCamFile::Import(std::istream& in)
{
    if (!TzObject::Import(in))
        return true;
    std::string line;
    if (TzExchangeFile::ReadLine(in, line) && line == "BeginCam:" && ReadBlock(in, m_contents, "EndCam:", false))
        return true;
    programs::Say(TzExchangeFile::kCorrupted);
    return false;
}
