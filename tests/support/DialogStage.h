#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/framework/UIManager.h"

namespace test {

// Part of the shipped "Game" scene, instantiated into the active scene as it ships: the top-level objects
// in `objects` and, of its "Canvas", only the children in `canvasChildren` (each named by its name or, for
// a prefab instance, its template). Answers the canvas, or none (with a failure) when the scene lacks it.
inline engine::SceneObject* InstantiateGameScene(const std::set<std::string>& objects,
                                                 const std::set<std::string>& canvasChildren) {
    auto game = engine::Resources::Load<engine::Template>("Scenes/Game");
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    EXPECT_TRUE(game && scene) << "no \"Game\" scene to take the objects from";
    if (!game || !scene) return nullptr;

    auto key = [](const nlohmann::json& node) {
        return node.value("name", node.value("template", std::string()));
    };
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& node : game->Json().at("objects")) {
        if (!objects.contains(key(node))) continue;
        kept.push_back(node);
        if (key(node) != "Canvas") continue;
        nlohmann::json children = nlohmann::json::array();
        for (const auto& child : node.value("children", nlohmann::json::array()))
            if (canvasChildren.contains(key(child))) children.push_back(child);
        kept.back()["children"] = children;
    }
    EXPECT_EQ(kept.size(), objects.size()) << "the \"Game\" scene lacks some of the objects asked for";
    const int before = scene->RootCount();
    engine::Template::FromJson(game->Path(), {{"objects", kept}})->InstantiateScene(scene);
    for (int i = before; i < scene->RootCount(); ++i)
        if (scene->Root(i)->Name() == "Canvas") return scene->Root(i);
    ADD_FAILURE() << "the \"Game\" scene has no \"Canvas\"";
    return nullptr;
}

// The least of a game screen that dialogs need, as the shipped "Game" scene describes it: its main camera,
// its sound manager and its canvas with only the two full-screen roots the dialog manager opens windows
// under (none of the board, the tower or the main screen).
struct DialogStage {
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* dialogRoot = nullptr;
    engine::SceneObject* topViewRoot = nullptr;

    static DialogStage Build() {
        DialogStage s;
        s.canvas =
            InstantiateGameScene({"Main Camera", "SoundManager", "Canvas"}, {"DialogRoot", "TopViewRoot"});
        if (!s.canvas) return s;
        s.dialogRoot = s.canvas->FindChild("DialogRoot");
        s.topViewRoot = s.canvas->FindChild("TopViewRoot");
        EXPECT_TRUE(s.dialogRoot && s.topViewRoot) << "the \"Game\" scene's canvas lacks a dialog root";
        game::UIManager::GetInstance().InitUI(s.dialogRoot, s.topViewRoot);
        return s;
    }
};

}  // namespace test
