// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file descriptor closed when it goes out of scope; -1 holds nothing.
#include <unistd.h>

class TFd {
public:
    explicit TFd(int fd) : Fd(fd) {}
    ~TFd() {
        if (Fd >= 0) ::close(Fd);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Fd;
};
