// On Linux: Mesa's switches for the show's drawing thread, and SDL's way to OpenGL on X11.
#include "engine/platform_settings.h"

#include <SDL_hints.h>

#include <cstdlib>

// Values already in the environment are left as they are, so a user's own choice wins.
void ApplyPlatformSettings() {
  constexpr int KeepExistingValue = 0;
  // Mesa's software rasterisers shade vertices and set up every primitive on the thread that calls
  // GL; its GL thread takes that work over, so the main loop only queues the frame's calls.
  setenv("mesa_glthread", "true", KeepExistingValue);
  // Keeps the driver from announcing that setting on the console the show reports on.
  setenv("MESA_DEBUG", "silent", KeepExistingValue);
  // X servers without a DRI driver (Xvfb, VNC, virtual machines without 3D) offer a GLX that cannot
  // set a swap interval, and the show does not run without VSync; EGL on the same server can.
  setenv(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", KeepExistingValue);
}
