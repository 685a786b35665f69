/*
 * Tests the search for components by an interface they implement, within one scene or across the
 * open ones. Two scenes are loaded with swings that are active, switched off or under a parent
 * that is switched off, and one more swing is kept across loads. Each search is then compared by
 * object name, in the order found.
 */
#include "core/helpers/InterfaceService.h"

#include <gmock/gmock.h>

#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace {

using Quenda::Crandle::InterfaceService;

class IUsable {
public:
    virtual ~IUsable() = default;
};

// Inherits from both, so one object can be attached as a component and found as an IUsable.
class Swing : public Component, public IUsable {};

class InterfaceServiceTest : public EngineTest {
protected:
    /// The names of the objects that carry what was found.
    static std::vector<std::string> Names(const std::vector<Ref<IUsable>>& found) {
        std::vector<std::string> names;
        // IUsable knows nothing of objects, so the name is reached through the Swing, the one
        // implementer here.
        for (const Ref<IUsable>& usable : found) names.push_back(usable.As<Swing>()->Object().Name());
        return names;
    }
};

TEST_F(InterfaceServiceTest, FindsImplementersUnderTheRootsOfOneSceneOrAll) {
    Scenes::Define("garden", [](Scene& scene) {
        SceneObject& root = scene.AddRoot("yard");
        root.AddChild("swing").Add<Swing>();
        SceneObject& shed = root.AddChild("shed");
        shed.AddChild("old swing").Add<Swing>();
        // The old swing itself stays switched on; its parent alone makes it inactive, and a search
        // for active ones must leave it out.
        shed.SetActive(false);
        scene.AddRoot("hidden swing").Add<Swing>().Object().SetActive(false);
    });
    Scenes::Define("house", [](Scene& scene) { scene.AddRoot("rocker").Add<Swing>(); });
    const Ref<Scene> garden = Scenes::Load("garden");
    const Ref<Scene> house = Scenes::Load("house");
    Step();
    Scenes::KeepAcrossLoads(SceneObject::Create("kept swing").Add<Swing>().Object());
    Scenes::SetActive(house);

    EXPECT_THAT(Names(InterfaceService::FindOnActiveScene<IUsable>(false)), testing::ElementsAre("rocker"));
    EXPECT_THAT(Names(InterfaceService::FindOnScene<IUsable>(*garden, false)), testing::ElementsAre("swing"));
    EXPECT_THAT(Names(InterfaceService::FindOnScene<IUsable>(*garden, true)),
                testing::ElementsAre("swing", "old swing", "hidden swing"));
    // The results follow the order in which the scenes were loaded. The kept swing is active but
    // isn't among them.
    EXPECT_THAT(Names(InterfaceService::FindOnAllScenes<IUsable>(false)), testing::ElementsAre("swing", "rocker"));
}

}  // namespace
