#pragma once

#include "app/Commands.h"
#include "engine/app/Application.h"

namespace app {

// Application settings from the environment, with the command line's overrides.
inline engine::ApplicationSettings SettingsFrom(const GlobalOptions& global) {
  auto settings = engine::ApplicationSettings::FromEnvironment();
  if (!global.dataDir.empty()) settings.persistentDataPath = global.dataDir;
#ifdef LUDO_VERSION
  settings.version = LUDO_VERSION;
#endif
  return settings;
}

}  // namespace app
