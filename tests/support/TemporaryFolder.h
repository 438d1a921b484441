#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// A fresh, uniquely named folder under the system's temporary folder, removed with everything in it when the
/// test ends.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();

    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(std::string_view name) const { return path / name; }

    void Write(std::string_view name, std::string_view text) const;
    std::optional<std::string> Read(std::string_view name) const;

private:
    std::filesystem::path path;
};
