#pragma once
// The block download of binary firmware images (the Vexa analog and network lines and the
// linear line): the image's tag picks the code of the readying step, the product-model
// mark must fit the family, the boot loader is readied ("SET702", "EFU", "ETC14"/"17"/"18"),
// and the image goes out in raw blocks of the family's size. One engine, fed by a family
// record; the families' node classes (VexaABrokenNodeMgr...) only name theirs.

#include "drives/models/TzBrokenNodeMgr.h"

#include <cstdint>
#include <span>

namespace boot_mode {

// One accepted image tag: the readying code from the dialog (-1 refused; `engineering`:
// only in engineering mode) and from the batch download (-1 refused).
struct TagRow {
    const char* tag;
    int dialogCode;
    bool engineering;
    int batchCode;
};

// The product-model mark of bytes 252-255.
enum class Mark { None, Zero, Serb };

struct BlockNodeFamily {
    const char* name;
    std::span<const TagRow> tags;
    int headerBytes;        // read by the dialog's download: 256, or 10 (tag only)
    Mark mark;              // checked by the dialog's download
    bool queriesVersion;    // "VER" before a download (network and linear lines)
    bool linearVersion;     // the image version from header characters 12, 13, 15, 16
    int batchHeaderBytes;   // 10 (analog line) or 30
    int batchFinalWaitMs;   // 5,000 (analog line) or 10,000
    unsigned menu;          // sub-menu 16, "BrokenMenu"
    unsigned helpTopic;
};

const BlockNodeFamily& VexaANode();
const BlockNodeFamily& VexaABNode();
const BlockNodeFamily& VexaADNode();
const BlockNodeFamily& VexaTNode();
const BlockNodeFamily& VexaNNode();
const BlockNodeFamily& VexaNBNode();
const BlockNodeFamily& VexaNVNode();
const BlockNodeFamily& VexaNDNode();
const BlockNodeFamily& OstrelNode();
const BlockNodeFamily& TravexNode();
const BlockNodeFamily& QuenNode();

constexpr int kBrokenSubMenu = 16;

// Why a binary image is refused, in the order it is checked.
enum class BlockRefusal { None, Image, Tag, Mark };
// The refusal of the image for the family, from the dialog or (`batch`) the batch download,
// as BlockNodeFamily says: the binary check against the header the download reads
// ("Invalid File" and why), the tag ("Error : Unsupported file") and, from the dialog, the
// product-model mark. `text` gets the message; the image is left rewound.
BlockRefusal RefuseBlockImage(const BlockNodeFamily& family, std::istream& image, bool batch, std::string& text);

} // namespace boot_mode

class TzBlockDownloadNodeMgr : public TzBrokenNodeMgr {
public:
    TzBlockDownloadNodeMgr(const boot_mode::BlockNodeFamily& family, TzObject* drive, TzTreeItem* item,
                           TzWorkspaceView* tree);

    void SetupNode() override;
    // The boot-mode drive's reset; TzError "Failed to reset the drive." when it fails.
    void Reset() override;

    bool Download(std::istream& image, const std::string& fileName, int value1, int value2, int value3) override;
    bool DownloadWithDelay(std::istream& image, const std::string& fileName, int value1, int value2, int value3,
                           int seconds) override;
    void LeaveUpgradeMode() override;
    void EnterUpgradeMode() override;
    void WriteImage(std::istream& image) override;
    bool CheckFile(std::istream& image, const std::string& fileName) override;
    // boot_mode::RefuseBlockImage for the node's family.
    std::string ImageRefusal(std::istream& image, const std::string& fileName, bool batch) override;

    virtual bool CheckHexLine(const std::string& line);
    // Step 2 by code: 0 "ETC14", 1 "ETC17", 2 "ETC18".
    virtual void ReadyUpgradeMode(int code);
    virtual bool RunDownload(std::istream& image, const std::string& fileName, int value1, int value2, int value3);

    const boot_mode::BlockNodeFamily& Family() const { return m_family; }
    int DriveVersion() const { return m_nDriveVersion; }
    int ImageVersion() const { return m_nImageVersion; }

    // The first `bytes` of the image (zeros past its end), the image rewound.
    static std::string ReadHeader(std::istream& image, int bytes);

private:
    void QueryDriveVersion();
    // The tag row the image is readied by; null when the image is refused.
    const boot_mode::TagRow* AcceptedTag(const std::string& header, bool batch) const;
    static int LinearImageVersion(const std::string& header);
    void Repaint();

    const boot_mode::BlockNodeFamily& m_family;
    int m_nDriveVersion = 0;
    int m_nImageVersion = 0;
};
