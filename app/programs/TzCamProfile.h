#pragma once
// The cam profile of a Galt drive's ".cam" file, without the object tree: the point table
// (inputs, positions, velocities, a kind per segment), the sampled position, velocity and
// acceleration curves the cam editor plots, the drive's binary format both ways, the CSV
// import and the editing operations. `TzCamFile` is this profile on a drive file; the fuzz
// targets use it alone.
//
// Inputs (master) and positions (slave) are counts, velocities slave counts per master
// count, accelerations slave counts per master count squared. Invariants of every
// operation: the first point's input is 0, inputs increase strictly, the last point's input
// is the length.
//
// The binary contents, little-endian and packed: 1, version 1, segments N, order (1 for a
// linear cam, else 5), length, final position (rounded), then per segment its start input
// and start position (both truncated) and `order` 32-bit float derivatives at the start;
// then the editor's trailer: the position scale (64-bit float) and, unless the order is 1,
// the last point's velocity. A file without the trailer is shown from its coefficients
// and cannot be edited.

#include <cstdint>
#include <string>
#include <vector>

class TzCamProfile {
public:
    // A chart's data: series addressed by index, each an ordered list of values.
    using Series = std::vector<double>;
    using DataStore = std::vector<Series>;
    using Bytes = std::vector<std::uint8_t>;

    enum SegmentType : std::int32_t { Linear = 0, Poly = 1 };
    // The change hints (`TzCamUpdate` kinds); their index is a point, or -1 for all.
    enum HintKind : std::int32_t {
        PointInserted = 0,
        PointDeleted = 1,
        ScaleChanged = 2,
        LengthChanged = 3,
        LinearSwitched = 4,
        PointsMoved = 5,
        VelocitiesChanged = 6,
        CurvesChanged = 7,
    };
    // Series of the position and velocity stores; the acceleration store has only the
    // samples (0) and their values (1).
    enum StoreSeries { PointInputs = 0, PointValues = 1, SampleInputs = 2, SampleValues = 3 };
    static constexpr int kSampleCount = 501;
    static constexpr std::int32_t kDefaultLength = 1000;
    static constexpr double kDefaultScale = 1000.0;
    static constexpr std::size_t kStoredTerms = 10;
    static constexpr const char* kBadVersion = "Unrecognized cam file version. Unable to open.";
    static constexpr const char* kTruncated = "The cam file is truncated or damaged. Unable to open.";
    static constexpr const char* kSegmentFailed = "Failed to calculate segment %d curve!";

    // Points (0, 0) and (1000, 0), one polynomial segment, the 68 default bytes.
    TzCamProfile();
    virtual ~TzCamProfile() = default;
    TzCamProfile(const TzCamProfile&) = default;
    TzCamProfile& operator=(const TzCamProfile&) = default;

    // Reads the binary contents; on a wrong version or short contents it throws `TzError`
    // (its message is for the user) and keeps the profile as it was.
    void DecodeContents(const Bytes& contents);
    // Writes the binary contents; false (after "Failed to calculate segment %d curve!",
    // segments counted from 1) when a segment cannot be solved, and `contents` is not
    // touched then.
    bool EncodeContents(Bytes& contents);
    // The sampled curves from the points; false (after the message, segments counted from
    // 0) at a segment that cannot be solved, the samples not reached keep their values.
    bool ComputeCurves();
    // The sampled curves from the stored coefficients.
    void ComputeStoredCurves();
    // A table from CSV lines (input, position and an optional velocity); false with the
    // message, the profile unchanged, when the text does not make a cam.
    bool ImportCsv(const std::string& text, std::string& message);

    // y(x) = c5 x^5 + ... + c0 through (x0, y0), (x1, y1) with slopes s0, s1 and second
    // derivatives a0, a1; false when the system is singular (x0 = x1).
    static bool SolveQuinticCamSegment(double x0, double x1, double y0, double y1, double s0, double s1,
                                       double a0, double a1, double& c5, double& c4, double& c3, double& c2,
                                       double& c1, double& c0);

    // ---- editing ----
    void UpdateLinearVelocities();
    void SetPoint(int index, double input, double position);
    void SetVelocity(int index, double velocity);
    void InsertPoint(double input, double position);
    void DeletePoint(int index);
    void SetLength(std::uint32_t length);
    void SetPositionScale(double scale);
    void SetLinear(bool linear);
    void MakeConstantVelocity(double master);
    void MakeDwell(double master);
    // The end point of the segment holding the master position; false before 0 or at and
    // beyond the last input.
    bool FindSegment(double master, int& end) const;

    std::int32_t GetSegmentType(int segment) const;
    void SetSegmentType(int segment, std::int32_t type);

    int GetCount() const { return m_nCount; }
    std::int32_t GetLength() const { return m_nLength; }
    double GetPositionScale() const { return m_dPositionScale; }
    bool IsLinear() const { return m_bLinear; }
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }
    bool IsStoredCoefficients() const { return m_bStoredCoefficients; }
    double GetInput(int index) const { return m_posData[PointInputs][index]; }
    double GetPosition(int index) const { return m_posData[PointValues][index]; }
    double GetVelocity(int index) const { return m_velData[PointValues][index]; }
    const DataStore& GetPosData() const { return m_posData; }
    const DataStore& GetVelData() const { return m_velData; }
    const DataStore& GetAccData() const { return m_accData; }

    // Tells the observers what changed; the editor's views also send kind 7 after a drag.
    virtual void SendHint(std::int32_t kind, std::int32_t index);

protected:
    // Shows a message to the user; nothing here (the profile alone has no user).
    virtual void ShowMessage(const std::string& text);

    DataStore m_posData;
    DataStore m_velData;
    DataStore m_accData;
    std::int32_t m_nCount;
    std::int32_t m_nLength;
    double m_dPositionScale;
    bool m_bLinear = false;
    bool m_bModified = false;
    bool m_bStoredCoefficients = false;
    std::vector<std::int32_t> m_aSegmentType;
    std::vector<std::vector<double>> m_aCoefficients;

private:
    void Respace(double length);
    void SetVelocityOf(int index, double velocity);
    void SetPositionOf(int index, double position);
    double Slope(int segment) const;
};
