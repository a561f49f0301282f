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

// The least of a game screen that dialogs need, as the shipped "Game" scene describes it: its main camera,
// its sound manager and its canvas with only the two full-screen roots the dialog manager opens windows
// under (none of the board, the tower or the main screen).
struct DialogStage {
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* dialogRoot = nullptr;
    engine::SceneObject* topViewRoot = nullptr;

    static DialogStage Build() {
        DialogStage s;
        auto game = engine::Resources::Load<engine::Template>("Scenes/Game");
        engine::Scene* scene = engine::SceneManager::ActiveScene();
        EXPECT_TRUE(game && scene) << "no \"Game\" scene to take the dialog stage from";
        if (!game || !scene) return s;

        const std::set<std::string> kept = {"Main Camera", "SoundManager", "Canvas"};
        const std::set<std::string> roots = {"DialogRoot", "TopViewRoot"};
        nlohmann::json objects = nlohmann::json::array();
        for (const auto& node : game->Json().at("objects")) {
            if (!kept.contains(node.value("name", std::string()))) continue;
            objects.push_back(node);
            if (node.value("name", std::string()) != "Canvas") continue;
            nlohmann::json children = nlohmann::json::array();
            for (const auto& child : node.value("children", nlohmann::json::array()))
                if (roots.contains(child.value("name", std::string()))) children.push_back(child);
            objects.back()["children"] = children;
        }
        const int before = scene->RootCount();
        engine::Template::FromJson(game->Path(), {{"objects", objects}})->InstantiateScene(scene);
        for (int i = before; i < scene->RootCount(); ++i)
            if (scene->Root(i)->Name() == "Canvas") s.canvas = scene->Root(i);
        EXPECT_TRUE(s.canvas) << "the \"Game\" scene has no \"Canvas\"";
        if (!s.canvas) return s;
        s.dialogRoot = s.canvas->FindChild("DialogRoot");
        s.topViewRoot = s.canvas->FindChild("TopViewRoot");
        EXPECT_TRUE(s.dialogRoot && s.topViewRoot) << "the \"Game\" scene's canvas lacks a dialog root";
        game::UIManager::GetInstance().InitUI(s.dialogRoot, s.topViewRoot);
        return s;
    }
};

}  // namespace test
