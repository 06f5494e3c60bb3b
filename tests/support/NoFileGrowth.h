#pragma once

// While an object of this class lives, no file of the process can grow: the file-size limit is
// 0 and SIGXFSZ is ignored, so every write to a regular file fails with EFBIG. Unlike a
// read-only folder this holds for root too, so write failures are tested in CI, which runs as
// root. Writes to pipes and terminals are not affected.

#include <sys/resource.h>

#include <csignal>

namespace karvo::test {

class NoFileGrowth {
public:
    NoFileGrowth() : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &kept_);
        rlimit none = kept_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileGrowth() {
        ::setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    NoFileGrowth(const NoFileGrowth&) = delete;
    NoFileGrowth& operator=(const NoFileGrowth&) = delete;

private:
    void (*previousHandler_)(int);
    rlimit kept_{};
};

}  // namespace karvo::test
