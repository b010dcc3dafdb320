#pragma once

// The library's static collection of geometry and interpolation functions, one header per
// family; include this one for all of them.
#include "qv/math/QVMathHelper2D.h"             // IWYU pragma: export
#include "qv/math/QVMathHelper3D.h"             // IWYU pragma: export
#include "qv/math/QVMathHelperAcceleration.h"   // IWYU pragma: export
#include "qv/math/QVMathHelperConstants.h"      // IWYU pragma: export
#include "qv/math/QVMathHelperInterpolation.h"  // IWYU pragma: export
#include "qv/math/QVMathHelperRotation.h"       // IWYU pragma: export
#include "qv/math/QVMathHelperScreen.h"         // IWYU pragma: export
#include "qv/math/QVMathHelperSpline.h"         // IWYU pragma: export
