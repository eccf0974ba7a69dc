#pragma once

#include <string_view>

// The row types of the settings and original documents: the text of a row's first attribute, `Type`. The
// value attributes each type carries follow it in this order (ValueAttributeCount tells how many).
namespace quaystead::row_type {

// Item buildings: radius (`Scope`), the four item families (`GHI`, `TOI`, `HAI`, `LOI`), island-wide
// (`Area`).
inline constexpr std::string_view kTradeUnion = "GHR";     // Handelskammer
inline constexpr std::string_view kTownHall = "TOR";       // Rathaus
inline constexpr std::string_view kHarbourOffice = "HAR";  // Hafenmeisterei
inline constexpr std::string_view kArcticLodge = "LOR";    // Quartier Arktis

// Goods control: one value each, except the kontor.
inline constexpr std::string_view kKontor = "KON";       // kontor: storage of level 1 and its loading ramps
inline constexpr std::string_view kWarehouse = "MAG";    // Magazin: the logistic ramps the panel changes
inline constexpr std::string_view kPier = "ANL";         // Anlegestelle: loading speed
inline constexpr std::string_view kDepot = "DEP";        // depot storage
inline constexpr std::string_view kOilDepot = "DOL";     // Öldepot storage
inline constexpr std::string_view kOilHarbour = "OEL";   // Ölhafen storage
inline constexpr std::string_view kHarbourArea = "HAB";  // Hafenbereich: range of the harbour buildings

// Public service: one `Distance` per building, rows numbered by `Pos` 0 to 31.
inline constexpr std::string_view kPublicService = "PSB";
// The all-buildings row (`Pos` 32): the value (`Range`) and whether it is in force (`Status`).
inline constexpr std::string_view kAllBuildings = "ALL";

}  // namespace quaystead::row_type
