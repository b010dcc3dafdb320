/*
 * Builds the menu's statistics overlay and fills it with counters from the saved preferences.
 * BuildStatisticsPanel lays out three empty labels and hands them to a StatisticsLines component
 * on the panel, which writes their text in OnEnable. The panel starts hidden, so showing it is
 * what refreshes the numbers, and a counter that changes while it is open is not picked up until
 * the next showing.
 */
#include <string>

#include "content/menu/MenuKit.h"
#include "content/menu/MenuPanels.h"
#include "content/theme/Theme.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Widgets.h"
#include "game/economy/PlayerProgress.h"
#include "game/keys/PreferenceKeys.h"
#include "qv/save/QVPrefs.h"

namespace content::menu {

using namespace engine::ui;

namespace {

// A counter that was never saved reads as 0, so a new player sees zeros.
int Stored(const std::string& key) {
  return qv::QVPrefs::GetInt(key, 0);
}

// The statistics' lines, read from the save each time the panel opens.
class StatisticsLines : public engine::Component {
 public:
  engine::Ref<Text> totals;
  engine::Ref<Text> variants;
  engine::Ref<Text> places;

  void OnEnable() override {
    if (Text* t = totals.Get()) {
      t->text = "Matches " + std::to_string(Stored(keys::StatsMatches.text)) + "   Wins " +
                std::to_string(Stored(keys::StatsWins.text)) + "\nBest streak " +
                std::to_string(Stored(keys::StatsBestStreak.text)) + "   Captures " +
                std::to_string(Stored(keys::StatsCaptures.text));
    }
    if (Text* t = variants.Get()) {
      // Titles pair with keys::kVariantKeyNames by index, so both lists must keep the same order,
      // and a key added there needs a title here or the loop reads past the end.
      static constexpr const char* kTitles[] = {"Normal", "Atomic", "Anti", "One kick"};
      std::string lines;
      for (std::size_t i = 0; i < keys::kVariantKeyNames.size(); ++i) {
        const char* name = keys::kVariantKeyNames[i];
        if (!lines.empty()) lines += "\n";
        lines += std::string(kTitles[i]) + ": " +
                 std::to_string(Stored(keys::VariantMatchesKey(name).text)) + " played, " +
                 std::to_string(Stored(keys::VariantWinsKey(name).text)) + " won";
      }
      t->text = lines;
    }
    if (Text* t = places.Get()) {
      static constexpr const char* kPlaces[] = {"1st", "2nd", "3rd", "4th"};
      std::string line;
      // Places count from 1 in the keys but from 0 in the titles: place 1 reads PlaceKey(1) and
      // takes kPlaces[0], "1st".
      for (int place = 1; place <= 4; ++place) {
        if (!line.empty()) line += "   ";
        line += std::string(kPlaces[place - 1]) + " " +
                std::to_string(Stored(keys::PlaceKey(place).text));
      }
      t->text = line;
    }
  }
};

Text& Line(engine::GameObject& card, const char* name, float size, glm::vec4 color, float height) {
  Text& text = CreateLabel(card, name, "", size, color);
  text.alignment = TextAnchor::MiddleCenter;
  text.gameObject().AddComponent<LayoutElement>().preferredHeight = height;
  return text;
}

}  // namespace

engine::GameObject& BuildStatisticsPanel(MenuContext& context) {
  const Overlay overlay = BuildOverlay(context.root, "StatisticsPanel", "Statistics", 900.0f);
  auto& lines = overlay.panel->AddComponent<StatisticsLines>();
  // The heights allow for the line breaks in each text: two lines of totals, one line per variant,
  // a single line of places.
  lines.totals = Line(*overlay.card, "Totals", 46.0f, theme::kText, 140.0f);
  lines.variants = Line(*overlay.card, "Variants", 40.0f, theme::kMutedText, 240.0f);
  lines.places = Line(*overlay.card, "Places", 40.0f, colors::kGold, 70.0f);
  panels::AddCloseButton(overlay, "CloseButton", "Close", theme::kPrimary);
  overlay.panel->SetActive(false);
  return *overlay.panel;
}

}  // namespace content::menu
