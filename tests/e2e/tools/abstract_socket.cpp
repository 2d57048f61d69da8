// Plays other programs on an abstract Unix socket name (no file, no permissions).
//   abstract_socket hold NAME LOG   binds NAME first, as another local user could, answers
//                                   every connection as a holder would ('1') and appends what
//                                   each one sent to LOG, one line each; prints "ready" once
//                                   bound.
//   abstract_socket idle NAME COUNT SECONDS
//                                   opens COUNT connections to NAME that never send a byte and
//                                   keeps them open for SECONDS; prints "connected" once all
//                                   are open.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kReadWaitMs = 2000;

struct Address {
    sockaddr_un address{};
    socklen_t size = 0;
};

Address abstractAddress(const std::string& name)
{
    Address result;
    result.address.sun_family = AF_UNIX;
    const size_t length = std::min(name.size(), sizeof(result.address.sun_path) - 1);
    std::memcpy(result.address.sun_path + 1, name.data(), length);
    result.size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    return result;
}

std::string readAll(int peer)
{
    std::string got;
    char buffer[4096];
    for (;;) {
        pollfd wait{peer, POLLIN, 0};
        if (poll(&wait, 1, kReadWaitMs) <= 0)
            return got;
        const ssize_t n = read(peer, buffer, sizeof(buffer));
        if (n <= 0)
            return got;
        got.append(buffer, static_cast<size_t>(n));
    }
}

int hold(const std::string& name, const char* logPath)
{
    const Address address = abstractAddress(name);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 ||
        bind(fd, reinterpret_cast<const sockaddr*>(&address.address), address.size) != 0 ||
        listen(fd, 8) != 0) {
        std::perror("abstract_socket hold");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        const int peer = accept(fd, nullptr, nullptr);
        if (peer < 0)
            continue;
        const std::string got = readAll(peer);
        if (FILE* log = std::fopen(logPath, "a")) {
            std::fprintf(log, "%s\n", got.c_str());
            std::fclose(log);
        }
        const char ack = '1';
        (void)write(peer, &ack, 1);
        close(peer);
    }
}

int idle(const std::string& name, int count, int seconds)
{
    const Address address = abstractAddress(name);
    std::vector<int> open;
    for (int i = 0; i < count; ++i) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 ||
            connect(fd, reinterpret_cast<const sockaddr*>(&address.address), address.size) != 0) {
            std::perror("abstract_socket idle");
            return 1;
        }
        open.push_back(fd);
    }
    std::printf("connected\n");
    std::fflush(stdout);
    sleep(static_cast<unsigned>(seconds));
    for (int fd : open)
        close(fd);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "hold" && argc == 4)
        return hold(argv[2], argv[3]);
    if (mode == "idle" && argc == 5)
        return idle(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    std::fprintf(stderr, "usage: abstract_socket hold NAME LOG | idle NAME COUNT SECONDS\n");
    return 2;
}
