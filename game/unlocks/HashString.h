#pragma once

#include <string>
#include <string_view>

class HashString
{
public:
    /// The MD5 digest of the text's UTF-8 bytes, as 32 upper-case hexadecimal digits.
    static std::string Hash(std::string_view data);
};
