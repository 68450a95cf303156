// The checks of the readers above the core: the client's files and answers, the backend's request
// bodies, the platform's service files and the renderer's sprite borders.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "FuzzSupport.h"
#include "Balance/GameBalance.h"
#include "GameLogic/StateFactory.h"
#include "HttpNetwork/AuthRequest.h"
#include "HttpNetwork/ResolveConflictRequest.h"
#include "HttpNetwork/SaveRequest.h"
#include "HttpNetwork/TestRequest.h"
#include "Initialization/Tasks/InitNetworkTask.h"
#include "Initialization/Tasks/ResolveStateTask.h"
#include "Localization/Localization.h"
#include "Localization/ResourcesLocalesProvider.h"
#include "PlayerState/State.h"
#include "Sound/SoundSettings.h"
#include "SpriteBorderText.h"
#include "StateLogic/StateReaderWriterUtils.h"
#include "StateMigrator/StateMigrator.h"
#include "UI/Text/TextLocale.h"
#include "VisualHelper/OfferResourcesIcons.h"
#include "VisualHelper/VisualHelper.h"
#include "engine/AudioClip.h"
#include "json/Codec.h"
#include "json/Parse.h"
#include "log/EngineLog.h"
#include "log/Log.h"
#include "net/Url.h"
#include "random/ScriptedRandomSource.h"
#include "resources/ResourceFolder.h"
#include "services/FakeDataFolder.h"
#include "services/FakeDeviceInfo.h"
#include "services/KeyValueStore.h"
#include "services/LocalNotifications.h"
#include "services/StoreBilling.h"
#include "support/MemoryResourceFolder.h"
#include "text/NumberText.h"
#include "time/LocalTimeZone.h"

namespace Fuzz {
namespace {

// The readers log what they refuse; a fuzz run keeps those lines to itself.
struct QuietLogs {
    // Both captures last as long as the object, so a check declares it as a named local before it
    // touches a reader; an unnamed temporary would end the capture at once.
    Platform::ScopedLogCapture Log;
    Platform::ScopedEngineLogCapture EngineLog;
};

// A record read from JSON comes back the same through its written form: written, read again and
// written again, the same bytes.
template <typename T>
void CheckRecordRoundTrip(std::string_view reader, const T& value, const Platform::Json::ReadOptions& options = {}) {
    // The first write, not the input, is the measure: the input may differ in spacing or key order
    // and still hold the same value.
    const std::string first = Platform::Json::WriteText(value);
    // Uses the options of the first read, so that limits set by the caller also apply to the text
    // written from the value.
    const T back = ReadOwnText(reader, first, [&options](std::string_view own) { return Platform::Json::ReadText<T>(own, options); });
    const std::string second = Platform::Json::WriteText(back);
    if (second != first) Fail(reader, "the second write differs from the first " + Difference(first, second));
}

// An HTTP answer as the game's request takes it: nothing may leave Done, and an answer read comes
// back the same through its written form.
template <typename TRequest>
void CheckAnswer(std::string_view reader, std::string_view input) {
    // The type of the request data is taken from what RequestData() returns, stripped of const and
    // reference, and an empty one is passed in. The declval expression is never evaluated, so no
    // second request is made.
    TRequest request{typename std::remove_cvref_t<decltype(std::declval<TRequest>().RequestData())>{}};
    try {
        request.Done(input);
    } catch (const std::exception& error) {
        Fail(reader, std::string("Done lets an exception out: ") + error.what());
    }
    if (request.Data().has_value() == request.Error().has_value() && !request.Data()->Error) {
        Fail(reader, "an answer neither read nor refused: " + Shown(input));
    }
    if (request.Data()) CheckRecordRoundTrip(reader, *request.Data());
}

// A request body as the backend reads it (the backend's body limit), then back through its written form.
template <typename T>
void CheckBody(std::string_view reader, std::string_view input) {
    Platform::Json::ReadOptions limits;
    // 16 << 20 is 16,777,216 bytes. The string limit is set to the same number so that a single
    // string may fill the whole body.
    limits.MaxTextBytes = std::size_t{16} << 20;
    limits.MaxStringBytes = limits.MaxTextBytes;
    std::optional<T> body;
    try {
        body = Platform::Json::ReadText<T>(input, limits);
    } catch (const Platform::Error&) {
        return;
    }
    // Kept outside the try, so that only a refusal of the input itself counts as an answer.
    CheckRecordRoundTrip(reader, *body, limits);
}

// A state read from a save's text: written, read again and written again, the same bytes.
void CheckStateRoundTrip(std::string_view reader, const PlayerState::State& state) {
    // Callers pin the local time zone first, so that both writes and the read between them see the
    // same one.
    const std::string first = state.ToJson();
    const auto back = ReadOwnText(reader, first, [](std::string_view own) { return PlayerState::State::FromJson(own); });
    const std::string second = back.ToJson();
    if (second != first) Fail(reader, "the second write differs from the first " + Difference(first, second));
}

const Balance::GameBalance& MainBalance() {
    // Parsed on the first call and reused for all later inputs, which spares a parse per input. It
    // is const, so one input cannot change what the next one meets.
    static const Balance::GameBalance balance = [] {
        const Platform::ResourceFolder resources(BRINDLEMOOR_FUZZ_RESOURCES);
        return Balance::GameBalance::FromJson(*resources.LoadText("Balance/main"));
    }();
    return balance;
}

const Platform::IResourceFolder& ShippedResources() {
    static const Platform::ResourceFolder resources(BRINDLEMOOR_FUZZ_RESOURCES);
    return resources;
}

// Notes which outcome the store reported. The flags are set but never cleared, so each
// initialisation needs a listener of its own.
struct RecordingListener final : Platform::Services::IStoreListener {
    void OnInitialized() override { Initialized = true; }
    void OnInitializeFailed(const std::string&) override { Failed = true; }
    void OnPurchaseProcessed(const Platform::Services::StorePurchase&) override { ++Processed; }
    void OnPurchaseFailed(const std::string&, Platform::Services::PurchaseFailureReason, const std::string&) override {}
    bool Initialized = false;
    bool Failed = false;
    int Processed = 0;
};

// The id must stay the one InitializeStore asks for, "gems_small"; this fixed catalogue is used
// when the purchases file is the input under test.
constexpr std::string_view FuzzCatalogue =
    R"([{"Id": "gems_small", "PriceText": "$0.99", "Price": 0.99, "Currency": "USD"}])";

// The store's initialisation over a catalogue and a purchases file: it reports, never throws.
void InitializeStore(std::string_view reader, std::string catalogue, std::optional<std::string> purchases) {
    auto folder = std::make_shared<Platform::Services::FakeDataFolder>();
    // Written before the store is created, so that the store finds it. No value leaves the folder
    // without the file, which is a different case from an empty file made from an empty input.
    if (purchases) folder->WriteText(Platform::Services::StoreBilling::PurchasesFile, *purchases);
    // Declared ahead of the try, so that it outlives the store that was given its address and can
    // still be read below.
    RecordingListener listener;
    try {
        Platform::Services::StoreBilling billing(std::move(catalogue), folder);
        billing.Initialize({{"gems_small", Platform::Services::StoreProductType::Consumable}}, &listener);
    } catch (const std::exception& error) {
        Fail(reader, std::string("the initialisation throws instead of reporting: ") + error.what());
    }
    // Exactly one flag must be set. Equal flags mean no report at all or both at once, and since
    // they are read as soon as the store is gone, a report has to arrive before that.
    if (listener.Initialized == listener.Failed) Fail(reader, "the initialisation reports neither success nor failure");
}

}  // namespace

void CheckWav(std::string_view input) {
    std::shared_ptr<const Platform::Engine::AudioClip> clip;
    try {
        clip = Platform::Engine::AudioClip::FromWav(
            "fuzz", std::span(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
    } catch (const Platform::Error&) {
        return;
    }
    if (clip->Channels() < 1 || clip->Channels() > 2 || clip->SampleRate() <= 0) Fail("AudioClip::FromWav", "a clip of no usable format");
    for (const float sample : clip->Samples()) {
        // Written as a negated range so that NaN fails as well: every comparison with NaN is
        // false, and testing for sample < -1 or sample > 1 would let it pass.
        if (!(sample >= -1.0f && sample <= 1.0f)) Fail("AudioClip::FromWav", "a sample outside [-1, 1]");
    }
}

void CheckLocalSave(std::string_view input) {
    const QuietLogs quiet;
    const Platform::ScopedLocalTimeZone zone(FixedZone());
    // The file's bytes unscrambled with the device's key, then sorted as the start-up sorts them.
    const Platform::Services::FakeDeviceInfo device;
    const StateLogic::StateReaderWriterUtils file(device);
    // Encode works in place, so it gets a copy of the input.
    std::string text(input);
    file.Encode(text);
    Initialization::Tasks::ResolveStateTask::ClassifiedText classified;
    try {
        classified = Initialization::Tasks::ResolveStateTask::Classify(text);
    } catch (const std::exception& error) {
        Fail("ResolveStateTask::Classify", std::string("throws: ") + error.what());
    }
    if (classified.Kind != Initialization::Tasks::ResolveStateTask::TextKind::Usable) return;
    // Tested before the state is dereferenced below: the kind and the optional state have to
    // agree.
    if (!classified.Usable) Fail("ResolveStateTask::Classify", "a usable text without its state");
    CheckStateRoundTrip("LocalSave", *classified.Usable);
    // What the game writes back is read as usable again.
    std::string written = classified.Usable->ToJson();
    // The round trip above shows only that the state can be read; this shows that the start-up's
    // own sorting accepts it too.
    if (Initialization::Tasks::ResolveStateTask::Classify(written).Kind != Initialization::Tasks::ResolveStateTask::TextKind::Usable) {
        Fail("ResolveStateTask::Classify", "the state it wrote is not usable: " + Shown(written));
    }
    // The result is not compared; the call lets the sanitizers watch the scrambling of a text the
    // game wrote.
    file.Encode(written);
}

void CheckOldSave(std::string_view input) {
    const QuietLogs quiet;
    const Platform::ScopedLocalTimeZone zone(FixedZone());
    Platform::Json::Document tree;
    try {
        tree = StateMigrator::StateMigrator::ParseOldSave(input);
    } catch (const Platform::Error&) {
        return;
    }
    // An input can parse as JSON without being an old save, and there is then nothing to migrate.
    if (!StateMigrator::StateMigrator::IsOldSave(tree)) return;
    // Made outside the try: the new state comes from the shipped balance and not from the input,
    // so an error here is no refusal and must not be swallowed.
    PlayerState::State state = GameLogic::StateFactory::CreateNewState(MainBalance(), *FixedZone());
    Scripts::Utils::MathUtils::BigDouble compensation = Scripts::Utils::MathUtils::BigDouble::Zero;
    try {
        StateMigrator::StateMigrator::MigrateState(state, MainBalance(), tree, compensation, ShippedResources());
    } catch (const Platform::Error&) {
        return;
    }
    CheckStateRoundTrip("StateMigrator::MigrateState", state);
}

void CheckHttpAnswers(std::string_view input) {
    // Each call makes its own request from the same bytes, so a refusal by one type does not keep
    // the others from seeing the input.
    CheckAnswer<HttpNetwork::AuthRequest>("AuthResponseData", input);
    CheckAnswer<HttpNetwork::SaveRequest>("SaveResponse", input);
    CheckAnswer<HttpNetwork::ResolveConflictRequest>("ConflictResponseData", input);
    CheckAnswer<HttpNetwork::TestRequest>("TestResponse", input);
}

void CheckBackendBodies(std::string_view input) {
    CheckBody<HttpNetwork::AuthData>("AuthData", input);
    CheckBody<HttpNetwork::SaveRequestData>("SaveRequestData", input);
    CheckBody<HttpNetwork::ConflictRequestData>("ConflictRequestData", input);
    CheckBody<HttpNetwork::TestData>("TestData", input);
}

void CheckLocalization(std::string_view input) {
    const QuietLogs quiet;
    auto resources = std::make_shared<Support::MemoryResourceFolder>();
    // The input takes the place of a text file in the English folder, where the provider looks for
    // the language asked for below.
    resources->Add("Localization/English/fuzz.txt", std::string(input));
    auto provider = std::make_shared<Localization::ResourcesLocalesProvider>(resources, nullptr);
    Localization::LocaleTable table;
    try {
        // Read directly first, which settles whether the input is refused and gives the keys to
        // walk through, before a store is built on the same provider.
        table = provider->GetLocalization(Localization::SystemLanguage::English);
    } catch (const Platform::Error&) {
        return;
    }
    auto store = std::make_shared<Localization::Localization>(provider);
    store->SetLanguage(Localization::SystemLanguage::English);
    // Every text of the table, expanded: within the cap, however the keys nest.
    for (const auto& row : table) {
        const auto text = store->GetLocale(row.first);
        // The cap matters because nesting multiplies: with 20 texts that each name the next one
        // twice, the last text named would appear 1,048,576 times in the first.
        if (text->Locale().Value().size() > UI::Text::TextLocale::MaxExpandedLength) {
            Fail("TextLocale", "the text of " + Shown(row.first.Value().value_or("")) + " passes the cap");
        }
    }
}

void CheckSoundSettings(std::string_view input) {
    const QuietLogs quiet;
    // Left empty, so the settings are read without any sound file behind them.
    const Support::MemoryResourceFolder resources;
    Sound::SoundSettings settings;
    try {
        settings = Sound::SoundSettings::FromJson(input, resources);
    } catch (const Platform::Error&) {
        return;
    }
    for (const auto& info : settings.Sfxs()) {
        if (info.Clip.size() > Sound::SoundSettings::MaxClipsPerSfx) Fail("SoundSettings", "an effect keeps more clips than allowed");
        // An effect without clips is allowed and has nothing to play.
        if (info.Clip.empty()) continue;
        // Made anew for each effect with the same scripted 0, so the pick does not depend on how
        // many effects came before.
        Platform::ScriptedRandomSource random{0};
        if (!settings.GetSfxData(info.Id, random).Clip) Fail("SoundSettings", "an effect's clip does not play");
    }
}

void CheckPalettes(std::string_view input) {
    const QuietLogs quiet;
    // An optional lets the palettes be built inside the try and used after it.
    std::optional<VisualHelper::VisualHelper> palettes;
    try {
        palettes.emplace(VisualHelper::VisualHelper::FromJson(input));
    } catch (const Platform::Error&) {
        return;
    }
    for (const auto& world : palettes->Worlds()) {
        // The world is set before the lookups, so that the colour and the sprite are asked for in
        // each listed world in turn. Their results are dropped, since a palette may lack either.
        palettes->SetWorld(TypedEntities::WorldId(world.Id()));
        if (palettes->CurrentWorld() == nullptr) Fail("VisualHelper", "a listed world is not found: " + Shown(world.Id()));
        (void)palettes->GetColor("crowns");
        (void)palettes->GetSprite("event_banner");
    }
}

void CheckOfferIcons(std::string_view input) {
    const QuietLogs quiet;
    Support::MemoryResourceFolder resources;
    resources.Add(std::string(UI::Icons::OfferResourcesIcons::ResourcePath) + ".json", std::string(input));
    // There is no try around it: Load must answer even a broken file with an object, so a
    // Platform::Error leaving it fails the run like any other exception.
    const auto icons = UI::Icons::OfferResourcesIcons::Load(resources);
    if (!icons) Fail("OfferResourcesIcons", "Load gives no icons at all");
    for (const auto& icon : icons->Icons) {
        const auto* found = icons->Find(icon.ItemId);
        // The ids are compared and not the addresses, so a list with the same item twice passes
        // when Find gives the other entry.
        if (found == nullptr || found->ItemId != icon.ItemId) Fail("OfferResourcesIcons", "a listed item is not found");
    }
}

void CheckSpriteBorder(std::string_view input) {
    const auto border = RenderSdl::ReadSpriteBorder(input);
    if (!border) return;
    for (const float side : {border->Left, border->Bottom, border->Right, border->Top}) {
        // NaN fails both tests and infinity fails the first, while a side of 0 is accepted.
        if (!(std::isfinite(side) && side >= 0)) Fail("ReadSpriteBorder", "a side that is negative or not finite: " + Shown(input));
    }
}

void CheckNetworkOverride(std::string_view input) {
    // Trim comes first, so the address is judged without the blanks around it.
    const std::string_view candidate = Platform::Text::Trim(input);
    if (!Initialization::Tasks::InitNetworkTask::IsAllowedOverride(candidate)) return;
    // What the client sends to is the address and the method: libcurl must read it.
    const std::string url = std::string(candidate) + "/auth";
    if (!Platform::Net::ParseUrl(url)) Fail("InitNetworkTask", "an accepted address libcurl refuses: " + Shown(url));
}

void CheckSettings(std::string_view input) {
    const QuietLogs quiet;
    auto folder = std::make_shared<Platform::Services::FakeDataFolder>();
    // The file has to exist before the first store is made, as the store gets no other call before
    // Save.
    folder->WriteText(Platform::Services::KeyValueStore::FileName, input);
    const std::string name(Platform::Services::KeyValueStore::FileName);
    // Read, written, read and written again: the two writes are the same bytes.
    Platform::Services::KeyValueStore first(folder);
    first.Save();
    // A store with nothing to keep may write no file.
    if (!folder->Files().contains(name)) return;
    const std::string written = folder->Files().at(name);
    Platform::Services::KeyValueStore second(folder);
    // The bad file may already be there because the first store refused the input, so its presence
    // proves nothing. Only a bad file holding exactly the written text shows that the second store
    // refused what the first one wrote.
    if (folder->Files().contains(std::string(Platform::Services::KeyValueStore::BadFileName)) &&
        folder->Files().at(std::string(Platform::Services::KeyValueStore::BadFileName)) == written) {
        Fail("KeyValueStore", "refuses the file it wrote: " + Shown(written));
    }
    second.Save();
    if (!folder->Files().contains(name)) Fail("KeyValueStore", "the file it wrote is gone after reading it back");
    const std::string again = folder->Files().at(name);
    if (again != written) Fail("KeyValueStore", "the second write differs from the first " + Difference(written, again));
}

void CheckNotifications(std::string_view input) {
    const QuietLogs quiet;
    const Platform::ScopedLocalTimeZone zone(FixedZone());
    using Platform::Services::LocalNotifications;
    auto folder = std::make_shared<Platform::Services::FakeDataFolder>();
    // Placed before the service is created, so that the service starts from the planned
    // notifications in the input.
    folder->WriteText(LocalNotifications::FileName, input);
    LocalNotifications service(folder);
    // A copy taken before sending. A list read later would contain the new notification, and the
    // search below would then find the new id itself.
    const auto before = service.Planned();
    Platform::Services::NotificationChannel channel;
    channel.Id = "fuzz";
    // Registered before sending, under the same id "fuzz" that SendNotification names.
    service.RegisterChannel(channel);
    const Platform::Services::LocalNotification notice{
        "title", "text", "notification_small", Platform::DateTime(2026, 3, 30, 9, 0, 0, Platform::DateTimeKind::Local), ""};
    const int id = service.SendNotification(notice, "fuzz");
    // The file may hold any ids: after 2,147,483,647 the next int does not exist, so simply adding
    // one to the highest would not do.
    if (id <= 0) Fail("LocalNotifications", "a new id that is not positive: " + std::to_string(id));
    if (std::any_of(before.begin(), before.end(), [id](const auto& planned) { return planned.Id == id; })) {
        Fail("LocalNotifications", "a new id that is already planned: " + std::to_string(id));
    }
    // The file written is read back as the same plan.
    const LocalNotifications reread(folder);
    const std::string written = Platform::Json::WriteText(service.Planned());
    const std::string back = Platform::Json::WriteText(reread.Planned());
    if (back != written) Fail("LocalNotifications", "the plan read back differs " + Difference(written, back));
}

void CheckStoreBilling(std::string_view input) {
    const QuietLogs quiet;
    // The input is tried in each role separately: first as the catalogue with no purchases file,
    // then as the purchases file beside a fixed catalogue, so a refused catalogue cannot hide what
    // the purchases do.
    InitializeStore("StoreBilling catalogue", std::string(input), std::nullopt);
    InitializeStore("StoreBilling purchases.json", std::string(FuzzCatalogue), std::string(input));
}

}  // namespace Fuzz
