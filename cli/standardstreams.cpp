#include "cli/standardstreams.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::array<bool, 3> g_closed{};

} // namespace

void GuardStandardStreams() {
    for (int fd = 0; fd < 3; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        g_closed[std::size_t(fd)] = true;
        // The lowest free number is this one: the ones below are open by now.
        const int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null != fd && null >= 0)
            ::close(null);
    }
}

bool StandardStreamWasClosed(int fd) {
    return fd >= 0 && fd < 3 && g_closed[std::size_t(fd)];
}
