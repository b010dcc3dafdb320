// A match picture seen as a red-green colour-blind player sees it (deuteranopia, protanopia):
// the four seats' tokens still differ by the shapes they carry, and each seat's tokens agree.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>

#include "../menu/MenuFixture.h"
#include "app/FrontEnd.h"
#include "app/Scenes.h"
#include "content/look/SeatColors.h"
#include "content/look/TokenLook.h"
#include "content/match/MatchConfig.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldView.h"
#include "engine/ui/Toggle.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace {

using game::match::GotiColor;

// Colour-vision deficiency at full severity, on linear-free sRGB values (Machado et al. 2009).
using Simulation = std::array<float, 9>;
constexpr Simulation kDeuteranopia{0.367322f, 0.860646f,  -0.227968f, 0.280085f, 0.672501f,
                                   0.047413f, -0.011820f, 0.042940f,  0.968881f};
constexpr Simulation kProtanopia{0.152286f, 1.052583f,  -0.204868f, 0.114503f, 0.786281f,
                                 0.099216f, -0.003882f, -0.048116f, 1.051998f};

constexpr int kGrid = 15;  // samples across a token

// The token's mark as the simulated eye sees it: which samples of a grid over the token are
// near white (the mark's face), centred on the token.
std::vector<bool> MarkMask(const engine::Image& image, glm::vec2 c, float r, const Simulation& m) {
  std::vector<bool> mask;
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid; ++x) {
      const float fx = (static_cast<float>(x) + 0.5f) / kGrid * 1.2f - 0.6f;
      const float fy = (static_cast<float>(y) + 0.5f) / kGrid * 1.2f - 0.6f;
      const glm::u8vec4 p = image.At(static_cast<int>(std::lround(c.x + fx * r)),
                                     static_cast<int>(std::lround(c.y + fy * r)));
      const float rgb[3] = {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f};
      float seen[3];
      for (int i = 0; i < 3; ++i) {
        seen[i] = m[3 * i] * rgb[0] + m[3 * i + 1] * rgb[1] + m[3 * i + 2] * rgb[2];
      }
      mask.push_back(seen[0] > 0.85f && seen[1] > 0.85f && seen[2] > 0.85f);
    }
  }
  return mask;
}

float Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0;
  int either = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i] ? 1 : 0;
    either += a[i] || b[i] ? 1 : 0;
  }
  return either == 0 ? 1.0f : static_cast<float>(both) / static_cast<float>(either);
}

TEST(SeatShapes, RedGreenColourBlindEyesTellTheFourSeatsApartByShape) {
  const auto folder = std::filesystem::temp_directory_path() / "ludo-seat-shapes";
  app::WindowOptions window;
  window.offscreen = window.software = true;
  window.fixedStep = 1.0f / 60.0f;
  window.seed = 3;
  window.size = {1280, 720};
  engine::ApplicationSettings settings;
  settings.persistentDataPath = settings.temporaryCachePath = folder;
  app::FrontEnd front(window, settings);
  qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
  content::match::MatchConfig config;
  for (GotiColor c : {GotiColor::Red, GotiColor::Green, GotiColor::Yellow, GotiColor::Blue}) {
    config.seats.emplace_back(c, true);
  }
  ASSERT_TRUE(content::match::WriteMatchConfiguration(config));
  ASSERT_TRUE(front.world().LoadSceneNow(app::kMatchScene));
  for (int frame = 0; frame < 90; ++frame) front.Step();  // the camera settles on the board
  const engine::Image picture = front.backend().ReadPixels();
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::WorldView view(*camera);

  for (const Simulation& eye : {kDeuteranopia, kProtanopia}) {
    std::map<GotiColor, std::vector<std::vector<bool>>> marks;
    for (const auto& object : front.world().Objects()) {
      const auto* look = object->GetComponent<look::TokenLook>();
      if (look == nullptr || look->seat == GotiColor::White || !object->ActiveInHierarchy()) {
        continue;
      }
      const float r = view.ToPixels(look->radius * std::abs(object->transform().LossyScale().x));
      marks[look->seat].push_back(
          MarkMask(picture, view.ToScreen(object->transform().Position()), r, eye));
    }
    ASSERT_EQ(marks.size(), 4u);
    for (const auto& [seat, own] : marks) {
      ASSERT_EQ(own.size(), 4u);
      // Each token looks like its own seat's first token more, by a margin, than like any other
      // seat's.
      for (const auto& mask : own) {
        EXPECT_GT(std::count(mask.begin(), mask.end(), true), 4) << "a mark is visible";
        const float same = Overlap(mask, own.front());
        for (const auto& [other, theirs] : marks) {
          if (other == seat) continue;
          EXPECT_GT(same - Overlap(mask, theirs.front()), 0.1f)
              << static_cast<int>(seat) << " looks like " << static_cast<int>(other);
        }
      }
    }
  }
}

TEST(SeatShapes, TheSettingIsOnByDefaultAndItsSwitchStoresIt) {
  menutest::MenuWorld m;
  m.Load();
  m.Tap("SettingsButton");
  EXPECT_TRUE(m.Find("SettingsMenu/ShapesToggle")->GetComponent<engine::ui::Toggle>()->isOn());
  m.Tap("SettingsMenu/ShapesToggle");
  EXPECT_FALSE(qv::QVPrefs::GetBool("SeatShapes", true));
}

// The distance the simulated eye sees between two colours (0 to about 1.7).
float SeenDistance(glm::vec4 a, glm::vec4 b, const Simulation& m) {
  float sum = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float ca = m[3 * i] * a.r + m[3 * i + 1] * a.g + m[3 * i + 2] * a.b;
    const float cb = m[3 * i] * b.r + m[3 * i + 1] * b.g + m[3 * i + 2] * b.b;
    sum += (ca - cb) * (ca - cb);
  }
  return std::sqrt(sum);
}

TEST(HighContrast, ThePaletteKeepsEverySeatApartForRedGreenColourBlindEyes) {
  presentation::TokaviColor classic;
  presentation::TokaviColor contrast;
  look::UseHighContrast(contrast);
  // The nearest two seats of a palette as the simulated eye sees them.
  const auto closest = [](const presentation::TokaviColor& palette, const Simulation& eye) {
    float nearest = 10.0f;
    for (GotiColor a : game::match::kPlayingColors) {
      for (GotiColor b : game::match::kPlayingColors) {
        if (a != b)
          nearest = std::min(nearest, SeenDistance(palette.ColorOf(a), palette.ColorOf(b), eye));
      }
    }
    return nearest;
  };
  for (const Simulation& eye : {kDeuteranopia, kProtanopia}) {
    EXPECT_GT(closest(contrast, eye), 0.3f);
    EXPECT_GT(closest(contrast, eye), closest(classic, eye)) << "further apart than the classic";
  }
  menutest::MenuWorld m;
  m.Load();
  m.Tap("SettingsButton");
  m.Tap("SettingsMenu/ContrastToggle");
  EXPECT_TRUE(qv::QVPrefs::GetBool("HighContrast", false));
}

}  // namespace
