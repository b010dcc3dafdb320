#include "content/sound/SoundBank.h"
