#pragma once

#include "core/level/LevelManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/world/WorldFixture.h"

/// The yard with a level runtime that lists the characters the props look at.
class PropsWorld : public WorldFixture {
protected:
    PropsWorld() { level = &SceneObject::Create("level").Add<LevelManager>(); }

    /// A character with a usable-object sensor, registered with the level.
    Character& Walker(Role role, Vec3 position) {
        Character& character = SpawnUser(role, position);
        level->characters.emplace_back(&character);
        if (HasRole(role, Role::Manual)) level->player = &character;
        return character;
    }

    /// A flat sprite `size` across, lying on the floor at `center`.
    static SpriteRenderer& FloorSprite(SceneObject& parent, std::string name, Vec3 center, float size) {
        SceneObject& object = parent.AddChild(std::move(name));
        object.SetPosition(center);
        object.SetEuler({90, 0, 0});
        object.SetLocalScale(size);
        return object.Add<SpriteRenderer>();
    }

    /// The active objects of that name anywhere in the active scene.
    static int CountActive(std::string_view name) {
        int count = 0;
        for (const SceneObject* root : Scenes::Active().Roots()) count += CountUnder(*root, name);
        return count;
    }

    static int CountUnder(const SceneObject& object, std::string_view name) {
        if (!object.IsActiveInHierarchy()) return 0;
        int count = object.Name() == name ? 1 : 0;
        for (const SceneObject* child : object.Children()) count += CountUnder(*child, name);
        return count;
    }

    Ref<LevelManager> level;
};
