/*
 * Resolves a font name to a file in one folder and keeps every font it opens, by file and pixel
 * size. Both constructors insist on DejaVuSans.ttf, which is what lets FileFor fall back to it for
 * names it cannot find. Measure goes through Get, and Get through FileFor, so measuring a text may
 * open a font and may throw. The fonts handed out stay owned by the library and are closed with
 * it, so SDL_ttf must still be running at that point.
 */
#include "FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "SdlLibrary.h"
#include "log/EngineLog.h"

namespace RenderSdl {

std::vector<std::filesystem::path> FontSearchFolders(std::initializer_list<const char*> system) {
    std::vector<std::filesystem::path> folders;
    // An empty variable counts as unset. Its folder goes in first, so it wins over the system
    // folders.
    if (const char* configured = std::getenv(FontLibrary::EnvironmentVariable); configured && *configured)
        folders.emplace_back(configured);
    for (const char* folder : system) folders.emplace_back(folder);
    return folders;
}

std::optional<std::filesystem::path> FindFontFile(const std::vector<std::filesystem::path>& folders, std::string_view file) {
    for (const auto& folder : folders) {
        // With an error code, a folder that is absent or cannot be read counts as not holding the
        // file instead of throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / file, ignored)) return folder / file;
    }
    return std::nullopt;
}

std::string DescribeFontSearch(std::string_view what, const std::vector<std::filesystem::path>& folders) {
    std::string message(what);
    message += " looked for in";
    for (const auto& folder : folders) {
        message += ' ';
        message += folder.string();
    }
    message += " (set ";
    message += FontLibrary::EnvironmentVariable;
    message += " to its folder)";
    return message;
}

std::vector<std::filesystem::path> FontLibrary::SearchFolders() {
    return FontSearchFolders({"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                              "/usr/local/share/fonts/truetype/dejavu"});
}

FontLibrary::FontLibrary() {
    auto folders = SearchFolders();
    auto found = FindFontFile(folders, "DejaVuSans.ttf");
    if (!found)
        throw Platform::Error(DescribeFontSearch("The DejaVu fonts (package fonts-dejavu-core) were not found: DejaVuSans.ttf", folders));
    // Every other font name is looked up in this same folder, not in the rest of the search list.
    _folder = found->parent_path();
}

FontLibrary::FontLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {
    if (!FindFontFile({_folder}, "DejaVuSans.ttf")) {
        std::string message = "The font folder ";
        message += _folder.string();
        message += " does not hold DejaVuSans.ttf";
        throw Platform::Error(message);
    }
}

FontLibrary::~FontLibrary() {
    for (auto& file : _fonts)
        for (auto& entry : file.second) TTF_CloseFont(entry.second);
}

// The outcome is remembered per name, fallback included, so an unknown name touches the disk and
// warns once. Several unknown names lead to the same default file and so share its open fonts. The
// returned reference stays good because map entries do not move when others are added.
const std::string& FontLibrary::FileFor(std::string_view name) {
    if (name.empty()) name = DefaultFont;
    auto known = _files.find(name);
    if (known != _files.end()) return known->second;
    std::string file = (_folder / (std::string(name) + ".ttf")).string();
    std::error_code ignored;
    // Only plain names: a font name never reaches outside the font folder.
    bool plain = name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos;
    if (!plain || !std::filesystem::is_regular_file(file, ignored)) {
        std::string line = "No font '";
        line += name;
        line += "', drawing with ";
        line += DefaultFont;
        Platform::EngineLog::Warning(line);
        file = (_folder / (std::string(DefaultFont) + ".ttf")).string();
    }
    return _files.emplace(std::string(name), std::move(file)).first->second;
}

// Sizes below 1 are raised to 1 before the lookup, so 0 and -5 share the font of size 1.
TTF_Font* FontLibrary::Get(std::string_view name, int pixels) {
    pixels = std::max(1, pixels);
    const std::string& file = FileFor(name);
    auto sizes = _fonts.find(file);
    if (sizes != _fonts.end()) {
        auto found = sizes->second.find(pixels);
        if (found != sizes->second.end()) return found->second;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (!font) {
        std::string what = "The font ";
        what += file;
        what += " could not be opened";
        throw SdlFailure(what);
    }
    // The file's entry is made only after the font has opened, so a failed open leaves nothing
    // behind and the next call tries again.
    if (sizes == _fonts.end()) sizes = _fonts.emplace(file, std::map<int, TTF_Font*>{}).first;
    sizes->second.emplace(pixels, font);
    return font;
}

// SDL_ttf measures at a whole size and the result is scaled back: 13.4 opens size 13 with a scale
// of about 1.031, so a width of 100 is reported as about 103.1.
Platform::Engine::TextSize FontLibrary::Measure(std::string_view text, std::string_view name, float size) {
    // Written as a negated comparison so that NaN is turned away too, along with zero and negative
    // sizes.
    if (!(size > 0.0f) || !std::isfinite(size)) return {};
    int pixels = std::max(1, static_cast<int>(std::lround(size)));
    float scale = size / static_cast<float>(pixels);
    TTF_Font* font = Get(name, pixels);
    float height = static_cast<float>(TTF_FontLineSkip(font)) * scale;
    // An empty line has no width but keeps its height, as does a text that SDL_ttf fails to
    // measure.
    if (text.empty()) return {0.0f, height};
    _scratch.assign(text);  // TTF wants a terminated string
    int width = 0, ignored = 0;
    if (TTF_SizeUTF8(font, _scratch.c_str(), &width, &ignored) != 0) return {0.0f, height};
    return {static_cast<float>(width) * scale, height};
}

}  // namespace RenderSdl
