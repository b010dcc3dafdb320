#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/UpdateSchedule.h"
#include "engine/core/WorldStatic.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Backend;
class BackKeyHandler;
class Camera;
class Drawable;

// Something drawn over the scene (a UI canvas) that sees pointer presses before the scene does.
class PointerOverlay {
 public:
  virtual ~PointerOverlay() = default;
  virtual int OverlaySortOrder() const = 0;
  // Returns true when the press landed on the overlay and must not reach the scene.
  virtual bool HandlePointerDown(glm::vec2 screen) = 0;
  virtual void HandlePointerHeld(glm::vec2 screen) { (void)screen; }
  virtual void HandlePointerUp(glm::vec2 screen) { (void)screen; }
};

// A template copied into the scene: a function that adds components and children to a fresh
// object. Its components wake once the whole copy is built.
using Prefab = std::function<void(GameObject&)>;

struct WorldOptions {
  std::uint32_t seed = 5489u;
  // The seed was chosen to replay a run (tests, a given --seed), not drawn from the clock.
  bool seedGiven = true;
  // Fixed-step mode when set (tests, simulation); real time from the back end otherwise.
  std::optional<float> fixedDeltaTime;
  ApplicationSettings application = ApplicationSettings::FromEnvironment();
};

// One independent game world: its objects, time, input, random numbers, physics, routines,
// scenes and statics. Each thread has at most one current world.
class World {
 public:
  World(std::unique_ptr<Backend> backend, WorldOptions options);
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();
  // Unique within the process; every handle of this world's objects carries it.
  std::uint32_t id() const { return id_; }

  // One frame; see docs/ARCHITECTURE.md for the order of its phases.
  void Step();

  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, glm::vec3 position = glm::vec3(0.0f),
                          glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                          Transform* parent = nullptr, std::string name = "");
  // Removes the object (with its children) or the component at the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Removes the object (with its children) at once: OnDisable and OnDestroy run now and its
  // references read empty on return. Not from a hook of the object itself or its children.
  void DestroyImmediate(GameObject* object);
  void DontDestroyOnLoad(GameObject& object);
  GameObject* Find(const std::string& name) const;
  template <typename T>
  T* FindObjectOfType() const {
    for (const auto& object : objects_) {
      if (!object->ActiveInHierarchy() || object->IsDestroyPending()) continue;
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

  // Builds a batch of objects whose components all wake after the batch is complete, the way
  // a scene or a template is loaded. Batches nest; the outermost one wakes.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();

  Registry& registry() { return registry_; }
  TimeState& time() { return time_; }
  InputState& input() { return input_; }
  RandomGenerator& random() { return random_; }
  PhysicsWorld2D& physics() { return physics_; }
  Scheduler& scheduler() { return scheduler_; }
  WorldStatics& statics() { return statics_; }
  ApplicationSettings& application() { return options_.application; }
  SceneRegistry& scenes() { return scenes_; }
  Backend& backend() { return *backend_; }
  bool IsFixedStep() const { return options_.fixedDeltaTime.has_value(); }
  // The fixed step of the frames from the next one on (a replay steps its record's frames).
  void SetFixedStep(float seconds) { options_.fixedDeltaTime = seconds; }
  std::uint32_t Seed() const { return options_.seed; }
  bool SeedGiven() const { return options_.seedGiven; }

  bool RequestSceneLoad(int buildIndex);
  SceneInfo ActiveScene() const { return activeScene_; }
  // Builds a registered scene at once (start-up); later loads go through RequestSceneLoad.
  bool LoadSceneNow(int buildIndex);

  const std::vector<Camera*>& cameras() const { return cameras_; }
  void RegisterCamera(Camera* camera);
  void UnregisterCamera(Camera* camera);
  const std::vector<Drawable*>& drawables() const { return drawables_; }
  void RegisterDrawable(Drawable* drawable);
  void UnregisterDrawable(Drawable* drawable);
  // A focused text field takes the keyboard: while it holds it, and in the frame it lets go,
  // the keys that type and edit text (and Escape, which ends the edit) read as up for everyone
  // else (`Input::GetKeyDown`); the field reads them with `Input::GetTypingKeyDown`.
  void TakeKeyboard(Component& owner);
  void ReleaseKeyboard(const Component& owner);
  bool KeyboardTaken() const;
  // The back key's handlers (see BackKeyHandler), in the order they were enabled.
  void AddBackKeyHandler(BackKeyHandler& handler);
  void RemoveBackKeyHandler(const BackKeyHandler& handler);
  void AddOverlay(PointerOverlay* overlay);
  void RemoveOverlay(PointerOverlay* overlay);
  LayerMask raycastMask = kAllLayers & ~(LayerMask{1} << kIgnoreRaycastLayer);

 private:
  friend class GameObject;
  friend class Component;

  void SampleClock();
  void RunStarts();
  void DispatchPointer();
  void DispatchBackKey();
  void RunUpdates();
  void AddUpdatable(Component* component);
  void RemoveUpdatable(Component& component);
  void ApplyPendingSceneLoad();
  void FlushRemovals();

  void Register(Object& object);
  void Wake(GameObject& object);
  void CallEnable(Component& component);
  void CallDisable(Component& component);
  void MarkDestroyed(GameObject& object);
  void Free(GameObject& object);
  void FreeComponent(GameObject& owner, Component& component);

  std::unique_ptr<Backend> backend_;
  WorldOptions options_;
  std::uint32_t id_;
  // The world that was current when this one was made; restored when this one goes while
  // current, if it is still alive (its id tells).
  World* previousCurrent_ = nullptr;
  std::uint32_t previousId_ = 0;

  Registry registry_;
  WorldStatics statics_;
  TimeState time_;
  InputState input_;
  RandomGenerator random_;
  PhysicsWorld2D physics_;
  Scheduler scheduler_;
  SceneRegistry scenes_;
  SceneInfo activeScene_;
  std::optional<int> pendingScene_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  UpdateSchedule updates_;  // the started components with an Update, in update order
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> startBatch_;  // the queue being started; kept for its capacity
  std::vector<Ref<GameObject>> batchObjects_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Camera*> cameras_;
  std::vector<Drawable*> drawables_;  // not owning: unregistered on disable
  std::vector<PointerOverlay*> overlays_;
  Ref<GameObject> hovered_;
  Ref<Component> keyboardOwner_;
  std::uint64_t keyboardReleasedFrame_ = 0;
  std::vector<Ref<BackKeyHandler>> backKeyHandlers_;
  int batchDepth_ = 0;
};

// Removal and template copies in the game's vocabulary.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);
GameObject& Instantiate(const Prefab& prefab, glm::vec3 position = glm::vec3(0.0f),
                        glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                        Transform* parent = nullptr);

}  // namespace engine
