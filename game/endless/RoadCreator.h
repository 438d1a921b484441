#pragma once

#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

#include <vector>

/// A second model of a road's layout, kept for authoring tools: lanes of given widths and directions, and parts of
/// the road (stretches and junctions) with their sidewalks and traffic-light timings.
class RoadCreator
{
public:
    /// One lane across the road, a pavement or a lane of traffic.
    class Lane
    {
    public:
        enum class ELaneType : int
        {
            Pavement = 0,
            RoadLane = 1,
        };

        enum class EDirection : int
        {
            Forward = 0,
            Backward = 1,
        };

        static void Describe(auto& fields)
        {
            fields("laneType", &Lane::laneType);
            fields("width", &Lane::width);
            fields("direction", &Lane::direction);
        }

        ELaneType laneType = ELaneType::Pavement;
        float width = 4; ///< Metres.
        EDirection direction = EDirection::Forward;

        /// Whether traffic on it goes one way: true for a lane of traffic.
        bool HaveDirection() const;
    };

    /// A traffic light of a road part: its model and where it stands from its corner.
    class TrafficLightProperties
    {
    public:
        enum class KindOfTrafficLight : int
        {
            Small = 0,
            Big = 1,
            T_Shaped = 2,
        };

        static void Describe(auto& fields)
        {
            fields("type", &TrafficLightProperties::type);
            fields("offSet", &TrafficLightProperties::offSet);
        }

        KindOfTrafficLight type = KindOfTrafficLight::Small;
        Engine::Vector2 offSet{0, 0}; ///< Metres.
    };

    /// A stretch of road or a junction, after the part before it.
    class RoadPart
    {
    public:
        enum class ERoadPartType : int
        {
            Normal = 0,
            Junction = 1,
        };

        static void Describe(auto& fields)
        {
            fields("type", &RoadPart::type);
            fields("lanes", &RoadPart::lanes);
            fields("leftLanes", &RoadPart::leftLanes);
            fields("leftLanesZOffSet", &RoadPart::leftLanesZOffSet);
            fields("leftSidewalk", &RoadPart::leftSidewalk);
            fields("leftSidewalkXOffSet", &RoadPart::leftSidewalkXOffSet);
            fields("leftSidewalkWidth", &RoadPart::leftSidewalkWidth);
            fields("rightLanes", &RoadPart::rightLanes);
            fields("rightLanesZOffSet", &RoadPart::rightLanesZOffSet);
            fields("rightSidewalk", &RoadPart::rightSidewalk);
            fields("rightSidewalkXOffSet", &RoadPart::rightSidewalkXOffSet);
            fields("rightSidewalkWidth", &RoadPart::rightSidewalkWidth);
            fields("mainTrafficStartsGreen", &RoadPart::mainTrafficStartsGreen);
            fields("greenLightDuration", &RoadPart::greenLightDuration);
            fields("orangeLightDuration", &RoadPart::orangeLightDuration);
            fields("bottomTrafficLight", &RoadPart::bottomTrafficLight);
            fields("topTrafficLight", &RoadPart::topTrafficLight);
            fields("leftTrafficLight", &RoadPart::leftTrafficLight);
            fields("rightTrafficLight", &RoadPart::rightTrafficLight);
            fields("length", &RoadPart::length);
            fields("xOffset", &RoadPart::xOffset);
        }

        ERoadPartType type = ERoadPartType::Normal;
        std::vector<Lane> lanes; ///< Across the part, from the left.
        std::vector<Lane> leftLanes;
        float leftLanesZOffSet = 0;
        bool leftSidewalk = false;
        float leftSidewalkXOffSet = 0;
        float leftSidewalkWidth = 6; ///< Metres.
        std::vector<Lane> rightLanes;
        float rightLanesZOffSet = 0;
        bool rightSidewalk = false;
        float rightSidewalkXOffSet = 0;
        float rightSidewalkWidth = 6; ///< Metres.
        bool mainTrafficStartsGreen = true;
        float greenLightDuration = 4;  ///< Seconds.
        float orangeLightDuration = 2; ///< Seconds.
        TrafficLightProperties bottomTrafficLight;
        TrafficLightProperties topTrafficLight;
        TrafficLightProperties leftTrafficLight;
        TrafficLightProperties rightTrafficLight;
        float length = 20; ///< Metres along the road, for a normal part.
        float xOffset = 0; ///< Metres from the road's axis to the part's middle.

        const std::vector<Lane>& Lanes() const { return lanes; }
        const std::vector<Lane>& LeftLanes() const { return leftLanes; }
        const std::vector<Lane>& RightLanes() const { return rightLanes; }
        RoadPart* PreviousPart() const { return previousPart; }
        void SetPreviousPart(RoadPart* part) { previousPart = part; }

        /// A normal part's own length; a junction is as long as its wider side road.
        float Length() const;
        int LaneCount() const { return static_cast<int>(lanes.size()); }
        /// The lanes' widths added up, in metres.
        float Width() const;
        float LeftLanesWidth() const;
        float RightLanesWidth() const;
        void SetLength(int newLength) { length = static_cast<float>(newLength); }
        float GetCenter() const { return 0; }
        void Validate(RoadPart* previous) { previousPart = previous; }
        /// The x of a lane's middle; 0 for an index past the last lane.
        float GetCenterOfLane(int index) const;
        /// The colour that an authoring view draws the part in.
        Engine::Color GetGUIColor() const;

    private:
        RoadPart* previousPart = nullptr; ///< Not owned: the part before it in its road's list.
    };
};

/// Holds a road layout of the second model on an object, for authoring tools.
class RoadCreatorInterface : public Engine::Behaviour
{
public:
    static void Describe(auto& /*fields*/) {}

    RoadCreator creator;
};
