#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where a world keeps its files, and whether it was asked to quit.
struct ApplicationSettings {
  std::string version;
  std::filesystem::path persistentDataPath;
  std::filesystem::path temporaryCachePath;
  bool quitRequested = false;

  // Defaults: $LUDO_DATA_DIR, else $XDG_DATA_HOME/ludo, else ~/.local/share/ludo; the cache in
  // $XDG_CACHE_HOME/ludo, else ~/.cache/ludo, else the system's temporary folder.
  static ApplicationSettings FromEnvironment();
};

// Static access to the current thread's world application settings.
struct Application {
  static const std::string& version();
  static const std::filesystem::path& persistentDataPath();
  static const std::filesystem::path& temporaryCachePath();
  static void Quit();
};

}  // namespace engine
