#include "shell/units_of_measure.h"
