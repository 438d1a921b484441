#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace Maldrek::Utils
{

/// A value that can be empty: a pointer, a `Ref`, a shared pointer, an optional.
template <typename T>
concept Nullable = std::default_initializable<T> && requires(const T& value) { static_cast<bool>(value); };

/// A value fetched by a function on first use and kept. An empty result is not kept: the function is asked
/// again on the next use.
template <Nullable T>
class CachedVariable
{
public:
    explicit CachedVariable(std::function<T()> retrieve) : retrieve(std::move(retrieve)) {}

    const T& Var() { return Get(); }

    const T& Get()
    {
        if (!var)
            var = retrieve();
        return var;
    }

private:
    T var{};
    std::function<T()> retrieve;
};

} // namespace Maldrek::Utils
