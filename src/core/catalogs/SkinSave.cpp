/*
 * Reads and writes a skin's saved record through the record store, under a key built from the
 * skin's id. The update methods change the caller's record in place and then store the whole of
 * it, so a stale copy overwrites newer fields.
 */
#include "core/catalogs/SkinSave.h"

#include "core/catalogs/RecordStore.h"
#include "core/catalogs/SaveData.h"

std::string SkinSave::KeyOf(int id) {
    return RecordStore::Key(KeySkinDataSave, id);
}

std::optional<OwnedSkin> SkinSave::Load(const SkinData& data) {
    std::optional<OwnedSkin> record = RecordStore::Read<OwnedSkin>(KeyOf(data.id));
    if (!record) return std::nullopt;
    // The catalog's total goes in first because the next call measures the watched count against
    // it.
    record->totalReward = data.numberToReward;
    SaveData::KeepRewardBelowTotal(record->currentReward, record->totalReward);
    return record;
}

void SkinSave::Save(const OwnedSkin& record) {
    RecordStore::Write(GetKey(record), record);
}
std::string SkinSave::GetKey(const OwnedSkin& record) {
    return KeyOf(record.id);
}

void SkinSave::UpdateBuy(bool isOwned, OwnedSkin& record) {
    record.isOwned = isOwned;
    Save(record);
}

void SkinSave::UpdateUsing(bool isUsing, OwnedSkin& record) {
    record.isUsing = isUsing;
    // Taking a skin off leaves the shared id as it was; putting one on replaces it.
    if (isUsing) *SaveData::SkinIdUsing = record.id;
    Save(record);
}

void SkinSave::UpdateReward(OwnedSkin& record) {
    ++record.currentReward;
    Save(record);
}

void SkinSave::SetToZeroReward(OwnedSkin& record) {
    record.currentReward = 0;
    Save(record);
}

bool SkinSave::IsOwned(const SkinData& data) {
    const std::optional<OwnedSkin> record = RecordStore::Read<OwnedSkin>(KeyOf(data.id));
    return record && record->isOwned;
}
