#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Engine
{
class Button;
class SceneObject;
} // namespace Engine
namespace Maldrek::Mobile
{
class OneAxisAnalog;
}
class CharacterAvatar;
class ClothesDatabase;

/// The older outfit menu: a pair of previous and next buttons for each garment category steps the rider through the
/// clothes database, a button changes the body type, and the stick turns the rider round. It saves nothing itself:
/// the avatar saves when its body type changes.
class CustoMenu : public Engine::Behaviour
{
public:
    /// The clothes database's category that each pair of buttons steps through.
    static constexpr std::string_view headCategory = "Head";
    static constexpr std::string_view torsoCategory = "Top";
    static constexpr std::string_view handsCategory = "Hands";
    static constexpr std::string_view legsCategory = "Bottom";
    static constexpr std::string_view feetCategory = "Shoes";

    static void Describe(auto& fields)
    {
        fields("joystick", &CustoMenu::joystick);
        fields("Character", &CustoMenu::Character);
        fields("avatar", &CustoMenu::avatar);
        fields("PreviousHead", &CustoMenu::PreviousHead);
        fields("NextHead", &CustoMenu::NextHead);
        fields("PreviousTorso", &CustoMenu::PreviousTorso);
        fields("NextTorso", &CustoMenu::NextTorso);
        fields("PreviousHands", &CustoMenu::PreviousHands);
        fields("NextHands", &CustoMenu::NextHands);
        fields("PreviousLegs", &CustoMenu::PreviousLegs);
        fields("NextLegs", &CustoMenu::NextLegs);
        fields("PreviousFeet", &CustoMenu::PreviousFeet);
        fields("NextFeet", &CustoMenu::NextFeet);
        fields("ChangeBodyType", &CustoMenu::ChangeBodyType);
        fields("bodyTypeCount", &CustoMenu::bodyTypeCount);
    }

    Engine::Ref<Maldrek::Mobile::OneAxisAnalog> joystick;
    Engine::Ref<Engine::SceneObject> Character; ///< Turned about its up axis by the stick, in degrees a second.
    Engine::Ref<CharacterAvatar> avatar;
    Engine::Ref<Engine::Button> PreviousHead;
    Engine::Ref<Engine::Button> NextHead;
    Engine::Ref<Engine::Button> PreviousTorso;
    Engine::Ref<Engine::Button> NextTorso;
    Engine::Ref<Engine::Button> PreviousHands;
    Engine::Ref<Engine::Button> NextHands;
    Engine::Ref<Engine::Button> PreviousLegs;
    Engine::Ref<Engine::Button> NextLegs;
    Engine::Ref<Engine::Button> PreviousFeet;
    Engine::Ref<Engine::Button> NextFeet;
    Engine::Ref<Engine::Button> ChangeBodyType;
    std::int32_t bodyTypeCount = 2;

    // Run-time: the item of each category that the rider wears from this menu.
    int headIndex = 0;
    int torsoIndex = 0;
    int handsIndex = 0;
    int legsIndex = 0;
    int feetIndex = 0;

    void OnPreviousHead();
    void OnNextHead();
    void OnPreviousTorso();
    void OnNextTorso();
    void OnPreviousHands();
    void OnNextHands();
    void OnPreviousLegs();
    void OnNextLegs();
    void OnPreviousFeet();
    void OnNextFeet();
    /// The next body type, back to the first after the last.
    void ChangeBodytype();

    const ClothesDatabase* Database() const { return database.get(); }

protected:
    void OnComponentStarted() override;
    void OnFrame() override;

private:
    /// Moves `index` by one step through the named category, wrapping at both ends, and dresses the avatar in that
    /// item. A missing or empty category is reported and leaves the index alone.
    void Step(std::string_view category, int& index, int step);

    std::shared_ptr<ClothesDatabase> database;
};
