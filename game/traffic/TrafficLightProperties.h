#pragma once

/// The three models of a traffic light; the light shows the mesh set of its model and hides the others.
enum class KindOfTrafficLight : int
{
    Legacy = 0,
    Small = 1,
    Big = 2,
};

/// How a traffic light looks and how long it stays green and orange, as the level builder hands it on.
class TrafficLightProperties
{
public:
    static void Describe(auto& fields)
    {
        fields("trafficLightModel", &TrafficLightProperties::trafficLightModel);
        fields("greenDuration", &TrafficLightProperties::greenDuration);
        fields("orangeDuration", &TrafficLightProperties::orangeDuration);
    }

    TrafficLightProperties() = default;
    TrafficLightProperties(float gD, float oD) : greenDuration(gD), orangeDuration(oD) {}

    KindOfTrafficLight trafficLightModel = KindOfTrafficLight::Small;
    float greenDuration = 0;  ///< Seconds of scaled time.
    float orangeDuration = 0; ///< Seconds of scaled time.
};
