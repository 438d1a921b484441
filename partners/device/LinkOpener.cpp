/*
 * Filters links by scheme before either opener acts on them. Both OpenURL methods return false on
 * a refusal; past that check, one passes the link to SDL and the other stores it.
 */
#include "partners/device/LinkOpener.h"

#include "engine/core/Console.h"

#include <SDL.h>

#include <array>
#include <string_view>

namespace Partners
{

bool IsOpenableLink(const std::string& url)
{
    constexpr std::array<std::string_view, 3> schemes{"http://", "https://", "mailto:"};
    for (const std::string_view scheme : schemes)
        if (url.size() > scheme.size() && std::string_view(url).substr(0, scheme.size()) == scheme)
            return true;
    return false;
}

bool DesktopLinkOpener::OpenURL(const std::string& url)
{
    if (!IsOpenableLink(url))
    {
        Engine::Console::Error("LinkOpener : OpenURL : refused a link that is not http, https or mailto");
        return false;
    }
    // The desktop's own handler, started without a shell, so the link cannot become a command.
    if (SDL_OpenURL(url.c_str()) != 0)
    {
        Engine::Console::Warning(std::string("LinkOpener : OpenURL : ") + SDL_GetError());
        return false;
    }
    return true;
}

bool RecordingLinkOpener::OpenURL(const std::string& url)
{
    if (!IsOpenableLink(url))
    {
        Engine::Console::Error("LinkOpener : OpenURL : refused a link that is not http, https or mailto");
        return false;
    }
    opened.push_back(url);
    return true;
}

} // namespace Partners
