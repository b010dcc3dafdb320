/*
 * Makes the pop-up templates as functions that build their widgets on a root object they are
 * given. Each dialogue template dims the root, puts a card on it, fills the card's column from top
 * to bottom and stores Refs to the picture, text and buttons in the root's pop-up component,
 * through which they are reached later. The floating text has no dim or card, only an icon and an
 * amount. Texts that depend on the occasion start empty, and each dialogue ties the back key to
 * its button for leaving.
 */
#include "content/popups/PopUpTemplates.h"

#include <glm/vec3.hpp>

#include "content/panels/PanelIntro.h"
#include "content/panels/PanelKit.h"
#include "content/popups/PictureSlot.h"
#include "content/popups/PopUpIcons.h"
#include "content/theme/Theme.h"
#include "engine/ui/BackKeyButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "qv/popups/PopUps.h"

namespace content::popups {

using namespace engine::ui;
using engine::GameObject;
using engine::Ref;
using VELKO::PopupSystem::PopUps;
using VELKO::PopupSystem::Property_LoadingPopups;

namespace {

constexpr float kCardWidth = 860.0f;
constexpr glm::vec4 kGoldText{1.0f, 0.86f, 0.36f, 1.0f};

// The root of a panel: a dim over the whole screen that catches every press under the card.
GameObject& DimRoot(GameObject& root) {
  RectTransform& rt = root.AddComponent<RectTransform>();
  rt.Stretch();
  // Covers the stretched root and keeps taking presses, unlike the pictures further down, which
  // switch raycastTarget off.
  Image& dim = root.AddComponent<Image>();
  dim.color = theme::kDim;
  return root;
}

// The card in the middle: a column that grows with its content and rises in when shown.
GameObject& Card(GameObject& root) {
  Image& card = CreatePanel(root, "Card", theme::kPanel, 56.0f);
  card.gameObject().AddComponent<Shadow>().offset = {0.0f, 16.0f};
  RectTransform& cardRect = *card.GetComponent<RectTransform>();
  // Only the width is fixed here. The height starts at 0 and is set by the ContentSizeFitter below
  // from the rows of the column, so a longer description makes a taller card.
  cardRect.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {kCardWidth, 0.0f});
  VerticalLayoutGroup& column = card.gameObject().AddComponent<VerticalLayoutGroup>();
  column.padding = {84.0f, 84.0f, 72.0f, 84.0f};
  column.spacing = 36.0f;
  column.childAlignment = TextAnchor::UpperCenter;
  column.childForceExpandWidth = true;
  card.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  auto& intro = root.AddComponent<panels::PanelIntro>();
  // The group sits on the root so that it covers the dim and the card together, while the card's
  // rectangle is passed separately because only the card rises.
  intro.group = &root.AddComponent<CanvasGroup>();
  intro.card = &cardRect;
  return card.gameObject();
}

// A row of the column holding a centred picture of the given size.
Image& PictureRow(GameObject& card, float size, engine::ui::SpriteRef sprite) {
  // The column stretches its children to its full width, so the picture goes inside a row of its
  // own, where it keeps its square size.
  RectTransform& row = CreateRect(card, "PictureRow");
  // The row has no content that gives it a height, so it must state one for the column to reserve
  // room.
  row.gameObject().AddComponent<LayoutElement>().preferredHeight = size;
  Image& picture = CreatePanel(row.gameObject(), "Picture", theme::kText, 0.0f);
  picture.sprite = std::move(sprite);
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  picture.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {size, size});
  // The sprite may be null: the question and offer boxes pass none here, and the slot hides the
  // picture until one is set.
  picture.gameObject().AddComponent<PictureSlot>();
  return picture;
}

// The label starts empty. Its fitter turns the text's height into the label's height, which the
// column adds up and the card's own fitter then follows.
Text& Description(GameObject& card, bool richText) {
  Text& text = CreateLabel(card, "Description", "", 50.0f, theme::kText, TextAnchor::MiddleCenter);
  text.supportRichText = richText;
  text.lineSpacing = 1.15f;
  auto& fit = text.gameObject().AddComponent<ContentSizeFitter>();
  fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  return text;
}

// Two buttons side by side; returns them in order.
std::pair<Button*, Button*> ButtonRow(GameObject& card, const char* firstName, const char* first,
                                      glm::vec4 firstColor, const char* secondName,
                                      const char* second, glm::vec4 secondColor) {
  // The row states its height to the column, and the two buttons share its width with a gap of 32
  // between them.
  RectTransform& row = CreateRect(card, "Buttons");
  row.gameObject().AddComponent<LayoutElement>().preferredHeight = theme::kButtonHeight;
  HorizontalLayoutGroup& line = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  line.spacing = 32.0f;
  line.childForceExpandWidth = true;
  line.childForceExpandHeight = true;
  Button& a =
      panels::ActionButton(row.gameObject(), firstName, first, firstColor, nullptr, nullptr);
  Button& b =
      panels::ActionButton(row.gameObject(), secondName, second, secondColor, nullptr, nullptr);
  // The order matters: callers unpack the pair by position and store each button under its own
  // meaning, so a swap here would exchange Yes and No.
  return {&a, &b};
}

}  // namespace

engine::Prefab FloatingTextTemplate(bool richText) {
  // The flag is captured by value because the function returned here runs after this call has
  // ended.
  return [richText](GameObject& root) {
    root.SetName("FloatingText");
    RectTransform& rt = root.AddComponent<RectTransform>();
    rt.sizeDelta = {420.0f, 120.0f};
    Image& pill = root.AddComponent<Image>();
    pill.color = glm::vec4(0.05f, 0.07f, 0.14f, 0.0f);  // the pill's look is its children
    pill.raycastTarget = false;
    auto& popUps = root.AddComponent<PopUps>();
    popUps.floatingPopUps.floatingSpeed = 160.0f;
    // The speed is opacity lost per second: 2 / 2.4 is about 0.83, so full opacity is used up
    // after 1.2 seconds, half of the fade time.
    popUps.floatingPopUps.floatingTransparencySpeed = 2.0f / kFloatingFadeSeconds;
    Image& icon = CreatePanel(root, "Icon", theme::kText, 0.0f);
    icon.sprite = CoinIcon();
    icon.raycastTarget = false;
    icon.GetComponent<RectTransform>()->Place({0.0f, 0.5f}, {24.0f, 0.0f}, {104.0f, 104.0f});
    Text& amount = CreateLabel(root, "Amount", "", 88.0f, kGoldText, TextAnchor::MiddleLeft);
    amount.bold = true;
    amount.supportRichText = richText;
    // A long amount runs on past its box in one line and does not wrap.
    amount.horizontalOverflow = Text::HorizontalOverflow::Overflow;
    amount.gameObject().AddComponent<Shadow>().offset = {0.0f, 6.0f};
    RectTransform& amountRect = *amount.GetComponent<RectTransform>();
    amountRect.Stretch();
    amountRect.anchoredPosition = {70.0f, 0.0f};
    // On a stretched rectangle sizeDelta is added to the parent's size: 420 - 140 leaves 280.
    // Together with the shift of 70 the text spans 140 to 420, which keeps the left part free for
    // the icon. Change the two values together.
    amountRect.sizeDelta = {-140.0f, 0.0f};
    popUps.floatingPopUps.IconImg = Ref<Image>(icon);
    popUps.floatingPopUps.AmountText = Ref<Text>(amount);
  };
}

engine::Prefab LoadingPanelTemplate(bool richText) {
  return [richText](GameObject& root) {
    root.SetName("LoadingPanel");
    DimRoot(root);
    root.AddComponent<PopUps>();
    auto& loading = root.AddComponent<Property_LoadingPopups>();
    GameObject& card = Card(root);
    loading.loadingIcon = Ref<Image>(PictureRow(card, 160.0f, SpinnerIcon()));
    // Replaces the text colour that PictureRow gives its pictures.
    loading.loadingIcon->color = theme::kPrimary;
    // Left-aligned in a fixed box, so the growing dots do not shift the word.
    RectTransform& labelRow = CreateRect(card, "LabelRow");
    labelRow.gameObject().AddComponent<LayoutElement>().preferredHeight = 96.0f;
    Text& label = CreateLabel(labelRow.gameObject(), "Loading", "", theme::kTitleSize * 0.8f,
                              theme::kText, TextAnchor::MiddleLeft);
    label.bold = true;
    label.supportRichText = richText;
    // Keeps the word and its dots on one line even when they are wider than the 330 box.
    label.horizontalOverflow = Text::HorizontalOverflow::Overflow;
    label.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {330.0f, 96.0f});
    loading.loadingText = Ref<Text>(label);
    Text& hint = CreateLabel(card, "Hint", "Getting your ad ready", 40.0f, theme::kMutedText);
    hint.gameObject().AddComponent<LayoutElement>().preferredHeight = 56.0f;
    loading.CancelButton = Ref<Button>(
        panels::ActionButton(card, "CancelButton", "Cancel", theme::kNeutral, nullptr, nullptr));
    // The back key presses the Cancel button itself, so both ways out run the same listeners.
    PressOnBackKey(root, *loading.CancelButton, engine::BackKeyHandler::kPopUp);
  };
}

engine::Prefab QuestionBoxTemplate(bool richText) {
  return [richText](GameObject& root) {
    root.SetName("QuestionBox");
    DimRoot(root);
    // This must stay a reference: the Refs stored below have to land in the component on the root,
    // and a copy would lose them.
    auto& kind = root.AddComponent<PopUps>().dialogueBoxPopUps;
    GameObject& card = Card(root);
    kind.DialogueBoxImage = Ref<Image>(PictureRow(card, 176.0f, nullptr));
    kind.DescriptionText = Ref<Text>(Description(card, richText));
    auto [yes, no] =
        ButtonRow(card, "YesButton", "Yes", theme::kSuccess, "NoButton", "No", theme::kDanger);
    kind.YesBtn = Ref<Button>(*yes);
    kind.NoBtn = Ref<Button>(*no);
    // Back answers No, so leaving the box with the key cannot confirm the question.
    PressOnBackKey(root, *no, engine::BackKeyHandler::kPopUp);
  };
}

engine::Prefab WarningBoxTemplate(bool richText) {
  return [richText](GameObject& root) {
    root.SetName("WarningBox");
    DimRoot(root);
    auto& kind = root.AddComponent<PopUps>().WarningDialogueBoxPopUps;
    GameObject& card = Card(root);
    // Set before the next line, which reads it for the picture.
    kind.WarningSprite = WarningIcon();
    kind.DialogueBoxImage = Ref<Image>(PictureRow(card, 176.0f, kind.WarningSprite));
    kind.DescriptionText = Ref<Text>(Description(card, richText));
    kind.OkBtn = Ref<Button>(
        panels::ActionButton(card, "OkButton", "OK", theme::kPrimary, nullptr, nullptr));
    // A round close button at the card's top-right corner, outside the column.
    RectTransform& close = CreateRect(card, "CloseButton");
    // The button is a child of the card, so without this the column would place it as one more row
    // and make the card taller.
    close.gameObject().AddComponent<LayoutElement>().ignoreLayout = true;
    close.Place({1.0f, 0.0f}, {-28.0f, 28.0f}, {104.0f, 104.0f});
    Image& face = close.gameObject().AddComponent<Image>();
    face.color = theme::kNeutral;
    // Half of the button's side of 104, which makes the face a circle.
    face.cornerRadius = 52.0f;
    Button& closeButton = close.gameObject().AddComponent<Button>();
    closeButton.targetGraphic = &face;
    // This button is put together by hand and not by ActionButton, so its target graphic and click
    // sound are set here.
    closeButton.onClick.AddListener(panels::PlayClick);
    Image& cross = CreatePanel(close.gameObject(), "Icon", theme::kText, 0.0f);
    cross.sprite = CloseIcon();
    // The cross lies over the face, so it lets presses through to the button beneath.
    cross.raycastTarget = false;
    cross.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f});
    kind.CloseBtn = Ref<Button>(closeButton);
    // Back presses the close button and not OK, so the two can be given different actions.
    PressOnBackKey(root, closeButton, engine::BackKeyHandler::kPopUp);
  };
}

engine::Prefab RewardedOfferTemplate(bool richText) {
  return [richText](GameObject& root) {
    root.SetName("RewardedOfferBox");
    DimRoot(root);
    auto& kind = root.AddComponent<PopUps>().rewardedDialogueBoxPopUps;
    GameObject& card = Card(root);
    kind.DialogueBoxImage = Ref<Image>(PictureRow(card, 176.0f, nullptr));
    kind.DescriptionText = Ref<Text>(Description(card, richText));
    auto [ok, more] = ButtonRow(card, "OkButton", "OK", theme::kNeutral, "WantMoreButton",
                                "Want more", theme::kSuccess);
    kind.OkBtn = Ref<Button>(*ok);
    kind.WantMoreBtn = Ref<Button>(*more);
    // Back takes OK, the choice without an ad, so the key cannot start one by accident.
    PressOnBackKey(root, *ok, engine::BackKeyHandler::kPopUp);
  };
}

}  // namespace content::popups
