#include "content/look/BoardLook.h"
