#include "drives/models/TzBlockDownloadNodeMgr.h"

#include "app/online/TzOnLineStorage.h"
#include "comm/AsciiFrame.h"
#include "drives/models/TzBootDrive.h"
#include "framework/model/TzDevice.h"
#include "framework/model/TzError.h"
#include "framework/views/TzWorkspaceView.h"

#include <algorithm>
#include <thread>

namespace boot_mode {

namespace {

// VexaA, VexaAB and VexaAD: every analog tag is readied with code 0 from the dialog.
constexpr TagRow kAnalogTags[] = {
    {"VxAF", 0, false, 1}, {"Vx_A", 0, false, 0}, {"MO7F", 0, false, 1},
    {"AF7A", 0, false, 0}, {"Vx_B", 0, true, 2},  {"OS7B", 0, true, 2},
};
// VexaT readies with the tag's code from the dialog too.
constexpr TagRow kVexaTTags[] = {
    {"VxAF", 1, false, 1}, {"Vx_A", 0, false, 0}, {"MO7F", 1, false, 1},
    {"AF7A", 0, false, 0}, {"Vx_B", 2, true, 2},  {"OS7B", 2, true, 2},
};
constexpr TagRow kNetworkTags[] = {
    {"AF7N", 0, false, 0}, {"VxNF", 0, false, 1}, {"Vx_N", 0, false, 0}, {"IP7F", 0, false, 1},
    {"MI7F", 0, false, 1}, {"Vx_B", 0, true, 2},  {"OS7B", 0, true, 2},
};
constexpr TagRow kLinearTags[] = {
    {"M1A0", 0, false, 0},
    {"M1F0", 1, false, 1},
    {"M1B0", 2, true, 2},
};

constexpr int kAnalogBatchHeader = 10;
constexpr int kNetworkBatchHeader = 30;
constexpr int kAnalogFinalWait = 5000;
constexpr int kNetworkFinalWait = 10000;

const BlockNodeFamily kNodes[] = {
    {.name = "VexaA", .tags = kAnalogTags, .headerBytes = 256, .mark = Mark::Zero, .queriesVersion = false,
     .linearVersion = false, .batchHeaderBytes = kAnalogBatchHeader, .batchFinalWaitMs = kAnalogFinalWait,
     .menu = 370, .helpTopic = 1328},
    {.name = "VexaAB", .tags = kAnalogTags, .headerBytes = 256, .mark = Mark::Serb, .queriesVersion = false,
     .linearVersion = false, .batchHeaderBytes = kAnalogBatchHeader, .batchFinalWaitMs = kAnalogFinalWait,
     .menu = 500, .helpTopic = 1628},
    {.name = "VexaAD", .tags = kAnalogTags, .headerBytes = 256, .mark = Mark::Zero, .queriesVersion = false,
     .linearVersion = false, .batchHeaderBytes = kAnalogBatchHeader, .batchFinalWaitMs = kAnalogFinalWait,
     .menu = 61500, .helpTopic = 1915},
    {.name = "VexaT", .tags = kVexaTTags, .headerBytes = 10, .mark = Mark::None, .queriesVersion = false,
     .linearVersion = false, .batchHeaderBytes = kAnalogBatchHeader, .batchFinalWaitMs = kAnalogFinalWait,
     .menu = 450, .helpTopic = 1528},
    {.name = "VexaN", .tags = kNetworkTags, .headerBytes = 256, .mark = Mark::Zero, .queriesVersion = true,
     .linearVersion = false, .batchHeaderBytes = kNetworkBatchHeader, .batchFinalWaitMs = kNetworkFinalWait,
     .menu = 390, .helpTopic = 1422},
    {.name = "VexaNB", .tags = kNetworkTags, .headerBytes = 256, .mark = Mark::Serb, .queriesVersion = true,
     .linearVersion = false, .batchHeaderBytes = kNetworkBatchHeader, .batchFinalWaitMs = kNetworkFinalWait,
     .menu = 513, .helpTopic = 1722},
    {.name = "VexaNV", .tags = kNetworkTags, .headerBytes = 256, .mark = Mark::Zero, .queriesVersion = true,
     .linearVersion = false, .batchHeaderBytes = kNetworkBatchHeader, .batchFinalWaitMs = kNetworkFinalWait,
     .menu = 515, .helpTopic = 2318},
    {.name = "VexaND", .tags = kNetworkTags, .headerBytes = 256, .mark = Mark::Zero, .queriesVersion = true,
     .linearVersion = false, .batchHeaderBytes = kNetworkBatchHeader, .batchFinalWaitMs = kNetworkFinalWait,
     .menu = 61564, .helpTopic = 1970},
    {.name = "Ostrel", .tags = kLinearTags, .headerBytes = 256, .mark = Mark::None, .queriesVersion = true,
     .linearVersion = true, .batchHeaderBytes = kNetworkBatchHeader, .batchFinalWaitMs = kNetworkFinalWait,
     .menu = 514, .helpTopic = 2128},
    {.name = "Travex", .tags = kNetworkTags, .headerBytes = 256, .mark = Mark::Zero, .queriesVersion = true,
     .linearVersion = false, .batchHeaderBytes = kNetworkBatchHeader, .batchFinalWaitMs = kNetworkFinalWait,
     .menu = 61674, .helpTopic = 2051},
    {.name = "Quen", .tags = kLinearTags, .headerBytes = 256, .mark = Mark::None, .queriesVersion = true,
     .linearVersion = true, .batchHeaderBytes = kNetworkBatchHeader, .batchFinalWaitMs = kNetworkFinalWait,
     .menu = 46000, .helpTopic = 1822},
};

} // namespace

const BlockNodeFamily& VexaANode() { return kNodes[0]; }
const BlockNodeFamily& VexaABNode() { return kNodes[1]; }
const BlockNodeFamily& VexaADNode() { return kNodes[2]; }
const BlockNodeFamily& VexaTNode() { return kNodes[3]; }
const BlockNodeFamily& VexaNNode() { return kNodes[4]; }
const BlockNodeFamily& VexaNBNode() { return kNodes[5]; }
const BlockNodeFamily& VexaNVNode() { return kNodes[6]; }
const BlockNodeFamily& VexaNDNode() { return kNodes[7]; }
const BlockNodeFamily& OstrelNode() { return kNodes[8]; }
const BlockNodeFamily& TravexNode() { return kNodes[9]; }
const BlockNodeFamily& QuenNode() { return kNodes[10]; }

namespace {

const TagRow* FindTag(const BlockNodeFamily& family, const std::string& header)
{
    const std::string tag = header.substr(0, 4);
    for (const TagRow& row : family.tags)
        if (tag == row.tag)
            return &row;
    return nullptr;
}

const TagRow* AcceptedTag(const BlockNodeFamily& family, const std::string& header, bool batch)
{
    const TagRow* tag = FindTag(family, header);
    if (!tag)
        return nullptr;
    if (batch)
        return tag->batchCode < 0 ? nullptr : tag;
    return tag->dialogCode < 0 || (tag->engineering && !IsEngineeringMode()) ? nullptr : tag;
}

} // namespace

BlockRefusal RefuseBlockImage(const BlockNodeFamily& family, std::istream& image, bool batch, std::string& text)
{
    const int headerBytes = batch ? family.batchHeaderBytes : family.headerBytes;
    const std::string problem = BinaryImageProblem(image, static_cast<std::size_t>(headerBytes));
    if (!problem.empty()) {
        text = "Invalid File\n" + problem;
        return BlockRefusal::Image;
    }
    const std::string header = TzBlockDownloadNodeMgr::ReadHeader(image, headerBytes);
    if (!AcceptedTag(family, header, batch)) {
        text = "Error : Unsupported file";
        return BlockRefusal::Tag;
    }
    if (!batch && family.mark != Mark::None) {
        const std::string mark = header.substr(252, 4);
        const bool fits = family.mark == Mark::Serb ? mark == "SERB" : mark == std::string(4, '\0');
        if (!fits) {
            text = "Error : Product model and download image are different";
            return BlockRefusal::Mark;
        }
    }
    text.clear();
    return BlockRefusal::None;
}

} // namespace boot_mode

using boot_mode::Role;

TzBlockDownloadNodeMgr::TzBlockDownloadNodeMgr(const boot_mode::BlockNodeFamily& family, TzObject* drive,
                                               TzTreeItem* item, TzWorkspaceView* tree)
    : TzBrokenNodeMgr(item, drive, tree), m_family(family)
{
}

void TzBlockDownloadNodeMgr::SetupNode()
{
    SetMenu(m_family.menu, boot_mode::kBrokenSubMenu);
    SetHelpTopic(m_family.helpTopic);
}

void TzBlockDownloadNodeMgr::Reset()
{
    if (!Drive() || !Drive()->ResetDrive())
        throw TzError(0, "Failed to reset the drive.");
}

void TzBlockDownloadNodeMgr::QueryDriveVersion()
{
    if (!m_family.queriesVersion)
        return;
    TzBootDrive* drive = Drive();
    TzDevice* device = drive ? drive->GetDevice() : nullptr;
    auto* storage = device ? dynamic_cast<TzOnLineStorage*>(device->GetStorage()) : nullptr;
    std::uint32_t version = 0;
    // A failure has shown its own message; the download goes on.
    if (storage && storage->GetVersion(0, 0, version))
        m_nDriveVersion = static_cast<int>(version);
}

std::string TzBlockDownloadNodeMgr::ReadHeader(std::istream& image, int bytes)
{
    image.clear();
    image.seekg(0, std::ios::beg);
    std::string header(static_cast<std::size_t>(bytes), '\0');
    image.read(header.data(), bytes);
    image.clear();
    image.seekg(0, std::ios::beg);
    return header;  // the bytes past the end of a short file stay zero
}

int TzBlockDownloadNodeMgr::LinearImageVersion(const std::string& header)
{
    int version = 0;
    for (std::size_t at : {12U, 13U, 15U, 16U})
        version = version * 16 + std::max(0, at < header.size() ? tzcomm::HexValue(header[at]) : 0);
    return version;
}

bool TzBlockDownloadNodeMgr::Download(std::istream& image, const std::string& fileName, int value1, int value2,
                                      int value3)
{
    QueryDriveVersion();
    return RunDownload(image, fileName, value1, value2, value3);
}

const boot_mode::TagRow* TzBlockDownloadNodeMgr::AcceptedTag(const std::string& header, bool batch) const
{
    return boot_mode::AcceptedTag(m_family, header, batch);
}

std::string TzBlockDownloadNodeMgr::ImageRefusal(std::istream& image, const std::string&, bool batch)
{
    std::string text;
    boot_mode::RefuseBlockImage(m_family, image, batch, text);
    return text;
}

bool TzBlockDownloadNodeMgr::RunDownload(std::istream& image, const std::string& fileName, int, int, int)
{
    m_bCompleted = false;
    // A refused image: its message, and nothing is sent.
    const std::string refusal = ImageRefusal(image, fileName, false);
    if (!refusal.empty()) {
        ShowError(refusal);
        return false;
    }
    const std::string header = ReadHeader(image, m_family.headerBytes);
    image.seekg(0, std::ios::beg);
    const boot_mode::TagRow* tag = AcceptedTag(header, false);
    if (m_family.linearVersion)
        m_nImageVersion = LinearImageVersion(header);
    m_bCancel = false;
    m_nProgress = 0;
    try {
        if (!CheckFile(image, fileName))
            return true;
        ReadyUpgradeMode(tag->dialogCode);
        boot_mode::Wait(10000);
        WriteImage(image);
        boot_mode::Wait(5000);
        m_bCompleted = true;
        ShowInformation(kFinished);
    } catch (const TzError& error) {
        ShowError(error.GetComboMessage());
    } catch (...) {
    }
    return true;
}

bool TzBlockDownloadNodeMgr::DownloadWithDelay(std::istream& image, const std::string& fileName, int, int, int,
                                               int seconds)
{
    m_bCompleted = false;
    m_nImageVersion = 0;
    QueryDriveVersion();
    const std::string refusal = ImageRefusal(image, fileName, true);
    if (!refusal.empty()) {
        ShowError(refusal);
        return false;
    }
    const std::string header = ReadHeader(image, m_family.batchHeaderBytes);
    image.seekg(0, std::ios::beg);
    const boot_mode::TagRow* tag = AcceptedTag(header, true);
    if (m_family.linearVersion)
        m_nImageVersion = LinearImageVersion(header);
    m_bCancel = false;
    m_nProgress = 0;
    try {
        if (!CheckFile(image, fileName))
            return true;
        Repaint();
        ReadyUpgradeMode(tag->batchCode);
        std::this_thread::yield();
        boot_mode::Wait(1);
        Repaint();
        boot_mode::Wait(seconds * 1000);
        Repaint();
        WriteImage(image);
        Repaint();
        boot_mode::Wait(m_family.batchFinalWaitMs);
        Repaint();
        m_bCompleted = true;
    } catch (const TzError& error) {
        ShowError(error.GetComboMessage());
    } catch (...) {
    }
    return true;
}

void TzBlockDownloadNodeMgr::Repaint()
{
    if (GetTree())
        GetTree()->viewport()->update();
}

void TzBlockDownloadNodeMgr::ReadyUpgradeMode(int code)
{
    RunStep(static_cast<int>(Role::ReadDriveType), "", "Unexpected error readying firmware upgrade mode step0.",
            "Unable to ready the firmware upgrade mode step0.\nMake sure drive is not ready.");
    RunStep(static_cast<int>(Role::ReadyStep1), "", "Unexpected error readying firmware upgrade mode step1.",
            "Unable to ready the firmware upgrade mode step1.\nMake sure drive is not ready.");
    static const char* const kStep2Data[] = {"14", "17", "18"};
    if (code < 0 || code > 2)
        throw TzError(0, "Unexpected error readying firmware upgrade mode step2.");
    RunStep(static_cast<int>(code == 0 ? Role::ReadyStep2 : Role::ReadyStep2Alt), kStep2Data[code],
            "Unexpected error readying firmware upgrade mode step2.",
            "Unable to ready the firmware upgrade mode step2.\nMake sure drive is not ready.");
}

void TzBlockDownloadNodeMgr::WriteImage(std::istream& image)
{
    const TzBootDrive* drive = Drive();
    WriteBlocks(image, drive ? drive->Family().blockSize : 1);
}

void TzBlockDownloadNodeMgr::LeaveUpgradeMode()
{
    LeaveAndOfferReset(nullptr);
}

void TzBlockDownloadNodeMgr::EnterUpgradeMode()
{
    RunStep(static_cast<int>(Role::EnterUpgrade), "", "Unexpected error enabling firmware upgrade mode.",
            "Unable to enable the firmware upgrade mode.\nMake sure drive is not enabled.");
}

bool TzBlockDownloadNodeMgr::CheckFile(std::istream&, const std::string&)
{
    return true;
}

bool TzBlockDownloadNodeMgr::CheckHexLine(const std::string& line)
{
    return Drive() && Drive()->IsValidHexLine(line);
}
