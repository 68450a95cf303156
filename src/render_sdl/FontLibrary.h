#pragma once

// FontLibrary: the DejaVu fonts (the system's fonts-dejavu-core package) opened by name and pixel
// size, and text measured with them. The font folder is found at start: the environment variable
// BRINDLEMOOR_FONTS, else the usual system folders; without DejaVuSans.ttf there the constructor
// says where it looked. A text's font name is a DejaVu file name without ".ttf"
// ("DejaVuSans-Bold"); an empty or unknown name is DejaVu Sans. Sizes are whole pixels (a
// fractional size measures at the nearest whole size, scaled).

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/IVideoDriver.h"

typedef struct _TTF_Font TTF_Font;

namespace RenderSdl {

// The folders a font file is looked for in: the folder of BRINDLEMOOR_FONTS when set, then `system`.
std::vector<std::filesystem::path> FontSearchFolders(std::initializer_list<const char*> system);
// The first of `folders` holding `file`, else nothing.
std::optional<std::filesystem::path> FindFontFile(const std::vector<std::filesystem::path>& folders, std::string_view file);
// "<what> looked for in A B C (set BRINDLEMOOR_FONTS to its folder)": where a font was looked for.
std::string DescribeFontSearch(std::string_view what, const std::vector<std::filesystem::path>& folders);

class FontLibrary final {
public:
    static constexpr const char* EnvironmentVariable = "BRINDLEMOOR_FONTS";
    static constexpr const char* DefaultFont = "DejaVuSans";

    // Throws Error when no folder holds DejaVuSans.ttf.
    FontLibrary();
    // Throws Error when `folder` does not hold DejaVuSans.ttf.
    explicit FontLibrary(std::filesystem::path folder);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The folders searched when none is given, in order.
    static std::vector<std::filesystem::path> SearchFolders();
    const std::filesystem::path& Folder() const { return _folder; }

    // The font at a whole pixel size (at least 1); opened on first use and kept.
    TTF_Font* Get(std::string_view name, int pixels);
    // The size of one line of UTF-8 text (height: the font's line height).
    Platform::Engine::TextSize Measure(std::string_view text, std::string_view name, float size);

private:
    const std::string& FileFor(std::string_view name);

    std::filesystem::path _folder;
    std::map<std::string, std::map<int, TTF_Font*>, std::less<>> _fonts;  // font file -> pixel size -> font
    std::map<std::string, std::string, std::less<>> _files;  // font name -> file found (or the default)
    std::string _scratch;
};

}  // namespace RenderSdl
