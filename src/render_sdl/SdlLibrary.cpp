/*
 * Starts SDL, then SDL_ttf, then SDL_image, and stops them in reverse. A constructor that throws
 * never reaches the destructor, so each failing step shuts down what started before it.
 */
#include "SdlLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "log/EngineLog.h"

namespace RenderSdl {

Platform::Error SdlFailure(const std::string& what) {
    std::string message = what;
    message += ": ";
    message += SDL_GetError();
    return Platform::Error(message);
}

SdlLibrary::SdlLibrary(bool audio) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw SdlFailure("SDL could not start its video");
    if (TTF_Init() != 0) {
        SDL_Quit();
        throw SdlFailure("SDL_ttf could not start");
    }
    // IMG_Init returns the formats it has ready as bits, so the PNG bit is tested rather than
    // zero.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        TTF_Quit();
        SDL_Quit();
        throw SdlFailure("SDL_image could not start its PNG reader");
    }
    if (audio) {
        _audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!_audio) {
            std::string line = "No sound: ";
            line += SDL_GetError();
            Platform::EngineLog::Warning(line);
        }
    }
}

SdlLibrary::~SdlLibrary() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace RenderSdl
