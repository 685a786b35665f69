/*
 * Reads and writes a tower's saved record, keyed by the tower's id. Changes are made to a record
 * in memory and the whole record is then stored, so the caller's copy replaces what was there.
 */
#include "core/catalogs/TowerSave.h"

#include "core/catalogs/RecordStore.h"
#include "core/catalogs/SaveData.h"

std::string TowerSave::KeyOf(int id) {
    return RecordStore::Key(KeyTowerDataSave, id);
}

std::optional<OwnedTower> TowerSave::Load(const TowerData& data) {
    std::optional<OwnedTower> record = RecordStore::Read<OwnedTower>(KeyOf(data.id));
    // Both numbers come from the record itself; the catalog entry supplies nothing but the id.
    if (record) SaveData::KeepRewardBelowTotal(record->currentReward, record->totalReward);
    return record;
}

void TowerSave::Save(const OwnedTower& record) {
    RecordStore::Write(GetKey(record), record);
}
std::string TowerSave::GetKey(const OwnedTower& record) {
    return KeyOf(record.id);
}

void TowerSave::Update(int count, OwnedTower& record) {
    record.count += count;
    Save(record);
}

void TowerSave::Update(int count, const TowerData& data) {
    // Reads the store directly rather than through `Load`, so the reward count is written back
    // unadjusted.
    if (std::optional<OwnedTower> record = RecordStore::Read<OwnedTower>(KeyOf(data.id))) Update(count, *record);
}

void TowerSave::UpdateReward(OwnedTower& record) {
    ++record.currentReward;
    Save(record);
}

void TowerSave::SetToZeroReward(OwnedTower& record) {
    record.currentReward = 0;
    Save(record);
}
