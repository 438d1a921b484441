/*
 * Builds the customisation catalogue and saves it: the bicycle's parts, the rider's body options
 * and the rider's clothes, each with an icon. The Make functions fill a Category per kind with
 * items and pictures. SaveCategory then photographs each item, saves it, loads it back and lists
 * it in its database, so the models and materials an item points to are written before the item.
 * MakeCatalogue runs these steps in order and ends with the unlock order, whose check loads the
 * saved items. DressAvatars puts the avatar components on a bicycle and a rider, and loads the
 * default items by path from what was saved.
 */
#include "content/catalogue/Catalogue.h"

#include "content/bicycle/Bicycle.h"
#include "content/catalogue/ItemPictures.h"
#include "content/export/JsonFile.h"
#include "content/export/ModelFile.h"
#include "content/paint/Palette.h"
#include "content/rider/Rider.h"
#include "engine/assets/Assets.h"
#include "engine/core/Console.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/scenes/SceneObjectHelper.h"
#include "game/customization/BikeAvatar.h"
#include "game/customization/CharacterAvatar.h"
#include "game/customization/Database.h"
#include "game/unlocks/UnlockDatabase.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace Content
{

using Engine::Color;
using Engine::Vector3;

namespace
{
using Helper = Maldrek::Helper::SceneObjectHelper;

/// What the catalogue adds to one category, before it is saved: each item, its path, and how it is pictured.
template <typename T>
struct Category
{
    // It also names the category's picture under textures/catalogue/categories, so two categories
    // with the same name would write to one texture.
    std::string name; ///< As the screens show it, and as the database names it.
    // The start of each item's path. The Default lists further down repeat these folders as text,
    // so a folder changed here must be changed there too.
    std::string folder;
    // The order matters: SaveCategory fills the database in it, and the first item's picture
    // stands in when there is no cover.
    std::vector<std::pair<std::shared_ptr<T>, Picture>> items;
    std::optional<Picture> cover; ///< The category's own picture; its first item's when none.

    // Creates an empty item for the caller to fill in. The reference points into the vector, so
    // another Add may leave it dangling; callers finish with one item before they add the next.
    // The item's name becomes part of its path: "Bmx" in the frames gives
    // "BikeParts/Frames/Bmx.json", so renaming an item also breaks the Default lists and the
    // unlock order wherever they name it.
    std::shared_ptr<T>& Add(const std::string& itemName, Picture picture)
    {
        auto item = std::make_shared<T>();
        item->path = folder + "/" + itemName + ".json";
        items.emplace_back(item, std::move(picture));
        return items.back().first;
    }
};

// Turns an item's stored path into the resource name that SaveCategory uses for its texture, for
// saving it and for loading it back.
std::string ResourceOf(const CustomizationObject& item)
{
    return CustomizationObjectHelper::ResourcePath(item.path);
}

// Writes a single-colour material, then returns the one loaded from that path rather than the
// local one, so that items hold an asset that exists on disk. A second call with the same name
// writes over the first.
std::shared_ptr<Engine::Material> StandardMaterial(const std::string& name, const Color& color)
{
    const std::string path = "materials/catalogue/" + name;
    Engine::Material material("Standard");
    material.SetMainColor(color);
    WriteJson(path, material.Save());
    return Engine::Assets::Load<Engine::Material>(path);
}

/// A garment's material: the "Character" shader, its main colour in the top's or the bottom's slot.
std::shared_ptr<Engine::Material> GarmentMaterial(const std::string& name, const Color& top, const Color& bottom)
{
    // Both slots are always set. Callers put the garment's colour in the slot it uses and pass
    // white for the other.
    const std::string path = "materials/catalogue/" + name;
    Engine::Material material("Character");
    material.SetColor("_Color_Top", top);
    material.SetColor("_Color_Bottom", bottom);
    material.SetColor("_Color_Other", Color::White);
    WriteJson(path, material.Save());
    return Engine::Assets::Load<Engine::Material>(path);
}

// Loads a mesh by its path: either one of the bicycle's or rider's own models, which must already
// be written, or one that bikeModel or garment has just written.
std::shared_ptr<Engine::Mesh> Model(const std::string& path)
{
    return Engine::Assets::Load<Engine::Mesh>(path);
}

// Copies the mesh, so that a picture can keep it after the loop that built it has moved on.
// Pictures are not taken until SaveCategory runs.
std::shared_ptr<Engine::Mesh> Shared(const Engine::Mesh& mesh)
{
    return std::make_shared<Engine::Mesh>(mesh);
}

// ---- The bicycle's parts

const Color Silver = Palette::Lit(Color::FromRgb24(0xB9BED3), 0.2f);
const Color Graphite = Color::FromRgb24(0x5C6384);

// The last two braces of each category are its empty item list and its absent cover; MakeBikeParts
// fills them.
struct BikeCategories
{
    Category<FramePart> frames{"Frames", "BikeParts/Frames", {}, {}};
    Category<HandlebarPart> handlebars{"Handlebars", "BikeParts/Handlebars", {}, {}};
    Category<SaddlePart> saddles{"Saddles", "BikeParts/Saddles", {}, {}};
    Category<CranksetPart> cranksets{"Cranksets", "BikeParts/Cranksets", {}, {}};
    Category<TirePart> tires{"Tires", "BikeParts/Tires", {}, {}};
    Category<WheelPart> wheels{"Wheels", "BikeParts/Wheels", {}, {}};
    Category<BrakePart> brakes{"Brakes", "BikeParts/Brakes", {}, {}};
    Category<PegsPart> pegs{"Pegs", "BikeParts/Pegs", {}, {}};
};

/// A side view from the bicycle's right, a little from the front and above.
constexpr Vector3 SideView{1, 0.35f, 0.45f};

// Builds the items of all eight bicycle categories without saving them. In each group, the item
// that matches the bicycle's own part reuses the model or material already written for the
// bicycle, and the others get files of their own under "catalogue".
BikeCategories MakeBikeParts(const Engine::SceneObject& bicycle)
{
    BikeCategories parts;
    // The materials the bicycle itself wears. They serve the items that keep its colours, and the
    // neighbouring pieces in a picture, such as the tyre around a coloured rim.
    const auto parts0 = Engine::Assets::Load<Engine::Material>("materials/bicycle/Parts");
    const auto tyre0 = Engine::Assets::Load<Engine::Material>("materials/bicycle/Tyre");
    const auto rim0 = Engine::Assets::Load<Engine::Material>("materials/bicycle/SilverRim");

    // Writes the model in the space of the part's object in the bicycle, then loads it. The mesh
    // passed in is left as its builder made it, and that is the one the pictures use.
    const auto bikeModel = [&](BicyclePart part, const std::string& name, const Engine::Mesh& mesh)
    {
        const std::string path = "models/catalogue/bicycle/" + name;
        WriteBicyclePartModel(bicycle, part, path, mesh);
        return Model(path);
    };
    // A picture of one mesh and nothing else. The materials go by slot, so their order must follow
    // the mesh's: a wheel takes the tyre's first and the rim's second.
    const auto alone = [](const Engine::Mesh& mesh, std::vector<std::shared_ptr<Engine::Material>> materials,
                          Vector3 view = SideView) { return Picture{{{Shared(mesh), std::move(materials)}}, view}; };

    // Frames: the shape and the colour.
    const struct
    {
        const char* name;
        FrameShape shape;
        Color color;
    } frames[] = {{"Diamond", FrameShape::Diamond, Engine::Palette::Teal},
                  {"Cruiser", FrameShape::Cruiser, Engine::Palette::Coral},
                  {"Bmx", FrameShape::Bmx, Engine::Palette::Sun}};
    // For "Bmx" this writes the material "materials/catalogue/bicycle/FrameBmx" and the model
    // "models/catalogue/bicycle/FrameBmx". "Diamond" writes neither and loads the bicycle's own
    // TealFrame and Frame.
    for (const auto& frame : frames)
    {
        // Built even for the diamond frame, because the picture needs the mesh although the item
        // loads its model from the bicycle.
        const Engine::Mesh mesh = BicycleFrame(frame.shape);
        const auto material = frame.shape == FrameShape::Diamond
                                  ? Engine::Assets::Load<Engine::Material>("materials/bicycle/TealFrame")
                                  : StandardMaterial(std::string("bicycle/Frame") + frame.name, frame.color);
        auto& item = parts.frames.Add(frame.name, alone(mesh, {material}));
        item->partMesh = frame.shape == FrameShape::Diamond
                             ? Model("models/bicycle/Frame")
                             : bikeModel(BicyclePart::Frame, std::string("Frame") + frame.name, mesh);
        item->partMaterial = material;
    }

    // Handlebars: the riser and the bullhorn are held at the grips of a bar with suspension, the BMX bar higher.
    const struct
    {
        const char* name;
        HandlebarShape shape;
        HandlebarPart::EHandlebarType type;
    } bars[] = {{"Riser", HandlebarShape::Riser, HandlebarPart::EHandlebarType::eWithSuspension},
                {"Bmx", HandlebarShape::Bmx, HandlebarPart::EHandlebarType::eWithoutSuspension},
                {"Bullhorn", HandlebarShape::Bullhorn, HandlebarPart::EHandlebarType::eWithSuspension}};
    for (const auto& bar : bars)
    {
        const Engine::Mesh mesh = BicycleHandlebar(bar.shape);
        auto& item = parts.handlebars.Add(bar.name, alone(mesh, {parts0}, {0.7f, 0.5f, 1}));
        item->partMesh = bar.shape == HandlebarShape::Riser
                             ? Model("models/bicycle/Handlebar")
                             : bikeModel(BicyclePart::HandleBar, std::string("Handlebar") + bar.name, mesh);
        item->partMaterial = parts0;
        // Goes with the bar's shape, as it tells which grips the hands hold. A new bar must be
        // given the type whose grips its mesh is built for.
        item->handlebarType = bar.type;
    }

    // Saddles differ in shape alone; all three wear the bicycle's Parts material.
    const struct
    {
        const char* name;
        SaddleShape shape;
    } saddles[] = {{"Sport", SaddleShape::Sport}, {"Comfort", SaddleShape::Comfort}, {"Bmx", SaddleShape::Bmx}};
    for (const auto& saddle : saddles)
    {
        const Engine::Mesh mesh = BicycleSaddle(saddle.shape);
        auto& item = parts.saddles.Add(saddle.name, alone(mesh, {parts0}));
        item->partMesh = saddle.shape == SaddleShape::Sport
                             ? Model("models/bicycle/Saddle")
                             : bikeModel(BicyclePart::Saddle, std::string("Saddle") + saddle.name, mesh);
        item->partMaterial = parts0;
    }

    // Cranksets: the ring, the arms and both pedals, in one colour.
    const struct
    {
        const char* name;
        CranksetShape shape;
        Color color;
    } cranks[] = {{"Classic", CranksetShape::Classic, Color::White},
                  {"Bmx", CranksetShape::Bmx, Graphite},
                  {"Disc", CranksetShape::Disc, Engine::Palette::Sun}};
    for (const auto& crank : cranks)
    {
        // The classic set takes its three models and its material from the bicycle; the other two
        // need three models and one material each.
        const bool own = crank.shape == CranksetShape::Classic;
        const auto material =
            own ? parts0 : StandardMaterial(std::string("bicycle/Crankset") + crank.name, crank.color);
        // A crankset is one item but three meshes, since each pedal has its own object and
        // renderer on the bicycle.
        const Engine::Mesh ring = BicycleCrank(crank.shape);
        const Engine::Mesh left = BicyclePedal(-1, crank.shape);
        const Engine::Mesh right = BicyclePedal(1, crank.shape);
        // Where the right pedal sits from the crank's middle: 0.135 out to the side and 0.17
        // forward, as the right arm is built pointing forward. Negated, it becomes (-0.135, 0,
        // -0.17), the end of the opposite arm, so one vector places both pedals. Only the picture
        // needs it, as each pedal's mesh is built about its own spindle.
        const Vector3 spindle{Bike::PedalOut, 0, Bike::CrankLength};
        Picture picture{
            {{Shared(ring), {material}}, {Shared(right), {material}, spindle}, {Shared(left), {material}, -spindle}},
            SideView};
        auto& item = parts.cranksets.Add(crank.name, std::move(picture));
        // A std::string, because "Crankset" + crank.name would try to add two character pointers.
        const std::string name = crank.name;
        item->partMesh =
            own ? Model("models/bicycle/Crankset") : bikeModel(BicyclePart::Crank, "Crankset" + name, ring);
        item->leftPedalMesh =
            own ? Model("models/bicycle/LeftPedal") : bikeModel(BicyclePart::LeftPedal, "LeftPedal" + name, left);
        item->rightPedalMesh =
            own ? Model("models/bicycle/RightPedal") : bikeModel(BicyclePart::RightPedal, "RightPedal" + name, right);
        // One material for the ring and both pedals, the same one the picture shows on all three
        // pieces.
        item->partMaterial = material;
    }

    // Tyres give the wheel its mesh (a tyre and a rim) and the tyre's material; rims only the rim's material.
    const struct
    {
        const char* name;
        TyreShape shape;
    } tyres[] = {{"Slick", TyreShape::Slick}, {"Knobbly", TyreShape::Knobbly}, {"Balloon", TyreShape::Balloon}};
    for (const auto& tyre : tyres)
    {
        const Engine::Mesh mesh = BicycleWheel(tyre.shape);
        // The rim needs a material in the picture too, because the mesh holds both tyre and rim;
        // the silver one stands in.
        auto& item = parts.tires.Add(tyre.name, alone(mesh, {tyre0, rim0}));
        item->partMesh = tyre.shape == TyreShape::Slick
                             ? Model("models/bicycle/Wheel")
                             : bikeModel(BicyclePart::Wheel, std::string("Wheel") + tyre.name, mesh);
        // The item carries the tyre's material alone, although its mesh has a rim slot as well.
        // The rim's colour comes from the chosen item of the wheels' category, so the two choices
        // combine freely.
        item->partMaterial = tyre0;
    }
    // The tyres' category shows a tread up close, the rims' a whole wheel in colour.
    parts.tires.cover = Picture{{{Shared(BicycleWheel(TyreShape::Knobbly)), {tyre0, rim0}}},
                                {1, 0.5f, 0.25f},
                                Framing{{0, Bike::WheelRadius - 0.05f, 0.04f}, 0.11f}};
    // One slick wheel serves all the rims' pictures, since a rim changes no shape.
    const Engine::Mesh wheel = BicycleWheel();
    const struct
    {
        const char* name;
        Color color;
    } rims[] = {{"Silver", Silver}, {"Coral", Engine::Palette::Coral}, {"Teal", Engine::Palette::Teal}};
    for (const auto& rim : rims)
    {
        // Compared as a std::string, since comparing the character pointers would compare
        // addresses and not text.
        const bool own = std::string(rim.name) == "Silver";
        const auto material = own ? rim0 : StandardMaterial(std::string("bicycle/Rim") + rim.name, rim.color);
        // Sets a material and no mesh: the wheel's mesh belongs to the tyre items.
        parts.wheels.Add(rim.name, alone(wheel, {tyre0, material}))->partMaterial = material;
        // The first rim that is not the bicycle's own becomes the cover: Silver is skipped, Coral
        // sets it, and Teal finds it already set. Reordering the rims can therefore change the
        // category's picture.
        if (!own && !parts.wheels.cover)
            parts.wheels.cover = alone(wheel, {tyre0, material}, {1, 0.1f, 0.1f});
    }

    // Brakes keep their shape and take a colour.
    const Engine::Mesh brake = BicycleBrake(true);
    const struct
    {
        const char* name;
        Color color;
    } brakes[] = {{"Silver", Color::White}, {"Coral", Engine::Palette::Coral}, {"Violet", Engine::Palette::Violet}};
    // Each colour is pictured on the front brake's mesh. The items get no mesh, so they carry
    // nothing but the paint.
    for (const auto& paint : brakes)
    {
        const bool own = std::string(paint.name) == "Silver";
        const auto material = own ? parts0 : StandardMaterial(std::string("bicycle/Brakes") + paint.name, paint.color);
        parts.brakes.Add(paint.name, alone(brake, {material}, {1, 0.2f, 0.3f}))->partMaterial = material;
    }

    // Pegs change shape and colour together, so the short ones reuse both the bicycle's model and
    // its material and the others write both.
    const struct
    {
        const char* name;
        PegsShape shape;
        Color color;
    } pegs[] = {{"Short", PegsShape::Short, Color::White},
                {"Long", PegsShape::Long, Engine::Palette::Coral},
                {"Knurled", PegsShape::Knurled, Engine::Palette::Teal}};
    for (const auto& peg : pegs)
    {
        const bool own = peg.shape == PegsShape::Short;
        const auto material = own ? parts0 : StandardMaterial(std::string("bicycle/Pegs") + peg.name, peg.color);
        const Engine::Mesh mesh = BicyclePegs(peg.shape);
        auto& item = parts.pegs.Add(peg.name, alone(mesh, {material}, {0.5f, 0.3f, 1}));
        item->partMesh =
            own ? Model("models/bicycle/Pegs") : bikeModel(BicyclePart::Pegs, std::string("Pegs") + peg.name, mesh);
        item->partMaterial = material;
    }
    // Nothing is pictured or saved as an item yet; the models and materials the items refer to are
    // already written.
    return parts;
}

// ---- The rider's body and clothes

/// The rider's colours before anything is chosen; the first skin, hair and eye colours of the catalogue.
const Color SkinColors[] = {Color::FromRgb24(0xD69B78), Color::FromRgb24(0xF2C7A5), Color::FromRgb24(0xB97A56),
                            Color::FromRgb24(0x8A5638), Color::FromRgb24(0x5E3A26)};
// Matched to SkinColors by index, so the two lists must keep the same length and order. "Honey" is
// also named in DefaultModifiers, and is the colour at index 0.
const char* const SkinNames[] = {"Honey", "Peach", "Caramel", "Chestnut", "Umber"};
const Color HairColors[] = {Color::FromRgb24(0x5B3A2B), Color::FromRgb24(0x1F1A24), Color::FromRgb24(0xE8B956),
                            Color::FromRgb24(0xC2502E), Color::FromRgb24(0x8B7BE8)};
// Matched to HairColors by index; DefaultModifiers names "Brown".
const char* const HairNames[] = {"Brown", "Black", "Blond", "Ginger", "Violet"};
const Color EyeColors[] = {Color::FromRgb24(0x2B2440), Color::FromRgb24(0x2F6FB5), Color::FromRgb24(0x3E8A4F),
                           Color::FromRgb24(0x8E6A3A)};
// Matched to EyeColors by index. There are four of these, against five skins and five hair
// colours, and the loop that reads them counts to four.
const char* const EyeNames[] = {"Dark", "Blue", "Green", "Hazel"};

// Each of these items holds a single value, a body type or a colour, and no mesh or material.
struct BodyCategories
{
    Category<BodyTypeModifier> bodyTypes{"Body", "BodyModifiers/BodyTypes", {}, {}};
    Category<SkinColorModifier> skinColors{"Skin", "BodyModifiers/SkinColors", {}, {}};
    Category<HairColorModifier> hairColors{"Hair", "BodyModifiers/HairColors", {}, {}};
    Category<EyeColorModifier> eyeColors{"Eyes", "BodyModifiers/EyeColors", {}, {}};
};

// One category for each garment slot. DefaultClothes lists its garments by these same five
// folders.
struct ClothesCategories
{
    Category<HeadClothes> head{"Head", "Clothes/Head", {}, {}};
    Category<TopClothes> top{"Top", "Clothes/Top", {}, {}};
    Category<HandsClothes> hands{"Hands", "Clothes/Hands", {}, {}};
    Category<BottomClothes> bottom{"Bottom", "Clothes/Bottom", {}, {}};
    Category<ShoesClothes> shoes{"Shoes", "Clothes/Shoes", {}, {}};
};

// Mostly from the front, since z points forward, with a little from the side and above. Garments
// are seen this way unless they ask for another view.
constexpr Vector3 FrontView{0.45f, 0.15f, 1};
/// The head, where the body's colours show.
constexpr Framing FaceFraming{{0, 1.57f, 0.02f}, 0.17f};

// Makes sixteen items: two body types, five skins, five hair colours and four eye colours. Their
// meshes exist for the pictures alone, and are built once and shared between them, so no model is
// written here.
BodyCategories MakeBodyModifiers(const Rig& rig, const std::shared_ptr<Engine::Material>& rider)
{
    BodyCategories body;
    const auto bodyMesh = Shared(RiderBody(rig));
    const auto slimTop = Shared(RiderTop(rig));
    const auto broadTop = Shared(RiderTop(rig, TopStyle::Jersey, true));
    const auto shorts = Shared(RiderBottom(rig));
    // The number is what the item stores: 0 for Slim, 1 for Broad. Both pictures use the same body
    // and shorts, and the top alone shows the difference in build.
    for (const int type : {0, 1})
    {
        Picture picture{{{bodyMesh, {rider}}, {type == 0 ? slimTop : broadTop, {rider}}, {shorts, {rider}}},
                        Vector3{0.2f, 0.1f, 1},
                        Framing{{0, 0.95f, 0}, 0.72f}};
        body.bodyTypes.Add(type == 0 ? "Slim" : "Broad", std::move(picture))->bodyType = type;
    }
    // The count must match SkinColors and SkinNames, as nothing checks it. The picture and the
    // item get the same colour, so that the icon shows what choosing the item gives.
    for (int i = 0; i < 5; ++i)
    {
        Picture picture{{{bodyMesh, {rider}}}, FrontView, FaceFraming};
        picture.skin = SkinColors[i];
        body.skinColors.Add(SkinNames[i], std::move(picture))->skinColor = SkinColors[i];
    }
    // Seen from the side and behind, with a negative z in the view, where the hair shows more than
    // it would from the front.
    for (int i = 0; i < 5; ++i)
    {
        Picture picture{{{bodyMesh, {rider}}}, {0.9f, 0.25f, -0.6f}, FaceFraming};
        picture.hair = HairColors[i];
        body.hairColors.Add(HairNames[i], std::move(picture))->hairColor = HairColors[i];
    }
    // Four, to match the eye lists; a fifth pass would read past their ends. The framing is closer
    // than the face's, 0.09 against 0.17, because the eyes are small.
    for (int i = 0; i < 4; ++i)
    {
        Picture picture{{{bodyMesh, {rider}}}, {0.15f, 0.05f, 1}, Framing{{0, 1.6f, 0.1f}, 0.09f}};
        picture.eyes = EyeColors[i];
        body.eyeColors.Add(EyeNames[i], std::move(picture))->eyeColor = EyeColors[i];
    }
    return body;
}

// Builds the five clothes categories. As with the bicycle, a garment the rider already wears loads
// the rider's own model, and the others are written through garment. Every garment gets a material
// of its own, the rider's included.
ClothesCategories MakeClothes(const Rig& rig)
{
    ClothesCategories clothes;
    // Writes the mesh together with the rig it was built on, then loads it. The name is the whole
    // file name, so garments of one shape may share it, as the high tops do.
    const auto garment = [&](const std::string& name, const Engine::Mesh& mesh)
    {
        const std::string path = "models/catalogue/rider/" + name;
        WriteModel(path, mesh, {}, &rig);
        return Model(path);
    };
    // Pictures a garment by itself, without the body. The framing has to be given for each kind,
    // because meshes are built where they sit on the rider: a shoe near the ground, a helmet
    // around 1.57 up.
    const auto worn = [&](const Engine::Mesh& mesh, const std::shared_ptr<Engine::Material>& material, Framing framing,
                          Vector3 view = FrontView) { return Picture{{{Shared(mesh), {material}}}, view, framing}; };

    const struct
    {
        const char* name;
        HeadStyle style;
        Color color;
    } heads[] = {{"Helmet", HeadStyle::Helmet, Engine::Palette::Teal},
                 {"CapCoral", HeadStyle::Cap, Engine::Palette::Coral},
                 {"CapViolet", HeadStyle::Cap, Engine::Palette::Violet}};
    // The two caps have the same shape but are written as two models, HeadCapCoral and
    // HeadCapViolet, because the file takes the item's name and not the style's.
    for (const auto& head : heads)
    {
        const Engine::Mesh mesh = RiderHeadwear(rig, head.style);
        const auto material = GarmentMaterial(std::string("rider/Head") + head.name, head.color, Color::White);
        auto& item = clothes.head.Add(head.name, worn(mesh, material, FaceFraming, {0.7f, 0.35f, 1}));
        item->clothesMesh = head.style == HeadStyle::Helmet ? Model("models/rider/Headwear")
                                                            : garment(std::string("Head") + head.name, mesh);
        item->clothesMaterial = material;
    }

    // Tops: each has a broader mesh for the second body type; the hoodie carries the backpack.
    const struct
    {
        const char* name;
        TopStyle style;
        Color color;
        // Copied to the item's enableBackPack: true for the jersey and the hoodie, false for the
        // tee.
        bool backpack;
    } tops[] = {{"Jersey", TopStyle::Jersey, Engine::Palette::Coral, true},
                {"Tee", TopStyle::Tee, Engine::Palette::Teal, false},
                {"Hoodie", TopStyle::Hoodie, Engine::Palette::Violet, true}};
    for (const auto& top : tops)
    {
        const std::string name = top.name;
        const Engine::Mesh mesh = RiderTop(rig, top.style);
        const auto material = GarmentMaterial("rider/Top" + name, top.color, Color::White);
        auto& item = clothes.top.Add(name, worn(mesh, material, Framing{{0, 1.15f, 0}, 0.36f}));
        item->clothesMesh = top.style == TopStyle::Jersey ? Model("models/rider/Top") : garment("Top" + name, mesh);
        // Written for every top, the jersey included: its slim mesh is the rider's own model, but
        // its broad one becomes "models/catalogue/rider/TopJerseyBroad".
        item->alternatesBodyMeshes = {garment("Top" + name + "Broad", RiderTop(rig, top.style, true))};
        item->clothesMaterial = material;
        item->enableBackPack = top.backpack;
    }

    // Gloves have no colour in this table; white goes in both slots of their material.
    const struct
    {
        const char* name;
        GloveStyle style;
    } gloves[] = {{"Fingerless", GloveStyle::Fingerless}, {"Full", GloveStyle::Full}};
    for (const auto& glove : gloves)
    {
        const Engine::Mesh mesh = RiderHands(rig, glove.style);
        const auto material = GarmentMaterial(std::string("rider/Hands") + glove.name, Color::White, Color::White);
        // The right hand, seen from its back.
        auto& item = clothes.hands.Add(glove.name,
                                       worn(mesh, material, Framing{{-0.27f, 0.8f, 0.02f}, 0.1f}, {-0.8f, 0.3f, 0.6f}));
        item->clothesMesh = glove.style == GloveStyle::Fingerless ? Model("models/rider/Hands")
                                                                  : garment(std::string("Hands") + glove.name, mesh);
        item->clothesMaterial = material;
    }

    const struct
    {
        const char* name;
        BottomStyle style;
        Color color;
    } bottoms[] = {{"Shorts", BottomStyle::Shorts, Color::FromRgb24(0x3A4478)},
                   {"ShortsSun", BottomStyle::Shorts, Engine::Palette::Sun},
                   {"Trousers", BottomStyle::Trousers, Color::FromRgb24(0x4C6FA8)}};
    for (const auto& bottom : bottoms)
    {
        const std::string name = bottom.name;
        const Engine::Mesh mesh = RiderBottom(rig, bottom.style);
        // The colour goes in the last argument, the bottom's slot, where the other garments use
        // the top's.
        const auto material = GarmentMaterial("rider/Bottom" + name, Color::White, bottom.color);
        // Trousers reach lower than shorts, so their picture is centred lower, at 0.6 instead of
        // 0.8, and takes in more.
        const Framing framing =
            bottom.style == BottomStyle::Trousers ? Framing{{0, 0.6f, 0}, 0.5f} : Framing{{0, 0.8f, 0}, 0.3f};
        auto& item = clothes.bottom.Add(name, worn(mesh, material, framing));
        // Tested by name, because two items have the Shorts style. "Shorts" loads the rider's own
        // model, "ShortsSun" writes BottomShorts and "Trousers" writes BottomTrousers.
        const bool own = name == "Shorts";
        item->clothesMesh =
            own ? Model("models/rider/Bottom")
                : garment(bottom.style == BottomStyle::Trousers ? "BottomTrousers" : "BottomShorts", mesh);
        item->clothesMaterial = material;
    }

    const struct
    {
        const char* name;
        ShoeStyle style;
        Color color;
    } shoes[] = {{"Trainers", ShoeStyle::Trainers, Color::White},
                 {"HighTopsCoral", ShoeStyle::HighTops, Engine::Palette::Coral},
                 {"HighTopsTeal", ShoeStyle::HighTops, Engine::Palette::Teal}};
    for (const auto& shoe : shoes)
    {
        const std::string name = shoe.name;
        const Engine::Mesh mesh = RiderShoes(rig, shoe.style);
        // Shoes take their colour from the top's slot, so the colour is passed first and the
        // bottom's stays white.
        const auto material = GarmentMaterial("rider/Shoes" + name, shoe.color, Color::White);
        auto& item =
            clothes.shoes.Add(name, worn(mesh, material, Framing{{0.1f, 0.1f, 0.04f}, 0.17f}, {1, 0.4f, 0.7f}));
        // Both high tops write the same mesh to "ShoesHighTops", the second over the first, and
        // differ in their materials alone.
        item->clothesMesh =
            shoe.style == ShoeStyle::Trainers ? Model("models/rider/Shoes") : garment("ShoesHighTops", mesh);
        item->clothesMaterial = material;
    }
    return clothes;
}

// ---- Saving

/// Pictures each item, saves it, and fills the database's category with the saved items, in order. The
/// category's own picture is its first item's, on a card.
template <typename T>
void SaveCategory(ItemPhotographer& photographer, Category<T>& category, Database::CategoryData<T>& into,
                  CategoryIconsDatabase& icons)
{
    // The list is cleared first, so the database ends up with exactly the items saved here.
    into.name = category.name;
    into.data.clear();
    for (auto& [item, picture] : category.items)
    {
        const std::string resource = ResourceOf(*item);
        const std::string texture = "textures/catalogue/" + resource;
        // The texture must be written before its sprite can be loaded, and the sprite set before
        // the item is saved, or the saved item would lack its icon.
        photographer.Write(picture, texture);
        item->icon.iconSprite = Engine::Assets::Load<Engine::Sprite>(texture);
        Engine::Assets::SaveData(*item, resource);
        // The database takes the item as loaded from disk and not the one built in memory, which
        // also proves that the file can be read. One that fails is reported and left out, and the
        // rest go on, so the list may be shorter than the category.
        if (auto saved = Engine::Assets::Load<T>(resource))
            into.data.push_back(std::move(saved));
        else
            Engine::Console::Error("bake: the item " + resource + " does not load back");
    }
    // An empty category has no first picture to fall back on, as front() needs an item. It keeps
    // its name in the database but gets no sprite and no entry among the icons.
    if (category.items.empty())
        return;
    const std::string texture = "textures/catalogue/categories/" + category.name;
    photographer.WriteOnCard(category.cover ? *category.cover : category.items.front().second, texture);
    into.sprite = Engine::Assets::Load<Engine::Sprite>(texture);
    const Engine::TypeInfo* type = Engine::TypeRegistry::Of<T>();
    // One entry for each category, appended in the order the categories are saved. The type's name
    // is left empty when the registry does not know the type.
    icons.icons.push_back({category.name, into.sprite, type ? type->name : std::string()});
}

/// content/catalogue/Unlock.json, the designer's unlock order, checked against the items.
void CopyUnlockOrder()
{
    const std::filesystem::path source = std::filesystem::path(KERBSIDE_CONTENT_FOLDER) / "catalogue" / "Unlock.json";
    std::ifstream file(source);
    // Returns before anything is written, so an unlock order saved earlier stays as it was.
    if (!file)
    {
        Engine::Console::Error(fmt::format("The unlock order {} cannot be read", source.string()));
        return;
    }
    std::stringstream text;
    text << file.rdbuf();
    // Copied as text and then loaded back through the assets, which checks the very file that was
    // written. The copy comes before the checks, so a faulty order is reported but remains on
    // disk.
    Engine::Assets::WriteText(std::string(UnlockDatabase::resourcePath) + ".json", text.str());
    const auto order = Engine::Assets::Load<UnlockDatabase>(UnlockDatabase::resourcePath);
    if (!order)
    {
        Engine::Console::Error(fmt::format("The unlock order {} does not hold an unlock database", source.string()));
        return;
    }
    // Gathers the paths of both lists, unlocked by progression and given as rewards, so that one
    // loop checks them all.
    std::vector<std::string> paths;
    for (const auto& entry : order->UnlockableObjectProgression())
        paths.push_back(entry.ObjectPath());
    for (const auto& entry : order->UnlockableObjectsRewarded())
        paths.push_back(entry.ObjectPath());
    // A locked path must name an item whose own path is the same text, or the item could never unlock.
    for (const std::string& path : paths)
    {
        // Loaded as the common base type, since a path may name an item of any category. Each bad
        // path is reported and the loop goes on, so one run lists them all.
        const auto item = CustomizationObjectHelper::LoadCustomizationObject<CustomizationObject>(path);
        if (!item || item->Path() != path)
            Engine::Console::Error(
                fmt::format("The unlock order {} names {}, which is no item", source.string(), path));
    }
}

// Joins the two lists index by index: "BikeParts/Frames" and "Diamond" give
// "BikeParts/Frames/Diamond". There must be at least as many names as folders, because the names
// are read without a check.
std::vector<std::string> FirstOfEach(const std::vector<std::string>& folders, const std::vector<std::string>& names)
{
    std::vector<std::string> paths;
    paths.reserve(folders.size());
    for (std::size_t i = 0; i < folders.size(); ++i)
        paths.push_back(folders[i] + "/" + names[i]);
    return paths;
}
} // namespace

// The bicycle's own part from each category. The names must match those given to Add in
// MakeBikeParts, or DressAvatars reports the part as not loading. The list is built on the first
// call and kept, so the reference stays valid.
const std::vector<std::string>& Catalogue::DefaultBikeParts()
{
    static const std::vector<std::string> parts =
        FirstOfEach({"BikeParts/Frames", "BikeParts/Handlebars", "BikeParts/Saddles", "BikeParts/Cranksets",
                     "BikeParts/Tires", "BikeParts/Wheels", "BikeParts/Brakes", "BikeParts/Pegs"},
                    {"Diamond", "Riser", "Sport", "Classic", "Slick", "Silver", "Silver", "Short"});
    return parts;
}

// The first item of each body category, named as in MakeBodyModifiers and its name lists.
const std::vector<std::string>& Catalogue::DefaultModifiers()
{
    static const std::vector<std::string> modifiers = FirstOfEach(
        {"BodyModifiers/BodyTypes", "BodyModifiers/SkinColors", "BodyModifiers/HairColors", "BodyModifiers/EyeColors"},
        {"Slim", "Honey", "Brown", "Dark"});
    return modifiers;
}

// Two whole outfits, each with one garment for every slot. The first is made of the garments that
// use the rider's own models.
const std::vector<std::vector<std::string>>& Catalogue::DefaultClothes()
{
    static const std::vector<std::vector<std::string>> clothes{
        FirstOfEach({"Clothes/Head", "Clothes/Top", "Clothes/Hands", "Clothes/Bottom", "Clothes/Shoes"},
                    {"Helmet", "Jersey", "Fingerless", "Shorts", "Trainers"}),
        FirstOfEach({"Clothes/Head", "Clothes/Top", "Clothes/Hands", "Clothes/Bottom", "Clothes/Shoes"},
                    {"CapCoral", "Tee", "Full", "Trousers", "HighTopsTeal"}),
    };
    return clothes;
}

// Either argument may be null, and that half is then skipped. It loads the default items from
// their saved files, so the catalogue must have been saved before. Missing objects and items are
// reported but do not stop the rest.
void Catalogue::DressAvatars(Engine::SceneObject* bicycle, Engine::SceneObject* rider)
{
    // Reports a missing object and returns null, so the avatar's field is left null. Objects are
    // found by name, so renaming one in a template means changing it here.
    const auto find = [](const Engine::SceneObject& root, const char* name)
    {
        Engine::SceneObject* found = Helper::FindObjectByName(root, name);
        if (!found)
            Engine::Console::Error(fmt::format("bake: {} has no \"{}\" for its avatar", root.Name(), name));
        return found;
    };
    if (bicycle)
    {
        auto& avatar = bicycle->AddComponent<BikeAvatar>();
        // Looks up the part's object and takes its mesh renderer; null when the object is missing,
        // which find has already reported.
        const auto renderer = [&](const char* name) -> Engine::MeshRenderer*
        {
            Engine::SceneObject* part = find(*bicycle, name);
            return part ? part->GetComponent<Engine::MeshRenderer>() : nullptr;
        };
        avatar.frontWheelRenderer = renderer("FrontWheel");
        avatar.backWheelRenderer = renderer("BackWheel");
        avatar.cranksetRenderer = renderer("Crank");
        avatar.leftPedalRenderer = renderer("LeftPedal");
        avatar.rightPedalRenderer = renderer("RightPedal");
        avatar.frontBrakesRenderer = renderer("FrontBrakes");
        avatar.backBrakesRenderer = renderer("BackBrakes");
        avatar.frameRenderer = renderer("Frame");
        avatar.saddleRenderer = renderer("Saddle");
        avatar.handlebarRenderer = renderer("HandleBar");
        avatar.pegsRenderer = renderer("Pegs");
        // The pivots are kept as objects and not as renderers, so they come straight from find.
        avatar.framePivot = find(*bicycle, "FramePivot");
        avatar.frontWheelPivot = find(*bicycle, "FrontWheelPivot");
        for (const std::string& path : DefaultBikeParts())
        {
            // A part that does not load is left out instead of being added as null.
            if (auto part = Engine::Assets::Load<BikePart>(path))
                avatar.defaultParts.push_back(part);
            else
                Engine::Console::Error("bake: the default part " + path + " does not load");
        }
    }
    if (rider)
    {
        auto& avatar = rider->AddComponent<CharacterAvatar>();
        // The rider's garments bend with the rig, so this looks for skinned renderers where the
        // bicycle's looks for plain ones.
        const auto renderer = [&](const char* name) -> Engine::SkinnedMeshRenderer*
        {
            Engine::SceneObject* part = find(*rider, name);
            return part ? part->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
        };
        avatar.headMeshRenderer = renderer("Headwear");
        avatar.chestMeshRenderer = renderer("Top");
        avatar.handsMeshRenderer = renderer("Hands");
        avatar.legsMeshRenderer = renderer("Bottom");
        avatar.shoesMeshRenderer = renderer("Shoes");
        avatar.backPackObject = find(*rider, "Backpack");
        for (const auto& list : DefaultClothes())
        {
            // The outfit is added before its garments load, so a garment that fails leaves a
            // shorter outfit and does not shift the position of the next one.
            CharacterAvatar::ClothesList& defaults = avatar.defaultClothesList.emplace_back();
            for (const std::string& path : list)
            {
                if (auto clothes = Engine::Assets::Load<Clothes>(path))
                    defaults.clothes.push_back(clothes);
                else
                    Engine::Console::Error("bake: the default garment " + path + " does not load");
            }
        }
        for (const std::string& path : DefaultModifiers())
        {
            if (auto modifier = Engine::Assets::Load<BodyModifier>(path))
                avatar.defaultModifiers.push_back(modifier);
            else
                Engine::Console::Error("bake: the default modifier " + path + " does not load");
        }
    }
}

// Needs the bicycle's template, and the bicycle's and rider's own models and materials, to be
// written already, because many items load them. Items are built first, then pictured and saved
// one database at a time.
void MakeCatalogue()
{
    // Checked before anything is written, so a missing template leaves the existing catalogue
    // untouched.
    const auto bicycleTemplate = Engine::Assets::Load<Engine::Template>("templates/Bicycle");
    if (!bicycleTemplate || !bicycleTemplate->Root())
    {
        Engine::Console::Error("bake: the catalogue needs templates/Bicycle");
        return;
    }
    // The template is instantiated because bikeModel needs real part objects, in whose spaces the
    // models are written.
    const Engine::SceneObject& bicycle = Engine::Instantiate(*bicycleTemplate->Root());
    // One rig for the body and all the clothes, so that every mesh is built on the same bones.
    const Rig rig = RiderRig();
    const auto riderMaterial = Engine::Assets::Load<Engine::Material>("materials/rider/Rider");

    BikeCategories bikeParts = MakeBikeParts(bicycle);
    BodyCategories body = MakeBodyModifiers(rig, riderMaterial);
    ClothesCategories clothes = MakeClothes(rig);

    ItemPhotographer photographer;
    // Shared by all the SaveCategory calls below, each adding its own entry, so it cannot be saved
    // until the last has run.
    CategoryIconsDatabase icons;

    BikePartDatabase bikeDatabase;
    SaveCategory<FramePart>(photographer, bikeParts.frames, bikeDatabase.frames, icons);
    SaveCategory<HandlebarPart>(photographer, bikeParts.handlebars, bikeDatabase.handlebars, icons);
    SaveCategory<SaddlePart>(photographer, bikeParts.saddles, bikeDatabase.saddles, icons);
    SaveCategory<CranksetPart>(photographer, bikeParts.cranksets, bikeDatabase.cranksets, icons);
    SaveCategory<TirePart>(photographer, bikeParts.tires, bikeDatabase.tires, icons);
    SaveCategory<WheelPart>(photographer, bikeParts.wheels, bikeDatabase.wheels, icons);
    SaveCategory<BrakePart>(photographer, bikeParts.brakes, bikeDatabase.brakes, icons);
    SaveCategory<PegsPart>(photographer, bikeParts.pegs, bikeDatabase.pegs, icons);
    // Saved after its eight categories are filled; a category added later must go through
    // SaveCategory above this line to be in the file.
    Engine::Assets::SaveData(bikeDatabase, BikePartDatabase::resourcePath);

    // The same steps as for the bicycle's parts, with the same photographer and icons.
    BodyModifierDatabase bodyDatabase;
    SaveCategory<BodyTypeModifier>(photographer, body.bodyTypes, bodyDatabase.bodyTypes, icons);
    SaveCategory<SkinColorModifier>(photographer, body.skinColors, bodyDatabase.skinColors, icons);
    SaveCategory<HairColorModifier>(photographer, body.hairColors, bodyDatabase.hairColors, icons);
    SaveCategory<EyeColorModifier>(photographer, body.eyeColors, bodyDatabase.eyeColors, icons);
    Engine::Assets::SaveData(bodyDatabase, BodyModifierDatabase::resourcePath);

    ClothesDatabase clothesDatabase;
    SaveCategory<HeadClothes>(photographer, clothes.head, clothesDatabase.headClothes, icons);
    SaveCategory<TopClothes>(photographer, clothes.top, clothesDatabase.topClothes, icons);
    SaveCategory<HandsClothes>(photographer, clothes.hands, clothesDatabase.handsClothes, icons);
    SaveCategory<BottomClothes>(photographer, clothes.bottom, clothesDatabase.bottomClothes, icons);
    SaveCategory<ShoesClothes>(photographer, clothes.shoes, clothesDatabase.shoesClothes, icons);
    Engine::Assets::SaveData(clothesDatabase, ClothesDatabase::resourcePath);

    // By now it holds the entries of all three databases, in the order the categories were saved:
    // bicycle, body, clothes.
    Engine::Assets::SaveData(icons, CategoryIconsDatabase::resourcePath);
    // Comes last because it loads every item the unlock order names, and those from this run must
    // be on disk by then.
    CopyUnlockOrder();
}

} // namespace Content
