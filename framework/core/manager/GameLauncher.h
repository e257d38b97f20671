#pragma once
// A component that runs framework pieces outside the game's start-up, for an author who places
// it on a scene object: a resource manager of the asset-bundle pipeline, a private event bus, a
// bare stage named "test" and a step pipe with timers, a barrier and a method step. It uses no
// game manager, no services and no stage manager; nothing in the game creates it.
//
// When created: the manager, the bus and the stage (which takes IT_Stage_GetState over from any
// stage made before it). Before the first frame: the pipe, by (lane, column)
//   lane 0: 1 empty step, 3 a 0.5 s timer         (Start spreads the barrier to 4)
//   lane 1: 0 a 0.5 s timer, 2 a 2.5 s timer, 4 the barrier, 5 an empty step, 6 a method that
//           creates a cube ("Cube") in the scene
// is started and its layout written to the error log, and a 3 s timer of the scaled time
// manager writes the resource manager's contents (ResourceManager::Test_ShowInfo). Each frame:
// the scaled time manager, the resource manager and the pipe, in this order; each fixed step
// the fixed-step frame functions (FastFrameManager).

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/event/EventBus.h"
#include "framework/core/pipe/ThreadNetPipe.h"
#include "framework/core/resource/ResourceManager.h"
#include "framework/core/resource/SIResource.h"
#include "framework/core/stage/StageBase.h"

class GameLauncher : public engine::MonoBehaviour {
public:
    ~GameLauncher() override;

    ResourceManager& manager() const { return *mManager; }
    StageBase& testStage() const { return *mTestStage; }
    ThreadNetPipe& pipe() const { return *m_Handler; }
    EventBus& bus() const { return *mBus; }

    // Reads the bundle's main asset and does nothing with it.
    static void ExtractImageAsync(const ResourceBundle& bundle);

    engine::Ref<engine::Material> m1;
    engine::Ref<engine::Material> m2;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override {}

private:
    void BuildPipe();

    std::unique_ptr<ResourceManager> mManager;
    std::unique_ptr<StageBase> mTestStage;
    std::shared_ptr<SIResourceInterface> mCollection1;
    std::shared_ptr<SIResourceInterface> mCollection2;
    std::shared_ptr<SIResourceBinary> mCollectionData;
    std::unique_ptr<ThreadNetPipe> m_Handler;
    std::shared_ptr<EventBus> mBus;

public:
    BOOST_DESCRIBE_CLASS(GameLauncher, (engine::MonoBehaviour), (m1, m2), (), ())
};
