/*
 * Holds the version, bundle identifier and product name in one per-run object that the static
 * getters and setters share. The defaults apply until a setter replaces them.
 */
#include "partners/device/AppIdentity.h"

#include "engine/core/PerRun.h"

namespace Partners
{

namespace
{
struct Identity
{
    std::string version = KERBSIDE_APP_VERSION;
    std::string bundleIdentifier = "com.example.kerbside";
    std::string productName = "Kerbside";
};

Engine::PerRun<Identity> identity;
} // namespace

// The getters return references into the shared object, so copy the text if it must outlast a
// later set.
const std::string& AppIdentity::Version()
{
    return identity->version;
}

const std::string& AppIdentity::BundleIdentifier()
{
    return identity->bundleIdentifier;
}

const std::string& AppIdentity::ProductName()
{
    return identity->productName;
}

void AppIdentity::SetVersion(std::string version)
{
    identity->version = std::move(version);
}

void AppIdentity::SetBundleIdentifier(std::string bundleIdentifier)
{
    identity->bundleIdentifier = std::move(bundleIdentifier);
}

void AppIdentity::SetProductName(std::string productName)
{
    identity->productName = std::move(productName);
}

} // namespace Partners
