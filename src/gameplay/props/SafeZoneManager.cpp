/*
 * Polls the player's role and disguise every frame and switches the safe zones and red-zone
 * renderers together when the wanted state differs from the current one. The player is looked up
 * again only when the held reference is empty.
 */
#include "gameplay/props/SafeZoneManager.h"

#include "core/level/LevelManager.h"
#include "engine/render/Renderer.h"
#include "gameplay/characters/Character.h"
#include "gameplay/disguise/Transformation.h"
#include "gameplay/props/RedZone.h"
#include "gameplay/props/SafeZone.h"

void SafeZoneManager::OnCreated() {
    if (safeZones.empty()) safeZones = Object().GetAllInChildren<SafeZone>(Search::IncludeInactive);
    if (redZones.empty()) {
        for (const Ref<RedZone>& zone : Object().GetAllInChildren<RedZone>(Search::IncludeInactive)) {
            if (const Ref<Renderer> shown = zone->Object().GetInChildren<Renderer>(Search::IncludeInactive)) {
                redZones.push_back(shown);
            }
        }
    }
}

void SafeZoneManager::OnFrame() {
    if (!player) {
        if (!LevelManager::Instance) return;
        player = LevelManager::Instance->player;
        // The disguise is fetched together with the player, so the two references belong to the
        // same character.
        transformation = player ? player->Transformation : Ref<::Transformation>();
    }
    if (!player) {
        SetActiveSafeZones(false);
        return;
    }
    if (!HasRole(player->Role(), Role::Seeker) && transformation) {
        SetActiveSafeZones(transformation->IsTransformed());
    } else {
        SetActiveSafeZones(false);
    }
}

void SafeZoneManager::SetActiveSafeZones(bool active) {
    // Reading the first red zone's real flag also catches a change made elsewhere. Without red
    // zones `shown_` starts true, so a first request to hide still goes through.
    const bool current = !redZones.empty() && redZones.front() ? redZones.front()->Enabled() : shown_;
    if (current == active) return;
    shown_ = active;
    for (const Ref<Renderer>& zone : redZones) {
        if (zone) zone->SetEnabled(active);
    }
    for (const Ref<SafeZone>& zone : safeZones) {
        if (zone) zone->SetActive(active);
    }
}
