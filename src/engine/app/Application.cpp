/*
 * Resolves a world's version text and its two folders from the environment, and gives static
 * access to the settings held by the current world. The paths are only computed here, not created
 * on disk, and quitting merely raises a flag in those settings.
 */
#include "engine/app/Application.h"

#include <cstdlib>

#include "engine/core/World.h"

#ifndef LUDO_VERSION
#define LUDO_VERSION "0.0.0"
#endif

namespace engine {

namespace {
// An unset variable and one set to nothing both give an empty path, so callers need only empty()
// to move on to the next choice.
std::filesystem::path FromEnv(const char* name) {
  const char* value = std::getenv(name);
  return (value != nullptr && *value != '\0') ? std::filesystem::path(value)
                                              : std::filesystem::path();
}
}  // namespace

ApplicationSettings ApplicationSettings::FromEnvironment() {
  ApplicationSettings s;
  s.version = LUDO_VERSION;
  const auto home = FromEnv("HOME");
  if (auto dir = FromEnv("LUDO_DATA_DIR"); !dir.empty()) {
    // Used as it stands, while the XDG folder gets a subfolder: /tmp/a here stays /tmp/a, but as
    // XDG_DATA_HOME it becomes /tmp/a/ludo.
    s.persistentDataPath = dir;
  } else if (auto xdg = FromEnv("XDG_DATA_HOME"); !xdg.empty()) {
    s.persistentDataPath = xdg / "ludo";
  } else if (!home.empty()) {
    s.persistentDataPath = home / ".local" / "share" / "ludo";
  } else {
    s.persistentDataPath = std::filesystem::temp_directory_path() / "ludo-data";
  }
  if (auto xdg = FromEnv("XDG_CACHE_HOME"); !xdg.empty()) {
    s.temporaryCachePath = xdg / "ludo";
  } else if (!home.empty()) {
    s.temporaryCachePath = home / ".cache" / "ludo";
  } else {
    s.temporaryCachePath = std::filesystem::temp_directory_path() / "ludo-cache";
  }
  return s;
}

const std::string& Application::version() {
  return World::Current().application().version;
}
const std::filesystem::path& Application::persistentDataPath() {
  return World::Current().application().persistentDataPath;
}
const std::filesystem::path& Application::temporaryCachePath() {
  return World::Current().application().temporaryCachePath;
}
void Application::Quit() {
  World::Current().application().quitRequested = true;
}

}  // namespace engine
