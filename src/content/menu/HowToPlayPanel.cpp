/*
 * Explains a game variant on one overlay page that is built once and refilled for each request.
 * BuildHowToPlayPanel creates the hidden overlay, connects its widgets to a HowToPlayPage and
 * returns a function that takes a variant. Calling that function runs Show, which sets the title
 * from the rule table, the picture from RulePicture and the text from RulesOf, then brings the
 * page to the front.
 */
#include <array>
#include <string>

#include "content/menu/MenuKit.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/VariantLabel.h"
#include "content/theme/Theme.h"
#include "engine/render/Painter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Widgets.h"
#include "game/rules/Variant.h"

namespace content::menu {

using namespace engine::ui;
using game::match::GotiColor;
using game::match::LudoGameMode;

namespace {

// What each variant's page says.
std::string RulesOf(LudoGameMode mode) {
  // Common to all variants. The endings below start with a space because they are appended
  // directly to it.
  const std::string basics =
      "Roll a 6 to bring a token out, then walk it round the board to your home column. A 6, "
      "a capture or a token reaching home gives another roll.";
  switch (mode) {
    case LudoGameMode::AtomicLudo:
      return basics + " A capture explodes: rival tokens near the square go home too.";
    case LudoGameMode::AntiLudo:
      return basics + " Landing on a rival sends your own token home, so keep your distance.";
    case LudoGameMode::OneKickedLudo:
      return basics + " Your first capture wins your place at once: hunt early.";
    // Leaves the switch for the return below it, which also answers for a mode without a case of
    // its own; a new variant would show the normal rules until it gets one.
    case LudoGameMode::NormalLudo:
      break;
  }
  return basics + " Land on a rival to send it home; the first to bring all four home wins.";
}

// The rule in one picture: a row of squares, the mover (red) landing on a rival (blue), and
// what happens then: the rival home, a burst, the mover home, or a crown for the mover.
SpriteRef RulePicture(LudoGameMode mode) {
  // The mode's number keeps the drawings' names distinct, and the lambda holds the mode by value
  // because painting happens after this function has returned.
  return Sprite::FromDrawing(
      "rule-" + std::to_string(static_cast<int>(mode)),
      [mode](engine::Painter& p, const engine::Rect& r, glm::vec4 tint) {
        const float cell = r.w / 5.0f;
        const float y = r.y + r.h * 0.55f;
        for (int i = 0; i < 5; ++i) {
          p.FillRoundedRect({r.x + cell * static_cast<float>(i) + 4.0f, y - cell * 0.5f,
                             cell - 8.0f, cell - 8.0f},
                            cell * 0.12f, glm::vec4(0.93f, 0.94f, 0.98f, 1.0f) * tint);
        }
        const glm::vec4 red = colors::Seat(GotiColor::Red) * tint;
        const glm::vec4 blue = colors::Seat(GotiColor::Blue) * tint;
        // Squares are inset by 4 at the left and top but are 8 smaller than the cell, so their
        // middle lies 4 above `y`. In an 800 by 260 drawing a cell is 160 and `y` is 143: a square
        // spans 63 to 215, with its middle at 139.
        const auto centre = [&](float i) { return glm::vec2(r.x + cell * (i + 0.5f), y - 4.0f); };
        const float token = cell * 0.3f;
        // The mover's jump from square 0 to square 3.
        p.DrawLine(centre(0.0f) + glm::vec2(0, -token * 1.6f),
                   centre(3.0f) + glm::vec2(0, -token * 1.6f), 6.0f,
                   glm::vec4(1.0f, 1.0f, 1.0f, 0.8f) * tint);
        const std::array<glm::vec2, 3> head{centre(3.0f) + glm::vec2(-token * 0.6f, -token * 2.1f),
                                            centre(3.0f) + glm::vec2(-token * 0.6f, -token * 1.1f),
                                            centre(3.0f) + glm::vec2(token * 0.3f, -token * 1.6f)};
        p.FillPolygon(head, glm::vec4(1.0f, 1.0f, 1.0f, 0.8f) * tint);
        // In this variant the roles swap: blue keeps square 3, and red is the faded token back at
        // square 0.
        const bool moverGoesHome = mode == LudoGameMode::AntiLudo;
        const glm::vec4 top = moverGoesHome ? blue : red;
        // The burst is painted before the token on square 3, which therefore stays visible on top
        // of it. The faded blue tokens on squares 2 and 4 are the neighbours caught in the blast.
        if (mode == LudoGameMode::AtomicLudo) {
          p.FillCircle(centre(3.0f), cell * 0.75f, glm::vec4(1.0f, 0.62f, 0.13f, 0.45f) * tint);
          p.FillCircle(centre(4.0f), token, glm::vec4(blue.r, blue.g, blue.b, 0.35f));
          p.FillCircle(centre(2.0f), token, glm::vec4(blue.r, blue.g, blue.b, 0.35f));
        }
        p.FillCircle(centre(3.0f), token, top);
        // The token that goes home, faded, at the left end; or the winner's crown.
        if (mode == LudoGameMode::OneKickedLudo) {
          // The outline dips to `c` between two raised corners, giving a crown with two points
          // above the winning token.
          const glm::vec2 c = centre(3.0f) + glm::vec2(0, -token * 2.6f);
          const std::array<glm::vec2, 5> crown{
              c + glm::vec2(-token, token * 0.5f), c + glm::vec2(-token, -token * 0.5f),
              c + glm::vec2(0, 0), c + glm::vec2(token, -token * 0.5f),
              c + glm::vec2(token, token * 0.5f)};
          p.FillPolygon(crown, colors::kGold * tint);
        } else {
          const glm::vec4 home = moverGoesHome ? red : blue;
          p.FillCircle(centre(0.0f), token, glm::vec4(home.r, home.g, home.b, 0.45f));
        }
      },
      {800.0f, 260.0f});
}

// The page's widgets, filled for the variant asked for.
class HowToPlayPage : public engine::Component {
 public:
  // Filled in by BuildHowToPlayPanel right after the component is added; Show passes over a widget
  // that no longer exists.
  engine::Ref<Text> title;
  engine::Ref<Image> picture;
  engine::Ref<Text> rules;

  // Fills the page before activating it, so the previous variant's content is not shown. Becoming
  // the last sibling puts it above panels under the same parent, including ones added later.
  void Show(LudoGameMode mode) {
    if (Text* t = title.Get())
      t->text = "How to play " + std::string(game::rules::RuleOf(mode).menuName);
    if (Image* i = picture.Get()) i->sprite = RulePicture(mode);
    if (Text* t = rules.Get()) t->text = RulesOf(mode);
    gameObject().transform().SetAsLastSibling();
    gameObject().SetActive(true);
  }
};

}  // namespace

// The returned function holds a Ref to the page, so it can outlive the menu: once the page is
// destroyed, a call does nothing.
std::function<void(LudoGameMode)> BuildHowToPlayPanel(MenuContext& context) {
  const Overlay overlay = BuildOverlay(context.root, "HowToPlayPanel", "", 940.0f);
  auto& page = overlay.panel->AddComponent<HowToPlayPage>();
  // The overlay is built with an empty title, which Show replaces. The lookup relies on the card
  // having a child named "Title" with a Text on it.
  page.title = *overlay.card->transform().Find("Title")->gameObject().GetComponent<Text>();
  // White, because the drawing multiplies its own colours by the tint. The row height of 260 below
  // equals the drawing's nominal height.
  Image& picture = CreatePanel(*overlay.card, "RulePicture", glm::vec4(1.0f), 0.0f);
  picture.preserveAspect = true;
  picture.gameObject().AddComponent<LayoutElement>().preferredHeight = 260.0f;
  page.picture = picture;
  Text& rules = CreateLabel(*overlay.card, "Rules", "", 40.0f, theme::kMutedText);
  rules.horizontalOverflow = Text::HorizontalOverflow::Wrap;
  rules.gameObject().AddComponent<LayoutElement>().preferredHeight = 300.0f;
  page.rules = rules;
  panels::AddCloseButton(overlay, "CloseButton", "Got it", theme::kPrimary);
  overlay.panel->SetActive(false);
  return [pageRef = engine::Ref<HowToPlayPage>(page)](LudoGameMode mode) {
    if (HowToPlayPage* p = pageRef.Get()) p->Show(mode);
  };
}

}  // namespace content::menu
