#include "content/scenes/MainScene.h"

#include "content/Bake.h"
#include "content/audio/GameSound.h"
#include "engine/scene/SceneObject.h"

namespace Content
{

void MakeMainScene()
{
    Engine::SceneObject& managers = Engine::SceneObject::Create("Managers");
    PlaceGameSound(managers);
    SaveScene("MainScene");
}

} // namespace Content
