#pragma once

#include "framework/core/debug/Disposable.h"

#include <any>
#include <chrono>
#include <string>
#include <string_view>

namespace Maldrek
{

namespace ProfilerInternal
{
/// Measures the time between its opening and its closing on a steady clock, and adds it to the profiler's
/// record of its name.
class ProfileScope : public DisposableClass
{
public:
    /// Takes the text form of param as the name.
    void Setup(const std::any& param) override;
    void Open() override;
    void Close() override;

    const std::string& Name() const { return name; }
    /// The time the scope was open, once it is closed.
    double Seconds() const { return seconds; }

private:
    std::string name;
    std::chrono::steady_clock::time_point opened;
    double seconds = 0;
};
} // namespace ProfilerInternal

/// Measures named blocks of code, on the main thread:
///
///     {
///         const auto scope = Profiler::ProfileScope("Culling");
///         ...
///     }
///
/// Each name keeps, for the run, how many of its scopes closed and their total time.
class Profiler
{
public:
    struct Sample
    {
        int count = 0;
        double seconds = 0;
    };

    static Disposable<ProfilerInternal::ProfileScope> ProfileScope(std::string_view name);

    /// What the scopes of a name measured in this run; nothing for a name never measured.
    static Sample Measured(std::string_view name);

private:
    friend class ProfilerInternal::ProfileScope;
    static void Add(const std::string& name, double seconds);
};

} // namespace Maldrek
