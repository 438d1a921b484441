#include "content/levels/Levels.h"
#include "engine/core/Data.h"

#include <algorithm>
#include <string>

namespace Content
{

namespace
{
/// The builder's own junction width, for a design that keeps it.
constexpr double DefaultJunctionWidth = 24;
constexpr int JunctionPart = 1;

/// The obstacle again, `shift` metres further along the street.
Engine::Data Shifted(const Engine::Data& obstacle, double shift)
{
    Engine::Data moved = obstacle;
    moved.Set("zPosition", obstacle["zPosition"].AsDouble() + shift);
    return moved;
}
} // namespace

double StreetLength(const Engine::Data& worldCreator)
{
    const double junction = worldCreator["junctionWidth"].AsDouble(DefaultJunctionWidth);
    double length = 0;
    for (const Engine::Data& part : worldCreator["roadParts"].Items())
        length += part["typeOfPart"].AsInt() == JunctionPart ? junction : part["roadLenght"].AsDouble();
    return length;
}

Engine::Data StretchedDesign(const Engine::Data& design, int times)
{
    times = std::max(times, 1);
    Engine::Data stretched = design;
    const Engine::Data& settings = design["worldCreator"];
    if (!settings.IsObject())
        return stretched;
    Engine::Data& longer = stretched.Set("worldCreator", settings);
    const double length = StreetLength(settings);

    Engine::Data parts = Engine::Data::MakeArray();
    for (int stretch = 0; stretch < times; ++stretch)
        for (const Engine::Data& part : settings["roadParts"].Items())
            parts.Append(part);
    longer.Set("roadParts", parts);

    // Each group keeps its name and holds its obstacles at the same place of every stretch.
    if (const Engine::Data* groups = settings.Find("obstacleGroups"))
    {
        Engine::Data longerGroups = Engine::Data::MakeArray();
        for (const Engine::Data& group : groups->Items())
        {
            Engine::Data obstacles = Engine::Data::MakeArray();
            for (int stretch = 0; stretch < times; ++stretch)
                for (const Engine::Data& obstacle : group["obstacles"].Items())
                    obstacles.Append(Shifted(obstacle, stretch * length));
            Engine::Data longerGroup = group;
            longerGroup.Set("obstacles", obstacles);
            longerGroups.Append(longerGroup);
        }
        longer.Set("obstacleGroups", longerGroups);
    }

    // The trash is counted for the whole street.
    for (const char* count : {"minTrashNumber", "maxTrashNumber"})
        if (const Engine::Data* number = settings.Find(count))
            longer.Set(count, number->AsInt() * times);
    return stretched;
}

} // namespace Content
