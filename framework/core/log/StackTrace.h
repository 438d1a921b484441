#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Maldrek
{

/// One frame of a captured call stack: the return address, and the start of the function it lies in.
struct StackFrame
{
    const void* address = nullptr;
    const void* function = nullptr; ///< None when the function has no unwind information.
};

/// An error that keeps the call stack of the place where it was made, so that a handler further up can
/// print where it came from. Its first frame is the function that made it.
class TracedException : public std::runtime_error
{
public:
    explicit TracedException(const std::string& message);

    const std::vector<StackFrame>& Frames() const { return frames; }

private:
    std::vector<StackFrame> frames;
};

/// Marks a function whose frames are left out of `GetStackTraceWithoutHiddenMethods`, such as a helper that
/// only checks and throws. A function carries the mark by holding one in a static beside its definition:
///
///     const HideFromStackTraceAttribute hideCheckIndex{&CheckIndex};
///
/// A marked function that the compiler inlines into its caller has no frame of its own to leave out, and
/// code that it moves out of line as unlikely (a branch that throws) has a frame that is not matched: mark
/// such a function `[[gnu::noinline]]` and keep its throw unconditional.
class HideFromStackTraceAttribute
{
public:
    template <typename R, typename... Args>
    explicit HideFromStackTraceAttribute(R (*function)(Args...))
        : HideFromStackTraceAttribute(reinterpret_cast<const void*>(function))
    {
    }

    explicit HideFromStackTraceAttribute(const void* function);
};

namespace MethodBaseExtensions
{

/// True when the function that starts at `function` carries `HideFromStackTraceAttribute`.
bool ShouldHideFromStackTrace(const void* function);

template <typename R, typename... Args>
bool ShouldHideFromStackTrace(R (*function)(Args...))
{
    return ShouldHideFromStackTrace(reinterpret_cast<const void*>(function));
}

} // namespace MethodBaseExtensions

namespace ExceptionExtensions
{

/// The frames of `e` whose functions are not marked, in their order.
std::vector<StackFrame> FramesWithoutHiddenMethods(const TracedException& e);

/// The text of the stack of `e` without the marked functions' frames: one line to a frame, each as
/// "  at Function (module+0xOffset)", the offset being what a symboliser turns into a file and a line.
std::string GetStackTraceWithoutHiddenMethods(const TracedException& e);

} // namespace ExceptionExtensions

} // namespace Maldrek
