/*
 * Builds two cards, one asking for a star rating and one announcing a new version, and plugs them
 * into the store presenter. Each builder leaves its card hidden and sets a presenter callback that
 * keeps the caller's done function in a shared slot and shows the card. The buttons that close a
 * card go through Finish, which hides it and runs that function.
 */
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/menu/MenuKit.h"
#include "content/menu/MenuPanels.h"
#include "content/panels/PanelKit.h"
#include "content/popups/HouseAdPresenter.h"
#include "content/theme/Theme.h"
#include "engine/log/Log.h"
#include "engine/ui/BackKeyButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Widgets.h"
#include "game/services/InAppReviewSystem.h"
#include "game/services/InAppUpdateSystem.h"
#include "game/services/StoreAccess.h"
#include "platform/store/OpenInBrowser.h"

namespace content::menu {

using namespace engine::ui;

namespace {

// A star not chosen yet: the card opens with no rating given.
constexpr glm::vec4 kUnchosenStar{0.40f, 0.45f, 0.60f, 1.0f};

// A five-pointed star filling its square.
SpriteRef StarIcon() {
  static const SpriteRef sprite = Sprite::FromDrawing(
      "store-star",
      [](engine::Painter& p, const engine::Rect& r, glm::vec4 tint) {
        // The centre sits a little below the middle because the top point reaches a full radius
        // up, while the lowest points reach only about 0.81 of it down.
        const glm::vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.52f};
        const float outer = std::min(r.w, r.h) * 0.5f;
        const float inner = outer * 0.42f;
        std::array<glm::vec2, 10> rim{};
        for (std::size_t i = 0; i < rim.size(); ++i) {
          // The first angle is a quarter turn back, which is straight up with y growing downwards,
          // and each step is a tenth of a turn. Even points use the outer radius and odd ones the
          // inner: point 0 is the top tip, point 1 the notch to its right.
          const float angle = -1.5707963f + static_cast<float>(i) * 0.6283185f;
          const float radius = i % 2 == 0 ? outer : inner;
          rim[i] = centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
        }
        // Ten triangles from the centre fill the star, which a fan can do although the outline is
        // concave, since the centre sees the whole rim. The modulo closes it: the last triangle
        // joins rim[9] to rim[0].
        std::array<glm::vec2, 30> fan{};
        for (std::size_t i = 0; i < rim.size(); ++i) {
          fan[i * 3] = centre;
          fan[i * 3 + 1] = rim[i];
          fan[i * 3 + 2] = rim[(i + 1) % rim.size()];
        }
        std::array<glm::vec4, 30> shades{};
        shades.fill(tint);
        p.FillTriangles(fan, shades);
      },
      {128.0f, 128.0f});
  return sprite;
}

// The callback of what the store shows now, run once when the player has handled it.
template <typename... Args>
using Pending = std::shared_ptr<std::function<void(Args...)>>;

template <typename... Args>
void Finish(const Pending<Args...>& pending, const engine::Ref<engine::GameObject>& panel,
            Args... args) {
  // Hidden before the callback runs, so a callback that opens the same card again leaves it
  // visible.
  if (engine::GameObject* p = panel.Get()) p->SetActive(false);
  // The slot is emptied before the call. A second press then finds nothing to run, and a new
  // callback stored during the call is not wiped afterwards.
  if (auto done = std::exchange(*pending, {})) done(args...);
}

// A star answers the caller with 1 to 5, and "Not now" answers with std::nullopt.
void BuildReviewCard(engine::GameObject& root, store::StorePresenter& presenter) {
  Overlay overlay = BuildOverlay(root, "ReviewCard", "Enjoying the game?", 900.0f);
  Text& line =
      CreateLabel(*overlay.card, "Text", "Tap a star to rate it.", 42.0f, theme::kMutedText);
  line.gameObject().AddComponent<LayoutElement>().preferredHeight = 70.0f;
  RectTransform& row = CreateRect(*overlay.card, "Stars");
  row.gameObject().AddComponent<LayoutElement>().preferredHeight = 140.0f;
  auto& stars = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  stars.spacing = 16.0f;
  stars.childAlignment = TextAnchor::MiddleCenter;
  const engine::Ref<engine::GameObject> panel = overlay.panel;
  // One slot is shared by the buttons and the presenter's callback: the buttons are built before
  // there is a caller, so they look up the stored function only when pressed.
  auto pending = std::make_shared<std::function<void(std::optional<int>)>>();
  for (int star = 1; star <= 5; ++star) {
    // Naming the type lets the plain int convert to the std::optional<int> the callback takes.
    Button& button = RoundIconButton(
        row.gameObject(), "Star" + std::to_string(star), StarIcon(), kUnchosenStar, 128.0f,
        [pending, panel, star] { Finish<std::optional<int>>(pending, panel, star); });
    auto& size = button.gameObject().AddComponent<LayoutElement>();
    size.preferredWidth = 128.0f;
    size.preferredHeight = 128.0f;
  }
  Button& notNow = panels::ActionButton(
      *overlay.card, "NotNowButton", "Not now", theme::kPrimary, nullptr,
      [pending, panel] { Finish<std::optional<int>>(pending, panel, std::nullopt); });
  // The back key goes through "Not now", so leaving that way still answers the caller.
  PressOnBackKey(*overlay.panel, notNow, engine::BackKeyHandler::kCard);
  overlay.panel->SetActive(false);
  presenter.showReviewCard = [pending, panel](std::function<void(std::optional<int>)> done) {
    engine::GameObject* p = panel.Get();
    // If the card's object is gone, the request is answered at once as no rating, so the caller is
    // not left waiting.
    if (p == nullptr) return done(std::nullopt);
    *pending = std::move(done);
    p->transform().SetAsLastSibling();
    p->SetActive(true);
  };
}

// Opening the download page leaves this panel up and the callback waiting; only "Later", also
// reached by the back key, finishes it.
void BuildUpdatePanel(engine::GameObject& root, store::StorePresenter& presenter) {
  Image& screen = CreatePanel(root, "UpdatePanel", theme::kPanel, 0.0f);
  screen.GetComponent<RectTransform>()->Stretch();
  // The offset is minus half the size on both axes: -0.4 against 0.8 of kColumnWidth, and -420
  // against 840.
  RectTransform& column = PlaceRect(screen.gameObject(), "Column", {0.5f, 0.5f},
                                    {-kColumnWidth * 0.4f, -420.0f}, {kColumnWidth * 0.8f, 840.0f});
  auto& layout = column.gameObject().AddComponent<VerticalLayoutGroup>();
  layout.spacing = 40.0f;
  layout.childForceExpandWidth = true;
  Text& title = CreateLabel(column.gameObject(), "Title", "Update available", 76.0f, theme::kText);
  title.bold = true;
  title.alignment = TextAnchor::MiddleCenter;
  title.gameObject().AddComponent<LayoutElement>().preferredHeight = 130.0f;
  Text& version = CreateLabel(column.gameObject(), "Version", "", 48.0f, theme::kMutedText);
  version.alignment = TextAnchor::MiddleCenter;
  version.gameObject().AddComponent<LayoutElement>().preferredHeight = 160.0f;
  const engine::Ref<engine::GameObject> panel = &screen.gameObject();
  const engine::Ref<Text> versionText = &version;
  auto pending = std::make_shared<std::function<void()>>();
  // The button is built before the address is known, so it shares this string with
  // showUpdatePanel, which fills it for each request.
  auto page = std::make_shared<std::string>();
  panels::ActionButton(column.gameObject(), "DownloadButton", "Open the download page",
                       theme::kPrimary, nullptr, [page] {
                         std::string error;
                         // A missing page or a browser that fails to open is only logged, and the
                         // player can still press "Later".
                         if (page->empty()) {
                           engine::Debug::LogWarning("The update names no download page");
                         } else if (!store::OpenInBrowser(*page, error)) {
                           engine::Debug::LogError("{}", error);
                         }
                       });
  Button& later =
      panels::ActionButton(column.gameObject(), "CloseButton", "Later", colors::kCardLight, nullptr,
                           [pending, panel] { Finish<>(pending, panel); });
  PressOnBackKey(screen.gameObject(), later, engine::BackKeyHandler::kCard);
  screen.gameObject().SetActive(false);
  presenter.showUpdatePanel = [pending, panel, versionText, page](const store::AppUpdateInfo& info,
                                                                  std::function<void()> done) {
    engine::GameObject* p = panel.Get();
    // Without a panel to show, the callback runs straight away so that the caller can go on.
    if (p == nullptr) return done();
    *pending = std::move(done);
    *page = info.downloadPage;
    if (Text* t = versionText.Get()) t->text = "Version " + info.latestVersion + " is out.";
    p->transform().SetAsLastSibling();
    p->SetActive(true);
  };
}

}  // namespace

void BuildStorePanels(MenuContext& context) {
  store::StorePresenter& presenter = game::services::Store().presenter;
  // The card and the panel stand for the phone store's own screens, which cover the game and its
  // ad banner: they have a canvas of their own above the banner's.
  Canvas& canvas =
      CreateCanvas(context.root.world(), "StoreCanvas", popups::kBannerCanvasOrder + 1);
  BuildReviewCard(canvas.gameObject(), presenter);
  BuildUpdatePanel(canvas.gameObject(), presenter);
  // The systems are added after both builders have set their presenter callbacks, so they find
  // them in place from the start.
  context.manager.gameObject().AddComponent<game::services::InAppReviewSystem>();
  context.manager.gameObject().AddComponent<game::services::InAppUpdateSystem>();
}

}  // namespace content::menu
