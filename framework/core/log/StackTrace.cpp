#include "framework/core/log/StackTrace.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <unwind.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_set>

namespace Maldrek
{

namespace
{
constexpr int MaximumFrames = 128;

/// The marked functions of the process. Marks are made by statics, possibly on several threads' first use,
/// and belong to the code rather than to a run.
struct HiddenFunctions
{
    std::mutex mutex;
    std::unordered_set<const void*> starts;
};

HiddenFunctions& Hidden()
{
    static HiddenFunctions hidden;
    return hidden;
}

/// A return address points just past its call; the byte before it is still inside the calling function,
/// even when the call was the function's last instruction.
const void* EnclosingFunction(const void* returnAddress)
{
    const auto address = reinterpret_cast<std::uintptr_t>(returnAddress);
    return _Unwind_FindEnclosingFunction(reinterpret_cast<void*>(address - 1)); // NOLINT(performance-no-int-to-ptr)
}

std::string Demangled(const char* symbol)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(symbol);
}

std::string DescribeFrame(const StackFrame& frame)
{
    Dl_info info{};
    if (!dladdr(frame.address, &info))
        return fmt::format("  at ?? ({})\n", frame.address);

    const std::string function = info.dli_sname ? Demangled(info.dli_sname) : std::string("??");
    const std::string module =
        info.dli_fname ? std::filesystem::path(info.dli_fname).filename().string() : std::string("??");
    const auto offset =
        reinterpret_cast<std::uintptr_t>(frame.address) - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
    return fmt::format("  at {} ({}+0x{:x})\n", function, module, offset);
}
} // namespace

TracedException::TracedException(const std::string& message) : std::runtime_error(message)
{
    void* addresses[MaximumFrames];
    const std::span<void* const> stack(addresses, static_cast<std::size_t>(backtrace(addresses, MaximumFrames)));

    // The stack begins inside the capture; the exception's first frame is the function that made it.
    const void* maker = __builtin_return_address(0);
    auto first = std::find(stack.begin(), stack.end(), maker);
    if (first == stack.end())
        first = stack.begin();
    frames.reserve(static_cast<std::size_t>(stack.end() - first));
    for (auto frame = first; frame != stack.end(); ++frame)
        frames.push_back({*frame, EnclosingFunction(*frame)});
}

HideFromStackTraceAttribute::HideFromStackTraceAttribute(const void* function)
{
    auto& hidden = Hidden();
    const std::lock_guard lock(hidden.mutex);
    hidden.starts.insert(function);
}

bool MethodBaseExtensions::ShouldHideFromStackTrace(const void* function)
{
    auto& hidden = Hidden();
    const std::lock_guard lock(hidden.mutex);
    return function && hidden.starts.contains(function);
}

std::vector<StackFrame> ExceptionExtensions::FramesWithoutHiddenMethods(const TracedException& e)
{
    std::vector<StackFrame> kept;
    std::copy_if(e.Frames().begin(), e.Frames().end(), std::back_inserter(kept), [](const StackFrame& frame)
                 { return !MethodBaseExtensions::ShouldHideFromStackTrace(frame.function); });
    return kept;
}

std::string ExceptionExtensions::GetStackTraceWithoutHiddenMethods(const TracedException& e)
{
    std::string text;
    for (const StackFrame& frame : FramesWithoutHiddenMethods(e))
        text += DescribeFrame(frame);
    return text;
}

} // namespace Maldrek
