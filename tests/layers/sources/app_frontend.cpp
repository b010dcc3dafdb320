#include "app/FrontEnd.h"
