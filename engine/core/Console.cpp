// A stand-in for the console, so that the storage code links until the real one lands.
#include "engine/core/Console.h"

#include "engine/core/PerRun.h"

#include <cstdio>

namespace Engine
{

namespace
{
// What the static methods of Console share. `capture` and `echo` decide where a line goes;
// `errorCount` and `listener` work the same whatever they are.
struct ConsoleState
{
    bool capture = false;
    bool echo = false;
    std::vector<ConsoleEntry> captured;
    int errorCount = 0;
    std::function<void(const ConsoleEntry&)> listener;
};

PerRun<ConsoleState> sConsole;

const char* Prefix(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "Warning: ";
    case LogLevel::Error:
        return "Error: ";
    }
    // Reached for a value outside the enumerators, which then prints with no prefix.
    return "";
}
} // namespace

void Console::Log(std::string_view text, const Object* context)
{
    Write(LogLevel::Info, text, context);
}

void Console::Warning(std::string_view text, const Object* context)
{
    Write(LogLevel::Warning, text, context);
}

void Console::Error(std::string_view text, const Object* context)
{
    Write(LogLevel::Error, text, context);
}

void Console::Write(LogLevel level, std::string_view text, const Object*)
{
    // The text is copied because a string_view need not end in a null, which the `%s` below relies
    // on.
    const ConsoleEntry entry{level, std::string(text), {}};
    if (level == LogLevel::Error)
        ++sConsole->errorCount;

    if (sConsole->listener)
        sConsole->listener(entry);

    if (sConsole->capture)
        sConsole->captured.push_back(entry);

    // Without capture a line is printed whatever `echo` says; with capture, `echo` must be set.
    if (!sConsole->capture || sConsole->echo)
        std::fprintf(stderr, "%s%s\n", Prefix(level), entry.text.c_str());
}

// Affects later lines: those already captured stay until ClearCaptured.
void Console::Capture(bool capture, bool echo)
{
    sConsole->capture = capture;
    sConsole->echo = echo;
}

const std::vector<ConsoleEntry>& Console::Captured()
{
    // A reference to the live list, which later captured lines extend and ClearCaptured empties.
    return sConsole->captured;
}

void Console::ClearCaptured()
{
    // Leaves the error count as it is.
    sConsole->captured.clear();
}

int Console::ErrorCount()
{
    return sConsole->errorCount;
}

void Console::SetListener(std::function<void(const ConsoleEntry&)> listener)
{
    sConsole->listener = std::move(listener);
}

} // namespace Engine
