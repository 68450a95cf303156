/*
 * Checks how SoundSettings::Load turns the settings JSON into volumes, effect entries and clips,
 * and what it falls back to when the file or a clip is missing or damaged. One test uses the
 * shipped resources, the others fill a folder in memory before loading. The log capture is set up
 * before Load in each test, because the number and wording of the error lines are part of what is
 * checked. Effect clips are looked up by path on the loaded settings, while music is fetched later
 * through LoadMusic, which takes the folder again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Sound/SoundSettings.h"
#include "log/Log.h"
#include "random/ScriptedRandomSource.h"
#include "resources/ResourceFolder.h"
#include "support/MemoryResourceFolder.h"

namespace Sound {
namespace {

using Platform::Engine::AudioClip;
using Platform::LogLevel;
using Platform::LogLine;
using TypedEntities::WorldId;

TEST(SoundSettingsTest, TheShippedSettingsGiveEveryEffectAClipAndEveryWorldItsMusic) {
    Platform::ResourceFolder resources(BRINDLEMOOR_TEST_RESOURCES);
    Platform::ScopedLogCapture log;
    SoundSettings settings = SoundSettings::Load(resources);
    EXPECT_TRUE(log.Lines().empty());

    // Collects the ids that have an entry, to be compared below with the full list of effects that
    // need one.
    std::set<SfxId> ids;
    for (const auto& info : settings.Sfxs()) {
        ids.insert(info.Id);
        ASSERT_FALSE(info.Clip.empty()) << ToString(info.Id);
        EXPECT_GT(info.Volume, 0.0f);
        for (const std::string& path : info.Clip) {
            // Either the shipped file or the tone made from its path.
            const auto clip = settings.SfxClip(path);
            ASSERT_NE(clip, nullptr) << path;
            EXPECT_GT(clip->LengthSeconds(), 0.0) << clip->Name();
            // Without a shipped file the clip has to be exactly the tone generated from its path.
            // For a shipped file only the length above is checked.
            if (!resources.LoadBytes(clip->Name())) {
                EXPECT_EQ(clip->Samples(), AudioClip::GenerateTone(clip->Name())->Samples()) << clip->Name();
            }
        }
    }
    // An effect added to the shipped settings has to be added here too, as the sets must match
    // exactly.
    EXPECT_EQ(ids, (std::set<SfxId>{SfxId::ButtonDefault, SfxId::Trade, SfxId::LowerTabs, SfxId::UpperTabs,
                                    SfxId::ProductionBuy}));
    auto button = std::find_if(settings.Sfxs().begin(), settings.Sfxs().end(),
                               [](const auto& info) { return info.Id == SfxId::ButtonDefault; });
    // More than one clip, so that the random draw has a choice.
    EXPECT_GT(button->Clip.size(), 1u);

    // Every world with a balance has music: the main world and each event world.
    std::vector<std::string> worlds;
    // EventsConfig lies in the same folder but is not a world, so no music is expected for it.
    for (const auto& entry : resources.ListFolder("Balance"))
        if (entry.Name != "EventsConfig") worlds.push_back(entry.Name);
    // Guards the loop below, which would pass without checking anything if the folder listing came
    // back empty.
    EXPECT_GE(worlds.size(), 3u);
    for (const std::string& world : worlds) {
        auto music = settings.LoadMusic(resources, WorldId(world));
        ASSERT_NE(music, nullptr) << world;
        EXPECT_EQ(music->Name(), "Sounds/Music/" + world);
    }
    // A world without music is a normal result: null, and no line in the log.
    EXPECT_EQ(settings.LoadMusic(resources, WorldId("no_such_world")), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SoundSettingsTest, AMissingOrUnreadableFileGivesTheDefaultsWithOneErrorLine) {
    struct Case {
        const char* Text;  // nullptr: no file
        const char* Error;
    };
    // The second text sets a readable volume of 0.5 before it breaks off, yet 0.7 is expected, so
    // nothing from a damaged file is kept. The third is valid JSON, but one unknown effect name
    // rejects the whole file.
    const Case cases[] = {
        {nullptr, "Failed to load sound settings at Sounds/SoundSettings: not found"},
        {"{\"MusicMasterVolume\": 0.5, \"Sfxs\": [", "Failed to load sound settings at Sounds/SoundSettings: "},
        {"{\"Sfxs\": [{\"Id\": \"Whistle\", \"Clip\": [\"Sounds/Sfx/a\"]}]}",
         "Failed to load sound settings at Sounds/SoundSettings: Sfxs[0].Id: "},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so the first one really has no file and no text carries
        // over.
        Support::MemoryResourceFolder resources;
        if (c.Text) resources.Add("Sounds/SoundSettings.json", c.Text);
        Platform::ScopedLogCapture log;
        SoundSettings settings = SoundSettings::Load(resources);
        EXPECT_EQ(settings.MusicMasterVolume(), 0.7f);
        EXPECT_EQ(settings.SfxMasterVolume(), 1.0f);
        EXPECT_TRUE(settings.Sfxs().empty());
        EXPECT_TRUE(settings.Music().empty());
        ASSERT_EQ(log.Lines().size(), 1u) << (c.Text ? c.Text : "no file");
        EXPECT_EQ(log.Lines()[0].Level, LogLevel::Error);
        // Compares only the start of the line (rfind at position 0), since details of the failure
        // may follow.
        EXPECT_EQ(log.Lines()[0].Text.rfind(c.Error, 0), 0u) << log.Lines()[0].Text;
    }
}

TEST(SoundSettingsTest, AbsentMembersKeepTheirDefaultsAndADuplicateIdKeepsTheFirst) {
    Support::MemoryResourceFolder resources;
    // Covers an id given by name and by number (3 is LowerTabs), a repeated Trade, and an entry
    // without a Clip list, which loads with no clips.
    resources.Add("Sounds/SoundSettings.json", R"({"SfxMasterVolume": 0.5, "Sfxs": [
        {"Id": "Trade", "Clip": ["Sounds/Sfx/coin"]},
        {"Id": 3, "Clip": ["Sounds/Sfx/tab"], "Volume": 0.25},
        {"Id": "Trade", "Clip": ["Sounds/Sfx/other"], "Volume": 0.1},
        {"Id": "UpperTabs"}]})");
    Platform::ScopedLogCapture log;
    SoundSettings settings = SoundSettings::Load(resources);

    EXPECT_EQ(settings.MusicMasterVolume(), 0.7f);
    EXPECT_EQ(settings.SfxMasterVolume(), 0.5f);
    // Four entries give three: the second Trade is dropped without leaving a gap, so UpperTabs
    // moves up to index 2.
    ASSERT_EQ(settings.Sfxs().size(), 3u);
    EXPECT_EQ(settings.Sfxs()[0].Id, SfxId::Trade);
    // The default, not the 0.1 of the dropped duplicate: the two entries are not merged.
    EXPECT_EQ(settings.Sfxs()[0].Volume, 1.0f);
    EXPECT_EQ(settings.Sfxs()[0].Clip, std::vector<std::string>{"Sounds/Sfx/coin"});
    EXPECT_EQ(settings.Sfxs()[1].Id, SfxId::LowerTabs);
    EXPECT_TRUE(settings.Sfxs()[2].Clip.empty());
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Error, "Duplicate sfx info for Trade is ignored"}}));
}

TEST(SoundSettingsTest, AClipFileThatCannotBeReadIsLoggedAndPlayedAsATone) {
    Support::MemoryResourceFolder resources;
    resources.Add("Sounds/SoundSettings.json", R"({"Music": ["main"], "Sfxs": [
        {"Id": "Trade", "Clip": ["Sounds/Sfx/coin"]}]})");
    // The settings name clips without an extension, and the folder finds this file for
    // "Sounds/Sfx/coin". Its content is no WAV data, which sets this case apart from a missing
    // file.
    resources.Add("Sounds/Sfx/coin.wav", "not a wav");
    resources.Add("Sounds/Music/main.wav", "RIFF");
    Platform::ScopedLogCapture log;
    SoundSettings settings = SoundSettings::Load(resources);
    auto music = settings.LoadMusic(resources, WorldId::Main());

    ASSERT_EQ(settings.Sfxs().size(), 1u);
    EXPECT_EQ(settings.SfxClip("Sounds/Sfx/coin")->Samples(), AudioClip::GenerateTone("Sounds/Sfx/coin")->Samples());
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Samples(), AudioClip::GenerateTone("Sounds/Music/main")->Samples());
    // The effect's line comes before the music's although SfxClip is called after LoadMusic, so
    // effect clips are read during Load. The count of two also shows that looking the clip up does
    // not log again.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].Text.rfind("The audio clip 'Sounds/Sfx/coin' is not a WAV file", 0), 0u);
    EXPECT_EQ(log.Lines()[1].Text.rfind("The audio clip 'Sounds/Music/main' is not a WAV file", 0), 0u);
}

TEST(SoundSettingsTest, AnEffectKeepsItsFirstSixteenClipsAndPlaysATone) {
    std::string clips;
    // Builds the quoted paths c0 to c4999, with a comma before each but the first.
    for (int i = 0; i < 5000; ++i) clips += (i ? ", \"Sounds/Sfx/c" : "\"Sounds/Sfx/c") + std::to_string(i) + "\"";
    Support::MemoryResourceFolder resources;
    resources.Add("Sounds/SoundSettings.json", R"({"Sfxs": [{"Id": "Trade", "Clip": [)" + clips + "]}]}");
    Platform::ScopedLogCapture log;
    SoundSettings settings = SoundSettings::Load(resources);
    ASSERT_EQ(settings.Sfxs().size(), 1u);
    ASSERT_EQ(settings.Sfxs()[0].Clip.size(), SoundSettings::MaxClipsPerSfx);
    EXPECT_EQ(settings.Sfxs()[0].Clip.back(), "Sounds/Sfx/c15");
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{
                               {LogLevel::Error, "Sfx info for Trade lists 5000 clips; only the first 16 are kept"}}));

    // The draw is taken modulo the clips that were kept: 20 % 16 = 4, so c4 plays. Modulo the 5000
    // listed it would have been c20.
    Platform::ScriptedRandomSource random({20});
    const auto played = settings.GetSfxData(SfxId::Trade, random);
    ASSERT_NE(played.Clip, nullptr);
    EXPECT_EQ(played.Clip->Samples(), AudioClip::GenerateTone("Sounds/Sfx/c4")->Samples());
    EXPECT_EQ(settings.SfxClip("Sounds/Sfx/c4"), played.Clip);  // made once
    // The first path beyond the limit: a dropped clip cannot be looked up either.
    EXPECT_EQ(settings.SfxClip("Sounds/Sfx/c16"), nullptr);
}

}  // namespace
}  // namespace Sound
