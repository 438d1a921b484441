#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Object;

enum class LogLevel
{
    Info,
    Warning,
    Error,
};

/// One line written to the console.
struct ConsoleEntry
{
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string context; ///< The name of the object the line is linked to, or empty.
};

/// The platform console: where the engine, the framework's log and the game write their lines.
/// Lines go to standard error, unless the console is captured (the headless device does so).
class Console
{
public:
    static void Log(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

    /// Keeps every line in memory instead of printing it; `echo` prints as well.
    static void Capture(bool capture, bool echo = false);
    static const std::vector<ConsoleEntry>& Captured();
    static void ClearCaptured();

    static int ErrorCount(); ///< Errors written in this run, captured or not.

    /// Called for every line, whether captured or printed. One listener at a time; empty to remove it.
    static void SetListener(std::function<void(const ConsoleEntry&)> listener);
};

} // namespace Engine
