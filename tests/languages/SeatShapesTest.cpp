// A match picture seen as a red-green colour-blind player sees it (deuteranopia, protanopia):
// the four seats' tokens still differ by the shapes they carry, and each seat's tokens agree.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>

#include "../menu/MenuFixture.h"
#include "TempFolder.h"
#include "app/FrontEnd.h"
#include "app/Scenes.h"
#include "content/look/DieLook.h"
#include "content/look/SeatColors.h"
#include "content/look/TokenLook.h"
#include "content/match/MatchConfig.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldView.h"
#include "engine/ui/Toggle.h"
#include "game/match/Dice.h"
#include "game/match/GameManager.h"
#include "game/match/KeyboardPlay.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace {

using game::match::GotiColor;

// Colour-vision deficiency at full severity, on linear-free sRGB values (Machado et al. 2009).
using Simulation = std::array<float, 9>;
// Row-major 3x3 matrix: entry 3 * i + j is how much of input channel j goes into seen channel i.
// Each row sums to 1 within rounding (0.367322 + 0.860646 - 0.227968 = 1), so white and greys come
// through unchanged and a white mark still passes the brightness test in MarkMask.
constexpr Simulation kDeuteranopia{0.367322f, 0.860646f,  -0.227968f, 0.280085f, 0.672501f,
                                   0.047413f, -0.011820f, 0.042940f,  0.968881f};
constexpr Simulation kProtanopia{0.152286f, 1.052583f,  -0.204868f, 0.114503f, 0.786281f,
                                 0.099216f, -0.003882f, -0.048116f, 1.051998f};

// The identity matrix: colours pass through unchanged, so the same sampling code serves the checks
// that simulate no deficiency.
constexpr Simulation kNormalVision{1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};

// The number is odd so that the middle sample, index 7, falls exactly on the centre.
constexpr int kGrid = 15;  // samples across a token

// The token's mark as the simulated eye sees it: which samples of a grid over the token are
// near white (the mark's face), centred on the token.
std::vector<bool> MarkMask(const engine::Image& image, glm::vec2 c, float r, const Simulation& m) {
  // Filled row by row, 15 x 15 = 225 entries. Overlap compares two masks index by index, so they
  // must be sampled with the same grid.
  std::vector<bool> mask;
  for (int y = 0; y < kGrid; ++y) {
    for (int x = 0; x < kGrid; ++x) {
      // Turns a sample's index into an offset in radii: 0 gives 0.5 / 15 * 1.2 - 0.6 = -0.56, 7
      // gives 0 and 14 gives 0.56. Even a corner sample is only about 0.79 of the radius from the
      // centre, so the rim is left out.
      const float fx = (static_cast<float>(x) + 0.5f) / kGrid * 1.2f - 0.6f;
      const float fy = (static_cast<float>(y) + 0.5f) / kGrid * 1.2f - 0.6f;
      const glm::u8vec4 p = image.At(static_cast<int>(std::lround(c.x + fx * r)),
                                     static_cast<int>(std::lround(c.y + fy * r)));
      const float rgb[3] = {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f};
      float seen[3];
      for (int i = 0; i < 3; ++i) {
        seen[i] = m[3 * i] * rgb[0] + m[3 * i + 1] * rgb[1] + m[3 * i + 2] * rgb[2];
      }
      // All three seen channels must be bright, so a strong seat colour that is bright in only one
      // or two of them does not count as the mark.
      mask.push_back(seen[0] > 0.85f && seen[1] > 0.85f && seen[2] > 0.85f);
    }
  }
  return mask;
}

// The distance the simulated eye sees between two colours (0 to about 1.7).
float SeenDistance(glm::vec4 a, glm::vec4 b, const Simulation& m) {
  // Euclidean distance between the two colours after the matrix; alpha plays no part. Pure red and
  // pure green are 1.41 apart under kNormalVision but only about 0.63 under kDeuteranopia.
  float sum = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float ca = m[3 * i] * a.r + m[3 * i + 1] * a.g + m[3 * i + 2] * a.b;
    const float cb = m[3 * i] * b.r + m[3 * i + 1] * b.g + m[3 * i + 2] * b.b;
    sum += (ca - cb) * (ca - cb);
  }
  return std::sqrt(sum);
}

// Shared samples divided by samples set in either mask: two masks of 30 that share 20 give 20 / 40
// = 0.5. Two masks with nothing set give 1, a perfect match, which is why the tests also check
// that a mark is visible at all.
float Overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0;
  int either = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i] ? 1 : 0;
    either += a[i] || b[i] ? 1 : 0;
  }
  return either == 0 ? 1.0f : static_cast<float>(both) / static_cast<float>(either);
}

// A four-seat match (of the computer, or of people), drawn once the camera has settled.
struct FourSeatMatch {
  explicit FourSeatMatch(glm::ivec2 size, bool shapes = true, bool computer = true)
      : front(Window(size), Settings()) {
    // The in-memory store goes in before the setting is written, so the setting stays off the
    // disk. The scene is loaded only after the setting and the seats are written, so that it can
    // start with them.
    qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
    qv::QVPrefs::SetBool("SeatShapes", shapes);
    content::match::MatchConfig config;
    for (GotiColor c : {GotiColor::Red, GotiColor::Green, GotiColor::Yellow, GotiColor::Blue}) {
      config.seats.emplace_back(c, computer);
    }
    // GoogleTest's fatal assertions cannot be used in a constructor, so a failure here is recorded
    // and the set-up carries on.
    EXPECT_TRUE(content::match::WriteMatchConfiguration(config));
    EXPECT_TRUE(front.world().LoadSceneNow(app::kMatchScene));
    for (int frame = 0; frame < 90; ++frame) front.Step();  // the camera settles on the board
  }
  // Static, because it is called while `front` is still being initialised. The fixed step and seed
  // keep the match the same from run to run.
  static app::WindowOptions Window(glm::ivec2 size) {
    app::WindowOptions window;
    window.offscreen = window.software = true;
    window.fixedStep = 1.0f / 60.0f;
    window.seed = 3;
    window.size = size;
    return window;
  }
  static engine::ApplicationSettings Settings() {
    engine::ApplicationSettings settings;
    // Made on the first call and shared by every match in the process, so the folder outlives each
    // `front` that was given its path.
    static const testsupport::TempFolder folder{"ludo-seat-shapes"};
    settings.persistentDataPath = settings.temporaryCachePath = folder.path();
    return settings;
  }
  // Each seat's token marks as `eye` sees them in `picture`.
  std::map<GotiColor, std::vector<std::vector<bool>>> TokenMarks(const engine::Image& picture,
                                                                 const Simulation& eye) {
    // Positions come from the live world and camera, so `picture` must have been read with no step
    // taken since; otherwise the samples would miss the tokens.
    const engine::WorldView view(*engine::Camera::main());
    std::map<GotiColor, std::vector<std::vector<bool>>> marks;
    for (const auto& object : front.world().Objects()) {
      const auto* look = object->GetComponent<look::TokenLook>();
      if (look == nullptr || look->seat == GotiColor::White || !object->ActiveInHierarchy()) {
        continue;
      }
      // The scale's sign is dropped because a mirrored object would otherwise give a negative
      // radius.
      const float r = view.ToPixels(look->radius * std::abs(object->transform().LossyScale().x));
      // Kept for DieMark, which needs to know how much of the sampled radius a token's mark fills.
      // Each token overwrites it, so the last one visited counts.
      markShare = look::TokenLook::MarkSize(r) / r;
      marks[look->seat].push_back(
          MarkMask(picture, view.ToScreen(object->transform().Position()), r, eye));
    }
    return marks;
  }
  // The die's mark, sampled as a token's is (over the mark's size in the tokens' share of the
  // sampled radius; TokenMarks first).
  std::vector<bool> DieMark(const engine::Image& picture) {
    const engine::WorldView view(*engine::Camera::main());
    for (const auto& object : front.world().Objects()) {
      const auto* die = object->GetComponent<look::DieLook>();
      if (die == nullptr || !object->ActiveInHierarchy()) continue;
      const float half =
          view.ToPixels(die->edge * 0.5f * std::abs(object->transform().LossyScale().x));
      const glm::vec2 at =
          look::DieLook::BadgeCentre(view.ToScreen(object->transform().Position()), half);
      // The radius is chosen so that the die's mark fills the same part of the grid as a token's.
      // With a share of 0.5, a mark of size 20 is sampled over a radius of 40, and the two masks
      // can be compared although the marks differ in size.
      return MarkMask(picture, at, look::DieLook::MarkSize(half) / markShare, kNormalVision);
    }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and an empty mask returned.
    ADD_FAILURE() << "no die";
    return {};
  }
  app::FrontEnd front;
  float markShare = 0.5f;  // of a token's radius, its mark's size
};

TEST(SeatShapes, RedGreenColourBlindEyesTellTheFourSeatsApartByShape) {
  for (const glm::ivec2 size : {glm::ivec2(450, 800), glm::ivec2(1280, 720)}) {
    FourSeatMatch match(size);
    // Read once per size: both simulations work on the same pixels, so only the matrix differs
    // between them.
    const engine::Image picture = match.front.backend().ReadPixels();
    for (const Simulation& eye : {kDeuteranopia, kProtanopia}) {
      const auto marks = match.TokenMarks(picture, eye);
      ASSERT_EQ(marks.size(), 4u);
      for (const auto& [seat, own] : marks) {
        ASSERT_EQ(own.size(), 4u);
        // Each token looks like its own seat's first token more, by a margin, than like any other
        // seat's.
        for (const auto& mask : own) {
          EXPECT_GT(std::count(mask.begin(), mask.end(), true), 4) << "a mark is visible";
          // The seat's first token stands for its seat. Compared with itself it gives 1; the other
          // three show how far tokens of one seat agree. A token with 0.8 here and 0.65 against
          // another seat passes with a margin of 0.15.
          const float same = Overlap(mask, own.front());
          for (const auto& [other, theirs] : marks) {
            if (other == seat) continue;
            EXPECT_GT(same - Overlap(mask, theirs.front()), 0.1f)
                << size.x << "x" << size.y << ": " << static_cast<int>(seat) << " looks like "
                << static_cast<int>(other);
          }
        }
      }
    }
  }
}

TEST(SeatShapes, TheDieCarriesTheShapeOfTheSeatItServes) {
  for (const glm::ivec2 size : {glm::ivec2(450, 800), glm::ivec2(1280, 720)}) {
    FourSeatMatch match(size);
    const engine::Image picture = match.front.backend().ReadPixels();
    const auto marks = match.TokenMarks(picture, kNormalVision);
    const std::vector<bool> die = match.DieMark(picture);
    // Read before any further step, so it is the seat the die served when the picture was taken.
    const GotiColor serves = game::match::GameManager::Instance()->currentGotiColor;
    ASSERT_EQ(marks.count(serves), 1u);
    EXPECT_GT(std::count(die.begin(), die.end(), true), 4) << "the die's mark is visible";
    // The die's mark has the shape of its seat's tokens, and not another seat's.
    const float own = Overlap(die, marks.at(serves).front());
    EXPECT_GT(own, 0.5f);
    for (const auto& [seat, theirs] : marks) {
      if (seat == serves) continue;
      EXPECT_GT(own - Overlap(die, theirs.front()), 0.1f) << static_cast<int>(seat);
    }
    // A second match is loaded while the first is still alive. From here on only values already
    // copied out of the first are used: its marks, the seat it served and the overlap.
    FourSeatMatch plain(size, false);
    const std::vector<bool> none = plain.DieMark(plain.front.backend().ReadPixels());
    // The limit moves with the overlap measured above: if that was 0.9, the bare die must stay
    // below 0.6.
    EXPECT_LT(Overlap(none, marks.at(serves).front()), own - 0.3f)
        << "without the setting the die has no mark";
  }
}

TEST(KeyboardFocus, ThePickedTokenWearsARingInItsSeatsColour) {
  FourSeatMatch match({1280, 720}, true, false);
  const auto picked = [] { return game::match::KeyboardPlay::Instance()->picked().Get(); };
  // A roll with a choice: the match moves a lone movable token by itself.
  const auto choice = [&] {
    return picked() != nullptr && game::match::KeyboardPlay::MovableTokens().size() > 1;
  };
  // The limit is about 11 minutes of game time at 1/60 s a frame. Space is queued at most every
  // half second, and only while the die is unrolled; rolls that leave no choice are played through
  // until one does.
  for (int frame = 0; frame < 40000 && !choice(); ++frame) {
    if (!game::match::Dice::Instance()->isRolled && frame % 30 == 0) {
      match.front.backend().script().QueueKey(engine::Key::Space);
    }
    match.front.Step();
  }
  ASSERT_TRUE(choice()) << "a roll gave the keyboard a choice";
  // One more frame, with no Enter queued, so the pick has to outlast it before the picture is
  // read.
  match.front.Step();
  ASSERT_NE(picked(), nullptr) << "the pick waits for Enter";
  const engine::Image picture = match.front.backend().ReadPixels();
  const engine::WorldView view(*engine::Camera::main());
  const glm::vec4 seat = look::SeatColor(picked()->gotiColor);
  // How much of a circle round the token, `band` (of the radius) inside the ring's reach, shows
  // `colour`.
  const auto seatColourRound = [&](const look::TokenLook& token, float band, glm::vec4 colour) {
    // Samples 16 points, 22.5 degrees apart, on one circle and counts those within 0.25 of the
    // wanted colour, so the result runs from 0 to 16.
    const float r = view.ToPixels(token.radius * std::abs(token.transform().LossyScale().x));
    const glm::vec2 c = view.ToScreen(token.transform().Position());
    int count = 0;
    for (int i = 0; i < 16; ++i) {
      const float angle = static_cast<float>(i) * 6.2831853f / 16.0f;
      const float at = r * (look::TokenLook::kFocusReach - band);
      const glm::u8vec4 p = picture.At(static_cast<int>(std::lround(c.x + std::cos(angle) * at)),
                                       static_cast<int>(std::lround(c.y + std::sin(angle) * at)));
      const glm::vec4 seen(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1.0f);
      count += SeenDistance(seen, colour, kNormalVision) < 0.25f ? 1 : 0;
    }
    return count;
  };
  // Starts at -1 so that a failure message tells "no token reported itself picked" from "picked,
  // but no ring found", which gives 0. The other tokens keep their highest count, so the closest
  // lookalike is the one compared.
  int pickedRing = -1;
  int otherRing = 0;
  for (const auto& object : match.front.world().Objects()) {
    const auto* look = object->GetComponent<look::TokenLook>();
    if (look == nullptr || look->seat != picked()->gotiColor) continue;
    if (look->PickedByKeyboard()) {
      pickedRing = seatColourRound(*look, 0.21f, seat);
    } else {
      otherRing = std::max(otherRing, seatColourRound(*look, 0.21f, seat));
    }
  }
  // Four of the 16 points may be missed, for instance where something covers the ring.
  EXPECT_GE(pickedRing, 12) << "the ring shows round the picked token";
  EXPECT_GE(pickedRing - otherRing, 4) << "and not round the seat's other tokens";
  match.front.backend().script().QueueKey(engine::Key::Return);
  match.front.Step();
  match.front.Step();
  EXPECT_EQ(picked(), nullptr) << "the ring clears as the token moves";
}

TEST(SeatShapes, TheSettingIsOnByDefaultAndItsSwitchStoresIt) {
  menutest::MenuWorld m;
  m.Load();
  m.Tap("SettingsButton");
  EXPECT_TRUE(m.Find("SettingsMenu/ShapesToggle")->GetComponent<engine::ui::Toggle>()->isOn());
  m.Tap("SettingsMenu/ShapesToggle");
  // The fallback is true, so false can only come from a value the switch has stored.
  EXPECT_FALSE(qv::QVPrefs::GetBool("SeatShapes", true));
}

TEST(HighContrast, ThePaletteKeepsEverySeatApartForRedGreenColourBlindEyes) {
  // Both start as the same default palette; UseHighContrast then changes `contrast` in place,
  // leaving `classic` to compare against.
  presentation::TokaviColor classic;
  presentation::TokaviColor contrast;
  look::UseHighContrast(contrast);
  // The nearest two seats of a palette as the simulated eye sees them.
  const auto closest = [](const presentation::TokaviColor& palette, const Simulation& eye) {
    // Larger than any distance between two of these colours, so the first pair replaces it. A seat
    // is not compared with itself, as that distance of 0 would always win.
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
    // Two separate demands: a fixed least distance, and an improvement on the classic palette for
    // the same eye.
    EXPECT_GT(closest(contrast, eye), 0.3f);
    EXPECT_GT(closest(contrast, eye), closest(classic, eye)) << "further apart than the classic";
  }
  menutest::MenuWorld m;
  m.Load();
  m.Tap("SettingsButton");
  m.Tap("SettingsMenu/ContrastToggle");
  // Here the fallback is false, so true shows that the tap stored the setting.
  EXPECT_TRUE(qv::QVPrefs::GetBool("HighContrast", false));
}

}  // namespace
