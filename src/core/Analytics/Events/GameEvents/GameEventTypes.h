#pragma once

// The type values that choose the names of the table-named game events.

namespace NewLogic::Analytics::Events::GameEvents {

enum class CaravanEventType : int { Show = 0, Open = 1, Get = 2 };

enum class EventStatEventType : int { FirstStart = 0, Enter = 1, Exit = 2, ClaimReward = 3 };

enum class MissionEventType : int { Get = 0, Complete = 1, ReceiveReward = 2 };

enum class NoResourceType : int { NoMana = 0, PurchaseNoMana = 1, NoHard = 2, NoHardToShop = 3 };

enum class FSEType : int { IntroStart = 0, GDRPShow = 1, GDRPAccept = 2, IntroEnd = 3 };

}  // namespace NewLogic::Analytics::Events::GameEvents
