// icon-sheet: every entry of the icon table ("UI/Icons.json") in one window, its name under each
// picture. "--screenshot sheet.png" writes it as PNG and quits; "--resources DIR" reads another
// resources folder.

#include <exception>
#include <iostream>

#include "IconSheet.h"
#include "SdlApplicationHost.h"
#include "SdlRenderer.h"
#include "errors/Error.h"
#include "resources/ResourceFolder.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

int main(int argc, char** argv) {
    try {
        auto root = Platform::ResourceFolder::FindRoot(argc, argv);
        if (!root) throw Platform::Error("No resources folder found (give --resources DIR)");
        Platform::ResourceFolder resources(*root);
        auto options = RenderSdl::SdlHostOptions::FromArguments(argc, argv);
        options.Window.Width = 1080;
        options.Window.Height = 1920;
        options.Window.Software = true;  // the same pixels on every machine
        options.Audio = false;
        if (options.Screenshot) options.Frames = 2;
        RenderSdl::SdlApplicationHost host(options, &resources);
        auto& canvas = Platform::Ui::RectTransform::Create("Canvas");
        canvas.Add<Platform::Ui::Canvas>();
        const auto cells = RenderSdl::IconSheet::Build(canvas, host.Renderer().Sprites().Icons());
        std::cout << cells.size() << " cells\n";
        return host.Run();
    } catch (const std::exception& error) {
        std::cerr << "icon-sheet: " << error.what() << '\n';
        return 1;
    }
}
