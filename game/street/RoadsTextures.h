#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/render/Texture.h"
#include "game/street/Lane.h"

#include <memory>
#include <vector>

/// The lane markings of the road and their normal maps, one list for each layout of one to four lanes. The
/// level builder picks one at random from the list that fits its lanes.
class RoadsTextures : public Engine::DataAsset
{
public:
    using TextureList = std::vector<std::shared_ptr<Engine::Texture>>;

    static void Describe(auto& fields)
    {
        fields("onWayRoadTextures", &RoadsTextures::onWayRoadTextures);
        fields("twoWayRoadTextures", &RoadsTextures::twoWayRoadTextures);
        fields("twoWayOppositeRoadTextures", &RoadsTextures::twoWayOppositeRoadTextures);
        fields("threeWayDownDownUpRoadTextures", &RoadsTextures::threeWayDownDownUpRoadTextures);
        fields("threeWayDownUpUpRoadTextures", &RoadsTextures::threeWayDownUpUpRoadTextures);
        fields("fourWayRoadTextures", &RoadsTextures::fourWayRoadTextures);
        fields("oneWayRoadNormals", &RoadsTextures::oneWayRoadNormals);
        fields("twoWayRoadNormals", &RoadsTextures::twoWayRoadNormals);
        fields("twoWayOppositeRoadNormals", &RoadsTextures::twoWayOppositeRoadNormals);
        fields("threeWayDownDownUpRoadNormals", &RoadsTextures::threeWayDownDownUpRoadNormals);
        fields("threeWayDownUpUpRoadNormals", &RoadsTextures::threeWayDownUpUpRoadNormals);
        fields("fourWayRoadNormals", &RoadsTextures::fourWayRoadNormals);
    }

    TextureList onWayRoadTextures;
    TextureList twoWayRoadTextures;
    TextureList twoWayOppositeRoadTextures;
    TextureList threeWayDownDownUpRoadTextures;
    TextureList threeWayDownUpUpRoadTextures;
    TextureList fourWayRoadTextures;
    TextureList oneWayRoadNormals;
    TextureList twoWayRoadNormals;
    TextureList twoWayOppositeRoadNormals;
    TextureList threeWayDownDownUpRoadNormals;
    TextureList threeWayDownUpUpRoadNormals;
    TextureList fourWayRoadNormals;

    /// A lane-marking texture for the layout of these lanes; none for no lanes, for more than four (with an
    /// error), or when the list for the layout is empty.
    std::shared_ptr<Engine::Texture> GetRoadTexture(const std::vector<Lane>& lanes) const;
    std::shared_ptr<Engine::Texture> GetRoadNormal(const std::vector<Lane>& lanes) const;

private:
    struct Layouts
    {
        const TextureList* oneWay;
        const TextureList* twoWay;
        const TextureList* twoWayOpposite;
        const TextureList* threeWayDownDownUp;
        const TextureList* threeWayDownUpUp;
        const TextureList* fourWay;
    };

    static std::shared_ptr<Engine::Texture> Pick(const Layouts& layouts, const std::vector<Lane>& lanes);
};
