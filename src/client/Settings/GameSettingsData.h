#pragma once

// GameSettingsData: the player's device-local switches and the backend user id for display. One
// object, bound in the root container over the device's key-value store.
//
// The switches are ints in the store, on when > 0, on when missing. They are read once, when the
// object is made; a change is kept in memory, written under its key as 1 or 0 and saved at once.
// Nothing is written until a switch changes. They belong to the device, so a progress reset
// leaves them alone. UserId starts "" and is not stored: the backend sign-in sets it each run.

#include <memory>
#include <string>

#include "services/IKeyValueStore.h"

namespace Settings {

class GameSettingsData final {
public:
    static constexpr const char* SOUND_KEY = "Settings.Sound";
    static constexpr const char* MUSIC_KEY = "Settings.Music";
    static constexpr const char* NOTIFICATION_KEY = "Settings.Notification";
    static constexpr const char* VIBRATION_KEY = "Settings.Vibro";

    // Throws ArgumentNullError for an empty store.
    explicit GameSettingsData(std::shared_ptr<Platform::Services::IKeyValueStore> store);

    bool SoundEnabled() const { return _soundEnabled; }
    bool MusicEnabled() const { return _musicEnabled; }
    bool NotificationsEnabled() const { return _notificationsEnabled; }
    bool VibrationEnabled() const { return _vibrationEnabled; }
    // Each keeps the flag and saves the store; a failed save throws Platform::Error, the flag
    // still holds for this run.
    void SetSoundEnabled(bool enabled) { Write(_soundEnabled, SOUND_KEY, enabled); }
    void SetMusicEnabled(bool enabled) { Write(_musicEnabled, MUSIC_KEY, enabled); }
    void SetNotificationsEnabled(bool enabled) { Write(_notificationsEnabled, NOTIFICATION_KEY, enabled); }
    void SetVibrationEnabled(bool enabled) { Write(_vibrationEnabled, VIBRATION_KEY, enabled); }

    const std::string& UserId() const { return _userId; }
    void SetUserId(std::string userId) { _userId = std::move(userId); }

private:
    bool Read(const char* key) const { return _store->GetInt(key, 1) > 0; }
    void Write(bool& flag, const char* key, bool enabled);

    std::shared_ptr<Platform::Services::IKeyValueStore> _store;
    bool _soundEnabled;
    bool _musicEnabled;
    bool _notificationsEnabled;
    bool _vibrationEnabled;
    std::string _userId;
};

}  // namespace Settings
