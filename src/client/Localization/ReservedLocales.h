/*
 * Two macro lists hold the fixed keys, one row per key, and each list is expanded twice: once to
 * declare a constant per row and once to fill the vector that AllKeys returns. A new row therefore
 * gives both the constant and its place in AllKeys, with no second list to keep in step. Which
 * list a row goes in decides the constant's type, a string_view or a LocaleKey. Every row but the
 * last of a list must end in a backslash, or the macro stops there.
 */
#pragma once

// ReservedLocales: the fixed localization keys that code names. The timer patterns and the two
// flags are plain strings, the rest LocaleKeys. AllKeys() lists every one, for the content checks.

#include <string_view>
#include <vector>

#include "TypedEntities/LocaleKey.h"

// X(name, key): the plain-string keys.
#define BRINDLEMOOR_RESERVED_PLAIN_LOCALES(X) \
    X(TimerSec, "timer.sec")                  \
    X(TimerMinSec, "timer.min.sec")           \
    X(TimerHourMin, "timer.hour.min")         \
    X(TimerDayHour, "timer.day.hour")         \
    X(RankUpFlag, "main.flag.rankup")         \
    X(NewGameFlag, "main.flag.newgame")

// X(name, key): the LocaleKey keys.
#define BRINDLEMOOR_RESERVED_LOCALE_KEYS(X)                              \
    X(BpExtra, "bp.extra.reward")                                        \
    X(MissionTitle, "mission.title")                                     \
    X(Free, "price.free")                                                \
    X(BasementEventBegin, "basement.event.begin")                        \
    X(BasementEventEnter, "basement.event.enter")                        \
    X(BasementEventComplete, "basement.event.complete")                  \
    X(BasementEventExit, "basement.event.exit")                          \
    X(ProducesLabel, "produces.item")                                    \
    X(ManagesLabel, "manages.item")                                      \
    X(PerSecond, "trade.persec")                                         \
    X(PerSecondAdd, "trade.persec.add")                                  \
    X(CaravanMessage, "caravan.message")                                 \
    X(Cards, "managerinfo.totle")                                        \
    X(CaravanFreeMessage, "caravan.freemessage")                         \
    X(NumberX, "number.x")                                               \
    X(ItemNumberX, "item.number.x")                                      \
    X(RawNumber, "raw.number")                                           \
    X(RankX, "rank.x")                                                   \
    X(RankProgress, "rank.progress")                                     \
    X(Privacy, "settings.privacy.url")                                   \
    X(Terms, "settings.terms.url")                                       \
    X(LanguageKey, "language.key")                                       \
    X(SortRarity, "managers.sort.rarity")                                \
    X(SortLevel, "managers.sort.level")                                  \
    X(SortUpgrade, "managers.sort.upgrade")                              \
    X(OwnMission, "missions.own")                                        \
    X(CollectMission, "missions.collect")                                \
    X(UpgradedMission, "missions.upgrade")                               \
    X(TradeMission, "missions.trade")                                    \
    X(UnlockMission, "missions.unlock")                                  \
    X(SpendMission, "missions.spend")                                    \
    X(LevelLocale, "level.x")                                            \
    X(TimeWrapUse, "timewrap.use")                                       \
    X(CardsRawVal, "cards.rawval")                                       \
    X(CardsChance, "cards.chance")                                       \
    X(IndustryPurchase, "industry.purchase")                             \
    X(IndustryProgress, "industry.progress")                             \
    X(IndustryUnlock, "industry.unlock")                                 \
    X(EventCardsLocale, "event.cardreward.desc")                         \
    X(EventSubText, "event.rewarditem.subtext")                          \
    X(NotificationAdRewardHeader, "notification.ad.header")              \
    X(NotificationAdRewardMessage, "notification.ad.message")            \
    X(NotificationMissionHeader, "notification.mission.header")          \
    X(NotificationMissionMessage, "notification.mission.message")        \
    X(NotEnoughScience, "nomana.subheader")                              \
    X(ExitDialogMessage, "exitdialog.message")                           \
    X(NoAdsMessage, "noads.message")                                     \
    X(AlertOk, "alert.OK")                                               \
    X(AlertCancel, "alert.CANCEL")                                       \
    X(PurchaseError, "purchase.error.message")                           \
    X(ProductionAlertMessage, "productionalert.message")                 \
    X(NotificationEventStartHeader, "notification.event.start.header")   \
    X(NotificationEventStartMessage, "notification.event.start.message") \
    X(NotificationEventEndHeader, "notification.event.end.header")       \
    X(NotificationEventEndMessage, "notification.event.end.message")     \
    X(NotificationMissionEndHeader, "notification.mission.end.header")   \
    X(NotificationMissionEndMessage, "notification.mission.end.message") \
    X(NotificationChestHeader, "notification.chest.header")              \
    X(NotificationChestMessage, "notification.chest.message")            \
    X(ManagerRarity, "manager.rarity")                                   \
    X(ResourceLabel, "rewards.resource")                                 \
    X(TradeSave, "trade.save")                                           \
    X(Video, "adreward.video")                                           \
    X(SomeOfOther, "some.of.other")                                      \
    X(ConditionConcrete, "condition.concrete")                           \
    X(OfferProfit, "offer.profit")

namespace Localization {

// Holds the constants as static members, so no object of it is needed. Both lists expand into this
// one struct, so a name may appear only once across the two; a repeated name does not compile. A
// repeated key text does compile, and AllKeys would then return it twice. The two list macros stay
// defined in any file that includes this header, while the row macros are undefined right after
// use.
struct ReservedLocales final {
// Turns a row into a constant: X(TimerSec, "timer.sec") declares a string_view named TimerSec
// holding "timer.sec". Being constexpr, the plain keys can be used in constant expressions. The
// LocaleKey rows become inline static objects instead, so X(Free, "price.free") declares a
// LocaleKey named Free, and all source files that include the header share that one object.
#define BRINDLEMOOR_RESERVED_PLAIN(name, key) static constexpr std::string_view name = key;
    // Passes the row macro by name; the list then applies it to each of its rows.
    BRINDLEMOOR_RESERVED_PLAIN_LOCALES(BRINDLEMOOR_RESERVED_PLAIN)
#undef BRINDLEMOOR_RESERVED_PLAIN
#define BRINDLEMOOR_RESERVED_KEY(name, key) inline static const TypedEntities::LocaleKey name{key};
    BRINDLEMOOR_RESERVED_LOCALE_KEYS(BRINDLEMOOR_RESERVED_KEY)
#undef BRINDLEMOOR_RESERVED_KEY

    // Every key above, plain ones first, in declaration order.
    static std::vector<std::string_view> AllKeys() {
// Keeps only the key text of a row and drops its name. The comma is part of the expansion, so the
// rows of both lists join into one initializer; the one left after the last row is allowed in a
// braced list.
#define BRINDLEMOOR_RESERVED_TEXT(name, key) key,
        // The views point at the string literals in the rows, not into the LocaleKey objects, so
        // they stay valid for the whole run and do not depend on those objects having been
        // constructed yet. Each call builds a new vector, starting with "timer.sec" and ending
        // with "offer.profit".
        return {BRINDLEMOOR_RESERVED_PLAIN_LOCALES(BRINDLEMOOR_RESERVED_TEXT)
                    BRINDLEMOOR_RESERVED_LOCALE_KEYS(BRINDLEMOOR_RESERVED_TEXT)};
#undef BRINDLEMOOR_RESERVED_TEXT
    }
};

}  // namespace Localization
