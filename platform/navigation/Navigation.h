#pragma once
// The navigation module: builds the navigation mesh from the scene's static colliders when a
// scene has loaded (or when an agent first needs it) and walks every NavMeshAgent over it
// with Detour's crowd, once per frame after the late frame ticks.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/math/Types.h"
#include "platform/navigation/NavMeshSettings.h"

class dtCrowd;
struct dtCrowdAgentParams;

namespace ragbox {

class Engine;
class NavMesh;
class NavMeshAgent;

class Navigation final : public EngineModule {
public:
    explicit Navigation(Engine& engine);
    ~Navigation() override;

    /// The navigation of `engine`, or null when it is not installed.
    static Navigation* find(Engine& engine);
    /// Installs the physics module if needed, registers the navigation types and adds the
    /// module (once).
    static Navigation& install(Engine& engine);

    /// Settings the next build uses.
    NavMeshSettings settings;

    /// Builds the mesh now; false (with a logged warning) when the scene gives none.
    bool rebuild();
    /// The current mesh, built first if it never was; null when the scene gives none.
    NavMesh* mesh();
    /// Whether `point` lies within reach of the mesh.
    bool nearMesh(const Vector3& point);

    void animate(float deltaSeconds) override;
    void sceneUnloading() override;
    void sceneLoaded() override;

    // Called by the agents.
    void addAgent(NavMeshAgent& agent);
    void removeAgent(NavMeshAgent& agent);
    /// Puts an agent back on the mesh where its object now is.
    bool replace(NavMeshAgent& agent);

private:
    bool ensureCrowd();
    void resetCrowd(int capacity);
    bool place(NavMeshAgent& agent);
    void unplace(NavMeshAgent& agent);
    void requestTarget(NavMeshAgent& agent);
    void syncParameters(NavMeshAgent& agent);
    void beforeUpdate(NavMeshAgent& agent);
    void afterUpdate(NavMeshAgent& agent, float deltaSeconds);
    void turn(NavMeshAgent& agent, const Vector3& velocity, float deltaSeconds);
    void halt(NavMeshAgent& agent);
    float remainingOf(NavMeshAgent& agent) const;
    dtCrowdAgentParams parametersOf(const NavMeshAgent& agent) const;

    Engine& engine_;
    std::unique_ptr<NavMesh> mesh_;
    bool built_ = false;
    dtCrowd* crowd_ = nullptr;
    int capacity_ = 0;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace ragbox
