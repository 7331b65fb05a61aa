/* startup-probe PROGRAM: starts PROGRAM on the current X display and prints
 * the milliseconds from exec to its first top-level window being mapped and
 * to the first drawing into it (seen through the DAMAGE extension), then its
 * RSS and PSS in kB one second later, as one line:
 *   mapped_ms paint_ms rss_kb pss_kb
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static long smaps_field(pid_t pid, const char* name) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/smaps_rollup", (int)pid);
  FILE* f = fopen(path, "r");
  long value = -1;
  if (!f) return -1;
  while (fgets(line, sizeof line, f))
    if (strncmp(line, name, strlen(name)) == 0 && line[strlen(name)] == ':') value = atol(line + strlen(name) + 1);
  fclose(f);
  return value;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: startup-probe PROGRAM\n");
    return 2;
  }
  Display* dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "startup-probe: no display\n");
    return 2;
  }
  int damage_event, damage_error;
  if (!XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
    fprintf(stderr, "startup-probe: no DAMAGE extension\n");
    return 2;
  }
  XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
  XSync(dpy, False);

  const double start = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  double mapped = -1, painted = -1;
  Window watched = 0;
  while (painted < 0 && now_ms() - start < 20000) {
    XEvent e;
    XNextEvent(dpy, &e);
    if (e.type == CreateNotify && watched == 0) {
      /* Watch drawing into every new top-level until one is mapped. */
      XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (e.type == MapNotify && mapped < 0 && !e.xmap.override_redirect) {
      mapped = now_ms() - start;
      watched = e.xmap.window;
    } else if (e.type == damage_event + XDamageNotify) {
      XDamageNotifyEvent* d = (XDamageNotifyEvent*)&e;
      if (watched != 0 && d->drawable == watched) painted = now_ms() - start;
    }
  }
  sleep(1);
  printf("%.1f %.1f %ld %ld\n", mapped, painted, smaps_field(pid, "Rss"), smaps_field(pid, "Pss"));
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  XCloseDisplay(dpy);
  return painted < 0 ? 1 : 0;
}
