#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/catalogs/OwnedItems.h"
#include "core/catalogs/SkinData.h"

/// The saved records of skins, "skin_data_save_{id}". Every change is stored at once.
class SkinSave {
public:
    static constexpr std::string_view KeySkinDataSave = "skin_data_save";

    /// The record, brought up to the catalog's count of videos; none when the skin has none. Not stored.
    static std::optional<OwnedSkin> Load(const SkinData& data);
    static void Save(const OwnedSkin& record);
    static std::string GetKey(const OwnedSkin& record);

    static void UpdateBuy(bool isOwned, OwnedSkin& record);
    /// Does not take the flag off the other skins.
    static void UpdateUsing(bool isUsing, OwnedSkin& record);
    static void UpdateReward(OwnedSkin& record);
    static void SetToZeroReward(OwnedSkin& record);
    static bool IsGetReward(const OwnedSkin& record) { return record.currentReward == record.totalReward; }
    /// From the stored record as it stands.
    static bool IsOwned(const SkinData& data);

private:
    static std::string KeyOf(int id);
};
