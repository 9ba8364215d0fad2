#include "screens/LevelSelectMenu.h"
