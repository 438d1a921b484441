#include "content/scenes/MainScene.h"

#include "content/Bake.h"
#include "engine/scene/SceneObject.h"

namespace Content
{

void MakeMainScene()
{
    Engine::SceneObject::Create("Managers");
    SaveScene("MainScene");
}

} // namespace Content
