/*
 * Composes a mailto link from an address, a subject and a body, and hands it to the platform's
 * link opener. The part before the body is built separately, so it can be logged on its own.
 */
#include "sdk/privacy/VorlaMailTo.h"

#include "partners/Services.h"
#include "partners/device/LinkOpener.h"
#include "sdk/prefs/VorlaSDKLog.h"

#include <fmt/format.h>

namespace VorlaInternal
{

namespace
{
// The explicit ASCII ranges keep the result independent of the locale, unlike std::isalnum.
bool IsUnreserved(unsigned char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '.' || character == '_' ||
           character == '~';
}

std::string WithoutBody(const std::string& address, const std::string& subject)
{
    return "mailto:" + address + "?subject=" + VorlaMailTo::EscapeQueryValue(subject);
}
} // namespace

std::string VorlaMailTo::EscapeQueryValue(std::string_view value)
{
    std::string escaped;
    escaped.reserve(value.size());
    for (const char character : value)
    {
        // Where char is signed, bytes above 127 are negative and would not format as two hex
        // digits. With the cast, the two UTF-8 bytes of an e with acute accent become %C3%A9.
        const auto byte = static_cast<unsigned char>(character);
        if (IsUnreserved(byte))
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string VorlaMailTo::BuildLink(const std::string& address, const std::string& subject, const std::string& body)
{
    return WithoutBody(address, subject) + "&body=" + EscapeQueryValue(body);
}

void VorlaMailTo::SendMail(const std::string& address, const std::string& subject, const std::string& body)
{
    // The body carries the advertising id, which stays out of the log.
    VorlaSDKLog::Log("VorlaMailTo : SendMail : " + WithoutBody(address, subject));
    Partners::Services::Links().OpenURL(BuildLink(address, subject, body));
}

} // namespace VorlaInternal
