#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Maldrek::Defines
{

/// The platforms a build define applies to, as bits.
enum class EDefinePlatform : std::int32_t
{
    eAndroid = 1,
    eIOS = 2,
    eAll = 2147483647,
};

/// A build define as the define tooling lists it.
struct DefineSettings
{
    DefineSettings(EDefinePlatform supportedPlatform, std::string tooltip, int label)
        : supportedPlatform(supportedPlatform)
        , tooltip(std::move(tooltip))
        , label(label)
    {
    }

    EDefinePlatform supportedPlatform;
    std::string tooltip;
    int label; ///< The index of its label.
};

} // namespace Maldrek::Defines
