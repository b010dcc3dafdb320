// Prints the game's board layout as a C++ source defining RoomLayout(), for the room's rules
// module. Floats are written in hexadecimal so the module's board is the game's to the bit.

#include <cstdio>

#include "content/match/RulesBoard.h"

int main() {
  const game::rules::LayoutSpec layout = content::match::RulesLayout();
  std::printf("// Generated from the game's board layout. Do not edit.\n");
  std::printf("#include \"RoomLayout.h\"\n\ngame::rules::LayoutSpec RoomLayout() {\n");
  std::printf("  game::rules::LayoutSpec layout;\n  layout.cells = {\n");
  for (const game::rules::CellSpec& cell : layout.cells) {
    std::printf("    {%d, %af, %af, %s},\n", cell.number, static_cast<double>(cell.x),
                static_cast<double>(cell.y), cell.safe ? "true" : "false");
  }
  std::printf("  };\n");
  for (std::size_t colour = 0; colour < layout.paths.size(); ++colour) {
    if (layout.paths[colour].empty()) continue;
    std::printf("  layout.paths[%zu] = {", colour);
    for (int number : layout.paths[colour]) std::printf("%d,", number);
    std::printf("};\n");
  }
  std::printf("  layout.blastRadius = %af;\n  return layout;\n}\n",
              static_cast<double>(layout.blastRadius));
  return 0;
}
