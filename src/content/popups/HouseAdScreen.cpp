/*
 * Draws the house ads from plain widgets and painter code, without image files of its own. LookOf
 * turns the kind of ad into texts, colours and a drawing function, and BuildHouseAdScreen lays
 * these out on a new canvas and attaches the component that runs the countdown. From then on
 * Update drives the close button's number, ring and cross, until Close destroys the canvas object
 * and reports whether the countdown had run out. The banner is separate: it is a still strip with
 * no component of its own, and its caller gets the root object to keep.
 */
#include "content/popups/HouseAdScreen.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/panels/PanelKit.h"
#include "content/popups/HouseAdPresenter.h"
#include "content/popups/PopUpIcons.h"
#include "content/theme/Theme.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/BackKeyButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace content::popups {

using engine::i18n::N_;

using namespace engine::ui;
using engine::GameObject;
using engine::Painter;
using engine::Rect;

namespace {

// What sets one ad apart from another; the layout is shared. The texts are literals marked with
// N_, which lets them be collected for translation while the plain string is kept here.
struct AdLook {
  const char* title;
  const char* pitch;
  const char* action;
  glm::vec4 background;
  glm::vec4 accent;
  Sprite::Drawing art;
};

// The variant art deals these out as seat colours, and the other looks borrow from them for
// accents and the bolt.
constexpr glm::vec4 kRed{0.91f, 0.26f, 0.26f, 1.0f};
constexpr glm::vec4 kBlue{0.21f, 0.52f, 0.96f, 1.0f};
constexpr glm::vec4 kYellow{0.98f, 0.80f, 0.20f, 1.0f};
constexpr glm::vec4 kGreen{0.20f, 0.74f, 0.42f, 1.0f};

// Takes only the alpha of the tint, so the art keeps its own colours but fades with its image: an
// alpha of 0.9 under a tint of 0.5 gives 0.45.
glm::vec4 Dimmed(glm::vec4 color, glm::vec4 tint) {
  return {color.r, color.g, color.b, color.a * tint.a};
}

// Four tokens in the seat colours around a burst: the rule variants.
void DrawVariantArt(Painter& p, const Rect& r, glm::vec4 tint) {
  const glm::vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  const float s = std::min(r.w, r.h);
  // Sixteen points, 22.5 degrees apart, alternate between the outer and the inner radius, which
  // makes a star with eight tips.
  std::array<glm::vec2, 16> star{};
  for (std::size_t i = 0; i < star.size(); ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 8.0f;
    const float radius = (i % 2 == 0 ? 0.30f : 0.16f) * s;
    star[i] = c + radius * glm::vec2(std::cos(a), std::sin(a));
  }
  p.FillPolygon(star, Dimmed({1.0f, 0.93f, 0.55f, 0.9f}, tint));
  const std::array<glm::vec4, 4> seats{kRed, kBlue, kYellow, kGreen};
  for (std::size_t i = 0; i < seats.size(); ++i) {
    // Quarter turns that start at 45 degrees put the tokens on the diagonals. With y pointing
    // down, red is at the lower right, then blue, yellow and green follow clockwise.
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> * 0.5f +
                    std::numbers::pi_v<float> * 0.25f;
    // A token reaches 0.34 + 0.11 = 0.45 of the side from the centre, so it stays inside the
    // square's half of 0.5.
    const glm::vec2 at = c + 0.34f * s * glm::vec2(std::cos(a), std::sin(a));
    // Painted from back to front: a shadow set slightly lower, a white rim, the seat colour and a
    // light centre. Another order would hide the smaller circles.
    p.FillCircle(at + glm::vec2(0.0f, s * 0.02f), s * 0.11f, Dimmed({0, 0, 0, 0.3f}, tint));
    p.FillCircle(at, s * 0.11f, Dimmed({1, 1, 1, 1}, tint));
    p.FillCircle(at, s * 0.085f, Dimmed(seats[i], tint));
    p.FillCircle(at, s * 0.04f, Dimmed({1, 1, 1, 0.85f}, tint));
  }
}

// A stopwatch with a lightning hand: Blitz.
void DrawBlitzArt(Painter& p, const Rect& r, glm::vec4 tint) {
  // The centre sits a little low to leave room for the knob: in a square the drawing runs from
  // 0.07 to 0.92 of the height.
  const glm::vec2 c{r.x + r.w * 0.5f, r.y + r.h * 0.54f};
  const float s = std::min(r.w, r.h);
  // The knob ends 0.37 above the centre, just inside the dial's radius of 0.38, so the dial
  // painted next covers the joint.
  p.FillRoundedRect({c.x - s * 0.06f, c.y - s * 0.47f, s * 0.12f, s * 0.1f}, s * 0.03f,
                    Dimmed({1, 1, 1, 1}, tint));
  p.FillCircle(c, s * 0.38f, Dimmed({1, 1, 1, 1}, tint));
  p.FillCircle(c, s * 0.32f, Dimmed({0.16f, 0.10f, 0.22f, 1.0f}, tint));
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 6.0f;
    // Twelve marks, 30 degrees apart, end at 0.30 and so stay on the dark face, whose radius is
    // 0.32.
    const glm::vec2 d{std::cos(a), std::sin(a)};
    p.DrawLine(c + d * s * 0.26f, c + d * s * 0.3f, s * 0.02f, Dimmed({1, 1, 1, 0.8f}, tint));
  }
  // The corners go round the outline in order; swapping two of them would make the bolt cross
  // itself.
  const std::array<glm::vec2, 6> bolt{
      c + s * glm::vec2(0.04f, -0.24f), c + s * glm::vec2(-0.10f, 0.03f),
      c + s * glm::vec2(0.0f, 0.03f),   c + s * glm::vec2(-0.05f, 0.24f),
      c + s * glm::vec2(0.11f, -0.04f), c + s * glm::vec2(0.01f, -0.04f)};
  p.FillPolygon(bolt, Dimmed(kYellow, tint));
}

// A gift and a stack of coins: the shop.
void DrawShopArt(Painter& p, const Rect& r, glm::vec4 tint) {
  const float s = std::min(r.w, r.h);
  // The gift reaches 0.20 right of the middle and the coins start at 0.06, so the coins, painted
  // later, overlap its edge.
  const Rect gift{r.x + r.w * 0.5f - s * 0.36f, r.y + r.h * 0.5f - s * 0.36f, s * 0.56f, s * 0.56f};
  // The icon's drawing is called directly with a rectangle of our choice; an icon without one is
  // left out of the picture.
  if (const auto icon = GiftIcon(); icon && icon->drawing) icon->drawing(p, gift, tint);
  const auto coin = CoinIcon();
  for (int i = 0; i < 3; ++i) {
    // Each coin lies 0.09 higher than the one before and is painted over it, so the pile builds
    // upward.
    const Rect at{r.x + r.w * 0.5f + s * 0.06f,
                  r.y + r.h * 0.5f + s * (0.1f - 0.09f * static_cast<float>(i)), s * 0.3f,
                  s * 0.3f};
    if (coin && coin->drawing) coin->drawing(p, at, tint);
  }
}

AdLook LookOf(ads::HouseAd ad) {
  switch (ad) {
    case ads::HouseAd::Blitz:
      return {N_("Blitz Ludo"),
              N_("Beat the clock and double your stake."),
              N_("Try Blitz"),
              {0.36f, 0.10f, 0.18f, 1.0f},
              {0.99f, 0.55f, 0.16f, 1.0f},
              DrawBlitzArt};
    case ads::HouseAd::Shop:
      return {N_("The Shop"),
              N_("New dice and boards are waiting for you."),
              N_("Visit the shop"),
              {0.05f, 0.27f, 0.30f, 1.0f},
              kGreen,
              DrawShopArt};
    // Leaves the switch for the return below, which also catches a value outside the listed kinds,
    // so each path yields a complete look.
    case ads::HouseAd::Variant:
      break;
  }
  return {N_("Atomic Ludo"),
          N_("One six, one blast. Try a new way to play!"),
          N_("Play now"),
          {0.17f, 0.12f, 0.38f, 1.0f},
          kBlue,
          DrawVariantArt};
}

// Offsets count from the anchor with y pointing down, so a label anchored to the bottom edge needs
// a negative y to move up into the screen.
Text& Label(GameObject& parent, const char* name, std::string text, float size, glm::vec4 color,
            bool bold, glm::vec2 anchor, glm::vec2 position, glm::vec2 box) {
  Text& label = CreateLabel(parent, name, std::move(text), size, color);
  label.bold = bold;
  label.GetComponent<RectTransform>()->Place(anchor, position, box);
  return label;
}

// A pill with a short bold text.
void Tag(GameObject& parent, const char* name, const char* text, glm::vec4 color, float x,
         float width) {
  Image& pill = CreatePanel(parent, name, color, 36.0f);
  // The corner radius of 36 is half the height of 72, which rounds the ends fully.
  pill.GetComponent<RectTransform>()->Place({0.0f, 0.0f}, {x, 64.0f}, {width, 72.0f});
  pill.raycastTarget = false;
  Text& label = CreateLabel(pill.gameObject(), "Label", text, 38.0f, theme::kText);
  label.bold = true;
  label.GetComponent<RectTransform>()->Stretch();
}

}  // namespace

void HouseAdScreen::Update(float) {
  // Unscaled time keeps the countdown going while the game is paused. The last step may end a
  // little below zero, and everything here treats that as finished.
  if (secondsLeft > 0.0) secondsLeft -= static_cast<double>(engine::Time::unscaledDeltaTime());
  ShowCountdown();
}

void HouseAdScreen::ShowCountdown() {
  const bool done = secondsLeft <= 0.0;
  if (Text* label = countdownLabel.Get()) {
    // Rounding up keeps a number on show until the time is really over: 4.2 seconds left reads 5,
    // and 0.3 reads 1.
    label->text = done ? "" : std::to_string(static_cast<int>(std::ceil(secondsLeft)));
  }
  if (Image* ring = countdownRing.Get()) {
    // The share of the time that is left, so 2 of 5 seconds fills 0.4 of the ring. The lower bound
    // on the divisor prevents a division by zero.
    ring->SetFillAmount(done ? 0.0f
                             : static_cast<float>(secondsLeft / std::max(countdownSeconds, 1e-6)));
  }
  if (GameObject* cross = closeCross.Get()) cross->SetActive(done);
}

void HouseAdScreen::Close() {
  // The callback is moved to a local because it must outlive this object, and the member is
  // cleared so that a second Close reports nothing.
  auto closed = std::move(onClosed);
  onClosed = nullptr;
  // Read before the object is given up. Closing early is possible and reports false.
  const bool watched = secondsLeft <= 0.0;
  world().Destroy(&gameObject());
  // Comes last so that the callback may put up something new. Nothing after it may touch a member.
  if (closed) closed(watched);
}

HouseAdScreen& BuildHouseAdScreen(engine::World& world, const ads::FullScreenAd& ad,
                                  std::function<void()> onClick,
                                  std::function<void(bool)> onClosed) {
  const AdLook look = LookOf(ad.ad);
  Canvas& canvas = CreateCanvas(world, "HouseAd", kHouseAdCanvasOrder);
  GameObject& root = canvas.gameObject();
  Image& backdrop = CreatePanel(root, "Card", look.background, 0.0f);
  backdrop.GetComponent<RectTransform>()->Stretch();
  GameObject& card = backdrop.gameObject();
  // Two soft discs behind the art.
  Image& glow = CreatePanel(card, "Glow", glm::vec4(glm::vec3(look.accent), 0.18f), 420.0f);
  // A corner radius of half the side turns a square panel into a disc: 420 of 840 here, 290 of 580
  // for the inner one.
  glow.GetComponent<RectTransform>()->Place({0.5f, 0.42f}, {0.0f, 0.0f}, {840.0f, 840.0f});
  glow.raycastTarget = false;
  Image& core = CreatePanel(card, "Core", glm::vec4(glm::vec3(look.accent), 0.22f), 290.0f);
  core.GetComponent<RectTransform>()->Place({0.5f, 0.42f}, {0.0f, 0.0f}, {580.0f, 580.0f});
  core.raycastTarget = false;
  Image& art = CreatePanel(card, "Art", theme::kText, 0.0f);
  art.sprite = Sprite::FromDrawing("house-ad-art", look.art, {640.0f, 640.0f});
  art.raycastTarget = false;
  art.GetComponent<RectTransform>()->Place({0.5f, 0.42f}, {0.0f, 0.0f}, {640.0f, 640.0f});

  Tag(card, "AdTag", "AD", glm::vec4(0.0f, 0.0f, 0.0f, 0.45f), 48.0f, 120.0f);
  // The first tag ends at 48 + 120 = 168, so starting this one at 188 leaves a gap of 20.
  if (ad.testMode)
    Tag(card, "TestTag", "TEST AD", glm::vec4(0.91f, 0.31f, 0.31f, 0.9f), 188.0f, 240.0f);

  Label(card, "Title", look.title, 112.0f, theme::kText, true, {0.5f, 0.0f}, {0.0f, 220.0f},
        {1000.0f, 140.0f});
  Text& pitch = Label(card, "Pitch", look.pitch, 52.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f), false,
                      {0.5f, 1.0f}, {0.0f, -520.0f}, {900.0f, 160.0f});
  pitch.alignment = TextAnchor::MiddleCenter;

  // A press runs onClick but does not close the ad by itself.
  Button& action = panels::ActionButton(card, "ActionButton", look.action, look.accent, nullptr,
                                        std::move(onClick));
  action.GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0.0f, -300.0f}, {700.0f, 150.0f});
  Text& sponsor = Label(card, "Sponsor", "From the makers of this game", 36.0f,
                        glm::vec4(1.0f, 1.0f, 1.0f, 0.55f), false, {0.5f, 1.0f}, {0.0f, -170.0f},
                        {900.0f, 60.0f});
  sponsor.alignment = TextAnchor::MiddleCenter;

  // The close button: a ring that empties with the countdown, then a cross.
  RectTransform& close = CreateRect(card, "CloseButton");
  close.Place({1.0f, 0.0f}, {-48.0f, 48.0f}, {120.0f, 120.0f});
  Image& face = close.gameObject().AddComponent<Image>();
  face.color = glm::vec4(0.0f, 0.0f, 0.0f, 0.35f);
  face.cornerRadius = 60.0f;
  Button& closeButton = close.gameObject().AddComponent<Button>();
  closeButton.targetGraphic = &face;
  // A ring around the button that empties with the countdown.
  Image& ring = CreatePanel(close.gameObject(), "Ring", glm::vec4(1.0f, 1.0f, 1.0f, 0.9f), 60.0f);
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.raycastTarget = false;
  ring.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
  // This disc in the backdrop's colour covers the middle of the ring. With 100 inside 120, a band
  // 10 wide stays visible. It must be created after the ring and before the number and the cross,
  // because later siblings are drawn on top.
  Image& hole = CreatePanel(close.gameObject(), "Hole", look.background, 50.0f);
  hole.raycastTarget = false;
  hole.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {100.0f, 100.0f});
  Text& count = CreateLabel(close.gameObject(), "Count", "", 48.0f, theme::kText);
  count.bold = true;
  count.GetComponent<RectTransform>()->Stretch();
  Image& cross = CreatePanel(close.gameObject(), "Icon", theme::kText, 0.0f);
  cross.sprite = CloseIcon();
  cross.raycastTarget = false;
  cross.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});

  HouseAdScreen& screen = root.AddComponent<HouseAdScreen>();
  // Both start equal, but only this one runs down; the other stays as the whole that the ring's
  // share is measured against. A countdown of 0 counts as finished at the first update.
  screen.secondsLeft = ad.countdownSeconds;
  screen.countdownSeconds = ad.countdownSeconds;
  screen.onClosed = std::move(onClosed);
  screen.countdownLabel = engine::Ref<Text>(count);
  screen.countdownRing = engine::Ref<Image>(ring);
  screen.closeCross = engine::Ref<GameObject>(cross.gameObject());
  const engine::Ref<HouseAdScreen> self(screen);
  // This button is not made by ActionButton, so it has to play the click itself. The Ref is
  // checked because Close destroys the screen.
  closeButton.onClick.AddListener([self] {
    panels::PlayClick();
    if (HouseAdScreen* s = self.Get()) s->Close();
  });
  // The ad covers everything, so the back key is its close button's.
  PressOnBackKey(root, closeButton, engine::BackKeyHandler::kAd);
  return screen;
}

GameObject& BuildBanner(engine::World& world, ads::BannerPosition position, bool testMode) {
  Canvas& canvas = CreateCanvas(world, "HouseBanner", kBannerCanvasOrder);
  GameObject& root = canvas.gameObject();
  Image& strip = CreatePanel(root, "Strip", glm::vec4(0.99f, 0.55f, 0.16f, 1.0f), 0.0f);
  RectTransform& rect = *strip.GetComponent<RectTransform>();
  using ads::BannerPosition;
  const bool top = position == BannerPosition::TopLeft || position == BannerPosition::TopCenter ||
                   position == BannerPosition::TopRight;
  const bool middle = position == BannerPosition::Center;
  // Position becomes an anchor: x is 0, 0.5 or 1 from left to right and y is 0 at the top and 1 at
  // the bottom, so TopRight gives {1, 0} and BottomCenter {0.5, 1}.
  const float x =
      position == BannerPosition::TopLeft || position == BannerPosition::BottomLeft
          ? 0.0f
          : (position == BannerPosition::TopRight || position == BannerPosition::BottomRight
                 ? 1.0f
                 : 0.5f);
  const glm::vec2 anchor{x, middle ? 0.5f : (top ? 0.0f : 1.0f)};
  rect.Place(anchor, {0.0f, 0.0f}, {1080.0f, kBannerHeight});
  // The exact comparison holds because x is one of three literals. Strips in a corner keep the
  // fixed width of 1080.
  if (x == 0.5f) {
    // A centred strip spans the screen's whole width, whatever its shape.
    rect.anchorMin.x = 0.0f;
    rect.anchorMax.x = 1.0f;
    rect.sizeDelta.x = 0.0f;
  }
  Image& coin = CreatePanel(strip.gameObject(), "Icon", theme::kText, 0.0f);
  coin.sprite = CoinIcon();
  coin.raycastTarget = false;
  // The coin ends at 36 + 84 = 120, which leaves 28 before the pitch.
  coin.GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {36.0f, 0.0f}, {84.0f, 84.0f});
  Text& pitch =
      CreateLabel(strip.gameObject(), "Pitch", "Blitz Ludo: beat the clock, double the stake",
                  40.0f, glm::vec4(0.16f, 0.08f, 0.02f, 1.0f), TextAnchor::MiddleLeft);
  pitch.bold = true;
  // The pitch takes the strip from the coin to the ad's tag at the right end.
  constexpr float kPitchLeft = 148.0f;
  constexpr float kTagMargin = 32.0f;
  // The longer test label needs a wider tag, and the pitch's width below is worked out from this
  // value so that the two stay apart.
  const float tagWidth = testMode ? 200.0f : 96.0f;
  RectTransform& pitchRect = *pitch.GetComponent<RectTransform>();
  pitchRect.Place({0.0f, 0.5f}, {kPitchLeft, 0.0f}, {0.0f, 110.0f});
  pitchRect.anchorMax.x = 1.0f;
  // With the right anchor moved to the strip's end, the width is what remains after the cut. On a
  // 1080 strip with the short tag the cut is 148 + 32 + 96 + 24 = 300, so the pitch is 780 wide
  // and ends at 928, 24 before the tag at 952.
  pitchRect.sizeDelta.x = -(kPitchLeft + kTagMargin + tagWidth + 24.0f);
  Image& tag = CreatePanel(strip.gameObject(), "AdTag", glm::vec4(0.0f, 0.0f, 0.0f, 0.35f), 28.0f);
  tag.GetComponent<RectTransform>()->Place({1.0f, 0.5f}, {-kTagMargin, 0.0f}, {tagWidth, 56.0f});
  tag.raycastTarget = false;
  Text& tagText =
      CreateLabel(tag.gameObject(), "Label", testMode ? "TEST AD" : "AD", 32.0f, theme::kText);
  tagText.bold = true;
  tagText.GetComponent<RectTransform>()->Stretch();
  return root;
}

}  // namespace content::popups
