#pragma once
// GL ES 3 entry points, linked from libGLESv2. Only render sources include this, never a public header.
#include <GLES3/gl3.h>
