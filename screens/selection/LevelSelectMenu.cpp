#include "screens/selection/LevelSelectMenu.h"
