#pragma once

#include <string>
#include <string_view>

namespace VorlaInternal
{

/// Opens the player's mail client on a prepared message.
class VorlaMailTo
{
public:
    /// Builds the "mailto:" link, logs it without the advertising id it may carry, and asks the platform to open it.
    static void SendMail(const std::string& address, const std::string& subject, const std::string& body);

    /// "mailto:" + address + "?subject=" + subject + "&body=" + body, subject and body escaped as query values:
    /// everything but letters, digits and "-._~" is percent-encoded, so that an "&" or "?" in them cannot add a field.
    static std::string BuildLink(const std::string& address, const std::string& subject, const std::string& body);
    static std::string EscapeQueryValue(std::string_view value);
};

} // namespace VorlaInternal
