/* The C library of Emscripten names its memory page size PAGE_SIZE, a macro that would rewrite the
   game's own constant of that name; nothing in the game wants the macro. Browser build only. */
#pragma once

#include_next <limits.h>

#undef PAGE_SIZE
