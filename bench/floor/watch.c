// Runs one command and reports what it cost, one line of numbers on standard output:
//   watch COMMAND...          cpu_ms faults peak_kb          (when the command has ended)
//   watch -p HOLD COMMAND...  map_ms pixels_ms peak_kb anon_kb
// With -p the command opens a window on the X display: map_ms is the time from the fork to the
// window's map, pixels_ms to the first drawing into it after the map (XDamage). HOLD seconds after
// that, its peak and anonymous resident memory are read from /proc and it is told to quit.
// The command's own output goes to /dev/null; a command that fails (or ends before it draws) is
// reported on standard error, with status 1 and no numbers.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

static pid_t Start(char** argv)
{
    pid_t pid = fork();
    if (pid == 0)
    {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}

static long StatusKb(pid_t pid, const char* key)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* file = fopen(path, "r");
    long kb = -1;
    size_t length = strlen(key);
    while (file && fgets(line, sizeof line, file))
        if (strncmp(line, key, length) == 0 && line[length] == ':')
            kb = atol(line + length + 1);
    if (file)
        fclose(file);
    return kb;
}

// Waits up to `ms` for an X event; returns 0 when none came.
static int NextEvent(Display* display, XEvent* event, double ms)
{
    while (!XPending(display))
    {
        int fd = ConnectionNumber(display);
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        struct timeval wait = {(long)(ms / 1000), (long)(ms * 1000) % 1000000};
        if (select(fd + 1, &fds, NULL, NULL, &wait) <= 0)
            return 0;
    }
    XNextEvent(display, event);
    return 1;
}

static int WatchWindow(char** argv, double hold)
{
    Display* display = XOpenDisplay(NULL);
    int damageEvent, damageError;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError))
    {
        fprintf(stderr, "watch: no X display with the DAMAGE extension\n");
        return 1;
    }
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    const double forked = Now();
    pid_t pid = Start(argv);
    double mapped = -1, pixels = -1;
    XEvent event;
    int status;
    while (pixels < 0 && Now() - forked < 20000)
    {
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            fprintf(stderr, "watch: %s ended before drawing into a window\n", argv[0]);
            XCloseDisplay(display);
            return 1;
        }
        if (!NextEvent(display, &event, 100))
            continue;
        if (event.type == CreateNotify && event.xcreatewindow.parent == root)
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
        else if (event.type == MapNotify && mapped < 0)
            mapped = Now() - forked;
        else if (event.type == damageEvent + XDamageNotify && mapped >= 0)
            pixels = Now() - forked;
    }
    if (pixels < 0)
        fprintf(stderr, "watch: %s drew nothing into a window in 20 s\n", argv[0]);
    else
    {
        const double until = Now() + hold * 1000;
        while (Now() < until)
            NextEvent(display, &event, until - Now());
        printf("%.1f %.1f %ld %ld\n", mapped, pixels, StatusKb(pid, "VmHWM"), StatusKb(pid, "RssAnon"));
    }
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    XCloseDisplay(display);
    return pixels >= 0 ? 0 : 1;
}

static int WatchRun(char** argv)
{
    pid_t pid = Start(argv);
    int status;
    struct rusage usage;
    if (wait4(pid, &status, 0, &usage) != pid)
        return 1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        fprintf(stderr, "watch: %s failed\n", argv[0]);
        return 1;
    }
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    printf("%.2f %ld %ld\n", cpu, usage.ru_minflt + usage.ru_majflt, usage.ru_maxrss);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc > 3 && strcmp(argv[1], "-p") == 0)
        return WatchWindow(argv + 3, atof(argv[2]));
    if (argc > 1)
        return WatchRun(argv + 1);
    fprintf(stderr, "usage: watch [-p HOLD_SECONDS] COMMAND...\n");
    return 2;
}
