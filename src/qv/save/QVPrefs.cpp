/*
 * Forwards static calls to one preference store per world, which is built by the first call that
 * needs it. State() finds the world's FacadeState, prefs() fills it in, and reads, writes and
 * saves go through prefs(). UseFileOps looks at the state without building the store, so it has to
 * run before the calls that do. Transaction brackets a run of changes with BeginAction and
 * EndAction on the same store.
 */
#include "qv/save/QVPrefs.h"

#include "engine/app/Application.h"
#include "engine/core/WorldStatic.h"
#include "engine/log/Log.h"
#include "platform/files/DiskFileOps.h"
#include "qv/save/DAVIROririvErezu.h"

namespace qv {
namespace {

// Each world has its own store; the file layer may be chosen before the store is made.
struct FacadeState {
  // Null until UseFileOps sets it or the first prefs() call falls back to the disk layer.
  std::shared_ptr<files::FileOps> fileOps;
  std::unique_ptr<DAVIROririvErezu> prefs;
};

engine::WorldStatic<std::shared_ptr<FacadeState>> gState;

FacadeState& State() {
  auto& state = gState.Get();
  if (!state) state = std::make_shared<FacadeState>();
  return *state;
}

}  // namespace

DAVIROririvErezu& QVPrefs::prefs() {
  FacadeState& state = State();
  if (!state.prefs) {
    if (!state.fileOps) state.fileOps = files::MakeDiskFileOps();
    state.prefs = std::make_unique<DAVIROririvErezu>(
        fileName,
        DAVIROririvErezu::Options{engine::Application::persistentDataPath(), state.fileOps});
  }
  return *state.prefs;
}

std::shared_ptr<files::FileOps> QVPrefs::FileOpsInUse() {
  // Called for its side effect: building the store fills in fileOps, which could still be null
  // here otherwise.
  prefs();
  return State().fileOps;
}

bool QVPrefs::UseFileOps(std::shared_ptr<files::FileOps> fileOps) {
  FacadeState& state = State();
  // The store took its file layer when it was built, so a swap now would make FileOpsInUse() name
  // a layer the store does not use.
  if (state.prefs) return false;
  state.fileOps = std::move(fileOps);
  return true;
}

int QVPrefs::GetInt(const std::string& key, int d) {
  return prefs().GetInt(key, d);
}
float QVPrefs::GetFloat(const std::string& key, float d) {
  return prefs().GetFloat(key, d);
}
double QVPrefs::GetDouble(const std::string& key, double d) {
  return prefs().GetDouble(key, d);
}
bool QVPrefs::GetBool(const std::string& key, bool d) {
  return prefs().GetBool(key, d);
}
std::string QVPrefs::GetString(const std::string& key, const std::string& d) {
  return prefs().GetString(key, d);
}
bool QVPrefs::HasKey(const std::string& key) {
  return prefs().HasKey(key);
}

void QVPrefs::SetInt(const std::string& key, int v) {
  prefs().SetInt(key, v);
}
void QVPrefs::SetFloat(const std::string& key, float v) {
  prefs().SetFloat(key, v);
}
void QVPrefs::SetDouble(const std::string& key, double v) {
  prefs().SetDouble(key, v);
}
void QVPrefs::SetBool(const std::string& key, bool v) {
  prefs().SetBool(key, v);
}
void QVPrefs::SetString(const std::string& key, const std::string& v) {
  prefs().SetString(key, v);
}

void QVPrefs::AddInt(const std::string& key, int amount) {
  prefs().AddInt(key, amount);
}
void QVPrefs::AddDouble(const std::string& key, double amount) {
  prefs().AddDouble(key, amount);
}

QVPrefs::Transaction::Transaction() : store_(prefs()) {
  store_.BeginAction();
}

QVPrefs::Transaction::~Transaction() {
  Commit();
}

bool QVPrefs::Transaction::Commit() {
  // After an explicit Commit() the destructor's call stops here; a second EndAction for one
  // BeginAction would upset the store's nesting depth.
  if (!open_) return true;
  open_ = false;
  return store_.EndAction();
}

bool QVPrefs::StoreIsReadOnly() {
  return prefs().isReadOnly();
}
std::string QVPrefs::LoadMessage() {
  return prefs().loadMessage();
}

bool QVPrefs::Save() {
  return prefs().Save();
}

void QVPrefs::DeleteKey(const std::string& key) {
  prefs().DeleteKey(key);
  prefs().Save();
}

void QVPrefs::DeleteAll() {
  prefs().DeleteAll();
  engine::Debug::Log("All Saved Preferences Are Deleted!");
  prefs().Save();
}

}  // namespace qv
