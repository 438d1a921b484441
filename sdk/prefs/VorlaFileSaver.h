#pragma once

#include <filesystem>
#include <string_view>

namespace VorlaInternal
{

/// Files that each hold one decimal integer, in "VorlaSavedFiles" of the save folder. A name is a plain file
/// name: one that would reach another folder is refused.
class VorlaFileSaver
{
public:
    static constexpr std::string_view folderName = "VorlaSavedFiles";
    static constexpr std::string_view extension = ".vorla";

    static std::filesystem::path Folder();

    /// The file's integer; the default when the file is missing, holds no integer, or the name is refused.
    static int ReadIntValue(std::string_view fileName, int defaultValue);
    /// False when the name is refused or the file cannot be written.
    static bool WriteIntValue(std::string_view fileName, int value);
};

} // namespace VorlaInternal
