/*
 * Runs one world: it owns the game objects, drives them through Step once a frame, and keeps the
 * per-thread pointers through which Ref, Time and Input find the current world. Work is put off
 * between the stages of an object's life: batchObjects_ delays Awake until a prefab or scene is
 * built, startQueue_ delays Start to the next start phase, and destroyQueue_ delays freeing to
 * FlushRemovals. These lists hold Refs, so an entry whose object is already gone reads as empty
 * and is skipped. A freed object is recognised by its zeroed handle until it is erased from
 * objects_.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <mutex>
#include <unordered_set>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/input/BackKeyHandler.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
thread_local World* gCurrent = nullptr;
std::atomic<std::size_t> gNextStaticId{0};
// Starts at 1 because 0 stands for "no world" in previousId_ and in a default Handle.
std::atomic<std::uint32_t> gNextWorldId{1};

// The ids of the worlds alive now, so that a world going away never makes a gone one current.
std::mutex gLiveWorldsMutex;
// Built on first use, so it is ready even for a world made during static initialisation. Callers
// hold gLiveWorldsMutex, since worlds on several threads share the set.
std::unordered_set<std::uint32_t>& LiveWorlds() {
  static std::unordered_set<std::uint32_t> ids;
  return ids;
}
void SetAlive(std::uint32_t id, bool alive) {
  const std::lock_guard lock(gLiveWorldsMutex);
  if (alive) {
    LiveWorlds().insert(id);
  } else {
    LiveWorlds().erase(id);
  }
}
bool IsAlive(std::uint32_t id) {
  const std::lock_guard lock(gLiveWorldsMutex);
  return LiveWorlds().count(id) != 0;
}
}  // namespace

namespace detail {
constinit thread_local const Registry* tCurrentRegistry = nullptr;
constinit thread_local WorldStatics* tCurrentStatics = nullptr;
}  // namespace detail

namespace {
// The three pointers change together here; setting gCurrent alone would leave Refs resolving
// against another world's registry.
void MakeCurrent(World* world) {
  gCurrent = world;
  detail::tCurrentRegistry = world != nullptr ? &world->registry() : nullptr;
  detail::tCurrentStatics = world != nullptr ? &world->statics() : nullptr;
}
}  // namespace

std::size_t WorldStatics::NextId() {
  return gNextStaticId.fetch_add(1);
}

// registry_ reads id_ and random_ reads options_.seed, so id_ and options_ must be declared before
// them in the class: declaration order, not this list, decides. The seed comes from options_
// because the parameter has been moved from.
World::World(std::unique_ptr<Backend> backend, WorldOptions options)
    : backend_(std::move(backend)),
      options_(std::move(options)),
      id_(gNextWorldId.fetch_add(1)),
      registry_(id_),
      random_(options_.seed) {
  // The id is kept beside the pointer because the earlier world may be gone by the time this one
  // ends; the destructor checks the id before it uses the pointer.
  previousCurrent_ = gCurrent;
  previousId_ = gCurrent != nullptr ? gCurrent->id_ : 0;
  SetAlive(id_, true);
  MakeCurrent(this);
}

World::World(WorldOptions options)
    : World(std::make_unique<HeadlessBackend>(), std::move(options)) {}

// Example: A is created, then B. Destroying B makes A current again. Destroying A first leaves B
// current, and when B goes later, A's id is no longer alive, so the thread ends with no world.
World::~World() {
  // Afterwards the world that was current stays so; when that is this one, the one before it
  // comes back if it is still alive, and otherwise no world is current.
  World* const outer = gCurrent == this ? previousCurrent_ : gCurrent;
  const std::uint32_t outerId =
      gCurrent == this ? previousId_ : (gCurrent != nullptr ? gCurrent->id_ : 0);
  // Tear down while this world is current, so hooks and references resolve here.
  MakeCurrent(this);
  // Only roots are marked, as MarkDestroyed walks down to the children. A root that was already
  // pending is queued twice, and the second entry reads empty.
  for (const auto& object : objects_) {
    if (object->transform().Parent() == nullptr) MarkDestroyed(*object);
  }
  FlushRemovals();
  SetAlive(id_, false);
  MakeCurrent(outerId != 0 && IsAlive(outerId) ? outer : nullptr);
}

World& World::Current() {
  assert(gCurrent != nullptr && "no world on this thread");
  return *gCurrent;
}

World* World::CurrentOrNull() {
  return gCurrent;
}

// ---- the frame -------------------------------------------------------------------------------

void World::Step() {
  input_.BeginFrame();
  backend_->PollInput(input_);
  SampleClock();
  RunStarts();
  DispatchPointer();
  DispatchBackKey();
  RunUpdates();
  scheduler_.ResumeFrame(time_.time, time_.realtimeSinceStartup);
  // Loaded between the updates and the render, so this frame already draws the new scene. Its
  // Awake calls run now, but its Start calls wait for the next Step because RunStarts has passed.
  ApplyPendingSceneLoad();
  backend_->Render(*this);
  scheduler_.ResumeEndOfFrame();
  // After the end-of-frame resumes, so objects destroyed during the frame can still be reached
  // there.
  FlushRemovals();
  if (backend_->QuitRequested()) options_.application.quitRequested = true;
}

// Advance clamps the frame time but realtimeSinceStartup keeps the full amount: after a stall of
// 0.5 s with the default maximum, the frame time is 1/3 s while real time moves on by 0.5 s.
void World::SampleClock() {
  if (options_.fixedDeltaTime) {
    time_.realtimeSinceStartup += *options_.fixedDeltaTime;
    time_.Advance(*options_.fixedDeltaTime);
    return;
  }
  const double now = backend_->Now();
  const double elapsed = now - time_.realtimeSinceStartup;
  time_.realtimeSinceStartup = now;
  // The first frame gets a zero delta, so the time spent before it does not count. The subtraction
  // is done in double and only the small result is narrowed to float.
  time_.Advance(time_.frameCount == 0 ? 0.0f : static_cast<float>(elapsed));
}

void World::RunStarts() {
  // Components that become active while starting are started in the same phase.
  while (!startQueue_.empty()) {
    // Swapping lets Start queue more components without disturbing the list being walked; the
    // outer loop then picks them up.
    startBatch_.swap(startQueue_);
    for (const Ref<Component>& ref : startBatch_) {
      Component* c = ref.Get();
      if (c == nullptr) continue;
      c->startQueued_ = false;
      // A component disabled before its turn is dropped here. With startQueued_ cleared and
      // started_ still false, the next CallEnable queues it again.
      if (c->started_ || !c->IsActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
      // Joins the schedule only after Start, so Update never comes first. This phase lies outside
      // the update pass, as UpdateSchedule::Add asserts.
      if ((c->hooks_ & Component::kUpdate) != 0) AddUpdatable(c);
    }
    startBatch_.clear();
  }
}

// A press goes to the overlays in order until one consumes it, and only an unconsumed press
// reaches the colliders. Held and up go to all overlays, whoever took the press. The loops use
// indices because a handler may change the lists they walk.
void World::DispatchPointer() {
  const glm::vec2 pointer = input_.pointerPosition;
  if (input_.pointerDown) {
    bool consumed = false;
    for (std::size_t i = 0; i < overlays_.size() && !consumed; ++i) {
      consumed = overlays_[i]->HandlePointerDown(pointer);
    }
    Camera* camera = Camera::main();
    if (!consumed && camera != nullptr) {
      const glm::vec3 p = camera->ScreenToWorldPoint(pointer);
      if (Collider2D* hit = physics_.TopmostAt({p.x, p.y}, raycastMask)) {
        GameObject& target = hit->gameObject();
        for (std::size_t i = 0; i < target.components_.size(); ++i) {
          Component& c = *target.components_[i];
          if ((c.hooks_ & Component::kMouseDown) != 0 && c.IsActiveAndEnabled()) c.OnMouseDown();
        }
      }
    }
  }
  if (input_.pointerHeld) {
    for (std::size_t i = 0; i < overlays_.size(); ++i) overlays_[i]->HandlePointerHeld(pointer);
  }
  if (input_.pointerUp) {
    for (std::size_t i = 0; i < overlays_.size(); ++i) overlays_[i]->HandlePointerUp(pointer);
  }
  // Hover is sent on each frame with a known pointer, pressed or not, and does not ask whether an
  // overlay lies on top.
  if (input_.pointerKnown) {
    Camera* camera = Camera::main();
    if (camera == nullptr) return;
    const glm::vec3 p = camera->ScreenToWorldPoint(pointer);
    Collider2D* hit = physics_.TopmostAt({p.x, p.y}, raycastMask);
    if (hit == nullptr) return;
    GameObject& target = hit->gameObject();
    for (std::size_t i = 0; i < target.components_.size(); ++i) {
      Component& c = *target.components_[i];
      if ((c.hooks_ & Component::kMouseOver) != 0 && c.IsActiveAndEnabled()) c.OnMouseOver();
    }
  }
}

void World::AddUpdatable(Component* c) {
  c->updateScheduled_ = true;
  updates_.Add(*c);
}

void World::RemoveUpdatable(Component& c) {
  // A component that never started has no place in the schedule, so its group and place numbers
  // must not be used.
  if (!c.updateScheduled_) return;
  c.updateScheduled_ = false;
  updates_.Remove(c);
}

void World::RunUpdates() {
  // Passes the scaled time: while timeScale is 0, updates still run, with a delta of 0.
  updates_.Run(time_.deltaTime);
}

// ---- objects ---------------------------------------------------------------------------------

void World::Register(Object& object) {
  // Before this the handle has generation 0, and a Ref copies the handle, so one taken earlier
  // would stay empty for good.
  object.handle_ = registry_.Add(&object);
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  Register(object);
  if (parent != nullptr) {
    // Linked by hand, as a new object has no old parent to leave. Its local values now count
    // relative to the parent, and dirty_ makes the world values follow on the next read.
    object.transform().parent_ = parent;
    parent->children_.push_back(&object.transform());
    object.transform().dirty_ = true;
    object.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
  }
  return object;
}

// The placement is in world space and comes after the prefab, so it overrides what the prefab set,
// and before EndBatch, so Awake sees it. Called inside another batch, this returns an object that
// has not woken yet.
GameObject& World::Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                               Transform* parent, std::string name) {
  BeginBatch();
  GameObject& object = CreateGameObject(std::move(name), parent);
  batchObjects_.push_back(Ref<GameObject>(object));
  if (prefab) prefab(object);
  object.transform().SetPosition(position);
  object.transform().SetRotation(rotation);
  EndBatch();
  return object;
}

void World::EndBatch() {
  assert(batchDepth_ > 0);
  // Only the outermost batch wakes anything: a prefab instantiated by a scene builder takes the
  // depth from 2 to 1 here and its objects go on waiting.
  if (--batchDepth_ > 0) return;
  // Wake in creation order; waking may create objects of its own, which wake at once.
  std::vector<Ref<GameObject>> batch;
  // Emptied before the first Wake, because an Awake may open and close a batch of its own that
  // fills and drains batchObjects_.
  batch.swap(batchObjects_);
  for (const Ref<GameObject>& ref : batch) {
    if (GameObject* object = ref.Get()) Wake(*object);
  }
}

// Each component gets Awake and then OnEnable before the next one is looked at, so Awake must not
// count on later components being awake. An inactive object keeps awoken_ false, which leaves its
// Awake for a later Wake.
void World::Wake(GameObject& object) {
  if (!object.activeInHierarchy_ || object.IsDestroyPending()) return;
  if (batchDepth_ > 0) {
    batchObjects_.push_back(Ref<GameObject>(object));
    return;
  }
  // Index loop: Awake may add components to this object.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.IsDestroyPending()) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    // Checked after Awake, which may have disabled the component or deactivated the object.
    if (c.enabled_ && object.activeInHierarchy_) CallEnable(c);
  }
}

void World::CallEnable(Component& c) {
  if (c.enabledCalled_) return;
  // Set before the hook, so a nested call cannot run OnEnable twice; CallDisable does the same,
  // which keeps the two hooks in strict alternation.
  c.enabledCalled_ = true;
  c.OnEnable();
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(Ref<Component>(c));
  }
}

void World::CallDisable(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.OnDisable();
}

void World::Destroy(GameObject* object) {
  if (object == nullptr || object->IsDestroyPending()) return;
  MarkDestroyed(*object);
}

// Flags the whole subtree at once, so updates and Find skip it from now on, but frees nothing.
// Children are queued before their parent: for P with child C the queue holds C, then P.
// Components get no entry, since they go with their object.
void World::MarkDestroyed(GameObject& object) {
  object.destroyPending_ = true;
  for (const auto& c : object.components_) c->destroyPending_ = true;
  for (Transform* child : object.transform().children_) MarkDestroyed(child->owner_);
  destroyQueue_.push_back(Ref<Object>(object));
}

void World::DestroyImmediate(GameObject* object) {
  // Generation 0 means Free has already run on this object and it only awaits its erase.
  if (object == nullptr || object->GetHandle().generation == 0) return;
  // Marked first so nothing reaches it while it is torn down; the queued entries read empty.
  if (!object->IsDestroyPending()) MarkDestroyed(*object);
  Free(*object);
  // Free took the children too, so one pass erases the whole subtree.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const auto& o) { return o->handle_.generation == 0; }),
                 objects_.end());
}

void World::Destroy(Component* component) {
  if (component == nullptr || component->IsDestroyPending()) return;
  component->destroyPending_ = true;
  destroyQueue_.push_back(Ref<Object>(component));
}

void World::DontDestroyOnLoad(GameObject& object) {
  Transform* root = &object.transform();
  while (root->Parent() != nullptr) root = root->Parent();
  // Set on the root because LoadSceneNow looks at the flag of roots only; the whole tree therefore
  // survives.
  root->owner_.persistent_ = true;
}

// A linear search in creation order, so of several objects with one name the oldest active one is
// returned.
GameObject* World::Find(const std::string& name) const {
  for (const auto& object : objects_) {
    if (object->Name() == name && object->ActiveInHierarchy() && !object->IsDestroyPending()) {
      return object.get();
    }
  }
  return nullptr;
}

void World::FlushRemovals() {
  if (destroyQueue_.empty()) return;
  bool freedObjects = false;
  // Hooks run while freeing may destroy more objects; those land in the emptied queue and are
  // freed in a further round of the same flush.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> batch;
    batch.swap(destroyQueue_);
    for (const Ref<Object>& ref : batch) {
      Object* target = ref.Get();
      if (target == nullptr) continue;  // removed with its parent already
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        Free(*object);
        freedObjects = true;
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        FreeComponent(component->gameObject(), *component);
      }
    }
  }
  // Erased once at the end instead of per object, which also leaves objects_ unchanged by this
  // function while hooks run.
  if (freedObjects) {
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const auto& o) { return o->handle_.generation == 0; }),
                   objects_.end());
  }
}

// The order matters: coroutines stop first, then all components are disabled, then OnDestroy runs
// for those that had Awake. Handles leave the registry only afterwards, so Refs to this object and
// its components still resolve inside the hooks.
void World::Free(GameObject& object) {
  // Children first, so a parent's hooks never see half-removed children vanish under them.
  while (!object.transform().children_.empty()) {
    // The loop ends because the child's own Free detaches it from this children_ list.
    Free(object.transform().children_.back()->owner_);
  }
  scheduler_.StopAllOf(object);
  scheduler_.CollectStopped();
  for (std::size_t i = 0; i < object.components_.size(); ++i) CallDisable(*object.components_[i]);
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.awoken_) c.OnDestroy();
  }
  for (const auto& c : object.components_) {
    // The schedule holds raw pointers, so the component must leave it before components_.clear()
    // frees it.
    RemoveUpdatable(*c);
    registry_.Remove(c->handle_);
    c->handle_ = {};
  }
  // Compared before the handle is zeroed below, or the match would be lost.
  if (hovered_.GetHandle() == object.handle_) hovered_.Reset();
  object.transform().DetachFromParent();
  registry_.Remove(object.handle_);
  object.handle_ = {};  // generation 0 marks it for the erase at the end of the flush
  object.components_.clear();
}

void World::FreeComponent(GameObject& owner, Component& component) {
  scheduler_.StopAllOf(component);
  scheduler_.CollectStopped();
  CallDisable(component);
  if (component.awoken_) component.OnDestroy();
  RemoveUpdatable(component);
  registry_.Remove(component.handle_);
  auto& list = owner.components_;
  // This erase frees the component, so nothing may touch it afterwards.
  list.erase(
      std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; }));
}

// ---- scenes ----------------------------------------------------------------------------------

bool World::RequestSceneLoad(int buildIndex) {
  if (!scenes_.Has(buildIndex)) {
    Debug::LogError("Scene with build index {} is not registered", buildIndex);
    return false;
  }
  // A later request in the same frame replaces an earlier one; the last wins.
  pendingScene_ = buildIndex;
  return true;
}

void World::ApplyPendingSceneLoad() {
  if (!pendingScene_) return;
  const int index = *pendingScene_;
  // Cleared before loading, so a request made by the builder or a hook is kept for the next frame.
  pendingScene_.reset();
  LoadSceneNow(index);
}

bool World::LoadSceneNow(int buildIndex) {
  const SceneBuilder* builder = scenes_.Builder(buildIndex);
  // Checked before anything is destroyed: a failed load leaves the running scene as it was.
  if (builder == nullptr) {
    Debug::LogError("Scene with build index {} is not registered", buildIndex);
    return false;
  }
  for (const auto& object : objects_) {
    if (object->transform().Parent() == nullptr && !object->persistent_ &&
        !object->IsDestroyPending()) {
      MarkDestroyed(*object);
    }
  }
  // The old scene is gone before the new one is built. Its OnDestroy hooks still see the old
  // activeScene_, while the new scene's Awake hooks see the new one.
  FlushRemovals();
  activeScene_ = SceneInfo{buildIndex, scenes_.NameOf(buildIndex)};
  const SceneBuilder build = *builder;  // the builder may register scenes
  BeginBatch();
  build(*this);
  EndBatch();
  return true;
}

// ---- cameras and overlays --------------------------------------------------------------------

void World::RegisterCamera(Camera* camera) {
  // Registering twice keeps one entry. The list holds plain pointers, so a camera must be
  // unregistered before it is freed; the same goes for drawables.
  if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) {
    cameras_.push_back(camera);
  }
}

void World::UnregisterCamera(Camera* camera) {
  cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), camera), cameras_.end());
}

void World::RegisterDrawable(Drawable* drawable) {
  if (std::find(drawables_.begin(), drawables_.end(), drawable) == drawables_.end()) {
    drawables_.push_back(drawable);
  }
}

void World::UnregisterDrawable(Drawable* drawable) {
  drawables_.erase(std::remove(drawables_.begin(), drawables_.end(), drawable), drawables_.end());
}

void World::TakeKeyboard(Component& owner) {
  keyboardOwner_ = Ref<Component>(owner);
}

void World::ReleaseKeyboard(const Component& owner) {
  // A component that has already lost the keyboard to another cannot release it for the new owner.
  if (keyboardOwner_.Get() != &owner) return;
  keyboardOwner_.Reset();
  keyboardReleasedFrame_ = time_.frameCount;
}

// The keyboard also counts as taken for the rest of the frame it was released in: released in
// frame 12, it is free from frame 13, so the key that closed a field does not act on the game as
// well. An inactive or removed owner does not count, and a released frame of 0 means none.
bool World::KeyboardTaken() const {
  const Component* owner = keyboardOwner_.Get();
  return (owner != nullptr && owner->IsActiveAndEnabled()) ||
         (keyboardReleasedFrame_ != 0 && keyboardReleasedFrame_ == time_.frameCount);
}

void World::AddBackKeyHandler(BackKeyHandler& handler) {
  // Adding again moves the handler to the end, where it wins over others of its layer.
  RemoveBackKeyHandler(handler);
  backKeyHandlers_.emplace_back(handler);
}

void World::RemoveBackKeyHandler(const BackKeyHandler& handler) {
  std::erase_if(backKeyHandlers_, [&handler](const Ref<BackKeyHandler>& ref) {
    const BackKeyHandler* h = ref.Get();
    return h == nullptr || h == &handler;
  });
}

void World::DispatchBackKey() {
  const auto escape = static_cast<std::size_t>(Key::Escape);
  if (!input_.keysDown.test(escape) || KeyboardTaken()) return;
  BackKeyHandler* top = nullptr;
  for (const Ref<BackKeyHandler>& ref : backKeyHandlers_) {
    BackKeyHandler* handler = ref.Get();
    if (handler == nullptr || !handler->IsActiveAndEnabled()) continue;
    // With >=, the last added wins a tie: for layers 1, 2, 2 the third handler is chosen.
    if (top == nullptr || handler->layer >= top->layer) top = handler;
  }
  if (top == nullptr) return;
  // Cleared before the call, so neither OnBack nor this frame's updates see the same Escape press
  // again.
  input_.keysDown.reset(escape);
  top->OnBack();  // removal is deferred, so the handler outlives the call even if it closes itself
}

// The sort order is read only here; an overlay whose order changes must be removed and added
// again. The stable sort keeps overlays of equal order as they were added.
void World::AddOverlay(PointerOverlay* overlay) {
  if (std::find(overlays_.begin(), overlays_.end(), overlay) != overlays_.end()) return;
  overlays_.push_back(overlay);
  // Highest sort order first: the canvas drawn on top sees the press first.
  std::stable_sort(overlays_.begin(), overlays_.end(), [](PointerOverlay* a, PointerOverlay* b) {
    return a->OverlaySortOrder() > b->OverlaySortOrder();
  });
}

void World::RemoveOverlay(PointerOverlay* overlay) {
  overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), overlay), overlays_.end());
}

// ---- the game's vocabulary -------------------------------------------------------------------

void Destroy(GameObject* object) {
  World::Current().Destroy(object);
}
void Destroy(Component* component) {
  World::Current().Destroy(component);
}
void DestroyImmediate(GameObject* object) {
  World::Current().DestroyImmediate(object);
}
GameObject& Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
  return World::Current().Instantiate(prefab, position, rotation, parent);
}

float Time::deltaTime() {
  return World::Current().time().deltaTime;
}
float Time::unscaledDeltaTime() {
  return World::Current().time().unscaledDeltaTime;
}
float Time::timeScale() {
  return World::Current().time().timeScale;
}
void Time::SetTimeScale(float scale) {
  // Negative scales become 0, so scaled time never runs backwards. The current frame's deltaTime
  // stays; the new scale counts from the next Advance.
  World::Current().time().timeScale = scale < 0 ? 0 : scale;
}
double Time::time() {
  return World::Current().time().time;
}
double Time::unscaledTime() {
  return World::Current().time().unscaledTime;
}
double Time::realtimeSinceStartup() {
  return World::Current().time().realtimeSinceStartup;
}
std::uint64_t Time::frameCount() {
  return World::Current().time().frameCount;
}

namespace {

// The keys a focused text field takes: what types or edits text, and Escape.
bool IsTypingKey(Key key) {
  return key != Key::Up && key != Key::Down;
}

}  // namespace

bool Input::GetKeyDown(Key key) {
  // Most frames press no key: the bit answers before the focused field is asked.
  World& world = World::Current();
  return world.input().keysDown.test(static_cast<std::size_t>(key)) &&
         !(IsTypingKey(key) && world.KeyboardTaken());
}
// Skips the KeyboardTaken test, so the field that holds the keyboard can read its own keys.
bool Input::GetTypingKeyDown(Key key) {
  return World::Current().input().keysDown.test(static_cast<std::size_t>(key));
}
bool Input::GetKey(Key key) {
  World& world = World::Current();
  if (IsTypingKey(key) && world.KeyboardTaken()) return false;
  return world.input().keysHeld.test(static_cast<std::size_t>(key));
}
// Reports the raw press, even when an overlay consumed it in DispatchPointer.
bool Input::GetMouseButtonDown() {
  return World::Current().input().pointerDown;
}
bool Input::GetMouseButton() {
  return World::Current().input().pointerHeld;
}
bool Input::GetMouseButtonUp() {
  return World::Current().input().pointerUp;
}
glm::vec2 Input::MousePosition() {
  return World::Current().input().pointerPosition;
}
// The reference points into the world's input state; copy the text to keep it.
const std::string& Input::InputString() {
  return World::Current().input().typedText;
}
glm::ivec2 Input::ScreenSize() {
  return World::Current().input().screenSize;
}

}  // namespace engine
