#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/FrontEnd.h"
#include "app/MatchConfig.h"
#include "content/match/MatchConfig.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace languagetest {

// The game drawn offscreen with the real fonts at a window size, its data in `folder`, its
// preference store in memory, in the stored language.
inline std::unique_ptr<app::FrontEnd> GameOnScreen(glm::ivec2 size,
                                                   const std::filesystem::path& folder,
                                                   int language) {
  app::WindowOptions window;
  window.size = size;
  window.offscreen = window.software = true;
  window.fixedStep = 1.0f / 60.0f;
  window.seed = 1;
  engine::ApplicationSettings settings;
  settings.persistentDataPath = folder;
  settings.temporaryCachePath = folder;
  auto front = std::make_unique<app::FrontEnd>(window, settings);
  qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
  qv::QVPrefs::SetInt("Language", language);
  return front;
}

// The name typed for the first seat: too long for any box that shows it.
inline constexpr const char* kLongName = "Maximiliana Konstantinopolskaya-Wolkenstein";

// Writes a match of four seats: Red with the long typed name, Green the hard computer, Yellow
// with no typed name and Blue the easy computer.
inline void WriteFourSeatMatch() {
  app::MatchArgs args;
  args.seats = "Red,Green,Yellow,Blue";
  args.computer = "Green,Blue";
  args.computerLevel = "Green=hard";
  args.names = kLongName;
  const app::ParsedMatch match = app::ParseMatchArgs(args);
  ASSERT_TRUE(match.config) << match.error;
  ASSERT_TRUE(content::match::WriteMatchConfiguration(*match.config));
}

}  // namespace languagetest
