/*
 * Makes a uniquely named folder, reads and writes files in it by relative name, and removes it
 * when the object goes. Failing to make the folder throws, whereas errors during removal are
 * ignored.
 */
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TemporaryFolder::TemporaryFolder()
{
    // The call below replaces the six X characters in place, so the string must be writable and
    // the path is taken from it only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "kerbside-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("Could not make a temporary folder under " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // A test may have left a folder read-only, which would keep its contents from being removed.
    std::error_code ignored;
    const auto allowAll = [&](const std::filesystem::path& folder)
    {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
    };
    allowAll(path);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ignored))
    {
        // Links are left out because a permission change would follow them to folders outside this
        // one. A folder is opened up before the iterator steps into it.
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
            allowAll(entry.path());
    }
    std::filesystem::remove_all(path, ignored);
}

void TemporaryFolder::Write(std::string_view name, std::string_view text) const
{
    const auto file = path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::optional<std::string> TemporaryFolder::Read(std::string_view name) const
{
    std::ifstream file(path / name, std::ios::binary);
    // A file that cannot be opened gives no value, while an empty file gives an empty string.
    if (!file)
        return std::nullopt;

    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
