// `ludo prefs`: look inside and edit the save file of the persistent data folder.
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/Commands.h"
#include "app/Settings.h"
#include "engine/core/World.h"
#include "qv/save/DAVIROririvErezu.h"
#include "qv/save/QVPrefs.h"

namespace app {
namespace {

using qv::DAVIROririvErezu;
using LoadResult = DAVIROririvErezu::LoadResult;

// One value for each subcommand of prefs.
enum class Action { Show, Get, Set, Delete, Path };

// Filled by the parser: the chosen subcommand's callback sets the action, its positional arguments
// the key and value.
struct PrefsRequest {
  Action action = Action::Show;
  std::string key;
  std::string value;
};

// Returns the exit code 1, so a caller can report and leave with "return Fail(...)".
int Fail(const std::string& message) {
  std::cerr << "ludo prefs: " << message << "\n";
  return 1;
}

// Words for a path that is neither a folder nor a regular file; both of those are handled by the
// caller before it asks.
std::string KindOf(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::fifo:
      return "a named pipe";
    case std::filesystem::file_type::socket:
      return "a socket";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character:
      return "a device";
    default:
      return "something other than a file";
  }
}

// What stands at the save file's path, or on the way to it, that keeps a save file from being
// there; empty when the path is simply free (the folders may be missing too) or a file.
std::string WhatStandsThere(const std::filesystem::path& file) {
  // The error_code overloads report failure here instead of throwing. A missing file sets the
  // error too, so it goes on to the link and folder checks below.
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  if (!error) {
    if (std::filesystem::is_directory(status)) return "a folder stands where the file should be";
    if (!std::filesystem::is_regular_file(status))
      return "found " + KindOf(status.type()) + " there";
    return {};
  }
  // status() follows links while symlink_status() looks at the link itself, so a link whose target
  // is gone fails the first and is still found here.
  std::error_code linkError;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, linkError))) {
    return "it is a link to " + std::filesystem::read_symlink(file, linkError).string() +
           ", which cannot be reached";
  }
  // The nearest folder above that can be looked at tells why the file cannot be.
  for (auto folder = file.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    std::error_code folderError;
    // For /a/b/c/save where /a/b is a regular file, /a/b/c cannot be looked at but /a/b can, and
    // it is the one named in the message.
    const auto folderStatus = std::filesystem::status(folder, folderError);
    if (!folderError) {
      if (!std::filesystem::is_directory(folderStatus)) {
        return folder.string() + " is a file, not a folder";
      }
      // This tests the error of the file itself, not of the folder: the lookup was refused
      // although this folder can be seen, so this folder is the one that bars the way.
      if (error == std::errc::permission_denied) {
        return "the folder " + folder.string() + " cannot be read (" + error.message() + ")";
      }
      return {};
    }
    // The parent of the root is the root itself, so without this the walk would never end. A
    // relative path ends with an empty parent instead.
    if (folder == folder.parent_path()) break;
  }
  return {};
}

// Empty when the store was loaded from its file (or, if `missingIsFine`, there is none yet and
// nothing keeps one from being written); otherwise the message that explains why not.
std::string LoadProblem(const DAVIROririvErezu& store, bool missingIsFine) {
  const std::string path = store.savePath().string();
  switch (store.loadResult()) {
    case LoadResult::Loaded:
    // Dropped entries still leave a usable store; Run() prints the warning for them.
    case LoadResult::EntriesDropped:
      return {};
    case LoadResult::NoFile:
    case LoadResult::ReadFailed: {
      // Something standing in the way is reported first, even when a missing file would be fine,
      // because a later save could not put a file there.
      const std::string found = WhatStandsThere(store.savePath());
      if (!found.empty()) return "no save file at " + path + ": " + found;
      if (store.loadResult() == LoadResult::ReadFailed) {
        return "cannot read the save file " + path + " (" + store.loadError().message() +
               "); left as it is";
      }
      // Only "set" passes true, so it may start a new save file, while the other actions report
      // that there is none.
      return missingIsFine ? std::string() : "no save file at " + path;
    }
    // This applies to "set" as well, so an undecodable file is never replaced by a fresh one.
    case LoadResult::Damaged:
      return "the save file " + path +
             " cannot be decoded (damaged, or written with another key); left unchanged";
  }
  return "unknown load result";
}

// Lists the entries as an array in store order, so repeated keys all show. The ordered JSON type
// keeps "key" before "value", and bytes that are not valid UTF-8 are replaced in the output
// instead of making dump() throw.
std::string Readable(const DAVIROririvErezu& store) {
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const auto& pref : store.playerPrefs()) {
    entries.push_back({{"key", pref.key}, {"value", pref.value}});
  }
  const nlohmann::ordered_json root = {{"playerPrefs", std::move(entries)}};
  return root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

int Run(const PrefsRequest& request, DAVIROririvErezu& store) {
  const std::string path = store.savePath().string();
  // Answered before the load result is looked at, so the path can be printed even when the file is
  // missing or damaged.
  if (request.action == Action::Path) {
    std::cout << path << "\n";
    return 0;
  }
  if (auto problem = LoadProblem(store, request.action == Action::Set); !problem.empty()) {
    return Fail(problem);
  }
  if (store.loadResult() == LoadResult::EntriesDropped) {
    // Goes to stderr, which leaves stdout with nothing but the requested text.
    std::cerr << "ludo prefs: warning: " << store.loadMessage() << "\n";
  }
  // Show and Get return from inside the switch; only Set and Delete fall out of it to the Save()
  // at the end.
  switch (request.action) {
    case Action::Show:
      std::cout << Readable(store) << "\n";
      return 0;
    case Action::Get: {
      DAVIROririvErezu::PlayerPref pref;
      if (!store.TryGetPlayerPref(request.key, pref)) {
        return Fail("no key \"" + request.key + "\" in " + path);
      }
      std::cout << pref.value << "\n";
      return 0;
    }
    case Action::Set:
      store.SetString(request.key, request.value);
      break;
    case Action::Delete:
      // A missing key fails before the store is touched, so nothing is saved.
      if (!store.HasKey(request.key)) return Fail("no key \"" + request.key + "\" in " + path);
      store.DeleteKey(request.key);
      break;
    case Action::Path:
      break;
  }
  return store.Save() ? 0 : Fail("cannot write " + path);
}

}  // namespace

CommandRunner AddPrefsCommand(CLI::App& parent, const GlobalOptions& global) {
  auto* cmd = parent.add_subcommand("prefs", "Show or edit the preference store (the save file)");
  // Exactly one action must be given. That is also why get, set and delete can all bind KEY to the
  // same request field.
  cmd->require_subcommand(1);
  auto request = std::make_shared<PrefsRequest>();
  const auto add = [&](const char* name, const char* help, Action action) {
    auto* sub = cmd->add_subcommand(name, help);
    // The callback runs during parsing, when this function is already over, so it holds its own
    // copies of the pointer and the action.
    sub->callback([request, action] { request->action = action; });
    return sub;
  };
  add("show", "Print the store as readable JSON", Action::Show);
  add("get", "Print the text of one key", Action::Get)
      ->add_option("KEY", request->key, "Preference key")
      ->required();
  auto* set = add("set", "Set a key to a text and save", Action::Set);
  set->add_option("KEY", request->key, "Preference key")->required();
  set->add_option("VALUE", request->value, "Value text")->required();
  add("delete", "Remove every entry of a key and save", Action::Delete)
      ->add_option("KEY", request->key, "Preference key")
      ->required();
  add("path", "Print the save file's path", Action::Path);

  return [cmd, request, &global]() -> int {
    if (!cmd->parsed()) return -1;
    engine::WorldOptions options;
    options.application = SettingsFrom(global);
    // The preference store belongs to the current world, so the world is made before prefs() is
    // asked for and lives until Run() has finished.
    engine::World world(std::move(options));
    return Run(*request, qv::QVPrefs::prefs());
  };
}

}  // namespace app
