#pragma once
// Which drive families the scan of the serial line looks for and at which node addresses:
// per family a scan flag and an inclusive node range, kept in the per-user section
// "ScanInfo" under "Scan<Family>", "<Family>NodeFrom" and "<Family>NodeTo".

#include <array>
#include <cstddef>
#include <string>

class TzScanInfo {
public:
    static constexpr const char* kSection = "ScanInfo";
    static constexpr int kLowestNode = 1;
    static constexpr int kHighestNode = 255;

    enum Family : std::size_t {
        VexaA, VexaN, VexaT, VexaAB, VexaNB, VexaNV, Quen, Ostrel, VexaAD, VexaND, Brenn, Pramo, Travex,
        kFamilyCount
    };

    // One family, in the order in which a scan step asks them at a node.
    struct Row {
        const char* word;  // the family word of the value names
        int scanType;      // the family's scan type of TzOnLine::ScanNode
        int defaultFlag;
        int defaultFrom;
        int defaultTo;
    };
    static const std::array<Row, kFamilyCount>& Rows();

    struct Entry {
        int scan;
        int from;
        int to;
        // The range is used only when it is ordered.
        bool Holds(int node) const { return scan != 0 && from <= node && node <= to; }
        bool IsUsable() const { return scan != 0 && from <= to; }
    };

    // Every family at its default.
    TzScanInfo();

    Entry& operator[](Family family) { return m_entries[family]; }
    const Entry& operator[](Family family) const { return m_entries[family]; }
    Entry& At(std::size_t index) { return m_entries.at(index); }
    const Entry& At(std::size_t index) const { return m_entries.at(index); }

    // A value missing from the settings keeps the current one. Node numbers are held to 1
    // to 255 whatever the file says.
    void Read();
    void Write() const;

    static std::string FlagName(std::size_t index);
    static std::string FromName(std::size_t index);
    static std::string ToName(std::size_t index);
    static int ClampNode(int node);

private:
    std::array<Entry, kFamilyCount> m_entries;
};
