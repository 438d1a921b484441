#pragma once

#include <functional>
#include <utility>

namespace Engine
{

namespace Detail
{
void AddPerRunReset(std::function<void()> reset);
}

/// Holds state that must be static, but belongs to one run of the game: every new Application resets it to
/// what `makeInitial` gives, so that a test can quit and relaunch the game inside one process.
template <typename T>
class PerRun
{
public:
    PerRun() : PerRun([] { return T{}; }) {}

    explicit PerRun(std::function<T()> makeInitial) : makeInitial(std::move(makeInitial)), value(this->makeInitial())
    {
        Detail::AddPerRunReset([this] { value = this->makeInitial(); });
    }

    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
    T& Get() { return value; }

private:
    std::function<T()> makeInitial;
    T value;
};

/// Puts every PerRun value back to its initial state. A new Application calls it.
void ResetPerRunState();

} // namespace Engine
