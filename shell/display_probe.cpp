/*
 * Checks, before Qt starts, whether a graphical session can be reached. It connects to the local
 * sockets an X or Wayland server listens on, and looks for the platform plugin that
 * QT_QPA_PLATFORM names. DisplayProblem is the entry point: it returns empty on success or one
 * line giving the reason.
 */
#include "display_probe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <cstdlib>
#include <cstring>

namespace vorelle {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// A local socket someone listens on; `abstract` for Linux's abstract names.
bool Listening(const std::string& path, bool abstract) {
  sockaddr_un address{};
  // One byte is kept for the abstract prefix or the terminating NUL of the zeroed address, so a
  // path that would fill sun_path is refused.
  if (path.size() + 1 >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + (abstract ? 1 : 0), path.data(), path.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // The length counts only the bytes used: an abstract name includes its leading NUL and has no
  // terminator, because abstract names are matched by length.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 1 : 0));
  const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  ::close(fd);
  return ok;
}

// DISPLAY ":N" or ":N.S" on this machine; a remote display is taken on trust.
bool XServerAnswers(const std::string& display) {
  if (display.empty() || display[0] != ':') return true;
  // Example: ":1.0" gives "1"; ":1" has no dot, so find yields npos and the substring runs to the
  // end, also "1".
  const std::string number = display.substr(1, display.find('.') - 1);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
  const std::string socket = "/tmp/.X11-unix/X" + number;
  return Listening(socket, false) || Listening(socket, true);
}

bool WaylandAnswers(const std::string& display) {
  const std::string path = display[0] == '/' ? display : Env("XDG_RUNTIME_DIR") + "/" + display;
  return Listening(path, false);
}

bool PluginExists(const std::string& name) {
  const QString dir = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/");
  return QDir(dir).exists(QStringLiteral("libq") + QString::fromStdString(name) + QStringLiteral(".so"));
}

}  // namespace

std::string DisplayProblem() {
  const std::string platform = Env("QT_QPA_PLATFORM");
  if (!platform.empty()) {
    // "name[:options]", several separated by ';': the first that exists is used.
    std::size_t start = 0;
    while (start <= platform.size()) {
      // Example: "wayland:foo;xcb" tries "wayland" and then "xcb"; only a found xcb plugin has its
      // server probed, and any other plugin that is found counts as usable.
      const std::size_t end = std::min(platform.find(';', start), platform.size());
      const std::string entry = platform.substr(start, end - start);
      const std::string name = entry.substr(0, entry.find(':'));
      if (PluginExists(name)) {
        if (name == "xcb" && !XServerAnswers(Env("DISPLAY"))) return "no X server answers at DISPLAY=" + Env("DISPLAY");
        return {};
      }
      start = end + 1;
    }
    return "the platform '" + platform + "' is not available";
  }
  const std::string x = Env("DISPLAY"), wayland = Env("WAYLAND_DISPLAY");
  // Wayland is tried before X, and either one answering is enough.
  if (!wayland.empty() && WaylandAnswers(wayland)) return {};
  if (!x.empty() && XServerAnswers(x)) return {};
  if (x.empty() && wayland.empty()) return "needs a graphical session, and no display was found";
  return "no display answers" + (x.empty() ? std::string() : " at DISPLAY=" + x);
}

}  // namespace vorelle
