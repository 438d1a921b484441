#include "engine/core/Console.h"

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"

#include <cstdio>

namespace Engine
{

namespace
{
struct ConsoleState
{
    bool capture = false;
    bool echo = false;
    int errors = 0;
    std::vector<ConsoleEntry> captured;
    std::function<void(const ConsoleEntry&)> listener;
};

PerRun<ConsoleState> sConsole;

const char* Prefix(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    case LogLevel::Info:
        break;
    }
    return "";
}

void Print(const ConsoleEntry& entry)
{
    if (entry.context.empty())
        std::fprintf(stderr, "%s%s\n", Prefix(entry.level), entry.text.c_str());
    else
        std::fprintf(stderr, "%s%s (%s)\n", Prefix(entry.level), entry.text.c_str(), entry.context.c_str());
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

void Console::Write(LogLevel level, std::string_view text, const Object* context)
{
    ConsoleEntry entry{level, std::string(text), context ? context->DisplayName() : std::string()};
    auto& console = *sConsole;
    if (level == LogLevel::Error)
        ++console.errors;
    if (console.listener)
        console.listener(entry);
    if (!console.capture || console.echo)
        Print(entry);
    if (console.capture)
        console.captured.push_back(std::move(entry));
}

void Console::Capture(bool capture, bool echo)
{
    sConsole->capture = capture;
    sConsole->echo = echo;
}

const std::vector<ConsoleEntry>& Console::Captured()
{
    return sConsole->captured;
}

void Console::ClearCaptured()
{
    sConsole->captured.clear();
}

int Console::ErrorCount()
{
    return sConsole->errors;
}

void Console::SetListener(std::function<void(const ConsoleEntry&)> listener)
{
    sConsole->listener = std::move(listener);
}

} // namespace Engine
