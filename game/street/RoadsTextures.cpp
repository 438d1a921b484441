/*
 * Chooses the road's lane texture and normal map by the number of lanes and their directions. Both
 * getters hand their six lists to Pick, which settles on one list and draws an entry from it.
 */
#include "game/street/RoadsTextures.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"

std::shared_ptr<Engine::Texture> RoadsTextures::GetRoadTexture(const std::vector<Lane>& lanes) const
{
    // The lists fill Layouts by position, so their order must match its fields; a swap would still
    // compile and show the wrong markings.
    return Pick({&onWayRoadTextures, &twoWayRoadTextures, &twoWayOppositeRoadTextures, &threeWayDownDownUpRoadTextures,
                 &threeWayDownUpUpRoadTextures, &fourWayRoadTextures},
                lanes);
}

std::shared_ptr<Engine::Texture> RoadsTextures::GetRoadNormal(const std::vector<Lane>& lanes) const
{
    return Pick({&oneWayRoadNormals, &twoWayRoadNormals, &twoWayOppositeRoadNormals, &threeWayDownDownUpRoadNormals,
                 &threeWayDownUpUpRoadNormals, &fourWayRoadNormals},
                lanes);
}

std::shared_ptr<Engine::Texture> RoadsTextures::Pick(const Layouts& layouts, const std::vector<Lane>& lanes)
{
    const TextureList* list = nullptr;
    switch (lanes.size())
    {
    case 0:
        return nullptr;
    case 1:
        list = layouts.oneWay;
        break;
    case 2:
        list = lanes[0].direction.z != lanes[1].direction.z ? layouts.twoWayOpposite : layouts.twoWay;
        break;
    case 3:
        // The middle lane decides: z values of -1, 1, 1 give the down-up-up list, and -1, -1, 1
        // the down-down-up list.
        list = lanes[1].direction.z == 1 ? layouts.threeWayDownUpUp : layouts.threeWayDownDownUp;
        break;
    case 4:
        list = layouts.fourWay;
        break;
    default:
        Engine::Console::Error("Incorrect number of lane in world creator (should be less than 5)");
        return nullptr;
    }
    if (list->empty())
        return nullptr;
    return (*list)[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list->size())))];
}
