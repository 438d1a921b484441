#pragma once

#include "engine/core/Maths.h"

#include <span>
#include <utility>
#include <vector>

namespace Maldrek::Utils
{

/// A Bezier curve through a list of control points, sampled into `PointCount` + 1 points on first use after
/// a change. It needs at least three control points to have samples.
class Curve
{
public:
    std::span<const Engine::Vector3> Points() const { return points; }

    int PointCount() const { return pointCount; }
    /// Samples per curve; the curve is sampled again on next use.
    void SetPointCount(int count);

    /// The samples, from the first control point to the last.
    std::span<const Engine::Vector3> CurvePoints();

    void AddPoint(Engine::Vector3 point);
    /// A copy of the list replaces the control points.
    void SetPoints(std::span<const Engine::Vector3> list);
    /// Replaces the control point when id is a valid index; the curve is sampled again on next use either way.
    void SetPoint(Engine::Vector3 point, int id);
    /// The control point, or `Math::NullVector3` when id is not a valid index.
    Engine::Vector3 GetPoint(int id) const;

    /// The Bezier point at parameter lerp of the control points, by repeated linear interpolation;
    /// `Math::NullVector3` without points.
    static Engine::Vector3 GetCurvedPosition(std::span<const Engine::Vector3> pos, float lerp);
    /// `GetCurvedPosition` on this curve's control points.
    Engine::Vector3 ComputeRecursive(float value) const;

    /// The point at lerp along the samples; `Math::NullVector3` with fewer than two.
    Engine::Vector3 GetPositionComputed(float lerp);
    /// The samples from the start up to lerp, ending with the point at lerp: the part of the curve drawn so far.
    std::vector<Engine::Vector3> GetComputedCurvePointsTo(float lerp);

private:
    void ComputeCurve();
    void ComputeIfNeeded();
    /// The sample segment that lerp (in 0 .. 1) falls in, and how far along it.
    std::pair<std::size_t, float> SegmentAt(float lerp) const;

    std::vector<Engine::Vector3> points;
    int pointCount = 20;
    std::vector<Engine::Vector3> curvePoints;
    bool needRecompute = true;
};

} // namespace Maldrek::Utils
