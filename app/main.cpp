// kerbside: the game in a desktop window.

#include "engine/EngineTypes.h"
#include "engine/device/Application.h"
#include "engine/device/DesktopDevice.h"
#include "engine/render/RenderSystem.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    CLI::App options("Kerbside: lean a bicycle through city traffic.");
    Engine::DesktopSettings window;
    std::string size;
    options.add_option("--size", size, "The window's size in points, as WxH (default: 540x960, or what fits)")
        ->check([](const std::string& text)
                { return std::sscanf(text.c_str(), "%*dx%*d") == 0 ? std::string() : std::string("expected WxH"); });
    CLI11_PARSE(options, argc, argv);
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &window.width, &window.height) != 2)
    {
        fmt::print(stderr, "kerbside: --size expects WxH, such as 540x960\n");
        return 1;
    }

    std::string failure;
    const auto device = Engine::DesktopDevice::Open(window, failure);
    if (!device)
    {
        fmt::print(stderr, "kerbside: {}\n", failure);
        return 1;
    }

    Engine::RegisterEngineTypes();
    Engine::RenderSystem drawing(device->Graphics());
    Engine::Application application(*device, {});
    application.AddSystem(drawing);
    return application.Run();
}
