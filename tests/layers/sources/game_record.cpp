/*
 * Uses the record writer on its own with an empty argument.
 */
#include "game/record/RecordJson.h"

std::string Empty() {
  return game::record::WriteRecord({});
}
