#include "app/programs/TzCamProfile.h"

#include "framework/model/TzError.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

constexpr double kIntMin = -2147483648.0;
constexpr double kIntMax = 2147483647.0;

// A double into 32 bits, toward zero; out of range values stop at the limits.
std::int32_t Truncate(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), kIntMin, kIntMax));
}

std::int32_t RoundToInt(double value) { return Truncate(std::floor(value + 0.5)); }

float ToFloat(double value)
{
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    // A negative zero of the solve is written as 0.
    return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)) + 0.0);
}

class Writer {
public:
    explicit Writer(TzCamProfile::Bytes& bytes) : m_bytes(bytes) {}
    void Int(std::int32_t value) { Raw(static_cast<std::uint32_t>(value), 4); }
    void Float(float value)
    {
        std::uint32_t raw;
        std::memcpy(&raw, &value, 4);
        Raw(raw, 4);
    }
    void Double(double value)
    {
        std::uint64_t raw;
        std::memcpy(&raw, &value, 8);
        Raw(raw, 8);
    }

private:
    void Raw(std::uint64_t raw, int width)
    {
        for (int k = 0; k < width; ++k)
            m_bytes.push_back(static_cast<std::uint8_t>(raw >> (8 * k)));
    }
    TzCamProfile::Bytes& m_bytes;
};

class Reader {
public:
    explicit Reader(const TzCamProfile::Bytes& bytes) : m_bytes(bytes) {}
    std::int32_t Int() { return static_cast<std::int32_t>(Raw(4)); }
    float Float()
    {
        const auto raw = static_cast<std::uint32_t>(Raw(4));
        float value;
        std::memcpy(&value, &raw, 4);
        return value;
    }
    double Double()
    {
        const std::uint64_t raw = Raw(8);
        double value;
        std::memcpy(&value, &raw, 8);
        return value;
    }

private:
    std::uint64_t Raw(int width)
    {
        if (m_bytes.size() - m_at < static_cast<std::size_t>(width))
            throw TzError(0, TzCamProfile::kTruncated);
        std::uint64_t raw = 0;
        for (int k = 0; k < width; ++k)
            raw |= static_cast<std::uint64_t>(m_bytes[m_at + k]) << (8 * k);
        m_at += width;
        return raw;
    }
    const TzCamProfile::Bytes& m_bytes;
    std::size_t m_at = 0;
};

std::string SegmentMessage(int segment)
{
    char text[64];
    std::snprintf(text, sizeof text, TzCamProfile::kSegmentFailed, segment);
    return text;
}

// Sum of d[k] u^(k - skip) / (k - skip)! over k = skip .. 9: the profile (0), its
// velocity (1) or its acceleration (2) at u from a segment's stored terms.
double StoredTerm(const std::vector<double>& d, double u, std::size_t skip)
{
    double sum = 0.0;
    double power = 1.0;
    double factorial = 1.0;
    for (std::size_t k = skip; k < d.size(); ++k) {
        const std::size_t n = k - skip;
        if (n > 0) {
            power *= u;
            factorial *= static_cast<double>(n);
        }
        sum += d[k] * power / factorial;
    }
    return sum;
}

// A number at the start of a CSV field, then only blanks: strtod's reading without its
// locale. An empty field reads as 0.
bool ReadNumber(const std::string& field, double& value)
{
    const char* at = field.data();
    const char* end = at + field.size();
    while (at < end && (*at == ' ' || *at == '\t' || *at == '\r'))
        ++at;
    value = 0.0;
    if (at < end && *at == '+' && at + 1 < end && *(at + 1) != '-')
        ++at;
    if (at < end) {
        const auto result = std::from_chars(at, end, value);
        if (result.ec == std::errc::result_out_of_range) {
            // Too small a magnitude reads as 0, too large as infinite.
            const std::string number(at, result.ptr);
            const std::size_t exponent = number.find_first_of("eE");
            const std::size_t digit = number.find_first_of("123456789");
            const bool tiny = (exponent != std::string::npos && number.find('-', exponent) != std::string::npos) ||
                              digit == std::string::npos || number.find('.') < digit;
            value = tiny ? 0.0 : (*at == '-' ? -HUGE_VAL : HUGE_VAL);
        }
        if (result.ptr != at)
            at = result.ptr;
    }
    while (at < end && (*at == ' ' || *at == '\t' || *at == '\r'))
        ++at;
    return at == end;
}

} // namespace

TzCamProfile::TzCamProfile()
    : m_posData(4), m_velData(4), m_accData(2), m_nCount(2), m_nLength(kDefaultLength),
      m_dPositionScale(kDefaultScale), m_aSegmentType{Poly}
{
    for (DataStore* store : {&m_posData, &m_velData}) {
        (*store)[PointInputs] = {0.0, static_cast<double>(kDefaultLength)};
        (*store)[PointValues] = {0.0, 0.0};
        (*store)[SampleInputs].assign(kSampleCount, 0.0);
        (*store)[SampleValues].assign(kSampleCount, 0.0);
    }
    m_accData[0].assign(kSampleCount, 0.0);
    m_accData[1].assign(kSampleCount, 0.0);
    Respace(m_nLength);
}

void TzCamProfile::ShowMessage(const std::string&) {}

void TzCamProfile::SendHint(std::int32_t, std::int32_t) {}

void TzCamProfile::Respace(double length)
{
    const double step = length / 500.0;
    double at = 0.0;
    for (std::size_t k = 0; k < m_accData[0].size(); ++k) {
        m_posData[SampleInputs][k] = at;
        m_velData[SampleInputs][k] = at;
        m_accData[0][k] = at;
        at += step;
    }
}

std::int32_t TzCamProfile::GetSegmentType(int segment) const
{
    return segment >= 0 && segment < static_cast<int>(m_aSegmentType.size()) ? m_aSegmentType[segment] : Poly;
}

void TzCamProfile::SetSegmentType(int segment, std::int32_t type)
{
    if (segment < 0)
        return;
    if (segment >= static_cast<int>(m_aSegmentType.size()))
        m_aSegmentType.resize(segment + 1, Poly);
    m_aSegmentType[segment] = type;
}

// ---- the binary contents ----------------------------------------------------------------------

void TzCamProfile::DecodeContents(const Bytes& contents)
{
    Reader in(contents);
    in.Int();
    if (in.Int() != 1)
        throw TzError(0, kBadVersion);
    const std::int32_t segments = in.Int();
    const std::int32_t order = in.Int();
    const std::int32_t length = in.Int();
    const std::int32_t finalPosition = in.Int();
    // The records must be there before anything is sized from N and the order.
    const std::size_t body = contents.size() - 24;
    if (segments < 1 || order < 1 || length < 1)
        throw TzError(0, kTruncated);
    const std::uint64_t record = (static_cast<std::uint64_t>(order) + 2) * 4;
    if (static_cast<std::uint64_t>(segments) > body / record)
        throw TzError(0, kTruncated);
    const bool stored = body == static_cast<std::uint64_t>(segments) * record;

    const int count = segments + 1;
    std::vector<double> inputs(count), positions(count), velocities(count, 0.0);
    std::vector<std::int32_t> types(segments, Poly);
    std::vector<std::vector<double>> coefficients;
    for (int i = 0; i < segments; ++i) {
        inputs[i] = in.Int();
        positions[i] = in.Int();
        std::vector<double> terms{positions[i]};
        bool curved = false;
        for (int k = 1; k <= order; ++k) {
            const double term = in.Float();
            if (terms.size() < kStoredTerms)
                terms.push_back(term);
            if (k >= 2 && term != 0.0)
                curved = true;
        }
        if (order == 1) {
            velocities[i] = 0.0;
            types[i] = Linear;
        } else {
            velocities[i] = terms[1];
            types[i] = curved ? Poly : Linear;
        }
        if (stored || m_bStoredCoefficients) {
            terms.resize(kStoredTerms, 0.0);
            coefficients.push_back(std::move(terms));
        }
    }
    if (segments == 1)
        types[0] = Poly;
    inputs[segments] = length;
    positions[segments] = finalPosition;

    double scale = kDefaultScale;
    if (stored || m_bStoredCoefficients) {
        // Shown from its coefficients: any trailer is not read.
        if (order != 1)
            velocities[segments] = StoredTerm(coefficients.back(), length - inputs[segments - 1], 1);
    } else {
        scale = in.Double();
        velocities[segments] = order != 1 ? in.Double() : 0.0;
    }

    // Everything read: the profile takes it.
    m_bStoredCoefficients = m_bStoredCoefficients || stored;
    m_nCount = count;
    m_nLength = length;
    m_dPositionScale = scale;
    m_aSegmentType = std::move(types);
    m_aCoefficients = std::move(coefficients);
    for (DataStore* store : {&m_posData, &m_velData})
        (*store)[PointInputs] = inputs;
    m_posData[PointValues] = std::move(positions);
    m_velData[PointValues] = std::move(velocities);
    Respace(m_nLength);

    if ((order == 1) != m_bLinear) {
        m_bLinear = order == 1;
        ComputeCurves();
        SendHint(LinearSwitched, -1);
        m_bModified = true;
    }
}

bool TzCamProfile::EncodeContents(Bytes& contents)
{
    Bytes bytes;
    Writer out(bytes);
    const int segments = m_nCount - 1;
    out.Int(1);
    out.Int(1);
    out.Int(segments);
    out.Int(m_bLinear ? 1 : 5);
    out.Int(m_nLength);
    out.Int(RoundToInt(GetPosition(segments)));
    for (int i = 0; i < segments; ++i) {
        const double x0 = GetInput(i), x1 = GetInput(i + 1);
        const double y0 = GetPosition(i), y1 = GetPosition(i + 1);
        out.Int(Truncate(x0));
        if (m_bLinear) {
            // Two points at one input have no slope to write.
            if (!(x1 != x0)) {
                ShowMessage(SegmentMessage(i + 1));
                return false;
            }
            out.Int(Truncate(y0));
            out.Float(ToFloat((y1 - y0) / (x1 - x0)));
            continue;
        }
        double c5, c4, c3, c2, c1, c0;
        if (!SolveQuinticCamSegment(0.0, x1 - x0, y0, y1, GetVelocity(i), GetVelocity(i + 1), 0.0, 0.0, c5, c4,
                                    c3, c2, c1, c0)) {
            ShowMessage(SegmentMessage(i + 1));
            return false;
        }
        if (GetSegmentType(i) == Linear)
            c2 = c3 = c4 = c5 = 0.0;
        out.Int(Truncate(c0));
        out.Float(ToFloat(c1));
        out.Float(ToFloat(2 * c2));
        out.Float(ToFloat(6 * c3));
        out.Float(ToFloat(24 * c4));
        out.Float(ToFloat(120 * c5));
    }
    out.Double(m_dPositionScale);
    if (!m_bLinear)
        out.Double(GetVelocity(segments));
    contents = std::move(bytes);
    return true;
}

// ---- curves -----------------------------------------------------------------------------------

bool TzCamProfile::SolveQuinticCamSegment(double x0, double x1, double y0, double y1, double s0, double s1,
                                          double a0, double a1, double& c5, double& c4, double& c3, double& c2,
                                          double& c1, double& c0)
{
    constexpr int n = 6;
    std::array<std::array<double, n>, n> m{};
    std::array<double, n> b{y0, y1, s0, s1, a0, a1};
    const double xs[2] = {x0, x1};
    for (int end = 0; end < 2; ++end) {
        const double x = xs[end];
        m[0 + end] = {std::pow(x, 5), std::pow(x, 4), std::pow(x, 3), x * x, x, 1.0};
        m[2 + end] = {5 * std::pow(x, 4), 4 * std::pow(x, 3), 3 * x * x, 2 * x, 1.0, 0.0};
        m[4 + end] = {20 * std::pow(x, 3), 12 * x * x, 6 * x, 2.0, 0.0, 0.0};
    }
    // LU with partial pivoting; `perm` says which original row each row holds.
    std::array<int, n> perm{0, 1, 2, 3, 4, 5};
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int row = col + 1; row < n; ++row)
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col]))
                pivot = row;
        if (m[pivot][col] == 0.0 || std::isnan(m[pivot][col]))
            return false;
        std::swap(m[pivot], m[col]);
        std::swap(perm[pivot], perm[col]);
        for (int row = col + 1; row < n; ++row) {
            m[row][col] /= m[col][col];
            for (int k = col + 1; k < n; ++k)
                m[row][k] -= m[row][col] * m[col][k];
        }
    }
    std::array<double, n> y{};
    for (int row = 0; row < n; ++row)
        y[row] = b[perm[row]];
    // Forward substitution from the first non-zero entry of the permuted right side.
    int first = 0;
    while (first < n && y[first] == 0.0)
        ++first;
    for (int row = first + 1; row < n; ++row)
        for (int k = first; k < row; ++k)
            y[row] -= m[row][k] * y[k];
    std::array<double, n> c{};
    for (int row = n - 1; row >= 0; --row) {
        double sum = y[row];
        for (int k = row + 1; k < n; ++k)
            sum -= m[row][k] * c[k];
        c[row] = sum / m[row][row];
    }
    c5 = c[0];
    c4 = c[1];
    c3 = c[2];
    c2 = c[3];
    c1 = c[4];
    c0 = c[5];
    return true;
}

bool TzCamProfile::ComputeCurves()
{
    const Series& samples = m_posData[SampleInputs];
    std::size_t at = 0;
    const int segments = m_nCount - 1;
    for (int i = 0; i < segments; ++i) {
        const double x0 = GetInput(i), x1 = GetInput(i + 1);
        const double y0 = GetPosition(i), y1 = GetPosition(i + 1);
        const bool last = i == segments - 1;
        auto inSegment = [&](std::size_t k) { return k < samples.size() && (last || samples[k] < x1); };
        if (m_bLinear) {
            const double slope = (y1 - y0) / (x1 - x0);
            for (; inSegment(at); ++at) {
                m_velData[SampleValues][at] = slope;
                m_accData[1][at] = 0.0;
            }
            continue;
        }
        const double s0 = GetVelocity(i);
        const double s1 = GetSegmentType(i) == Poly ? GetVelocity(i + 1) : s0;
        double c5, c4, c3, c2, c1, c0;
        if (!SolveQuinticCamSegment(x0, x1, y0, y1, s0, s1, 0.0, 0.0, c5, c4, c3, c2, c1, c0)) {
            ShowMessage(SegmentMessage(i));
            return false;
        }
        for (; inSegment(at); ++at) {
            const double x = samples[at];
            m_posData[SampleValues][at] = ((((c5 * x + c4) * x + c3) * x + c2) * x + c1) * x + c0;
            m_velData[SampleValues][at] = (((5 * c5 * x + 4 * c4) * x + 3 * c3) * x + 2 * c2) * x + c1;
            m_accData[1][at] = ((20 * c5 * x + 12 * c4) * x + 6 * c3) * x + 2 * c2;
        }
    }
    return true;
}

void TzCamProfile::ComputeStoredCurves()
{
    const Series& samples = m_posData[SampleInputs];
    std::size_t at = 0;
    const int segments = std::min<int>(m_nCount - 1, static_cast<int>(m_aCoefficients.size()));
    for (int i = 0; i < segments; ++i) {
        const double start = GetInput(i), x1 = GetInput(i + 1);
        const bool last = i == segments - 1;
        const std::vector<double>& d = m_aCoefficients[i];
        for (; at < samples.size() && (last || samples[at] < x1); ++at) {
            const double u = samples[at] - start;
            m_posData[SampleValues][at] = StoredTerm(d, u, 0);
            m_velData[SampleValues][at] = StoredTerm(d, u, 1);
            m_accData[1][at] = StoredTerm(d, u, 2);
        }
    }
}

// ---- CSV --------------------------------------------------------------------------------------

bool TzCamProfile::ImportCsv(const std::string& text, std::string& message)
{
    if (text.empty()) {
        message = "No data";
        return false;
    }
    std::vector<std::string> lines;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    // The line feed that ends the last line starts no line of its own.
    if (lines.size() > 1 && lines.back().find_first_not_of(" \t\r") == std::string::npos)
        lines.pop_back();

    std::vector<double> inputs, positions, velocities;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        auto fail = [&](const char* what) {
            char buffer[160];
            std::snprintf(buffer, sizeof buffer, "Line %d: %s", static_cast<int>(n + 1), what);
            message = buffer;
            return false;
        };
        const std::string& line = lines[n];
        if (line.find_first_of(",\t") == std::string::npos)
            return fail("Must be at least two columns of data");
        std::vector<std::string> fields;
        for (std::size_t at = 0;;) {
            const std::size_t end = line.find_first_of(",\t", at);
            fields.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos)
                break;
            at = end + 1;
        }
        double input, position, velocity = 0.0;
        if (!ReadNumber(fields[0], input))
            return fail("Input contains non-numeric data");
        input = std::floor(input + 0.5);
        if (!(input >= 0.0 && input <= kIntMax))
            return fail("Input value out of range");
        if (!ReadNumber(fields[1], position))
            return fail("Position contains non-numeric data");
        position = std::floor(position + 0.5);
        if (!(position >= kIntMin && position <= kIntMax))
            return fail("Position value out of range");
        if (fields.size() > 2 && (!ReadNumber(fields[2], velocity) || !std::isfinite(velocity)))
            return fail("Velocity contains non-numeric data");
        if (input <= (inputs.empty() ? -1.0 : inputs.back())) {
            char buffer[96];
            std::snprintf(buffer, sizeof buffer, "Line %d: Input must be greater than previous line.",
                          static_cast<int>(n + 1));
            message = buffer;
            return false;
        }
        inputs.push_back(input);
        positions.push_back(position);
        velocities.push_back(velocity);
    }
    if (inputs.size() < 2) {
        message = "Must be at least two lines of data";
        return false;
    }
    if (inputs.front() != 0.0) {
        message = "First point input value must be zero";
        return false;
    }
    if (positions.front() != 0.0) {
        message = "First point position value must be zero";
        return false;
    }
    if (velocities.front() != velocities.back()) {
        message = "Initial and final velocity must be equal";
        return false;
    }

    double largest = 0.0;
    for (double position : positions)
        largest = std::max(largest, std::fabs(position));
    // A cam of zeros still needs a scale to rescale from later.
    const double scale = largest > 0.0 ? std::ceil(largest / 100.0) * 100.0 : 100.0;

    TzCamProfile next(*this);
    next.m_nCount = static_cast<std::int32_t>(inputs.size());
    next.m_bLinear = false;
    next.m_nLength = static_cast<std::int32_t>(inputs.back());
    next.m_dPositionScale = scale;
    next.m_aSegmentType.assign(inputs.size() - 1, Poly);
    for (DataStore* store : {&next.m_posData, &next.m_velData})
        (*store)[PointInputs] = inputs;
    next.m_posData[PointValues] = positions;
    next.m_velData[PointValues] = velocities;
    for (DataStore* store : {&next.m_posData, &next.m_velData})
        std::fill((*store)[SampleValues].begin(), (*store)[SampleValues].end(), 0.0);
    std::fill(next.m_accData[1].begin(), next.m_accData[1].end(), 0.0);
    next.Respace(next.m_nLength);
    *this = std::move(next);
    return true;
}

// ---- editing ----------------------------------------------------------------------------------

double TzCamProfile::Slope(int segment) const
{
    return (GetPosition(segment + 1) - GetPosition(segment)) / (GetInput(segment + 1) - GetInput(segment));
}

void TzCamProfile::SetVelocityOf(int index, double velocity) { m_velData[PointValues][index] = velocity; }

void TzCamProfile::SetPositionOf(int index, double position) { m_posData[PointValues][index] = position; }

void TzCamProfile::UpdateLinearVelocities()
{
    for (int i = 0; i + 1 < m_nCount; ++i) {
        if (GetSegmentType(i) == Poly)
            continue;
        const double slope = Slope(i);
        SetVelocityOf(i, slope);
        SetVelocityOf(i + 1, slope);
    }
}

void TzCamProfile::SetPoint(int index, double input, double position)
{
    if (index < 0 || index >= m_nCount)
        return;
    m_posData[PointInputs][index] = input;
    m_velData[PointInputs][index] = input;
    SetPositionOf(index, position);
    UpdateLinearVelocities();
    m_bModified = true;
    SendHint(PointsMoved, index);
    SendHint(VelocitiesChanged, -1);
}

void TzCamProfile::SetVelocity(int index, double velocity)
{
    if (index < 0 || index >= m_nCount)
        return;
    SetVelocityOf(index, velocity);
    m_bModified = true;
    SendHint(VelocitiesChanged, index);
    const int last = m_nCount - 1;
    int moved = -1;
    auto follow = [&](int from, int to) {
        SetPositionOf(to, std::trunc(GetPosition(from) + (GetInput(to) - GetInput(from)) * velocity));
        moved = to;
    };
    if (index == 0) {
        if (GetSegmentType(0) == Linear)
            follow(0, 1);
    } else if (index == last) {
        if (GetSegmentType(last - 1) == Linear)
            follow(last - 1, last);
    } else if (GetSegmentType(index) == Linear) {
        follow(index, index + 1);
    } else if (GetSegmentType(index - 1) == Linear) {
        follow(index - 1, index);
    }
    if (moved < 0)
        return;
    UpdateLinearVelocities();
    SendHint(PointsMoved, moved);
    SendHint(VelocitiesChanged, -1);
}

void TzCamProfile::InsertPoint(double input, double position)
{
    // At or beyond the length, and at the input of a point already there, nothing is
    // inserted: two points at one input make a segment that cannot be solved.
    if (!(input > 0.0 && input < m_nLength))
        return;
    const Series& inputs = m_posData[PointInputs];
    if (std::find(inputs.begin(), inputs.end(), input) != inputs.end())
        return;
    const int at = static_cast<int>(std::upper_bound(inputs.begin(), inputs.end(), input) - inputs.begin());
    const std::int32_t type = GetSegmentType(at - 1);
    for (DataStore* store : {&m_posData, &m_velData})
        (*store)[PointInputs].insert((*store)[PointInputs].begin() + at, input);
    m_posData[PointValues].insert(m_posData[PointValues].begin() + at, position);
    m_velData[PointValues].insert(m_velData[PointValues].begin() + at, 0.0);
    if (m_aSegmentType.size() < static_cast<std::size_t>(at))
        m_aSegmentType.resize(at, Poly);
    m_aSegmentType.insert(m_aSegmentType.begin() + (at - 1), type);
    ++m_nCount;
    if (type != Poly)
        UpdateLinearVelocities();
    m_bModified = true;
    ComputeCurves();
    SendHint(PointInserted, at);
    SendHint(VelocitiesChanged, -1);
}

void TzCamProfile::DeletePoint(int index)
{
    if (index <= 0 || index >= m_nCount - 1)
        return;
    for (DataStore* store : {&m_posData, &m_velData}) {
        (*store)[PointInputs].erase((*store)[PointInputs].begin() + index);
        (*store)[PointValues].erase((*store)[PointValues].begin() + index);
    }
    if (index < static_cast<int>(m_aSegmentType.size()))
        m_aSegmentType.erase(m_aSegmentType.begin() + index);
    --m_nCount;
    UpdateLinearVelocities();
    m_bModified = true;
    ComputeCurves();
    SendHint(PointDeleted, index);
    SendHint(VelocitiesChanged, -1);
}

void TzCamProfile::SetLength(std::uint32_t length)
{
    // The cam's length is a signed 32-bit count of at least 1.
    if (length < 1 || length > 2147483647u || static_cast<std::int32_t>(length) == m_nLength)
        return;
    const double ratio = static_cast<double>(length) / m_nLength;
    for (int i = 0; i < m_nCount; ++i) {
        const double input = i == m_nCount - 1 ? static_cast<double>(length) : GetInput(i) * ratio;
        m_posData[PointInputs][i] = input;
        m_velData[PointInputs][i] = input;
        SetVelocityOf(i, GetVelocity(i) / ratio);
    }
    m_nLength = static_cast<std::int32_t>(length);
    Respace(m_nLength);
    m_bModified = true;
    ComputeCurves();
    SendHint(LengthChanged, -1);
}

void TzCamProfile::SetPositionScale(double scale)
{
    if (!(scale > 0.0) || !std::isfinite(scale) || scale == m_dPositionScale)
        return;
    // From a scale of 0 no ratio can be computed: the scale alone is set.
    if (m_dPositionScale > 0.0) {
        const double ratio = scale / m_dPositionScale;
        for (int i = 0; i < m_nCount; ++i) {
            SetPositionOf(i, GetPosition(i) * ratio);
            SetVelocityOf(i, GetVelocity(i) * ratio);
        }
    }
    m_dPositionScale = scale;
    m_bModified = true;
    ComputeCurves();
    SendHint(ScaleChanged, -1);
}

void TzCamProfile::SetLinear(bool linear)
{
    if (linear == m_bLinear)
        return;
    m_bLinear = linear;
    m_bModified = true;
    ComputeCurves();
    SendHint(LinearSwitched, -1);
}

bool TzCamProfile::FindSegment(double master, int& end) const
{
    if (master < 0.0)
        return false;
    const Series& inputs = m_posData[PointInputs];
    const auto found = std::upper_bound(inputs.begin(), inputs.end(), master);
    if (found == inputs.end())
        return false;
    end = static_cast<int>(found - inputs.begin());
    return end > 0;
}

void TzCamProfile::MakeConstantVelocity(double master)
{
    int end = 0;
    if (!FindSegment(master, end) || GetSegmentType(end - 1) != Poly)
        return;
    SetSegmentType(end - 1, Linear);
    UpdateLinearVelocities();
    m_bModified = true;
    ComputeCurves();
    SendHint(PointsMoved, -1);
    SendHint(VelocitiesChanged, -1);
    SendHint(CurvesChanged, -1);
}

void TzCamProfile::MakeDwell(double master)
{
    int end = 0;
    if (!FindSegment(master, end))
        return;
    SetPositionOf(end, GetPosition(end - 1));
    SetSegmentType(end - 1, Linear);
    UpdateLinearVelocities();
    m_bModified = true;
    ComputeCurves();
    SendHint(PointsMoved, -1);
    SendHint(VelocitiesChanged, -1);
    SendHint(CurvesChanged, -1);
}
