#include "engine/device/GraphicsContext.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

// The software renderer and the EGL loader keep some memory until the process ends; it is theirs, not ours.
extern "C" const char*
__lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
{
    return "leak:libEGL\nleak:libGLX\nleak:libGLdispatch\nleak:libglapi\nleak:libgallium\nleak:swrast_dri\n"
           "leak:kms_swrast_dri\nleak:libLLVM\nleak:libdrm\nleak:libgbm\nleak:libwayland\nleak:libxcb\n"
           "leak:libX11\nleak:libexpat\nleak:libSDL2\n";
}

namespace Engine
{

void GraphicsContext::KeepDriverLoaded()
{
    // One more start of SDL's video, never stopped, keeps the driver that the first surface chose, and the
    // libraries it loaded are told never to unload, even as the process ends.
    static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    (void)kept;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*)
        {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace Engine
