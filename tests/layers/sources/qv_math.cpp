#include "qv/math/QVMathHelper.h"
