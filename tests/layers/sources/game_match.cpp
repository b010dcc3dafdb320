#include "game/match/Goti.h"
