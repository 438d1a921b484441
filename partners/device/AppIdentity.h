#pragma once

#include <string>

namespace Partners
{

/// What the application says of itself: its version, bundle identifier and product name. Set once at start
/// by the program; tests may set another version to play an update.
class AppIdentity
{
public:
    static const std::string& Version();
    static const std::string& BundleIdentifier();
    static const std::string& ProductName();

    static void SetVersion(std::string version);
    static void SetBundleIdentifier(std::string bundleIdentifier);
    static void SetProductName(std::string productName);
};

} // namespace Partners
