/*
 * Turns the JSON sound resource into a table of effects and answers which clip to play at which
 * volume. Load wraps FromJson and swaps its errors for default settings; FromJson parses into
 * plain records first, then builds the entries and tries to load their clips. A clip that did not
 * load stays in _clips as a null pointer, which SfxClip replaces with a generated tone on first
 * use. SfxClip and GetSfxData are const but can write to that map without a lock, so calls on one
 * object must not overlap.
 */
#include "Sound/SoundSettings.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "errors/Error.h"
#include "json/Json.h"
#include "log/Log.h"
#include "text/Format.h"

namespace Sound {

namespace {

using Platform::Engine::AudioClip;

// The stored form: clips as resource paths.
struct SfxEntryRecord {
    SfxId Id = SfxId::None;
    std::vector<std::string> Clip;
    float Volume = 1.0f;
};

struct SoundSettingsRecord {
    float MusicMasterVolume = 0.7f;
    float SfxMasterVolume = 1.0f;
    std::vector<SfxEntryRecord> Sfxs;
    std::vector<TypedEntities::WorldId> Music;
};

}  // namespace

}  // namespace Sound

template <>
struct Platform::Json::Fields<Sound::SfxEntryRecord> {
    // The strings are the member names in the JSON, so renaming one here means changing the
    // resource too. AsName matches Id by its name, such as "Trade", not by its number.
    static constexpr auto List = std::make_tuple(Field("Id", &Sound::SfxEntryRecord::Id, AsName),
                                                 Field("Clip", &Sound::SfxEntryRecord::Clip),
                                                 Field("Volume", &Sound::SfxEntryRecord::Volume));
};

template <>
struct Platform::Json::Fields<Sound::SoundSettingsRecord> {
    static constexpr auto List = std::make_tuple(Field("MusicMasterVolume", &Sound::SoundSettingsRecord::MusicMasterVolume),
                                                 Field("SfxMasterVolume", &Sound::SoundSettingsRecord::SfxMasterVolume),
                                                 Field("Sfxs", &Sound::SoundSettingsRecord::Sfxs),
                                                 Field("Music", &Sound::SoundSettingsRecord::Music));
};

namespace Sound {

SoundSettings SoundSettings::Load(const Platform::IResourceFolder& resources) {
    std::string failure = "Failed to load sound settings at ";
    failure += ResourcePath;
    try {
        if (auto text = resources.LoadText(ResourcePath)) return FromJson(*text, resources);
        // Reached only when LoadText gave no text; a successful read has already returned, and an
        // exception adds its own reason below.
        failure += ": not found";
    } catch (const Platform::Error& error) {
        failure += ": ";
        failure += error.what();
    }
    Platform::Log::Error(failure);
    return SoundSettings();
}

SoundSettings SoundSettings::FromJson(std::string_view text, const Platform::IResourceFolder& resources) {
    auto record = Platform::Json::ReadText<SoundSettingsRecord>(text);
    SoundSettings settings;
    settings._musicMasterVolume = record.MusicMasterVolume;
    settings._sfxMasterVolume = record.SfxMasterVolume;
    settings._music = std::move(record.Music);
    for (auto& entry : record.Sfxs) {
        // Tested before the clips are looked at, so the paths of an ignored duplicate are not
        // loaded.
        if (settings._sfxInfos.contains(entry.Id)) {
            Platform::Log::Error(Platform::Text::Format("Duplicate sfx info for {0} is ignored", ToString(entry.Id)));
            continue;
        }
        // With 20 clips the log line names 20 and 16, and paths 17 to 20 are cut before the loop
        // below can load them.
        if (entry.Clip.size() > MaxClipsPerSfx) {
            Platform::Log::Error(Platform::Text::Format("Sfx info for {0} lists {1} clips; only the first {2} are kept",
                                                        ToString(entry.Id), entry.Clip.size(), MaxClipsPerSfx));
            entry.Clip.resize(MaxClipsPerSfx);
        }
        for (const std::string& path : entry.Clip) {
            // A path shared by two effects is loaded once. A null from a failed load also counts
            // as present, so it is neither retried nor logged again.
            if (settings._clips.contains(path)) continue;
            settings._clips.emplace(path, TryLoadClip(resources, path));
        }
        SfxInfo info{entry.Id, std::move(entry.Clip), entry.Volume};
        // The index is the size before push_back, so the first entry gets 0. Swapping these two
        // lines would make each index one too high.
        settings._sfxInfos.emplace(entry.Id, settings._sfxs.size());
        settings._sfxs.push_back(std::move(info));
    }
    return settings;
}

std::shared_ptr<const AudioClip> SoundSettings::TryLoadClip(const Platform::IResourceFolder& resources,
                                                            const std::string& path) {
    try {
        return AudioClip::Load(resources, path);
    } catch (const Platform::Error& error) {
        Platform::Log::Error(error.what());
        return nullptr;
    }
}

std::shared_ptr<const AudioClip> SoundSettings::SfxClip(const std::string& path) const {
    auto found = _clips.find(path);
    if (found == _clips.end()) return nullptr;
    // Null means the path is listed but its file did not load, unlike a path that is absent from
    // the map. Storing the tone makes later calls return the same clip.
    if (!found->second) found->second = AudioClip::GenerateTone(path);
    return found->second;
}

std::shared_ptr<const AudioClip> SoundSettings::LoadMusic(const Platform::IResourceFolder& resources,
                                                          const TypedEntities::WorldId& worldId) const {
    if (!worldId.Value()) return nullptr;
    std::string path = MusicFolder;
    path += *worldId.Value();
    // The file wins whether or not the world is listed. Nothing is kept here, so each call tries
    // the file again.
    if (auto clip = TryLoadClip(resources, path)) return clip;
    if (std::find(_music.begin(), _music.end(), worldId) != _music.end()) return AudioClip::GenerateTone(path);
    return nullptr;
}

SoundSettings::SfxData SoundSettings::GetSfxData(SfxId id, Platform::IRandomSource& random) const {
    auto found = _sfxInfos.find(id);
    if (found == _sfxInfos.end()) {
        Platform::Log::Error(Platform::Text::Format("No sfx info for {0}", ToString(id)));
        return {};
    }
    const SfxInfo& info = _sfxs[found->second];
    SfxData data{nullptr, info.Volume * _sfxMasterVolume};
    if (!info.Clip.empty()) {
        // The check above prevents a modulo by zero. With 3 clips and r = 500, 500 % 3 = 2 picks
        // the third clip; as 1000 is not a multiple of 3, the first clip gets 334 of the draws and
        // the others 333.
        const int r = random.Range(0, 1000);
        data.Clip = SfxClip(info.Clip[static_cast<std::size_t>(r) % info.Clip.size()]);
    }
    return data;
}

}  // namespace Sound
