/* Preloaded into the program: at each buffer swap, the swap interval in force whenever it differs
   from the last one reported, and at the first swap the window as the X server has it. Before the
   window is made, the Motif hints' atom is put on the server as a window manager would: SDL asks for
   no border through those hints only where the atom exists. */
#define _GNU_SOURCE
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

typedef SDL_Window* (*WindowMaker)(const char*, int, int, int, int, Uint32);
typedef void (*BufferSwapper)(SDL_Window*);
typedef void* (*CurrentContextGetter)(void);

/* Motif's window-manager hints: flags, functions, decorations, input mode, status. */
enum { MotifHintsLongs = 5, MotifDecorationsFlag = 2 };

/* One write per line, so that lines from several threads do not interleave. */
static void Report(const char* line) {
  char text[256];
  snprintf(text, sizeof text, "swap report: %s\n", line);
  /* Nothing to do about a failed write: a missing line fails the test that reads it. */
  if (write(STDERR_FILENO, text, strlen(text)) < 0) return;
}

/* "undecorated" when the window asks window managers for no decorations at all. */
static const char* Decorations(Display* display, Window window) {
  const Atom hintsAtom = XInternAtom(display, "_MOTIF_WM_HINTS", True);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = NULL;
  const char* decorations = "decorated";
  if (hintsAtom != None &&
      XGetWindowProperty(display, window, hintsAtom, 0, MotifHintsLongs, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) == Success &&
      data != NULL && format == 32 && count >= 3) {
    const long* hints = (const long*)data;
    if ((hints[0] & MotifDecorationsFlag) != 0 && hints[2] == 0) decorations = "undecorated";
  }
  if (data != NULL) XFree(data);
  return decorations;
}

/* Which of SDL's ways to OpenGL made the context current: libEGL is loaded only on the EGL path. */
static const char* ContextPath(void) {
  void* egl = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (egl == NULL) return "GLX";
  const CurrentContextGetter current = (CurrentContextGetter)dlsym(egl, "eglGetCurrentContext");
  const char* path = current != NULL && current() != NULL ? "EGL" : "GLX";
  dlclose(egl);
  return path;
}

static void ReportWindow(SDL_Window* sdlWindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(sdlWindow, &info) || info.subsystem != SDL_SYSWM_X11) {
    Report("window not on X11");
    return;
  }
  Display* display = info.info.x11.display;
  const Window window = info.info.x11.window;
  XWindowAttributes attributes;
  int x = 0, y = 0;
  Window child = None;
  char* name = NULL;
  XGetWindowAttributes(display, window, &attributes);
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child);
  XFetchName(display, window, &name);
  char line[224];
  snprintf(line, sizeof line, "window \"%s\" at %d,%d size %dx%d of a %dx%d screen, %s, drawn through %s",
           name != NULL ? name : "", x, y, attributes.width, attributes.height, WidthOfScreen(attributes.screen),
           HeightOfScreen(attributes.screen), Decorations(display, window), ContextPath());
  if (name != NULL) XFree(name);
  Report(line);
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int width, int height, Uint32 flags) {
  const WindowMaker make = (WindowMaker)dlsym(RTLD_NEXT, "SDL_CreateWindow");
  /* SDL's own connection stays open, so closing this one does not reset the server. */
  Display* display = XOpenDisplay(NULL);
  if (display != NULL) {
    XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XCloseDisplay(display);
  }
  return make(title, x, y, width, height, flags);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  static int firstSwap = 1;
  static int reportedInterval = 0;
  const BufferSwapper swap = (BufferSwapper)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  if (firstSwap) ReportWindow(window);
  const int interval = SDL_GL_GetSwapInterval();
  if (firstSwap || interval != reportedInterval) {
    char line[64];
    snprintf(line, sizeof line, "swap interval %d", interval);
    Report(line);
    reportedInterval = interval;
  }
  firstSwap = 0;
  swap(window);
}
