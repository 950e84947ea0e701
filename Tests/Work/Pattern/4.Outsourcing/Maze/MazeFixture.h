#pragma once
#include <initializer_list>
#include <map>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Work/Scripts/Common/Maze/MazeController.h"
#include "Work/Scripts/Common/Maze/MazeNode.h"

namespace MazeTest {

using MyProject::MazeNode;

// Nodes by one-letter name under one root, linked both ways as every builder links them.
struct Graph {
    Platform::Node* root = Platform::Node::Create("Maze");
    std::map<char, MazeNode*> nodes;

    MazeNode* Add(char name, glm::vec3 at) {
        Platform::Node* n = Platform::Node::Create(std::string(1, name), root);
        n->SetLocalPosition(at);
        return nodes[name] = n->AddComponent<MazeNode>();
    }
    void Link(char a, char b) {
        nodes.at(a)->NextNodes.emplace_back(nodes.at(b));
        nodes.at(b)->NextNodes.emplace_back(nodes.at(a));
    }
    MazeNode* operator[](char name) const { return nodes.at(name); }
    // The nodes named by the letters, in order.
    std::vector<MazeNode*> List(const std::string& names) const {
        std::vector<MazeNode*> out;
        for (char c : names) out.push_back(nodes.at(c));
        return out;
    }
    // The counts the controller gives when it starts: places in hierarchy order, links from start.
    void CountFrom(char start) {
        int number = 0;
        for (MazeNode* node : root->GetComponentsInChildren<MazeNode>()) node->number = number++;
        auto* controller = root->AddComponent<MyProject::MazeController>();
        controller->SetEnabled(false);
        controller->StartNode = nodes.at(start);
        controller->CalcStepFromStart();
    }
};

// "SAB" for a list of nodes, by their node names.
inline std::string Names(const std::vector<MazeNode*>& list) {
    std::string out;
    for (const MazeNode* node : list) out += node ? node->GetNode()->Name() : "-";
    return out;
}

// One finger as the device reports it: each report at a world point seen through the camera, then a frame.
struct Finger {
    Platform::Engine& engine;
    Platform::Camera* camera;
    glm::vec3 at{};

    void Push(Platform::InputEvent::Type type) {
        Platform::InputEvent e;
        e.type = type;
        e.pointerId = 0;
        const glm::vec3 p = camera->WorldToScreenPoint(at);
        e.position = {p.x, p.y};
        engine.GetSystem<Platform::InputEventQueue>().Push(e);
        engine.Step();
    }
    void Down(glm::vec3 point) {
        at = point;
        Push(Platform::InputEvent::Type::PointerDown);
    }
    // Moves through the points in turn, 20 reports to each, holding the finger down.
    void SlideThrough(const std::vector<glm::vec3>& points) {
        for (glm::vec3 to : points) {
            const glm::vec3 from = at;
            for (int i = 1; i <= 20; ++i) {
                at = from + (to - from) * (static_cast<float>(i) / 20.0f);
                Push(Platform::InputEvent::Type::PointerMove);
            }
        }
    }
    void Up() { Push(Platform::InputEvent::Type::PointerUp); }
};

}  // namespace MazeTest
