#include "content/economy/ShopCatalogue.h"

#include "qv/save/QVPrefs.h"

namespace content::economy {

namespace {

std::shared_ptr<const game::shop::ShopItemScriptableObject> Item(const std::string& key,
                                                                 const std::string& title,
                                                                 float cost, float sell) {
  auto item = std::make_shared<game::shop::ShopItemScriptableObject>();
  item->Item_Name = key;
  item->Item_Prefs_Name = key;
  item->Item_Title = title;
  item->CostPrice = cost;
  item->SellPrice = sell;
  item->CantSell = cost == 0.0f;
  item->Item_Currency_Sign = "";
  return item;
}

}  // namespace

const std::vector<BoardTheme>& BoardThemes() {
  static const std::vector<BoardTheme> themes{
      {Item("ClassicBoard", "Classic", 0, 0),
       {0.98f, 0.97f, 0.94f, 1.0f},
       {1.0f, 1.0f, 1.0f, 1.0f},
       {0.80f, 0.80f, 0.84f, 1.0f},
       true},
      {Item("NightBoard", "Night", 1500, 900),
       {0.12f, 0.14f, 0.26f, 1.0f},
       {0.82f, 0.86f, 0.96f, 1.0f},
       {0.30f, 0.34f, 0.52f, 1.0f}},
      {Item("WoodBoard", "Wood", 3000, 1800),
       {0.52f, 0.33f, 0.18f, 1.0f},
       {0.97f, 0.91f, 0.78f, 1.0f},
       {0.62f, 0.46f, 0.30f, 1.0f}},
  };
  return themes;
}

void SeedClassicItems() {
  bool changed = false;
  for (const BoardTheme& theme : BoardThemes()) {
    if (!theme.classic || qv::QVPrefs::HasKey(theme.item->Item_Prefs_Name)) continue;
    qv::QVPrefs::SetInt(theme.item->Item_Prefs_Name, 1);
    qv::QVPrefs::SetInt(theme.item->SelectionKey(), 1);
    changed = true;
  }
  if (changed) qv::QVPrefs::Save();
}

}  // namespace content::economy
