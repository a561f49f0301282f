/*
 * Reads, checks, replaces and removes whole files. WriteAtomic prepares the new content under a
 * temporary name, and the rename alone makes it visible at the target path. It reports failure by
 * throwing, while the other functions report it in their return value.
 */
#include "engine/io/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine::File {

namespace {

std::runtime_error Failure(const std::filesystem::path& path, const char* what, int err) {
    return std::runtime_error("cannot write " + path.string() + ": " + what + ": " + std::strerror(err));
}

}  // namespace

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    // An empty file sets the fail bit on buffer, not on in, so it reads as an empty string and not
    // as none.
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

void WriteAtomic(const std::filesystem::path& path, std::string_view data) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw std::runtime_error("cannot write " + path.string() + ": folder: " + ec.message());

    std::filesystem::path temp = path;
    // Process id and counter keep concurrent writers apart: in process 42 the first write of "a"
    // uses "a.tmp-42-0". O_EXCL refuses a name that already exists.
    temp += ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) throw Failure(path, "create temporary file", errno);

    auto fail = [&](const char* what) {
        // Saved first, since close and unlink may overwrite errno.
        int err = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        throw Failure(path, what, err);
    };
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write");
        }
        // A write may take fewer bytes than asked: with 10 left and n = 4, the next round starts 4
        // bytes on with 6 left.
        p += n;
        left -= size_t(n);
    }
    // Must come before the rename, or a crash could leave the target name on incomplete content.
    if (::fsync(fd) != 0) fail("fsync");
    int closed = ::close(fd);
    // Cleared before the check so that fail does not close the descriptor a second time.
    fd = -1;
    if (closed != 0) fail("close");
    if (::rename(temp.c_str(), path.c_str()) != 0) fail("rename");

    int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);  // best effort: the rename is done either way
        ::close(dirFd);
    }
}

bool Remove(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

}  // namespace engine::File
