#include "qv/save/QVPrefs.h"
