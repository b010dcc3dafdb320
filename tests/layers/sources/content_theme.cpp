#include "content/theme/Theme.h"
