#include "engine/ui/Button.h"
