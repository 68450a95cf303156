/*
 * Loads the switches through the store and writes each change back.
 */
#include "Settings/GameSettingsData.h"

#include "errors/NotNull.h"

namespace Settings {

// The store must be initialised before the flags, since each Read already goes through it.
GameSettingsData::GameSettingsData(std::shared_ptr<Platform::Services::IKeyValueStore> store)
    : _store(Platform::NotNull(std::move(store), "store")),
      _soundEnabled(Read(SOUND_KEY)),
      _musicEnabled(Read(MUSIC_KEY)),
      _notificationsEnabled(Read(NOTIFICATION_KEY)),
      _vibrationEnabled(Read(VIBRATION_KEY)) {}

void GameSettingsData::Write(bool& flag, const char* key, bool enabled) {
    flag = enabled;
    _store->SetInt(key, enabled ? 1 : 0);
    _store->Save();
}

}  // namespace Settings
