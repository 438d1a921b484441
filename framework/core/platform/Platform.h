#pragma once

namespace Maldrek
{

/// Values that differ between the platforms the framework ships on. This build stands for the Android one.
class Platform
{
public:
    template <typename T>
    static T SelectPlatformValue(T androidValue, T iosValue, T defaultValue)
    {
        (void)iosValue;
        (void)defaultValue;
        return androidValue;
    }
};

} // namespace Maldrek
