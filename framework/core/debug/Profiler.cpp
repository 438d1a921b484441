/*
 * Adds up how long named scopes stay open, in one map from name to count and total seconds.
 * Building a scope turns its parameter into the name before the clock is read; closing it takes
 * the time before touching the map, so neither step is measured. Queries read the same map.
 */
#include "framework/core/debug/Profiler.h"

#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"

#include <functional>
#include <map>

namespace Maldrek
{

namespace
{
Engine::PerRun<std::map<std::string, Profiler::Sample, std::less<>>> sSamples;

/// The parameter as text: texts as they are, numbers written out, anything else by its type's name.
std::string TextOf(const std::any& param)
{
    // Each cast matches only the exact type held, so a long, for instance, falls through to its
    // type's name.
    if (const auto* text = std::any_cast<std::string>(&param))
        return *text;
    if (const auto* view = std::any_cast<std::string_view>(&param))
        return std::string(*view);
    if (const auto* characters = std::any_cast<const char*>(&param))
        return *characters;
    if (const auto* number = std::any_cast<int>(&param))
        return std::to_string(*number);
    if (const auto* number = std::any_cast<float>(&param))
        return std::to_string(*number);
    if (const auto* number = std::any_cast<double>(&param))
        return std::to_string(*number);
    if (!param.has_value())
        return {};
    return Engine::FullTypeName(param.type());
}
} // namespace

void ProfilerInternal::ProfileScope::Setup(const std::any& param)
{
    name = TextOf(param);
}

void ProfilerInternal::ProfileScope::Open()
{
    opened = std::chrono::steady_clock::now();
}

void ProfilerInternal::ProfileScope::Close()
{
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
    Profiler::Add(name, seconds);
}

Disposable<ProfilerInternal::ProfileScope> Profiler::ProfileScope(std::string_view name)
{
    // The scope can't be copied, so it is built in place for the caller; the string copy frees it
    // from the view's lifetime.
    return Disposable<ProfilerInternal::ProfileScope>(std::string(name));
}

Profiler::Sample Profiler::Measured(std::string_view name)
{
    const auto found = sSamples->find(name);
    return found != sSamples->end() ? found->second : Sample{};
}

void Profiler::Add(const std::string& name, double seconds)
{
    // A new name starts from a zeroed sample. Nested scopes of one name each add their full time.
    Sample& sample = (*sSamples)[name];
    ++sample.count;
    sample.seconds += seconds;
}

} // namespace Maldrek
