/*
 * Reads and writes the saved record of a gun or trap, keyed by its id. Methods that take a record
 * change it and store it whole; those that take just a catalog entry fetch the stored record first
 * and do nothing when there is none.
 */
#include "core/catalogs/WeaponSave.h"

#include "core/catalogs/RecordStore.h"
#include "core/catalogs/SaveData.h"

namespace {

constexpr float kDamageAnUpgrade = 0.3f;

}  // namespace

std::string WeaponSave::KeyOf(int id) {
    return RecordStore::Key(KeyWeaponDataSave, id);
}

std::optional<OwnedWeapon> WeaponSave::Load(const WeaponData& data) {
    std::optional<OwnedWeapon> record = RecordStore::Read<OwnedWeapon>(KeyOf(data.id));
    if (!record) return std::nullopt;
    // Must precede the next call, which compares the watched count with this new total.
    record->totalReward = data.numberToReward;
    SaveData::KeepRewardBelowTotal(record->currentReward, record->totalReward);
    return record;
}

void WeaponSave::Save(const OwnedWeapon& record) {
    RecordStore::Write(GetKey(record), record);
}
std::string WeaponSave::GetKey(const OwnedWeapon& record) {
    return KeyOf(record.id);
}

void WeaponSave::UpdateBuy(bool isOwned, OwnedWeapon& record) {
    record.isOwned = isOwned;
    Save(record);
}

void WeaponSave::UpdateUsing(bool isUsing, OwnedWeapon& record) {
    // A trap returns before the write too, so other unsaved changes in its record stay unsaved.
    if (record.weaponType != WeaponType::Gun) return;
    record.isUsing = isUsing;
    if (isUsing) *SaveData::GunIdUsing = record.id;
    Save(record);
}

void WeaponSave::Update(int count, OwnedWeapon& record) {
    record.count += count;
    Save(record);
}

void WeaponSave::Update(int count, const WeaponData& data) {
    if (std::optional<OwnedWeapon> record = RecordStore::Read<OwnedWeapon>(KeyOf(data.id))) Update(count, *record);
}

void WeaponSave::ClearData(const WeaponData& data) {
    if (std::optional<OwnedWeapon> record = RecordStore::Read<OwnedWeapon>(KeyOf(data.id))) {
        // Empties the stock alone; ownership, upgrades and reward progress stay in the record.
        record->count = 0;
        Save(*record);
    }
}

void WeaponSave::UpdateReward(OwnedWeapon& record) {
    ++record.currentReward;
    Save(record);
}

void WeaponSave::SetToZeroReward(OwnedWeapon& record) {
    record.currentReward = 0;
    Save(record);
}

void WeaponSave::Upgrade(OwnedWeapon& record, const WeaponData& data) {
    ++record.levelUpgrade;
    // Taken from the catalog's base, so levels add up without compounding: base 55 gives 16.5 a
    // level, 33 after two.
    record.damageUpgrade += data.damage * kDamageAnUpgrade;
    // Whole-number division: a magazine of 7 adds 3 rounds, and one of 1 adds none.
    record.totalMagazineUpgrade += data.magazine / 2;
    Save(record);
}
