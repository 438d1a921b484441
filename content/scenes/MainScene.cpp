#include "content/scenes/MainScene.h"

#include "content/Bake.h"
#include "content/sdk/SdkSettings.h"
#include "engine/scene/SceneObject.h"

namespace Content
{

void MakeMainScene()
{
    Engine::SceneObject::Create("Managers");
    AddSdkRoot();
    SaveScene("MainScene");
}

} // namespace Content
