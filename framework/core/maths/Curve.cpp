/*
 * Evaluates a Bezier curve by repeated interpolation and caches samples of it for cheap lookup.
 * Changes to the control points or the sample count only set a flag, and the next read of the
 * samples rebuilds them. Sampled reads then interpolate in a straight line between neighbouring
 * samples, while ComputeRecursive works from the control points directly.
 */
#include "framework/core/maths/Curve.h"

#include "framework/core/maths/Math.h"

#include <algorithm>
#include <cmath>

namespace Maldrek::Utils
{

using Engine::Vector3;

namespace
{
constexpr std::size_t FewestControlPoints = 3;
constexpr std::size_t FewestSamples = 2;
} // namespace

// The count is of segments: 4 gives samples at 0, 0.25, 0.5 and 0.75 plus the last control point,
// five in all.
void Curve::SetPointCount(int count)
{
    pointCount = count;
    needRecompute = true;
}

// The span views the cache itself, so a later rebuild can invalidate it.
std::span<const Vector3> Curve::CurvePoints()
{
    ComputeIfNeeded();
    return curvePoints;
}

void Curve::AddPoint(Vector3 point)
{
    points.push_back(point);
    needRecompute = true;
}

void Curve::SetPoints(std::span<const Vector3> list)
{
    points.assign(list.begin(), list.end());
    needRecompute = true;
}

void Curve::SetPoint(Vector3 point, int id)
{
    if (id >= 0 && static_cast<std::size_t>(id) < points.size())
        points[static_cast<std::size_t>(id)] = point;
    needRecompute = true;
}

Vector3 Curve::GetPoint(int id) const
{
    if (id < 0 || static_cast<std::size_t>(id) >= points.size())
        return Math::NullVector3;
    return points[static_cast<std::size_t>(id)];
}

Vector3 Curve::GetCurvedPosition(std::span<const Vector3> pos, float lerp)
{
    if (pos.empty())
        return Math::NullVector3;

    // Each pass replaces the points with the interpolations of their consecutive pairs, until one is left.
    std::vector<Vector3> pass(pos.begin(), pos.end());
    while (pass.size() > 1)
    {
        // Working in place is possible because pass[i + 1] still holds its old value when pass[i]
        // is written.
        for (std::size_t i = 0; i + 1 < pass.size(); ++i)
            pass[i] = Engine::Lerp(pass[i], pass[i + 1], lerp);
        pass.pop_back();
    }
    return pass.front();
}

Vector3 Curve::ComputeRecursive(float value) const
{
    return GetCurvedPosition(points, value);
}

Vector3 Curve::GetPositionComputed(float lerp)
{
    ComputeIfNeeded();
    if (curvePoints.size() < FewestSamples)
        return Math::NullVector3;
    if (lerp >= 1)
        return curvePoints.back();
    if (lerp <= 0)
        return curvePoints.front();

    const auto [segment, along] = SegmentAt(lerp);
    return Engine::Lerp(curvePoints[segment], curvePoints[segment + 1], along);
}

std::vector<Vector3> Curve::GetComputedCurvePointsTo(float lerp)
{
    ComputeIfNeeded();
    if (curvePoints.size() < FewestSamples)
        return {};
    if (lerp <= 0)
        return {curvePoints.front()};
    if (lerp >= 1)
        return curvePoints;

    const auto [segment, along] = SegmentAt(lerp);
    std::vector<Vector3> drawn(curvePoints.begin(), curvePoints.begin() + static_cast<std::ptrdiff_t>(segment) + 1);
    drawn.push_back(Engine::Lerp(curvePoints[segment], curvePoints[segment + 1], along));
    return drawn;
}

void Curve::ComputeCurve()
{
    // Cleared before the size test, so too few control points leave an empty cache and not a stale
    // curve.
    curvePoints.clear();
    if (points.size() < FewestControlPoints)
        return;

    for (int i = 0; i < pointCount; ++i)
        curvePoints.push_back(GetCurvedPosition(points, static_cast<float>(i) / static_cast<float>(pointCount)));
    curvePoints.push_back(points.back());
    needRecompute = false;
}

void Curve::ComputeIfNeeded()
{
    if (needRecompute)
        ComputeCurve();
}

// Needs a lerp strictly between 0 and 1 and at least two samples, which both callers ensure. With
// 4 segments, 0.6 gives position 2.4: segment 2, 0.4 along it.
std::pair<std::size_t, float> Curve::SegmentAt(float lerp) const
{
    const float position = static_cast<float>(pointCount) * lerp;
    const float start = std::floor(position);
    // Rounding can put a lerp just under 1 on the last sample; it then belongs to the last segment.
    const auto segment = std::min(static_cast<std::size_t>(start), curvePoints.size() - FewestSamples);
    // Measured from the clamped segment, so position 4 of 4 becomes segment 3 with 1 along it, the
    // last sample.
    return {segment, position - static_cast<float>(segment)};
}

} // namespace Maldrek::Utils
