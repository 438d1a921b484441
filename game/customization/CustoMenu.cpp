/*
 * Steps an avatar through the garments of a clothes database and turns its scene object with an
 * analog control. On start, the button clicks are wired to small handlers and the default database
 * is loaded. Each garment handler passes its category, its own index and a direction to the shared
 * Step, which moves the index and dresses the avatar. The indexes belong to the menu and are not
 * read from what the avatar wears, so the first step counts from the stored index.
 */
#include "game/customization/CustoMenu.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/services/input/OneAxisAnalog.h"
#include "game/customization/CharacterAvatar.h"
#include "game/customization/Database.h"

#include <fmt/format.h>

namespace
{
// A button left unassigned is skipped, so a menu with only some of its buttons still works. The
// handler is added beside the listeners that the button already has.
void Wire(const Engine::Ref<Engine::Button>& button, CustoMenu* menu, void (CustoMenu::*handler)())
{
    if (button)
        button->onClick += Engine::Callback<>(menu, handler);
}
} // namespace

void CustoMenu::OnComponentStarted()
{
    Wire(PreviousHead, this, &CustoMenu::OnPreviousHead);
    Wire(NextHead, this, &CustoMenu::OnNextHead);
    Wire(PreviousTorso, this, &CustoMenu::OnPreviousTorso);
    Wire(NextTorso, this, &CustoMenu::OnNextTorso);
    Wire(PreviousHands, this, &CustoMenu::OnPreviousHands);
    Wire(NextHands, this, &CustoMenu::OnNextHands);
    Wire(PreviousLegs, this, &CustoMenu::OnPreviousLegs);
    Wire(NextLegs, this, &CustoMenu::OnNextLegs);
    Wire(PreviousFeet, this, &CustoMenu::OnPreviousFeet);
    Wire(NextFeet, this, &CustoMenu::OnNextFeet);
    Wire(ChangeBodyType, this, &CustoMenu::ChangeBodytype);
    database = ClothesDatabase::LoadDefaultDatabase();
}

void CustoMenu::OnFrame()
{
    if (!joystick || !Character)
        return;
    // The analog value acts as a speed: scaled by the frame time, a value of 90 turns the
    // character 45 degrees in half a second at any frame rate.
    const float degrees = joystick->GetAnalogValue() * Engine::Time::DeltaTime();
    Character->RotateAround(Character->Position(), Character->Up(), degrees);
}

void CustoMenu::Step(std::string_view category, int& index, int step)
{
    // A database that did not load counts as size 0 and takes the same path as an empty category,
    // which also keeps the modulo below from dividing by zero.
    const int size = database ? database->GetCategorySize(category) : 0;
    if (size <= 0)
    {
        Engine::Console::Warning(fmt::format("Unable to step through the clothes of {} [EmptyCategory]", category),
                                 this);
        return;
    }

    // In C++ the remainder of a negative number is negative, hence the added size and second
    // modulo. With 5 items, stepping back from 0 gives -1, then 4; stepping on from 4 gives 0.
    index = ((index + step) % size + size) % size;
    if (avatar)
        avatar->SetClothes(database->RetrieveCustomizationObject<Clothes>(index, category));
}

void CustoMenu::OnPreviousHead()
{
    Step(headCategory, headIndex, -1);
}

void CustoMenu::OnNextHead()
{
    Step(headCategory, headIndex, 1);
}

void CustoMenu::OnPreviousTorso()
{
    Step(torsoCategory, torsoIndex, -1);
}

void CustoMenu::OnNextTorso()
{
    Step(torsoCategory, torsoIndex, 1);
}

void CustoMenu::OnPreviousHands()
{
    Step(handsCategory, handsIndex, -1);
}

void CustoMenu::OnNextHands()
{
    Step(handsCategory, handsIndex, 1);
}

void CustoMenu::OnPreviousLegs()
{
    Step(legsCategory, legsIndex, -1);
}

void CustoMenu::OnNextLegs()
{
    Step(legsCategory, legsIndex, 1);
}

void CustoMenu::OnPreviousFeet()
{
    Step(feetCategory, feetIndex, -1);
}

void CustoMenu::OnNextFeet()
{
    Step(feetCategory, feetIndex, 1);
}

void CustoMenu::ChangeBodytype()
{
    // The count is a scene field, so zero or less is refused before it becomes a divisor.
    if (!avatar || bodyTypeCount <= 0)
        return;
    avatar->SetBodyType((avatar->BodyType() + 1) % bodyTypeCount);
}
