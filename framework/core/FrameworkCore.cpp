/*
 * Enters the framework's types in the engine's type registry under fixed names, and runs the
 * framework's start-up steps in order.
 */
#include "framework/core/FrameworkCore.h"

#include "engine/core/TypeRegistry.h"
#include "framework/core/dispatch/MainThreadDispatcher.h"
#include "framework/core/events/GlobalGameEvents.h"
#include "framework/core/log/DebugLogData.h"
#include "framework/core/log/Log.h"
#include "framework/core/pooling/ObjectPool.h"
#include "framework/core/prefs/PrefsData.h"
#include "framework/core/rendering/LineRenderer2D.h"
#include "framework/core/scenes/SceneManager.h"

namespace Maldrek
{

// Each string is the name a type is looked up by, separate from its C++ name: MainThreadDispatcher
// is registered without its Utils namespace. Changing a string breaks data that uses the old one.
void RegisterFrameworkCoreTypes()
{
    Engine::TypeRegistry::AddData<DebugLogData>("DebugLogData");
    Engine::TypeRegistry::AddComponent<SceneManager>("SceneManager");
    Engine::TypeRegistry::AddComponent<Utils::MainThreadDispatcher>("MainThreadDispatcher");
    Engine::TypeRegistry::AddComponent<Utils::ObjectPool>("ObjectPool");
    Engine::TypeRegistry::AddComponent<Rendering::LineRenderer2D>("LineRenderer2D");
}

void StartFrameworkCore()
{
    Game::GlobalGameEvents::Initialize();
    Data::PrefsData::LoadData();
    Log::LoadDebugSetup();
}

} // namespace Maldrek
